// The program's start, then every screen on its first Show, each reached by a click on the
// control that asks for it, the way a user goes: prints the time from each click to the
// screen's first complete paint, and the peak memory once all have been seen. Then every screen
// but Form1 (nothing shows it again) once more, hidden until then, the same way. With
// --long-session, then the resident memory before and after 500 round trips menu → profile →
// fortune → back, and after 200 profile screens closed by their close box and created afresh.
#include "bench/paint_watch.h"
#include "shell/program.h"
#include "shell/screen_registry.h"
#include "signs/sign_catalogue.h"
#include "ui/runtime.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bench::PaintWatch *application = nullptr;
shell::ScreenRegistry *registry = nullptr;
std::int64_t createdNs = 0; // when the screen awaited was last created

[[noreturn]] void giveUp(const QString &what)
{
    std::fprintf(stderr, "bench_screens: %s\n", what.toUtf8().constData());
    std::exit(1);
}

bench::PaintWatch::IsTarget screenNamed(QStringView name)
{
    return [name = name.toString()](QWidget *window) {
        auto *screen = dynamic_cast<ui::Screen *>(window);
        return screen && ui::sameName(screen->description().name, name);
    };
}

ui::Screen &liveScreen(QStringView name)
{
    ui::Screen *screen = registry->screen(name);
    if (!screen)
        giveUp(QStringLiteral("no live screen %1").arg(name));
    return *screen;
}

QWidget &control(QStringView screen, QStringView name)
{
    QWidget *found = liveScreen(screen).control(name);
    if (!found)
        giveUp(QStringLiteral("no control %1 on %2").arg(name, screen));
    return *found;
}

// A left click in the middle of a widget, delivered as the window system would hand it on.
void click(QWidget &widget)
{
    const QPointF local = QRectF(widget.rect()).center();
    const QPointF global = widget.mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

// What the window system asks for when the user uses a window's close box.
void closeByItsBox(QWidget &window)
{
    QCloseEvent close;
    QApplication::sendEvent(window.windowHandle(), &close);
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        // As the event loop would: a window closed by its box goes now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void awaitPaint(const char *visit, QStringView screen, std::int64_t clickedNs)
{
    const std::int64_t deadline = clickedNs + 10'000'000'000;
    while (application->armed()) {
        QCoreApplication::processEvents();
        if (bench::nowNs() > deadline)
            giveUp(QStringLiteral("%1 was never painted").arg(screen));
    }
    // Click to paint, and of that the part until the screen had been built.
    std::printf("%s %s %lld %lld\n", visit, screen.toUtf8().constData(),
                static_cast<long long>(application->paintedNs() - clickedNs),
                static_cast<long long>(createdNs >= clickedNs ? createdNs - clickedNs : -1));
    settle();
}

void timedClick(QWidget &widget, QStringView screen)
{
    if (registry->screen(screen))
        giveUp(QStringLiteral("%1 exists before its first Show").arg(screen));
    application->arm(screenNamed(screen));
    const std::int64_t clickedNs = bench::nowNs();
    click(widget);
    awaitPaint("screen", screen, clickedNs);
}

// A screen shown again: hidden since its last Show, without its own picture meanwhile.
void timedRevisit(QWidget &widget, QStringView screen)
{
    const ui::Screen &hidden = liveScreen(screen);
    if (hidden.isVisible())
        giveUp(QStringLiteral("%1 is not hidden before it is shown again").arg(screen));
    if (hidden.holdsPicture())
        giveUp(QStringLiteral("%1 holds its picture while hidden").arg(screen));
    application->arm(screenNamed(screen));
    const std::int64_t clickedNs = bench::nowNs();
    click(widget);
    awaitPaint("revisit", screen, clickedNs);
}

// Every sign in menu order: its button, 選好了 to its profile and the fortune button to its
// fortune, both timed as given, then back to the menu.
void everySignsRoad(void (*timed)(QWidget &, QStringView))
{
    for (const signs::ZodiacSign &sign : signs::SignCatalogue) {
        click(control(u"Form12", sign.menuButton));
        settle();
        timed(control(u"Form12", u"Command1"), sign.profile->name);
        timed(control(sign.profile->name, u"Command2"), sign.fortune->name);
        click(control(sign.fortune->name, u"Command1"));
        settle();
    }
}

void roundTrip(const signs::ZodiacSign &sign)
{
    click(control(u"Form12", sign.menuButton));
    settle();
    click(control(u"Form12", u"Command1"));
    settle();
    click(control(sign.profile->name, u"Command2"));
    settle();
    click(control(sign.fortune->name, u"Command1"));
    settle();
}

void closedAndCreatedAfresh(const signs::ZodiacSign &sign)
{
    click(control(u"Form12", sign.menuButton));
    settle();
    click(control(u"Form12", u"Command1"));
    settle();
    closeByItsBox(liveScreen(sign.profile->name));
    settle();
    if (registry->screen(sign.profile->name))
        giveUp(QStringLiteral("%1 outlived its close box").arg(sign.profile->name));
}

void longSession()
{
    std::printf("rss start %ld\n", bench::residentKiB());
    for (int round = 0; round < 500; ++round)
        roundTrip(signs::SignCatalogue[std::size_t(round) % signs::SignCatalogue.size()]);
    std::printf("rss rounds %ld\n", bench::residentKiB());
    for (int round = 0; round < 200; ++round)
        closedAndCreatedAfresh(signs::SignCatalogue[std::size_t(round) % signs::SignCatalogue.size()]);
    std::printf("rss closes %ld\n", bench::residentKiB());
}

} // namespace

int main(int argc, char *argv[])
{
    const bool withLongSession = argc > 1 && std::strcmp(argv[argc - 1], "--long-session") == 0;
    bench::PaintWatch watch(argc, argv);
    application = &watch;
    ui::Runtime runtime(watch, shell::programIdentity);
    shell::ScreenRegistry screens(shell::programScreens());
    registry = &screens;
    screens.setObserver([](const shell::ScreenRegistry::Step &step) {
        if (step.kind == shell::ScreenRegistry::Step::Kind::Created)
            createdNs = bench::nowNs();
    });

    // Form1 comes up when the greeting box's OK has been clicked.
    std::int64_t okClickedNs = 0;
    watch.arm([](QWidget *window) { return qobject_cast<QMessageBox *>(window) != nullptr; },
              [&](std::int64_t) {
                  auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                  if (!box)
                      giveUp(QStringLiteral("the greeting box is not the modal window"));
                  watch.arm(screenNamed(u"Form1"));
                  okClickedNs = bench::nowNs();
                  click(*box->button(QMessageBox::Ok));
              });
    screens.start(shell::startUpScreen);
    awaitPaint("screen", u"Form1", okClickedNs);

    timedClick(control(u"Form1", u"Image1"), u"Form12");
    timedClick(control(u"Form12", u"Command3"), u"Form2");
    click(control(u"Form2", u"Command1"));
    settle();
    everySignsRoad(timedClick);

    for (const ui::ScreenDescription *description : shell::programScreens())
        liveScreen(description->name);
    std::printf("hwm %ld\n", bench::peakResidentKiB());

    timedRevisit(control(u"Form12", u"Command3"), u"Form2");
    timedRevisit(control(u"Form2", u"Command1"), u"Form12");
    everySignsRoad(timedRevisit);

    if (withLongSession)
        longSession();
    std::fflush(stdout);
    return 0;
}
