#include "shell/program.h"
#include "shell/screen_registry.h"
#include "ui/runtime.h"
#include "ui/start.h"

#include <QApplication>

namespace {

// A Wayland compositor places every window itself: natively, 水瓶座 would not open at its stored
// place and a screen shown again would be placed anew. Through the session's X server
// (XWayland) both hold, so that comes first where one is offered; natively when it cannot be
// reached. A platform the user chose stands.
void preferXWayland()
{
    const bool wayland =
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (wayland && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

} // namespace

int main()
{
    preferXWayland();
    // The program takes no command line: Qt sees its name alone, also the windows' class that
    // the desktop entry names.
    const std::unique_ptr<QApplication> application = ui::startApplication(shell::programIdentity.name);
    ui::Runtime runtime(*application, shell::programIdentity);
    shell::ScreenRegistry registry(shell::programScreens());
    registry.start(shell::startUpScreen);
    if (registry.hasEnded())
        return registry.exitStatus();
    return QApplication::exec();
}
