// Placeholder until the pages of 巨蟹座 are written.
#include "signs/sign_catalogue.h"

namespace signs {

constinit const ui::ScreenDescription cancerProfile{.name = u"巨蟹座", .Caption = u"巨蟹座", .clientWidth = 6000, .clientHeight = 4500};
constinit const ui::ScreenDescription cancerFortune{.name = u"巨蟹座今年運勢", .Caption = u"巨蟹座今年運勢", .clientWidth = 6000, .clientHeight = 4500};

} // namespace signs
