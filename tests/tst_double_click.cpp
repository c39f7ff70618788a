// A double-click presses one control: its second press counts only on the control that took the
// first, whatever screen appeared under the pointer in between. Input goes the real way, through
// the screens' windows.
#include "shell/screen_registry.h"
#include "tests/suite.h"
#include "ui/screen.h"

#include <QStyleHints>

namespace {

// Filled by the handlers, which are free functions and have no test object to write to. It
// outlives a data row, so init() empties it; secondPress() compares its contents and order.
QStringList clicks;

// One handler for each name: the name is a template argument, so every instance has the plain
// handler signature and still knows which control it stands for.
template <const char16_t *Name> void record(ui::ScreenOperations &, const ui::EventArgs &)
{
    clicks << QString::fromUtf16(Name);
}

// Template arguments of record(), which must be named arrays with static storage, since a string
// literal can't be passed there. Their text has to match the expected lists in secondPress_data().
constexpr char16_t frontCommand1[] = u"Front.Command1";
constexpr char16_t frontCommand3[] = u"Front.Command3";
constexpr char16_t frontCommand4[] = u"Front.Command4";
constexpr char16_t frontCommand5[] = u"Front.Command5";
constexpr char16_t backCommand1[] = u"Back.Command1";
constexpr char16_t overLabel1[] = u"Over.Label1";

// Like the credits' back button: the screen gives its place to another.
void makeWay(ui::ScreenOperations &screens, const ui::EventArgs &args)
{
    record<frontCommand1>(screens, args);
    // Back is shown before Front is hidden, so it is already under the pointer when the second
    // press comes.
    screens.Show(u"Back");
    screens.Hide(u"Front");
}

// Like the menu's 選好了: another screen opens over this one.
void openOver(ui::ScreenOperations &screens, const ui::EventArgs &args)
{
    record<frontCommand5>(screens, args);
    // Front stays shown beneath, so two visible screens lie under the pointer.
    screens.Show(u"Over");
}

// clang-format off
// Command3 and Command4 touch; Back's Command1 lies where Front's does, Over's label where
// Command5 does.
constexpr ui::ControlDescription frontControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 0, .rect = {300, 300, 1500, 450},
     .Caption = u"讓位"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command3", .TabIndex = 1, .rect = {300, 1200, 1500, 450},
     .Caption = u"左"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command4", .TabIndex = 2, .rect = {1800, 1200, 1500, 450},
     .Caption = u"右"},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command5", .TabIndex = 3, .rect = {300, 2100, 1500, 450},
     .Caption = u"開上層"},
};
constexpr ui::EventBinding frontBindings[] = {
    {.control = u"Command1", .event = ui::EventKind::Click, .handler = makeWay},
    {.control = u"Command3", .event = ui::EventKind::Click, .handler = record<frontCommand3>},
    {.control = u"Command4", .event = ui::EventKind::Click, .handler = record<frontCommand4>},
    {.control = u"Command5", .event = ui::EventKind::Click, .handler = openOver},
};
// Same rectangle as Front's Command1. Back also has Front's client position, so a press at one
// point hits either button, depending on which screen is there.
constexpr ui::ControlDescription oneButton[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 0, .rect = {300, 300, 1500, 450},
     .Caption = u"按鈕"},
};
constexpr ui::ControlDescription oneLabel[] = {
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {300, 300, 1500, 450},
     .Caption = u"標籤"},
};
constexpr ui::EventBinding backBindings[] = {
    {.control = u"Command1", .event = ui::EventKind::Click, .handler = record<backCommand1>},
};
constexpr ui::EventBinding overBindings[] = {
    {.control = u"Label1", .event = ui::EventKind::Click, .handler = record<overLabel1>},
};

constexpr ui::ScreenDescription front{
    .name = u"Front", .Caption = u"前", .clientLeft = 1500, .clientTop = 1500, .clientWidth = 6000,
    .clientHeight = 4500, .StartUpPosition = ui::StartPosition::Manual, .controls = frontControls,
    .bindings = frontBindings};
constexpr ui::ScreenDescription back{
    .name = u"Back", .Caption = u"後", .clientLeft = 1500, .clientTop = 1500, .clientWidth = 6000,
    .clientHeight = 4500, .StartUpPosition = ui::StartPosition::Manual, .controls = oneButton,
    .bindings = backBindings};
// Its top makes the label cover Command5: 3300 + 300 = 3600 here, and 1500 + 2100 = 3600 on Front.
// Both left edges are at 1500 + 300 = 1800.
constexpr ui::ScreenDescription over{
    .name = u"Over", .Caption = u"上", .clientLeft = 1500, .clientTop = 3300, .clientWidth = 3000,
    .clientHeight = 1500, .StartUpPosition = ui::StartPosition::Manual, .controls = oneLabel,
    .bindings = overBindings};
// clang-format on

constexpr const ui::ScreenDescription *fixtures[] = {&front, &back, &over};

