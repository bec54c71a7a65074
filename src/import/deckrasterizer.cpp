#include "import/deckrasterizer.h"

#include "model/responsivewait.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>


#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace qiv::DeckRasterizer {

namespace {

QString tr(const char *text, const char *comment = nullptr, int n = -1)
{
    return QCoreApplication::translate("qiv::DeckRasterizer", text, comment, n);
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

QString lowerSuffix(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

QString missingLibreOfficeMessage(const QString &path)
{
    return tr("LibreOffice is required to import %1 files. Install it from "
              "https://www.libreoffice.org/download/, then re-import.")
            .arg(QFileInfo(path).suffix().toUpper());
}

// The converter runs in a process group of its own, so that a time-out also ends the
// programs it started (LibreOffice's launcher hands over to soffice.bin); it is ended when the
// thread that started it ends, so that one left looping outlives no program that was killed.
void startInOwnGroup(QProcess &process)
{
#ifdef Q_OS_UNIX
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::setpgid(0, 0);
#ifdef Q_OS_LINUX
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(1);
#endif
    });
#else
    Q_UNUSED(process);
#endif
}

void killGroup(QProcess &process)
{
#ifdef Q_OS_UNIX
    if (process.processId() > 0)
        ::kill(-pid_t(process.processId()), SIGKILL);
#endif
    process.kill();
    process.waitForFinished(5000);
}

QString pdfPathFor(const QString &path, const QString &outputFolder)
{
    return QDir(outputFolder)
            .absoluteFilePath(QFileInfo(path).completeBaseName() + QStringLiteral(".pdf"));
}

bool stopAsked(const Run *run)
{
    return run && run->stop && run->stop->load();
}

QString cancelled(Run *run)
{
    if (run)
        run->cancelled = true;
    return tr("The import of the deck was cancelled.");
}

enum class Waited { Finished, TimedOut, Stopped };

// Waits up to ms for the process to end, looking every 100 ms whether the run is to stop; a
// process that does not end in time, or is to stop, is killed with its group.
Waited waitWatching(QProcess &process, int ms, const Run *run)
{
    QElapsedTimer waited;
    waited.start();
    while (!process.waitForFinished(100) && process.state() != QProcess::NotRunning) {
        if (stopAsked(run)) {
            killGroup(process);
            return Waited::Stopped;
        }
        if (waited.elapsed() >= ms) {
            killGroup(process);
            return Waited::TimedOut;
        }
    }
    return Waited::Finished;
}

} // namespace

bool isDeckSuffix(const QString &suffix)
{
    static const QStringList suffixes{QStringLiteral("pdf"), QStringLiteral("pptx"),
                                      QStringLiteral("ppt"), QStringLiteral("ppsx"),
                                      QStringLiteral("pps"), QStringLiteral("key"),
                                      QStringLiteral("odp"), QStringLiteral("otp")};
    return suffixes.contains(suffix.toLower());
}

bool isPowerPointSuffix(const QString &suffix)
{
    static const QStringList suffixes{QStringLiteral("pptx"), QStringLiteral("ppt"),
                                      QStringLiteral("ppsx"), QStringLiteral("pps"),
                                      QStringLiteral("odp")};
    return suffixes.contains(suffix.toLower());
}

bool isDeckFile(const QString &path)
{
    return isDeckSuffix(QFileInfo(path).suffix());
}

bool needsConversion(const QString &path)
{
    return lowerSuffix(path) != QLatin1String("pdf");
}

bool canRasterize(const QString &path)
{
    const QString suffix = lowerSuffix(path);
    return suffix == QLatin1String("pdf") || libreOfficeAvailable()
           || (isPowerPointSuffix(suffix) && powerPointAvailable());
}

bool converterMissing(const QString &path)
{
    return !canRasterize(path);
}

QString findSoffice()
{
    const QString fromEnv = qEnvironmentVariable("QIV_SOFFICE");
    if (!fromEnv.isEmpty() && QFileInfo::exists(fromEnv))
        return fromEnv;
    for (const char *name : {"soffice", "soffice.com", "soffice.exe"}) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        if (!found.isEmpty())
            return found;
    }
    for (const char *path : {"C:/Program Files/LibreOffice/program/soffice.exe",
                             "C:/Program Files (x86)/LibreOffice/program/soffice.exe"}) {
        if (QFileInfo::exists(QLatin1String(path)))
            return QLatin1String(path);
    }
    return QString();
}

bool libreOfficeAvailable()
{
    return !findSoffice().isEmpty();
}

// PowerPoint's automation object is registered only on Windows; there is none here.
bool powerPointAvailable()
{
    if (qEnvironmentVariable("QIV_POWERPOINT") == QLatin1String("0"))
        return false;
    return false;
}

