#include "import/deckrasterizer.h"

#include "model/responsivewait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPdfDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cmath>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>
#endif

namespace qiv::DeckRasterizer {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv::DeckRasterizer", text);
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
// programs it started (LibreOffice's launcher hands over to soffice.bin).
void startInOwnGroup(QProcess &process)
{
#ifdef Q_OS_UNIX
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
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
                                   int finishTimeoutMs)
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
    if (!process.waitForFinished(finishTimeoutMs)) {
        killGroup(process);
        qWarning("import: LibreOffice timed out converting a deck");
        setError(error, tr("LibreOffice timed out converting the deck."));
        return {};
    }
    if (!QFileInfo::exists(pdf)) {
        setError(error, tr("LibreOffice did not produce a PDF for this deck."));
        return {};
    }
    return renderPdfPages(pdf, outputFolder, error);
}

QStringList renderPdfPages(const QString &pdfPath, const QString &outputFolder, QString *error)
{
    QPdfDocument document(nullptr);
    if (document.load(pdfPath) != QPdfDocument::Error::None) {
        setError(error, tr("Could not open the PDF for rendering."));
        return {};
    }
    const int pageCount = document.pageCount();
    if (pageCount <= 0) {
        setError(error, tr("The document has no pages."));
        return {};
    }
    const QDir folder(outputFolder);
    QStringList pages;
    for (int page = 0; page < pageCount; ++page) {
        QSizeF points = document.pagePointSize(page);
        if (points.width() <= 0 || points.height() <= 0)
            points = QSizeF(1280, 720);
        const double scale = std::min(1920.0 / points.width(), 1080.0 / points.height());
        const QSize size(std::max(1, int(points.width() * scale)),
                         std::max(1, int(points.height() * scale)));
        const QImage image = document.render(page, size);
        if (image.isNull())
            continue;
        const QString file = folder.absoluteFilePath(
                QStringLiteral("page-%1.png").arg(page + 1, 3, 10, QLatin1Char('0')));
        if (image.save(file, "PNG"))
            pages.append(file);
    }
    if (pages.isEmpty())
        setError(error, tr("Rendered no pages."));
    return pages;
}

QStringList rasterize(const QString &path, const QString &outputFolder, QString *error)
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
        return renderPdfPages(path, outputFolder, error);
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
    return convertWithLibreOffice(soffice, path, outputFolder, error);
}

QStringList rasterizeResponsively(const QString &path, const QString &outputFolder, QString *error)
{
    QStringList pages;
    QString reason;
    waitResponsively("qiv-deck", [&] { pages = rasterize(path, outputFolder, &reason); });
    if (error)
        *error = reason;
    return pages;
}

} // namespace qiv::DeckRasterizer
