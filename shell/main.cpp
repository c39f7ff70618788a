#include "shell/program.h"
#include "shell/screen_registry.h"
#include "ui/runtime.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ui::Runtime runtime(application, shell::programIdentity);
    shell::ScreenRegistry registry(shell::programScreens());
    registry.start(shell::startUpScreen);
    if (registry.hasEnded())
        return registry.exitStatus();
    return QApplication::exec();
}
