#include "store/store.h"
#include "store/storehealth.h"
#include "support/clocksteps.h"
#include "support/smalltmpfs.h"
#include "support/sqlitetool.h"

#include "model/libraryentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;
using Kind = StoreHealth::Kind;

namespace {

BackupPolicy policyFor(const QString &path)
{
    return BackupPolicy(path, 10, 14, 524288000);
}

LibraryEntry song(int i, int size = 3000)
{
    LibraryEntry entry;
    entry.id = QStringLiteral("song-%1").arg(i);
    entry.title = QStringLiteral("Song %1").arg(i);
    entry.rev = 1;
    SongSection section;
    section.label = QStringLiteral("Verse 1");
    section.lines = QStringList{QString(size, QChar(u'a' + i % 26))};
    entry.sections.append(section);
    return entry;
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// A library whose last three songs are only in its write-ahead journal, as a kill leaves it.
const char *const journalScript = R"py(
import sqlite3, os, sys
c = sqlite3.connect(sys.argv[1], isolation_level=None)
c.execute("PRAGMA journal_mode=WAL")
c.execute("CREATE TABLE songs (id TEXT PRIMARY KEY, rev INTEGER, json TEXT)")
c.execute("CREATE TABLE kv (key TEXT PRIMARY KEY, json TEXT)")
c.execute("INSERT INTO kv VALUES ('activeThemeId', 'theme-1')")
c.execute("PRAGMA wal_checkpoint(TRUNCATE)")
c.execute("PRAGMA wal_autocheckpoint=0")
for title in ("Blessed Assurance", "Be Thou My Vision", "It Is Well"):
    c.execute("INSERT INTO songs VALUES (?, 1, ?)", (title, '{"id":"%s","title":"%s"}' % (title, title)))
os._exit(0)
)py";

// A library whose journal ends in a write that never reached its commit: three songs and the
// running order committed, then a transaction that renames one song, adds another and changes
// the running order, spilled into the journal (a small page cache) and never committed, as a
// kill or a full disk in the middle of it leaves it. "abandoned": the transaction is rolled back
// and a short commit after it overwrites the start of its frames.
const char *const unfinishedScript = R"py(
import sqlite3, os, sys
c = sqlite3.connect(sys.argv[1], isolation_level=None)
c.execute("PRAGMA journal_mode=WAL")
c.execute("CREATE TABLE songs (id TEXT PRIMARY KEY, rev INTEGER, json TEXT)")
c.execute("CREATE TABLE kv (key TEXT PRIMARY KEY, json TEXT)")
c.execute("CREATE TABLE filler (x TEXT)")
def song(i, title, rev=1):
    return (i, rev, '{"id":"%s","rev":%d,"title":"%s"}' % (i, rev, title))
for i, title in (("a", "Amazing Grace"), ("b", "Be Thou My Vision"), ("c", "Come Thou Fount")):
    c.execute("INSERT INTO songs VALUES (?,?,?)", song(i, title))
c.execute("INSERT INTO kv VALUES ('runningOrder', '[]')")
c.execute("PRAGMA wal_checkpoint(TRUNCATE)")
c.execute("PRAGMA wal_autocheckpoint=0")
c.execute("PRAGMA cache_size=2")
c.execute("UPDATE kv SET json='[0]' WHERE key='runningOrder'")
c.execute("BEGIN")
c.execute("INSERT OR REPLACE INTO songs VALUES (?,?,?)", song("b", "Be Thou My Vision edited", 2))
c.execute("INSERT INTO songs VALUES (?,?,?)", song("d", "Doxology"))
c.execute("UPDATE kv SET json='[1]' WHERE key='runningOrder'")
for k in range(300):
    c.execute("INSERT INTO filler VALUES (?)", ("f" * 1000,))
if sys.argv[2] == "abandoned":
    c.execute("ROLLBACK")
    c.execute("UPDATE songs SET rev=2 WHERE id='a'")
os._exit(0)
)py";

// Copies the library's files as a kill would leave them.
bool copyAsKilled(const QString &from, const QString &to)
{
    for (const QLatin1String suffix : {QLatin1String(""), QLatin1String("-wal")}) {
        QFile::remove(to + suffix);
        if (QFile::exists(from + suffix) && !QFile::copy(from + suffix, to + suffix))
            return false;
    }
    return true;
}

