#include "shell/program.h"
#include "shell/screen_registry.h"
#include "ui/runtime.h"
#include "ui/start.h"

int main()
{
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