QStringList powerShellArguments()
{
    static const QString script = QStringLiteral(
            "$ErrorActionPreference = 'Stop'\n"
            "$app = New-Object -ComObject PowerPoint.Application\n"
            "try {\n"
            "  $pres = $app.Presentations.Open($env:QIV_PPT_IN, -1, 0, 0)\n"
            "  try { $pres.SaveAs($env:QIV_PPT_OUT, 32) } finally { $pres.Close() }\n"
            "} finally {\n"
            "  if ($app.Presentations.Count -eq 0) { $app.Quit() }\n"
            "  [void][System.Runtime.InteropServices.Marshal]::ReleaseComObject($app)\n"
            "}\n");
    QByteArray utf16;
    utf16.reserve(script.size() * 2);
    for (const QChar c : script) {
        utf16.append(char(c.unicode() & 0xff));
        utf16.append(char(c.unicode() >> 8));
    }
    return {QStringLiteral("-NoProfile"),       QStringLiteral("-NonInteractive"),
            QStringLiteral("-ExecutionPolicy"), QStringLiteral("Bypass"),
            QStringLiteral("-EncodedCommand"),  QString::fromLatin1(utf16.toBase64())};
}

QStringList convertWithPowerPoint(const QString &path, const QString &outputFolder, QString *error)
{
    const QString powershell = QStandardPaths::findExecutable(QStringLiteral("powershell.exe"));
    if (!powershell.isEmpty() && powerPointAvailable()) {
        const QString pdf = pdfPathFor(path, outputFolder);
        if (QFileInfo::exists(pdf) && !QFile::remove(pdf)) {
            setError(error, tr("PowerPoint could not convert this deck."));
            return {};
        }
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QIV_PPT_IN"),
                   QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
        env.insert(QStringLiteral("QIV_PPT_OUT"), QDir::toNativeSeparators(pdf));
        process.setProcessEnvironment(env);
        startInOwnGroup(process);
        process.start(powershell, powerShellArguments());
        if (process.waitForStarted(converterStartTimeoutMs)) {
            if (!process.waitForFinished(converterFinishTimeoutMs)) {
                killGroup(process);
            } else if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
                       && QFileInfo::exists(pdf)) {
                return renderPdfPages(pdf, outputFolder, error);
            }
        }
    }
    setError(error, tr("PowerPoint could not convert this deck."));
    return {};
}

QStringList convertWithLibreOffice(const QString &soffice, const QString &path,
                                   const QString &outputFolder, QString *error, int startTimeoutMs,
                                   int finishTimeoutMs, Run *run)
{
    // A profile of its own, so that a running LibreOffice or another conversion does not
    // capture this one.
    QTemporaryDir profile;
    QStringList arguments;
    if (profile.isValid()) {
        arguments << QStringLiteral("-env:UserInstallation=")
                             + QString::fromUtf8(QUrl::fromLocalFile(profile.path())
                                                         .toEncoded(QUrl::FullyEncoded));
    }
    arguments << QStringLiteral("--headless") << QStringLiteral("--convert-to")
              << QStringLiteral("pdf") << QStringLiteral("--outdir")
              << QDir(outputFolder).absolutePath() << path;

    // A PDF left by an earlier conversion must not pass for this one's output.
    const QString pdf = pdfPathFor(path, outputFolder);
    if (QFileInfo::exists(pdf) && !QFile::remove(pdf)) {
        setError(error, tr("LibreOffice did not produce a PDF for this deck."));
        return {};
    }

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    startInOwnGroup(process);
    process.start(soffice, arguments);
    if (!process.waitForStarted(startTimeoutMs)) {
        setError(error, tr("Could not launch LibreOffice."));
        return {};
    }
    switch (waitWatching(process, finishTimeoutMs, run)) {
    case Waited::Stopped:
        setError(error, cancelled(run));
        return {};
    case Waited::TimedOut:
        qWarning("import: LibreOffice timed out converting a deck");
        setError(error, tr("LibreOffice timed out converting the deck."));
        return {};
    case Waited::Finished:
        break;
    }
    if (!QFileInfo::exists(pdf)) {
        setError(error, tr("LibreOffice did not produce a PDF for this deck."));
        return {};
    }
    return renderPdfPages(pdf, outputFolder, error, run);
}

QString pageRendererProgram()
{
    if (QCoreApplication::instance()) {
        const QString beside
                = QCoreApplication::applicationDirPath() + QStringLiteral("/qiv-deck-pages");
        if (QFileInfo(beside).isExecutable())
            return beside;
    }
#ifdef QIV_DECK_PAGES_BUILT
    const QString built = QStringLiteral(QIV_DECK_PAGES_BUILT);
    if (QFileInfo(built).isExecutable())
        return built;
#endif
    return {};
}

