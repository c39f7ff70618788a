// The forms run time over Qt: fonts, language, message boxes and the program's fatal error.
#pragma once

#include "ui/description.h"

#include <QString>
#include <QTranslator>

class QApplication;

namespace ui {

// The program the run time serves: its name, on the fatal error's box and on standard error,
// and the resource path of its window icon.
struct ProgramIdentity {
    QStringView name;
    QStringView iconResource;
};

// Set up once the application object exists, before the first screen: the stand-in faces
// for 標楷體 and 新細明體, the default user-interface font, the run time's own words in
// Traditional Chinese, the program's window icon; and no quitting on the last window closed,
// since the registry decides the end. The program's name is the one reportFatalError gives
// while this object lives.
class Runtime {
public:
    Runtime(QApplication &application, const ProgramIdentity &program);
    ~Runtime();
    Runtime(const Runtime &) = delete;
    Runtime &operator=(const Runtime &) = delete;

private:
    QTranslator translator_;
    QString programName_;
};

void installFontSubstitutions();

// The face that stands in for a stored face name on this machine.
QString substituteFace(const QString &face);

// Modal over every screen of the program, one OK button; returns however the box was closed.
void runMessageBox(const MessageBoxRequest &request);

// The run time's fatal error: a box naming what failed, the same words on standard error,
// each under the name of the program that the live Runtime serves.
void reportFatalError(const QString &message);

} // namespace ui
