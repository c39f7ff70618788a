// Placeholder until the pages of 雙魚座 are written.
#include "signs/sign_catalogue.h"

namespace signs {

constinit const ui::ScreenDescription piscesProfile{.name = u"雙魚座", .Caption = u"雙魚座", .clientWidth = 6000, .clientHeight = 4500};
constinit const ui::ScreenDescription piscesFortune{.name = u"雙魚座今年運勢", .Caption = u"雙魚座今年運勢", .clientWidth = 6000, .clientHeight = 4500};

} // namespace signs
