#include "store/storesafety.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace qiv::StoreSafety {

namespace {

constexpr auto backupPrefix = QLatin1String("library-");
constexpr int stampLength = 20;
const std::array<QLatin1String, 3> sideFileEndings{QLatin1String("-wal"), QLatin1String("-shm"),
                                                   QLatin1String("-journal")};

QString databaseFolder(const BackupPolicy &policy)
{
    return QFileInfo(policy.databasePath).absolutePath();
}

QString pendingPath(const BackupPolicy &policy)
{
    return quarantineFolder(policy) + QLatin1String("/pending.json");
}

// Whether two files hold the same bytes; a file that cannot be read counts as empty.
bool sameBytes(const QString &a, const QString &b)
{
    QFile fileA(a);
    QFile fileB(b);
    const bool openA = fileA.open(QIODevice::ReadOnly);
    const bool openB = fileB.open(QIODevice::ReadOnly);
    if ((openA ? fileA.size() : 0) != (openB ? fileB.size() : 0))
        return false;
    if (!openA || !openB)
        return true; // both empty
    constexpr qint64 chunk = 1 << 20;
    while (!fileA.atEnd()) {
        if (fileA.read(chunk) != fileB.read(chunk))
            return false;
    }
    return true;
}

// The UTC time in a backup's stamp, or an invalid time.
QDateTime stampTime(const QString &stamp)
{
    if (stamp.size() != stampLength || stamp.at(10) != u'T' || stamp.at(19) != u'Z')
        return {};
    const QDate date = QDate::fromString(stamp.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(stamp.mid(11, 8), QStringLiteral("HH-mm-ss"));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, QTimeZone::utc());
}

// Syncs a file's (or folder's) data to disk; false when it cannot be opened or synced.
bool syncToDisk(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A second name for the file (a hard link), or else a synced copy. The file at from stays.
bool keepCopy(const QString &from, const QString &to)
{
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    return QFile::copy(from, to) && syncToDisk(to);
}

QString quarantineDestination(const BackupPolicy &policy, const QDateTime &time)
{
    const QFileInfo info(policy.databasePath);
    QString suffix = info.suffix();
    if (suffix.isEmpty())
        suffix = QStringLiteral("db");
    return uniqueBackupPath(quarantineFolder(policy),
                            info.completeBaseName() + u'-' + backupTimestamp(time), suffix);
}

} // namespace

QString backupsFolder(const BackupPolicy &policy)
{
    return databaseFolder(policy) + QLatin1String("/Library Backups");
}

QString quarantineFolder(const BackupPolicy &policy)
{
    return databaseFolder(policy) + QLatin1String("/Quarantine");
}

QString backupTimestamp(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH-mm-ss'Z'"));
}

QString uniqueBackupPath(const QString &folder, const QString &base, const QString &suffix)
{
    QString path = folder + u'/' + base + u'.' + suffix;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + u'/' + base + u'-' + QString::number(n) + u'.' + suffix;
    return path;
}

bool vacuumInto(QSqlDatabase connection, const QString &path)
{
    if (!connection.isOpen() && !connection.open())
        return false;
    QString quoted = path;
    quoted.replace(u'\'', QLatin1String("''"));
    QSqlQuery query(connection);
    return query.exec(QLatin1String("VACUUM INTO '") + quoted + u'\'');
}

QString writeBackupAtomically(const BackupPolicy &policy, const BackupWriter &writer,
                              const QDateTime &time)
{
    const QString folder = backupsFolder(policy);
    QDir().mkpath(folder);
    const QString stamp = backupTimestamp(time);
    const QString temp = folder + QLatin1String("/.writing-") + stamp + QLatin1String(".tmp");
    QFile::remove(temp);
    // Synced before it gets its name, so that a power cut never leaves a backup half written.
    if (!writer || !writer(temp) || !QFileInfo::exists(temp) || !syncToDisk(temp)) {
        QFile::remove(temp);
        return {};
    }
    const QStringList backups = listBackups(policy);
    if (!backups.isEmpty() && sameBytes(temp, backups.first())) {
        QFile::remove(temp);
        return {};
    }
    QString final = uniqueBackupPath(folder, backupPrefix + stamp, QStringLiteral("db"));
    // Pruning within one second can free a lower number again: the new backup must still sort
    // before every other one of its second, or a restore would take an older one.
    if (!backups.isEmpty()) {
        const auto newest = backupSortKey(QFileInfo(backups.first()).fileName());
        if (newest.first == stamp && newest >= backupSortKey(QFileInfo(final).fileName()))
            final = folder + u'/' + backupPrefix + stamp + u'-'
                    + QString::number(newest.second + 1) + QLatin1String(".db");
    }
    if (!QFile::rename(temp, final)) {
        QFile::remove(temp);
        return {};
    }
    pruneBackups(policy, time);
    return final;
}

bool unchangedSinceNewestBackup(const BackupPolicy &policy)
{
    const QStringList backups = listBackups(policy);
    if (backups.isEmpty())
        return false;
    const QDateTime made = QFileInfo(backups.first()).lastModified();
    if (!made.isValid() || made > QDateTime::currentDateTime())
        return false;
    // Strictly older: file times are coarse, and a write in the same tick must count.
    const QFileInfo database(policy.databasePath);
    if (!database.exists() || database.lastModified() >= made)
        return false;
    // The shared-memory index holds no data, and an empty journal holds none either.
    return std::none_of(sideFileEndings.cbegin(), sideFileEndings.cend(), [&](QLatin1String end) {
        const QFileInfo side(policy.databasePath + end);
        return end != QLatin1String("-shm") && side.exists() && side.size() > 0
               && side.lastModified() >= made;
    });
}

std::pair<QString, int> backupSortKey(const QString &fileName)
{
    const QString stamp = fileName.mid(backupPrefix.size(), stampLength);
    QString rest = fileName.mid(backupPrefix.size() + stampLength);
    rest.chop(3);
    int sequence = 1;
    if (rest.startsWith(u'-')) {
        bool ok = false;
        sequence = rest.mid(1).toInt(&ok);
        if (!ok)
            sequence = 0;
    }
    return {stamp, sequence};
}

QStringList listBackups(const BackupPolicy &policy)
{
    const QString folder = backupsFolder(policy);
    QStringList names = QDir(folder).entryList({backupPrefix + QLatin1String("*.db")},
                                               QDir::Files | QDir::Hidden);
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return backupSortKey(a) > backupSortKey(b);
    });
    QStringList paths;
    paths.reserve(names.size());
    for (const QString &name : std::as_const(names))
        paths.append(folder + u'/' + name);
    return paths;
}

