#include "shell/screen_registry.h"

#include "ui/runtime.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

namespace shell {

namespace {

// A screen goes by the event loop: it may be the sender of the event that ends it.
void hideAndDeleteLater(ui::Screen *screen)
{
    if (screen) {
        screen->hide();
        screen->deleteLater();
    }
}

// The one lookup of a slot by its screen's name, without regard to case.
template <typename Slots> auto *findSlot(Slots &all, QStringView name)
{
    const auto found = std::ranges::find_if(
        all, [name](const auto &slot) { return ui::sameName(slot.description->name, name); });
    return found == std::ranges::end(all) ? nullptr : std::to_address(found);
}

} // namespace

ScreenRegistry::ScreenRegistry(std::span<const ui::ScreenDescription *const> descriptions)
    : exit_([](int status) { QCoreApplication::exit(status); })
    , fatalError_(ui::reportFatalError)
{
    slots_.reserve(descriptions.size());
    for (const ui::ScreenDescription *description : descriptions)
        slots_.push_back({description, {nullptr, hideAndDeleteLater}});
}

ScreenRegistry::~ScreenRegistry()
{
    for (Slot &slot : slots_)
        delete slot.screen.release();
}

void ScreenRegistry::start(QStringView startUpScreen)
{
    Show(startUpScreen);
    started_ = true;
    checkEnd();
}

ui::Screen *ScreenRegistry::screen(QStringView name) const
{
    const Slot *found = slot(name);
    return found ? found->screen.get() : nullptr;
}

const ui::ScreenDescription *ScreenRegistry::description(QStringView name) const
{
    const Slot *found = slot(name);
    return found ? found->description : nullptr;
}

ScreenRegistry::Slot *ScreenRegistry::slot(QStringView name)
{
    return findSlot(slots_, name);
}

const ScreenRegistry::Slot *ScreenRegistry::slot(QStringView name) const
{
    return findSlot(slots_, name);
}

ui::Screen *ScreenRegistry::ensure(QStringView name)
{
    if (ended_)
        return nullptr;
    Slot *found = slot(name);
    if (!found) {
        fail(QStringLiteral("沒有名為「%1」的畫面").arg(name));
        return nullptr;
    }
    if (!found->screen) {
        ui::PictureError error;
        std::unique_ptr<ui::Screen> created = ui::Screen::create(*found->description, *this, &error);
        if (!created) {
            fail(QStringLiteral("無法建立畫面「%1」：圖片 %2 %3")
                     .arg(found->description->name, error.resource, error.reason));
            return nullptr;
        }
        found->screen.reset(created.release());
        report(Step::Kind::Created, found->description->name);
        ui::Screen *live = found->screen.get();
        ++running_;
        live->load();
        --running_;
        // The Load handler may have ended the program.
        return ended_ ? nullptr : live;
    }
    return found->screen.get();
}

void ScreenRegistry::Show(QStringView name)
{
    ui::Screen *live = ensure(name);
    if (!live)
        return;
    ui::PictureError error;
    if (!live->restorePicture(&error)) {
        fail(QStringLiteral("無法顯示畫面「%1」：圖片 %2 %3")
                 .arg(live->description().name, error.resource, error.reason));
        return;
    }
    if (live->isMinimized())
        live->setWindowState(live->windowState() & ~Qt::WindowMinimized);
    live->show();
    // On X a window that is already shown is neither raised nor activated by show() alone.
    live->raise();
    live->activateWindow();
    report(Step::Kind::Shown, live->description().name);
}

void ScreenRegistry::Hide(QStringView name)
{
    ui::Screen *live = ensure(name);
    if (!live)
        return;
    live->hide();
    report(Step::Kind::Hidden, live->description().name);
}

std::int16_t ScreenRegistry::Value(QStringView name, QStringView control)
{
    ui::Screen *live = ensure(name);
    if (!live)
        return 0;
    const std::optional<std::int16_t> value = live->optionValue(control);
    if (!value) {
        fail(QStringLiteral("畫面「%1」沒有名為「%2」的選項按鈕").arg(live->description().name, control));
        return 0;
    }
    return *value;
}

void ScreenRegistry::MessageBox(const ui::MessageBoxRequest &request)
{
    if (ended_)
        return;
    report(Step::Kind::MessageBox, request.title);
    ui::runMessageBox(request);
}

void ScreenRegistry::EndProgram()
{
    finish(EXIT_SUCCESS);
}

void ScreenRegistry::finish(int status)
{
    if (ended_)
        return;
    ended_ = true;
    exitStatus_ = status;
    for (Slot &slot : slots_)
        slot.screen.reset();
    report(status == EXIT_SUCCESS ? Step::Kind::Ended : Step::Kind::Failed, {});
    exit_(status);
}

void ScreenRegistry::fail(const QString &message)
{
    if (ended_)
        return;
    // Nothing is drawn half: every screen goes before the box.
    for (Slot &slot : slots_)
        slot.screen.reset();
    fatalError_(message);
    finish(EXIT_FAILURE);
}

void ScreenRegistry::dispatch(ui::Handler handler, const ui::EventArgs &args)
{
    if (ended_)
        return;
    ++running_;
    handler(*this, args);
    --running_;
    checkEnd();
}

void ScreenRegistry::closedByUser(ui::Screen &closing)
{
    for (Slot &slot : slots_) {
        if (slot.screen.get() == &closing) {
            // The slot is empty at once: a Show before the deferred deletion creates afresh.
            slot.screen.reset();
            report(Step::Kind::Closed, slot.description->name);
            break;
        }
    }
    checkEnd();
}

void ScreenRegistry::checkEnd()
{
    // Never between a handler's steps, nor while the start-up screen's Load is running.
    if (ended_ || !started_ || running_ > 0)
        return;
    for (const Slot &slot : slots_) {
        if (slot.screen && slot.screen->isVisible())
            return;
    }
    // No window left that the user could reach: end as EndProgram does.
    finish(EXIT_SUCCESS);
}

void ScreenRegistry::report(Step::Kind kind, QStringView screen)
{
    if (observer_)
        observer_({kind, screen.toString()});
}

} // namespace shell
