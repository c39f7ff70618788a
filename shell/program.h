// The program's description: its name and icon, its 27 screens and the start-up screen.
#pragma once

#include "ui/description.h"
#include "ui/runtime.h"

#include <span>

namespace shell {

std::span<const ui::ScreenDescription *const> programScreens();

constexpr QStringView startUpScreen = u"Form1";

constexpr ui::ProgramIdentity programIdentity{
    .name = u"霓光手札", .iconResource = u":/assets/icon.ico", .desktopEntry = u"com.oxr.Karvenox"};

} // namespace shell