// Places within a control of 100 x 30 pixels.
constexpr QPoint middle(50, 15);
// With leftEdge this makes two points on different buttons that are almost the same place:
// Command3 starts 20 pixels in, so this is 118, and Command4 starts at 120, so leftEdge is 121.
// Three pixels apart, the presses can still pair as a double-click.
constexpr QPoint rightEdge(98, 15);
constexpr QPoint leftEdge(1, 15);

} // namespace

// Each data row makes two clicks on a fresh registry: the first always on Front, the second on the
// screen and control that the row names. The handlers' record then tells which presses counted.
class DoubleClickTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void secondPress_data();
    void secondPress();

private:
    // Clicks a control of a shown screen through its window, some milliseconds after the last
    // press as the window system counts them.
    void click(QStringView screen, QStringView control, QPoint at, int afterLast);

    std::unique_ptr<shell::ScreenRegistry> registry_;
};

void DoubleClickTest::init()
{
    clicks.clear();
    registry_ = std::make_unique<shell::ScreenRegistry>(fixtures);
    // An exit that does nothing keeps the registry from stopping the test process.
    registry_->setExit([](int) {});
}

void DoubleClickTest::cleanup()
{
    // The registry must go first: the check is for windows that outlive it.
    registry_.reset();
    QCOMPARE(windowsLeft(), QStringList());
}

void DoubleClickTest::click(QStringView screen, QStringView control, QPoint at, int afterLast)
{
    ui::Screen *live = registry_->screen(screen);
    QVERIFY(live && live->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(live));
    QWidget *widget = live->control(control);
    QVERIFY(widget);
    // The click goes to the window, in window coordinates, so Qt itself finds the widget and
    // decides whether the press is a double-click. Sent straight to the widget, it would pass by
    // the behaviour under test.
    QTest::mouseClick(live->windowHandle(), Qt::LeftButton, {}, widget->mapTo(live, at), afterLast);
    // QTest puts a double-click interval after every click so that clicks never pair up; a
    // hand does not.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
}

void DoubleClickTest::secondPress_data()
{
    QTest::addColumn<QString>("firstControl");
    QTest::addColumn<QPoint>("firstAt");
    QTest::addColumn<QString>("secondScreen");
    QTest::addColumn<QString>("secondControl");
    QTest::addColumn<QPoint>("secondAt");
    QTest::addColumn<bool>("slow");
    QTest::addColumn<QStringList>("expected");

    const QStringList gaveWay{"Front.Command1"};
    // Guards against dropping too much: quick presses on one button must both count.
    QTest::newRow("a quick second click on the same button presses it again")
        << "Command3" << middle << "Front"
        << "Command3" << middle << false << QStringList{"Front.Command3", "Front.Command3"};
    QTest::newRow("the screen shown in its screen's place does not take the second press")
        << "Command1" << middle << "Back"
        << "Command1" << middle << false << gaveWay;
    // Differs from the row before only in time, which shows that the pairing, not the change of
    // screen, holds the press back.
    QTest::newRow("a slow second click there is an ordinary click")
        << "Command1" << middle << "Back"
        << "Command1" << middle << true << QStringList{"Front.Command1", "Back.Command1"};
    QTest::newRow("the screen opened over its own does not take the second press on its label")
        << "Command5" << middle << "Over"
        << "Label1" << middle << false << QStringList{"Front.Command5"};
    QTest::newRow("the neighbouring button does not take the second press")
        << "Command3" << rightEdge << "Front"
        << "Command4" << leftEdge << false << QStringList{"Front.Command3"};
    QTest::newRow("a slow second click on the neighbour is an ordinary click")
        << "Command3" << rightEdge << "Front"
        << "Command4" << leftEdge << true << QStringList{"Front.Command3", "Front.Command4"};
    // Just as quick as the rows above, but the two middles are 100 pixels apart, too far to pair.
    QTest::newRow("a quick click far from the first is an ordinary click")
        << "Command3" << middle << "Front"
        << "Command4" << middle << false << QStringList{"Front.Command3", "Front.Command4"};
}

void DoubleClickTest::secondPress()
{
    QFETCH(QString, firstControl);
    QFETCH(QPoint, firstAt);
    QFETCH(QString, secondScreen);
    QFETCH(QString, secondControl);
    QFETCH(QPoint, secondAt);
    QFETCH(bool, slow);
    QFETCH(QStringList, expected);

    registry_->Show(u"Front");
    // QTest's mouse clock runs on from row to row, and click() takes the closing gap off, so a
    // full interval here keeps this press from pairing with the previous row's last one.
    click(u"Front", firstControl, firstAt, QTest::mouseDoubleClickInterval);
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // The limit is the one Qt applies at run time: 100 ms beyond it is surely slow, while 50 ms is
    // meant to fall within it.
    click(secondScreen, secondControl, secondAt, slow ? interval + 100 : 50);
    QCOMPARE(clicks, expected);
}

ZODIAC_TEST_MAIN(DoubleClickTest)
#include "tst_double_click.moc"
