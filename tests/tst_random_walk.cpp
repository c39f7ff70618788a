// Random walks through the real program: clicks on any control of any shown screen, keys on the
// active screen, close boxes, resizing and minimising, message boxes answered in every way. After
// every action the program is compared with the reference model in navigation_model.h: which
// screens exist and are shown, which sign button is down, where the focus is, the registry's steps,
// the boxes, and whether the program has ended. A divergence is reported with its seed and the
// shortest road that still shows it.
//
// The short run covers 500 seeds; ZODIAC_WALK_LONG=1 walks 5000 others, further, and
// ZODIAC_WALK_SEED=n one seed alone (see randomWalks below).
#include "navigation_model.h"

#include "shell/program.h"
#include "shell/screen_registry.h"
#include "tests/box_answerer.h"
#include "tests/registry_steps.h"
#include "tests/suite.h"
#include "ui/screen.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace {

using Step = shell::ScreenRegistry::Step;
using walk::Key;
using walk::NavigationModel;
using walk::Slot;

using Answer = BoxAnswerer::Way;

struct Action {
    enum class Kind { Click, Key, Close, Minimise, Restore, Resize };
    Kind kind = Kind::Click;
    QString screen;
    QString control; // Click
    Key key = Key::Space;
    QSize size;                 // Resize
    Answer answer = Answer::Ok; // for a box that the action opens

    QString describe() const
    {
        static const char *const keys[] = {"Space", "Enter", "Tab", "Shift+Tab"};
        static const char *const answers[] = {"OK", "Escape", "its close box"};
        QString text;
        switch (kind) {
        case Kind::Click:
            text = QStringLiteral("click %1.%2").arg(screen, control);
            break;
        case Kind::Key:
            text = QStringLiteral("%1 on %2").arg(QLatin1String(keys[int(key)]), screen);
            break;
        case Kind::Close:
            text = QStringLiteral("close box of %1").arg(screen);
            break;
        case Kind::Minimise:
            text = QStringLiteral("minimise %1").arg(screen);
            break;
        case Kind::Restore:
            text = QStringLiteral("restore %1").arg(screen);
            break;
        case Kind::Resize:
            text = QStringLiteral("resize %1 to %2x%3").arg(screen).arg(size.width()).arg(size.height());
            break;
        }
        // Only the menu opens boxes.
        if ((kind == Kind::Click || kind == Kind::Key) && screen == u"Form12")
            text += QStringLiteral(" (a box answered by %1)").arg(QLatin1String(answers[int(answer)]));
        return text;
    }
};

bool noScreenLeft()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::none_of(windows.begin(), windows.end(), [](QWidget *w) {
        return qobject_cast<QMessageBox *>(w) || dynamic_cast<ui::Screen *>(w);
    });
}

// Where a click on a control lands: a point inside the window that hits the control itself.
std::optional<QPoint> clickPoint(ui::Screen &screen, const QString &name)
{
    QWidget *control = screen.control(name);
    if (!control)
        return std::nullopt;
    const QRect rect(control->mapTo(&screen, QPoint(0, 0)), control->size());
    for (const QPoint &point :
         {rect.center(), rect.topLeft() + QPoint(1, 1), rect.bottomRight() - QPoint(1, 1)}) {
        if (!screen.rect().contains(point))
            continue;
        QWidget *hit = screen.childAt(point);
        if (hit == control || control->isAncestorOf(hit))
            return point;
    }
    return std::nullopt;
}

// The same action on the model alone.
void apply(NavigationModel &model, const Action &action)
{
    switch (action.kind) {
    case Action::Kind::Click:
        model.click(action.screen, action.control);
        break;
    case Action::Kind::Key:
        model.key(action.screen, action.key);
        break;
    case Action::Kind::Close:
        model.close(action.screen);
        break;
    case Action::Kind::Minimise:
        model.minimise(action.screen);
        break;
    case Action::Kind::Restore:
        model.restore(action.screen);
        break;
    case Action::Kind::Resize:
        break;
    }
}

// A fault planted in the program for the suite's own check: it runs after each step the registry
// reports. Empty for the real program.
std::function<void(const Step &, shell::ScreenRegistry &)> plantedFault;

