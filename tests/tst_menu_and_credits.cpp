// The sign menu Form12, the credits screen Form2 and the sign catalogue, through the program's own
// registry: what the two screens show, what their buttons do, and what the menu remembers.
#include "shell/program.h"
#include "shell/screen_registry.h"
#include "signs/sign_catalogue.h"
#include "tests/box_answerer.h"
#include "tests/control_kind.h"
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

Q_DECLARE_METATYPE(ui::ControlKind)

namespace {

using Step = shell::ScreenRegistry::Step;
using Kind = Step::Kind;

// &H00BBGGRR&, as the screens' tables write their colours.
QColor ole(std::uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QImage render(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The program as the user has it once the opening screen is left: Form1 hidden, the menu shown.
// The registry's end rule is live, so a handler that leaves no screen shown ends the session.
struct Session {
    BoxAnswerer boxes;
    QList<Step> steps;
    QList<int> exits;
    shell::ScreenRegistry registry{shell::programScreens()};

    Session()
    {
        registry.setObserver([this](const Step &step) { steps << step; });
        registry.setExit([this](int status) { exits << status; });
        registry.start(shell::startUpScreen);
        registry.Hide(u"Form1");
        registry.Show(u"Form12");
        steps.clear();
    }

    ui::Screen *screen(QStringView name) const { return registry.screen(name); }
    ui::Screen *menu() const { return screen(u"Form12"); }
    bool shown(QStringView name) const { return screen(name) && screen(name)->isVisible(); }

    QWidget *control(QStringView screenName, const QString &name) const
    {
        ui::Screen *live = screen(screenName);
        return live ? live->control(name) : nullptr;
    }

    static QString signButton(int position) { return QStringLiteral("Option%1").arg(position); }

    // False where the screen or the control is not there.
    [[nodiscard]] bool click(QStringView screenName, const QString &name)
    {
        QWidget *widget = control(screenName, name);
        if (widget)
            QTest::mouseClick(widget, Qt::LeftButton);
        return widget;
    }

    [[nodiscard]] bool pressSign(int position) { return click(u"Form12", signButton(position)); }

    // The positions whose button reads as down, as 選好了 reads them.
    QList<int> down() const
    {
        QList<int> positions;
        for (int position = 1; position <= 12; ++position) {
            if (menu() && menu()->optionValue(signButton(position)) == -1)
                positions << position;
        }
        return positions;
    }

    QString focusName(QStringView screenName) const
    {
        QWidget *focus = screen(screenName) ? screen(screenName)->focusWidget() : nullptr;
        return focus ? focus->objectName() : QString();
    }
};

} // namespace

Q_DECLARE_METATYPE(BoxAnswerer::Way)

class MenuAndCreditsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    // How the two screens look
    void controls_data();
    void controls();
    void screens_data();
    void screens();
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

void MenuAndCreditsTest::cleanup()
{
    // No window outlives its session: closed and ended screens go by the event loop.
    QCOMPARE(windowsLeft(), QStringList());
}

void MenuAndCreditsTest::controls_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<ui::ControlKind>("kind");
    QTest::addColumn<QRect>("rect"); // pixels; a line's from its two end points
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("back");  // label fill or button face; invalid: none
    QTest::addColumn<QColor>("fore");  // label text or line colour
    QTest::addColumn<QString>("face"); // empty: the default font
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("focusable");
    QTest::addColumn<bool>("bordered");

    using K = ui::ControlKind;
    const QColor none;
    const QString defaultFont;
    const QString kai = QStringLiteral("標楷體");
    auto row = [](const char *phrase, const char *screen, const char *name, K kind, QRect rect,
                  const QString &caption, QColor back, QColor fore, const QString &face, int pixels,
                  bool focusable, bool bordered) {
        QTest::newRow(phrase) << QString::fromUtf8(screen) << QString::fromUtf8(name) << kind << rect
                              << caption << back << fore << face << pixels << focusable << bordered;
    };

    // The menu
    row("menu 組員介紹 button", "Form12", "Command3", K::CommandButton, {24, 376, 393, 33},
        QStringLiteral("組員介紹"), none, none, kai, 35, true, false);
    row("menu 不想看了 button", "Form12", "Command2", K::CommandButton, {320, 104, 121, 41},
        QStringLiteral("不想看了"), none, none, defaultFont, 0, true, false);
    row("menu 選好了 button", "Form12", "Command1", K::CommandButton, {8, 104, 113, 33},
        QStringLiteral("選好了"), none, none, defaultFont, 0, true, false);
    row("menu sign button 12", "Form12", "Option12", K::OptionButton, {40, 208, 105, 33},
        QStringLiteral("射手座"), ole(0x0000FFFF), none, defaultFont, 0, true, false);
    row("menu sign button 11", "Form12", "Option11", K::OptionButton, {40, 248, 105, 33},
        QStringLiteral("天蠍座"), ole(0x00808080), none, defaultFont, 0, true, false);
    row("menu sign button 10", "Form12", "Option10", K::OptionButton, {40, 288, 105, 33},
        QStringLiteral("天秤座"), ole(0x00C0C0FF), none, defaultFont, 0, true, false);
    row("menu sign button 9", "Form12", "Option9", K::OptionButton, {40, 336, 105, 33},
        QStringLiteral("處女座"), ole(0x0080FFFF), none, defaultFont, 0, true, false);
    row("menu sign button 8", "Form12", "Option8", K::OptionButton, {168, 336, 105, 33},
        QStringLiteral("獅子座"), ole(0x0080C0FF), none, defaultFont, 0, true, false);
    row("menu sign button 7", "Form12", "Option7", K::OptionButton, {296, 336, 105, 33},
        QStringLiteral("巨蟹座"), ole(0x00FFC0C0), none, defaultFont, 0, true, false);
    row("menu sign button 6", "Form12", "Option6", K::OptionButton, {296, 288, 105, 33},
        QStringLiteral("雙子座"), ole(0x00FF00FF), none, defaultFont, 0, true, false);
    row("menu sign button 5", "Form12", "Option5", K::OptionButton, {296, 248, 105, 33},
        QStringLiteral("金牛座"), ole(0x00808000), none, defaultFont, 0, true, false);
    row("menu sign button 4", "Form12", "Option4", K::OptionButton, {296, 208, 105, 33},
        QStringLiteral("牡羊座"), ole(0x00FFC0FF), none, defaultFont, 0, true, false);
    row("menu sign button 3", "Form12", "Option3", K::OptionButton, {296, 168, 105, 33},
        QStringLiteral("雙魚座"), ole(0x0000C000), none, defaultFont, 0, true, false);
    row("menu sign button 2", "Form12", "Option2", K::OptionButton, {168, 168, 105, 33},
        QStringLiteral("水瓶座"), ole(0x00FF0000), none, defaultFont, 0, true, false);
    row("menu sign button 1", "Form12", "Option1", K::OptionButton, {40, 168, 105, 33},
        QStringLiteral("魔羯座"), ole(0x000040C0), none, defaultFont, 0, true, false);
    row("menu picture", "Form12", "Image1", K::Image, {152, 216, 135, 107}, QString(), none, none,
        defaultFont, 0, false, false);
    row("menu hint label", "Form12", "Label3", K::Label, {144, 104, 153, 33},
        QStringLiteral("＊　　點選想看的星座　！"), ole(0x00C0C0C0), ole(0x00808000), defaultFont, 0, false,
        true);
    row("menu title label", "Form12", "Label1", K::Label, {72, 32, 289, 41},
        QStringLiteral("來看看你自己的星座喔!"), ole(0x0080FF80), ole(0x00C00000), kai, 21, false, true);
    row("menu lower line", "Form12", "Line2", K::Line, QRect(QPoint(64, 88), QPoint(376, 88)), QString(),
        none, ole(0x00FFFF80), defaultFont, 0, false, false);
    row("menu upper line", "Form12", "Line1", K::Line, QRect(QPoint(64, 16), QPoint(376, 16)), QString(),
        none, ole(0x00FFFF00), defaultFont, 0, false, false);

    // The credits; every label transparent, in white
    const QColor white = ole(0x00FFFFFF);
    row("credits 回選單 button", "Form2", "Command1", K::CommandButton, {368, 96, 129, 81},
        QStringLiteral("回選單"), none, none, defaultFont, 0, true, false);
    row("credits teachers", "Form2", "Label8", K::Label, {8, 336, 497, 41},
        QStringLiteral("指導老師：范靜宜、簡國樑　　老師"), none, white, kai, 29, false, false);
    row("credits second data search", "Form2", "Label7", K::Label, {0, 296, 369, 41},
        QStringLiteral("邱若涵（搜尋資料）"), none, white, kai, 29, false, false);
    row("credits first data search", "Form2", "Label6", K::Label, {0, 200, 369, 41},
        QStringLiteral("蔡承諺（蒐尋資料）"), none, white, kai, 29, false, false);
    row("credits second programming", "Form2", "Label5", K::Label, {0, 248, 369, 41},
        QStringLiteral("鄭柏翰（程式製作）"), none, white, kai, 29, false, false);
    row("credits first programming", "Form2", "Label4", K::Label, {0, 152, 369, 41},
        QStringLiteral("溫品睿（程式製作）"), none, white, kai, 29, false, false);
    row("credits second report", "Form2", "Label3", K::Label, {0, 104, 369, 41},
        QStringLiteral("呂晏辰（報告製作）"), none, white, kai, 29, false, false);
    row("credits first report", "Form2", "Label2", K::Label, {0, 48, 369, 41},
        QStringLiteral("柯岳霖（報告製作）"), none, white, kai, 29, false, false);
    row("credits title", "Form2", "Label1", K::Label, {80, 8, 377, 41},
        QStringLiteral("私立嵐峰中學電子七信"), none, white, kai, 37, false, false);
}

void MenuAndCreditsTest::controls()
{
    QFETCH(QString, screen);
    QFETCH(QString, name);
    QFETCH(ui::ControlKind, kind);
    QFETCH(QRect, rect);
    QFETCH(QString, caption);
    QFETCH(QColor, back);
    QFETCH(QColor, fore);
    QFETCH(QString, face);
    QFETCH(int, pixels);
    QFETCH(bool, focusable);
    QFETCH(bool, bordered);

    Session session;
    session.registry.Show(screen);
    ui::Screen *live = session.screen(screen);
    QVERIFY(live);
    QWidget *widget = live->control(name);
    QVERIFY(widget);
    QCOMPARE(live->control(name.toUpper()), widget);
    QCOMPARE(live->control(name.toLower()), widget);
    QCOMPARE(kindOf(widget), kind);
    QCOMPARE(widget->isVisible(), true);
    if (focusable)
        QCOMPARE(widget->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    else
        QCOMPARE(widget->focusPolicy(), Qt::NoFocus);

    if (kind == ui::ControlKind::Line) {
        // One pixel wide, end to end, in its colour.
        const QImage image = render(live);
        for (QPoint point : {rect.topLeft(), rect.center(), rect.bottomRight()})
            QCOMPARE(image.pixelColor(point), fore);
        QVERIFY(image.pixelColor(rect.center() - QPoint(0, 1)) != fore);
        QVERIFY(image.pixelColor(rect.center() + QPoint(0, 1)) != fore);
        return;
    }
    QCOMPARE(widget->geometry(), rect);

    if (auto *label = qobject_cast<QLabel *>(widget); label && kind == ui::ControlKind::Label) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->autoFillBackground(), back.isValid());
        if (back.isValid())
            QCOMPARE(label->palette().color(QPalette::Window), back);
        QCOMPARE(label->palette().color(QPalette::WindowText), fore);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(label->frameShape() != QFrame::NoFrame, bordered);
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->isCheckable(), kind == ui::ControlKind::OptionButton);
    }
    if (kind == ui::ControlKind::OptionButton) {
        // The face away from the caption and the bevel.
        const QImage image = render(widget);
        const int middle = image.height() / 2;
        QCOMPARE(image.pixelColor(10, middle), back);
        QCOMPARE(image.pixelColor(image.width() - 11, middle), back);
    }
    if (kind == ui::ControlKind::Image)
        return;

    if (face.isEmpty()) {
        const QFont standard = QApplication::font();
        QCOMPARE(QFontInfo(widget->font()).family(), QFontInfo(standard).family());
        QCOMPARE(widget->font().pixelSize(), standard.pixelSize());
    } else {
        // Qt keeps substitutes in lower case; the face found is spelt as installed.
        QCOMPARE(QFontInfo(widget->font()).family().toLower(), QFont::substitute(face).toLower());
        QCOMPARE(widget->font().pixelSize(), pixels);
    }
}

