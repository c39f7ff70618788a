// The forms run time over Qt: fonts, language, message boxes and the program's fatal error.
#pragma once

#include "ui/description.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QApplication;

namespace ui {

// The program the run time serves: its name, on the fatal error's box and on standard error,
// the resource path of its window icon, and the identifier of its installed desktop entry, under
// which docks and task bars group its windows.
struct ProgramIdentity {
    QStringView name;
    QStringView iconResource;
    QStringView desktopEntry;
};

// Set up once the application object exists, before the first screen: the run time's own
// colours, default font and widget style in place of the desktop's, the run time's own words in
// Traditional Chinese, the program's window icon and desktop file name; and no quitting on the
// last window closed, since the registry decides the end. The program's name is the one
// reportFatalError gives while this object lives.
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

// The installed family to ask for in place of a stored face (標楷體, 新細明體): the face itself
// where this system has it, otherwise its stand-in where that is installed, otherwise the name
// as stored, left to Qt's own fallback. Looked up once per face; later calls give the same answer.
QString installedFamily(QStringView face);

// The same decision over a given list of installed families.
QString resolveFace(QStringView face, const QStringList &installed);

// A font of a stored face at a pixel size, asked for by its installed family. The stand-ins
// carry no hinting of their own, so none is applied to them.
QFont faceFont(QStringView face, int pixelSize);

// Modal over every screen of the program, one OK button; returns however the box was closed.
void runMessageBox(const MessageBoxRequest &request);

// The run time's fatal error: a box naming what failed, the same words on standard error,
// each under the name of the program that the live Runtime serves.
void reportFatalError(const QString &message);

} // namespace ui