// One fresh program with its model beside it; the program is torn down with it.
class Walk {
public:
    explicit Walk(Answer greeting)
    {
        registry_->setObserver([this](const Step &step) {
            steps_ << describe(step);
            if (plantedFault)
                plantedFault(step, *registry_);
        });
        registry_->setExit([this](int status) { exits_ << status; });
        registry_->setFatalError([this](const QString &message) { fatal_ << message; });
        boxes_.way = greeting;
        boxes_.arm();
        registry_->start(shell::startUpScreen);
        settle();
        boxes_.disarm();
        model_.start();
        // The greeting comes before any window of the program.
        for (const BoxAnswerer::Seen &box : boxes_.seen) {
            if (!box.screensBehind.isEmpty())
                greetingFaults_ << QStringLiteral("shown behind the greeting: ") +
                                       box.screensBehind.join(u' ');
        }
    }

    ~Walk()
    {
        registry_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const NavigationModel &model() const { return model_; }
    ui::Screen *screen(const QString &name) const { return registry_->screen(name); }
    const ui::ScreenDescription *description(const QString &name) const
    {
        return registry_->description(name);
    }

    // Whether the user could do this now; judged by the model, and for a click by where the control
    // stands in the window as the user has sized it.
    bool possible(const Action &action) const
    {
        if (model_.ended())
            return false;
        const bool shown = model_.slot(action.screen) == Slot::Shown;
        const bool reachable = shown && !model_.minimised(action.screen);
        switch (action.kind) {
        case Action::Kind::Click: {
            ui::Screen *live = screen(action.screen);
            return reachable && live && clickPoint(*live, action.control);
        }
        case Action::Kind::Key:
        case Action::Kind::Minimise:
            return reachable && screen(action.screen);
        case Action::Kind::Close:
        case Action::Kind::Resize:
            return shown && screen(action.screen);
        case Action::Kind::Restore:
            return shown && model_.minimised(action.screen) && screen(action.screen);
        }
        return false;
    }

    void perform(const Action &action)
    {
        ui::Screen *live = screen(action.screen);
        boxes_.way = action.answer;
        boxes_.arm();
        switch (action.kind) {
        case Action::Kind::Click: {
            const QPoint point = *clickPoint(*live, action.control);
            activate(live);
            QTest::mouseClick(live->windowHandle(), Qt::LeftButton, {}, point);
            break;
        }
        case Action::Kind::Key: {
            activate(live);
            static const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab};
            QTest::keyClick(live->windowHandle(), keys[int(action.key)],
                            action.key == Key::Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case Action::Kind::Close:
            live->windowHandle()->close();
            break;
        case Action::Kind::Minimise:
            live->setWindowState(live->windowState() | Qt::WindowMinimized);
            break;
        case Action::Kind::Restore:
            live->setWindowState(live->windowState() & ~Qt::WindowMinimized);
            break;
        case Action::Kind::Resize:
            // As the window system does it: the window first, the screen follows.
            live->windowHandle()->resize(action.size);
            break;
        }
        apply(model_, action);
        settle();
        boxes_.disarm();
    }

    // The first difference between the program and the model; empty while they agree.
    QString difference()
    {
        QStringList found;
        const QStringList expectedSteps = model_.takeSteps();
        if (steps_ != expectedSteps) {
            found << QStringLiteral("steps: program [%1], model [%2]")
                         .arg(steps_.join(QStringLiteral(", ")), expectedSteps.join(QStringLiteral(", ")));
        }
        steps_.clear();
        const QList<walk::Box> expectedBoxes = model_.takeBoxes();
        QList<walk::Box> seenBoxes;
        for (const BoxAnswerer::Seen &box : std::as_const(boxes_.seen)) {
            seenBoxes << walk::Box{box.title, box.text, BoxAnswerer::code(box.icon)};
            if (box.buttons != QList<QMessageBox::StandardButton>{QMessageBox::Ok})
                found << QStringLiteral("the box \"%1\" has other buttons than OK").arg(box.title);
            if (box.modality != Qt::ApplicationModal)
                found << QStringLiteral("the box \"%1\" is not modal over the program").arg(box.title);
        }
        if (seenBoxes != expectedBoxes) {
            auto list = [](const QList<walk::Box> &boxes) {
                QStringList titles;
                for (const walk::Box &box : boxes)
                    titles << QStringLiteral("\"%1\"/\"%2\"/%3").arg(box.title, box.prompt).arg(box.code);
                return titles.join(QStringLiteral(", "));
            };
            found << QStringLiteral("boxes: program [%1], model [%2]")
                         .arg(list(seenBoxes), list(expectedBoxes));
        }
        boxes_.seen.clear();
        found << std::exchange(greetingFaults_, {});
        found << std::exchange(boxes_.faults, {});
        found << std::exchange(fatal_, {});

        if (registry_->hasEnded() != model_.ended())
            found << QStringLiteral("ended: program %1, model %2")
                         .arg(registry_->hasEnded())
                         .arg(model_.ended());
        if (model_.ended() && (exits_ != QList<int>{EXIT_SUCCESS} || !noScreenLeft()))
            found << QStringLiteral("the end left windows behind or did not exit once with success");

        for (const QString &name : NavigationModel::screenNames()) {
            ui::Screen *live = screen(name);
            const Slot slot = model_.slot(name);
            const Slot actual = !live ? Slot::Empty : live->isVisible() ? Slot::Shown : Slot::Hidden;
            static const char *const states[] = {"empty", "hidden", "shown"};
            if (actual != slot) {
                found << QStringLiteral("%1: program %2, model %3")
                             .arg(name, QLatin1String(states[int(actual)]), QLatin1String(states[int(slot)]));
                continue;
            }
            if (!live)
                continue;
            if (slot == Slot::Shown && live->isMinimized() != model_.minimised(name)) {
                found << QStringLiteral("%1: minimised in the program %2, in the model %3")
                             .arg(name)
                             .arg(live->isMinimized())
                             .arg(model_.minimised(name));
            }
            QWidget *focus = live->focusWidget();
            const QString focused = focus && focus != live ? focus->objectName() : QString();
            if (focused.compare(model_.focus(name), Qt::CaseInsensitive) != 0)
                found << QStringLiteral("%1: focus on \"%2\" in the program, \"%3\" in the model")
                             .arg(name, focused, model_.focus(name));
        }
        if (ui::Screen *menu = screen(QStringLiteral("Form12"))) {
            QList<int> down;
            for (int position = 1; position <= 12; ++position) {
                if (menu->optionValue(QStringLiteral("Option%1").arg(position)) == -1)
                    down << position;
            }
            const QList<int> expected = model_.signDown() ? QList<int>{model_.signDown()} : QList<int>{};
            if (down != expected) {
                auto text = [](const QList<int> &positions) {
                    QStringList parts;
                    for (int position : positions)
                        parts << QString::number(position);
                    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QLatin1Char(','));
                };
                found << QStringLiteral("sign buttons down: program %1, model %2")
                             .arg(text(down), text(expected));
            }
        }
        // A handler whose last step is a Show leaves that screen as the active window.
        if (const std::optional<QString> last = model_.lastShown(); last && !model_.ended()) {
            QWidget *active = QApplication::activeWindow();
            if (active != screen(*last)) {
                auto *activeScreen = dynamic_cast<ui::Screen *>(active);
                found << QStringLiteral("active window: program %1, model %2")
                             .arg(activeScreen ? activeScreen->description().name.toString()
                                               : QStringLiteral("none"),
                                  *last);
            }
        }
        found.removeAll(QString());
        return found.join(QStringLiteral("; "));
    }

private:
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The user brings a window to the front before using it, as a click on its frame does.
    static void activate(QWidget *window)
    {
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            QCoreApplication::processEvents();
        }
    }

