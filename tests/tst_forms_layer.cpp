// The forms layer: live screens built from small fixture descriptions.
#include "shell/program.h"
#include "shell/screen_registry.h"
#include "tests/control_kind.h"
#include "tests/suite.h"
#include "ui/controls.h"
#include "ui/defaults.h"
#include "ui/runtime.h"
#include "ui/screen.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

namespace {

// Filled by the handlers below and emptied by init() before each test row, so a count taken in a
// test covers that row alone.
QStringList clicks;

// The three bindings of the Mixed screen share this handler. A test therefore learns how many
// clicks arrived, not which control sent them.
void recordClick(ui::ScreenOperations &, const ui::EventArgs &)
{
    clicks << QStringLiteral("click");
}

// Grows in step with shifts: recordKey() appends to both, so the same index in the two lists
// describes one KeyDown. One key press with a modifier can leave two entries.
QList<int> keyCodes;
QList<int> shifts;

void recordKey(ui::ScreenOperations &, const ui::EventArgs &args)
{
    keyCodes << args.keyCode;
    shifts << args.shift;
}

// Width and height are in pixels here, while control rectangles use units of which fifteen make a
// pixel. Image1 is 2085 units wide, which is 139 pixels: the 135 of the picture and two for the
// border on each side.
constexpr ui::PictureAsset menuPicture{u":/assets/menu.jpg", ui::PictureFormat::Jpeg, 135, 107};
// Far larger than the 200 x 100 pixel screen that shows it, so the tests can tell a picture cut at
// the edge from one scaled to fit.
constexpr ui::PictureAsset largePicture{u":/assets/credits.jpg", ui::PictureFormat::Jpeg, 1024, 768};

// clang-format off
// Listed buttons first, as the stored forms do; tab places run against the listing order.
constexpr ui::ControlDescription mixedControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command2", .TabIndex = 5, .rect = {1500, 1500, 1500, 450},
     .Caption = u"第二", .BackColor = ui::OleColor{0x00000000}, .MaskColor = ui::OleColor{0x00008080}},
    {.kind = ui::ControlKind::CommandButton, .name = u"command1", .TabIndex = 1, .rect = {0, 1500, 1500, 450},
     .Caption = u"第一", .Font = ui::FontSpec{.face = u"標楷體", .points = 14.25, .bold = true}},
    {.kind = ui::ControlKind::OptionButton, .name = u"Option2", .TabIndex = 3, .rect = {1500, 0, 1500, 450},
     .Caption = u"乙", .BackColor = ui::OleColor{0x0000FFFF}, .Style = ui::OptionStyle::Graphical},
    {.kind = ui::ControlKind::OptionButton, .name = u"Option1", .TabIndex = 4, .rect = {0, 0, 1500, 450},
     .Caption = u"甲", .BackColor = ui::OleColor{0x00FF0000}, .Style = ui::OptionStyle::Graphical},
    {.kind = ui::ControlKind::Image, .name = u"Image1", .rect = {3000, 0, 2085, 1665},
     .BorderStyle = ui::Border::FixedSingle, .Picture = menuPicture},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {0, 2100, 1800, 900},
     .Caption = u"一二三四五六七八九十甲乙\r\n下一行", .BackColor = ui::OleColor{0x0080FF80},
     .ForeColor = ui::OleColor{0x00C00000}},
    // Under Command2 by one pixel row: the button must stay on top there.
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 2, .rect = {1500, 1935, 1500, 450},
     .Caption = u"透明", .ForeColor = ui::OleColor{0x00FFFFFF}, .Alignment = ui::LabelAlignment::Centre,
     .BackStyle = ui::LabelBackStyle::Transparent},
    {.kind = ui::ControlKind::Line, .name = u"Line1", .line = {0, 3300, 3000, 3300},
     .BorderColor = ui::OleColor{0x0000FF00}},
};

// The button is bound as Command1 but described as command1, so the binding only works if names
// are matched without regard to case. Command2 and Label2 are left out on purpose of the click
// tests, which expect no click from them.
constexpr ui::EventBinding mixedBindings[] = {
    {.control = u"Command1", .event = ui::EventKind::Click, .handler = recordClick},
    {.control = u"Image1", .event = ui::EventKind::Click, .handler = recordClick},
    {.control = u"Label1", .event = ui::EventKind::Click, .handler = recordClick},
};

// Sizes divide by 15: a client area of 400 x 300 pixels. Colours are stored as blue, green, red
// from the high byte down, so 0x00400000 is the dark blue QColor(0, 0, 0x40) that the pixel tests
// look for.
constexpr ui::ScreenDescription mixed{
    .name = u"Mixed", .Caption = u"混合", .clientWidth = 6000, .clientHeight = 4500,
    .BackColor = ui::OleColor{0x00400000}, .controls = mixedControls, .bindings = mixedBindings};

