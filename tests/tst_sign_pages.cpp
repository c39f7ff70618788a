// The pages of the twelve signs against their tables: the 24 screens as described and as shown,
// every handler through the program's own registry, and the long texts by their figures.
#include "tests/control_kind.h"
#include "tests/registry_steps.h"
#include "tests/sign_expectations.h"
#include "tests/suite.h"

#include "shell/program.h"
#include "shell/screen_registry.h"
#include "signs/sign_catalogue.h"
#include "ui/controls.h"
#include "ui/screen.h"

#include <QApplication>
#include <QFontInfo>
#include <QRegularExpression>
#include <QStringConverter>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(const expected::Screen *)
Q_DECLARE_METATYPE(const expected::Handler *)
Q_DECLARE_METATYPE(const expected::Text *)

namespace {

using RegistryStep = shell::ScreenRegistry::Step;

const QString crlf = QStringLiteral("\r\n");

template <class Row> std::vector<const Row *> allRows(std::vector<Row> expected::Signs::*rows)
{
    std::vector<const Row *> all;
    for (const expected::Signs *half : {&expected::firstSixSigns(), &expected::lastSixSigns()}) {
        for (const Row &row : half->*rows)
            all.push_back(&row);
    }
    return all;
}

const ui::ScreenDescription *programScreen(QStringView name)
{
    for (const ui::ScreenDescription *description : shell::programScreens()) {
        if (description->name == name)
            return description;
    }
    return nullptr;
}

// The catalogue row that owns a sign screen, by the screen's name.
const signs::ZodiacSign *signOf(QStringView screen)
{
    for (const signs::ZodiacSign &sign : signs::SignCatalogue) {
        if (sign.profile->name == screen || sign.fortune->name == screen)
            return &sign;
    }
    return nullptr;
}

QImage render(QWidget *widget, const QRect &area = {})
{
    const QPixmap pixmap = area.isNull() ? widget->grab() : widget->grab(area);
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage pictureOf(const ui::PictureAsset &asset)
{
    ui::PictureError error;
    const std::optional<QPixmap> picture = ui::loadPicture(asset, &error);
    if (!picture)
        qWarning("%s: %s", qPrintable(error.resource), qPrintable(error.reason));
    return picture ? picture->toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

// The step that the registry reports for a step of the table.
RegistryStep reported(const expected::Step &step)
{
    return {step.show ? RegistryStep::Kind::Shown : RegistryStep::Kind::Hidden, step.screen.toString()};
}

RegistryStep created(QStringView screen)
{
    return {RegistryStep::Kind::Created, screen.toString()};
}

// One sign's pages and the menu in the program's own registry, watched step by step. The start-up
// screen is left out, so the registry's end rule stays asleep and a handler may leave the three
// screens hidden without ending the session.
struct Session {
    shell::ScreenRegistry registry{shell::programScreens()};
    const signs::ZodiacSign &sign;
    QString profile;
    QString fortune;
    QList<RegistryStep> steps;
    QList<int> shownAfter; // after each Show and Hide: which of the three screens are shown
    QList<int> exits;

    explicit Session(const signs::ZodiacSign &row)
        : sign(row)
        , profile(row.profile->name.toString())
        , fortune(row.fortune->name.toString())
    {
        registry.setExit([this](int status) { exits << status; });
        registry.setObserver([this](const RegistryStep &step) {
            steps << step;
            if (step.kind == RegistryStep::Kind::Shown || step.kind == RegistryStep::Kind::Hidden)
                shownAfter << shownNow();
        });
    }

    bool shown(QStringView name) const { return registry.screen(name) && registry.screen(name)->isVisible(); }
    int shownNow() const
    {
        return (shown(u"Form12") ? expected::shown::menu : 0) |
               (shown(profile) ? expected::shown::profile : 0) |
               (shown(fortune) ? expected::shown::fortune : 0);
    }

    // The profile over the menu, as 選好了 leaves it.
    void profileOverMenu()
    {
        registry.Show(u"Form12");
        signs::ShowSignProfile(registry, sign.position);
    }
    // The fortune screen alone, as the fortune button leaves it: all three screens exist.
    void fortuneAlone()
    {
        profileOverMenu();
        registry.Show(fortune);
        registry.Hide(profile);
        registry.Hide(u"Form12");
    }
    void forget()
    {
        steps.clear();
        shownAfter.clear();
    }

    // False where the screen or the control is not there.
    [[nodiscard]] bool click(QStringView screen, QStringView control)
    {
        ui::Screen *live = registry.screen(screen);
        QWidget *widget = live ? live->control(control) : nullptr;
        if (widget)
            QTest::mouseClick(widget, Qt::LeftButton);
        return widget;
    }
};

const expected::Handler *handlerOf(QStringView screen, QStringView control)
{
    for (const expected::Handler *handler : allRows(&expected::Signs::handlers)) {
        if (handler->screen == screen && handler->control == control)
            return handler;
    }
    return nullptr;
}

} // namespace

class SignPagesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    // The screens, as described and as shown
    void screens_data();
    void screens();
    void controls_data();
    void controls();
    void focus_data();
    void focus();
    void manualPlacementKept();

    // The handlers
    void handlers_data();
    void handlers();
    void profileClosedBeforeTheWayBack_data();
    void profileClosedBeforeTheWayBack();
    void menuClosedBeforeTheFortune_data();
    void menuClosedBeforeTheFortune();

    // The texts
    void texts_data();
    void texts();
    void everyLongTextHasFigures();
    void textsInBig5();
};

void SignPagesTest::cleanup()
{
    QCOMPARE(windowsLeft(), QStringList());
}

void SignPagesTest::screens_data()
{
    QTest::addColumn<const expected::Screen *>("row");
    for (const expected::Screen *screen : allRows(&expected::Signs::screens))
        QTest::addRow("%s", qPrintable(screen->name.toString())) << screen;
}

void SignPagesTest::screens()
{
    QFETCH(const expected::Screen *, row);

    // The description, as the program lists it and as the catalogue reaches it.
    const ui::ScreenDescription *description = programScreen(row->name);
    QVERIFY(description);
    const signs::ZodiacSign *sign = signOf(row->name);
    QVERIFY(sign);
    const bool isProfile = sign->profile == description;
    QVERIFY(isProfile || sign->fortune == description);
    QCOMPARE(description->Caption.value_or(QStringView()), row->caption);
    QCOMPARE(description->clientWidth % ui::twipsPerPixel, 0);
    QCOMPARE(description->clientHeight % ui::twipsPerPixel, 0);
    QCOMPARE(QSize(ui::toPixels(description->clientWidth), ui::toPixels(description->clientHeight)),
             QSize(row->clientWidth, row->clientHeight));
    QCOMPARE(description->StartUpPosition,
             row->manualPlacement ? ui::StartPosition::Manual : ui::StartPosition::WindowsDefault);
    if (row->manualPlacement)
        QCOMPARE(QPoint(ui::toPixels(description->clientLeft), ui::toPixels(description->clientTop)),
                 row->clientTopLeft);
    QCOMPARE(description->BackColor, row->backColor);
    QCOMPARE(description->ForeColor, row->foreColor);
    QCOMPARE(description->FillColor, row->fillColor);
    QCOMPARE(description->scale.has_value(), row->scale.has_value());
    if (row->scale) {
        QCOMPARE(description->scale->left, row->scale->left);
        QCOMPARE(description->scale->top, row->scale->top);
        QCOMPARE(description->scale->width, row->scale->width);
        QCOMPARE(description->scale->height, row->scale->height);
    }
    if (row->picture) {
        QCOMPARE(description->Picture.has_value(), !row->picture->isEmpty());
        if (description->Picture) {
            QCOMPARE(description->Picture->format, ui::PictureFormat::Jpeg);
            QCOMPARE(QSize(description->Picture->width, description->Picture->height), *row->picture);
        }
    }
    QStringList names;
    for (const ui::ControlDescription &control : description->controls)
        names << control.name.toString();
    QStringList expectedNames;
    for (const expected::Control &control : row->controls)
        expectedNames << control.name.toString();
    QCOMPARE(names, expectedNames); // spelt and ordered as stored

    // The live screen.
    Session session(*sign);
    session.registry.Show(row->name);
    ui::Screen *live = session.registry.screen(row->name);
    QVERIFY(live);
    QCOMPARE(live->windowTitle(), row->caption.toString());
    QCOMPARE(live->size(), QSize(row->clientWidth, row->clientHeight));
    if (row->manualPlacement)
        QCOMPARE(live->geometry().topLeft(), row->clientTopLeft);

    // The client area where no control stands: the back colour, or the picture drawn from (0, 0).
    const QImage shown = render(live);
    const QImage picture = description->Picture ? pictureOf(*description->Picture) : QImage();
    QCOMPARE(picture.isNull() ? QSize() : picture.size(), row->picture.value_or(QSize()));
    int looked = 0;
    for (QPoint point : {QPoint(live->width() - 2, live->height() - 2), QPoint(live->width() - 2, 1),
                         QPoint(1, live->height() - 2), QPoint(live->width() / 2, live->height() - 2)}) {
        if (live->childAt(point))
            continue;
        ++looked;
        const bool onPicture = !picture.isNull() && QRect(QPoint(), picture.size()).contains(point);
        QVERIFY(onPicture || row->backColor);
        QCOMPARE(shown.pixelColor(point), onPicture ? picture.pixelColor(point) : row->backColor->toQColor());
    }
    QVERIFY2(looked > 0, "no free point to look at");

    // One picture in two places: the same asset, and the same pixels on screen.
    if (!row->samePictureAs.isEmpty()) {
        const ui::ControlDescription *image = ui::findControl(*description, row->samePictureAs);
        QVERIFY(image && image->Picture && description->Picture);
        QCOMPARE(image->Picture->resource, description->Picture->resource);
        const QRect corner(QPoint(), picture.size());
        for (const ui::ControlDescription &control : description->controls)
            QVERIFY2(!corner.intersects(QRect(ui::toPixels(control.rect.left), ui::toPixels(control.rect.top),
                                              ui::toPixels(control.rect.width),
                                              ui::toPixels(control.rect.height))),
                     qPrintable(control.name.toString()));
        QCOMPARE(render(live, corner), picture);
        QWidget *imageWidget = live->control(row->samePictureAs);
        QVERIFY(imageWidget);
        QCOMPARE(render(imageWidget), picture);
    }
}

void SignPagesTest::controls_data()
{
    QTest::addColumn<const expected::Screen *>("row");
    QTest::addColumn<int>("index");
    for (const expected::Screen *screen : allRows(&expected::Signs::screens)) {
        for (std::size_t i = 0; i < screen->controls.size(); ++i)
            QTest::addRow("%s %s", qPrintable(screen->name.toString()),
                          qPrintable(screen->controls[i].name.toString()))
                << screen << int(i);
    }
}

void SignPagesTest::controls()
{
    QFETCH(const expected::Screen *, row);
    QFETCH(int, index);
    const expected::Control &want = row->controls.at(std::size_t(index));
    using K = ui::ControlKind;

    // As described.
    const ui::ScreenDescription *description = programScreen(row->name);
    QVERIFY(description);
    const ui::ControlDescription &stored = description->controls[std::size_t(index)];
    QCOMPARE(stored.name, want.name);
    QCOMPARE(stored.kind, want.kind);
    QCOMPARE(stored.TabIndex, want.tabIndex);
    for (int twips : {stored.rect.left, stored.rect.top, stored.rect.width, stored.rect.height})
        QCOMPARE(twips % ui::twipsPerPixel, 0);
    const QRect pixels(ui::toPixels(stored.rect.left), ui::toPixels(stored.rect.top),
                       ui::toPixels(stored.rect.width), ui::toPixels(stored.rect.height));
    QCOMPARE(pixels, want.pixels);
    QVERIFY(QRect(0, 0, row->clientWidth, row->clientHeight).contains(pixels));
    for (const ui::ControlDescription &other : description->controls) {
        if (&other != &stored)
            QVERIFY2(
                !pixels.intersects(QRect(ui::toPixels(other.rect.left), ui::toPixels(other.rect.top),
                                         ui::toPixels(other.rect.width), ui::toPixels(other.rect.height))),
                qPrintable(other.name.toString()));
    }
    if (!want.caption.isEmpty())
        QCOMPARE(stored.Caption, want.caption);
    else if (want.kind != K::Image)
        QVERIFY(!stored.Caption.isEmpty()); // a long text: its figures are under texts()
    QCOMPARE(stored.BackColor, want.backColor);
    QCOMPARE(stored.ForeColor, want.foreColor);
    QCOMPARE(stored.MaskColor, want.maskColor);
    QCOMPARE(stored.Font.has_value(), want.font.has_value());
    if (want.font) {
        QCOMPARE(stored.Font->face, want.font->face);
        QCOMPARE(stored.Font->points, want.font->points);
        QCOMPARE(stored.Font->bold, want.font->bold);
        QCOMPARE(stored.Font->charset, 136);
    }
    QCOMPARE(stored.Alignment, want.alignment.value_or(ui::LabelAlignment::Left));
    QCOMPARE(stored.BorderStyle, want.border.value_or(ui::Border::None));
    QCOMPARE(stored.BackStyle, ui::LabelBackStyle::Opaque);
    QCOMPARE(stored.Picture.has_value(), want.picture.has_value());
    if (want.picture) {
        QCOMPARE(stored.Picture->format, ui::PictureFormat::Jpeg);
        QCOMPARE(QSize(stored.Picture->width, stored.Picture->height), *want.picture);
        // The control fits its picture exactly, with the border around it where it has one.
        const int border = stored.BorderStyle == ui::Border::FixedSingle ? 4 : 0;
        QCOMPARE(pixels.size(), *want.picture + QSize(border, border));
    }

    // As shown: found by the layer's case-free lookup under any spelling of its name.
    const signs::ZodiacSign *owner = signOf(row->name);
    QVERIFY2(owner, qPrintable(row->name.toString()));
    Session session(*owner);
    session.registry.Show(row->name);
    ui::Screen *live = session.registry.screen(row->name);
    QVERIFY(live);
    QWidget *widget = live->control(want.name);
    QVERIFY(widget);
    QCOMPARE(live->control(want.name.toString().toUpper()), widget);
    QCOMPARE(live->control(want.name.toString().toLower()), widget);
    QCOMPARE(widget->objectName(), want.name.toString());
    QCOMPARE(kindOf(widget), want.kind);
    QVERIFY(widget->isVisible());
    QCOMPARE(widget->geometry(), want.pixels);
    const bool focusable = want.kind == K::CommandButton;
    QCOMPARE(widget->focusPolicy() == Qt::NoFocus, !focusable);

    const QPalette standard = QApplication::palette();
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QCOMPARE(button->text(), stored.Caption.toString());
        // Drawn in the button colours, whatever it stores.
        if (want.backColor) {
            const QImage face = render(button);
            QVERIFY(face.pixelColor(6, face.height() / 2) != want.backColor->toQColor());
        }
    } else if (want.kind == K::Label) {
        auto *label = qobject_cast<QLabel *>(widget);
        QCOMPARE(label->text(), stored.Caption.toString());
        QVERIFY(label->autoFillBackground());
        QVERIFY2(want.backColor, "every label of a sign screen stores a back colour");
        QCOMPARE(label->palette().color(QPalette::Window), want.backColor->toQColor());
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 want.foreColor ? want.foreColor->toQColor() : standard.color(QPalette::ButtonText));
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
                 want.alignment == ui::LabelAlignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
        QCOMPARE(label->frameShape() != QFrame::NoFrame, want.border == ui::Border::FixedSingle);
    } else if (want.kind == K::Image) {
        auto *image = qobject_cast<QLabel *>(widget);
        QCOMPARE(image->pixmap().size(), *want.picture);
        const int border = want.border == ui::Border::FixedSingle ? 2 : 0;
        QCOMPARE(image->contentsRect(), QRect(QPoint(border, border), *want.picture));
        const QImage picture = pictureOf(*stored.Picture);
        QCOMPARE(render(image, image->contentsRect()), picture);
        return;
    }

    if (want.font) {
        // Qt keeps substitutes in lower case; the face found is spelt as installed.
        QCOMPARE(QFontInfo(widget->font()).family().toLower(),
                 QFont::substitute(want.font->face.toString()).toLower());
        QCOMPARE(widget->font().pixelSize(), qRound(want.font->points * 4 / 3));
        QCOMPARE(widget->font().bold(), want.font->bold);
    } else {
        QCOMPARE(QFontInfo(widget->font()).family(), QFontInfo(QApplication::font()).family());
        QCOMPARE(widget->font().pixelSize(), QApplication::font().pixelSize());
    }
}