    BoxAnswerer boxes_{Answer::Ok, 0};
    QStringList greetingFaults_;
    QStringList steps_;
    QList<int> exits_;
    QStringList fatal_;
    std::unique_ptr<shell::ScreenRegistry> registry_ =
        std::make_unique<shell::ScreenRegistry>(shell::programScreens());
    NavigationModel model_;
};

struct Divergence {
    int index = 0; // the action after which the two differ; -1 for the start
    QString what;
};

// Plays a road from a fresh program, skipping the actions that the user could not do at that
// point; returns where the program and the model first differ.
std::optional<Divergence> replay(Answer greeting, const QList<Action> &actions)
{
    std::optional<Divergence> divergence;
    {
        Walk walk(greeting);
        if (QString what = walk.difference(); !what.isEmpty())
            divergence = Divergence{-1, what};
        for (qsizetype i = 0; !divergence && i < actions.size(); ++i) {
            if (!walk.possible(actions[i]))
                continue;
            walk.perform(actions[i]);
            if (QString what = walk.difference(); !what.isEmpty())
                divergence = Divergence{int(i), what};
        }
    }
    if (!divergence && !noScreenLeft())
        divergence = Divergence{int(actions.size()) - 1, QStringLiteral("windows outlived their program")};
    return divergence;
}