// One label of 40 x 20 pixels, shared by the Picture and Keys screens. A label takes no focus, so
// neither screen has a control that could take keys away from it. The picture test samples its
// points outside this rectangle.
constexpr ui::ControlDescription pictureControls[] = {
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 0, .rect = {0, 0, 600, 300},
     .Caption = u"字"},
};

constexpr ui::ScreenDescription withPicture{
    .name = u"Picture", .Caption = u"圖", .clientWidth = 3000, .clientHeight = 1500,
    .Picture = largePicture, .controls = pictureControls};

// The empty control name ties the handler to the screen itself rather than to one of its controls.
constexpr ui::EventBinding keyBindings[] = {
    {.control = {}, .event = ui::EventKind::KeyDown, .handler = recordKey},
};

// Has the same label as the Picture screen but no picture, and is the only fixture with a key
// handler.
constexpr ui::ScreenDescription keysOnly{
    .name = u"Keys", .Caption = u"鍵", .clientWidth = 3000, .clientHeight = 1500,
    .StartUpPosition = ui::StartPosition::WindowsDefault, .controls = pictureControls, .bindings = keyBindings};

// Without controls or bindings, since only the position matters: 2460 / 15 = 164 and 2505 / 15 =
// 167 pixels.
constexpr ui::ScreenDescription placed{
    .name = u"Placed", .Caption = u"定位", .clientLeft = 2460, .clientTop = 2505,
    .clientWidth = 3000, .clientHeight = 1500, .StartUpPosition = ui::StartPosition::Manual};
// Stores no colour and no font wherever a description may leave them out.
constexpr ui::ControlDescription plainControls[] = {
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .TabIndex = 0, .rect = {0, 0, 1500, 450},
     .Caption = u"回選單"},
    {.kind = ui::ControlKind::OptionButton, .name = u"Option1", .TabIndex = 1, .rect = {1500, 0, 1500, 450},
     .Caption = u"射手座", .BackColor = ui::OleColor{0x0000FFFF}, .Style = ui::OptionStyle::Graphical},
    {.kind = ui::ControlKind::Label, .name = u"Label1", .TabIndex = 2, .rect = {0, 600, 3300, 300},
     .Caption = u"＊　　點選想看的星座　！", .BorderStyle = ui::Border::FixedSingle},
    {.kind = ui::ControlKind::Label, .name = u"Label2", .TabIndex = 3, .rect = {0, 1050, 3300, 300},
     .Caption = u"透明的字", .BackStyle = ui::LabelBackStyle::Transparent},
    {.kind = ui::ControlKind::Image, .name = u"Image1", .rect = {0, 1500, 2085, 1665},
     .BorderStyle = ui::Border::FixedSingle, .Picture = menuPicture},
};

// Has no back colour either, so the whole look of this screen rests on the run time's defaults.
// That makes it the sharpest fixture for defaultsIgnoreTheDesktop().
constexpr ui::ScreenDescription plain{
    .name = u"Plain", .Caption = u"預設", .clientWidth = 3600, .clientHeight = 3300, .controls = plainControls};
// clang-format on

constexpr const ui::ScreenDescription *fixtures[] = {&mixed, &withPicture, &keysOnly, &placed, &plain};

// Paints the widget and its children afresh into an image, whatever the window system shows at the
// time. The fixed format without alpha lets two results be compared with == and pixel by pixel;
// onScreen() is the counterpart for what really reached the window.
QImage render(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether any pixel of a rectangle differs from a colour: a crude "is there ink".
bool hasInk(const QImage &image, const QRect &area, QColor background)
{
    // bottom() and right() are the last row and column inside the rectangle, hence <=. A QRect(0,
    // 0, 40, 14) covers columns 0 to 39 and rows 0 to 13. The area must lie within the image, and
    // an empty one has no ink.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != background)
                return true;
        }
    }
    // Reached only when each pixel equals the background exactly; even the faint edge of a
    // smoothed glyph counts as ink.
    return false;
}

// What a desktop may change under the program, alone or together.
enum DesktopChange {
    // Each change has a bit of its own, so a data row can join several with |. All four together
    // give 15.
    DarkPalette = 1,
    OtherStyle = 2,
    OtherFont = 4,
    FontsByClass = 8,
};