void SignPagesTest::focus_data()
{
    screens_data();
}

void SignPagesTest::focus()
{
    QFETCH(const expected::Screen *, row);
    const QStringList order = [&] {
        QStringList names;
        for (QStringView name : row->focusOrder)
            names << name.toString();
        return names;
    }();

    const signs::ZodiacSign *owner = signOf(row->name);

    QVERIFY2(owner, qPrintable(row->name.toString()));

    Session session(*owner);
    session.registry.Show(row->name);
    ui::Screen *live = session.registry.screen(row->name);
    QVERIFY(live);
    QVERIFY(QTest::qWaitForWindowActive(live));
    // On the first show the lowest TabIndex that can take the focus holds it; labels take none.
    QCOMPARE(QApplication::focusWidget(), live->control(order.first()));

    auto focused = [&] { return live->focusWidget() ? live->focusWidget()->objectName() : QString(); };
    for (qsizetype step = 1; step <= order.size(); ++step) {
        QTest::keyClick(live->focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), order.at(step % order.size()));
    }
    QTest::keyClick(live->focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focused(), order.last());
}

void SignPagesTest::manualPlacementKept()
{
    const QPoint stored(164, 167); // (2460, 2505) twips
    Session session(signs::signAt(2));
    session.profileOverMenu();
    ui::Screen *aquarius = session.registry.screen(u"水瓶座");
    QVERIFY(aquarius);
    QCOMPARE(aquarius->geometry().topLeft(), stored);

    // Moved by the user, hidden and shown again: it stays where the user left it.
    aquarius->move(300, 211);
    const QPoint moved = aquarius->geometry().topLeft();
    QVERIFY(moved != stored);
    QVERIFY(session.click(u"水瓶座", u"Command2"));
    QVERIFY(session.click(u"水瓶座今年運勢", u"Command1"));
    QVERIFY(!aquarius->isVisible());
    signs::ShowSignProfile(session.registry, 2);
    QCOMPARE(session.registry.screen(u"水瓶座"), aquarius);
    QCOMPARE(aquarius->geometry().topLeft(), moved);

    // Closed by its close box: made afresh where its description puts it.
    aquarius->close();
    QVERIFY(!session.registry.screen(u"水瓶座"));
    signs::ShowSignProfile(session.registry, 2);
    QVERIFY(session.registry.screen(u"水瓶座"));
    QCOMPARE(session.registry.screen(u"水瓶座")->geometry().topLeft(), stored);
}

