// The sign menu Form12, the credits screen Form2 and the sign catalogue, through the program's own
// registry: what the two screens show, what their buttons do, and what the menu remembers.
#include "shell/program.h"
#include "shell/screen_registry.h"
#include "signs/sign_catalogue.h"
#include "tests/box_answerer.h"
#include "tests/registry_steps.h"
#include "tests/suite.h"
#include "ui/controls.h"
#include "ui/screen.h"

#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using Step = shell::ScreenRegistry::Step;
using Kind = Step::Kind;

// &H00BBGGRR&, as the screens' tables write their colours.
QColor ole(std::uint32_t bgr)
{
    // The lowest byte is red, the reverse of the usual RRGGBB reading: 0x000040C0 gives red 0xC0,
    // green 0x40 and blue 0.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Grabs the widget together with its child controls. The format has no alpha channel and is the
// same one pictures() gives the loaded picture, so the two can be compared pixel by pixel.
QImage render(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The program as the user has it once the opening screen is left: Form1 hidden, the menu shown.
// The registry's end rule is live, so a handler that leaves no screen shown ends the session.
struct Session {
    // Members are destroyed in reverse order, so the registry goes first. The answerer and both
    // lists are declared before it because its callbacks write into them.
    BoxAnswerer boxes;
    QList<Step> steps;
    QList<int> exits;
    shell::ScreenRegistry registry{shell::programScreens()};

    Session()
    {
        // Both callbacks are set before start(), so nothing the registry does from then on goes
        // unrecorded. The exit callback only notes the status, which lets a test go on checking
        // after the program has ended.
        registry.setObserver([this](const Step &step) { steps << step; });
        registry.setExit([this](int status) { exits << status; });
        registry.start(shell::startUpScreen);
        // No screen is shown between this call and the next, and the session must still be running
        // when the menu comes up.
        registry.Hide(u"Form1");
        registry.Show(u"Form12");
        // Only the steps are cleared. The greeting box stays in boxes.seen, so a count of 1 in the
        // tests means no further box and 2 means exactly one more.
        steps.clear();
    }

    // Null for a screen that has not been created or has been closed. A hidden screen is still
    // returned, so use shown() to ask about visibility.
    ui::Screen *screen(QStringView name) const { return registry.screen(name); }
    ui::Screen *menu() const { return screen(u"Form12"); }
    // False both for a screen that does not exist and for one that exists but is hidden. Where the
    // difference matters, the tests check screen() as well.
    bool shown(QStringView name) const { return screen(name) && screen(name)->isVisible(); }

    QWidget *control(QStringView screenName, const QString &name) const
    {
        // Null when the screen is not there, so callers have one pointer to check for both a
        // missing screen and a missing control.
        ui::Screen *live = screen(screenName);
        return live ? live->control(name) : nullptr;
    }

    static QString signButton(int position) { return QStringLiteral("Option%1").arg(position); }

    // False where the screen or the control is not there.
    [[nodiscard]] bool click(QStringView screenName, const QString &name)
    {
        // The click is delivered synchronously, so the button's handler has run by the time this
        // returns, including any message box it opened. That box has to be answered from within
        // the click, which is the task of boxes.
        QWidget *widget = control(screenName, name);
        if (widget)
            QTest::mouseClick(widget, Qt::LeftButton);
        // Only tests whether the widget was found. The handler may have closed the screen it
        // belongs to, so the pointer must not be followed here.
        return widget;
    }

    // Only presses the button. The profile opens later, when Command1 is clicked.
    [[nodiscard]] bool pressSign(int position) { return click(u"Form12", signButton(position)); }

    // The positions whose button reads as down, as 選好了 reads them.
    QList<int> down() const
    {
        // Every position is collected instead of stopping at the first, so two buttons down at
        // once would give a list such as 3, 9 and fail a comparison with 9 alone. A missing menu
        // also gives an empty list.
        QList<int> positions;
        for (int position = 1; position <= 12; ++position) {
            if (menu() && menu()->optionValue(signButton(position)) == -1)
                positions << position;
        }
        return positions;
    }

    QString focusName(QStringView screenName) const
    {
        // Asks the screen for its own focus widget, which is known even while another window is
        // active. QApplication::focusWidget() would be null or belong to that other window.
        QWidget *focus = screen(screenName) ? screen(screenName)->focusWidget() : nullptr;
        return focus ? focus->objectName() : QString();
    }
};

} // namespace

// Lets the enum be a column type in farewell_data(). It has to stand at global scope, outside the
// unnamed namespace, and before the first use in addColumn or QFETCH.
Q_DECLARE_METATYPE(BoxAnswerer::Way)

class MenuAndCreditsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test recognises this slot by its name and calls it after each test function, once per
    // data row.
    void cleanup();

    // How the two screens look, where they are set apart
    void titles_data();
    // Qt Test pairs a test with its rows by name, titles with titles_data, and runs it once per
    // row. Renaming one of a pair means renaming the other.
    void titles();
    void signButtonsRunClockwise();
    void creditLinesInTheirOrder();
    void pictures_data();
    void pictures();
    void buttonOverLabels_data();
    void buttonOverLabels();
    void tabOrder_data();
    void tabOrder();

    // The handlers
    void chooseSign_data();
    void chooseSign();
    void secondProfileBesideFirst();
    void chooseWithNoneDown();
    void farewell_data();
    void farewell();
    void creditsRoundTrip_data();
    void creditsRoundTrip();

    // What the menu keeps
    void choiceSurvives_data();
    void choiceSurvives();
    void closedMenuStartsAfresh();
    void catalogue_data();
    void catalogue();

    // Focus and keys on the sign buttons
    void focusAloneLeavesSignsUp();
    void keysOnFocusedSign_data();
    void keysOnFocusedSign();
};

