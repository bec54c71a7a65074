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

namespace qiv {

namespace {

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
    in.close();
    const qsizetype firstBreak = tail.indexOf('\n');
    tail = firstBreak < 0 ? QByteArray() : tail.mid(firstBreak + 1);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write(tail);
    out.commit();
}

void append(const QString &name, const QByteArray &bytes)
{
    const QString folder = dataFolder();
    if (folder.isEmpty())
        return;
    QMutexLocker lock(&writerMutex());
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    const qint64 cap = g_cap.load();
    const QFileInfo info(path);
    if (info.exists() && info.size() + bytes.size() > cap)
        cutBack(path, cap);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(bytes);
}

QString stampWithMs()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

} // namespace

void writeDetectionLog(const QString &text)
{
    append(QStringLiteral("detection.log"),
           QString(stampWithMs() + QLatin1String("  ") + text + QLatin1Char('\n')).toUtf8());
}

void writeLessonLog(const QString &text)
{
    const QString stamp
            = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    append(QStringLiteral("detection.log"),
           QString(stamp + QLatin1Char(' ') + text + QLatin1Char('\n')).toUtf8());
}

void appendDiagnosticsRecord(const QString &heard, const QString &body)
{
    append(QStringLiteral("detection-diag.log"),
           QString(stampWithMs() + QLatin1String("  heard: ") + heard + QLatin1Char('\n') + body)
                   .toUtf8());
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
