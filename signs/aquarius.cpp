// Placeholder until the pages of 水瓶座 are written.
#include "signs/sign_catalogue.h"

namespace signs {

constinit const ui::ScreenDescription aquariusProfile{.name = u"水瓶座", .Caption = u"水瓶座", .clientWidth = 6000, .clientHeight = 4500};
constinit const ui::ScreenDescription aquariusFortune{.name = u"水瓶座今年運勢", .Caption = u"水瓶座今年運勢", .clientWidth = 6000, .clientHeight = 4500};

} // namespace signs