void pruneBackups(const BackupPolicy &policy, const QDateTime &time)
{
    const QStringList backups = listBackups(policy);
    if (backups.isEmpty())
        return;
    QStringList keep = backups.mid(0, policy.keepNewest);
    const QDate today = time.toUTC().date();
    QList<QDate> keptDays;
    for (const QString &path : backups) {
        const QString name = QFileInfo(path).fileName();
        if (!name.startsWith(backupPrefix))
            continue;
        const QDateTime made = stampTime(name.mid(backupPrefix.size(), stampLength));
        if (!made.isValid())
            continue;
        const QDate day = made.date();
        const qint64 age = day.daysTo(today);
        if (age >= 0 && age < policy.keepDays && !keptDays.contains(day)) {
            keptDays.append(day);
            if (!keep.contains(path))
                keep.append(path);
        }
    }
    QStringList kept;
    qint64 total = 0;
    for (const QString &path : backups) {
        if (keep.contains(path)) {
            kept.append(path);
            total += QFileInfo(path).size();
        } else {
            QFile::remove(path);
        }
    }
    while (total > policy.maxTotalBytes && kept.size() > 1) {
        const QString oldest = kept.takeLast();
        total -= QFileInfo(oldest).size();
        QFile::remove(oldest);
    }
}

QString restoreNewestBackup(const BackupPolicy &policy, const BackupValidator &validator,
                            const QDateTime &time)
{
    // Safe against a kill at any step: the database path always names a whole database, the
    // current one until the synced copy of the backup is renamed over it in one step. The
    // current file and its side files are kept aside under second names first. The caller
    // leaves no journal to apply (a checkpointed, closed database has none); one that is
    // there anyway belongs to the current file and goes aside with it.
    const QString database = policy.databasePath;
    const QString temp = database + QLatin1String(".restoring");
    for (const QString &backup : listBackups(policy)) {
        if (validator && !validator(backup))
            continue;
        QFile::remove(temp);
        if (!QFile::copy(backup, temp) || !syncToDisk(temp)) {
            QFile::remove(temp);
            continue;
        }
        QDir().mkpath(quarantineFolder(policy));
        const QString aside = quarantineDestination(policy, time);
        QStringList kept;
        bool keptAll = true;
        for (const QString &ending : {QString(), QStringLiteral("-wal"), QStringLiteral("-journal")}) {
            if (!QFileInfo::exists(database + ending))
                continue;
            if (!keepCopy(database + ending, aside + ending)) {
                keptAll = false;
                break;
            }
            kept.append(aside + ending);
        }
        if (!keptAll) {
            // The live file stays where it is; no backup can take its place.
            for (const QString &path : std::as_const(kept))
                QFile::remove(path);
            QFile::remove(temp);
            return {};
        }
        syncToDisk(quarantineFolder(policy));
        QFile::remove(database + QLatin1String("-wal"));
        QFile::remove(database + QLatin1String("-journal"));
        // POSIX rename replaces the file at database in one step (QFile::rename would not).
        if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(database).constData())
            != 0) {
            QFile::remove(temp);
            continue;
        }
        QFile::remove(database + QLatin1String("-shm"));
        syncToDisk(databaseFolder(policy));
        QFile::remove(pendingPath(policy));
        return backup;
    }
    return {};
}

