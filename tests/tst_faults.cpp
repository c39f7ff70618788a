// Damaged pictures and missing fonts. A damaged picture is the run time's fatal error: the
// program runs as a child process here, so that its real box, its words on standard error
// and its exit status can be seen from outside.
#include "shell/program.h"
#include "shell/screen_registry.h"
#include "tests/box_answerer.h"
#include "tests/fixture_screens.h"
#include "tests/suite.h"
#include "ui/controls.h"
#include "ui/runtime.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <cstdio>

namespace {

struct Fault {
    const char *name;
    ui::PictureAsset picture;
};

constexpr Fault faults[] = {
    {"missing", {u":/faults/missing.jpg", ui::PictureFormat::Jpeg, 100, 120}},
    {"truncated-jpeg", {u":/faults/truncated.jpg", ui::PictureFormat::Jpeg, 1024, 768}},
    {"truncated-bmp", {u":/faults/truncated.bmp", ui::PictureFormat::Bmp, 480, 360}},
    {"not-a-picture", {u":/faults/not-a-picture.jpg", ui::PictureFormat::Jpeg, 100, 120}},
    {"wrong-size", {u":/assets/menu.jpg", ui::PictureFormat::Jpeg, 100, 120}},
    {"wrong-format", {u":/assets/opening.bmp", ui::PictureFormat::Jpeg, 480, 360}},
};

// A child's answerer of the fatal box reports on standard output what the box said and whether
// a screen stood behind it.
void reportEachBox(BoxAnswerer &boxes)
{
    boxes.whileOpen = [](const BoxAnswerer::Seen &box) {
        std::printf("BOX\t%s\t%s\t%d\n", qPrintable(box.title), qPrintable(box.text),
                    int(!box.screensBehind.isEmpty()));
        std::fflush(stdout);
    };
}

// The child: the program's own start-up over a screen whose picture is damaged, either as the
// start-up screen itself or reached by a click once the event loop runs.
int runChild(int argc, char *argv[], const QByteArray &fault, bool fromHandler)
{
    QApplication application(argc, argv);
    ui::Runtime runtime(application, shell::programIdentity);

    const auto *found =
        std::find_if(std::begin(faults), std::end(faults), [&](const Fault &f) { return fault == f.name; });
    if (found == std::end(faults))
        return 99;
    const fixture::BrokenPictureScreen broken(found->picture);
    const ui::ScreenDescription *screens[] = {&fixture::start, &fixture::other, &broken.description};
    shell::ScreenRegistry registry(screens);

    BoxAnswerer boxes(BoxAnswerer::Way::Ok, 10);
    reportEachBox(boxes);
    // A timer is not fired again while its own slot runs, so the click that opens the box comes
    // from a timer of its own.
    QTimer press;
    press.setInterval(10);
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (ui::Screen *shown = registry.screen(u"Start"); shown && shown->isVisible()) {
            press.stop();
            static_cast<QPushButton *>(shown->control(u"Command5"))->click();
        }
    });
    press.start();

    registry.start(fromHandler ? u"Start" : u"Broken");
    if (registry.hasEnded())
        return registry.exitStatus();
    return QApplication::exec();
}

// The child: a screen whose own picture, a file, is cut short while the screen is hidden, so
// that decoding it again for the next Show fails.
int runReShowChild(int argc, char *argv[], const QString &path)
{
    QApplication application(argc, argv);
    ui::Runtime runtime(application, shell::programIdentity);
    const ui::ScreenDescription backdrop{.name = u"Backdrop",
                                         .Caption = u"底圖",
                                         .clientWidth = 3000,
                                         .clientHeight = 3000,
                                         .Picture =
                                             ui::PictureAsset{path, ui::PictureFormat::Jpeg, 1024, 768}};
    const ui::ScreenDescription *screens[] = {&fixture::start, &backdrop};
    shell::ScreenRegistry registry(screens);
    BoxAnswerer boxes(BoxAnswerer::Way::Ok, 10);
    reportEachBox(boxes);
    registry.Show(u"Start");
    registry.Show(u"Backdrop");
    registry.Hide(u"Backdrop");
    QFile picture(path);
    if (!picture.resize(picture.size() / 2))
        return 98;
    registry.Show(u"Backdrop");
    return registry.hasEnded() ? registry.exitStatus() : 0;
}

// Whether every character of a text is drawn by a real glyph of some installed face.
bool everyGlyphFound(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (quint32 index : run.glyphIndexes()) {
            if (index == 0)
                return false;
            ++glyphs;
        }
    }
    return glyphs == text.size();
}

