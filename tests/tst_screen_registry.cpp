// The screen registry: slots, Show and Hide, the close box, the end of the program, failures.
#include "shell/program.h"
#include "shell/screen_registry.h"
#include "tests/box_answerer.h"
#include "tests/fixture_screens.h"
#include "tests/registry_steps.h"
#include "tests/suite.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using Step = shell::ScreenRegistry::Step;
using Kind = Step::Kind;

namespace {

using fixture::loads;
using fixture::loadSawVisible;

// Its picture path has no resource behind it, so creating this screen fails. It stands before the
// table below, which takes the address of its description.
const fixture::BrokenPictureScreen broken{
    {u":/assets/no-such-picture.jpg", ui::PictureFormat::Jpeg, 100, 120}};

// The screens that every registry in these tests knows. A name outside this table, such as
// Nowhere, has no slot and leads to the fatal path.
const ui::ScreenDescription *const fixtures[] = {&fixture::start, &fixture::other, &broken.description};

// A control of a live screen; null where the screen or the control is not there.
QWidget *control(shell::ScreenRegistry &registry, QStringView screen, QStringView name)
{
    ui::Screen *live = registry.screen(screen);
    return live ? live->control(name) : nullptr;
}

} // namespace

// Each test drives a fresh registry through its calls or through clicks on live controls, then
// compares what the three callbacks recorded. Exits and fatal errors only land in lists, so the
// test process goes on after the program under test has ended and can look at what is left.
class ScreenRegistryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everySlotStartsEmpty();
    void showCreatesOnceAndBringsToFront();
    void hideCreatesHidden();
    void hideKeepsState();
    void showRestoresMinimised();
    void loadRunsBeforeTheFirstShow();
    void closeBoxEmptiesTheSlotAtOnce();
    void endRules_data();
    void endRules();
    void endProgramTakesEveryScreen();
    void messageBoxIsModalAndAnswered_data();
    void messageBoxIsModalAndAnswered();
    void failuresAreFatal_data();
    void failuresAreFatal();

private:
    // Held by pointer so that init can build a new one for each test and cleanup can destroy it
    // before it counts the windows.
    std::unique_ptr<shell::ScreenRegistry> registry_;
    QList<Step> steps_;
    QList<int> exits_;
    QStringList fatal_;
};

// Qt Test runs this before each test function and before each data row, so no row sees the steps
// or exits of the one before.
void ScreenRegistryTest::init()
{
    steps_.clear();
    exits_.clear();
    fatal_.clear();
    loads = 0;
    // Starts at the wrong answer: loadRunsBeforeTheFirstShow passes only if a Load really ran and
    // set it to false.
    loadSawVisible = true;
    registry_ = std::make_unique<shell::ScreenRegistry>(fixtures);
    registry_->setObserver([this](const Step &step) { steps_ << step; });
    registry_->setExit([this](int status) { exits_ << status; });
    registry_->setFatalError([this](const QString &message) { fatal_ << message; });
}

void ScreenRegistryTest::cleanup()
{
    registry_.reset();
    // Screens that went by deleteLater must really go, and no window may be left over.
    QCOMPARE(windowsLeft(), QStringList());
}

void ScreenRegistryTest::everySlotStartsEmpty()
{
    // The steps are checked after these lookups, so the test also shows that asking for a screen
    // does not create it.
    for (const ui::ScreenDescription *description : fixtures)
        QVERIFY(!registry_->screen(description->name));
    QVERIFY(steps_.isEmpty());
}

void ScreenRegistryTest::showCreatesOnceAndBringsToFront()
{
    registry_->start(u"Start");
    ui::Screen *first = registry_->screen(u"Start");
    QVERIFY(first && first->isVisible());
    registry_->Show(u"Other");
    registry_->Show(u"Start");
    QCOMPARE(registry_->screen(u"Start"), first);
    // The window system activates a window asynchronously, so the test waits here before it asks
    // which window is active.
    QVERIFY(QTest::qWaitForWindowActive(first));
    QCOMPARE(QApplication::activeWindow(), first);
    QCOMPARE(loads, 1);
    // Start is shown twice but created once. The last Shown comes although Start was visible all
    // along: the step reports the call, not a change of visibility.
    const QList<Step> expected{{Kind::Created, "Start"},
                               {Kind::Shown, "Start"},
                               {Kind::Created, "Other"},
                               {Kind::Shown, "Other"},
                               {Kind::Shown, "Start"}};
    QCOMPARE(steps_, expected);
    // A lookup by name ignores case, like every lookup of the layer.
    QCOMPARE(registry_->screen(u"START"), first);
}

