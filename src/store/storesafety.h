#pragma once

// Backups, restore and quarantine of the library database: plain functions over
// the files beside it. None of them uses a Store; the Store passes in what they need.

#include "store/backuppolicy.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QSqlDatabase;

namespace qiv::StoreSafety {

// The pending record ("pending.json"): a file or value set aside, awaiting the user.
struct Quarantine
{
    QString originalPath;
    QString quarantinedPath;
    QString reason;
    QDateTime date;
};

using BackupWriter = std::function<bool(const QString &path)>;
using BackupValidator = std::function<bool(const QString &path)>;

QString backupsFolder(const BackupPolicy &policy);
QString quarantineFolder(const BackupPolicy &policy);

// 2026-03-01T09-30-05Z
QString backupTimestamp(const QDateTime &time);
// folder/base.suffix, or folder/base-2.suffix, -3 … when that exists.
QString uniqueBackupPath(const QString &folder, const QString &base, const QString &suffix);

// A full copy of the connection's database into path ("VACUUM INTO").
bool vacuumInto(QSqlDatabase connection, const QString &path);

// Runs writer on a temporary file in the backups folder and renames it into place as a new
// backup, unless it equals the newest backup; then prunes. Returns the new backup or empty.
QString writeBackupAtomically(const BackupPolicy &policy, const BackupWriter &writer,
                              const QDateTime &time);

// Whether nothing has been written to the database (nor its side files) since the newest
// backup was made, going by the files' times: a backup now would equal it. False when there is
// no backup or the newest one seems to be from the future (the clock went back).
bool unchangedSinceNewestBackup(const BackupPolicy &policy);

// Full paths of the backups, newest first.
QStringList listBackups(const BackupPolicy &policy);
// (time stamp, sequence) of a backup's file name; the greater key is the newer backup.
std::pair<QString, int> backupSortKey(const QString &fileName);

void pruneBackups(const BackupPolicy &policy, const QDateTime &time);

// Puts the newest backup that passes validator in place of the database. The current
// database and its side files are moved into the quarantine folder first (named after time),
// never deleted. Returns the backup's path, or empty when none was restored.
QString restoreNewestBackup(const BackupPolicy &policy, const BackupValidator &validator,
                            const QDateTime &time);

bool isQuarantinePending(const BackupPolicy &policy);
Quarantine readQuarantine(const BackupPolicy &policy);
void writeQuarantine(const BackupPolicy &policy, const Quarantine &quarantine);
void dismissQuarantine(const BackupPolicy &policy);

// Moves the database file and its side files into the quarantine folder and writes the
// pending record.
Quarantine quarantineDatabase(const BackupPolicy &policy, const QString &reason,
                              const QDateTime &time);
// Saves an unreadable value into the quarantine folder; makes it the pending record
// unless one is pending already.
Quarantine quarantineUnreadableValue(const BackupPolicy &policy, const QString &label,
                                     const QByteArray &bytes, const QString &reason,
                                     const QDateTime &time);

} // namespace qiv::StoreSafety
