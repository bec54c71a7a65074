/*
 * Decides where recordings go and what they are called, and writes the JSON side file next to each
 * one. The folder comes from the settings if it can be used now and otherwise from application
 * data. Names are built in steps: the title is cleaned, joined to a local time stamp, and numbered
 * until the path is free.
 */
#include "recording/recordingnaming.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace qiv {

QString defaultRecordingsFolder()
{
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                               .filePath(QStringLiteral("Recordings"));
    QDir().mkpath(folder);
    return folder;
}

QString configuredRecordingFolder(QSettings &settings)
{
    // The folder is looked at on each call, so a drive that was unplugged counts again as soon as
    // it is back; the setting itself is left alone.
    const QString chosen = settings.value(QStringLiteral("recording/folder")).toString();
    return !chosen.isEmpty() && QFileInfo(chosen).isDir() ? chosen : QString();
}

bool recordingFolderUnreachable(QSettings &settings)
{
    return !settings.value(QStringLiteral("recording/folder")).toString().isEmpty()
           && configuredRecordingFolder(settings).isEmpty();
}

QString recordingsFolder(QSettings &settings)
{
    const QString chosen = configuredRecordingFolder(settings);
    return chosen.isEmpty() ? defaultRecordingsFolder() : chosen;
}

void writeRecordingSideFile(const QString &partPath, const QDateTime &startedAt,
                            double durationSeconds)
{
    const QFileInfo info(partPath);
    QJsonObject object;
    object.insert(QStringLiteral("title"), info.completeBaseName());
    object.insert(QStringLiteral("file"), info.fileName());
    object.insert(QStringLiteral("startedAt"), startedAt.toUTC().toString(Qt::ISODate));
    object.insert(QStringLiteral("durationSeconds"), durationSeconds);
    // Only the last suffix is dropped, which matters because the time stamp has dots: a name
    // ending in "20.15.30.mp4" gives one ending in "20.15.30.json".
    QSaveFile file(info.dir().filePath(info.completeBaseName() + QStringLiteral(".json")));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
    if (!file.commit())
        qWarning("recording: the side file of %s could not be written", qUtf8Printable(partPath));
}

namespace recordingnaming {

namespace {

bool isForbidden(QChar c)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    return forbidden.contains(c) || c.category() == QChar::Other_Control;
}

QString trimSpacesAndDots(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    auto trimmable = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('.'); };
    while (begin < end && trimmable(text.at(begin)))
        ++begin;
    while (end > begin && trimmable(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

// " News: 8/9 ... " becomes "News 8 9": the colon and slash turn to spaces, runs of space shrink
// to one, then the ends are trimmed. A title made up only of such characters comes out empty.
QString cleanTitle(const QString &title)
{
    QString text = title;
    for (QChar &c : text) {
        if (isForbidden(c))
            c = QLatin1Char(' ');
    }
    text = trimSpacesAndDots(text.simplified());
    // The cut at 60 can leave a space or dot at the new end, so the ends are trimmed again.
    return trimSpacesAndDots(text.left(60));
}

QString fileName(const QString &title, const QDateTime &startedAt, const QString &suffix)
{
    // Dots stand in the time because a colon is not allowed in file names on Windows.
    const QString stamp = startedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    const QString clean = cleanTitle(title);
    const QString name = clean.isEmpty() ? QStringLiteral("Program %1").arg(stamp)
                                         : QStringLiteral("Program %1 - %2").arg(stamp, clean);
    return name + QLatin1Char('.') + suffix;
}

QString uniquePath(const QString &folder, const QString &title, const QDateTime &startedAt,
                   const QString &suffix, const std::function<bool(const QString &)> &exists)
{
    const auto taken = exists ? exists
                              : std::function<bool(const QString &)>([](const QString &path) {
                                    return QFileInfo::exists(path);
                                });
    const QDir dir(folder);
    const QString name = fileName(title, startedAt, suffix);
    QString path = dir.filePath(name);
    const QString stem = name.left(name.size() - suffix.size() - 1);
    // The name is looked up, not reserved: two calls before the first file exists return the same
    // path. A second "a.mp4" becomes "a (2).mp4".
    for (int n = 2; taken(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).%3").arg(stem).arg(n).arg(suffix));
    return path;
}

} // namespace recordingnaming

} // namespace qiv