// Delta debugging: removes ever smaller runs of actions while the road still diverges.
QList<Action> shrink(Answer greeting, QList<Action> actions, Divergence *last)
{
    int budget = 600;
    auto fails = [&](const QList<Action> &candidate) {
        --budget;
        if (std::optional<Divergence> found = replay(greeting, candidate)) {
            *last = *found;
            return true;
        }
        return false;
    };
    qsizetype parts = 2;
    while (actions.size() >= 2 && budget > 0) {
        const qsizetype chunk = (actions.size() + parts - 1) / parts;
        bool reduced = false;
        for (qsizetype start = 0; start < actions.size() && budget > 0; start += chunk) {
            QList<Action> candidate = actions.mid(0, start) + actions.mid(start + chunk);
            if (fails(candidate)) {
                actions = candidate.mid(0, last->index + 1);
                parts = std::max<qsizetype>(parts - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            if (parts >= actions.size())
                break;
            parts = std::min(actions.size(), parts * 2);
        }
    }
    fails(actions); // leaves the final road's own divergence in *last
    return actions;
}

// One random action that the user could do now, chosen by the model's view of the screens. A
// walk keeps mostly to a favourite sign, so that it comes back to the same pages by other roads.
Action randomAction(const Walk &walk, QRandomGenerator &random, const QList<int> &favourites)
{
    const NavigationModel &model = walk.model();
    QStringList shown, reachable, minimised;
    for (const QString &name : NavigationModel::screenNames()) {
        if (model.slot(name) != Slot::Shown)
            continue;
        shown << name;
        (model.minimised(name) ? minimised : reachable) << name;
    }
    auto pick = [&](const QStringList &from) {
        return from.isEmpty() ? QString() : from[random.bounded(int(from.size()))];
    };
    static const Answer answers[] = {Answer::Ok, Answer::Ok, Answer::Ok, Answer::Escape, Answer::CloseBox};

    for (;;) {
        Action action;
        // Each kind of action in its share; one that cannot be done now is rolled again.
        action.answer = answers[random.bounded(5)];
        const int roll = random.bounded(100);
        if (roll < 60) {
            action.kind = Action::Kind::Click;
            action.screen = pick(reachable);
            if (action.screen.isEmpty())
                continue;
            // Command buttons weigh more than labels and pictures, and the twelve sign buttons no
            // more than one each; the farewell button least, so that walks go on long enough to
            // reach the rarer roads.
            QStringList choices;
            for (const ui::ControlDescription &control : walk.description(action.screen)->controls) {
                const QString name = control.name.toString();
                const bool farewell = action.screen == u"Form12" && name == u"Command2";
                const int weight = control.kind != ui::ControlKind::CommandButton ? 1 : farewell ? 1 : 4;
                for (int n = weight; n > 0; --n)
                    choices << name;
            }
            action.control = pick(choices);
            if (action.control.startsWith(u"Option") && random.bounded(10) != 0)
                action.control =
                    QStringLiteral("Option%1").arg(favourites[random.bounded(int(favourites.size()))]);
        } else if (roll < 84) {
            action.kind = Action::Kind::Key;
            // Mostly the window that is active already; sometimes the user picks another first.
            auto *active = dynamic_cast<ui::Screen *>(QApplication::activeWindow());
            const QString activeName = active ? active->description().name.toString() : QString();
            action.screen =
                reachable.contains(activeName) && random.bounded(4) != 0 ? activeName : pick(reachable);
            static const Key keys[] = {Key::Space, Key::Space, Key::Enter, Key::Tab, Key::Backtab};
            action.key = keys[random.bounded(5)];
        } else if (roll < 88) {
            // Closing the last window ends the walk; seldom, so that walks go deep.
            if (shown.size() == 1 && random.bounded(10) != 0)
                continue;
            action.kind = Action::Kind::Close;
            action.screen = pick(shown);
        } else if (roll < 92) {
            action.kind = Action::Kind::Minimise;
            action.screen = pick(reachable);
        } else if (roll < 96) {
            action.kind = Action::Kind::Restore;
            action.screen = pick(minimised);
        } else {
            action.kind = Action::Kind::Resize;
            action.screen = pick(shown);
            action.size = QSize(100 + random.bounded(700), 80 + random.bounded(600));
        }
        if (!action.screen.isEmpty() && walk.possible(action))
            return action;
    }
}

// A seed on which the program and the model diverged, with the shortest road found.
struct Finding {
    quint32 seed = 0;
    Answer greeting = Answer::Ok;
    Divergence first;
    QList<Action> shortest;
    Divergence last; // how the shortest road diverges

    QString report() const
    {
        static const char *const answers[] = {"OK", "Escape", "its close box"};
        QString text = QStringLiteral("seed %1 diverged after %2 actions: %3\n"
                                      "shortest road (%4 actions, greeting answered by %5), then: %6\n")
                           .arg(seed)
                           .arg(first.index + 1)
                           .arg(first.what)
                           .arg(shortest.size())
                           .arg(QLatin1String(answers[int(greeting)]))
                           .arg(last.what);
        for (qsizetype i = 0; i < shortest.size(); ++i)
            text += QStringLiteral("  %1. %2\n").arg(i + 1).arg(shortest[i].describe());
        return text;
    }
};

// What the walk counts as a place it has been: every slot, minimised or not, and the sign down.
QString placeOf(const NavigationModel &model)
{
    QString place;
    for (const QString &name : NavigationModel::screenNames()) {
        place += QChar(u'0' + int(model.slot(name)));
        if (model.minimised(name))
            place += u'm';
    }
    return place + QString::number(model.signDown());
}

// Half the time the first random action; otherwise, of a few random actions, the one that leads
// where the walk has been least often, so that walks reach the deeper combinations of screens
// (a profile reopened over its own fortune screen, a profile closed while its fortune is shown).
Action nextAction(const Walk &walk, QRandomGenerator &random, const QList<int> &favourites,
                  QHash<QString, int> &visits)
{
    Action best = randomAction(walk, random, favourites);
    if (random.bounded(2) == 0) {
        int fewest = std::numeric_limits<int>::max();
        for (int candidate = 0; candidate < 4; ++candidate) {
            Action action = candidate == 0 ? best : randomAction(walk, random, favourites);
            NavigationModel after = walk.model();
            apply(after, action);
            // The end is always new; it is no place to aim for.
            const int seen =
                after.ended() ? std::numeric_limits<int>::max() - 1 : visits.value(placeOf(after));
            if (seen < fewest) {
                fewest = seen;
                best = action;
            }
        }
    }
    return best;
}

// Walks one seed until the program ends or the road is long enough.
std::optional<Finding> walkSeed(quint32 seed, int length, int *played)
{
    QRandomGenerator random(seed);
    static const Answer greetings[] = {Answer::Ok, Answer::Escape, Answer::CloseBox};
    const Answer greeting = greetings[random.bounded(3)];
    const QList<int> favourites{1 + random.bounded(12)};
    QList<Action> road;
    QHash<QString, int> visits;
    std::optional<Divergence> divergence;
    {
        Walk walk(greeting);
        if (QString what = walk.difference(); !what.isEmpty())
            divergence = Divergence{-1, what};
        while (!divergence && !walk.model().ended() && road.size() < length) {
            road << nextAction(walk, random, favourites, visits);
            walk.perform(road.last());
            ++visits[placeOf(walk.model())];
            if (QString what = walk.difference(); !what.isEmpty())
                divergence = Divergence{int(road.size()) - 1, what};
        }
    }
    *played += int(road.size());
    if (!divergence && !noScreenLeft())
        divergence = Divergence{int(road.size()) - 1, QStringLiteral("windows outlived their program")};
    if (!divergence)
        return std::nullopt;

    Finding finding{seed, greeting, *divergence, {}, *divergence};
    finding.shortest = shrink(greeting, road.mid(0, divergence->index + 1), &finding.last);
    return finding;
}

Action click(const char *screen, const char *control, Answer answer = Answer::Ok)
{
    Action action;
    action.kind = Action::Kind::Click;
    action.screen = QString::fromUtf8(screen);
    action.control = QString::fromUtf8(control);
    action.answer = answer;
    return action;
}

Action press(const char *screen, Key key)
{
    Action action;
    action.kind = Action::Kind::Key;
    action.screen = QString::fromUtf8(screen);
    action.key = key;
    return action;
}

Action closeBox(const char *screen)
{
    Action action;
    action.kind = Action::Kind::Close;
    action.screen = QString::fromUtf8(screen);
    return action;
}

Action minimise(const char *screen, bool down = true)
{
    Action action;
    action.kind = down ? Action::Kind::Minimise : Action::Kind::Restore;
    action.screen = QString::fromUtf8(screen);
    return action;
}

} // namespace

Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(QList<Action>)

class RandomWalkTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // Fixed roads: the driver and the model agree where the way is known, every step played out
    void roads_data();
    void roads();
    // Random roads over many seeds
    void randomWalks();
    void plantedFaultIsFoundAndShrunk();
};

