// A reference model of the screens and the navigation between them, kept apart from the program:
// the slots of the 27 screens, the sign button that is down, the focus on each screen, what every
// handler does step by step, the close box, the message boxes and when the program ends. The
// random walk plays the same user actions on the model and on the real program and compares them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace walk {

enum class Slot { Empty, Hidden, Shown };

enum class Key { Space, Enter, Tab, Backtab };

struct Box {
    QString title;
    QString prompt;
    int code = 64; // 64 information, 32 question
    bool operator==(const Box &) const = default;
};

class NavigationModel {
public:
    // The 27 screens: the three frame screens, then each sign's profile and fortune in menu order.
    static const QStringList &screenNames()
    {
        static const QStringList names = [] {
            QStringList all{QStringLiteral("Form1"), QStringLiteral("Form12"), QStringLiteral("Form2")};
            for (const Sign &sign : signs()) {
                all << sign.name;
                all << fortuneOf(sign);
            }
            return all;
        }();
        return names;
    }

    // Creates Form1; its Load opens the greeting, and once that is closed Form1 is shown.
    void start()
    {
        create(u"Form1");
        box({QStringLiteral("放鬆一下..."), QStringLiteral("哈囉！一起放鬆心情，來看看自己的星座！"), 64});
        show(u"Form1");
        lastShown_.reset();
        endIfNothingShown();
    }

    // A click with the mouse on a control of a shown screen.
    void click(const QString &screen, const QString &control)
    {
        beginAction();
        State &state = at(screen);
        const QStringList focusable = focusOrder(screen);
        for (qsizetype i = 0; i < focusable.size(); ++i) {
            if (same(focusable[i], control))
                state.focus = int(i);
        }
        press(screen, control);
        endIfNothingShown();
    }

    // A key on a shown screen that the user has made the active window.
    void key(const QString &screen, Key key)
    {
        beginAction();
        State &state = at(screen);
        const QStringList focusable = focusOrder(screen);
        if (focusable.isEmpty()) {
            // The screen takes the keys itself: only Form1 has a KeyDown handler, for the space bar.
            if (key == Key::Space && screen == u"Form1")
                leaveOpening();
        } else if (key == Key::Tab || key == Key::Backtab) {
            const int n = int(focusable.size());
            state.focus = (state.focus + (key == Key::Tab ? 1 : n - 1)) % n;
        } else {
            const QString &focused = focusable[state.focus];
            // Space presses either kind of button; Enter only a command button.
            if (key == Key::Space || focused.startsWith(u"Command", Qt::CaseInsensitive))
                press(screen, focused);
        }
        endIfNothingShown();
    }

    // The window's close box: that screen alone goes, and no handler runs.
    void close(const QString &screen)
    {
        beginAction();
        at(screen) = State{};
        steps_ << QStringLiteral("Closed ") + screen;
        endIfNothingShown();
    }

    void minimise(const QString &screen)
    {
        beginAction();
        at(screen).minimised = true;
    }

    void restore(const QString &screen)
    {
        beginAction();
        at(screen).minimised = false;
    }

    // What can be observed.
    bool ended() const { return ended_; }
    Slot slot(const QString &screen) const { return at(screen).slot; }
    bool minimised(const QString &screen) const { return at(screen).minimised; }
    // The menu position of the sign button that is down on an existing menu; 0 for none.
    int signDown() const { return at(u"Form12").down; }
    // The control with the focus on an existing screen; empty where none can take it.
    QString focus(const QString &screen) const
    {
        const QStringList focusable = focusOrder(screen);
        return focusable.isEmpty() ? QString() : focusable[at(screen).focus];
    }
    // The registry's steps, the boxes opened and the screen shown by the last step of the last
    // action, if its last step was a Show.
    QStringList takeSteps() { return std::exchange(steps_, {}); }
    QList<Box> takeBoxes() { return std::exchange(boxes_, {}); }
    std::optional<QString> lastShown() const { return lastShown_; }

    // Tab order of the controls that can take the focus.
    static QStringList focusOrder(QStringView screen)
    {
        if (screen == u"Form1")
            return {};
        if (screen == u"Form12") {
            QStringList order;
            for (int position = 1; position <= 12; ++position)
                order << QStringLiteral("Option%1").arg(position);
            return order << QStringLiteral("Command1") << QStringLiteral("Command2")
                         << QStringLiteral("Command3");
        }
        if (screen == u"Form2" || screen.endsWith(u"今年運勢"))
            return {QStringLiteral("Command1")};
        return {QStringLiteral("Command1"), QStringLiteral("Command2")};
    }

private:
    enum class Op { ShowFortune, HideFortune, HideProfile, ShowMenu, HideMenu };

    struct Sign {
        QString name;
        std::array<Op, 3> toFortune; // the profile's Command2
        std::vector<Op> back;        // the fortune's Command1
    };

    struct State {
        Slot slot = Slot::Empty;
        bool minimised = false;
        int focus = 0; // index into the screen's tab order
        int down = 0;  // Form12 only: the sign button that is down
    };

