// The forms run time over Qt: fonts, language, message boxes and the program's fatal error.
#pragma once

#include "ui/description.h"

#include <QString>
#include <QTranslator>

class QApplication;

namespace ui {

// Set up once the application object exists, before the first screen: the stand-in faces
// for 標楷體 and 新細明體, the default user-interface font, the run time's own words in
// Traditional Chinese, the window icon; and no quitting on the last window closed, since the
// registry decides the end.
class Runtime {
public:
    explicit Runtime(QApplication &application);

private:
    QTranslator translator_;
};

void installFontSubstitutions();

// The face that stands in for a stored face name on this machine.
QString substituteFace(const QString &face);

// Modal over every screen of the program, one OK button; returns however the box was closed.
void runMessageBox(const MessageBoxRequest &request);

// The run time's fatal error: a box naming what failed, the same words on standard error.
void reportFatalError(const QString &message);

} // namespace ui