// Each test keeps its Session in a local variable, so the registry is already destroyed when this
// runs, even after a failed check has returned early. Comparing lists makes a failure print what
// was left.
void MenuAndCreditsTest::cleanup()
{
    // No window outlives its session: closed and ended screens go by the event loop.
    QCOMPARE(windowsLeft(), QStringList());
}

void MenuAndCreditsTest::titles_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("title"); // null: the title bar shows no text

    // The title must be a null string here, not merely an empty one, since titles() chooses its
    // branch with isNull().
    QTest::newRow("the menu's title bar is blank, not its name") << QStringLiteral("Form12") << QString();
    QTest::newRow("the credits are titled Form2") << QStringLiteral("Form2") << QStringLiteral("Form2");
}

void MenuAndCreditsTest::titles()
{
    QFETCH(QString, screen);
    QFETCH(QString, title);

    Session session;
    // The menu is already up from the Session constructor, so this call matters for Form2, which
    // does not exist until now.
    session.registry.Show(screen);
    ui::Screen *live = session.screen(screen);
    QVERIFY(live);
    if (title.isNull()) {
        // An empty title would make the window system show the program's name instead.
        QVERIFY(!live->windowTitle().isEmpty());
        // Together with the check above, this requires a title made of white space alone.
        QVERIFY(live->windowTitle().trimmed().isEmpty());
        QVERIFY(!live->windowTitle().contains(screen));
    } else {
        QCOMPARE(live->windowTitle(), title);
    }
}

