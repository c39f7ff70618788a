// The one live instance of every screen, and the life of the program around them.
#pragma once

#include "ui/description.h"
#include "ui/screen.h"

#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace shell {

class ScreenRegistry final : public ui::ScreenOperations, private ui::ScreenHost {
public:
    // What the registry reports to an observer, one step at a time, as it happens.
    struct Step {
        enum class Kind { Created, Shown, Hidden, Closed, MessageBox, Ended, Failed };
        Kind kind;
        QString screen; // the message box's title for MessageBox
        bool operator==(const Step &) const = default;
    };
    using Observer = std::function<void(const Step &)>;

    // How the program ends: the event loop's exit with a status. Tests replace it.
    using Exit = std::function<void(int status)>;
    // The run time's fatal error. Tests replace it.
    using FatalError = std::function<void(const QString &message)>;

    explicit ScreenRegistry(std::span<const ui::ScreenDescription *const> descriptions);
    ~ScreenRegistry();
    ScreenRegistry(const ScreenRegistry &) = delete;
    ScreenRegistry &operator=(const ScreenRegistry &) = delete;

    // Creates the start-up screen, whose Load runs first, then shows it.
    void start(QStringView startUpScreen);

    void setObserver(Observer observer) { observer_ = std::move(observer); }
    void setExit(Exit exit) { exit_ = std::move(exit); }
    void setFatalError(FatalError fatalError) { fatalError_ = std::move(fatalError); }

    // The live screen in a slot, or null while the slot is empty.
    ui::Screen *screen(QStringView name) const;
    const ui::ScreenDescription *description(QStringView name) const;
    bool hasEnded() const { return ended_; }
    int exitStatus() const { return exitStatus_; }

    void Show(QStringView screen) override;
    void Hide(QStringView screen) override;
    std::int16_t Value(QStringView screen, QStringView control) override;
    void MessageBox(const ui::MessageBoxRequest &request) override;
    void EndProgram() override;

private:
    struct Slot {
        const ui::ScreenDescription *description;
        std::unique_ptr<ui::Screen, void (*)(ui::Screen *)> screen;
    };

    void dispatch(ui::Handler handler, const ui::EventArgs &args) override;
    void closedByUser(ui::Screen &screen) override;

    Slot *slot(QStringView name);
    const Slot *slot(QStringView name) const;
    ui::Screen *ensure(QStringView name);
    void fail(const QString &message);
    void finish(int status);
    void checkEnd();
    void report(Step::Kind kind, QStringView screen);

    std::vector<Slot> slots_;
    Observer observer_;
    Exit exit_;
    FatalError fatalError_;
    bool started_ = false;
    bool ended_ = false;
    int exitStatus_ = 0;
    int running_ = 0; // handlers running now; the end is checked only between them
};

} // namespace shell