void MenuAndCreditsTest::screens_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("title"); // null: the title bar shows no text
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QColor>("back"); // invalid: a picture covers the client area

    QTest::newRow("menu has a blank title and a dark blue client area")
        << QStringLiteral("Form12") << QString() << QSize(454, 416) << ole(0x00400000);
    QTest::newRow("credits is titled Form2")
        << QStringLiteral("Form2") << QStringLiteral("Form2") << QSize(527, 431) << QColor();
}

void MenuAndCreditsTest::screens()
{
    QFETCH(QString, screen);
    QFETCH(QString, title);
    QFETCH(QSize, client);
    QFETCH(QColor, back);

    Session session;
    session.registry.Show(screen);
    ui::Screen *live = session.screen(screen);
    QVERIFY(live);
    if (title.isNull()) {
        // An empty title would make the window system show the program's name instead.
        QVERIFY(!live->windowTitle().isEmpty());
        QVERIFY(live->windowTitle().trimmed().isEmpty());
    } else {
        QCOMPARE(live->windowTitle(), title);
    }
    QCOMPARE(live->size(), client);
    if (back.isValid()) {
        const QImage image = render(live);
        QCOMPARE(image.pixelColor(3, 3), back);
        QCOMPARE(image.pixelColor(client.width() - 4, client.height() - 4), back);
    }
}