// Clockwise in menu order from the ring's top-left corner: 1 to 3 along the top, 3 to 7 down the
// right side, 7 to 9 back along the bottom, 9 to 12 up the left side, 12 just below 1.
void MenuAndCreditsTest::signButtonsRunClockwise()
{
    Session session;
    // The null rectangle fills index 0, so ring[position] needs no offset. After the loop the list
    // has 13 entries.
    QList<QRect> ring{QRect()}; // from position 1
    for (int position = 1; position <= 12; ++position) {
        QWidget *button = session.control(u"Form12", Session::signButton(position));
        QVERIFY2(button, qPrintable(Session::signButton(position)));
        ring << button->geometry();
    }
    // Checks each neighbouring pair from one position to another and returns the first position
    // whose step goes wrong, or 0 if none does. Positions start at 1, so 0 is unambiguous, and a
    // failed comparison prints where the ring breaks. For 3 to 7 the pairs are 3-4, 4-5, 5-6 and
    // 6-7.
    auto run = [&](int from, int to, auto &&along) {
        for (int position = from; position < to; ++position) {
            if (!along(ring[position], ring[position + 1]))
                return position;
        }
        return 0;
    };
    QCOMPARE(run(1, 3, [](QRect a, QRect b) { return a.top() == b.top() && a.left() < b.left(); }), 0);
    QCOMPARE(run(3, 7, [](QRect a, QRect b) { return a.left() == b.left() && a.top() < b.top(); }), 0);
    QCOMPARE(run(7, 9, [](QRect a, QRect b) { return a.top() == b.top() && a.left() > b.left(); }), 0);
    QCOMPARE(run(9, 12, [](QRect a, QRect b) { return a.left() == b.left() && a.top() > b.top(); }), 0);
    // The pair 12 and 1 closes the ring and is not covered by the runs above. Comparing with
    // bottom() also rules out any overlap between the two.
    QCOMPARE(ring[12].left(), ring[1].left());
    QVERIFY(ring[12].top() > ring[1].bottom());
    // Around the picture.
    QWidget *picture = session.control(u"Form12", QStringLiteral("Image1"));
    QVERIFY(picture);
    // One button stands for each side: 1 for the left column and the top row, 3 for the right
    // column, and 9 for the bottom row.
    QVERIFY(ring[1].right() < picture->geometry().left() && ring[3].left() > picture->geometry().right());
    QVERIFY(ring[1].bottom() < picture->geometry().top() && ring[9].top() > picture->geometry().bottom());
}

// From the top: the title, the two report lines, the first programming line, then the data search
// and programming lines alternating (Label6 above Label5), and the teachers at the bottom.
void MenuAndCreditsTest::creditLinesInTheirOrder()
{
    Session session;
    session.registry.Show(u"Form2");
    QStringList fromTheTop;
    for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label6", "Label5", "Label7", "Label8"})
        fromTheTop << QString::fromLatin1(name);
    // Starts below zero so that a first line at the very top, at 0, still passes. The comparison
    // is strict, so two labels at the same height fail.
    int above = -1;
    for (const QString &name : fromTheTop) {
        QWidget *line = session.control(u"Form2", name);
        QVERIFY2(line, qPrintable(name));
        QVERIFY2(line->geometry().top() > above, qPrintable(name));
        above = line->geometry().top();
    }
}

void MenuAndCreditsTest::pictures_data()
{
    QTest::addColumn<QString>("screen");
    // Both rows leave this empty. A name here makes pictures() take the picture of that control
    // instead of the screen's.
    QTest::addColumn<QString>("control"); // empty: the screen's own picture
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QList<QPoint>>("points"); // in the picture's pixels

    QTest::newRow("credits background at natural size beside the controls")
        << QStringLiteral("Form2") << QString() << QSize(1024, 768) << QPoint(0, 0)
        << QList<QPoint>{{2, 2}, {510, 5}, {450, 250}, {2, 400}, {526, 430}};
    // These points lie inside labels, so they match only if a label paints no background of its
    // own. Colours are compared exactly, so a point must also stay clear of the lettering.
    QTest::newRow("credits background through the transparent labels")
        << QStringLiteral("Form2") << QString() << QSize(1024, 768) << QPoint(0, 0)
        << QList<QPoint>{{1, 86}, {1, 142}, {360, 190}, {1, 334}};
}

void MenuAndCreditsTest::pictures()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QSize, size);
    QFETCH(QPoint, origin);
    QFETCH(QList<QPoint>, points);

    Session session;
    session.registry.Show(screen);
    ui::Screen *live = session.screen(screen);
    QVERIFY(live);
    const ui::ScreenDescription &description = live->description();
    // A row that names a control must name one present in the screen's description, because the
    // result of the lookup is used at once.
    const std::optional<ui::PictureAsset> asset =
        control.isEmpty() ? description.Picture : ui::findControl(description, control)->Picture;
    QVERIFY(asset);
    ui::PictureError error;
    const std::optional<QPixmap> picture = ui::loadPicture(*asset, &error);
    QVERIFY2(picture, qPrintable(error.reason));
    // Checked before any pixel is read, so that the points are known to refer to a picture of the
    // expected size.
    QCOMPARE(picture->size(), size);

    const QImage expected = picture->toImage().convertToFormat(QImage::Format_RGB32);
    // The points index raw image pixels, while origin is a position on the screen. The two agree
    // only when the picture is drawn unscaled and the device pixel ratio is 1.
    const QImage shown = render(live);
    for (QPoint point : points)
        QCOMPARE(shown.pixelColor(origin + point), expected.pixelColor(point));
}