void RandomWalkTest::initTestCase()
{
    // The offscreen platform says at every raise() that it cannot; tens of thousands of times here.
    static const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.startsWith(u"This plugin does not support"))
                previous(type, context, message);
        });
}

void RandomWalkTest::cleanup()
{
    QCOMPARE(windowsLeft(), QStringList());
}

void RandomWalkTest::roads_data()
{
    QTest::addColumn<Answer>("greeting");
    QTest::addColumn<QList<Action>>("road");
    QTest::addColumn<bool>("ends");

    const Action leave = press("Form1", Key::Space);
    QTest::newRow("Leo and back, then farewell") << Answer::Ok
                                                 << QList<Action>{leave,
                                                                  click("Form12", "Option8"),
                                                                  click("Form12", "Command1"),
                                                                  click("獅子座", "Command2"),
                                                                  click("獅子座今年運勢", "command1"),
                                                                  click("Form12", "Command2")}
                                                 << true;
    QTest::newRow("none chosen, then the warning closed by its close box")
        << Answer::CloseBox
        << QList<Action>{click("Form1", "Image1"), click("Form12", "Command1", Answer::CloseBox)} << false;
    QTest::newRow("farewell closed by its close box ends")
        << Answer::Escape
        << QList<Action>{click("Form1", "Label1"), click("Form12", "Command2", Answer::CloseBox)} << true;
    QTest::newRow("opening screen closed before it is left")
        << Answer::Ok << QList<Action>{closeBox("Form1")} << true;
    QTest::newRow("Libra's back button leaves a reopened profile shown")
        << Answer::Ok
        << QList<Action>{leave,
                         click("Form12", "Option10"),
                         click("Form12", "Command1"),
                         click("Form12", "Command3"),
                         click("天秤座", "Command2"),
                         click("Form2", "Command1"),
                         click("Form12", "Command1"),
                         click("天秤座今年運勢", "Command1")}
        << false;
    QTest::newRow("menu closed under a profile comes back afresh")
        << Answer::Ok
        << QList<Action>{leave,
                         click("Form12", "Option3"),
                         click("Form12", "Command1"),
                         closeBox("Form12"),
                         click("雙魚座", "Command2"),
                         click("雙魚座今年運勢", "command1"),
                         click("Form12", "Command1")}
        << false;
    QTest::newRow("profile's back button hides the last visible screen")
        << Answer::Ok
        << QList<Action>{leave, click("Form12", "Option1"), click("Form12", "Command1"), closeBox("Form12"),
                         click("魔羯座", "Command1")}
        << true;
    QTest::newRow("keyboard only: Tab to a sign, Space, Tab on to 選好了, Enter")
        << Answer::Ok
        << QList<Action>{leave,
                         press("Form12", Key::Backtab),
                         press("Form12", Key::Backtab),
                         press("Form12", Key::Backtab),
                         press("Form12", Key::Backtab),
                         press("Form12", Key::Enter),
                         press("Form12", Key::Space),
                         press("Form12", Key::Tab),
                         press("Form12", Key::Enter),
                         press("射手座", Key::Tab),
                         press("射手座", Key::Space),
                         press("射手座今年運勢", Key::Enter)}
        << false;
    QTest::newRow("Show restores a minimised menu") << Answer::Ok
                                                    << QList<Action>{leave,
                                                                     click("Form12", "Option11"),
                                                                     click("Form12", "Command1"),
                                                                     minimise("Form12"),
                                                                     click("天蠍座", "Command2"),
                                                                     click("天蠍座今年運勢", "Command1")}
                                                    << false;
    QTest::newRow("a minimised window keeps the program going") << Answer::Ok
                                                                << QList<Action>{leave,
                                                                                 click("Form12", "Option1"),
                                                                                 click("Form12", "Command1"),
                                                                                 minimise("Form12"),
                                                                                 click("魔羯座", "Command1"),
                                                                                 minimise("Form12", false),
                                                                                 click("Form12", "Command1")}
                                                                << false;
}

