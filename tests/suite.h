// What every suite shares: a main that sets the forms run time up for the application's whole
// life, and the check that a test left no window behind.
#pragma once

#include "shell/program.h"
#include "ui/runtime.h"

#include <QApplication>
#include <QTest>

// The top-level windows still there once the deferred deletions have run, by name.
inline QStringList windowsLeft()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList left;
    for (QWidget *window : QApplication::topLevelWidgets())
        left << (window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                : window->objectName());
    return left;
}

// As QTEST_MAIN, with the run time that the program sets up beside its application, for as long.
#define ZODIAC_TEST_MAIN(Suite)                                                                              \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        QApplication application(argc, argv);                                                                \
        application.setAttribute(Qt::AA_Use96Dpi, true);                                                     \
        ui::Runtime runtime(application, shell::programIdentity);                                            \
        Suite suite;                                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&suite, argc, argv);                                                             \
    }
