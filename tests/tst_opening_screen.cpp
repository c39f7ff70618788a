// The opening screen: the greeting before it, what it shows, and the ways out of it.
#include "shell/program.h"
#include "shell/screen_registry.h"
#include "tests/box_answerer.h"
#include "tests/registry_steps.h"
#include "tests/suite.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using Step = shell::ScreenRegistry::Step;
using Kind = Step::Kind;

// Starts the program's own screens through a registry and checks the first one, Form1: the message
// box that precedes it, its geometry, text and colours, and which inputs lead on to Form12. QtTest
// calls init before each test function and data row, which builds a new registry whose hooks
// append to two lists. The tests then act on the widgets and compare those lists and the screens'
// visibility. Tests that begin past the greeting get Form1 from startPastGreeting and check it for
// null before use.
class OpeningScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void greetingComesFirst_data();
    void greetingComesFirst();
    void whatItShows();
    void promptReachesBelowTheClientArea();
    void keys_data();
    void keys();
    void clicks_data();
    void clicks();
    void closingItBeforeLeavingEnds();

private:
    // The opening screen once the greeting has been answered; null where it is not there.
    ui::Screen *startPastGreeting();
    // Its hooks write to the two lists below, which as later members are destroyed first; cleanup
    // therefore resets it while they still exist.
    std::unique_ptr<shell::ScreenRegistry> registry_;
    QList<Step> steps_;
    QList<int> exits_;
};

void OpeningScreenTest::init()
{
    // One test object serves all rows, so entries from the previous row would otherwise still be
    // here.
    steps_.clear();
    exits_.clear();
    registry_ = std::make_unique<shell::ScreenRegistry>(shell::programScreens());
    // Both hooks go in before start(), or the steps of starting up would be missed.
    registry_->setObserver([this](const Step &step) { steps_ << step; });
    registry_->setExit([this](int status) { exits_ << status; });
}

void OpeningScreenTest::cleanup()
{
    // The registry must go first: the check that follows expects no window at all to remain.
    registry_.reset();
    QCOMPARE(windowsLeft(), QStringList());
}

ui::Screen *OpeningScreenTest::startPastGreeting()
{
    // Has to exist before start(), which returns only after the greeting has been closed.
    BoxAnswerer boxes;
    registry_->start(shell::startUpScreen);
    // Drops the steps of starting up, so that a test compares only what its own input caused.
    steps_.clear();
    return registry_->screen(u"Form1");
}

void OpeningScreenTest::greetingComesFirst_data()
{
    QTest::addColumn<bool>("byOk");
    QTest::newRow("closed by OK") << true;
    QTest::newRow("closed by its close box") << false;
}

void OpeningScreenTest::greetingComesFirst()
{
    QFETCH(bool, byOk);
    BoxAnswerer boxes(byOk ? BoxAnswerer::Way::Ok : BoxAnswerer::Way::CloseBox);
    registry_->start(shell::startUpScreen);
    // A failed QCOMPARE leaves the function, so first() below is never reached with an empty list.
    QCOMPARE(boxes.seen.size(), 1);
    const BoxAnswerer::Seen &box = boxes.seen.first();
    QCOMPARE(box.title, QStringLiteral("放鬆一下..."));
    QCOMPARE(box.text, QStringLiteral("哈囉！一起放鬆心情，來看看自己的星座！"));
    QCOMPARE(box.icon, QMessageBox::Information);
    // Form1 has been created by now but not yet shown, so nothing may be visible behind the box.
    QCOMPARE(box.screensBehind, QStringList());
    QVERIFY(box.closedAsAsked);
    const QList<Step> expected{
        {Kind::Created, "Form1"}, {Kind::MessageBox, "放鬆一下..."}, {Kind::Shown, "Form1"}};
    QCOMPARE(steps_, expected);
    QVERIFY(registry_->screen(u"Form1") && registry_->screen(u"Form1")->isVisible());
    QVERIFY(exits_.isEmpty());
}