void RandomWalkTest::roads()
{
    QFETCH(Answer, greeting);
    QFETCH(QList<Action>, road);
    QFETCH(bool, ends);

    Walk walk(greeting);
    QCOMPARE(walk.difference(), QString());
    for (const Action &action : road) {
        QVERIFY2(walk.possible(action), qPrintable(action.describe()));
        walk.perform(action);
        const QString difference = walk.difference();
        QVERIFY2(difference.isEmpty(), qPrintable(action.describe() + QStringLiteral(": ") + difference));
    }
    QCOMPARE(walk.model().ended(), ends);
}

// The short run: seeds 1 to 500, up to 200 actions each. ZODIAC_WALK_LONG=1 walks 5000 other
// seeds, from 100000 on, up to 1000 actions each (ZODIAC_WALK_LONG=n: n seeds). ZODIAC_WALK_SEED=n
// walks seed n alone, as far as the run it belongs to.
void RandomWalkTest::randomWalks()
{
    const int longSeeds = qEnvironmentVariableIntValue("ZODIAC_WALK_LONG");
    const bool longRun = longSeeds > 0;
    bool single = false;
    const quint32 only = quint32(qEnvironmentVariableIntValue("ZODIAC_WALK_SEED", &single));
    const quint32 first = single ? only : longRun ? 100000 : 1;
    const quint32 seeds = single ? 1 : longRun ? quint32(longSeeds > 1 ? longSeeds : 5000) : 500;
    const int length = longRun || (single && only >= 100000) ? 1000 : 200;

    int played = 0;
    QStringList reports;
    for (quint32 seed = first; seed - first < seeds && reports.size() < 3; ++seed) {
        if (std::optional<Finding> finding = walkSeed(seed, length, &played))
            reports << finding->report();
    }
    qInfo("%d actions over %u seeds from seed %u", played, seeds, first);
    // In full on standard error: the test log cuts long messages short.
    for (const QString &report : reports)
        fputs(qPrintable(report), stderr);
    QVERIFY2(reports.isEmpty(), "the program and the model diverged; roads above");
}