void MenuAndCreditsTest::buttonOverLabels_data()
{
    QTest::addColumn<QPoint>("point");

    // The button's left edge lies one pixel over the right edge of two labels.
    QTest::newRow("over the second report line") << QPoint(368, 120);
    // Both rows use x = 368, the column that the button shares with the labels, and differ only in
    // height.
    QTest::newRow("over the first programming line") << QPoint(368, 160);
}

void MenuAndCreditsTest::buttonOverLabels()
{
    QFETCH(QPoint, point);

    Session session;
    session.registry.Show(u"Form2");
    ui::Screen *credits = session.screen(u"Form2");
    QVERIFY(credits);
    // childAt() gives the topmost child at the point, so this tests the stacking order: a label
    // lying above the button would be returned in its place.
    QCOMPARE(credits->childAt(point), credits->control(u"Command1"));
}

void MenuAndCreditsTest::tabOrder_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("order");

    QStringList menu;
    for (int position = 1; position <= 12; ++position)
        menu << Session::signButton(position);
    // With these the chain has 15 stops, 12 sign buttons and 3 command buttons.
    menu << QStringLiteral("Command1") << QStringLiteral("Command2") << QStringLiteral("Command3");
    QTest::newRow("menu: the ring clockwise, then 選好了, 不想看了, 組員介紹")
        << QStringLiteral("Form12") << menu;
    QTest::newRow("credits: the back button alone")
        << QStringLiteral("Form2") << QStringList{QStringLiteral("Command1")};
}

void MenuAndCreditsTest::tabOrder()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, order);

    Session session;
    session.registry.Show(screen);
    ui::Screen *live = session.screen(screen);
    QVERIFY(live);
    // Without an active window QApplication::focusWidget() is null, so the focus check below would
    // fail for a reason unrelated to the tab order.
    QVERIFY(QTest::qWaitForWindowActive(live));
    QCOMPARE(QApplication::focusWidget(), live->control(order.first()));

    // Round the whole chain and back to the start, then one step back.
    for (qsizetype step = 1; step <= order.size(); ++step) {
        // The focus widget is read afresh on each pass, since the key has to go to whichever
        // control the previous Tab reached. The modulo handles the wrap: with 15 stops, step 15
        // expects index 0 again. On the credits screen, with a single stop, Tab must leave the
        // focus where it is.
        QTest::keyClick(live->focusWidget(), Qt::Key_Tab);
        QCOMPARE(session.focusName(screen), order.at(step % order.size()));
    }
    QTest::keyClick(live->focusWidget(), Qt::Key_Backtab);
    QCOMPARE(session.focusName(screen), order.last());
}

void MenuAndCreditsTest::chooseSign_data()
{
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("profile");

    QTest::newRow("sign button 1 opens 魔羯座") << QList<int>{1} << 1 << QStringLiteral("魔羯座");
    QTest::newRow("sign button 4 opens 牡羊座") << QList<int>{4} << 4 << QStringLiteral("牡羊座");
    QTest::newRow("sign button 8 opens 獅子座") << QList<int>{8} << 8 << QStringLiteral("獅子座");
    QTest::newRow("sign button 12 opens 射手座") << QList<int>{12} << 12 << QStringLiteral("射手座");
    // Expects only 9 to be down afterwards, which shows that the twelve buttons act as one group.
    QTest::newRow("a second press releases the first") << QList<int>{3, 9} << 9 << QStringLiteral("處女座");
    QTest::newRow("pressing the button that is down leaves it down")
        << QList<int>{5, 5} << 5 << QStringLiteral("金牛座");
}

