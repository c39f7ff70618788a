// Placeholder until the pages of 金牛座 are written.
#include "signs/sign_catalogue.h"

namespace signs {

constinit const ui::ScreenDescription taurusProfile{.name = u"金牛座", .Caption = u"金牛座", .clientWidth = 6000, .clientHeight = 4500};
constinit const ui::ScreenDescription taurusFortune{.name = u"金牛座今年運勢", .Caption = u"金牛座今年運勢", .clientWidth = 6000, .clientHeight = 4500};

} // namespace signs
