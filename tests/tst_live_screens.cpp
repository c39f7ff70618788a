// Every live screen of the program against its own description: each control's kind, place,
// colours, font, stacking and focus order as described; and the rules that hold for every
// description. The values come from the descriptions themselves, so a change of layout is made
// in one place; what the layer makes of them is what is checked here.
#include "shell/program.h"
#include "shell/screen_registry.h"
#include "tests/box_answerer.h"
#include "tests/control_kind.h"
#include "tests/suite.h"
#include "ui/controls.h"
#include "ui/runtime.h"
#include "ui/screen.h"

#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

using K = ui::ControlKind;

const ui::ScreenDescription *programScreen(const QString &name)
{
    for (const ui::ScreenDescription *description : shell::programScreens()) {
        if (description->name == name)
            return description;
    }
    return nullptr;
}

QRect pixels(const ui::TwipsRect &rect)
{
    return {rect.left / 15, rect.top / 15, rect.width / 15, rect.height / 15};
}

// A line's box, both end points included.
QRect pixels(const ui::TwipsLine &line)
{
    return QRect(QPoint(line.x1 / 15, line.y1 / 15), QPoint(line.x2 / 15, line.y2 / 15)).normalized();
}

bool windowed(K kind)
{
    return kind == K::CommandButton || kind == K::OptionButton;
}

QImage render(QWidget *widget, const QRect &area = {})
{
    const QPixmap pixmap = area.isNull() ? widget->grab() : widget->grab(area);
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage pictureOf(const ui::PictureAsset &asset)
{
    const std::optional<QPixmap> picture = ui::loadPicture(asset, nullptr);
    return picture ? picture->toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

// The program with one of its screens shown, as its first Show makes it; the greeting answered.
// Null where there is no such screen.
struct ShownScreen {
    explicit ShownScreen(const QString &name)
        : description(programScreen(name))
    {
        registry.setExit([](int) {});
        if (description) {
            registry.Show(name);
            live = registry.screen(name);
        }
    }

    BoxAnswerer boxes;
    shell::ScreenRegistry registry{shell::programScreens()};
    const ui::ScreenDescription *description;
    ui::Screen *live = nullptr;
};

void addScreenRows()
{
    QTest::addColumn<QString>("screen");
    for (const ui::ScreenDescription *description : shell::programScreens())
        QTest::newRow(qPrintable(description->name.toString())) << description->name.toString();
}

} // namespace

class LiveScreensTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    // Each live screen as its own description has it
    void screenAsDescribed_data() { addScreenRows(); }
    void screenAsDescribed();
    void controlAsDescribed_data();
    void controlAsDescribed();
    void stackingAsDescribed_data() { addScreenRows(); }
    void stackingAsDescribed();
    void focusOrderAsDescribed_data() { addScreenRows(); }
    void focusOrderAsDescribed();

    // The rules of every description
    void lengthsAreWholePixels_data() { addScreenRows(); }
    void lengthsAreWholePixels();
    void imagesFitTheirPictures_data() { addScreenRows(); }
    void imagesFitTheirPictures();
    void beyondTheClientAreaIsCutOff_data() { addScreenRows(); }
    void beyondTheClientAreaIsCutOff();
};

void LiveScreensTest::cleanup()
{
    QCOMPARE(windowsLeft(), QStringList());
}

void LiveScreensTest::screenAsDescribed()
{
    QFETCH(QString, screen);
    const ShownScreen program(screen);
    QVERIFY(program.description && program.live);
    const ui::ScreenDescription *description = program.description;
    ui::Screen *live = program.live;

    if (description->Caption) {
        QCOMPARE(live->windowTitle(), description->Caption->toString());
    } else {
        // An empty title would make the window system show the program's name instead.
        QVERIFY(!live->windowTitle().isEmpty());
        QVERIFY(live->windowTitle().trimmed().isEmpty());
    }
    const QSize client(description->clientWidth / 15, description->clientHeight / 15);
    QCOMPARE(live->size(), client);
    if (description->StartUpPosition == ui::StartPosition::Manual)
        QCOMPARE(live->geometry().topLeft(),
                 QPoint(description->clientLeft / 15, description->clientTop / 15));

    // Every control of the description, and no other.
    QList<QWidget *> described;
    for (const ui::ControlDescription &control : description->controls) {
        QWidget *widget = live->control(control.name);
        QVERIFY2(widget, qPrintable(control.name.toString()));
        QVERIFY2(!described.contains(widget), qPrintable(control.name.toString()));
        described << widget;
    }
    QCOMPARE(live->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), described.size());

    // Where no control stands: the picture from the top-left corner, and beyond it the back
    // colour, or the button face colour where none is stored.
    const QImage shown = render(live);
    QCOMPARE(shown.size(), client);
    const QImage picture = description->Picture ? pictureOf(*description->Picture) : QImage();
    QCOMPARE(picture.isNull(), !description->Picture);
    const QColor back = description->BackColor ? description->BackColor->toQColor()
                                               : QApplication::palette().color(QPalette::Button);
    int looked = 0;
    for (int y = 1; y < client.height(); y += 23) {
        for (int x = 1; x < client.width(); x += 29) {
            if (live->childAt(x, y))
                continue;
            ++looked;
            const bool onPicture = picture.rect().contains(x, y);
            QCOMPARE(shown.pixelColor(x, y), onPicture ? picture.pixelColor(x, y) : back);
        }
    }
    QVERIFY2(looked > 10, "too few free points to look at");
}

