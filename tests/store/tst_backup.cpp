/*
 * Checks how the library database is backed up, pruned, restored and set aside when damaged, and
 * how a shared health record reports such events. The backup tests work on real files under a
 * temporary folder, and init() replaces both that folder and the policy pointing into it before
 * each test, so no file carries over. Fixed UTC times are passed to the functions that name or
 * prune backups, which makes names and results repeatable. The health tests use the one
 * StoreHealth::instance(), which init() does not reset, so each of them has to take its listener
 * or hooks out again before it ends.
 */
#include "store/storehealth.h"
#include "store/storesafety.h"
#include "support/sqlitetool.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimeZone>

#include <atomic>

using namespace qiv;
using namespace qiv::StoreSafety;

namespace {

// Text with an offset is converted, so "2026-03-01T10:30:05+01:00" becomes 09:30:05 UTC. Text
// without "Z" or an offset would be read as local time and make the result depend on the machine,
// so each caller gives one of them.
QDateTime utc(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODate).toUTC();
}

// A writer that makes a backup file holding bytes.
BackupWriter bytesWriter(const QByteArray &bytes)
{
    // The bytes are captured by value because the returned writer runs after the parameter's
    // reference may have ended.
    return [bytes](const QString &path) { return qivtest::writeFile(path, bytes); };
}

// Keeps the order of the paths, so a comparison checks the sorting of the backups as well as their
// names.
QStringList fileNames(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names.append(QFileInfo(path).fileName());
    return names;
}

// Hidden files are included so that a leftover temporary file with a leading dot would be counted
// too. Sorting by name lets two listings be compared directly.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestBackup : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Built anew by init(), so a test may change its limits without affecting the next one.
    BackupPolicy m_policy;

    // Puts a file straight into the backups folder, past writeBackupAtomically(), so neither the
    // pruning nor the comparison with the newest backup takes place. The test thus controls name
    // and size exactly. A failed QVERIFY here leaves only this helper, not the test that called
    // it.
    void makeBackup(const QString &name, qint64 size = 1)
    {
        QDir().mkpath(backupsFolder(m_policy));
        QVERIFY(qivtest::writeFile(backupsFolder(m_policy) + u'/' + name, QByteArray(size, 'x')));
    }

