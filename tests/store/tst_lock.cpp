#include "store/store.h"
#include "store/storehealth.h"
#include "support/clocksteps.h"
#include "support/sqlitetool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace qiv;
using Kind = StoreHealth::Kind;

namespace {

BackupPolicy policyFor(const QString &path)
{
    return BackupPolicy(path, 10, 14, 524288000);
}

// The other process: opens the library, writes one value, says so, and keeps it open
// until its standard input closes.
int holdLibrary(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[2]);
    Store store(path, policyFor(path));
    store.open();
    store.putJson(QStringLiteral("owner"), QStringLiteral("helper"));
    std::printf("ready %d\n", store.holdsLock() ? 1 : 0);
    std::fflush(stdout);
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    input.readAll();
    return 0;
}

} // namespace

class TestLock : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    QList<Kind> m_kinds;

    void startHolder(QProcess &process)
    {
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--hold-library"), m_path});
        QVERIFY(process.waitForReadyRead(20000));
        QCOMPARE(process.readAllStandardOutput().trimmed(), QByteArray("ready 1"));
    }

    QString stored(const QString &key) const
    {
        return qivtest::sqlite(m_path,
                               QStringLiteral("SELECT json FROM kv WHERE key='%1';").arg(key));
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("qiv.db"));
        m_kinds.clear();
        // Nothing of the test before stands.
        StoreHealth &health = StoreHealth::instance();
        health.setListener({});
        health.clearLastError();
        health.report(Kind::SavingResumed, {});
        StoreHealth::instance().setListener(
                [this](Kind kind, const QString &) {
                    if (kind != Kind::Unsaved)
                        m_kinds.append(kind);
                });
    }

    void cleanup() { StoreHealth::instance().setListener({}); }

    // While another process holds the library, this one reads it and changes nothing.
    void secondProcessOnlyReads()
    {
        QProcess holder;
        startHolder(holder);
        QVERIFY(QFileInfo::exists(m_path + QLatin1String(".lock")));
        const QStringList backupsBefore = StoreSafety::listBackups(policyFor(m_path));
        QCOMPARE(backupsBefore.size(), 1);

        test::FakeClock clock;
        Store store(m_path, policyFor(m_path), clock);
        QVERIFY(store.open());
        QVERIFY(!store.holdsLock());
        QCOMPARE(m_kinds, QList<Kind>{Kind::SavingPaused});
        QVERIFY(StoreHealth::instance().savingPaused().contains(QLatin1String("Another copy")));
        QCOMPARE(store.getJson(QStringLiteral("owner")), QStringLiteral("helper"));

        store.putJson(QStringLiteral("owner"), QStringLiteral("second"));
        store.deleteSong(QStringLiteral("x"));
        QCOMPARE(StoreHealth::instance().backupNow(), QString());
        QCOMPARE(StoreHealth::instance().restoreLatestBackup(), QString());
        StoreHealth::instance().dismissQuarantine();
        QCOMPARE(stored(QStringLiteral("owner")), QStringLiteral("helper"));
        QCOMPARE(StoreSafety::listBackups(policyFor(m_path)), backupsBefore);
        QCOMPARE(m_kinds, QList<Kind>{Kind::SavingPaused});

        // What was changed here meanwhile waits, told as unsaved.
        QVERIFY(store.isValueUnsaved(QStringLiteral("owner")));
        QCOMPARE(StoreHealth::instance().unsavedCount(), 2);

        // Once the other process is gone, the library is taken over by itself, and what
        // waited is written.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(20000));
        QCOMPARE(holder.exitCode(), 0);
        QVERIFY(test::advanceUntil(
                clock, [&] { return store.holdsLock(); }, 30000, 100));
        QCOMPARE(store.unsavedCount(), 0);
        QCOMPARE(stored(QStringLiteral("owner")), QStringLiteral("second"));
        QCOMPARE(m_kinds, (QList<Kind>{Kind::SavingPaused, Kind::SavingResumed}));
        QVERIFY(StoreHealth::instance().savingPaused().isEmpty());
    }

    // A holder killed without a word: its lock names a process that is gone, and the copy
    // that was locked out takes the library over.
    void lockedOutCopyTakesOverFromAKilledHolder()
    {
        QProcess holder;
        startHolder(holder);
        test::FakeClock clock;
        Store store(m_path, policyFor(m_path), clock);
        QVERIFY(store.open());
        QVERIFY(!store.holdsLock());
        store.putJson(QStringLiteral("owner"), QStringLiteral("second"));
        holder.kill();
        QVERIFY(holder.waitForFinished(20000));
        QVERIFY(test::advanceUntil(
                clock, [&] { return store.holdsLock(); }, 30000, 100));
        QCOMPARE(stored(QStringLiteral("owner")), QStringLiteral("second"));
    }

    // The lock of a process that died is taken over.
    // Also the empty lock file of a process killed while it was creating it.
    void staleLockAfterCrash_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::newRow("killed holder") << false;
        QTest::newRow("killed while taking the lock") << true;
    }
    void staleLockAfterCrash()
    {
        QFETCH(bool, empty);
        QProcess holder;
        startHolder(holder);
        holder.kill();
        QVERIFY(holder.waitForFinished(20000));
        QVERIFY(QFileInfo::exists(m_path + QLatin1String(".lock")));
        if (empty)
            QVERIFY(qivtest::writeFile(m_path + QLatin1String(".lock"), QByteArray()));

        Store store(m_path, policyFor(m_path));
        QVERIFY(store.open());
        QVERIFY(store.holdsLock());
        store.putJson(QStringLiteral("owner"), QStringLiteral("after crash"));
        QCOMPARE(stored(QStringLiteral("owner")), QStringLiteral("after crash"));
        QVERIFY(!m_kinds.contains(Kind::SavingPaused));
    }

    // The lock of a copy that crashed, in a folder that has turned read-only: it cannot be
    // taken over, and what the operator is told is that the folder cannot be written, not that
    // another copy is using the library (none is).
    void staleLockInAReadOnlyFolder()
    {
        QProcess holder;
        startHolder(holder);
        holder.kill();
        QVERIFY(holder.waitForFinished(20000));
        const QString folder = m_dir->path();
        const auto mount = [](const QStringList &arguments) {
            return QProcess::execute(QStringLiteral("mount"), arguments) == 0;
        };
        if (!mount({QStringLiteral("--bind"), folder, folder}))
            QSKIP("a bind mount cannot be made here");
        const auto unmount = qScopeGuard(
                [&] { QProcess::execute(QStringLiteral("umount"), {folder}); });
        QVERIFY(mount({QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), folder}));
        Store store(m_path, policyFor(m_path));
        QVERIFY(store.open());
        QVERIFY(!store.holdsLock());
        QVERIFY(!store.lockedByAnotherCopy());
        const QString why = StoreHealth::instance().savingPaused();
        QVERIFY2(why.contains(QLatin1String("cannot be written"))
                         && why.contains(QDir::toNativeSeparators(folder)),
                 qPrintable(why));
        QVERIFY2(!why.contains(QLatin1String("Another copy")), qPrintable(why));
    }

    // A lock file that cannot be made keeps this process from writing as well.
    void lockFileUnavailable()
    {
        {
            Store first(m_path, policyFor(m_path));
            QVERIFY(first.open());
        }
        QVERIFY(QDir().mkpath(m_path + QLatin1String(".lock/inside")));
        Store store(m_path, policyFor(m_path));
        QVERIFY(store.open());
        QVERIFY(!store.holdsLock());
        store.putJson(QStringLiteral("owner"), QStringLiteral("nobody"));
        QVERIFY(stored(QStringLiteral("owner")).isEmpty());
        QCOMPARE(m_kinds, QList<Kind>{Kind::SavingPaused});
    }

    // Without the lock and without a file there is nothing to read.
    void lockedWithoutFile()
    {
        QProcess holder;
        startHolder(holder);
        QVERIFY(QFile::rename(m_path, m_path + QLatin1String(".moved")));
        Store store(m_path, policyFor(m_path));
        QVERIFY(!store.open());
        QVERIFY(!QFileInfo::exists(m_path));
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(20000));
    }
};

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--hold-library") == 0)
        return holdLibrary(argc, argv);
    QCoreApplication app(argc, argv);
    TestLock test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lock.moc"
