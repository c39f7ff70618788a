// Placeholder until the pages of 魔羯座 are written.
#include "signs/sign_catalogue.h"

namespace signs {

constinit const ui::ScreenDescription capricornProfile{.name = u"魔羯座", .Caption = u"魔羯座", .clientWidth = 6000, .clientHeight = 4500};
constinit const ui::ScreenDescription capricornFortune{.name = u"魔羯座今年運勢", .Caption = u"魔羯座今年運勢", .clientWidth = 6000, .clientHeight = 4500};

} // namespace signs