void LiveScreensTest::controlAsDescribed_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("index");
    for (const ui::ScreenDescription *description : shell::programScreens()) {
        for (std::size_t i = 0; i < description->controls.size(); ++i)
            QTest::addRow("%s %s", qPrintable(description->name.toString()),
                          qPrintable(description->controls[i].name.toString()))
                << description->name.toString() << int(i);
    }
}

void LiveScreensTest::controlAsDescribed()
{
    QFETCH(QString, screen);
    QFETCH(int, index);
    const ShownScreen program(screen);
    QVERIFY(program.description && program.live);
    const ui::ScreenDescription *description = program.description;
    ui::Screen *live = program.live;
    QVERIFY(index >= 0 && std::size_t(index) < description->controls.size());
    const ui::ControlDescription &stored = description->controls[std::size_t(index)];

    // Found under any spelling of its name, named as stored, of its kind.
    const QString name = stored.name.toString();
    QWidget *widget = live->control(name);
    QVERIFY(widget);
    QCOMPARE(live->control(name.toUpper()), widget);
    QCOMPARE(live->control(name.toLower()), widget);
    QCOMPARE(widget->objectName(), name);
    QCOMPARE(kindOf(widget), stored.kind);
    QVERIFY(widget->isVisible());
    QVERIFY(widget->isEnabled());
    if (windowed(stored.kind))
        QCOMPARE(widget->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    else
        QCOMPARE(widget->focusPolicy(), Qt::NoFocus);

    const QPalette standard = QApplication::palette();
    if (stored.kind == K::Line) {
        // One pixel wide from end to end, in its colour.
        const QRect box = pixels(stored.line);
        QCOMPARE(widget->geometry(), box);
        QVERIFY(stored.BorderColor);
        const QColor colour = stored.BorderColor->toQColor();
        const QImage shown = render(live);
        for (QPoint point : {box.topLeft(), box.center(), box.bottomRight()})
            QCOMPARE(shown.pixelColor(point), colour);
        return;
    }
    QCOMPARE(widget->geometry(), pixels(stored.rect));

    switch (stored.kind) {
    case K::Label: {
        auto *label = qobject_cast<QLabel *>(widget);
        QVERIFY(label);
        QCOMPARE(label->text(), stored.Caption.toString());
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
                 stored.Alignment == ui::LabelAlignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
        QCOMPARE(label->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
        QCOMPARE(label->frameShape() != QFrame::NoFrame, stored.BorderStyle == ui::Border::FixedSingle);
        const bool opaque = stored.BackStyle == ui::LabelBackStyle::Opaque;
        QCOMPARE(label->autoFillBackground(), opaque);
        if (opaque)
            QCOMPARE(label->palette().color(QPalette::Window),
                     stored.BackColor ? stored.BackColor->toQColor() : standard.color(QPalette::Button));
        const QColor ink =
            stored.ForeColor ? stored.ForeColor->toQColor() : standard.color(QPalette::ButtonText);
        QCOMPARE(label->palette().color(QPalette::WindowText), ink);
        // As drawn: filled with its back colour, its letters in its text colour.
        const QImage drawn = render(live, label->geometry() & live->rect());
        QHash<QRgb, int> colours;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                ++colours[drawn.pixel(x, y)];
        }
        if (opaque) {
            const QColor fill = label->palette().color(QPalette::Window);
            QVERIFY(std::all_of(colours.begin(), colours.end(),
                                [&](int n) { return n <= colours.value(fill.rgb()); }));
        }
        // Letters are smoothed at their edges: their cores come near the text colour.
        const auto nearInk = [&](QRgb rgb) {
            return std::abs(qRed(rgb) - ink.red()) + std::abs(qGreen(rgb) - ink.green()) +
                       std::abs(qBlue(rgb) - ink.blue()) <=
                   60;
        };
        QVERIFY2(std::any_of(colours.keyBegin(), colours.keyEnd(), nearInk),
                 "no letter in the label's text colour");
        break;
    }
    case K::CommandButton: {
        auto *button = qobject_cast<QPushButton *>(widget);
        QVERIFY(button);
        QCOMPARE(button->text(), stored.Caption.toString());
        QVERIFY(!button->isCheckable());
        QVERIFY(!button->isDefault() && !button->autoDefault());
        // Drawn in the button colours, whatever it stores.
        QCOMPARE(button->palette().color(QPalette::Button), standard.color(QPalette::Button));
        QCOMPARE(button->palette().color(QPalette::ButtonText), standard.color(QPalette::ButtonText));
        if (stored.BackColor && stored.BackColor->toQColor() != standard.color(QPalette::Button)) {
            const QImage face = render(button);
            QVERIFY(face.pixelColor(6, face.height() / 2) != stored.BackColor->toQColor());
        }
        break;
    }
    case K::OptionButton: {
        auto *button = qobject_cast<QPushButton *>(widget);
        QVERIFY(button);
        QCOMPARE(button->text(), stored.Caption.toString());
        QVERIFY(button->isCheckable());
        QVERIFY(!button->isChecked()); // no description stores a Value
        QVERIFY(stored.BackColor);
        // The face in its stored colour, away from the caption and the bevel.
        const QImage face = render(button);
        QCOMPARE(face.pixelColor(6, face.height() / 2), stored.BackColor->toQColor());
        QCOMPARE(face.pixelColor(face.width() - 7, face.height() / 2), stored.BackColor->toQColor());
        break;
    }
    case K::Image: {
        auto *image = qobject_cast<QLabel *>(widget);
        QVERIFY(image);
        QVERIFY(stored.Picture);
        const QImage picture = pictureOf(*stored.Picture);
        QVERIFY(!picture.isNull());
        QCOMPARE(image->pixmap().size(), picture.size());
        // At natural size from the top-left, inside the border where there is one.
        const int border = stored.BorderStyle == ui::Border::FixedSingle ? 2 : 0;
        QCOMPARE(image->contentsRect(), QRect(QPoint(border, border), picture.size()));
        QCOMPARE(render(image, image->contentsRect()), picture);
        return;
    }
    case K::Line:
        break;
    }

    if (stored.Font) {
        QCOMPARE(QFontInfo(widget->font()).family(), ui::installedFamily(stored.Font->face));
        QCOMPARE(widget->font().pixelSize(), qRound(stored.Font->points * 4 / 3));
        QCOMPARE(widget->font().bold(), stored.Font->bold);
        QVERIFY(!widget->font().italic() && !widget->font().underline() && !widget->font().strikeOut());
    } else {
        QCOMPARE(QFontInfo(widget->font()).family(), QFontInfo(QApplication::font()).family());
        QCOMPARE(widget->font().pixelSize(), QApplication::font().pixelSize());
        QCOMPARE(widget->font().bold(), QApplication::font().bold());
    }
}

// Buttons stand over labels, pictures and lines: after every one of them among their siblings.
void LiveScreensTest::stackingAsDescribed()
{
    QFETCH(QString, screen);
    const ShownScreen program(screen);
    QVERIFY(program.description && program.live);
    const ui::ScreenDescription *description = program.description;
    ui::Screen *live = program.live;

    const QList<QWidget *> bottomUp = live->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    qsizetype highestWindowless = -1;
    qsizetype lowestWindowed = bottomUp.size();
    for (const ui::ControlDescription &control : description->controls) {
        const qsizetype place = bottomUp.indexOf(live->control(control.name));
        QVERIFY2(place >= 0, qPrintable(control.name.toString()));
        if (windowed(control.kind))
            lowestWindowed = std::min(lowestWindowed, place);
        else
            highestWindowless = std::max(highestWindowless, place);
    }
    QVERIFY(highestWindowless < lowestWindowed);

    // And where they overlap, a click lands on the button.
    for (const ui::ControlDescription &button : description->controls) {
        if (!windowed(button.kind))
            continue;
        for (const ui::ControlDescription &other : description->controls) {
            const QRect rect = other.kind == K::Line ? pixels(other.line) : pixels(other.rect);
            const QRect overlap = pixels(button.rect) & rect;
            if (windowed(other.kind) || overlap.isEmpty())
                continue;
            QCOMPARE(live->childAt(overlap.center()), live->control(button.name));
        }
    }
}

// Tab and Shift+Tab go round the controls that take the focus in ascending TabIndex; the lowest
// holds the focus on the first show. A screen with none of them takes the keys itself.
void LiveScreensTest::focusOrderAsDescribed()
{
    QFETCH(QString, screen);
    const ui::ScreenDescription *description = programScreen(screen);
    QVERIFY(description);
    std::vector<const ui::ControlDescription *> focusable;
    for (const ui::ControlDescription &control : description->controls) {
        if (windowed(control.kind)) {
            QVERIFY2(control.TabIndex, qPrintable(control.name.toString()));
            focusable.push_back(&control);
        }
    }
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const auto *a, const auto *b) { return *a->TabIndex < *b->TabIndex; });
    QStringList order;
    for (const ui::ControlDescription *control : focusable)
        order << control->name.toString();

    const ShownScreen program(screen);
    ui::Screen *live = program.live;
    QVERIFY(live);
    QVERIFY(QTest::qWaitForWindowActive(live));
    if (order.isEmpty()) {
        QVERIFY(live->focusPolicy() & Qt::TabFocus);
        QCOMPARE(QApplication::focusWidget(), live);
        return;
    }
    QCOMPARE(QApplication::focusWidget(), live->control(order.first()));
    auto focused = [&] { return live->focusWidget() ? live->focusWidget()->objectName() : QString(); };
    for (qsizetype step = 1; step <= order.size(); ++step) {
        QTest::keyClick(live->focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), order.at(step % order.size()));
    }
    QTest::keyClick(live->focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focused(), order.last());
}