// Changes the application-wide settings named by the bits and leaves the others alone. Nothing is
// undone here: the settings outlast the test until restoreDesktop() runs from cleanup().
void changeDesktop(int changes)
{
    if (changes & DarkPalette) {
        // This constructor derives a whole palette from the one button colour. The text roles are
        // then forced to white, so that a widget following the application palette would visibly
        // change.
        QPalette dark(QColor(0x35, 0x35, 0x35));
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            dark.setColor(role, Qt::white);
        QApplication::setPalette(dark);
    }
    if (changes & OtherStyle)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    if (changes & OtherFont)
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    // A font set for a class name takes precedence over the plain application font for widgets of
    // that class. A control that merely relies on the application font would be caught by this
    // change and not by OtherFont.
    if (changes & FontsByClass) {
        for (const char *className : {"QLabel", "QPushButton", "QMessageBoxLabel"})
            QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 16, QFont::Bold), className);
    }
    // Lets widgets that are already up receive the change events posted to them, so a rendering
    // taken afterwards shows how they reacted.
    QCoreApplication::processEvents();
}

// The run time's defaults as the start set them; an application font also drops the class fonts.
void restoreDesktop()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(ui::systemColours());
    QApplication::setFont(ui::defaultFont());
}

// The next message box as it looks once it is up; then closes it.
QImage renderedBox(const ui::MessageBoxRequest &request)
{
    QImage image;
    QTimer poll;
    poll.setInterval(10);
    // The timer can fire only while events are processed, which during this function means inside
    // the box's own modal loop. Each tick looks for a modal widget; the first one found is
    // rendered before it is closed, as closing it ends the loop. The captures by reference hold
    // because the timer is destroyed together with the locals.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            image = render(box);
            box->close();
            poll.stop();
        }
    });
    poll.start();
    // Must come after the timer is started, because the call blocks until the box is closed and
    // nothing else here closes it. If no box was seen, the image returned is null.
    ui::runMessageBox(request);
    return image;
}

} // namespace

// Lets Qt's meta-type system carry the enumeration, as the kind column of controlKinds_data() and
// QFETCH need. It specialises a template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ui::ControlKind)

class FormsLayerTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds init() and cleanup() by name and runs them around each test function, and
    // around each row where there is a data table. Renaming either would silently switch it off.
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name ending in _data. The data slot fills the
    // table, and the test then runs once per row.
    void controlKinds_data();
    void controlKinds();
    void lookupIgnoresCase();
    void commandButtonKeepsButtonColours();
    void fontsFromTheirSpecs();
    void faceResolution_data();
    void faceResolution();
    void faceResolvedOnce();
    void buttonsStandOverLabels();
    void clicksReachBoundControls_data();
    void clicksReachBoundControls();
    void labelLayout();
    void transparentLabelShowsWhatLiesUnder();
    void optionGroup();
    void optionButtonFaceAndPress();
    void focusFollowsTabIndex();
    void keysPressFocusedButtons_data();
    void keysPressFocusedButtons();
    void screenWithoutFocusableControlGetsKeys_data();
    void screenWithoutFocusableControlGetsKeys();
    void pictureAtNaturalSizeAndCut();
    void imageBorderAroundPicture();
    void lineInItsColour();
    void manualPlacement();
    void resizingMovesNothing();
    void shownAgainIsPaintedWhole_data();
    void shownAgainIsPaintedWhole();
    void defaultsIgnoreTheDesktop_data();
    void defaultsIgnoreTheDesktop();

private:
    ui::Screen *open(QStringView name);
    // Replaced by init() for each row. A Screen pointer from open() must not be used past the next
    // init() or cleanup().
    std::unique_ptr<shell::ScreenRegistry> registry_;
};

// Also called directly by defaultsIgnoreTheDesktop() to get a second registry in the middle of a
// test, so it must work while an earlier one still exists.
void FormsLayerTest::init()
{
    clicks.clear();
    keyCodes.clear();
    shifts.clear();
    // The new registry is built before the assignment destroys the old one, so for a moment both
    // exist when init() is called in mid-test.
    registry_ = std::make_unique<shell::ScreenRegistry>(fixtures);
    // An exit request ends in this empty function, so a test that closes or hides a screen does
    // not stop the run.
    registry_->setExit([](int) {});
}

// Runs after a failed test too, which keeps a changed palette, style or font from reaching the
// next row. The registry goes first, because the last check expects no window to be left over.
void FormsLayerTest::cleanup()
{
    registry_.reset();
    restoreDesktop();
    QCOMPARE(windowsLeft(), QStringList());
}

// Shows a screen through the registry and waits until the window system has exposed it, so that
// geometry, focus and grabs can be relied on afterwards. Gives null for a screen the registry does
// not return. The result of the wait is dropped: a timeout shows up only in the caller's own
// checks.
ui::Screen *FormsLayerTest::open(QStringView name)
{
    registry_->Show(name);
    ui::Screen *screen = registry_->screen(name);
    if (screen)
        (void)QTest::qWaitForWindowExposed(screen);
    return screen;
}

