// Placeholder until the pages of 獅子座 are written.
#include "signs/sign_catalogue.h"

namespace signs {

constinit const ui::ScreenDescription leoProfile{.name = u"獅子座", .Caption = u"獅子座", .clientWidth = 6000, .clientHeight = 4500};
constinit const ui::ScreenDescription leoFortune{.name = u"獅子座今年運勢", .Caption = u"獅子座今年運勢", .clientWidth = 6000, .clientHeight = 4500};

} // namespace signs