void LiveScreensTest::lengthsAreWholePixels()
{
    QFETCH(QString, screen);
    const ui::ScreenDescription *description = programScreen(screen);
    QVERIFY(description);
    auto check = [](QStringView what, std::initializer_list<ui::Twips> lengths) {
        for (ui::Twips twips : lengths) {
            if (twips % 15 != 0) {
                qWarning("%s: %d twips", qPrintable(what.toString()), twips);
                return false;
            }
        }
        return true;
    };
    QVERIFY(check(description->name, {description->clientLeft, description->clientTop,
                                      description->clientWidth, description->clientHeight}));
    QVERIFY(description->clientWidth > 0 && description->clientHeight > 0);
    for (const ui::ControlDescription &control : description->controls) {
        if (control.kind == K::Line) {
            QVERIFY(
                check(control.name, {control.line.x1, control.line.y1, control.line.x2, control.line.y2}));
        } else {
            QVERIFY(check(control.name,
                          {control.rect.left, control.rect.top, control.rect.width, control.rect.height}));
            QVERIFY2(control.rect.width > 0 && control.rect.height > 0, qPrintable(control.name.toString()));
        }
    }
}

// Exactly its picture's size times 15, plus 60 twips each way with a border.
void LiveScreensTest::imagesFitTheirPictures()
{
    QFETCH(QString, screen);
    const ui::ScreenDescription *description = programScreen(screen);
    QVERIFY(description);
    for (const ui::ControlDescription &control : description->controls) {
        if (control.kind != K::Image)
            continue;
        QVERIFY2(control.Picture, qPrintable(control.name.toString()));
        const int border = control.BorderStyle == ui::Border::FixedSingle ? 60 : 0;
        QCOMPARE(control.rect.width, control.Picture->width * 15 + border);
        QCOMPARE(control.rect.height, control.Picture->height * 15 + border);
        const QImage picture = pictureOf(*control.Picture);
        QCOMPARE(picture.size(), QSize(control.Picture->width, control.Picture->height));
    }
}