// The expected pixels are the stored units divided by 15: Command2 at {1500, 1500, 1500, 450}
// becomes 100, 100, 100, 30. The line is the exception: it runs from pixel 0 to pixel 200 with
// both ends drawn, hence a width of 201.
void FormsLayerTest::controlKinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ui::ControlKind>("kind");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<bool>("focusable");

    QTest::newRow("a command button")
        << "Command2" << ui::ControlKind::CommandButton << QRect(100, 100, 100, 30) << true;
    QTest::newRow("an option button")
        << "Option1" << ui::ControlKind::OptionButton << QRect(0, 0, 100, 30) << true;
    QTest::newRow("a picture") << "Image1" << ui::ControlKind::Image << QRect(200, 0, 139, 111) << false;
    QTest::newRow("a label") << "Label1" << ui::ControlKind::Label << QRect(0, 140, 120, 60) << false;
    QTest::newRow("a line, one pixel high")
        << "Line1" << ui::ControlKind::Line << QRect(0, 220, 201, 1) << false;
}

void FormsLayerTest::controlKinds()
{
    QFETCH(QString, name);
    QFETCH(ui::ControlKind, kind);
    QFETCH(QRect, pixels);
    QFETCH(bool, focusable);

    ui::Screen *screen = open(u"Mixed");
    QWidget *control = screen->control(name);
    QVERIFY(control);
    QCOMPARE(kindOf(control), kind);
    QCOMPARE(control->geometry(), pixels);
    // Compares only whether a control takes focus at all, so the exact policy of a button may
    // change without failing the test.
    QCOMPARE(control->focusPolicy() != Qt::NoFocus, focusable);
    QVERIFY(control->isVisible());
}

// Both spellings must find the same widget, while its object name keeps the stored lower-case
// form. An unknown name gives null. The last check does the same look-up on the description
// instead of the live screen.
void FormsLayerTest::lookupIgnoresCase()
{
    ui::Screen *screen = open(u"Mixed");
    QVERIFY(screen->control(u"Command1"));
    QCOMPARE(screen->control(u"COMMAND1"), screen->control(u"command1"));
    QCOMPARE(screen->control(u"Command1")->objectName(), QStringLiteral("command1"));
    QVERIFY(!screen->control(u"Command3"));
    QVERIFY(ui::findControl(mixed, u"command2"));
}

// Command2 stores a black back colour and command1 stores none. Equal palettes therefore show that
// the stored colour has no effect on a command button.
void FormsLayerTest::commandButtonKeepsButtonColours()
{
    ui::Screen *screen = open(u"Mixed");
    auto *stored = qobject_cast<QPushButton *>(screen->control(u"Command2"));
    auto *plain = qobject_cast<QPushButton *>(screen->control(u"Command1"));
    QCOMPARE(stored->palette().color(QPalette::Button), plain->palette().color(QPalette::Button));
    // Its stored black back colour shows nowhere: sample the face away from the caption.
    const QImage face = render(stored);
    // Column 8 is well clear of the caption: two characters of 12 pixels centred in 100 take
    // roughly columns 38 to 61.
    QVERIFY(face.pixelColor(8, face.height() / 2) != QColor(Qt::black));
    QCOMPARE(face.pixelColor(8, face.height() / 2).lightness() > 128, true);
}

// Points become pixels at 96 to the inch: 14.25 x 96 / 72 = 19 and 9 x 96 / 72 = 12. QFontInfo
// reports the font really in use, so comparing it with the family asked for fails when the system
// substitutes another. The two named families must be installed where the tests run.
void FormsLayerTest::fontsFromTheirSpecs()
{
    ui::Screen *screen = open(u"Mixed");
    const QFont stored = screen->control(u"Command1")->font();
    QCOMPARE(stored.pixelSize(), 19); // 14.25 points
    QVERIFY(stored.bold());
    // Asked for by the installed family itself, so no fallback search runs for it.
    QCOMPARE(stored.family(), QStringLiteral("AR PL UKai TW"));
    QCOMPARE(QFontInfo(stored).family(), stored.family());
    QCOMPARE(stored.hintingPreference(), QFont::PreferNoHinting);
    const QFont fallback = screen->control(u"Command2")->font();
    QCOMPARE(fallback.pixelSize(), 12); // the default user-interface font, 9 points
    QCOMPARE(fallback.family(), QStringLiteral("AR PL UMing TW"));
    QCOMPARE(QFontInfo(fallback).family(), fallback.family());
}

void FormsLayerTest::faceResolution_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("asked");
    const QString kai = QStringLiteral("標楷體");
    const QString ming = QStringLiteral("新細明體");
    QTest::newRow("the face itself where the system has it")
        << kai << QStringList{kai, QStringLiteral("AR PL UKai TW")} << kai;
    QTest::newRow("its stand-in where only that is installed")
        << ming << QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("AR PL UMing TW")}
        << QStringLiteral("AR PL UMing TW");
    QTest::newRow("not the other face's stand-in")
        << kai << QStringList{QStringLiteral("AR PL UMing TW")} << kai;
    QTest::newRow("the stored name where neither is installed")
        << ming << QStringList{QStringLiteral("DejaVu Sans")} << ming;
    QTest::newRow("a face without a stand-in")
        << QStringLiteral("No Such Face") << QStringList{QStringLiteral("AR PL UKai TW")}
        << QStringLiteral("No Such Face");
}

