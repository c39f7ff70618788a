/*
 * Tells a benchmark when a chosen window has been painted and how much memory its process uses.
 * arm() sets the target; notify() then sees the application's events, marks a paint of that target
 * and reports it once the outermost event has returned. The memory figures are read from
 * /proc/self/status at the moment of the call.
 */
#include "bench/paint_watch.h"

#include <QWidget>

#include <chrono>
#include <fstream>
#include <string>

namespace bench {

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

namespace {

long statusField(const char *field)
{
    std::ifstream status("/proc/self/status");
    const std::string key = std::string(field) + ':';
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    }
    return -1;
}

} // namespace

long peakResidentKiB()
{
    return statusField("VmHWM");
}

long residentKiB()
{
    return statusField("VmRSS");
}

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform warns of every raise(); the table would drown in it.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    standardHandler(type, context, message);
}

} // namespace

PaintWatch::PaintWatch(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // Keeps the previous handler, to which quietHandler() passes on what it does not drop.
    standardHandler = qInstallMessageHandler(quietHandler);
}

void PaintWatch::arm(IsTarget isTarget, Painted painted)
{
    isTarget_ = std::move(isTarget);
    painted_ = std::move(painted);
    sawPaint_ = false;
    paintedNs_ = 0;
}

bool PaintWatch::notify(QObject *receiver, QEvent *event)
{
    if (isTarget_ && event->type() == QEvent::Paint && receiver->isWidgetType() &&
        isTarget_(static_cast<QWidget *>(receiver)->window()))
        sawPaint_ = true;
    ++depth_;
    const bool result = QApplication::notify(receiver, event);
    --depth_;
    if (depth_ == 0 && sawPaint_) {
        paintedNs_ = nowNs();
        sawPaint_ = false;
        // Target and callback are both cleared before the callback runs, so that it can call arm()
        // for the next window without losing that watch.
        isTarget_ = {};
        if (Painted painted = std::exchange(painted_, {}))
            painted(paintedNs_);
    }
    return result;
}

} // namespace bench