// A control or picture that reaches beyond the client area keeps its place and size and is cut
// off at the edge; the window does not grow to hold it.
void LiveScreensTest::beyondTheClientAreaIsCutOff()
{
    QFETCH(QString, screen);
    const ShownScreen program(screen);
    QVERIFY(program.description && program.live);
    const ui::ScreenDescription *description = program.description;
    ui::Screen *live = program.live;
    const QRect client(0, 0, description->clientWidth / 15, description->clientHeight / 15);
    QCOMPARE(live->rect(), client);
    const QImage shown = render(live);
    QCOMPARE(shown.size(), client.size());

    if (description->Picture) {
        const QImage picture = pictureOf(*description->Picture);
        if (!client.contains(picture.rect())) {
            // Only its top-left part is seen.
            const QPoint corner = client.bottomRight();
            if (!live->childAt(corner))
                QCOMPARE(shown.pixelColor(corner), picture.pixelColor(corner));
        }
    }
    for (const ui::ControlDescription &control : description->controls) {
        const QRect rect = control.kind == K::Line ? pixels(control.line) : pixels(control.rect);
        if (client.contains(rect))
            continue;
        QWidget *widget = live->control(control.name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), rect);
        // The part that is seen is the control's own top-left part, as it draws itself.
        const QRect seen = rect & client;
        QVERIFY2(!seen.isEmpty(), qPrintable(control.name.toString()));
        const QImage own = render(widget);
        for (QPoint point : {seen.bottomLeft() + QPoint(1, 0), seen.bottomRight() - QPoint(1, 0)})
            QCOMPARE(shown.pixelColor(point), own.pixelColor(point - rect.topLeft()));
    }
}

ZODIAC_TEST_MAIN(LiveScreensTest)
#include "tst_live_screens.moc"