void MenuAndCreditsTest::chooseSign()
{
    QFETCH(QList<int>, presses);
    QFETCH(int, chosen);
    QFETCH(QString, profile);

    Session session;
    for (int position : presses)
        QVERIFY(session.pressSign(position));
    // Compares the whole list, so it proves both that the chosen button is down and that no other
    // one is.
    QCOMPARE(session.down(), QList<int>{chosen});
    QCOMPARE(session.steps, QList<Step>()); // a sign button shows and hides nothing

    QVERIFY(session.click(u"Form12", QStringLiteral("Command1")));
    // The first choice creates the profile before showing it. No Hidden step may appear, since the
    // menu stays up beside it.
    QCOMPARE(session.steps, (QList<Step>{{Kind::Created, profile}, {Kind::Shown, profile}}));
    QVERIFY(session.shown(profile));
    QVERIFY(session.shown(u"Form12"));
    QCOMPARE(session.down(), QList<int>{chosen});
    QVERIFY(QTest::qWaitForWindowActive(session.screen(profile)));

    // The same choice again reaches the same window.
    ui::Screen *first = session.screen(profile);
    session.steps.clear();
    QVERIFY(session.click(u"Form12", QStringLiteral("Command1")));
    // The missing Created step and the unchanged pointer below together show that the profile is
    // reused and not built again.
    QCOMPARE(session.steps, (QList<Step>{{Kind::Shown, profile}}));
    QCOMPARE(session.screen(profile), first);
    QCOMPARE(session.boxes.seen.size(), 1); // the greeting alone
    QCOMPARE(session.exits, QList<int>());
}

void MenuAndCreditsTest::secondProfileBesideFirst()
{
    Session session;
    QVERIFY(session.pressSign(8));
    QVERIFY(session.click(u"Form12", QStringLiteral("Command1")));
    QVERIFY(session.pressSign(2));
    // Cleared after the first profile is open, so the comparison below sees only what the second
    // choice did.
    session.steps.clear();
    QVERIFY(session.click(u"Form12", QStringLiteral("Command1")));
    QCOMPARE(session.steps, (QList<Step>{{Kind::Created, "水瓶座"}, {Kind::Shown, "水瓶座"}}));
    QVERIFY(session.shown(u"獅子座"));
    QVERIFY(session.shown(u"水瓶座"));
    QVERIFY(session.shown(u"Form12"));
}

void MenuAndCreditsTest::chooseWithNoneDown()
{
    Session session;
    QVERIFY(session.click(u"Form12", QStringLiteral("Command1")));

    // The greeting and the warning. The greeting came first, so last() is the warning.
    QCOMPARE(session.boxes.seen.size(), 2);
    const BoxAnswerer::Seen &box = session.boxes.seen.last();
    QCOMPARE(box.text, QStringLiteral("您都還沒選呢！"));
    QCOMPARE(box.title, QStringLiteral("喔喔！有問題喔～"));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QVERIFY(box.closedAsAsked);

    // A message box is reported as a step that carries its title. That it is the only step means
    // no profile was opened.
    QCOMPARE(session.steps, (QList<Step>{{Kind::MessageBox, "喔喔！有問題喔～"}}));
    QVERIFY(session.shown(u"Form12"));
    QCOMPARE(session.down(), QList<int>());
    for (const ui::ScreenDescription *description : shell::programScreens()) {
        // Form1 is hidden but still exists, and Form12 is the menu itself. Any other screen found
        // here would have been created by a choice that was never made.
        const bool expected = description->name == u"Form1" || description->name == u"Form12";
        QCOMPARE(session.screen(description->name) != nullptr, expected);
    }
    QCOMPARE(session.exits, QList<int>());
}

void MenuAndCreditsTest::farewell_data()
{
    QTest::addColumn<BoxAnswerer::Way>("way");

    // The box has a single button, so all three ways of closing it must lead to the same end of
    // the program.
    QTest::newRow("box closed by OK") << BoxAnswerer::Way::Ok;
    QTest::newRow("box closed by Escape") << BoxAnswerer::Way::Escape;
    QTest::newRow("box closed by its close box") << BoxAnswerer::Way::CloseBox;
}

