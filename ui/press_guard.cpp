#include "ui/press_guard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace ui {

namespace {

// Watches the presses as the window system delivers them to the program's windows, before any
// control sees them.
class PressGuard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Press {
        QPointer<QObject> target; // the control under the pointer, or its window
        QPointF global;
        Qt::MouseButton button = Qt::NoButton;
        quint64 time = 0;
    };

    bool secondOfDoubleClick(const QMouseEvent &event) const;

    std::optional<Press> last_;
    bool swallowing_ = false; // a second press was refused: its double-click and release go too
};

QObject *targetOf(QWindow *window, QPointF local)
{
    QWidget *top = QWidget::find(window->winId());
    if (!top)
        return window;
    QWidget *child = top->childAt(local.toPoint());
    return child ? child : top;
}

bool PressGuard::secondOfDoubleClick(const QMouseEvent &event) const
{
    if (!last_ || event.button() != last_->button)
        return false;
    const QStyleHints *hints = QGuiApplication::styleHints();
    const QPointF moved = event.globalPosition() - last_->global;
    const int distance = hints->mouseDoubleClickDistance();
    return event.timestamp() - last_->time < quint64(hints->mouseDoubleClickInterval()) &&
           qAbs(moved.x()) <= distance && qAbs(moved.y()) <= distance;
}

bool PressGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto &press = static_cast<const QMouseEvent &>(*event);
        QObject *target = targetOf(static_cast<QWindow *>(watched), press.position());
        if (secondOfDoubleClick(press)) {
            // Like the platform, a third press starts afresh.
            const bool sameControl = last_->target == target;
            last_.reset();
            swallowing_ = !sameControl;
            return swallowing_;
        }
        last_ = Press{target, press.globalPosition(), press.button(), press.timestamp()};
        swallowing_ = false;
        return false;
    }
    case QEvent::MouseButtonDblClick:
        return swallowing_;
    case QEvent::MouseButtonRelease:
        if (!swallowing_)
            return false;
        swallowing_ = static_cast<const QMouseEvent *>(event)->buttons() != Qt::NoButton;
        return true;
    default:
        return false;
    }
}

} // namespace

void guardDoubleClicks(QCoreApplication &application)
{
    // Once: two guards would each see half of the presses.
    const QString name = QStringLiteral("ui::PressGuard");
    if (application.findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *guard = new PressGuard(&application);
    guard->setObjectName(name);
    application.installEventFilter(guard);
}

} // namespace ui