void SignPagesTest::handlers_data()
{
    QTest::addColumn<const expected::Handler *>("row");
    for (const expected::Handler *handler : allRows(&expected::Signs::handlers))
        QTest::addRow("%s.%s", qPrintable(handler->screen.toString()),
                      qPrintable(handler->control.toString()))
            << handler;
}

void SignPagesTest::handlers()
{
    QFETCH(const expected::Handler *, row);
    const signs::ZodiacSign *sign = signOf(row->screen);
    QVERIFY(sign);
    Session session(*sign);
    const bool onProfile = row->screen == sign->profile->name;
    if (onProfile)
        session.profileOverMenu();
    else
        session.fortuneAlone();
    QStringList exist{QStringLiteral("Form12"), session.profile};
    if (!onProfile)
        exist << session.fortune;
    session.forget();

    QVERIFY(session.click(row->screen, row->control));

    // The steps in order; a screen that does not exist yet is created by the step that names it.
    QList<RegistryStep> steps;
    QList<int> shownAfter;
    for (const expected::Step &step : row->steps) {
        const QString screen = step.screen.toString();
        if (!exist.contains(screen)) {
            steps << created(screen);
            exist << screen;
        }
        steps << reported(step);
        shownAfter << step.shownAfter;
    }
    QCOMPARE(session.steps, steps);
    for (qsizetype i = 0; i < shownAfter.size(); ++i) {
        if (shownAfter[i] != expected::shown::notChecked)
            QCOMPARE(session.shownAfter.value(i), shownAfter[i]);
    }
    QCOMPARE(session.exits, QList<int>());
}