void MenuAndCreditsTest::pictures_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control"); // empty: the screen's own picture
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QList<QPoint>>("points"); // in the picture's pixels

    QTest::newRow("credits background at natural size beside the controls")
        << QStringLiteral("Form2") << QString() << QSize(1024, 768) << QPoint(0, 0)
        << QList<QPoint>{{2, 2}, {510, 5}, {450, 250}, {2, 400}, {526, 430}};
    QTest::newRow("credits background through the transparent labels")
        << QStringLiteral("Form2") << QString() << QSize(1024, 768) << QPoint(0, 0)
        << QList<QPoint>{{1, 86}, {1, 142}, {360, 190}, {1, 334}};
    QTest::newRow("menu picture at natural size")
        << QStringLiteral("Form12") << QStringLiteral("Image1") << QSize(135, 107) << QPoint(152, 216)
        << QList<QPoint>{{0, 0}, {67, 53}, {10, 100}, {134, 106}};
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
    const std::optional<ui::PictureAsset> asset =
        control.isEmpty() ? description.Picture : ui::findControl(description, control)->Picture;
    QVERIFY(asset);
    ui::PictureError error;
    const std::optional<QPixmap> picture = ui::loadPicture(*asset, &error);
    QVERIFY2(picture, qPrintable(error.reason));
    QCOMPARE(picture->size(), size);

    const QImage expected = picture->toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = render(live);
    for (QPoint point : points)
        QCOMPARE(shown.pixelColor(origin + point), expected.pixelColor(point));
}