    static const std::vector<Sign> &signs()
    {
        using enum Op;
        const std::array<Op, 3> usual{ShowFortune, HideProfile, HideMenu};
        const std::array<Op, 3> menuFirst{ShowFortune, HideMenu, HideProfile};
        const std::vector<Op> hideThenShow{HideFortune, HideProfile, ShowMenu};
        static const std::vector<Sign> table{
            {QStringLiteral("魔羯座"), usual, hideThenShow},
            {QStringLiteral("水瓶座"), usual, {ShowMenu, HideFortune, HideProfile}},
            {QStringLiteral("雙魚座"), usual, hideThenShow},
            {QStringLiteral("牡羊座"), {HideProfile, ShowFortune, HideMenu}, hideThenShow},
            {QStringLiteral("金牛座"), usual, {HideProfile, HideFortune, ShowMenu}},
            {QStringLiteral("雙子座"), usual, hideThenShow},
            {QStringLiteral("巨蟹座"), menuFirst, hideThenShow},
            {QStringLiteral("獅子座"), usual, hideThenShow},
            {QStringLiteral("處女座"), usual, hideThenShow},
            {QStringLiteral("天秤座"), menuFirst, {ShowMenu, HideFortune}},
            {QStringLiteral("天蠍座"), menuFirst, {ShowMenu, HideFortune, HideProfile}},
            {QStringLiteral("射手座"), usual, hideThenShow},
        };
        return table;
    }

    static QString fortuneOf(const Sign &sign) { return sign.name + QStringLiteral("今年運勢"); }

    static bool same(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

    State &at(QStringView screen) { return states_[index(screen)]; }
    const State &at(QStringView screen) const { return states_[index(screen)]; }
    static qsizetype index(QStringView screen)
    {
        const qsizetype i = screenNames().indexOf(screen);
        Q_ASSERT(i >= 0);
        return i;
    }

    void beginAction() { lastShown_.reset(); }

    void create(QStringView screen)
    {
        State &state = at(screen);
        if (state.slot != Slot::Empty)
            return;
        state = State{Slot::Hidden};
        steps_ << QStringLiteral("Created ") + screen.toString();
    }

    void show(QStringView screen)
    {
        create(screen);
        at(screen).slot = Slot::Shown;
        at(screen).minimised = false; // Show brings a minimised window back
        steps_ << QStringLiteral("Shown ") + screen.toString();
        lastShown_ = screen.toString();
    }

    void hide(QStringView screen)
    {
        create(screen);
        at(screen).slot = Slot::Hidden;
        steps_ << QStringLiteral("Hidden ") + screen.toString();
        lastShown_.reset();
    }

    void box(Box box)
    {
        steps_ << QStringLiteral("MessageBox ") + box.title;
        boxes_ << std::move(box);
        lastShown_.reset();
    }

    void end()
    {
        for (State &state : states_)
            state = State{};
        steps_ << QStringLiteral("Ended");
        ended_ = true;
        lastShown_.reset();
    }

    // The program goes when nothing is left that the user could reach, judged only between actions.
    void endIfNothingShown()
    {
        if (ended_)
            return;
        for (const State &state : states_) {
            if (state.slot == Slot::Shown)
                return;
        }
        end();
    }

    void leaveOpening()
    {
        hide(u"Form1");
        show(u"Form12");
    }

    // A button pressed, by the mouse or from the keyboard: its handler, or the sign button going down.
    void press(const QString &screen, const QString &control)
    {
        if (screen == u"Form1") {
            if (same(control, u"Image1") || same(control, u"Label1"))
                leaveOpening();
            return;
        }
        if (screen == u"Form12") {
            if (control.startsWith(u"Option", Qt::CaseInsensitive)) {
                at(screen).down = control.mid(6).toInt();
            } else if (same(control, u"Command1")) {
                if (const int down = at(screen).down)
                    show(signs()[down - 1].name);
                else
                    box({QStringLiteral("喔喔！有問題喔～"), QStringLiteral("您都還沒選呢！"), 64});
            } else if (same(control, u"Command2")) {
                box({QStringLiteral("^^凸"), QStringLiteral("歡迎你下次再來 . . ."), 32});
                end();
            } else if (same(control, u"Command3")) {
                hide(u"Form12");
                show(u"Form2");
            }
            return;
        }
        if (screen == u"Form2") {
            if (same(control, u"Command1")) {
                show(u"Form12");
                hide(u"Form2");
            }
            return;
        }
        for (const Sign &sign : signs()) {
            const QString fortune = fortuneOf(sign);
            if (screen == sign.name && same(control, u"Command1"))
                hide(sign.name);
            else if (screen == sign.name && same(control, u"Command2"))
                run(sign, sign.toFortune);
            else if (screen == fortune && same(control, u"Command1"))
                run(sign, sign.back);
        }
    }

    template <class Ops> void run(const Sign &sign, const Ops &ops)
    {
        for (Op op : ops) {
            switch (op) {
            case Op::ShowFortune:
                show(fortuneOf(sign));
                break;
            case Op::HideFortune:
                hide(fortuneOf(sign));
                break;
            case Op::HideProfile:
                hide(sign.name);
                break;
            case Op::ShowMenu:
                show(u"Form12");
                break;
            case Op::HideMenu:
                hide(u"Form12");
                break;
            }
        }
    }

    std::array<State, 27> states_{};
    QStringList steps_;
    QList<Box> boxes_;
    std::optional<QString> lastShown_;
    bool ended_ = false;
};

} // namespace walk
