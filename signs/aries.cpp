// Placeholder until the pages of 牡羊座 are written.
#include "signs/sign_catalogue.h"

namespace signs {

constinit const ui::ScreenDescription ariesProfile{.name = u"牡羊座", .Caption = u"牡羊座", .clientWidth = 6000, .clientHeight = 4500};
constinit const ui::ScreenDescription ariesFortune{.name = u"牡羊座今年運勢", .Caption = u"牡羊座今年運勢", .clientWidth = 6000, .clientHeight = 4500};

} // namespace signs
