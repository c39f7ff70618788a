// Placeholder until the pages of 天蠍座 are written.
#include "signs/sign_catalogue.h"

namespace signs {

constinit const ui::ScreenDescription scorpioProfile{.name = u"天蠍座", .Caption = u"天蠍座", .clientWidth = 6000, .clientHeight = 4500};
constinit const ui::ScreenDescription scorpioFortune{.name = u"天蠍座今年運勢", .Caption = u"天蠍座今年運勢", .clientWidth = 6000, .clientHeight = 4500};

} // namespace signs