void MenuAndCreditsTest::buttonOverLabels_data()
{
    QTest::addColumn<QPoint>("point");

    // The button's left edge lies one pixel over the right edge of two labels.
    QTest::newRow("over the second report line") << QPoint(368, 120);
    QTest::newRow("over the first programming line") << QPoint(368, 160);
}

void MenuAndCreditsTest::buttonOverLabels()
{
    QFETCH(QPoint, point);

    Session session;
    session.registry.Show(u"Form2");
    ui::Screen *credits = session.screen(u"Form2");
    QVERIFY(credits);
    QCOMPARE(credits->childAt(point), credits->control(u"Command1"));
}

void MenuAndCreditsTest::tabOrder_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("order");

    QStringList menu;
    for (int position = 1; position <= 12; ++position)
        menu << Session::signButton(position);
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
    QVERIFY(QTest::qWaitForWindowActive(live));
    QCOMPARE(QApplication::focusWidget(), live->control(order.first()));

    // Round the whole chain and back to the start, then one step back.
    for (qsizetype step = 1; step <= order.size(); ++step) {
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
    QCOMPARE(session.down(), QList<int>{chosen});
    QCOMPARE(session.steps, QList<Step>()); // a sign button shows and hides nothing

    QVERIFY(session.click(u"Form12", QStringLiteral("Command1")));
    QCOMPARE(session.steps, (QList<Step>{{Kind::Created, profile}, {Kind::Shown, profile}}));
    QVERIFY(session.shown(profile));
    QVERIFY(session.shown(u"Form12"));
    QCOMPARE(session.down(), QList<int>{chosen});
    QVERIFY(QTest::qWaitForWindowActive(session.screen(profile)));

    // The same choice again reaches the same window.
    ui::Screen *first = session.screen(profile);
    session.steps.clear();
    QVERIFY(session.click(u"Form12", QStringLiteral("Command1")));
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

    QCOMPARE(session.boxes.seen.size(), 2);
    const BoxAnswerer::Seen &box = session.boxes.seen.last();
    QCOMPARE(box.text, QStringLiteral("您都還沒選呢！"));
    QCOMPARE(box.title, QStringLiteral("喔喔！有問題喔～"));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QVERIFY(box.closedAsAsked);

    QCOMPARE(session.steps, (QList<Step>{{Kind::MessageBox, "喔喔！有問題喔～"}}));
    QVERIFY(session.shown(u"Form12"));
    QCOMPARE(session.down(), QList<int>());
    for (const ui::ScreenDescription *description : shell::programScreens()) {
        const bool expected = description->name == u"Form1" || description->name == u"Form12";
        QCOMPARE(session.screen(description->name) != nullptr, expected);
    }
    QCOMPARE(session.exits, QList<int>());
}