void MenuAndCreditsTest::farewell()
{
    QFETCH(BoxAnswerer::Way, way);

    Session session;
    session.registry.Show(u"獅子座"); // a profile too: the end takes every screen
    session.steps.clear();
    // Set after the Session has been built, so the greeting is already answered and the row's way
    // applies to the farewell box.
    session.boxes.way = way;
    bool runningWhileOpen = false;
    // The click below does not return until the box has closed, so the state during the box can
    // only be sampled from this callback. It shows that the end comes after the box is closed, not
    // when it opens.
    session.boxes.whileOpen = [&](const BoxAnswerer::Seen &) {
        runningWhileOpen = !session.registry.hasEnded() && session.shown(u"Form12");
    };
    QVERIFY(session.click(u"Form12", QStringLiteral("Command2")));

    QCOMPARE(session.boxes.seen.size(), 2);
    const BoxAnswerer::Seen &box = session.boxes.seen.last();
    QCOMPARE(box.text, QStringLiteral("歡迎你下次再來 . . ."));
    QCOMPARE(box.title, QStringLiteral("^^凸"));
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QVERIFY(box.closedAsAsked);
    QVERIFY(runningWhileOpen);

    // The end is reported once, with no screen name, and without separate Hidden or Closed steps
    // for the menu and the profile.
    QCOMPARE(session.steps, (QList<Step>{{Kind::MessageBox, "^^凸"}, {Kind::Ended, {}}}));
    QCOMPARE(session.exits, QList<int>{0});
    QVERIFY(session.registry.hasEnded());
    for (const ui::ScreenDescription *description : shell::programScreens())
        QVERIFY2(!session.screen(description->name), qPrintable(description->name.toString()));
    // Asks about visibility only, because closed windows may exist until the event loop deletes
    // them. That they do go is checked in cleanup().
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

void MenuAndCreditsTest::creditsRoundTrip_data()
{
    QTest::addColumn<bool>("withProfile");

    QTest::newRow("from the menu alone") << false;
    QTest::newRow("with a profile screen shown") << true;
}

void MenuAndCreditsTest::creditsRoundTrip()
{
    QFETCH(bool, withProfile);

    Session session;
    // Pressed in both rows, so that the choice can be checked on the way back even when no profile
    // was opened.
    QVERIFY(session.pressSign(8));
    if (withProfile)
        QVERIFY(session.click(u"Form12", QStringLiteral("Command1")));
    ui::Screen *menu = session.menu();
    session.steps.clear();

    QVERIFY(session.click(u"Form12", QStringLiteral("Command3")));
    // The menu is hidden before the credits exist. Without a profile no screen is shown at that
    // moment, so the empty exits list below proves that such a gap within a handler does not end
    // the program.
    QCOMPARE(session.steps,
             (QList<Step>{{Kind::Hidden, "Form12"}, {Kind::Created, "Form2"}, {Kind::Shown, "Form2"}}));
    QVERIFY(!session.shown(u"Form12"));
    QVERIFY(session.shown(u"Form2"));
    QCOMPARE(session.shown(u"獅子座"), withProfile);
    QCOMPARE(session.exits, QList<int>());

    session.steps.clear();
    QVERIFY(session.click(u"Form2", QStringLiteral("Command1")));
    // The way back uses the opposite order: the menu is shown first and the credits hidden after
    // it. The credits are hidden, not closed, which is why the second visit below has no Created
    // step.
    QCOMPARE(session.steps, (QList<Step>{{Kind::Shown, "Form12"}, {Kind::Hidden, "Form2"}}));
    QVERIFY(session.shown(u"Form12"));
    QVERIFY(!session.shown(u"Form2"));
    QCOMPARE(session.shown(u"獅子座"), withProfile);
    // The same object as before the visit, which is why its pressed button is still down.
    QCOMPARE(session.menu(), menu);
    QCOMPARE(session.down(), QList<int>{8});

    // A second visit shows the same credits screen.
    session.steps.clear();
    QVERIFY(session.click(u"Form12", QStringLiteral("Command3")));
    QCOMPARE(session.steps, (QList<Step>{{Kind::Hidden, "Form12"}, {Kind::Shown, "Form2"}}));
    QCOMPARE(session.exits, QList<int>());
}

void MenuAndCreditsTest::choiceSurvives_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("byFortune"); // false: the menu hidden and shown by the registry

    QTest::newRow("menu hidden and shown again") << 3 << false;
    // This path must use position 8, because choiceSurvives() clicks through the 獅子座 screens by
    // name.
    QTest::newRow("profile, fortune and back to the menu") << 8 << true;
}

