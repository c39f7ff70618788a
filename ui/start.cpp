#include "ui/start.h"

#include <QFontDatabase>
#include <QMutex>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace ui {

namespace {

// While the application object is being made, Qt's messages are held back: a display that
// cannot be reached ends the program with one line of its own instead of Qt's several.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QMutex heldLock;
std::vector<HeldMessage> held;
std::string programName;
QtMessageHandler qtHandler = nullptr;

// What the platform plugin said when it could not reach its display: the display it tried.
std::optional<std::string> unreachedDisplay()
{
    for (const HeldMessage &message : held) {
        if (message.text.startsWith(u"could not connect to display")) {
            if (!qEnvironmentVariableIsSet("DISPLAY"))
                return "cannot reach an X display: DISPLAY is not set";
            return "cannot reach the X display \"" + qEnvironmentVariable("DISPLAY").toStdString() + "\"";
        }
        if (message.text.startsWith(u"Failed to create wl_display")) {
            const QString display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
            return "cannot reach the Wayland display \"" + display.toStdString() + "\"";
        }
    }
    return std::nullopt;
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QMutexLocker locker(&heldLock);
    if (type == QtFatalMsg) {
        if (const std::optional<std::string> display = unreachedDisplay()) {
            std::fprintf(stderr, "%s: %s\n", programName.c_str(), display->c_str());
            std::fflush(stderr);
            std::_Exit(1); // the application object is half made: nothing may be torn down
        }
        // Any other failure in Qt's own words, and its own end.
        for (const HeldMessage &message : held) {
            const QMessageLogContext heldContext(nullptr, 0, nullptr, message.category.constData());
            qtHandler(message.type, heldContext, message.text);
        }
        qtHandler(type, context, text);
        return;
    }
    held.push_back({type, QByteArray(context.category), text});
}

} // namespace

std::unique_ptr<QApplication> startApplication(QStringView name)
{
    programName = name.toString().toLocal8Bit().toStdString();
    // Qt keeps these for the application's lifetime.
    static char *arguments[] = {programName.data(), nullptr};
    static int count = 1;

    qtHandler = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(count, arguments);
    qInstallMessageHandler(qtHandler);
    heldLock.lock();
    const std::vector<HeldMessage> messages = std::exchange(held, {});
    heldLock.unlock();
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qtHandler(message.type, context, message.text);
    }

    if (QFontDatabase::families(QFontDatabase::TraditionalChinese).isEmpty()) {
        std::fprintf(stderr,
                     "%s: no installed font can show Chinese; install AR PL UKai and AR PL UMing "
                     "(on Debian: fonts-arphic-ukai fonts-arphic-uming)\n",
                     programName.c_str());
        std::fflush(stderr);
    }
    return application;
}

} // namespace ui
