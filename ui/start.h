// The start of the run time: the application object, before any screen.
#pragma once

#include <QApplication>
#include <QStringView>

#include <memory>

namespace ui {

// Makes the application object. Qt is handed the program's name alone, so none of its own
// command-line options applies; the environment still does. The name is also the windows'
// class (WM_CLASS), whatever file the program was started from. Where the window system cannot be
// reached, writes one line naming the display and ends the program with status 1. Where no
// installed font can show Chinese, writes one line naming the fonts to install, and goes on.
std::unique_ptr<QApplication> startApplication(QStringView programName);

} // namespace ui
