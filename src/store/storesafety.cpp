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

// Rename, or copy and remove the original. False leaves from where it was.
bool moveFile(const QString &from, const QString &to)
{
    if (QFile::rename(from, to))
        return true;
    if (!QFile::copy(from, to))
        return false;
    if (QFile::remove(from))
        return true;
    QFile::remove(to);
    return false;
}

// Moves the database and its side files to destination (+ the same endings). On failure
// everything already moved goes back and false is returned.
bool moveDatabaseAside(const QString &databasePath, const QString &destination)
{
    QStringList moved;
    const auto undo = [&] {
        for (const QString &ending : std::as_const(moved))
            QFile::rename(destination + ending, databasePath + ending);
    };
    if (QFileInfo::exists(databasePath)) {
        if (!moveFile(databasePath, destination))
            return false;
        moved.append(QString());
    }
    for (const QLatin1String ending : sideFileEndings) {
        if (!QFileInfo::exists(databasePath + ending))
            continue;
        // A side file left beside the restored database would be applied to it.
        if (!moveFile(databasePath + ending, destination + ending)) {
            undo();
            return false;
        }
        moved.append(ending);
    }
    return true;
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
    if (!writer || !writer(temp) || !QFileInfo::exists(temp)) {
        QFile::remove(temp);
        return {};
    }
    const QStringList backups = listBackups(policy);
    if (!backups.isEmpty() && sameBytes(temp, backups.first())) {
        QFile::remove(temp);
        return {};
    }
    const QString final = uniqueBackupPath(folder, backupPrefix + stamp, QStringLiteral("db"));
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
    return std::none_of(sideFileEndings.cbegin(), sideFileEndings.cend(), [&](QLatin1String end) {
        const QFileInfo side(policy.databasePath + end);
        return side.exists() && side.lastModified() >= made;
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
    const QString database = policy.databasePath;
    const QString temp = database + QLatin1String(".restoring");
    for (const QString &backup : listBackups(policy)) {
        if (validator && !validator(backup))
            continue;
        QFile::remove(temp);
        if (!QFile::copy(backup, temp))
            continue;
        QDir().mkpath(quarantineFolder(policy));
        const QString aside = quarantineDestination(policy, time);
        if (!moveDatabaseAside(database, aside)) {
            // The live file stays where it is; no backup can take its place.
            QFile::remove(temp);
            return {};
        }
        if (QFile::rename(temp, database)) {
            QFile::remove(pendingPath(policy));
            return backup;
        }
        QFile::remove(temp);
        if (!moveDatabaseAside(aside, database)) {
            // The live file could not go back: keep saving paused and name where it is.
            writeQuarantine(policy,
                            {database, aside,
                             QStringLiteral("The library database could not be put back after a "
                                            "failed restore"),
                             time});
            return {};
        }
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
    QString destination = quarantineDestination(policy, time);
    if (QFileInfo::exists(database)) {
        if (!QFile::rename(database, destination) && !QFile::copy(database, destination))
            destination = database;
        for (const QLatin1String ending : sideFileEndings) {
            if (destination != database && QFileInfo::exists(database + ending))
                QFile::rename(database + ending, destination + ending);
        }
    }
    const Quarantine quarantine{database, destination, reason, time};
    writeQuarantine(policy, quarantine);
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