// Fills the drive of path with files of blockCount 4 KiB blocks each, named path.N, until it
// is full; the number of files made.
int fillDrive(const QString &path, int blockCount)
{
    const QByteArray block(4096, 'f');
    for (int n = 0;; ++n) {
        QFile fill(path + QLatin1Char('.') + QString::number(n));
        if (!fill.open(QIODevice::WriteOnly))
            return n;
        for (int b = 0; b < blockCount; ++b) {
            if (fill.write(block) != block.size() || !fill.flush())
                return n + 1;
        }
    }
}

} // namespace

// The library on a disk that fills, turns read-only or keeps a damaged journal: what the store
// says it wrote is what a fresh open finds, and what it could not write waits and is written
// once the disk allows.
class TestFailingDisk : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    QList<std::pair<Kind, QString>> m_events;

    QStringList storedSongs(const QString &path) const
    {
        return qivtest::sqlite(path, QStringLiteral("SELECT id FROM songs ORDER BY id;"))
                .split(u'\n', Qt::SkipEmptyParts);
    }

    bool reported(Kind kind) const
    {
        return std::any_of(m_events.cbegin(), m_events.cend(),
                           [kind](const auto &event) { return event.first == kind; });
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("qiv.db"));
        m_events.clear();
        StoreHealth &health = StoreHealth::instance();
        health.setListener({});
        health.clearLastError();
        health.report(Kind::SavingResumed, {});
        health.report(Kind::Unsaved, QStringLiteral("0"));
        health.setListener([this](Kind kind, const QString &text) {
            m_events.append({kind, text});
        });
    }

    void cleanup() { StoreHealth::instance().setListener({}); }

    // Songs saved onto a disk that fills: every one the store took as written is in the file,
    // the rest wait, the failure stands until the last of them is written, and freeing space
    // writes them without another save.
    void fullDiskKeepsAndRetries()
    {
        const QString mount = m_dir->filePath(QStringLiteral("small"));
        const test::SmallTmpfs drive(mount, QStringLiteral("2m"));
        if (!drive.isMounted())
            QSKIP("a small tmpfs cannot be mounted here");
        const QString path = mount + QLatin1String("/qiv.db");
        const QString filler = mount + QLatin1String("/filler");
        QStringList acknowledged;
        QStringList kept;
        {
            test::FakeClock clock;
            Store store(path, policyFor(path), clock);
            QVERIFY(store.open());
            store.saveSong(song(0));
            QVERIFY(!store.isSongUnsaved(QStringLiteral("song-0")));
            // The disk fills: whatever else is written takes the last of it.
            QFile fill(filler);
            QVERIFY(fill.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'f');
            while (fill.write(block) == block.size() && fill.flush()) { }
            fill.close();

            for (int i = 1; i <= 60; ++i) {
                store.saveSong(song(i));
                (store.isSongUnsaved(song(i).id) ? kept : acknowledged).append(song(i).id);
            }
            QVERIFY2(!kept.isEmpty(), "the full disk took every song");
            QCOMPARE(store.unsavedCount(), kept.size());
            QCOMPARE(StoreHealth::instance().unsavedCount(), int(kept.size()));
            QVERIFY(reported(Kind::WriteFailed));
            QVERIFY(StoreHealth::instance().lastError().contains(QLatin1String("full")));
            // A save that goes through meanwhile writes nothing ahead of those that wait, and
            // does not say the failure is over.
            store.putJson(QStringLiteral("k"), QStringLiteral("v"));
            QVERIFY(store.isValueUnsaved(QStringLiteral("k")));
            QVERIFY(!reported(Kind::WriteRecovered));
            for (const QString &id : std::as_const(acknowledged))
                QVERIFY2(storedSongs(path).contains(id), qPrintable(id));

            // Space comes back: the store's timer writes what waited.
            QVERIFY(QFile::remove(filler));
            QVERIFY(test::advanceUntil(
                    clock, [&] { return store.unsavedCount() == 0; }, 40000, 100));
            // Recovery is told once, when nothing waits any more.
            const auto recovered = std::find_if(m_events.cbegin(), m_events.cend(), [](const auto &e) {
                return e.first == Kind::WriteRecovered;
            });
            QVERIFY(recovered != m_events.cend());
            for (auto e = recovered; e != m_events.cend(); ++e)
                QVERIFY(e->first != Kind::Unsaved || e->second == QLatin1String("0"));
            QCOMPARE(std::count_if(m_events.cbegin(), m_events.cend(),
                                   [](const auto &e) { return e.first == Kind::WriteRecovered; }),
                     1);
            QVERIFY(StoreHealth::instance().lastError().isEmpty());
            QCOMPARE(StoreHealth::instance().unsavedCount(), 0);
        }
        QStringList all{QStringLiteral("song-0")};
        all += acknowledged + kept;
        all.sort();
        QCOMPARE(storedSongs(path), all);
        QCOMPARE(qivtest::sqlite(path, QStringLiteral("SELECT json FROM kv WHERE key='k';")),
                 QStringLiteral("v"));
        QVERIFY(quickCheck(path));
    }

    // The library's folder turns read-only (a backup restored as it was): saves fail, are kept
    // and said to be unsaved; a value equal to the last one written does not hide that; once
    // the folder can be written again they are written.
    void readOnlyFolder()
    {
        const QString folder = m_dir->filePath(QStringLiteral("library"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QLatin1String("/qiv.db");
        {
            Store store(path, policyFor(path));
            QVERIFY(store.open());
            store.putJson(QStringLiteral("activeThemeId"), QStringLiteral("theme-1"));
        }
        if (!run(QStringLiteral("mount"), {QStringLiteral("--bind"), folder, folder}))
            QSKIP("a bind mount cannot be made here");
        const auto unmount = qScopeGuard([&] { run(QStringLiteral("umount"), {folder}); });
        QVERIFY(run(QStringLiteral("mount"),
                    {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), folder}));
        test::FakeClock clock;
        Store store(path, policyFor(path), clock);
        QVERIFY(store.open());
        QCOMPARE(store.getJson(QStringLiteral("activeThemeId")), QStringLiteral("theme-1"));

        store.saveSong(song(1));
        QVERIFY(store.isSongUnsaved(song(1).id));
        QVERIFY(StoreHealth::instance().savingPaused().contains(QLatin1String("lock file")));
        store.putJson(QStringLiteral("activeThemeId"), QStringLiteral("theme-1"));
        QVERIFY(!reported(Kind::WriteRecovered));
        QVERIFY(store.unsavedNames().contains(QStringLiteral("“Song 1”")));

        QVERIFY(run(QStringLiteral("mount"),
                    {QStringLiteral("-o"), QStringLiteral("remount,bind,rw"), folder}));
        QVERIFY(test::advanceUntil(
                clock, [&] { return store.unsavedCount() == 0; }, 40000, 100));
        QVERIFY(store.holdsLock());
        QVERIFY(StoreHealth::instance().savingPaused().isEmpty());
        QCOMPARE(storedSongs(path), QStringList{song(1).id});
    }

    // The database and its journal made immutable while a journal holds saves: the library is
    // read, a save fails without a fault, waits, and is written once the files can be written.
    void immutableDatabaseAndJournal()
    {
        bool ok = false;
        qivtest::python(QString::fromUtf8(journalScript), {m_path}, &ok);
        QVERIFY(ok);
        const QStringList files{m_path, m_path + QLatin1String("-wal")};
        QFile::remove(m_path + QLatin1String("-shm"));
        if (!run(QStringLiteral("chattr"), QStringList{QStringLiteral("+i")} + files))
            QSKIP("files cannot be made immutable here");
        auto release = qScopeGuard(
                [&] { run(QStringLiteral("chattr"), QStringList{QStringLiteral("-i")} + files); });
        {
            test::FakeClock clock;
            Store store(m_path, policyFor(m_path), clock);
            QVERIFY(store.open());
            QCOMPARE(store.loadLibraryEntries().size(), 3);
            store.saveSong(song(1));
            QVERIFY(store.isSongUnsaved(song(1).id));
            QVERIFY2(StoreHealth::instance().lastError().contains(
                             QLatin1String("cannot be written")),
                     qPrintable(StoreHealth::instance().lastError()));
            clock.advance(1500); // the first retry fails as well
            QVERIFY(store.isSongUnsaved(song(1).id));
            // A failed commit says what SQLite met, in the operator's words, not Qt's.
            QVERIFY2(!StoreHealth::instance().lastError().contains(QLatin1String("Unable to")),
                     qPrintable(StoreHealth::instance().lastError()));

            release.dismiss();
            QVERIFY(run(QStringLiteral("chattr"), QStringList{QStringLiteral("-i")} + files));
            QVERIFY(test::advanceUntil(
                    clock, [&] { return store.unsavedCount() == 0; }, 40000, 100));
            QVERIFY(reported(Kind::WriteRecovered));
        }
        QCOMPARE(storedSongs(m_path).size(), 4);
        QVERIFY(storedSongs(m_path).contains(song(1).id));
    }

    // A shared-memory file that cannot be written would fault inside SQLite at the first save:
    // the store does without shared memory and saves.
    void unwritableSharedMemoryFile()
    {
        {
            Store store(m_path, policyFor(m_path));
            QVERIFY(store.open());
            store.saveSong(song(1));
        }
        const QString shm = m_path + QLatin1String("-shm");
        QVERIFY(qivtest::writeFile(shm, QByteArray(32768, '\0')));
        if (!run(QStringLiteral("chattr"), {QStringLiteral("+i"), shm}))
            QSKIP("files cannot be made immutable here");
        auto release = qScopeGuard([&] { run(QStringLiteral("chattr"), {QStringLiteral("-i"), shm}); });
        {
            Store store(m_path, policyFor(m_path));
            QVERIFY(store.open());
            store.saveSong(song(2));
            QVERIFY(!store.isSongUnsaved(song(2).id));
            QVERIFY(!reported(Kind::WriteFailed));
        }
        release.dismiss();
        QVERIFY(run(QStringLiteral("chattr"), {QStringLiteral("-i"), shm}));
        QCOMPARE(storedSongs(m_path), (QStringList{song(1).id, song(2).id}));
    }

    // The shared-memory file turns unusable while the library is open (made immutable, or
    // cut short): SQLite's next touch of its mapping would end the process with SIGBUS. The
    // change that meets it is refused with the reason, the library goes on without the file,
    // and the change is written on the next try; everything said saved is in a fresh open.
    void sharedMemoryFailsWhileOpen_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("refused");
        QTest::newRow("made immutable") << "immutable" << true;
        QTest::newRow("cut short") << "cut" << true;
        // The file SQLite mapped is gone from its folder, whole: nothing to refuse.
        QTest::newRow("replaced by a folder") << "folder" << false;
    }

    void sharedMemoryFailsWhileOpen()
    {
        QFETCH(QString, failure);
        QFETCH(bool, refused);
        const QString shm = m_path + QLatin1String("-shm");
        auto release = qScopeGuard([&] { run(QStringLiteral("chattr"), {QStringLiteral("-i"), shm}); });
        {
            test::FakeClock clock;
            Store store(m_path, policyFor(m_path), clock);
            QVERIFY(store.open());
            store.saveSong(song(1));
            store.putJson(QStringLiteral("activeThemeId"), QStringLiteral("theme-1"));
            // Let the checkpointer's thread run a pass on the mapping before it turns.
            QVERIFY(test::advanceWithPeers(clock, 1500, 100));
            QVERIFY(QFileInfo(shm).size() > 0);
            if (failure == QLatin1String("immutable")) {
                if (!run(QStringLiteral("chattr"), {QStringLiteral("+i"), shm}))
                    QSKIP("files cannot be made immutable here");
            } else if (failure == QLatin1String("cut")) {
                QVERIFY(QFile::resize(shm, 0));
            } else {
                QVERIFY(QFile::remove(shm));
                QVERIFY(QDir().mkdir(shm));
            }
            m_events.clear();
            store.saveSong(song(2));
            QCOMPARE(store.isSongUnsaved(song(2).id), refused);
            if (refused)
                QVERIFY2(StoreHealth::instance().lastError().contains(
                                 QDir::toNativeSeparators(shm)),
                         qPrintable(StoreHealth::instance().lastError()));
            // Reads and later saves go on.
            QCOMPARE(store.getJson(QStringLiteral("activeThemeId")), QStringLiteral("theme-1"));
            QVERIFY(test::advanceUntil(
                    clock, [&] { return store.unsavedCount() == 0; }, 40000, 100));
            QCOMPARE(reported(Kind::WriteRecovered), refused);
            store.saveSong(song(3));
            QVERIFY(!store.isSongUnsaved(song(3).id));
            store.backupNow();
            QVERIFY(test::advanceWithPeers(clock, 1500, 100));
        }
        release.dismiss();
        run(QStringLiteral("chattr"), {QStringLiteral("-i"), shm});
        if (QFileInfo(shm).isDir())
            QVERIFY(QDir(shm).removeRecursively());
        QCOMPARE(storedSongs(m_path), (QStringList{song(1).id, song(2).id, song(3).id}));
        QCOMPARE(qivtest::sqlite(m_path, QStringLiteral("SELECT json FROM kv;")),
                 QStringLiteral("theme-1"));
    }

    // A journal that ends in a write that never reached its commit: SQLite leaves that write
    // out. What the library then lacks is named exactly, and a copy of the journal kept; the
    // frames of a write that a later commit overwrote the start of are no loss and say nothing.
    void unfinishedWriteNamesWhatIsLacking_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("unfinished")
                << "unfinished"
                << QStringList{QStringLiteral("“Be Thou My Vision edited”"),
                               QStringLiteral("“Doxology”"), QStringLiteral("the running order")};
        QTest::newRow("abandoned, then a commit") << "abandoned" << QStringList{};
    }

    void unfinishedWriteNamesWhatIsLacking()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, named);
        bool ok = false;
        qivtest::python(QString::fromUtf8(unfinishedScript), {m_path, mode}, &ok);
        QVERIFY(ok);
        {
            Store store(m_path, policyFor(m_path));
            QVERIFY(store.open());
            QCOMPARE(store.loadLibraryEntries().size(), 3);
        }
        const QStringList copies = QDir(m_dir->path())
                                           .entryList({QStringLiteral("qiv.db-wal.*.kept")},
                                                      QDir::Files);
        QCOMPARE(copies.size(), named.isEmpty() ? 0 : 1);
        QCOMPARE(reported(Kind::JournalKeptAside), !named.isEmpty());
        if (named.isEmpty())
            return;
        const QString text = m_events.last().second;
        QVERIFY2(text.contains(named.join(QLatin1String(", ")) + QLatin1String(" are not")),
                 qPrintable(text));
        for (const char *present : {"Amazing Grace", "“Be Thou My Vision”", "Come Thou Fount"})
            QVERIFY2(!text.contains(QLatin1String(present)), qPrintable(text));
        QVERIFY(text.contains(QDir::toNativeSeparators(m_dir->filePath(copies.at(0)))));
    }

    // The disk fills in a burst of saves. What a kill would leave names exactly songs the
    // library lacks and never one it was told it had; giving the changes up at quit leaves no
    // unfinished write behind, so the next start says nothing of a journal.
    void fullDiskRestartNamesOnlyWhatIsLacking()
    {
        const QString mount = m_dir->filePath(QStringLiteral("small"));
        const test::SmallTmpfs drive(mount, QStringLiteral("2m"));
        if (!drive.isMounted())
            QSKIP("a small tmpfs cannot be mounted here");
        const QString path = mount + QLatin1String("/qiv.db");
        const QString killed = m_dir->filePath(QStringLiteral("killed.db"));
        QStringList acknowledged;
        QStringList kept;
        int acknowledgedNew = 0;
        {
            test::FakeClock clock;
            Store store(path, policyFor(path), clock);
            QVERIFY(store.open());
            for (int i = 0; i < 10; ++i)
                store.saveSong(song(i));
            QVERIFY(fillDrive(mount + QLatin1String("/filler"), 64) > 0);
            for (int i = 0; i < 60; ++i) {
                LibraryEntry entry = song(i < 5 ? i : i + 10, 6000);
                if (i < 5) {
                    entry.title += QLatin1String(" edited");
                    entry.rev = 2;
                }
                store.saveSong(entry);
                const bool waits = store.isSongUnsaved(entry.id);
                (waits ? kept : acknowledged).append(QStringLiteral("“%1”").arg(entry.title));
                acknowledgedNew += !waits && i >= 5;
            }
            QVERIFY(!kept.isEmpty());
            QVERIFY(copyAsKilled(path, killed));
        }
        {
            Store store(killed, policyFor(killed));
            QVERIFY(store.open());
        }
        if (reported(Kind::JournalKeptAside)) {
            static const QRegularExpression quotedTitle(QStringLiteral("“[^”]*”"));
            const QString text = StoreHealth::instance().keptJournalText();
            for (auto it = quotedTitle.globalMatch(text); it.hasNext();) {
                const QString title = it.next().captured();
                QVERIFY2(kept.contains(title), qPrintable(text));
            }
        }
        // Given up at quit: the next start finds a journal that ends at its last commit.
        m_events.clear();
        for (int n = 0; QFile::remove(mount + QLatin1String("/filler.") + QString::number(n)); ++n) { }
        {
            Store store(path, policyFor(path));
            QVERIFY(store.open());
            QVERIFY(!reported(Kind::JournalKeptAside));
        }
        QCOMPARE(storedSongs(path).size(), 10 + acknowledgedNew);
    }

    // A backlog larger than the space that comes back: what fits is written, in order, the
    // count of what waits goes down, and the rest goes in once there is room.
    void freedSpaceSmallerThanBacklog()
    {
        const QString mount = m_dir->filePath(QStringLiteral("small"));
        const test::SmallTmpfs drive(mount, QStringLiteral("4m"));
        if (!drive.isMounted())
            QSKIP("a small tmpfs cannot be mounted here");
        const QString path = mount + QLatin1String("/qiv.db");
        const QString filler = mount + QLatin1String("/filler");
        test::FakeClock clock;
        Store store(path, policyFor(path), clock);
        QVERIFY(store.open());
        store.saveSong(song(0));
        // Files of 256 KiB each, so that a part of the space can come back.
        const int files = fillDrive(filler, 64);
        QVERIFY(files > 4);
        for (int i = 1; i <= 200; ++i)
            store.saveSong(song(i, 8000));
        const qsizetype waiting = store.unsavedCount();
        QVERIFY2(waiting > 150, qPrintable(QString::number(waiting)));

        QVERIFY(QFile::remove(filler + QLatin1String(".0")));
        QVERIFY(test::advanceUntil(
                clock, [&] { return store.unsavedCount() < waiting; }, 40000, 100));
        const qsizetype left = store.unsavedCount();
        QVERIFY2(left > 0, "the freed space took the whole backlog");
        QCOMPARE(StoreHealth::instance().unsavedCount(), int(left));
        QVERIFY(!StoreHealth::instance().lastError().isEmpty());
        // What went in is a prefix of the changes, and all of it is in the file.
        const QStringList stored = storedSongs(path);
        for (int i = 1; i <= 200; ++i)
            QCOMPARE(stored.contains(song(i).id), !store.isSongUnsaved(song(i).id));
        QVERIFY(!store.isSongUnsaved(song(int(waiting - left)).id));
        QVERIFY(store.isSongUnsaved(song(int(waiting - left) + 1).id));

        for (int n = 1; n < files; ++n)
            QFile::remove(filler + QLatin1Char('.') + QString::number(n));
        QVERIFY(test::advanceUntil(
                clock, [&] { return store.unsavedCount() == 0; }, 60000, 100));
        QVERIFY(StoreHealth::instance().lastError().isEmpty());
        QCOMPARE(storedSongs(path).size(), 201);
    }

    // A journal SQLite cannot use is copied aside before SQLite opens it, and the operator is
    // told what it held and where the copy is; a whole journal is applied and nothing is said.
    void damagedJournal_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("loaded");
        QTest::newRow("whole") << "none" << false << 3;
        // The last of three commits cut off.
        QTest::newRow("cut short") << "cut" << true << 2;
        QTest::newRow("zeroed") << "zero" << true << 0;
        QTest::newRow("garbage header") << "header" << true << 0;
    }

    void damagedJournal()
    {
        QFETCH(QString, damage);
        QFETCH(bool, kept);
        QFETCH(int, loaded);
        bool ok = false;
        qivtest::python(QString::fromUtf8(journalScript), {m_path}, &ok);
        QVERIFY(ok);
        const QString wal = m_path + QLatin1String("-wal");
        QByteArray bytes = qivtest::readFile(wal);
        QVERIFY(bytes.size() > 4096);
        if (damage == QLatin1String("cut"))
            bytes.chop(100);
        else if (damage == QLatin1String("zero"))
            bytes.fill('\0');
        else if (damage == QLatin1String("header"))
            bytes.replace(0, 16, QByteArray(16, 'x'));
        QVERIFY(qivtest::writeFile(wal, bytes));

        {
            Store store(m_path, policyFor(m_path));
            QVERIFY(store.open());
            QCOMPARE(store.loadLibraryEntries().size(), loaded);
        }
        const QStringList copies = QDir(m_dir->path())
                                           .entryList({QStringLiteral("qiv.db-wal.*.kept")},
                                                      QDir::Files);
        QCOMPARE(reported(Kind::JournalKeptAside), kept);
        QCOMPARE(copies.size(), kept ? 1 : 0);
        if (!kept)
            return;
        const QString copy = m_dir->filePath(copies.at(0));
        QCOMPARE(qivtest::readFile(copy), bytes);
        QCOMPARE(StoreHealth::instance().keptJournalPath(), copy);
        const QString text = m_events.last().second;
        QVERIFY2(text.contains(QDir::toNativeSeparators(copy)), qPrintable(text));
        if (damage != QLatin1String("zero"))
            QVERIFY2(text.contains(QStringLiteral("“It Is Well”")), qPrintable(text));
        QVERIFY(!text.contains(u'\n'));
    }
};

QTEST_GUILESS_MAIN(TestFailingDisk)
#include "tst_failingdisk.moc"