void FormsLayerTest::faceResolution()
{
    QFETCH(QString, face);
    QFETCH(QStringList, installed);
    QFETCH(QString, asked);
    QCOMPARE(ui::resolveFace(face, installed), asked);
}

// Equal text would not prove that an answer was kept, since a second look-up gives the same name.
// isSharedWith() is true only if both strings use the same buffer, which a newly built string
// would not.
void FormsLayerTest::faceResolvedOnce()
{
    const QString first = ui::installedFamily(u"標楷體");
    QCOMPARE(first, QStringLiteral("AR PL UKai TW"));
    // The answer kept from the first look-up, not a new one.
    QVERIFY(ui::installedFamily(u"標楷體").isSharedWith(first));
    QCOMPARE(ui::makeFont({.face = u"標楷體", .points = 12}).family(), first);
}

// Command2 covers rows 100 to 129 and Label2 rows 129 to 158, so they share row 129. Command2 is
// listed first, and widgets created in that order would leave the later label on top; the button
// must be raised above it.
void FormsLayerTest::buttonsStandOverLabels()
{
    ui::Screen *screen = open(u"Mixed");
    // Label2's top row lies under Command2's bottom row.
    QCOMPARE(screen->childAt(150, 129), screen->control(u"Command2"));
    QCOMPARE(screen->childAt(150, 140), screen->control(u"Label2"));
}

// The rows without a handler matter as much as the others: they show that a click on an unbound
// control does not end up with another control's handler.
void FormsLayerTest::clicksReachBoundControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    QTest::newRow("a bound button") << "Command1" << 1;
    QTest::newRow("a button without a handler") << "Command2" << 0;
    QTest::newRow("a bound picture") << "Image1" << 1;
    QTest::newRow("a bound label") << "Label1" << 1;
    QTest::newRow("a label without a handler") << "Label2" << 0;
}

void FormsLayerTest::clicksReachBoundControls()
{
    QFETCH(QString, name);
    QFETCH(int, expected);
    ui::Screen *screen = open(u"Mixed");
    // Without a position the click goes to the middle of the widget, and it is sent to that widget
    // directly. What lies above it on the screen plays no part here.
    QTest::mouseClick(screen->control(name), Qt::LeftButton);
    QCOMPARE(clicks.size(), expected);
}

void FormsLayerTest::labelLayout()
{
    ui::Screen *screen = open(u"Mixed");
    auto *label = qobject_cast<QLabel *>(screen->control(u"Label1"));
    const QSize stored = label->size();
    const QImage image = render(label);
    // The label's own back colour, 0x0080FF80 read as blue, green, red. Anything else found in a
    // strip is text.
    const QColor fill(0x80, 0xFF, 0x80);
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), fill);
    // Strips are measured in line spacings rather than fixed pixels. Ten characters fill the first
    // 120 pixels, the remaining two start the second line, and the text after the line break
    // starts the third. If CR and LF each broke the line, the third strip would be blank.
    const int lineHeight = QFontMetrics(label->font()).lineSpacing();
    // Twelve characters of 12 pixels do not fit in 120 pixels: the first
    // paragraph wraps onto a second line, and CR LF starts a third, not a blank one between.
    QVERIFY(hasInk(image, QRect(0, 0, 40, lineHeight - 1), fill));
    QVERIFY(hasInk(image, QRect(0, lineHeight, 20, lineHeight - 1), fill));
    QVERIFY(hasInk(image, QRect(0, 2 * lineHeight, 20, lineHeight - 1), fill));
    // The label never grows to fit its text.
    label->setText(label->text().repeated(5));
    QCOMPARE(label->size(), stored);
}

void FormsLayerTest::transparentLabelShowsWhatLiesUnder()
{
    ui::Screen *screen = open(u"Mixed");
    const QImage image = render(screen);
    // In screen pixels this is columns 100 to 199 and rows 129 to 158. The text strip checked
    // below starts two rows down, past the row where Command2 covers the label; two centred
    // characters take about columns 138 to 161 and stay out of it.
    const QRect label = screen->control(u"Label2")->geometry();
    // The corner of the transparent label shows the screen's back colour, &H00400000&.
    QCOMPARE(image.pixelColor(label.right() - 1, label.bottom() - 1), QColor(0x00, 0x00, 0x40));
    // Its white text is centred: ink on both sides of the middle, none at the left edge.
    QVERIFY(!hasInk(image, QRect(label.right() - 20, label.top() + 2, 20, 12), QColor(0x00, 0x00, 0x40)));
}

