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

    // The screens: the shape every sign's pages share, and the cases set apart
    void signs_data();
    void profileShape_data() { signs_data(); }
    void profileShape();
    void fortuneShape_data() { signs_data(); }
    void fortuneShape();
    void capricornBackButtonInButtonColours();
    void backButtonStoredAsCommand1_data();
    void backButtonStoredAsCommand1();
    void leoShowsItsPictureTwice();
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

namespace {

QRect pixelsOf(const ui::ControlDescription &control)
{
    return {control.rect.left / 15, control.rect.top / 15, control.rect.width / 15, control.rect.height / 15};
}

// No two controls overlap, and all lie inside the client area, as every sign screen has them.
QString crowding(const ui::ScreenDescription &screen)
{
    const QRect client(0, 0, screen.clientWidth / 15, screen.clientHeight / 15);
    for (const ui::ControlDescription &control : screen.controls) {
        if (!client.contains(pixelsOf(control)))
            return control.name.toString() + QStringLiteral(" reaches beyond the client area");
        for (const ui::ControlDescription &other : screen.controls) {
            if (&other != &control && pixelsOf(other).intersects(pixelsOf(control)))
                return control.name.toString() + QStringLiteral(" overlaps ") + other.name.toString();
        }
    }
    return {};
}

bool isFont(const std::optional<ui::FontSpec> &font, QStringView face, std::optional<double> points = {})
{
    return font && font->face == face && font->charset == 136 && (!points || font->points == *points);
}

} // namespace

void SignPagesTest::signs_data()
{
    QTest::addColumn<int>("position");
    for (const signs::ZodiacSign &sign : signs::SignCatalogue)
        QTest::addRow("%s", qPrintable(sign.name.toString())) << sign.position;
}

// The shape that every profile screen has, whatever its sign gives it.
void SignPagesTest::profileShape()
{
    QFETCH(int, position);
    const signs::ZodiacSign &sign = signs::signAt(position);
    const ui::ScreenDescription &profile = *sign.profile;
    QCOMPARE(programScreen(sign.name), &profile);
    QCOMPARE(profile.name, sign.name);
    QCOMPARE(profile.Caption.value_or(QStringView()), sign.name);
    QVERIFY(profile.BackColor);
    QCOMPARE(profile.Picture.has_value(), sign.name == u"獅子座");
    QCOMPARE(profile.StartUpPosition == ui::StartPosition::Manual, sign.name == u"水瓶座");
    QCOMPARE(crowding(profile), QString());

    // Six controls, one for each role.
    QStringList names;
    for (const ui::ControlDescription &control : profile.controls)
        names << control.name.toString();
    names.sort();
    QCOMPARE(names, (QStringList{"Command1", "Command2", "Image1", "Label1", "Label2", "Label3"}));

    const ui::ControlDescription *back = ui::findControl(profile, u"Command1");
    const ui::ControlDescription *onward = ui::findControl(profile, u"Command2");
    QVERIFY(back && onward);
    QCOMPARE(back->kind, ui::ControlKind::CommandButton);
    QCOMPARE(onward->kind, ui::ControlKind::CommandButton);
    QCOMPARE(onward->Caption, sign.fortune->name);
    QVERIFY(back->TabIndex && onward->TabIndex);
    QVERIFY(*back->TabIndex < *onward->TabIndex); // the back button takes the focus first

    // The heading, the story and the traits, in whichever of the three labels the sign puts them.
    int headings = 0, stories = 0, traits = 0;
    for (QStringView label : {u"Label1", u"Label2", u"Label3"}) {
        const ui::ControlDescription *control = ui::findControl(profile, label);
        QVERIFY(control);
        QCOMPARE(control->kind, ui::ControlKind::Label);
        QVERIFY(control->BackColor);
        if (control->Caption == u"星座故事") {
            ++headings;
            QVERIFY(isFont(control->Font, u"標楷體", 24));
            QCOMPARE(control->Alignment, ui::LabelAlignment::Centre);
        } else if (control->Caption.count(u'【') == 2 && control->Caption.count(u'】') == 2) {
            ++traits;
            QVERIFY2(isFont(control->Font, u"新細明體"), qPrintable(label.toString()));
        } else {
            ++stories;
            QVERIFY2(isFont(control->Font, u"新細明體"), qPrintable(label.toString()));
            QVERIFY(!control->Caption.contains(u'【'));
        }
    }
    QCOMPARE(headings, 1);
    QCOMPARE(stories, 1);
    QCOMPARE(traits, 1);

    const ui::ControlDescription *image = ui::findControl(profile, u"Image1");
    QVERIFY(image && image->Picture);
    QCOMPARE(image->kind, ui::ControlKind::Image);
    QCOMPARE(image->Picture->format, ui::PictureFormat::Jpeg);
    QCOMPARE(image->Picture->width, 100);
    QVERIFY(image->Picture->height == 120 || image->Picture->height == 125);
}

