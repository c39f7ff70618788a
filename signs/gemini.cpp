// Placeholder until the pages of 雙子座 are written.
#include "signs/sign_catalogue.h"

namespace signs {

constinit const ui::ScreenDescription geminiProfile{.name = u"雙子座", .Caption = u"雙子座", .clientWidth = 6000, .clientHeight = 4500};
constinit const ui::ScreenDescription geminiFortune{.name = u"雙子座今年運勢", .Caption = u"雙子座今年運勢", .clientWidth = 6000, .clientHeight = 4500};

} // namespace signs