void SignPagesTest::profileClosedBeforeTheWayBack_data()
{
    QTest::addColumn<const expected::Handler *>("row");
    QTest::addColumn<bool>("closeProfile");
    for (const signs::ZodiacSign &sign : signs::SignCatalogue) {
        const expected::Handler *back = handlerOf(sign.fortune->name, u"Command1");
        QVERIFY(back);
        const QString name = sign.name.toString();
        QTest::addRow("%s opened again, still shown", qPrintable(name)) << back << false;
        QTest::addRow("%s opened again, then closed", qPrintable(name)) << back << true;
    }
}

// The menu back beside the fortune screen (as 組員介紹 and the credits' back button bring it), the
// profile opened from it again, and maybe closed by its close box; then the fortune's back button.
void SignPagesTest::profileClosedBeforeTheWayBack()
{
    QFETCH(const expected::Handler *, row);
    QFETCH(bool, closeProfile);
    const signs::ZodiacSign *owner = signOf(row->screen);
    QVERIFY2(owner, qPrintable(row->screen.toString()));
    Session session(*owner);
    session.profileOverMenu();
    QVERIFY(session.click(session.profile, u"Command2"));
    session.registry.Show(u"Form12");
    signs::ShowSignProfile(session.registry, session.sign.position);
    QVERIFY(session.shown(session.profile) && session.shown(session.fortune));
    if (closeProfile) {
        session.registry.screen(session.profile)->close();
        QVERIFY(!session.registry.screen(session.profile));
    }
    session.forget();

    QVERIFY(session.click(session.fortune, u"Command1"));

    // Only a handler that names the profile touches it: it creates it afresh, hidden.
    bool namesProfile = false;
    QList<RegistryStep> steps;
    for (const expected::Step &step : row->steps) {
        if (step.screen == session.profile) {
            namesProfile = true;
            if (closeProfile)
                steps << created(session.profile);
        }
        steps << reported(step);
    }
    QCOMPARE(session.steps, steps);
    QVERIFY(session.shown(u"Form12"));
    QVERIFY(!session.shown(session.fortune));
    QCOMPARE(session.registry.screen(session.profile) != nullptr, namesProfile || !closeProfile);
    QCOMPARE(session.shown(session.profile), !namesProfile && !closeProfile);
}