void ScreenRegistryTest::hideCreatesHidden()
{
    registry_->Hide(u"Other");
    QVERIFY(registry_->screen(u"Other"));
    QVERIFY(!registry_->screen(u"Other")->isVisible());
    // Hiding a screen that is already hidden reports Hidden again but creates nothing.
    registry_->Hide(u"Other");
    const QList<Step> expected{{Kind::Created, "Other"}, {Kind::Hidden, "Other"}, {Kind::Hidden, "Other"}};
    QCOMPARE(steps_, expected);
    // No screen is visible here, yet the program does not end, since start() was never called.
    QVERIFY(exits_.isEmpty());
}

void ScreenRegistryTest::hideKeepsState()
{
    registry_->start(u"Start");
    registry_->Show(u"Other");
    ui::Screen *screen = registry_->screen(u"Start");
    QTest::mouseClick(control(*registry_, u"Start", u"Option1"), Qt::LeftButton);
    // The focus is set directly because a click on Command3 would end the program, as
    // endProgramTakesEveryScreen shows.
    control(*registry_, u"Start", u"Command3")->setFocus();
    screen->move(123, 145);
    screen->resize(350, 220);
    registry_->Hide(u"Start");
    registry_->Show(u"Start");
    QCOMPARE(registry_->screen(u"Start"), screen);
    // An option that is on reads -1, one that is off reads 0. The click above turned it on.
    QCOMPARE(registry_->Value(u"Start", u"Option1"), std::int16_t(-1));
    QCOMPARE(screen->focusWidget(), control(*registry_, u"Start", u"Command3"));
    QCOMPARE(screen->pos(), QPoint(123, 145));
    QCOMPARE(screen->size(), QSize(350, 220));
}

void ScreenRegistryTest::showRestoresMinimised()
{
    registry_->start(u"Start");
    ui::Screen *screen = registry_->screen(u"Start");
    screen->showMinimized();
    QVERIFY(screen->isMinimized());
    registry_->Show(u"Start");
    QVERIFY(!screen->isMinimized());
    // Qt counts a minimised window as visible too, so this alone would prove nothing; the check
    // before it shows the restoring.
    QVERIFY(screen->isVisible());
}

void ScreenRegistryTest::loadRunsBeforeTheFirstShow()
{
    registry_->start(u"Start");
    QCOMPARE(loads, 1);
    QVERIFY(!loadSawVisible);
    registry_->Hide(u"Start");
    registry_->Show(u"Start");
    QCOMPARE(loads, 1); // Load belongs to the creation, not to Show
}

void ScreenRegistryTest::closeBoxEmptiesTheSlotAtOnce()
{
    registry_->start(u"Start");
    registry_->Show(u"Other");
    // Turned on so that the 0 read from the fresh screen below can only come from a new initial
    // state.
    QTest::mouseClick(control(*registry_, u"Start", u"Option1"), Qt::LeftButton);
    ui::Screen *closing = registry_->screen(u"Start");
    QVERIFY(closing->close());
    QVERIFY(!registry_->screen(u"Start"));
    QCOMPARE(steps_.last(), (Step{Kind::Closed, "Start"}));
    QVERIFY(registry_->screen(u"Other")->isVisible()); // every other screen stays as it was
    // Before the deferred deletion has run: a fresh screen, in its initial state.
    registry_->Show(u"Start");
    ui::Screen *fresh = registry_->screen(u"Start");
    // The old object still occupies its memory until the deferred deletion runs, so a new screen
    // cannot share its address and comparing the pointers is sound.
    QVERIFY(fresh && fresh != closing);
    QCOMPARE(registry_->Value(u"Start", u"Option1"), std::int16_t(0));
    QCOMPARE(loads, 2);
    QVERIFY(exits_.isEmpty());
}

// An action is a list of parts split at a comma and a space. The first word of a part is the verb,
// the rest a screen, or for click a control of Start.
void ScreenRegistryTest::endRules_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("ends");

    QTest::newRow("closing the only screen ends") << "close Start" << true;
    QTest::newRow("closing one of two goes on") << "show Other, close Start" << false;
    QTest::newRow("closing the last visible while others are hidden ends")
        << "hide Other, close Start" << true;
    QTest::newRow("a handler hiding the last visible screen ends") << "click Command2" << true;
    // The end rule waits until the handler has returned, so a moment without a visible screen
    // inside it does not count.
    QTest::newRow("no end between a handler's steps") << "click Command1" << false;
    QTest::newRow("a minimised window counts as visible") << "minimise Start" << false;
}

