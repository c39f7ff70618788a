// Placeholder until the pages of 處女座 are written.
#include "signs/sign_catalogue.h"

namespace signs {

constinit const ui::ScreenDescription virgoProfile{.name = u"處女座", .Caption = u"處女座", .clientWidth = 6000, .clientHeight = 4500};
constinit const ui::ScreenDescription virgoFortune{.name = u"處女座今年運勢", .Caption = u"處女座今年運勢", .clientWidth = 6000, .clientHeight = 4500};

} // namespace signs