private Q_SLOTS:
    void init()
    {
        // The destructor deletes the old folder with its contents. A new object has to be built in
        // the same storage at once, because m_dir will be destroyed again together with the test
        // class.
        m_dir.~QTemporaryDir();
        new (&m_dir) QTemporaryDir();
        QVERIFY(m_dir.isValid());
        // The path depends on the new folder, so the policy is set last. The limits are the 10
        // newest backups, 14 days and 524288000 bytes in total.
        m_policy = BackupPolicy(m_dir.filePath(QStringLiteral("qiv.db")), 10, 14, 524288000);
    }

    void policyLimits()
    {
        // Limits out of range are raised to the lowest allowed value: 0 newest becomes 1, so one
        // backup stays protected, and -3 days becomes 0.
        const BackupPolicy policy(QStringLiteral("/x/qiv.db"), 0, -3, 5);
        QCOMPARE(policy.keepNewest, 1);
        QCOMPARE(policy.keepDays, 0);
        QCOMPARE(backupsFolder(policy), QStringLiteral("/x/Library Backups"));
        QCOMPARE(quarantineFolder(policy), QStringLiteral("/x/Quarantine"));
        // The stamp is in UTC and has hyphens in place of the colons of the time, which not every
        // file system accepts in a name.
        QCOMPARE(backupTimestamp(utc(QStringLiteral("2026-03-01T10:30:05+01:00"))),
                 QStringLiteral("2026-03-01T09-30-05Z"));
    }

    void sortKey_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<int>("sequence");
        QTest::newRow("plain") << "library-2026-03-01T09-30-05Z.db"
                               << "2026-03-01T09-30-05Z" << 1;
        QTest::newRow("second") << "library-2026-03-01T09-30-05Z-2.db"
                                << "2026-03-01T09-30-05Z" << 2;
        QTest::newRow("twelfth") << "library-2026-03-01T09-30-05Z-12.db"
                                 << "2026-03-01T09-30-05Z" << 12;
        // A suffix that is no number gives 0, which sorts below the 1 of a name without any
        // suffix.
        QTest::newRow("not a number") << "library-2026-03-01T09-30-05Z-x.db"
                                      << "2026-03-01T09-30-05Z" << 0;
    }

    void sortKey()
    {
        QFETCH(QString, name);
        QFETCH(QString, stamp);
        QFETCH(int, sequence);
        // The key pairs the stamp with a number, since comparing whole names as text would put
        // "-12" before "-2".
        const auto key = backupSortKey(name);
        QCOMPARE(key.first, stamp);
        QCOMPARE(key.second, sequence);
    }

    // Backups of one second sort by number, and a writer's file is renamed into place.
    void atomicWritesAndOrder()
    {
        const QDateTime t = utc(QStringLiteral("2026-03-01T09:30:05Z"));
        const QString first = writeBackupAtomically(m_policy, bytesWriter("one"), t);
        const QString second = writeBackupAtomically(m_policy, bytesWriter("two"), t);
        const QString third = writeBackupAtomically(m_policy, bytesWriter("three"), t);
        QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("library-2026-03-01T09-30-05Z.db"));
        QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("library-2026-03-01T09-30-05Z-2.db"));
        QCOMPARE(listBackups(m_policy), QStringList({third, second, first}));
        QCOMPARE(qivtest::readFile(third), QByteArray("three"));

        // Unchanged bytes add nothing; a failing writer leaves nothing behind.
        QVERIFY(writeBackupAtomically(m_policy, bytesWriter("three"), t.addSecs(60)).isEmpty());
        QVERIFY(writeBackupAtomically(
                        m_policy, [](const QString &) { return false; }, t)
                        .isEmpty());
        // This writer claims success without making a file, so its return value alone must not
        // count as a backup.
        QVERIFY(writeBackupAtomically(
                        m_policy, [](const QString &) { return true; }, t)
                        .isEmpty());
        QVERIFY(writeBackupAtomically(
                        m_policy,
                        [](const QString &path) {
                            qivtest::writeFile(path, "partial");
                            return false;
                        },
                        t)
                        .isEmpty());
        // Only "one", "two" and "three" remain. Because hidden files are counted, this also shows
        // that the "partial" bytes were removed and not just left out of the list.
        QCOMPARE(filesIn(backupsFolder(m_policy)).size(), 3);

        // Each new backup prunes the folder.
        m_policy.keepNewest = 2;
        // With 0 days no older backup is held for its date, which leaves the limit of two to
        // decide.
        m_policy.keepDays = 0;
        const QString fourth = writeBackupAtomically(m_policy, bytesWriter("four"), t.addSecs(1));
        QCOMPARE(listBackups(m_policy), QStringList({fourth, third}));

        // Pruned within one second, a backup still sorts before the older ones of its second.
        QString newest;
        // All three fall in the same second as "four". Say "five" gets -2 and "six" gets -3: by
        // then "four" is pruned and the name without a suffix is free again. If "seven" took it,
        // it would sort as the oldest of that second and be the next to go, so numbering has to
        // continue above the files still there.
        for (const QByteArray bytes : {"five", "six", "seven"}) {
            newest = writeBackupAtomically(m_policy, bytesWriter(bytes), t.addSecs(1));
            QCOMPARE(listBackups(m_policy).value(0), newest);
        }
        QCOMPARE(qivtest::readFile(newest), QByteArray("seven"));
        QCOMPARE(listBackups(m_policy).size(), 2);
    }

    // A real database copied with VACUUM INTO, from a folder whose name has apostrophes.
    // Whether a backup now would equal the newest one, by the files' times (seconds from now;
    // a side file of -1 s is absent).
    void unchangedSinceNewestBackup_data()
    {
        QTest::addColumn<bool>("backup");
        QTest::addColumn<int>("backupAge");
        QTest::addColumn<int>("databaseAge");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QByteArray>("sideBytes");
        QTest::addColumn<int>("sideAge");
        QTest::addColumn<bool>("unchanged");
        const QString none;
        QTest::newRow("written before the backup") << true << 60 << 120 << none << QByteArray() << -1 << true;
        QTest::newRow("written after the backup") << true << 120 << 60 << none << QByteArray() << -1 << false;
        // Equal times do not tell which file was written first, so the answer falls on the side of
        // a change.
        QTest::newRow("written in the same second") << true << 60 << 60 << none << QByteArray() << -1 << false;
        QTest::newRow("a journal after the backup")
                << true << 60 << 120 << QStringLiteral("-journal") << QByteArray("x") << 30 << false;
        QTest::newRow("a write-ahead journal after the backup")
                << true << 60 << 120 << QStringLiteral("-wal") << QByteArray("x") << 30 << false;
        // An empty write-ahead journal holds no changes, so its newer time does not matter.
        QTest::newRow("an empty write-ahead journal after the backup")
                << true << 60 << 120 << QStringLiteral("-wal") << QByteArray() << 30 << true;
        // SQLite can rebuild this index from the write-ahead journal; it holds no content of its
        // own, so its time is ignored.
        QTest::newRow("the shared-memory index after the backup")
                << true << 60 << 120 << QStringLiteral("-shm") << QByteArray("x") << 30 << true;
        // An age of -3600 puts the backup one hour ahead of the clock. The database then looks
        // older than it, but such a stamp proves nothing about the order.
        QTest::newRow("a backup from the future") << true << -3600 << 120 << none << QByteArray() << -1 << false;
        QTest::newRow("no backup") << false << 0 << 120 << none << QByteArray() << -1 << false;
    }
    void unchangedSinceNewestBackup()
    {
        QFETCH(bool, backup);
        QFETCH(int, backupAge);
        QFETCH(int, databaseAge);
        QFETCH(QString, side);
        QFETCH(QByteArray, sideBytes);
        QFETCH(int, sideAge);
        QFETCH(bool, unchanged);
        // Read once, so that two files given the same age get exactly the same time.
        const QDateTime now = QDateTime::currentDateTime();
        // Sets the time after writing, because writing itself moves the modification time. Opening
        // with ReadWrite gives setFileTime() an open file without cutting off the bytes just
        // written.
        const auto writeAt = [&](const QString &path, int age, const QByteArray &bytes) {
            QVERIFY(qivtest::writeFile(path, bytes));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(now.addSecs(-age), QFileDevice::FileModificationTime));
        };
        writeAt(m_policy.databasePath, databaseAge, "x");
        if (sideAge >= 0)
            writeAt(m_policy.databasePath + side, sideAge, sideBytes);
        if (backup) {
            // makeBackup() creates the folder and the file; writeAt() then rewrites that single
            // file to give it the wanted age.
            makeBackup(QStringLiteral("library-2026-03-01T09-00-00Z.db"));
            writeAt(listBackups(m_policy).value(0), backupAge, "x");
        }
        // The namespace is spelled out because this test has the same name and would otherwise
        // hide the function.
        QCOMPARE(StoreSafety::unchangedSinceNewestBackup(m_policy), unchanged);
    }

    void vacuumIntoApostrophe()
    {
        const QString folder = m_dir.filePath(QStringLiteral("St Mary's O'Brien"));
        QVERIFY(QDir().mkpath(folder));
        // A policy of its own puts the database and its backups folder both under the name with
        // apostrophes. In SQL a single quote ends a text literal, so such a path must be quoted
        // properly to reach VACUUM INTO whole.
        const BackupPolicy policy(folder + QLatin1String("/qiv.db"), 10, 14, 524288000);
        bool ok = false;
        qivtest::sqlite(policy.databasePath,
                        QStringLiteral("CREATE TABLE kv (key TEXT PRIMARY KEY, json TEXT);"
                                       "INSERT INTO kv VALUES ('themes', '[1,2]');"),
                        &ok);
        QVERIFY(ok);
        QString backup;
        {
            // The inner block ends the life of db before removeDatabase(), since Qt warns about a
            // connection that is still in use when it is removed. The backup path is declared
            // outside because it is needed afterwards.
            QSqlDatabase db
                    = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v"));
            db.setDatabaseName(policy.databasePath);
            backup = writeBackupAtomically(
                    policy, [db](const QString &path) { return vacuumInto(db, path); },
                    utc(QStringLiteral("2026-03-01T09:30:05Z")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("v"));
        QVERIFY(!backup.isEmpty());
        // Reading a row back shows that the copy is a working database and not merely a file.
        QCOMPARE(qivtest::sqlite(backup, QStringLiteral("SELECT json FROM kv WHERE key='themes';")),
                 QStringLiteral("[1,2]"));
    }

    void prune_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("hoursApart");
        QTest::addColumn<QStringList>("kept"); // newest first
        QStringList today;
        // Counts down from 19 to 10, giving ten stamps. The backups of 00:00 to 09:00 go, because
        // their day is already covered by newer ones.
        for (int i = 19; i >= 10; --i)
            today.append(QStringLiteral("2026-03-30T%1-00-00Z").arg(i, 2, 10, QLatin1Char('0')));
        // 20 made hourly from 00:00 to 19:00 today.
        QTest::newRow("twenty today") << 20 << 1 << today;
        QStringList daily;
        // Covers 14 days: the 30th to the 21st are the ten newest, and the 20th to the 17th are
        // held by the day limit. The 16th is 14 days old and falls out.
        for (int day = 30; day >= 17; --day)
            daily.append(QStringLiteral("2026-03-%1T19-00-00Z").arg(day));
        // 30 made daily: the 10 newest and the days 10 to 13 days old.
        QTest::newRow("thirty days") << 30 << 24 << daily;
    }

    void prune()
    {
        QFETCH(int, count);
        QFETCH(int, hoursApart);
        QFETCH(QStringList, kept);
        // Half an hour after the newest backup, so none lies in the future. With steps of one hour
        // the twentieth is made at 00:00, still on the same UTC day.
        const QDateTime now = utc(QStringLiteral("2026-03-30T19:30:00Z"));
        for (int i = 0; i < count; ++i) {
            const QDateTime made
                    = utc(QStringLiteral("2026-03-30T19:00:00Z")).addSecs(-3600 * hoursApart * i);
            makeBackup(QLatin1String("library-") + backupTimestamp(made) + QLatin1String(".db"));
        }
        pruneBackups(m_policy, now);
        QStringList expected;
        for (const QString &stamp : kept)
            expected.append(QLatin1String("library-") + stamp + QLatin1String(".db"));
        QCOMPARE(fileNames(listBackups(m_policy)), expected);
    }

    void pruneBySize()
    {
        // Five files are within both the count and the day limits, so only the size can remove
        // one. Under 250 bytes the two newest take 200, and a third would make 300.
        for (int i = 1; i <= 5; ++i)
            makeBackup(QStringLiteral("library-2026-03-30T0%1-00-00Z.db").arg(i), 100);
        m_policy.maxTotalBytes = 250;
        pruneBackups(m_policy, utc(QStringLiteral("2026-03-30T12:00:00Z")));
        QCOMPARE(fileNames(listBackups(m_policy)),
                 QStringList(
                         {"library-2026-03-30T05-00-00Z.db", "library-2026-03-30T04-00-00Z.db"}));
        // The newest survives even when it alone is over the cap.
        m_policy.maxTotalBytes = 10;
        pruneBackups(m_policy, utc(QStringLiteral("2026-03-30T12:00:00Z")));
        QCOMPARE(fileNames(listBackups(m_policy)),
                 QStringList({"library-2026-03-30T05-00-00Z.db"}));
    }

    // The newest valid backup replaces the database; the current file and its side files
    // are set aside, never deleted.
    void restore()
    {
        const QString db = m_policy.databasePath;
        QVERIFY(qivtest::writeFile(db, "current"));
        QVERIFY(qivtest::writeFile(db + QLatin1String("-wal"), "current wal"));
        // A pending record is in place beforehand, so the check further down shows that a
        // successful restore clears it.
        writeQuarantine(m_policy,
                        {db, db, QStringLiteral("damaged"), QDateTime::currentDateTimeUtc()});
        makeBackup(QStringLiteral("library-2026-03-01T09-00-00Z.db"));
        const QString good
                = backupsFolder(m_policy) + QLatin1String("/library-2026-03-02T09-00-00Z.db");
        QVERIFY(qivtest::writeFile(good, "good"));
        makeBackup(QStringLiteral("library-2026-03-03T09-00-00Z.db"));

        // Records which backups are tried and in what order. The one of 3 March holds only "x" and
        // is refused, the one of 2 March is accepted, and the search stops before reaching 1
        // March.
        QStringList validated;
        const auto validator = [&](const QString &path) {
            validated.append(QFileInfo(path).fileName());
            return qivtest::readFile(path) == "good";
        };
        const QDateTime t = utc(QStringLiteral("2026-03-04T08:00:00Z"));
        QCOMPARE(restoreNewestBackup(m_policy, validator, t), good);
        QCOMPARE(validated, QStringList({"library-2026-03-03T09-00-00Z.db",
                                         "library-2026-03-02T09-00-00Z.db"}));
        QCOMPARE(qivtest::readFile(db), QByteArray("good"));
        // A write-ahead journal belongs to the database it was written for; left here, it would
        // stand beside a different file.
        QVERIFY(!QFileInfo::exists(db + QLatin1String("-wal")));
        // The intermediate copy must be gone once the restore is done.
        QVERIFY(!QFileInfo::exists(db + QLatin1String(".restoring")));
        QVERIFY(!isQuarantinePending(m_policy));
        const QString aside
                = quarantineFolder(m_policy) + QLatin1String("/qiv-2026-03-04T08-00-00Z.db");
        QCOMPARE(qivtest::readFile(aside), QByteArray("current"));
        // The side file follows under the new name plus its old suffix, so the pair still belongs
        // together for SQLite.
        QCOMPARE(qivtest::readFile(aside + QLatin1String("-wal")), QByteArray("current wal"));

        // No valid backup: nothing on disk changes.
        const QStringList before = filesIn(m_dir.path()) + filesIn(quarantineFolder(m_policy));
        QVERIFY(restoreNewestBackup(
                        m_policy, [](const QString &) { return false; }, t)
                        .isEmpty());
        QCOMPARE(filesIn(m_dir.path()) + filesIn(quarantineFolder(m_policy)), before);
        QCOMPARE(qivtest::readFile(db), QByteArray("good"));
    }

    // When the current file cannot be moved aside, it stays in place and nothing is restored.
    void restoreKeepsUnmovableDatabase()
    {
        const QString db = m_policy.databasePath;
        QVERIFY(qivtest::writeFile(db, "current"));
        makeBackup(QStringLiteral("library-2026-03-01T09-00-00Z.db"));
        // A plain file standing where the quarantine folder must be.
        const QDateTime t = utc(QStringLiteral("2026-03-04T08:00:00Z"));
        QVERIFY(qivtest::writeFile(quarantineFolder(m_policy), "not a folder"));
        // The validator accepts everything, so the empty result can come only from the failed
        // move.
        QVERIFY(restoreNewestBackup(
                        m_policy, [](const QString &) { return true; }, t)
                        .isEmpty());
        QCOMPARE(qivtest::readFile(db), QByteArray("current"));
        QVERIFY(!QFileInfo::exists(db + QLatin1String(".restoring")));
    }

    void quarantineFile()
    {
        const QString db = m_policy.databasePath;
        QVERIFY(qivtest::writeFile(db, "broken"));
        QVERIFY(qivtest::writeFile(db + QLatin1String("-journal"), "journal"));
        const QDateTime t = utc(QStringLiteral("2026-03-01T09:30:05Z"));
        // The name this time would produce is taken on purpose, so the quarantined file has to get
        // "-2" instead of overwriting the one already there.
        QVERIFY(QDir().mkpath(quarantineFolder(m_policy)));
        QVERIFY(qivtest::writeFile(
                quarantineFolder(m_policy) + QLatin1String("/qiv-2026-03-01T09-30-05Z.db"), "x"));
        const Quarantine q = quarantineDatabase(
                m_policy, QStringLiteral("The library database is damaged (x)"), t);
        const QString expected
                = quarantineFolder(m_policy) + QLatin1String("/qiv-2026-03-01T09-30-05Z-2.db");
        QCOMPARE(q.quarantinedPath, expected);
        QVERIFY(!QFileInfo::exists(db));
        QCOMPARE(qivtest::readFile(expected), QByteArray("broken"));
        QCOMPARE(qivtest::readFile(expected + QLatin1String("-journal")), QByteArray("journal"));

        QVERIFY(isQuarantinePending(m_policy));
        const QJsonObject record
                = QJsonDocument::fromJson(qivtest::readFile(quarantineFolder(m_policy)
                                                            + QLatin1String("/pending.json")))
                          .object();
        // Four entries match the four values read back below; adding one to the record means
        // changing this count.
        QCOMPARE(record.size(), 4);
        QCOMPARE(record.value(QLatin1String("date")).toString(),
                 QStringLiteral("2026-03-01T09:30:05Z"));
        const Quarantine read = readQuarantine(m_policy);
        QCOMPARE(read.originalPath, db);
        QCOMPARE(read.quarantinedPath, expected);
        QCOMPARE(read.reason, q.reason);
        QCOMPARE(read.date, t);

        // Dismissing removes only the pending record. The damaged file stays where it was put.
        dismissQuarantine(m_policy);
        QVERIFY(!isQuarantinePending(m_policy));
        QVERIFY(QFileInfo::exists(expected));
        // Without a record the reason is empty, while a record with an empty reason reads as
        // "unknown", so the two cases can be told apart.
        QVERIFY(readQuarantine(m_policy).reason.isEmpty());

        // A record without a reason reads as "unknown".
        QVERIFY(qivtest::writeFile(quarantineFolder(m_policy) + QLatin1String("/pending.json"),
                                   "{\"reason\":\"\"}"));
        QCOMPARE(readQuarantine(m_policy).reason, QStringLiteral("unknown"));
    }

    // An unreadable value is saved under its own name; the first pending record wins.
    void quarantineValue()
    {
        const QDateTime t = utc(QStringLiteral("2026-03-01T09:30:05Z"));
        // Each character of the key that does not suit a file name becomes an underscore: the
        // hyphen gives one, and "/../" gives four, so the key cannot lead out of the folder. The
        // original path keeps the key unchanged after "#".
        const Quarantine first = quarantineUnreadableValue(m_policy, QStringLiteral("song-a/../b"),
                                                           "{broken", QStringLiteral("first"), t);
        QCOMPARE(QFileInfo(first.quarantinedPath).fileName(),
                 QStringLiteral("song_a____b-2026-03-01T09-30-05Z.json"));
        QCOMPARE(first.originalPath, m_policy.databasePath + QLatin1String("#song-a/../b"));
        QCOMPARE(qivtest::readFile(first.quarantinedPath), QByteArray("{broken"));
        const Quarantine second = quarantineUnreadableValue(m_policy, QStringLiteral("themes"),
                                                            "[x", QStringLiteral("second"), t);
        // The caller gets the details of its own value back, even though the pending record still
        // holds the first one.
        QCOMPARE(second.reason, QStringLiteral("second"));
        QCOMPARE(qivtest::readFile(second.quarantinedPath), QByteArray("[x"));
        QCOMPARE(readQuarantine(m_policy).reason, QStringLiteral("first"));
        QCOMPARE(readQuarantine(m_policy).quarantinedPath, first.quarantinedPath);
    }

    void healthEvents()
    {
        StoreHealth &health = StoreHealth::instance();
        QList<std::pair<StoreHealth::Kind, QString>> heard;
        health.setListener([&](StoreHealth::Kind kind, const QString &text) {
            // The listener may read the record: it is called outside the lock.
            if (kind == StoreHealth::Kind::WriteFailed)
                QCOMPARE(health.lastError(), text);
            else if (kind == StoreHealth::Kind::WriteRecovered)
                QVERIFY(health.lastError().isEmpty());
            heard.append({kind, text});
        });
        using K = StoreHealth::Kind;
        // A recovery with no failure before it is not passed on.
        health.report(K::WriteRecovered, {});
        health.report(K::WriteFailed, QStringLiteral("disk full"));
        health.report(K::WriteFailed, QStringLiteral("disk full"));
        health.report(K::WriteFailed, QStringLiteral("locked"));
        health.report(K::WriteRecovered, {});
        health.report(K::WriteRecovered, {});
        health.report(K::WriteFailed, QStringLiteral("disk full"));
        // The operator closed the notice: the same failure is told again.
        health.clearLastError();
        health.report(K::WriteFailed, QStringLiteral("disk full"));
        // Unlike write failures, quarantines are not merged: two equal reports are both heard.
        // Neither they nor the restore change the last error, which is still "disk full" below.
        health.report(K::Quarantined, QStringLiteral("damaged"));
        health.report(K::Quarantined, QStringLiteral("damaged"));
        health.report(K::Restored, QStringLiteral("/b.db"));
        QCOMPARE(health.lastError(), QStringLiteral("disk full"));
        health.report(K::WriteRecovered, {});

        // Of the twelve reports nine are heard. The three dropped are the first recovery, the
        // second "disk full" in a row and the second recovery in a row.
        const decltype(heard) expected{{K::WriteFailed, "disk full"}, {K::WriteFailed, "locked"},
                                       {K::WriteRecovered, ""},       {K::WriteFailed, "disk full"},
                                       {K::WriteFailed, "disk full"}, {K::Quarantined, "damaged"},
                                       {K::Quarantined, "damaged"},   {K::Restored, "/b.db"},
                                       {K::WriteRecovered, ""}};
        QCOMPARE(heard, expected);

        // Saving paused is told once per reason and stays readable for a late listener.
        heard.clear();
        // With the listener removed, the pause is reported while nobody hears it. The listener set
        // afterwards is not told about it later and has to ask savingPaused().
        health.setListener({});
        health.report(K::SavingPaused, QStringLiteral("closed"));
        health.setListener([&](StoreHealth::Kind kind, const QString &text) {
            heard.append({kind, text});
        });
        QCOMPARE(health.savingPaused(), QStringLiteral("closed"));
        health.report(K::SavingPaused, QStringLiteral("closed"));
        health.report(K::SavingPaused, QStringLiteral("read-only"));
        health.report(K::SavingResumed, {});
        health.report(K::SavingResumed, {});
        QCOMPARE(heard, (decltype(heard){{K::SavingPaused, "read-only"}, {K::SavingResumed, ""}}));
        QVERIFY(health.savingPaused().isEmpty());
        // The listener refers to local variables of this test, so it must be removed before they
        // go out of scope.
        health.setListener({});
    }

    // Events from several threads while the listener and the hooks change.
    void healthFromThreads()
    {
        StoreHealth &health = StoreHealth::instance();
        // Atomic because the listener can run on several reporting threads at once.
        std::atomic<int> heard{0};
        health.setListener([&](StoreHealth::Kind, const QString &) { ++heard; });
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            // The number is copied because the loop variable changes while the thread runs; it
            // makes each message unique, from "e0-0" to "e3-1999".
            threads.append(QThread::create([t, &health] {
                for (int i = 0; i < 2000; ++i) {
                    health.report(StoreHealth::Kind::WriteFailed,
                                  QStringLiteral("e%1-%2").arg(t).arg(i));
                    health.report(StoreHealth::Kind::WriteRecovered, {});
                    (void)health.lastError();
                }
            }));
            threads.last()->start();
        }
        // Swaps the listener while reports are coming in. Each one counts into the same variable,
        // so no report goes uncounted during a change.
        for (int i = 0; i < 200; ++i)
            health.setListener([&](StoreHealth::Kind, const QString &) { ++heard; });
        for (QThread *thread : threads) {
            // A QThread must have finished before it is deleted, and the threads still use heard
            // until then.
            QVERIFY(thread->wait(30000));
            delete thread;
        }
        // Four threads with 2000 distinct failures each give 8000 events that cannot be merged.
        // Recoveries add to that, but one is dropped when another thread has already cleared the
        // error, so only the lower bound is certain.
        QVERIFY(heard >= 8000);
        // Each thread ends with a recovery, so whichever report comes last overall leaves no
        // error.
        QVERIFY(health.lastError().isEmpty());
        health.setListener({});
    }

    // Only the owner resets the hooks, and a hook may install new hooks while it runs.
    void hooks()
    {
        StoreHealth &health = StoreHealth::instance();
        // These addresses point to no object; they serve only to tell two owners apart and must
        // not be dereferenced.
        const auto *ownerA = reinterpret_cast<const Store *>(0x10);
        const auto *ownerB = reinterpret_cast<const Store *>(0x20);
        QVERIFY(health.backupNow().isEmpty());
        int reinstalls = 0;
        StoreHealth::Hooks hooks;
        hooks.backupNow = [] { return QStringLiteral("/backup.db"); };
        // While this hook runs, it replaces the set it belongs to. The call therefore must not
        // depend on the stored function staying in place, nor hold a lock that installHooks()
        // needs.
        hooks.dismissQuarantine = [&, ownerA] {
            StoreHealth::Hooks again;
            again.backupsFolder = [] { return QStringLiteral("/again"); };
            StoreHealth::instance().installHooks(ownerA, again);
            ++reinstalls;
        };
        health.installHooks(ownerA, hooks);
        QCOMPARE(health.owner(), ownerA);
        QCOMPARE(health.backupNow(), QStringLiteral("/backup.db"));
        // A reset from someone who is not the owner changes nothing, so the hook still answers on
        // the next line.
        health.resetHooks(ownerB);
        QCOMPARE(health.backupNow(), QStringLiteral("/backup.db"));
        health.dismissQuarantine();
        QCOMPARE(reinstalls, 1);
        QCOMPARE(health.backupsFolder(), QStringLiteral("/again"));
        // Installing replaces the whole set: the new one has no backupNow, so the earlier hook is
        // gone and the call gives an empty string.
        QVERIFY(health.backupNow().isEmpty());
        health.resetHooks(ownerA);
        QVERIFY(!health.hasHooks());
        QVERIFY(health.backupsFolder().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
