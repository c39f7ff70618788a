// The screen registry: slots, Show and Hide, the close box, the end of the program, failures.
#include "shell/program.h"
#include "shell/screen_registry.h"
#include "tests/box_closer.h"
#include "ui/runtime.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using Step = shell::ScreenRegistry::Step;
using Kind = Step::Kind;

namespace {

// What a fixture's Load handler saw when it ran.
bool loadSawVisible = true;
int loads = 0;

void onLoad(ui::ScreenOperations &, const ui::EventArgs &)
{
    ++loads;
    loadSawVisible = false;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == u"Start" && widget->isVisible())
            loadSawVisible = true;
    }
}

void hideStartShowOther(ui::ScreenOperations &screens, const ui::EventArgs &)
{
    // Passes through a moment with no screen shown: no end may be decided there.
    screens.Hide(u"Start");
    screens.Show(u"Other");
}

void hideStart(ui::ScreenOperations &screens, const ui::EventArgs &)
{
    screens.Hide(u"Start");
}

void endProgram(ui::ScreenOperations &screens, const ui::EventArgs &)
{
    screens.EndProgram();
}

void showMissing(ui::ScreenOperations &screens, const ui::EventArgs &)
{
    screens.Show(u"Nowhere");
}

void showBroken(ui::ScreenOperations &screens, const ui::EventArgs &)
{
    screens.Show(u"Broken");
    screens.Show(u"Other"); // must not run on after the failure
}

// clang-format off
constexpr ui::ControlDescription startControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 0, .rect = {0, 0, 1500, 450},
     .Caption = u"換畫面"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command2", .TabIndex = 1, .rect = {0, 450, 1500, 450},
     .Caption = u"藏起來"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command3", .TabIndex = 2, .rect = {0, 900, 1500, 450},
     .Caption = u"結束"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command4", .TabIndex = 3, .rect = {0, 1350, 1500, 450},
     .Caption = u"沒有"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command5", .TabIndex = 4, .rect = {0, 1800, 1500, 450},
     .Caption = u"壞了"},
    {.kind = ui::ControlKind::OptionButton, .name = u"Option1", .TabIndex = 5, .rect = {1500, 0, 1500, 450},
     .Caption = u"甲", .BackColor = ui::OleColor{0x0000FFFF}, .Style = ui::OptionStyle::Graphical},
};

constexpr ui::EventBinding startBindings[] = {
    {.control = {}, .event = ui::EventKind::Load, .handler = onLoad},
    {.control = u"Command1", .event = ui::EventKind::Click, .handler = hideStartShowOther},
    {.control = u"Command2", .event = ui::EventKind::Click, .handler = hideStart},
    {.control = u"Command3", .event = ui::EventKind::Click, .handler = endProgram},
    {.control = u"Command4", .event = ui::EventKind::Click, .handler = showMissing},
    {.control = u"Command5", .event = ui::EventKind::Click, .handler = showBroken},
};

constexpr ui::ScreenDescription start{
    .name = u"Start", .Caption = u"開始", .clientWidth = 4500, .clientHeight = 3000,
    .controls = startControls, .bindings = startBindings};

constexpr ui::ScreenDescription other{
    .name = u"Other", .Caption = u"另一個", .clientWidth = 3000, .clientHeight = 1500};

constexpr ui::ControlDescription brokenControls[] = {
    {.kind = ui::ControlKind::Image, .name = u"Image1", .rect = {0, 0, 1500, 1800},
     .Picture = ui::PictureAsset{u":/assets/no-such-picture.jpg", ui::PictureFormat::Jpeg, 100, 120}},
};

constexpr ui::ScreenDescription broken{
    .name = u"Broken", .Caption = u"壞", .clientWidth = 3000, .clientHeight = 3000, .controls = brokenControls};
// clang-format on

constexpr const ui::ScreenDescription *fixtures[] = {&start, &other, &broken};

QWidget *control(shell::ScreenRegistry &registry, QStringView screen, QStringView name)
{
    return registry.screen(screen)->control(name);
}

} // namespace

class ScreenRegistryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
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
    std::unique_ptr<shell::ScreenRegistry> registry_;
    QList<Step> steps_;
    QList<int> exits_;
    QStringList fatal_;
};

void ScreenRegistryTest::initTestCase()
{
    static ui::Runtime runtime(*qobject_cast<QApplication *>(QCoreApplication::instance()),
                               shell::programIdentity);
}

void ScreenRegistryTest::init()
{
    steps_.clear();
    exits_.clear();
    fatal_.clear();
    loads = 0;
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY2(!dynamic_cast<ui::Screen *>(widget), qPrintable(widget->objectName()));
}

