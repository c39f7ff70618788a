// Placeholder until the pages of 射手座 are written.
#include "signs/sign_catalogue.h"

namespace signs {

constinit const ui::ScreenDescription sagittariusProfile{.name = u"射手座", .Caption = u"射手座", .clientWidth = 6000, .clientHeight = 4500};
constinit const ui::ScreenDescription sagittariusFortune{.name = u"射手座今年運勢", .Caption = u"射手座今年運勢", .clientWidth = 6000, .clientHeight = 4500};

} // namespace signs