void MenuAndCreditsTest::choiceSurvives()
{
    QFETCH(int, position);
    QFETCH(bool, byFortune);

    Session session;
    QVERIFY(session.pressSign(position));
    ui::Screen *menu = session.menu();
    if (byFortune) {
        QVERIFY(session.click(u"Form12", QStringLiteral("Command1")));
        // Opens the fortune and takes the menu off the screen. Command1 on the fortune then brings
        // it back.
        QVERIFY(session.click(u"獅子座", QStringLiteral("Command2")));
        QVERIFY(!session.shown(u"Form12"));
        QVERIFY(session.click(u"獅子座今年運勢", QStringLiteral("Command1")));
    } else {
        session.registry.Hide(u"Form12");
        QVERIFY(!session.shown(u"Form12"));
        session.registry.Show(u"Form12");
    }
    QVERIFY(session.shown(u"Form12"));
    QCOMPARE(session.menu(), menu);
    QCOMPARE(session.down(), QList<int>{position});
}

void MenuAndCreditsTest::closedMenuStartsAfresh()
{
    Session session;
    QVERIFY(session.pressSign(8));
    QVERIFY(session.click(u"Form12", QStringLiteral("Command1")));
    session.steps.clear();

    // The user's close box: the profile stays, so the program runs on.
    session.menu()->close();
    // Closing is a step of its own and removes the screen from the registry, so the menu is null
    // straight afterwards. Hiding, as in choiceSurvives(), keeps both the object and its choice.
    QCOMPARE(session.steps, (QList<Step>{{Kind::Closed, "Form12"}}));
    QVERIFY(!session.menu());
    QVERIFY(session.shown(u"獅子座"));
    QCOMPARE(session.exits, QList<int>());

    // Onward to the fortune and back: the menu is made anew from its description.
    QVERIFY(session.click(u"獅子座", QStringLiteral("Command2")));
    // The menu already exists again on the way to the fortune, before anything asks to see it.
    // contains() is used because the same click causes other steps too.
    QVERIFY(session.steps.contains(Step{Kind::Created, "Form12"}));
    QVERIFY(session.click(u"獅子座今年運勢", QStringLiteral("Command1")));
    QVERIFY(session.shown(u"Form12"));
    // The choice lived in the closed menu's buttons, so the new menu has none down although 8 was
    // pressed before.
    QCOMPARE(session.down(), QList<int>());
    QCOMPARE(session.exits, QList<int>());
}

void MenuAndCreditsTest::catalogue_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QColor>("colour");

    // The order of the rows gives the positions. Colours are in the byte order that ole() takes,
    // so 0x00FF0000 for 水瓶座 is pure blue, not red.
    const std::pair<const char *, std::uint32_t> rows[] = {
        {"魔羯座", 0x000040C0}, {"水瓶座", 0x00FF0000}, {"雙魚座", 0x0000C000}, {"牡羊座", 0x00FFC0FF},
        {"金牛座", 0x00808000}, {"雙子座", 0x00FF00FF}, {"巨蟹座", 0x00FFC0C0}, {"獅子座", 0x0080C0FF},
        {"處女座", 0x0080FFFF}, {"天秤座", 0x00C0C0FF}, {"天蠍座", 0x00808080}, {"射手座", 0x0000FFFF},
    };
    int position = 0;
    for (const auto &[sign, colour] : rows) {
        // Incremented before use, so the first row becomes position 1.
        ++position;
        QTest::addRow("position %d is %s", position, sign)
            << position << QString::fromUtf8(sign) << ole(colour);
    }
}

