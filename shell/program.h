// The program's description: its 27 screens and the start-up screen.
#pragma once

#include "ui/description.h"

#include <span>

namespace shell {

std::span<const ui::ScreenDescription *const> programScreens();

constexpr QStringView startUpScreen = u"Form1";

} // namespace shell
