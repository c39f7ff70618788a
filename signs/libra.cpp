// Placeholder until the pages of 天秤座 are written.
#include "signs/sign_catalogue.h"

namespace signs {

constinit const ui::ScreenDescription libraProfile{.name = u"天秤座", .Caption = u"天秤座", .clientWidth = 6000, .clientHeight = 4500};
constinit const ui::ScreenDescription libraFortune{.name = u"天秤座今年運勢", .Caption = u"天秤座今年運勢", .clientWidth = 6000, .clientHeight = 4500};

} // namespace signs
