#pragma once

#include <QString>
#include <QtGlobal>

namespace qiv {

// Where the library database lies and how many of its backups to keep.
struct BackupPolicy
{
    QString databasePath;
    int keepNewest = 10; // the newest backups always kept
    int keepDays = 14; // UTC days, today included, that keep their newest backup
    qint64 maxTotalBytes = 524288000; // cap on the kept backups together

    BackupPolicy() = default;
    BackupPolicy(const QString &databasePath, int keepNewest, int keepDays, qint64 maxTotalBytes)
        : databasePath(databasePath)
        , keepNewest(qMax(1, keepNewest))
        , keepDays(qMax(0, keepDays))
        , maxTotalBytes(maxTotalBytes)
    { }
};

} // namespace qiv