// Follows the group through the registry's Value(), which gives -1 for a button that is down and 0
// for one that is up. Both may be up at the start, but once one is pressed exactly one of the two
// is down.
void FormsLayerTest::optionGroup()
{
    ui::Screen *screen = open(u"Mixed");
    auto value = [&](QStringView name) { return registry_->Value(u"Mixed", name); };
    QCOMPARE(value(u"Option1"), std::int16_t(0));
    QCOMPARE(value(u"Option2"), std::int16_t(0));
    QTest::mouseClick(screen->control(u"Option2"), Qt::LeftButton);
    QCOMPARE(value(u"Option2"), std::int16_t(-1));
    QCOMPARE(value(u"Option1"), std::int16_t(0));
    // A press of the button that is down leaves the group as it was.
    QTest::mouseClick(screen->control(u"Option2"), Qt::LeftButton);
    QCOMPARE(value(u"Option2"), std::int16_t(-1));
    QTest::mouseClick(screen->control(u"Option1"), Qt::LeftButton);
    QCOMPARE(value(u"Option1"), std::int16_t(-1));
    QCOMPARE(value(u"Option2"), std::int16_t(0));
}

// The point (10, 4) lies beside and above the caption, so it shows the bare face. The stored
// colour must be the same there in both states; only the edge may tell them apart, and it may
// darken in either of its two outer pixels.
void FormsLayerTest::optionButtonFaceAndPress()
{
    ui::Screen *screen = open(u"Mixed");
    QWidget *option = screen->control(u"Option1");
    const QImage up = render(option);
    QCOMPARE(up.pixelColor(10, 4), QColor(0x00, 0x00, 0xFF)); // &H00FF0000& is blue
    QTest::mouseClick(option, Qt::LeftButton);
    const QImage down = render(option);
    QCOMPARE(down.pixelColor(10, 4), QColor(0x00, 0x00, 0xFF));
    // Pressed in: the top-left edge darkens.
    QVERIFY(down.pixelColor(0, 0).lightness() < up.pixelColor(0, 0).lightness() ||
            down.pixelColor(1, 1).lightness() < up.pixelColor(1, 1).lightness());
}

void FormsLayerTest::focusFollowsTabIndex()
{
    ui::Screen *screen = open(u"Mixed");
    // The application has no focus widget while none of its windows is active, and the loop below
    // would then dereference null.
    QVERIFY(QTest::qWaitForWindowActive(screen));
    // Tab places: command1 1, Option2 3, Option1 4, Command2 5; labels take none.
    const QStringList expected{"command1", "Option2", "Option1", "Command2", "command1"};
    QStringList seen;
    // Notes the focus before each Tab, so the fifth entry shows the wrap back to command1. The
    // fifth Tab still moves on to Option2, which is why the first Backtab below lands on command1
    // and the second wraps to Command2.
    for (int i = 0; i < expected.size(); ++i) {
        seen << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(seen, expected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command2"));

    // Back to the control that had the focus when the screen is active again.
    registry_->Show(u"Picture");
    QVERIFY(QTest::qWaitForWindowActive(registry_->screen(u"Picture")));
    registry_->Show(u"Mixed");
    QVERIFY(QTest::qWaitForWindowActive(screen));
    // Command2 had the focus last. It is not first in tab order, so a screen that simply restarted
    // at its first control would fail here.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command2"));
}

// The value column is the state of Option1 in each row, also where Command1 gets the key. Option1
// has no click handler, so its press shows in the value and leaves the click count at 0.
void FormsLayerTest::keysPressFocusedButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<std::int16_t>("value");
    QTest::newRow("Space presses a command button")
        << "Command1" << int(Qt::Key_Space) << 1 << std::int16_t(0);
    QTest::newRow("Return presses a command button")
        << "Command1" << int(Qt::Key_Return) << 1 << std::int16_t(0);
    QTest::newRow("keypad Enter presses a command button")
        << "Command1" << int(Qt::Key_Enter) << 1 << std::int16_t(0);
    QTest::newRow("Space presses an option button")
        << "Option1" << int(Qt::Key_Space) << 0 << std::int16_t(-1);
    QTest::newRow("Return leaves an option button up")
        << "Option1" << int(Qt::Key_Return) << 0 << std::int16_t(0);
    QTest::newRow("Escape presses nothing") << "Command1" << int(Qt::Key_Escape) << 0 << std::int16_t(0);
}

void FormsLayerTest::keysPressFocusedButtons()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    // Hides the recorder of the same name, which is why the comparison below has to write
    // ::clicks.
    QFETCH(int, clicks);
    QFETCH(std::int16_t, value);
    ui::Screen *screen = open(u"Mixed");
    QWidget *control = screen->control(name);
    // The click sends its key to the control directly, but the focus is set first so that the
    // control is in the state a user would find it in.
    control->setFocus();
    QTest::keyClick(control, Qt::Key(key));
    QCOMPARE(::clicks.size(), clicks);
    QCOMPARE(registry_->Value(u"Mixed", u"Option1"), value);
    QVERIFY(screen->isVisible()); // Escape closes no screen
}