void RandomWalkTest::plantedFaultIsFoundAndShrunk()
{
    // A menu that forgets its sign button whenever it is hidden.
    plantedFault = [](const Step &step, shell::ScreenRegistry &registry) {
        if (step.kind != Step::Kind::Hidden || step.screen != u"Form12")
            return;
        for (int position = 1; position <= 12; ++position) {
            if (auto *button = qobject_cast<QAbstractButton *>(
                    registry.screen(u"Form12")->control(QStringLiteral("Option%1").arg(position))))
                button->setChecked(false);
        }
    };
    const auto restore = qScopeGuard([] { plantedFault = nullptr; });

    int played = 0;
    std::optional<Finding> finding;
    for (quint32 seed = 1; seed <= 50 && !finding; ++seed)
        finding = walkSeed(seed, 120, &played);
    QVERIFY(finding);
    // The shortest road: leave the opening screen, press a sign button, then whatever hides the
    // menu (組員介紹 at once, or a profile's fortune button after 選好了).
    QVERIFY2(finding->shortest.size() >= 3 && finding->shortest.size() <= 4, qPrintable(finding->report()));
    QVERIFY2(finding->last.what.contains(u"sign buttons down"), qPrintable(finding->report()));
    QVERIFY(replay(finding->greeting, finding->shortest));
    QVERIFY(!replay(finding->greeting, finding->shortest.mid(0, finding->shortest.size() - 1)));
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    ui::Runtime runtime(application, shell::programIdentity);
    // The long run outlasts QtTest's five minutes a test function.
    if (qEnvironmentVariableIntValue("ZODIAC_WALK_LONG") > 0 &&
        !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    RandomWalkTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_random_walk.moc"
