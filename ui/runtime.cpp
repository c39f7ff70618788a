#include "ui/runtime.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>

#include <cstdio>

namespace ui {

namespace {

constexpr int defaultFontPixels = 12; // 9 points: the size the screens were laid out for

const QString *runningProgram = nullptr; // the name given to the live Runtime

} // namespace

void installFontSubstitutions()
{
    const auto substitute = [](const QString &stored, const QString &standIn) {
#ifdef Q_OS_WIN
        // Windows in Traditional Chinese has the stored faces themselves.
        if (QFontDatabase::hasFamily(stored))
            return;
#endif
        QFont::insertSubstitution(stored, standIn);
    };
    substitute(QStringLiteral("標楷體"), QStringLiteral("AR PL UKai TW"));
    substitute(QStringLiteral("新細明體"), QStringLiteral("AR PL UMing TW"));
}

QString substituteFace(const QString &face)
{
    return QFont::substitute(face);
}

Runtime::Runtime(QApplication &application, const ProgramIdentity &program)
    : programName_(program.name.toString())
{
    runningProgram = &programName_;
    application.setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
    QFont font(QStringLiteral("新細明體"));
    font.setPixelSize(defaultFontPixels);
    QApplication::setFont(font);
    if (translator_.load(QLocale(QLocale::Chinese, QLocale::Taiwan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator_);
    QApplication::setWindowIcon(QIcon(program.iconResource.toString()));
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
    box.setWindowModality(Qt::ApplicationModal);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

void reportFatalError(const QString &message)
{
    const QString program = runningProgram ? *runningProgram : QString();
    std::fprintf(stderr, "%s: %s\n", program.toUtf8().constData(), message.toUtf8().constData());
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Critical, program, QStringLiteral("執行階段錯誤：%1").arg(message),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace ui