// The shape that every fortune screen has.
void SignPagesTest::fortuneShape()
{
    QFETCH(int, position);
    const signs::ZodiacSign &sign = signs::signAt(position);
    const ui::ScreenDescription &fortune = *sign.fortune;
    QCOMPARE(programScreen(fortune.name), &fortune);
    QCOMPARE(fortune.name.toString(), sign.name.toString() + QStringLiteral("今年運勢"));
    QCOMPARE(fortune.Caption.value_or(QStringView()), fortune.name);
    QVERIFY(!fortune.BackColor);
    QCOMPARE(fortune.StartUpPosition, ui::StartPosition::WindowsDefault);
    QCOMPARE(crowding(fortune), QString());

    // A large picture that covers the whole client area and is cut off at its edges.
    QVERIFY(fortune.Picture);
    QCOMPARE(fortune.Picture->format, ui::PictureFormat::Jpeg);
    const QSize picture(fortune.Picture->width, fortune.Picture->height);
    QVERIFY2(picture == QSize(1024, 768) || picture == QSize(800, 600), qPrintable(fortune.name.toString()));
    QVERIFY(picture.width() * 15 > fortune.clientWidth && picture.height() * 15 > fortune.clientHeight);

    // The back button, the fortune text and the title, in this order.
    QCOMPARE(fortune.controls.size(), std::size_t(3));
    const ui::ControlDescription &back = fortune.controls[0];
    const ui::ControlDescription &text = fortune.controls[1];
    const ui::ControlDescription &title = fortune.controls[2];
    QVERIFY(ui::sameName(back.name, u"Command1"));
    QCOMPARE(back.kind, ui::ControlKind::CommandButton);
    QCOMPARE(text.name, u"Label2");
    QCOMPARE(text.kind, ui::ControlKind::Label);
    QVERIFY(isFont(text.Font, u"新細明體"));
    QCOMPARE(title.name, u"Label1");
    QCOMPARE(title.kind, ui::ControlKind::Label);
    QCOMPARE(title.Caption, fortune.name);
    QVERIFY(isFont(title.Font, u"新細明體", 36));
    QCOMPARE(title.Alignment, ui::LabelAlignment::Centre);
}

// 魔羯座's back button stores a black back colour; it is drawn in the button colours like every
// other button, its caption legible.
void SignPagesTest::capricornBackButtonInButtonColours()
{
    const ui::ControlDescription *stored = ui::findControl(*signs::signAt(1).profile, u"Command1");
    QVERIFY(stored && stored->BackColor);
    QCOMPARE(*stored->BackColor, ui::OleColor{0x00000000});
    Session session(signs::signAt(1));
    session.profileOverMenu();
    ui::Screen *live = session.registry.screen(u"魔羯座");
    QVERIFY(live);
    auto *button = qobject_cast<QPushButton *>(live->control(u"Command1"));
    QVERIFY(button);
    const QImage face = render(button);
    const QColor beside = face.pixelColor(6, face.height() / 2);
    QVERIFY(beside != QColor(Qt::black));
    QVERIFY(beside.lightness() > 128);
    // The caption's strokes, well darker than the face, in the middle third of the button.
    int ink = 0;
    for (int y = face.height() / 3; y < 2 * face.height() / 3; ++y) {
        for (int x = face.width() / 3; x < 2 * face.width() / 3; ++x)
            ink += face.pixelColor(x, y).lightness() < beside.lightness() - 80;
    }
    QVERIFY2(ink > 2, "no dark caption on the face");
}

void SignPagesTest::backButtonStoredAsCommand1_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("雙魚座今年運勢") << 3;
    QTest::newRow("獅子座今年運勢") << 8;
}

// Stored as command1, it is Command1 for every lookup and binding.
void SignPagesTest::backButtonStoredAsCommand1()
{
    QFETCH(int, position);
    const signs::ZodiacSign &sign = signs::signAt(position);
    QCOMPARE(sign.fortune->controls[0].name, u"command1");
    QCOMPARE(ui::findControl(*sign.fortune, u"Command1"), &sign.fortune->controls[0]);
    Session session(sign);
    session.fortuneAlone();
    session.forget();
    ui::Screen *live = session.registry.screen(session.fortune);
    QVERIFY(live);
    QVERIFY(live->control(u"Command1"));
    QCOMPARE(live->control(u"Command1")->objectName(), QStringLiteral("command1"));
    QVERIFY(session.click(session.fortune, u"Command1"));
    QVERIFY(session.shown(u"Form12"));
    QVERIFY(!session.shown(session.fortune));
}

// 獅子座 shows its picture twice: as the screen's own Picture at the top-left corner, clear of
// every control, and by Image1; one and the same asset, the same pixels on screen.
void SignPagesTest::leoShowsItsPictureTwice()
{
    const ui::ScreenDescription &leo = *signs::signAt(8).profile;
    const ui::ControlDescription *image = ui::findControl(leo, u"Image1");
    QVERIFY(image && image->Picture && leo.Picture);
    QCOMPARE(image->Picture->resource, leo.Picture->resource);
    const QImage picture = pictureOf(*leo.Picture);
    QVERIFY(!picture.isNull());
    const QRect corner(QPoint(), picture.size());
    for (const ui::ControlDescription &control : leo.controls)
        QVERIFY2(!corner.intersects(pixelsOf(control)), qPrintable(control.name.toString()));

    Session session(signs::signAt(8));
    session.profileOverMenu();
    ui::Screen *live = session.registry.screen(u"獅子座");
    QVERIFY(live && live->control(u"Image1"));
    QCOMPARE(render(live, corner), picture);
    QCOMPARE(render(live->control(u"Image1")), picture);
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