// The child: the menu on a machine without the Kai face. Prints the family asked for in its
// place and whether the menu's title still finds every glyph.
int runFontChild(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ui::Runtime runtime(application, shell::programIdentity);
    shell::ScreenRegistry registry(shell::programScreens());
    registry.setExit([](int) {});
    registry.Show(u"Form12");
    auto *title = qobject_cast<QLabel *>(registry.screen(u"Form12")->control(u"Label1"));
    std::printf("%s\t%s\n", qPrintable(ui::installedFamily(u"標楷體")),
                everyGlyphFound(title->text(), title->font()) ? "readable" : "unreadable");
    return 0;
}

} // namespace

class FaultsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void damagedPictureIsFatal_data();
    void damagedPictureIsFatal();
    void damagedWhileHiddenIsFatal();
    void unknownFaceFallsBackReadably_data();
    void unknownFaceFallsBackReadably();
    void missingStandInKeepsScreensReadable();

private:
    // Runs the program as a child and expects its fatal box for a picture of a screen.
    void expectFatalBox(const QStringList &arguments, QStringView screen, const QString &resource);
};

void FaultsTest::cleanup()
{
    QCOMPARE(windowsLeft(), QStringList());
}

void FaultsTest::damagedPictureIsFatal_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("fromHandler");
    QTest::addColumn<QString>("resource");
    for (const Fault &fault : faults) {
        for (bool fromHandler : {false, true}) {
            QTest::addRow("%s, %s", fault.name, fromHandler ? "reached by a click" : "at the start")
                << QString::fromLatin1(fault.name) << fromHandler << fault.picture.resource.toString();
        }
    }
}

void FaultsTest::damagedPictureIsFatal()
{
    QFETCH(QString, fault);
    QFETCH(bool, fromHandler);
    QFETCH(QString, resource);
    expectFatalBox(
        {QStringLiteral("--fault-child"), fault, fromHandler ? QStringLiteral("handler") : QString()},
        u"Broken", resource);
}

void FaultsTest::damagedWhileHiddenIsFatal()
{
    // Decoded again for the next Show, the picture of a hidden screen may fail as at creation.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("backdrop.jpg"));
    QVERIFY(QFile::copy(QStringLiteral(":/assets/credits.jpg"), path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    expectFatalBox({QStringLiteral("--reshow-child"), path}, u"Backdrop", path);
}

void FaultsTest::expectFatalBox(const QStringList &arguments, QStringView screen, const QString &resource)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(child.waitForStarted());
    QVERIFY2(child.waitForFinished(60000), "the program hung");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit); // no crash
    QCOMPARE(child.exitCode(), 1);

    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QStringList boxes = out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(boxes.size(), 1);
    const QStringList box = boxes.first().split('\t');
    QCOMPARE(box.value(1), QStringLiteral("霓光手札"));
    const QString message = box.value(2);
    QVERIFY2(message.contains(QStringLiteral("畫面「%1」").arg(screen)) && message.contains(resource),
             qPrintable(message));
    QCOMPARE(box.value(3), QStringLiteral("0")); // no half-drawn window behind the box

    // The same words on standard error, and nothing else of the program's.
    const QStringList errors =
        QString::fromUtf8(child.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    const QStringList ours = errors.filter(QStringLiteral("霓光手札: "));
    QCOMPARE(ours.size(), 1);
    QVERIFY2(message.endsWith(ours.first().section(": ", 1)), qPrintable(ours.first()));
}

void FaultsTest::unknownFaceFallsBackReadably_data()
{
    QTest::addColumn<QString>("face");
    QTest::newRow("a face nobody has") << "不存在的字型";
    QTest::newRow("a Latin name nobody has") << "No Such Face";
}

void FaultsTest::unknownFaceFallsBackReadably()
{
    QFETCH(QString, face);
    const QFont font = ui::makeFont({.face = face, .points = 14.25});
    QCOMPARE(font.pixelSize(), 19);
    QVERIFY(!QFontInfo(font).family().isEmpty());
    QVERIFY(everyGlyphFound(QStringLiteral("星座故事：魔羯座的神話"), font));
}

void FaultsTest::missingStandInKeepsScreensReadable()
{
    // A machine without the Kai face: fontconfig told to pass over its file.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile config(dir.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                 "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                 "  <selectfont><rejectfont><glob>*/ukai.ttc</glob></rejectfont></selectfont>\n"
                 "</fontconfig>\n");
    config.close();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--font-child")});
    QVERIFY(child.waitForStarted());
    QVERIFY2(child.waitForFinished(60000), "the program hung");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    const QStringList said = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split('\t');
    QCOMPARE(said, (QStringList{QStringLiteral("標楷體"), QStringLiteral("readable")}));
    QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], "--fault-child") == 0)
        return runChild(argc, argv, argv[2], argc >= 4 && qstrcmp(argv[3], "handler") == 0);
    if (argc >= 3 && qstrcmp(argv[1], "--reshow-child") == 0)
        return runReShowChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc >= 2 && qstrcmp(argv[1], "--font-child") == 0)
        return runFontChild(argc, argv);
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    ui::Runtime runtime(application, shell::programIdentity);
    FaultsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faults.moc"