void ScreenRegistryTest::everySlotStartsEmpty()
{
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
    QVERIFY(QTest::qWaitForWindowActive(first));
    QCOMPARE(QApplication::activeWindow(), first);
    QCOMPARE(loads, 1);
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
    registry_->Hide(u"Other");
    const QList<Step> expected{{Kind::Created, "Other"}, {Kind::Hidden, "Other"}, {Kind::Hidden, "Other"}};
    QCOMPARE(steps_, expected);
    QVERIFY(exits_.isEmpty());
}

void ScreenRegistryTest::hideKeepsState()
{
    registry_->start(u"Start");
    registry_->Show(u"Other");
    ui::Screen *screen = registry_->screen(u"Start");
    QTest::mouseClick(control(*registry_, u"Start", u"Option1"), Qt::LeftButton);
    control(*registry_, u"Start", u"Command3")->setFocus();
    screen->move(123, 145);
    screen->resize(350, 220);
    registry_->Hide(u"Start");
    registry_->Show(u"Start");
    QCOMPARE(registry_->screen(u"Start"), screen);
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
    QTest::mouseClick(control(*registry_, u"Start", u"Option1"), Qt::LeftButton);
    ui::Screen *closing = registry_->screen(u"Start");
    QVERIFY(closing->close());
    QVERIFY(!registry_->screen(u"Start"));
    QCOMPARE(steps_.last(), (Step{Kind::Closed, "Start"}));
    QVERIFY(registry_->screen(u"Other")->isVisible()); // every other screen stays as it was
    // Before the deferred deletion has run: a fresh screen, in its initial state.
    registry_->Show(u"Start");
    ui::Screen *fresh = registry_->screen(u"Start");
    QVERIFY(fresh && fresh != closing);
    QCOMPARE(registry_->Value(u"Start", u"Option1"), std::int16_t(0));
    QCOMPARE(loads, 2);
    QVERIFY(exits_.isEmpty());
}

void ScreenRegistryTest::endRules_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("ends");

    QTest::newRow("closing the only screen ends") << "close Start" << true;
    QTest::newRow("closing one of two goes on") << "show Other, close Start" << false;
    QTest::newRow("closing the last visible while others are hidden ends")
        << "hide Other, close Start" << true;
    QTest::newRow("a handler hiding the last visible screen ends") << "click Command2" << true;
    QTest::newRow("no end between a handler's steps") << "click Command1" << false;
    QTest::newRow("a minimised window counts as visible") << "minimise Start" << false;
}

void ScreenRegistryTest::endRules()
{
    QFETCH(QString, action);
    QFETCH(bool, ends);
    registry_->start(u"Start");
    for (const QString &part : action.split(", ")) {
        const QString verb = part.section(' ', 0, 0);
        const QString name = part.section(' ', 1);
        if (verb == u"show")
            registry_->Show(name);
        else if (verb == u"hide")
            registry_->Hide(name);
        else if (verb == u"close")
            registry_->screen(name)->close();
        else if (verb == u"click")
            QTest::mouseClick(control(*registry_, u"Start", name), Qt::LeftButton);
        else if (verb == u"minimise")
            registry_->screen(name)->showMinimized();
    }
    QCOMPARE(registry_->hasEnded(), ends);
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
    registry_->Hide(u"Other");
    steps_.clear();
    QTest::mouseClick(control(*registry_, u"Start", u"Command3"), Qt::LeftButton);
    QVERIFY(registry_->hasEnded());
    QCOMPARE(exits_, QList<int>{0});
    QVERIFY(!registry_->screen(u"Start"));
    QVERIFY(!registry_->screen(u"Other"));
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
    BoxCloser closer(byOk);
    registry_->MessageBox({.prompt = u"您都還沒選呢！", .title = u"喔喔！有問題喔～", .code = code});
    QCOMPARE(closer.title, QStringLiteral("喔喔！有問題喔～"));
    QCOMPARE(closer.text, QStringLiteral("您都還沒選呢！"));
    QCOMPARE(int(closer.icon), icon);
    QCOMPARE(closer.buttons, qsizetype(1));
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
    QCOMPARE(fatal_.size(), 1);
    QVERIFY2(fatal_.first().contains(mentions), qPrintable(fatal_.first()));
    QCOMPARE(exits_, QList<int>{1});
    QVERIFY(registry_->hasEnded());
    QCOMPARE(registry_->exitStatus(), 1);
    // Every screen is gone, and the handler went no further.
    QVERIFY(!registry_->screen(u"Start"));
    QVERIFY(!registry_->screen(u"Other"));
    QVERIFY(!registry_->screen(u"Broken"));
}

QTEST_MAIN(ScreenRegistryTest)
#include "tst_screen_registry.moc"
