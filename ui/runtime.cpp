#include "ui/runtime.h"

#include "ui/defaults.h"
#include "ui/press_guard.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QStyleFactory>

#include <algorithm>
#include <cstdio>

namespace ui {

namespace {

// A box is drawn in the run time's colours, font and style, like the screens.
void runBox(QMessageBox &box)
{
    // Each part of the box for itself: what it made before inherits no font set on the box.
    applyDefaults(box); // a box draws its icon afresh in a new style
    for (QWidget *part : box.findChildren<QWidget *>())
        applyDefaults(*part);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

const QString *runningProgram = nullptr; // the name given to the live Runtime

struct StandIn {
    QStringView face;
    QStringView family;
};

// Traditional-Chinese faces of the same kind; without them Qt picks a Simplified-Chinese Kai.
constexpr StandIn standIns[] = {
    {u"標楷體", u"AR PL UKai TW"},
    {u"新細明體", u"AR PL UMing TW"},
};

bool isStandIn(QStringView family)
{
    return std::any_of(std::begin(standIns), std::end(standIns),
                       [&](const StandIn &standIn) { return standIn.family == family; });
}

} // namespace

QString resolveFace(QStringView face, const QStringList &installed)
{
    if (installed.contains(face, Qt::CaseInsensitive))
        return face.toString();
    for (const StandIn &standIn : standIns) {
        if (standIn.face == face && installed.contains(standIn.family, Qt::CaseInsensitive))
            return standIn.family.toString();
    }
    return face.toString();
}

QString installedFamily(QStringView face)
{
    // A family that is not installed costs fontconfig a fallback search on every new font.
    static QHash<QString, QString> resolved;
    const QString stored = face.toString();
    auto found = resolved.constFind(stored);
    if (found == resolved.constEnd())
        found = resolved.insert(stored, resolveFace(face, QFontDatabase::families()));
    return *found;
}

QFont faceFont(QStringView face, int pixelSize)
{
    const QString family = installedFamily(face);
    QFont font(family);
    font.setPixelSize(pixelSize);
    // FreeType's auto-hinter would otherwise run on every new glyph of the unhinted stand-ins.
    if (isStandIn(family))
        font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Runtime::Runtime(QApplication &application, const ProgramIdentity &program)
    : programName_(program.name.toString())
{
    runningProgram = &programName_;
    application.setQuitOnLastWindowClosed(false);
    guardDoubleClicks(application);
    // What the desktop chose at start-up gives way to the run time's own; each screen and box
    // also holds these itself, against a theme that applies its choice later.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(systemColours());
    QApplication::setFont(defaultFont());
    if (translator_.load(QLocale(QLocale::Chinese, QLocale::Taiwan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator_);
    QApplication::setWindowIcon(QIcon(program.iconResource.toString()));
    QGuiApplication::setDesktopFileName(program.desktopEntry.toString());
}

Runtime::~Runtime()
{
    if (runningProgram == &programName_)
        runningProgram = nullptr;
}

void runMessageBox(const MessageBoxRequest &request)
{
    const QMessageBox::Icon icon =
        request.code == questionBox ? QMessageBox::Question : QMessageBox::Information;
    QMessageBox box(icon, request.title.toString(), request.prompt.toString(), QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    runBox(box);
}

void reportFatalError(const QString &message)
{
    const QString program = runningProgram ? *runningProgram : QString();
    std::fprintf(stderr, "%s: %s\n", program.toUtf8().constData(), message.toUtf8().constData());
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Critical, program, QStringLiteral("執行階段錯誤：%1").arg(message),
                    QMessageBox::Ok);
    runBox(box);
}

} // namespace ui