void ScreenRegistryTest::endRules()
{
    QFETCH(QString, action);
    QFETCH(bool, ends);
    registry_->start(u"Start");
    // "hide Other, close Start" gives two rounds: verb hide with name Other, then verb close with
    // name Start.
    for (const QString &part : action.split(", ")) {
        const QString verb = part.section(' ', 0, 0);
        const QString name = part.section(' ', 1);
        if (verb == u"show") {
            registry_->Show(name);
        } else if (verb == u"hide") {
            registry_->Hide(name);
        } else if (verb == u"close" || verb == u"minimise") {
            ui::Screen *screen = registry_->screen(name);
            QVERIFY2(screen, qPrintable(part));
            if (verb == u"close")
                screen->close();
            else
                screen->showMinimized();
        } else if (verb == u"click") {
            QWidget *button = control(*registry_, u"Start", name);
            QVERIFY2(button, qPrintable(part));
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            // A misspelt verb in the table fails its row instead of passing as a step that did
            // nothing.
            QFAIL(qPrintable(QStringLiteral("no such action: ") + part));
        }
    }
    QCOMPARE(registry_->hasEnded(), ends);
    // Comparing the whole list also catches a second exit call, which would give {0, 0}.
    QCOMPARE(exits_, ends ? QList<int>{0} : QList<int>{});
    if (ends) {
        QVERIFY(!registry_->screen(u"Start"));
        QVERIFY(!registry_->screen(u"Other"));
    }
}

void ScreenRegistryTest::endProgramTakesEveryScreen()
{
    registry_->start(u"Start");
    registry_->Show(u"Other");
    // Leaves Other alive but hidden, to show that the end takes hidden screens as well.
    registry_->Hide(u"Other");
    steps_.clear();
    QTest::mouseClick(control(*registry_, u"Start", u"Command3"), Qt::LeftButton);
    QVERIFY(registry_->hasEnded());
    QCOMPARE(exits_, QList<int>{0});
    QVERIFY(!registry_->screen(u"Start"));
    QVERIFY(!registry_->screen(u"Other"));
    // The screens go without a Closed step of their own; Ended is the only one, and it names no
    // screen.
    QCOMPARE(steps_, (QList<Step>{{Kind::Ended, {}}}));
    // Nothing runs after the end.
    registry_->Show(u"Other");
    QVERIFY(!registry_->screen(u"Other"));
}

void ScreenRegistryTest::messageBoxIsModalAndAnswered_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("byOk");
    QTest::addColumn<int>("icon");
    QTest::newRow("information, answered by OK") << 64 << true << int(QMessageBox::Information);
    QTest::newRow("information, closed otherwise") << 64 << false << int(QMessageBox::Information);
    QTest::newRow("question, answered by OK") << 32 << true << int(QMessageBox::Question);
}

void ScreenRegistryTest::messageBoxIsModalAndAnswered()
{
    QFETCH(int, code);
    QFETCH(bool, byOk);
    QFETCH(int, icon);
    registry_->start(u"Start");
    // Must exist before the call below, which returns only once the box has been answered.
    BoxAnswerer boxes(byOk ? BoxAnswerer::Way::Ok : BoxAnswerer::Way::Escape);
    registry_->MessageBox({.prompt = u"您都還沒選呢！", .title = u"喔喔！有問題喔～", .code = code});
    QCOMPARE(boxes.seen.size(), 1);
    const BoxAnswerer::Seen &box = boxes.seen.first();
    QCOMPARE(box.title, QStringLiteral("喔喔！有問題喔～"));
    QCOMPARE(box.text, QStringLiteral("您都還沒選呢！"));
    QCOMPARE(int(box.icon), icon);
    // With a single button, QMessageBox takes it as the escape button too, so the Escape row can
    // close the box.
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QCOMPARE(box.screensBehind, QStringList{QStringLiteral("Start")});
    QVERIFY(box.closedAsAsked);
    // For a message box the step carries the title where other steps carry a screen's name.
    QCOMPARE(steps_.last(), (Step{Kind::MessageBox, "喔喔！有問題喔～"}));
    QVERIFY(registry_->screen(u"Start")->isVisible());
}

void ScreenRegistryTest::failuresAreFatal_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("a screen that does not exist") << "Command4"
                                                  << "Nowhere";
    QTest::newRow("a picture that does not load") << "Command5"
                                                  << ":/assets/no-such-picture.jpg";
}

void ScreenRegistryTest::failuresAreFatal()
{
    QFETCH(QString, button);
    QFETCH(QString, mentions);
    registry_->start(u"Start");
    QTest::mouseClick(control(*registry_, u"Start", button), Qt::LeftButton);
    // One failure is reported once, even though it also ends the program.
    QCOMPARE(fatal_.size(), 1);
    QVERIFY2(fatal_.first().contains(mentions), qPrintable(fatal_.first()));
    // A failure exits with 1, where a normal end gives 0.
    QCOMPARE(exits_, QList<int>{1});
    QVERIFY(registry_->hasEnded());
    QCOMPARE(registry_->exitStatus(), 1);
    // Every screen is gone, and the handler went no further.
    QVERIFY(!registry_->screen(u"Start"));
    QVERIFY(!registry_->screen(u"Other"));
    // In the picture row the failure comes while Broken is being created; its slot must not keep a
    // half-made screen.
    QVERIFY(!registry_->screen(u"Broken"));
}

ZODIAC_TEST_MAIN(ScreenRegistryTest)
#include "tst_screen_registry.moc"
