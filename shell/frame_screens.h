// The three screens that frame the signs: the opening screen, the sign menu and the credits.
#pragma once

#include "ui/description.h"

namespace shell {

extern const ui::ScreenDescription form1;  // the opening screen, the start-up screen
extern const ui::ScreenDescription form12; // the sign menu
extern const ui::ScreenDescription form2;  // the credits screen

} // namespace shell