void SignPagesTest::menuClosedBeforeTheFortune_data()
{
    QTest::addColumn<const expected::Handler *>("row");
    for (const signs::ZodiacSign &sign : signs::SignCatalogue) {
        const expected::Handler *toFortune = handlerOf(sign.profile->name, u"Command2");
        QVERIFY(toFortune);
        QTest::addRow("%s", qPrintable(sign.name.toString())) << toFortune;
    }
}

// The menu closed by its close box while the profile stands: the fortune button makes it afresh,
// hidden, and the way back shows it with every sign button up.
void SignPagesTest::menuClosedBeforeTheFortune()
{
    QFETCH(const expected::Handler *, row);
    const signs::ZodiacSign *owner = signOf(row->screen);
    QVERIFY2(owner, qPrintable(row->screen.toString()));
    Session session(*owner);
    session.registry.Show(u"Form12");
    QVERIFY(session.click(u"Form12", session.sign.menuButton));
    QVERIFY(session.click(u"Form12", u"Command1"));
    QVERIFY(session.shown(session.profile));
    QCOMPARE(session.registry.Value(u"Form12", session.sign.menuButton), -1);
    session.registry.screen(u"Form12")->close();
    session.forget();

    QVERIFY(session.click(session.profile, u"Command2"));
    QList<RegistryStep> steps;
    for (const expected::Step &step : row->steps) {
        if (step.screen == session.fortune || step.screen == u"Form12")
            steps << created(step.screen);
        steps << reported(step);
    }
    QCOMPARE(session.steps, steps);
    QVERIFY(session.registry.screen(u"Form12"));
    QVERIFY(!session.shown(u"Form12"));

    QVERIFY(session.click(session.fortune, u"Command1"));
    QVERIFY(session.shown(u"Form12"));
    for (const signs::ZodiacSign &sign : signs::SignCatalogue)
        QCOMPARE(session.registry.Value(u"Form12", sign.menuButton), 0);
}