// The expected codes are Windows virtual-key codes, not Qt's own: Qt::Key_Left must arrive as 37.
// In the shift value, Shift counts 1 and Ctrl counts 2.
void FormsLayerTest::screenWithoutFocusableControlGetsKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("shift");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 32 << 0;
    QTest::newRow("Shift+Space") << int(Qt::Key_Space) << int(Qt::ShiftModifier) << 32 << 1;
    QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << int(Qt::ControlModifier) << 32 << 2;
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 13 << 0;
    QTest::newRow("the letter A") << int(Qt::Key_A) << int(Qt::NoModifier) << 65 << 0;
    QTest::newRow("the left arrow") << int(Qt::Key_Left) << int(Qt::NoModifier) << 37 << 0;
}

void FormsLayerTest::screenWithoutFocusableControlGetsKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, keyCode);
    QFETCH(int, shift);
    ui::Screen *screen = open(u"Keys");
    QTest::keyClick(screen, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A modifier key raises a KeyDown of its own before the key it modifies.
    QVERIFY(!keyCodes.isEmpty());
    // The newest entry belongs to the key itself, after any entry for its modifier. The check for
    // an empty list has to come first, as last() needs at least one element.
    QCOMPARE(keyCodes.last(), keyCode);
    QCOMPARE(shifts.last(), shift);
}

void FormsLayerTest::pictureAtNaturalSizeAndCut()
{
    ui::Screen *screen = open(u"Picture");
    QCOMPARE(screen->size(), QSize(200, 100));
    // Loaded apart from the screen as the reference. The picture is drawn unscaled from the
    // top-left corner, so a point has the same coordinates in both images. The points chosen lie
    // outside the label at 0, 0, 40, 20.
    const QImage picture =
        ui::loadPicture(largePicture, nullptr)->toImage().convertToFormat(QImage::Format_RGB32);
    QImage shown = render(screen);
    for (const QPoint p : {QPoint(45, 0), QPoint(199, 99), QPoint(120, 20), QPoint(0, 30)})
        QCOMPARE(shown.pixelColor(p), picture.pixelColor(p));
    // Larger than the picture: more of it, then the button face colour beyond its edges.
    screen->resize(1100, 800);
    // The screen is now larger than the 1024 x 768 picture: (1000, 700) is still inside it and was
    // cut off before, while (1050, 790) is beyond both edges.
    shown = render(screen);
    QCOMPARE(shown.pixelColor(1000, 700), picture.pixelColor(1000, 700));
    QCOMPARE(shown.pixelColor(1050, 790), screen->palette().color(QPalette::Button));
}

void FormsLayerTest::imageBorderAroundPicture()
{
    ui::Screen *screen = open(u"Mixed");
    QWidget *image = screen->control(u"Image1");
    QCOMPARE(image->size(), QSize(139, 111)); // 135 x 107 and two pixels each side
    const QImage picture =
        ui::loadPicture(menuPicture, nullptr)->toImage().convertToFormat(QImage::Format_RGB32);
    // The border shifts the picture by two pixels, so (2, 2) shows its first pixel and (136, 108)
    // its last, (134, 106). The point near the middle would differ if the picture were stretched.
    const QImage shown = render(image);
    QCOMPARE(shown.pixelColor(2, 2), picture.pixelColor(0, 0));
    QCOMPARE(shown.pixelColor(136, 108), picture.pixelColor(134, 106));
    QCOMPARE(shown.pixelColor(70, 50), picture.pixelColor(68, 48));
}

// Both end points, columns 0 and 200, are part of the line. Row 221 already shows the back colour,
// so the line is one pixel thick.
void FormsLayerTest::lineInItsColour()
{
    ui::Screen *screen = open(u"Mixed");
    const QImage shown = render(screen);
    QCOMPARE(shown.pixelColor(0, 220), QColor(0, 0xFF, 0));
    QCOMPARE(shown.pixelColor(200, 220), QColor(0, 0xFF, 0));
    QCOMPARE(shown.pixelColor(100, 221), QColor(0x00, 0x00, 0x40));
}

// geometry() leaves out the window frame, so it is the client area, not the outer corner of the
// window, that must land at 164, 167.
void FormsLayerTest::manualPlacement()
{
    ui::Screen *screen = open(u"Placed");
    QCOMPARE(screen->geometry(), QRect(164, 167, 200, 100));
}

