#include "tests/sign_expectations.h"

namespace expected {

const Signs &firstSixSigns()
{
    static const Signs signs{};
    return signs;
}

} // namespace expected
