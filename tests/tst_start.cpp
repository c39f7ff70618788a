// The built program started as a user starts it, in a child process: what it says and how it
// goes on when its display or its fonts are missing.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The test's own environment without a display, so that the platform is the usual one.
QProcessEnvironment withoutDisplay(const QTemporaryDir &scratch)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt takes QT_QPA_PLATFORM before its own choice of platform, so a value inherited from the
    // test run would decide the outcome.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // A Wayland client can find a socket in the runtime directory even with WAYLAND_DISPLAY unset.
    // An empty directory rules that out, so scratch must outlive the child.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch.path());
    return environment;
}

QStringList lines(const QByteArray &output)
{
    // The newline that ends the output would otherwise add an empty last piece: "a\n" counts as
    // one line, not two.
    return QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class StartTest : public QObject {
    Q_OBJECT

private slots:
    void noDisplayEndsWithOneLine_data();
    void noDisplayEndsWithOneLine();
    void noChineseFontIsNamedAndRunsOn();
};

void StartTest::noDisplayEndsWithOneLine_data()
{
    QTest::addColumn<QString>("display"); // empty: not set
    QTest::addColumn<QString>("named");
    QTest::newRow("DISPLAY not set") << QString() << QStringLiteral("DISPLAY is not set");
    // The expected text includes the quotation marks, so the message has to quote the display's
    // name.
    QTest::newRow("a display with no server") << QStringLiteral(":4093") << QStringLiteral("\":4093\"");
}

void StartTest::noDisplayEndsWithOneLine()
{
    QFETCH(QString, display);
    QFETCH(QString, named);
    // For ":4093" this looks for the socket /tmp/.X11-unix/X4093. With a server there, the program
    // could open its window instead of ending.
    if (!display.isEmpty() && QFile::exists(QStringLiteral("/tmp/.X11-unix/X") + display.mid(1)))
        QSKIP("a server answers on that display here");

    QTemporaryDir scratch;
    QProcessEnvironment environment = withoutDisplay(scratch);
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZODIAC_PROGRAM), {});
    // False also when the program could not be started, not only after the 60 seconds.
    QVERIFY(program.waitForFinished(60000));
    // The exit code means something only after a normal exit, so a crash or an abort has to be
    // ruled out first.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QStringList said = lines(program.readAllStandardError());
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.front().contains(named), qPrintable(said.front()));
}

void StartTest::noChineseFontIsNamedAndRunsOn()
{
    // A font configuration with Latin faces alone.
    QTemporaryDir scratch;
    QFile configuration(scratch.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(configuration.open(QIODevice::WriteOnly));
    configuration.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                                       "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                                       "  <cachedir>%1</cachedir>\n</fontconfig>\n")
                            .arg(scratch.filePath(QStringLiteral("cache")))
                            .toUtf8());
    // Closing writes out the buffered text, which the child must find complete.
    configuration.close();

    QProcessEnvironment environment = withoutDisplay(scratch);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // This file takes the place of the system's font configuration, so Chinese fonts installed on
    // the machine stay unseen.
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), configuration.fileName());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZODIAC_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    QByteArray said;
    // The condition is evaluated again and again, and each read empties the channel. Adding to
    // said keeps a message that arrives in pieces.
    QTRY_VERIFY_WITH_TIMEOUT((said += program.readAllStandardError()).contains("fonts-arphic-uming"), 60000);
    QStringList named;
    for (const QString &line : lines(said)) {
        if (line.contains(u"fonts-arphic-ukai") && line.contains(u"fonts-arphic-uming"))
            named << line;
    }
    QCOMPARE(named.size(), 1);
    // It goes on to the greeting box, which waits for its user.
    QVERIFY(!program.waitForFinished(1000));
    // The program is still running here; it is ended and waited for before its QProcess and the
    // scratch directory go.
    program.kill();
    program.waitForFinished();
}

QTEST_GUILESS_MAIN(StartTest)
#include "tst_start.moc"