void SignPagesTest::texts_data()
{
    QTest::addColumn<const expected::Text *>("row");
    for (const expected::Text *text : allRows(&expected::Signs::texts))
        QTest::addRow("%s.%s", qPrintable(text->screen.toString()), qPrintable(text->control.toString()))
            << text;
}

void SignPagesTest::texts()
{
    QFETCH(const expected::Text *, row);
    const ui::ScreenDescription *description = programScreen(row->screen);
    QVERIFY(description);
    const ui::ControlDescription *control = ui::findControl(*description, row->control);
    QVERIFY(control);
    QCOMPARE(control->kind, ui::ControlKind::Label);
    const QString text = control->Caption.toString();

    // CR LF only in pairs, never doubled, and at the end exactly where the table says.
    QCOMPARE(text.count(QLatin1Char('\r')), text.count(crlf));
    QCOMPARE(text.count(QLatin1Char('\n')), text.count(crlf));
    QVERIFY(!text.contains(crlf + crlf));
    QVERIFY(!text.startsWith(crlf));
    QCOMPARE(text.endsWith(crlf), row->endsWithBreak);
    QCOMPARE(QString(text).remove(crlf).size(), row->length);

    QStringList paragraphs = text.split(crlf);
    if (row->endsWithBreak)
        paragraphs.removeLast();
    QCOMPARE(paragraphs.size(), row->paragraphs);
    if (!row->lines.empty()) {
        QCOMPARE(paragraphs.size(), qsizetype(row->lines.size()));
        for (std::size_t i = 0; i < row->lines.size(); ++i) {
            const expected::Line &line = row->lines[i];
            const QString &got = paragraphs[qsizetype(i)];
            if (!line.exact.isEmpty()) {
                QCOMPARE(got, line.exact.toString());
                continue;
            }
            const QStringList items = got.split(QStringLiteral("、"));
            QCOMPARE(items.size(), line.items);
            for (const QString &item : items)
                QVERIFY2(!item.trimmed().isEmpty() && !item.contains(QStringLiteral("【")), qPrintable(got));
        }
    }
    if (!row->opensWith.isEmpty())
        QVERIFY(text.startsWith(row->opensWith));
    if (!row->mentions.isEmpty())
        QVERIFY(text.section(QStringLiteral("。"), 0, 0).contains(row->mentions));

    // Latin letters only where the table puts them, as whole words.
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]+"));
    QStringList words;
    for (const QRegularExpressionMatch &match : latinWord.globalMatch(text))
        words << match.captured();
    QCOMPARE(words.size(), row->latinWords);
}

