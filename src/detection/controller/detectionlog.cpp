/*
 * Appends time-stamped text to two log files through one routine, append(), which formats, trims
 * and writes under a single mutex. The public writers differ only in the file name and in the
 * callback that builds their text. That callback runs with the mutex held, so it must not log
 * anything itself: the mutex is not recursive. When the folder is unknown or the file cannot be
 * opened, the text is dropped and the caller is not told.
 */
#include "detection/controller/detectionlog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>

#include <atomic>
#include <functional>

namespace qiv {

namespace {

// Atomic because setDetectionLogCap() changes it without taking the writer mutex; a new cap takes
// effect at the next append.
std::atomic<qint64> g_cap{kDetectionLogCapBytes};

QMutex &writerMutex()
{
    static QMutex mutex;
    return mutex;
}

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString pathIn(const QString &name)
{
    const QString folder = dataFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

// Keeps the newest half of the file, starting at a line boundary.
void cutBack(const QString &path, qint64 cap)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return;
    const qint64 keep = cap / 2;
    if (in.size() > keep)
        in.seek(in.size() - keep);
    QByteArray tail = in.readAll();
    // Closed before the replacement below, since Windows can refuse to replace a file that is
    // still open.
    in.close();
    // The seek can land inside a line or a multi-byte UTF-8 character, so everything up to the
    // first line break goes. With no break at all, nothing is kept.
    const qsizetype firstBreak = tail.indexOf('\n');
    tail = firstBreak < 0 ? QByteArray() : tail.mid(firstBreak + 1);
    // The old log stays in place until commit() swaps in the shortened one.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write(tail);
    out.commit();
}

QString stampWithMs()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QString stampToSecond()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// The line is formatted under the lock, so time stamps in the file never go backwards and the
// time-zone lookup of the C library is not entered from two threads at once.
void append(const QString &name, const std::function<QString()> &format)
{
    const QString folder = dataFolder();
    if (folder.isEmpty())
        return;
    QMutexLocker lock(&writerMutex());
    const QByteArray bytes = format().toUtf8();
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    const qint64 cap = g_cap.load();
    const QFileInfo info(path);
    // Counts the new bytes too: with a cap of 1000, a 900-byte file and a 150-byte record, at most
    // the last 500 bytes stay before the record is added.
    if (info.exists() && info.size() + bytes.size() > cap)
        cutBack(path, cap);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(bytes);
}

} // namespace

void writeDetectionLog(const QString &text)
{
    append(QStringLiteral("detection.log"), [&]() -> QString {
        return stampWithMs() + QLatin1String("  ") + text + QLatin1Char('\n');
    });
}

void writeLessonLog(const QString &text)
{
    append(QStringLiteral("detection.log"), [&]() -> QString {
        return stampToSecond() + QLatin1Char(' ') + text + QLatin1Char('\n');
    });
}

void appendDiagnosticsRecord(const QString &heard, const QString &body)
{
    append(QStringLiteral("detection-diag.log"), [&]() -> QString {
        return stampWithMs() + QLatin1String("  heard: ") + heard + QLatin1Char('\n') + body;
    });
}

void setDetectionLogCap(qint64 bytes)
{
    g_cap.store(bytes > 0 ? bytes : kDetectionLogCapBytes);
}

qint64 detectionLogCap()
{
    return g_cap.load();
}

QString detectionLogPath()
{
    return pathIn(QStringLiteral("detection.log"));
}

QString detectionDiagnosticsLogPath()
{
    return pathIn(QStringLiteral("detection-diag.log"));
}

} // namespace qiv