void OpeningScreenTest::whatItShows()
{
    ui::Screen *form1 = startPastGreeting();
    QVERIFY(form1);
    QCOMPARE(form1->windowTitle(), QStringLiteral("星座"));
    QCOMPARE(form1->size(), QSize(497, 404));
    QVERIFY(form1->control(u"Image1"));
    QCOMPARE(form1->control(u"Image1")->geometry(), QRect(16, 8, 480, 360));
    auto *prompt = qobject_cast<QLabel *>(form1->control(u"Label1"));
    QVERIFY(prompt);
    // 》按"空白鍵"或"點一下"繼續《, an ideographic space between each two marks.
    const QString marks = QStringLiteral("》按\"空白鍵\"或\"點一下\"繼續《");
    QStringList spaced;
    for (QChar mark : marks)
        spaced << QString(mark);
    QCOMPARE(prompt->text(), spaced.join(QChar(0x3000)));
    // 16 marks and the 15 spaces between them make 31.
    QCOMPARE(prompt->text().size(), 31);
    QCOMPARE(prompt->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0xFF));
    QCOMPARE(prompt->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0xFF));
    QCOMPARE(prompt->font().pixelSize(), 12);
    // No control takes the focus: the screen gets the keys itself.
    QCOMPARE(form1->control(u"Image1")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(prompt->focusPolicy(), Qt::NoFocus);
}

void OpeningScreenTest::promptReachesBelowTheClientArea()
{
    ui::Screen *form1 = startPastGreeting();
    QVERIFY(form1);
    QWidget *prompt = form1->control(u"Label1");
    QVERIFY(prompt);
    QCOMPARE(prompt->geometry(), QRect(24, 376, 465, 33));
    // QRect::bottom() is the last row inside: 376 + 33 - 1 = 408, against the window's last row
    // 403, which leaves 5 rows outside.
    QCOMPARE(prompt->geometry().bottom() - (form1->height() - 1), 5); // 75 twips cut off
    const QImage shown = form1->grab().toImage();
    QCOMPARE(shown.height(), 404);
    // Row 403 is the last one grabbed, and the label's background must still fill it.
    QCOMPARE(shown.pixelColor(400, 403), QColor(0x80, 0xFF, 0xFF));
}

void OpeningScreenTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    QTest::newRow("Shift+Space") << int(Qt::Key_Space) << int(Qt::ShiftModifier) << true;
    QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << int(Qt::ControlModifier) << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    QTest::newRow("a letter") << int(Qt::Key_X) << int(Qt::NoModifier) << false;
    QTest::newRow("an arrow") << int(Qt::Key_Down) << int(Qt::NoModifier) << false;
}

void OpeningScreenTest::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, leaves);
    ui::Screen *form1 = startPastGreeting();
    QVERIFY(form1);
    QTest::keyClick(form1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (leaves) {
        // Form1 is hidden before Form12 exists, so for a moment no screen is visible; the check of
        // exits_ below makes sure that this does not end the program.
        const QList<Step> expected{
            {Kind::Hidden, "Form1"}, {Kind::Created, "Form12"}, {Kind::Shown, "Form12"}};
        QCOMPARE(steps_, expected);
        QVERIFY(!form1->isVisible());
        QVERIFY(registry_->screen(u"Form12") && registry_->screen(u"Form12")->isVisible());
    } else {
        QVERIFY(steps_.isEmpty());
        QVERIFY(form1->isVisible());
    }
    QVERIFY(exits_.isEmpty());
}

void OpeningScreenTest::clicks_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("the picture") << "Image1" << QPoint() << true;
    QTest::newRow("the prompt") << "Label1" << QPoint() << true;
    // An empty name stands for the form itself. x = 5 lies left of both controls, which begin at
    // 16 and 24.
    QTest::newRow("the client area beside them") << "" << QPoint(5, 200) << false;
}

void OpeningScreenTest::clicks()
{
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(bool, leaves);
    ui::Screen *form1 = startPastGreeting();
    QVERIFY(form1);
    QWidget *target = control.isEmpty() ? form1 : form1->control(control);
    QVERIFY(target);
    // For a null point QTest clicks the widget's centre. For the prompt that is row 376 + 16 =
    // 392, still inside the 404 rows of the window although the label runs past them.
    QTest::mouseClick(target, Qt::LeftButton, {}, at.isNull() ? QPoint() : at);
    QCOMPARE(!form1->isVisible(), leaves);
    QCOMPARE(registry_->screen(u"Form12") != nullptr, leaves);
}

void OpeningScreenTest::closingItBeforeLeavingEnds()
{
    ui::Screen *form1 = startPastGreeting();
    QVERIFY(form1);
    form1->close();
    QVERIFY(registry_->hasEnded());
    // Comparing the whole list also proves that the exit hook ran exactly once.
    QCOMPARE(exits_, QList<int>{0});
}

ZODIAC_TEST_MAIN(OpeningScreenTest)
#include "tst_opening_screen.moc"