bool isQuarantinePending(const BackupPolicy &policy)
{
    return QFileInfo::exists(pendingPath(policy));
}

Quarantine readQuarantine(const BackupPolicy &policy)
{
    QFile file(pendingPath(policy));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    Quarantine quarantine;
    quarantine.originalPath = object.value(QLatin1String("originalPath")).toString();
    quarantine.quarantinedPath = object.value(QLatin1String("quarantinedPath")).toString();
    quarantine.reason = object.value(QLatin1String("reason")).toString();
    quarantine.date
            = QDateTime::fromString(object.value(QLatin1String("date")).toString(), Qt::ISODate);
    if (quarantine.reason.isEmpty())
        quarantine.reason = QStringLiteral("unknown");
    return quarantine;
}

void writeQuarantine(const BackupPolicy &policy, const Quarantine &quarantine)
{
    QDir().mkpath(quarantineFolder(policy));
    QJsonObject object;
    object.insert(QLatin1String("originalPath"), quarantine.originalPath);
    object.insert(QLatin1String("quarantinedPath"), quarantine.quarantinedPath);
    object.insert(QLatin1String("reason"), quarantine.reason);
    object.insert(QLatin1String("date"), quarantine.date.toUTC().toString(Qt::ISODate));
    QSaveFile file(pendingPath(policy));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
    file.commit();
}

void dismissQuarantine(const BackupPolicy &policy)
{
    QFile::remove(pendingPath(policy));
}

Quarantine quarantineDatabase(const BackupPolicy &policy, const QString &reason,
                              const QDateTime &time)
{
    QDir().mkpath(quarantineFolder(policy));
    const QString database = policy.databasePath;
    Quarantine quarantine{database, quarantineDestination(policy, time), reason, time};
    if (!QFileInfo::exists(database)) {
        writeQuarantine(policy, quarantine);
        return quarantine;
    }
    // The record first: a kill while the files move leaves saving paused, never a new empty
    // library beside the old one's journal.
    writeQuarantine(policy, quarantine);
    if (!QFile::rename(database, quarantine.quarantinedPath)
        && !QFile::copy(database, quarantine.quarantinedPath)) {
        quarantine.quarantinedPath = database;
        writeQuarantine(policy, quarantine);
        return quarantine;
    }
    for (const QLatin1String ending : sideFileEndings) {
        if (QFileInfo::exists(database + ending))
            QFile::rename(database + ending, quarantine.quarantinedPath + ending);
    }
    return quarantine;
}

Quarantine quarantineUnreadableValue(const BackupPolicy &policy, const QString &label,
                                     const QByteArray &bytes, const QString &reason,
                                     const QDateTime &time)
{
    QDir().mkpath(quarantineFolder(policy));
    QString safeLabel = label;
    for (QChar &c : safeLabel) {
        if (!c.isLetter() && !c.isDigit())
            c = u'_';
    }
    const QString destination
            = uniqueBackupPath(quarantineFolder(policy), safeLabel + u'-' + backupTimestamp(time),
                               QStringLiteral("json"));
    QFile file(destination);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    file.close();
    const Quarantine quarantine{policy.databasePath + u'#' + label, destination, reason, time};
    const Quarantine existing = readQuarantine(policy);
    writeQuarantine(policy, existing.reason.isEmpty() ? quarantine : existing);
    return quarantine;
}

} // namespace qiv::StoreSafety