QStringList renderPdfPages(const QString &pdfPath, const QString &outputFolder, QString *error,
                           Run *run, int openTimeoutMs, int renderTimeoutMs)
{
    const QString program = pageRendererProgram();
    if (program.isEmpty()) {
        setError(error, tr("The page renderer qiv-deck-pages is missing, so no deck can be "
                           "imported."));
        return {};
    }
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    startInOwnGroup(process);
    process.start(program, {pdfPath, outputFolder, QString::number(maxDeckPages)});
    if (!process.waitForStarted(converterStartTimeoutMs)) {
        setError(error, tr("Could not open the PDF for rendering."));
        return {};
    }
    const QDir folder(outputFolder);
    QStringList pages;
    int pageCount = -1;
    QByteArray pending;
    const auto readLines = [&] {
        pending += process.readAllStandardOutput();
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            if (line.startsWith("pages "))
                pageCount = line.mid(6).toInt();
            else if (line.startsWith("page ") && line.mid(5).toInt() >= 1)
                pages.append(folder.absoluteFilePath(pageFileName(line.mid(5).toInt())));
        }
    };
    QElapsedTimer clock;
    clock.start();
    while (process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        readLines();
        if (process.state() == QProcess::NotRunning)
            break;
        if (stopAsked(run)) {
            killGroup(process);
            setError(error, cancelled(run));
            return {};
        }
        // A file that never opens (the PDF library looping in its page tree) is no PDF; one
        // that opens but takes too long to render is refused.
        if (clock.elapsed() >= (pageCount < 0 ? openTimeoutMs : renderTimeoutMs)) {
            killGroup(process);
            qWarning("import: the page renderer took too long with %s", qPrintable(pdfPath));
            if (pageCount < 0) {
                setError(error, tr("Could not open the PDF for rendering."));
                return {};
            }
            if (run)
                run->refused = true;
            setError(error, tr("Rendering the deck's pages took longer than %n second(s), so it "
                               "was stopped.",
                               nullptr, renderTimeoutMs / 1000));
            return {};
        }
    }
    process.waitForFinished(1000);
    readLines();
    const bool crashed = process.exitStatus() != QProcess::NormalExit;
    if (!crashed && process.exitCode() == 3) {
        if (run)
            run->refused = true;
        setError(error, tr("The deck has %1 pages, and a deck may have at most %2, so it was "
                           "not imported.")
                                .arg(pageCount)
                                .arg(maxDeckPages));
        return {};
    }
    if (crashed || process.exitCode() != 0 || pageCount < 0) {
        setError(error, tr("Could not open the PDF for rendering."));
        return {};
    }
    if (pageCount == 0) {
        setError(error, tr("The document has no pages."));
        return {};
    }
    if (pages.isEmpty())
        setError(error, tr("Rendered no pages."));
    return pages;
}

QStringList rasterize(const QString &path, const QString &outputFolder, QString *error, Run *run)
{
    if (error)
        error->clear();
    if (!QFileInfo::exists(path)) {
        setError(error, tr("File not found: %1").arg(path));
        return {};
    }
    if (!QDir().mkpath(outputFolder) || !QFileInfo(outputFolder).isDir()) {
        setError(error, tr("Could not create the output folder."));
        return {};
    }
    const QString suffix = lowerSuffix(path);
    if (suffix == QLatin1String("pdf"))
        return renderPdfPages(path, outputFolder, error, run);
    if (isPowerPointSuffix(suffix) && powerPointAvailable()) {
        const QStringList pages = convertWithPowerPoint(path, outputFolder, error);
        if (!pages.isEmpty())
            return pages;
        if (!libreOfficeAvailable())
            return {};
        if (error)
            error->clear();
    }
    const QString soffice = findSoffice();
    if (soffice.isEmpty()) {
        setError(error, missingLibreOfficeMessage(path));
        return {};
    }
    return convertWithLibreOffice(soffice, path, outputFolder, error, converterStartTimeoutMs,
                                  converterFinishTimeoutMs, run);
}

QStringList rasterizeResponsively(const QString &path, const QString &outputFolder, QString *error,
                                  const std::function<bool()> &keepGoing, Run *run)
{
    QStringList pages;
    QString reason;
    Run here;
    Run &used = run ? *run : here;
    waitResponsively(
            "qiv-deck",
            [&](const std::atomic_bool &stop) {
                used.stop = &stop;
                pages = rasterize(path, outputFolder, &reason, &used);
            },
            keepGoing);
    used.stop = nullptr;
    if (error)
        *error = reason;
    return pages;
}

} // namespace qiv::DeckRasterizer