// Command2 reaches to column 199 and row 129, so a screen of 150 x 120 cuts through it. It must be
// neither moved nor shrunk, and a much larger screen must not spread the controls out either.
void FormsLayerTest::resizingMovesNothing()
{
    ui::Screen *screen = open(u"Mixed");
    const QRect before = screen->control(u"Command2")->geometry();
    screen->resize(150, 120);
    QCOMPARE(screen->control(u"Command2")->geometry(), before);
    screen->resize(900, 700);
    QCOMPARE(screen->control(u"Command2")->geometry(), before);
}

// What the window system was handed for the window, not a fresh rendering of the widget.
QImage onScreen(QWidget *window)
{
    // Lets pending paint events run first, so that the grab does not catch the window half drawn.
    QCoreApplication::processEvents();
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The undrawn colour is what Label1's rectangle would show without its text or a picture behind
// it. For Mixed that is the label's own fill, for Picture the button face colour.
void FormsLayerTest::shownAgainIsPaintedWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("undrawn"); // what the label's place shows where nothing is drawn
    QTest::newRow("controls over the back colour") << "Mixed" << QColor(0x80, 0xFF, 0x80);
    QTest::newRow("a picture of its own under a label")
        << "Picture" << QApplication::palette().color(QPalette::Button);
}

void FormsLayerTest::shownAgainIsPaintedWhole()
{
    // A hidden screen gives back its backing store and its own picture; shown again it must be
    // drawn in full by its first paint.
    QFETCH(QString, name);
    QFETCH(QColor, undrawn);
    // The pointer stays in use across Hide() and the second open(), so this test also relies on
    // the registry keeping the same screen object while it is hidden.
    ui::Screen *screen = open(name);
    // Puts the screen in a state other than its first one, so that the second showing has to paint
    // the pressed button too. The Picture screen has no such control and skips the click.
    if (QWidget *option = screen->control(u"Option2"))
        QTest::mouseClick(option, Qt::LeftButton);
    const bool ownPicture = screen->description().Picture.has_value();
    QCOMPARE(screen->holdsPicture(), ownPicture);
    const QImage first = onScreen(screen);
    QCOMPARE(first.size(), screen->size());
    QVERIFY(hasInk(first, screen->control(u"Label1")->geometry(), undrawn));
    registry_->Hide(name);
    QCoreApplication::processEvents();
    QVERIFY(!screen->holdsPicture());
    // Guards the last comparison: if the grab of a hidden window still gave the old image,
    // equality after showing it again would prove nothing.
    QVERIFY(onScreen(screen) != first);
    open(name);
    QCOMPARE(screen->holdsPicture(), ownPicture);
    QCOMPARE(onScreen(screen), first);
}

void FormsLayerTest::defaultsIgnoreTheDesktop_data()
{
    QTest::addColumn<int>("changes");
    QTest::newRow("a dark palette") << int(DarkPalette);
    QTest::newRow("another widget style") << int(OtherStyle);
    QTest::newRow("another application font") << int(OtherFont);
    QTest::newRow("fonts for labels and buttons alone") << int(FontsByClass);
    // Joins the four bits to 15, for faults that appear only when the changes meet, such as a new
    // style reading the new palette.
    QTest::newRow("all at once") << (DarkPalette | OtherStyle | OtherFont | FontsByClass);
}

// Takes reference images under the run time's defaults, changes the desktop, and expects the same
// pixels from screens already up, from screens built afterwards and from a message box. cleanup()
// undoes the changes, also after a failure.
void FormsLayerTest::defaultsIgnoreTheDesktop()
{
    QFETCH(int, changes);
    const ui::MessageBoxRequest request{.prompt = u"哈囉！一起放鬆心情，來看看自己的星座！",
                                        .title = u"放鬆一下..."};
    const QStringList names{QStringLiteral("Plain"), QStringLiteral("Mixed")};
    // Filled in the order of names, as the loops below pair the two lists by index.
    QList<QImage> looks;
    for (const QString &name : names)
        looks << render(open(name));
    const QImage box = renderedBox(request);

    changeDesktop(changes);
    // Screens that were up before the change, then screens built under it.
    for (qsizetype i = 0; i < names.size(); ++i)
        QVERIFY2(render(registry_->screen(names[i])) == looks[i], qPrintable(names[i]));
    // Replaces the registry, so the next open() has to build each screen again under the changed
    // desktop instead of showing one made before it.
    init();
    for (qsizetype i = 0; i < names.size(); ++i)
        QVERIFY2(render(open(names[i])) == looks[i], qPrintable(names[i]));
    QVERIFY(renderedBox(request) == box);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated
// .moc file has to be included after it; without that the meta-object code would be missing at
// link time.
ZODIAC_TEST_MAIN(FormsLayerTest)
#include "tst_forms_layer.moc"