void MenuAndCreditsTest::farewell_data()
{
    QTest::addColumn<BoxAnswerer::Way>("way");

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
    session.boxes.way = way;
    bool runningWhileOpen = false;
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

    QCOMPARE(session.steps, (QList<Step>{{Kind::MessageBox, "^^凸"}, {Kind::Ended, {}}}));
    QCOMPARE(session.exits, QList<int>{0});
    QVERIFY(session.registry.hasEnded());
    for (const ui::ScreenDescription *description : shell::programScreens())
        QVERIFY2(!session.screen(description->name), qPrintable(description->name.toString()));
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
    QVERIFY(session.pressSign(8));
    if (withProfile)
        QVERIFY(session.click(u"Form12", QStringLiteral("Command1")));
    ui::Screen *menu = session.menu();
    session.steps.clear();

    QVERIFY(session.click(u"Form12", QStringLiteral("Command3")));
    QCOMPARE(session.steps,
             (QList<Step>{{Kind::Hidden, "Form12"}, {Kind::Created, "Form2"}, {Kind::Shown, "Form2"}}));
    QVERIFY(!session.shown(u"Form12"));
    QVERIFY(session.shown(u"Form2"));
    QCOMPARE(session.shown(u"獅子座"), withProfile);
    QCOMPARE(session.exits, QList<int>());

    session.steps.clear();
    QVERIFY(session.click(u"Form2", QStringLiteral("Command1")));
    QCOMPARE(session.steps, (QList<Step>{{Kind::Shown, "Form12"}, {Kind::Hidden, "Form2"}}));
    QVERIFY(session.shown(u"Form12"));
    QVERIFY(!session.shown(u"Form2"));
    QCOMPARE(session.shown(u"獅子座"), withProfile);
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
    QCOMPARE(session.steps, (QList<Step>{{Kind::Closed, "Form12"}}));
    QVERIFY(!session.menu());
    QVERIFY(session.shown(u"獅子座"));
    QCOMPARE(session.exits, QList<int>());

    // Onward to the fortune and back: the menu is made anew from its description.
    QVERIFY(session.click(u"獅子座", QStringLiteral("Command2")));
    QVERIFY(session.steps.contains(Step{Kind::Created, "Form12"}));
    QVERIFY(session.click(u"獅子座今年運勢", QStringLiteral("Command1")));
    QVERIFY(session.shown(u"Form12"));
    QCOMPARE(session.down(), QList<int>());
    QCOMPARE(session.exits, QList<int>());
}

