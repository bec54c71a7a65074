/*
 * Sends each line to the Qt logging category and to a file that is opened, appended to and closed
 * again every time. Refusals first pass a table that counts repeats by key. That table is static
 * and has no lock, so calls must come from one thread.
 */
#include "remote/remotelog.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace qiv {

namespace {

Q_LOGGING_CATEGORY(lcRemote, "qiv.remote")

constexpr qint64 kMaxLogBytes = 1024 * 1024;
constexpr qint64 kRefusalIntervalMs = 10000;
// Keys kept for holding back repeated refusals; a device with many addresses cannot
// make the table grow without bound.
constexpr int kMaxRefusalKeys = 256;

struct Held
{
    QElapsedTimer last;
    int suppressed = 0;
};

QHash<QString, Held> &heldRefusals()
{
    static QHash<QString, Held> held;
    return held;
}

// When the folder or the file cannot be opened the line is missing from the file, and the caller
// is not told.
void appendToFile(const QString &line)
{
    const QString path = remoteLogPath();
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    if (QFileInfo(path).size() > kMaxLogBytes) {
        // QFile::rename() does not overwrite, so the older file has to go first. One older file is
        // kept.
        QFile::remove(path + QStringLiteral(".1"));
        QFile::rename(path, path + QStringLiteral(".1"));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    file.write((QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QStringLiteral("  ")
                + line + QLatin1Char('\n'))
                       .toUtf8());
}

} // namespace

QString remoteLogPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/remote.log");
}

void logRemote(const QString &line)
{
    qCInfo(lcRemote).noquote() << "remote:" << line;
    appendToFile(line);
}

void logRemoteRefusal(const QString &key, const QString &line)
{
    QHash<QString, Held> &held = heldRefusals();
    auto it = held.find(key);
    if (it != held.end() && it->last.elapsed() < kRefusalIntervalMs) {
        ++it->suppressed;
        return;
    }
    if (it == held.end()) {
        // Clearing also forgets the held-back counts, and the next refusal of any key is logged at
        // once.
        if (held.size() >= kMaxRefusalKeys)
            held.clear();
        it = held.insert(key, Held());
    }
    // Refusals of one key at 0, 3, 7 and 12 s log the first, hold back two and log the last with
    // "(and 2 more since)".
    const int suppressed = it->suppressed;
    it->suppressed = 0;
    it->last.start();
    logRemote(suppressed > 0 ? QStringLiteral("%1 (and %2 more since)").arg(line).arg(suppressed)
                             : line);
}

} // namespace qiv
