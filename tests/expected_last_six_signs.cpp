#include "tests/sign_expectations.h"

namespace expected {

const Signs &lastSixSigns()
{
    static const Signs signs{};
    return signs;
}

} // namespace expected