void SignPagesTest::everyLongTextHasFigures()
{
    const std::vector<const expected::Text *> texts = allRows(&expected::Signs::texts);
    for (const signs::ZodiacSign &sign : signs::SignCatalogue) {
        for (const ui::ScreenDescription *screen : {sign.profile, sign.fortune}) {
            for (const ui::ControlDescription &control : screen->controls) {
                if (control.kind != ui::ControlKind::Label || control.Caption == u"星座故事" ||
                    control.Caption == screen->name)
                    continue;
                const auto figures =
                    std::count_if(texts.begin(), texts.end(), [&](const expected::Text *text) {
                        return text->screen == screen->name && text->control == control.name;
                    });
                QVERIFY2(figures == 1, qPrintable(screen->name.toString() + u'.' + control.name.toString()));
            }
        }
    }
}

void SignPagesTest::textsInBig5()
{
    QStringEncoder big5("Big5");
    QVERIFY2(big5.isValid(), "no Big5 converter in this Qt");
    for (const signs::ZodiacSign &sign : signs::SignCatalogue) {
        for (const ui::ScreenDescription *screen : {sign.profile, sign.fortune}) {
            QList<QStringView> texts{screen->Caption.value_or(QStringView())};
            for (const ui::ControlDescription &control : screen->controls)
                texts << control.Caption;
            for (QStringView text : texts) {
                for (qsizetype i = 0; i < text.size(); ++i) {
                    const QStringView character = text.mid(i, text[i].isHighSurrogate() ? 2 : 1);
                    const QByteArray bytes = big5.encode(character);
                    QVERIFY2(
                        !big5.hasError() && QString(QStringDecoder("Big5").decode(bytes)) == character,
                        qPrintable(screen->name.toString() + QStringLiteral(": ") + character.toString()));
                }
                QVERIFY(!text.contains(u'&'));
            }
        }
    }
}

ZODIAC_TEST_MAIN(SignPagesTest)
#include "tst_sign_pages.moc"