void MenuAndCreditsTest::catalogue()
{
    QFETCH(int, position);
    QFETCH(QString, sign);
    QFETCH(QColor, colour);

    const signs::ZodiacSign &row = signs::signAt(position);
    // signAt() counts from 1 and the table from 0, so position 12 is index 11. Comparing addresses
    // proves that signAt() returns the table's own row and not a copy.
    QCOMPARE(&signs::SignCatalogue.at(std::size_t(position - 1)), &row);
    QCOMPARE(row.position, position);
    QCOMPARE(row.name.toString(), sign);
    QCOMPARE(row.menuButton.toString(), Session::signButton(position));
    QCOMPARE(row.menuColour.toQColor(), colour);
    QCOMPARE(row.profile->name.toString(), sign);
    // The fortune screen's name is the sign's name plus a fixed ending, for example 獅子座今年運勢 for
    // 獅子座.
    QCOMPARE(row.fortune->name.toString(), sign + QStringLiteral("今年運勢"));

    // The menu's button at that position shows the row.
    Session session;
    auto *button = qobject_cast<QAbstractButton *>(session.control(u"Form12", Session::signButton(position)));
    QVERIFY(button);
    QCOMPARE(button->text(), row.name.toString());
    // Reads the colour from the menu's description, not from drawn pixels, so this ties the
    // catalogue to the menu's table and says nothing about painting.
    const ui::ControlDescription *stored =
        ui::findControl(session.menu()->description(), Session::signButton(position));
    QVERIFY(stored && stored->BackColor);
    QCOMPARE(*stored->BackColor, row.menuColour);
}

void MenuAndCreditsTest::focusAloneLeavesSignsUp()
{
    // Taking the focus does not press a sign button: the first display focuses 魔羯座 and
    // leaves it up, so 選好了 before any press warns.
    Session session;
    ui::Screen *menu = session.menu();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QCOMPARE(QApplication::focusWidget(), menu->control(u"Option1"));
    QCOMPARE(session.down(), QList<int>());

    // Moves on to a second sign button, to show that arriving by Tab leaves a button up just as
    // the first display does.
    QTest::keyClick(menu->focusWidget(), Qt::Key_Tab);
    QCOMPARE(session.focusName(u"Form12"), QStringLiteral("Option2"));
    QCOMPARE(session.down(), QList<int>());

    QVERIFY(session.click(u"Form12", QStringLiteral("Command1")));
    // The warning is the only step, so the focused button was not taken for a choice and no
    // profile was created.
    QCOMPARE(session.steps, (QList<Step>{{Kind::MessageBox, "喔喔！有問題喔～"}}));
}

void MenuAndCreditsTest::keysOnFocusedSign_data()
{
    // Zero works as "none" because positions start at 1, and the test skips the press when it
    // reads 0.
    QTest::addColumn<int>("before"); // the sign button down beforehand; 0: none
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("after");

    // The focus is on Option5 in every row, so 5 is the result wherever the key counts as a press.
    QTest::newRow("Space presses the focused sign button") << 0 << int(Qt::Key_Space) << QList<int>{5};
    QTest::newRow("Space moves the choice from another button") << 9 << int(Qt::Key_Space) << QList<int>{5};
    QTest::newRow("Return does not press it") << 0 << int(Qt::Key_Return) << QList<int>();
    QTest::newRow("keypad Enter does not press it") << 0 << int(Qt::Key_Enter) << QList<int>();
    QTest::newRow("Return leaves the other button down") << 9 << int(Qt::Key_Return) << QList<int>{9};
}

void MenuAndCreditsTest::keysOnFocusedSign()
{
    QFETCH(int, before);
    QFETCH(int, key);
    QFETCH(QList<int>, after);

    Session session;
    if (before)
        QVERIFY(session.pressSign(before));
    ui::Screen *menu = session.menu();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    // A press beforehand moves the focus to that button, so the focus is set explicitly after it.
    // The rows with 9 thus have one button down and a different one focused.
    menu->control(u"Option5")->setFocus(Qt::TabFocusReason);
    QCOMPARE(session.focusName(u"Form12"), QStringLiteral("Option5"));
    session.steps.clear();

    QTest::keyClick(menu->focusWidget(), Qt::Key(key));
    QCOMPARE(session.down(), after);
    QCOMPARE(session.focusName(u"Form12"), QStringLiteral("Option5"));
    // Also shows that Return did not pass to 選好了: with 9 down that would have opened 處女座, and with
    // none down it would have raised the warning, which the box count below excludes as well.
    QCOMPARE(session.steps, QList<Step>());
    QCOMPARE(session.boxes.seen.size(), 1);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated
// .moc file has to be included after it, under this file's own base name.
ZODIAC_TEST_MAIN(MenuAndCreditsTest)
#include "tst_menu_and_credits.moc"