void MenuAndCreditsTest::catalogue_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QColor>("colour");

    const std::pair<const char *, std::uint32_t> rows[] = {
        {"魔羯座", 0x000040C0}, {"水瓶座", 0x00FF0000}, {"雙魚座", 0x0000C000}, {"牡羊座", 0x00FFC0FF},
        {"金牛座", 0x00808000}, {"雙子座", 0x00FF00FF}, {"巨蟹座", 0x00FFC0C0}, {"獅子座", 0x0080C0FF},
        {"處女座", 0x0080FFFF}, {"天秤座", 0x00C0C0FF}, {"天蠍座", 0x00808080}, {"射手座", 0x0000FFFF},
    };
    int position = 0;
    for (const auto &[sign, colour] : rows) {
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
    QCOMPARE(&signs::SignCatalogue.at(std::size_t(position - 1)), &row);
    QCOMPARE(row.position, position);
    QCOMPARE(row.name.toString(), sign);
    QCOMPARE(row.menuButton.toString(), Session::signButton(position));
    QCOMPARE(row.menuColour.toQColor(), colour);
    QCOMPARE(row.profile->name.toString(), sign);
    QCOMPARE(row.fortune->name.toString(), sign + QStringLiteral("今年運勢"));

    // The menu's button at that position shows the row.
    Session session;
    auto *button = qobject_cast<QAbstractButton *>(session.control(u"Form12", Session::signButton(position)));
    QVERIFY(button);
    QCOMPARE(button->text(), row.name.toString());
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

    QTest::keyClick(menu->focusWidget(), Qt::Key_Tab);
    QCOMPARE(session.focusName(u"Form12"), QStringLiteral("Option2"));
    QCOMPARE(session.down(), QList<int>());

    QVERIFY(session.click(u"Form12", QStringLiteral("Command1")));
    QCOMPARE(session.steps, (QList<Step>{{Kind::MessageBox, "喔喔！有問題喔～"}}));
}

void MenuAndCreditsTest::keysOnFocusedSign_data()
{
    QTest::addColumn<int>("before"); // the sign button down beforehand; 0: none
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("after");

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
    menu->control(u"Option5")->setFocus(Qt::TabFocusReason);
    QCOMPARE(session.focusName(u"Form12"), QStringLiteral("Option5"));
    session.steps.clear();

    QTest::keyClick(menu->focusWidget(), Qt::Key(key));
    QCOMPARE(session.down(), after);
    QCOMPARE(session.focusName(u"Form12"), QStringLiteral("Option5"));
    QCOMPARE(session.steps, QList<Step>());
    QCOMPARE(session.boxes.seen.size(), 1);
}

ZODIAC_TEST_MAIN(MenuAndCreditsTest)
#include "tst_menu_and_credits.moc"
