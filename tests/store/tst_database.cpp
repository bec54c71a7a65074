#include "store/store.h"
#include "store/storehealth.h"
#include "support/fakeclock.h"
#include "support/sqlitetool.h"

#include "model/cue.h"
#include "model/cuestorejson.h"
#include "model/libraryentry.h"
#include "model/media.h"
#include "model/servicetemplate.h"
#include "model/theme.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;
using Kind = StoreHealth::Kind;
using Event = std::pair<Kind, QString>;

Q_DECLARE_METATYPE(Kind)

namespace {

// A database with a few songs and values in rollback-journal mode, then argv[2].
const char *const libraryScript = R"py(
import sqlite3, os, sys
db, damage = sys.argv[1], sys.argv[2]
c = sqlite3.connect(db, isolation_level=None)
c.execute("PRAGMA journal_mode=DELETE")
c.execute("CREATE TABLE songs (id TEXT PRIMARY KEY, rev INTEGER, json TEXT)")
c.execute("CREATE TABLE kv (key TEXT PRIMARY KEY, json TEXT)")
c.execute("INSERT INTO kv VALUES ('activeThemeId', 'theme-1')")
for i in range(400):
    c.execute("INSERT INTO songs VALUES (?, 1, ?)", ("s%d" % i, '{"id":"s%d","title":"%s"}' % (i, "x" * 900)))
if damage == "hot journal":
    # A transaction cut off by a power cut: changed pages are in the file, the journal is hot.
    c.execute("PRAGMA cache_size=2")
    c.execute("BEGIN")
    c.execute("UPDATE songs SET json = '{}'")
    c.execute("UPDATE kv SET json = 'uncommitted'")
    os._exit(0)
c.close()
if damage == "damaged page":
    with open(db, "r+b") as f:
        f.seek(4096 * 40)
        f.write(os.urandom(4096 * 3))
)py";

} // namespace

class TestDatabase : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    BackupPolicy m_policy;
    QDateTime m_now;
    test::FakeClock m_clock;
    QList<Event> m_events;

    void setNow(const QDateTime &now)
    {
        m_now = now;
        m_clock.setWallNow(now);
    }
    std::unique_ptr<Store> makeStore()
    {
        return std::make_unique<Store>(m_path, m_policy, m_clock);
    }

    QStringList backups() const { return StoreSafety::listBackups(m_policy); }
    QString quarantine() const { return StoreSafety::quarantineFolder(m_policy); }
    QStringList quarantined() const
    {
        return QDir(quarantine()).entryList(QDir::Files, QDir::Name);
    }
    QList<Kind> kinds() const
    {
        QList<Kind> out;
        for (const Event &event : m_events)
            out.append(event.first);
        return out;
    }
    QString sql(const QString &statement) const { return qivtest::sqlite(m_path, statement); }

    void makeLibrary(const QString &damage)
    {
        bool ok = false;
        qivtest::python(QString::fromUtf8(libraryScript), {m_path, damage}, &ok);
        QVERIFY(ok);
    }

    static LibraryEntry song(const QString &id, const QString &title)
    {
        LibraryEntry entry;
        entry.id = id;
        entry.title = title;
        entry.rev = 3;
        SongSection section;
        section.label = QStringLiteral("Verse 1");
        section.lines = QStringList{QStringLiteral("Amazing grace")};
        entry.sections.append(section);
        return entry;
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("qiv.db"));
        m_policy = BackupPolicy(m_path, 10, 14, 524288000);
        setNow(QDateTime::fromString(QStringLiteral("2026-03-01T09:30:05Z"), Qt::ISODate));
        m_events.clear();
        StoreHealth &health = StoreHealth::instance();
        health.setListener({});
        health.clearLastError();
        health.report(Kind::SavingResumed, {});
        // How many changes wait is counted apart.
        health.report(Kind::Unsaved, QStringLiteral("0"));
        health.setListener([this](Kind kind, const QString &text) {
            if (kind != Kind::Unsaved)
                m_events.append({kind, text});
        });
    }

    void cleanup()
    {
        StoreHealth::instance().setListener({});
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
    }

    void defaultPath()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString path = databasePath();
        QVERIFY(path.endsWith(QLatin1String("/qiv.db")));
        QVERIFY(QFileInfo(QFileInfo(path).path()).isDir());
        QStandardPaths::setTestModeEnabled(false);
    }

    // The library and the running order persist; a backup is taken at each open that changed.
    void persists()
    {
        Cue cue;
        cue.title = QStringLiteral("Welcome");
        cue.kind = CueKind::announcement;
        {
            auto store = makeStore();
            QVERIFY(store->open());
            QVERIFY(store->connectionName().startsWith(QLatin1String("qiv-store-")));
            QCOMPARE(backups().size(), 1);
            store->saveSong(song(QStringLiteral("b"), QStringLiteral("Be Thou My Vision")));
            store->saveSong(song(QStringLiteral("a"), QStringLiteral("Amazing Grace")));
            store->saveSong(song(QStringLiteral("gone"), QStringLiteral("Gone")));
            store->deleteSong(QStringLiteral("gone"));
            store->saveRunningOrder({cue, cue});
            MediaAsset asset;
            asset.id = QStringLiteral("ma-1");
            asset.name = QStringLiteral("Sunrise");
            asset.tags = QStringList{QStringLiteral("sky")};
            store->saveMediaLibrary({asset});
            MediaPlaylist playlist;
            playlist.name = QStringLiteral("Worship loops");
            playlist.assetIds = QStringList{asset.id};
            store->saveMediaPlaylists({playlist});
            ServiceTemplate service;
            service.name = QStringLiteral("Sunday");
            service.cueIDs = QStringList{cue.id};
            store->saveServiceTemplates({service});
            Theme theme;
            theme.id = QStringLiteral("theme-7");
            theme.name = QStringLiteral("Evening");
            Theme second;
            second.name = QStringLiteral("Morning");
            store->saveThemes({theme, second});
            store->saveActiveThemeId(theme.id);
            store->putJson(QStringLiteral("usageMode"), QStringLiteral("church"));
            store->putJson(QStringLiteral("usageMode"), QStringLiteral("school"));
        }
        QCOMPARE(sql(QStringLiteral("SELECT id, rev FROM songs ORDER BY id;")),
                 QStringLiteral("a|3\nb|3"));
        QVERIFY(sql(QStringLiteral("SELECT json FROM songs WHERE id='a';"))
                        .startsWith(QLatin1String("{\"")));
        QCOMPARE(sql(QStringLiteral("SELECT json FROM kv WHERE key='usageMode';")),
                 QStringLiteral("school"));

        setNow(m_now.addSecs(3600));
        auto store = makeStore();
        QVERIFY(store->open());
        QCOMPARE(backups().size(), 2);
        const QList<LibraryEntry> entries = store->loadLibraryEntries();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0).id, QStringLiteral("a")); // rows come in the order of their JSON
        QCOMPARE(entries.at(0).title, QStringLiteral("Amazing Grace"));
        QCOMPARE(entries.at(0).sections.value(0).lines,
                 QStringList{QStringLiteral("Amazing grace")});
        const QList<Cue> order = store->loadRunningOrder();
        QCOMPARE(order.size(), 2);
        QCOMPARE(order.at(1).title, QStringLiteral("Welcome"));
        QCOMPARE(order.at(1).kind, CueKind::announcement);
        QCOMPARE(store->loadActiveThemeId(), QStringLiteral("theme-7"));
        const QList<MediaAsset> assets = store->loadMediaLibrary();
        QCOMPARE(assets.size(), 1);
        QCOMPARE(assets.at(0).id, QStringLiteral("ma-1"));
        QCOMPARE(assets.at(0).tags, QStringList{QStringLiteral("sky")});
        const QList<MediaPlaylist> playlists = store->loadMediaPlaylists();
        QCOMPARE(playlists.size(), 1);
        QCOMPARE(playlists.at(0).assetIds, QStringList{QStringLiteral("ma-1")});
        const QList<ServiceTemplate> services = store->loadServiceTemplates();
        QCOMPARE(services.size(), 1);
        QCOMPARE(services.at(0).cueIDs, QStringList{cue.id});
        const QList<Theme> themes = store->loadThemes();
        QCOMPARE(themes.size(), 2);
        QCOMPARE(themes.at(0).name, QStringLiteral("Evening"));
        QCOMPARE(themes.at(1).name, QStringLiteral("Morning"));
        QVERIFY(store->getJson(QStringLiteral("nothing")).isEmpty());

        // An unchanged library adds no backup.
        setNow(m_now.addSecs(3600));
        QVERIFY(store->open());
        QCOMPARE(backups().size(), 2);
        QCOMPARE(StoreHealth::instance().backupNow(), QString());
        QVERIFY(!kinds().contains(Kind::Quarantined));

        store->close();
        QVERIFY(!store->isOpen());
        QVERIFY(store->getJson(QStringLiteral("activeThemeId")).isEmpty());
        QVERIFY(store->loadLibraryEntries().isEmpty());
    }

    // Songs come in the order SQLite gives their JSON text: by code point, so that a title
    // beyond U+FFFF sorts after one in U+E000..U+FFFF and a shorter text before a longer one.
    void songsComeInTheOrderOfTheirJson()
    {
        const QStringList titles{QStringLiteral("Zion"),        QStringLiteral("amazing"),
                                 QStringLiteral("Amazing"),     QStringLiteral("Amazing Grace"),
                                 QStringLiteral("\u00c9ternel"), QStringLiteral("\uff21men"),
                                 QStringLiteral("\U0001F54Aove"), QStringLiteral("\ufffdx")};
        {
            auto store = makeStore();
            QVERIFY(store->open());
            for (const QString &title : titles)
                store->saveSong(song(title, title));
        }
        const QStringList expected
                = sql(QStringLiteral("SELECT id FROM songs ORDER BY json;")).split(u'\n');
        auto store = makeStore();
        QVERIFY(store->open());
        QStringList ids;
        for (const LibraryEntry &entry : store->loadLibraryEntries())
            ids.append(entry.id);
        QCOMPARE(ids, expected);
        QCOMPARE(ids.size(), titles.size());
    }

    // The same order for a library read in several batches whose texts share long beginnings
    // (ids alike for their first 250 characters) and differ only after them.
    void songsInOrderBeyondTheirFirstBytes()
    {
        {
            auto store = makeStore();
            QVERIFY(store->open());
            const QString alike(250, u'x');
            for (int i = 0; i < 1300; ++i) {
                const QString id = i % 3 == 0 ? QStringLiteral("s%1").arg(i)
                                              : alike + QString::number((i * 7919) % 1300);
                store->saveSong(song(id, QStringLiteral("Song %1").arg(i)));
            }
        }
        const QStringList expected
                = sql(QStringLiteral("SELECT id FROM songs ORDER BY json;")).split(u'\n');
        auto store = makeStore();
        QVERIFY(store->open());
        QStringList ids;
        for (const LibraryEntry &entry : store->loadLibraryEntries())
            ids.append(entry.id);
        QCOMPARE(ids.size(), 1300);
        QCOMPARE(ids, expected);
    }

    void openExisting_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("setAside");
        QTest::addColumn<QString>("reasonStart");

        QTest::newRow("healthy") << "healthy" << true << false << QString();
        QTest::newRow("empty file") << "empty file" << true << false << QString();
        QTest::newRow("hot journal") << "hot journal" << true << false << QString();
        QTest::newRow("damaged page")
                << "damaged page" << false << true << "The library database is damaged (";
        QTest::newRow("not a database")
                << "not a database" << false << true << "The library database is damaged (";
        QTest::newRow("folder in its place")
                << "folder" << false << false << "The library database could not be opened (";
    }

    // Only damage that SQLite itself reports sets the file aside.
    void openExisting()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, opens);
        QFETCH(bool, setAside);
        QFETCH(QString, reasonStart);

        if (fixture == QLatin1String("empty file"))
            QVERIFY(qivtest::writeFile(m_path, QByteArray()));
        else if (fixture == QLatin1String("not a database"))
            QVERIFY(qivtest::writeFile(m_path,
                                       QByteArray("This is not a library.\n").repeated(300)));
        else if (fixture == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(m_path + QLatin1String("/inside")));
        else
            makeLibrary(fixture);
        const QByteArray before = qivtest::readFile(m_path);

        auto store = makeStore();
        QCOMPARE(store->open(), opens);
        QCOMPARE(store->isOpen(), opens);
        QCOMPARE(StoreSafety::isQuarantinePending(m_policy), setAside);
        QCOMPARE(QFileInfo::exists(m_path), !setAside);
        if (opens) {
            QCOMPARE(sql(QStringLiteral(
                             "SELECT count(*) FROM sqlite_master WHERE name IN ('songs','kv');")),
                     QStringLiteral("2"));
            QCOMPARE(backups().size(), 1);
            QVERIFY(m_events.isEmpty());
        }
        if (fixture == QLatin1String("hot journal")) {
            // The cut-off transaction was rolled back; what was committed is all there.
            QVERIFY(!QFileInfo::exists(m_path + QLatin1String("-journal")));
            QCOMPARE(store->getJson(QStringLiteral("activeThemeId")), QStringLiteral("theme-1"));
            QCOMPARE(store->loadLibraryEntries().size(), 400);
        }
        if (setAside) {
            QCOMPARE(m_events.size(), 1);
            QCOMPARE(m_events.at(0).first, Kind::Quarantined);
            QVERIFY2(m_events.at(0).second.startsWith(reasonStart),
                     qPrintable(m_events.at(0).second));
            // One line for the operator: the probe's first finding, not all of them, nor the
            // line that only says where its findings are.
            QVERIFY2(!m_events.at(0).second.contains(u'\n'), qPrintable(m_events.at(0).second));
            QVERIFY2(!m_events.at(0).second.contains(QLatin1String("*** in database")),
                     qPrintable(m_events.at(0).second));
            const StoreSafety::Quarantine record = StoreHealth::instance().currentQuarantine();
            QCOMPARE(record.reason, m_events.at(0).second);
            QCOMPARE(record.originalPath, m_path);
            QCOMPARE(qivtest::readFile(record.quarantinedPath), before);
            QVERIFY(backups().isEmpty());
        }
        if (!opens && !setAside) {
            QVERIFY(QFileInfo(m_path).isDir());
            QCOMPARE(kinds(), QList<Kind>{Kind::SavingPaused});
            QVERIFY2(m_events.at(0).second.startsWith(reasonStart),
                     qPrintable(m_events.at(0).second));
        }
    }

    // A database locked by another program is not damage: it is reported and left alone.
    void lockedByAnotherProgram()
    {
        makeLibrary(QStringLiteral("healthy"));
        QProcess holder;
        holder.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sqlite3, sys\n"
                                     "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                     "c.execute('BEGIN EXCLUSIVE')\n"
                                     "print('locked', flush=True)\n"
                                     "sys.stdin.read()\n"),
                      m_path});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("locked"));

        auto store = makeStore();
        QVERIFY(!store->open());
        QVERIFY(!StoreSafety::isQuarantinePending(m_policy));
        QCOMPARE(kinds(), QList<Kind>{Kind::SavingPaused});
        QVERIFY(m_events.at(0).second.contains(QLatin1String("locked")));

        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(10000));
        QVERIFY(store->open());
        QCOMPARE(store->getJson(QStringLiteral("activeThemeId")), QStringLiteral("theme-1"));
        QCOMPARE(kinds(), (QList<Kind>{Kind::SavingPaused, Kind::SavingResumed}));
    }

    // A pending record pauses saving; without the file the store stays closed.
    void pendingQuarantine()
    {
        StoreSafety::writeQuarantine(m_policy,
                                     {m_path, m_path + QLatin1String("x"), QString(), m_now});
        auto store = makeStore();
        QVERIFY(!store->open());
        QVERIFY(store->connectionName().isEmpty());
        QVERIFY(!QFileInfo::exists(m_path));
        store->putJson(QStringLiteral("k"), QStringLiteral("v"));
        store->saveSong(song(QStringLiteral("a"), QStringLiteral("A")));
        QVERIFY(store->getJson(QStringLiteral("k")).isEmpty());
        QCOMPARE(m_events,
                 (QList<Event>{{Kind::Quarantined, "unknown"},
                               {Kind::SavingPaused,
                                "The library is not open; changes are not being saved."}}));
        QVERIFY(!QFileInfo::exists(m_path));

        // With the file back in place it opens, reads, and writes nothing.
        m_events.clear();
        makeLibrary(QStringLiteral("healthy"));
        QVERIFY(store->open());
        QCOMPARE(store->getJson(QStringLiteral("activeThemeId")), QStringLiteral("theme-1"));
        store->putJson(QStringLiteral("activeThemeId"), QStringLiteral("theme-2"));
        store->deleteSong(QStringLiteral("s1"));
        store->saveRunningOrder({Cue()});
        QCOMPARE(sql(QStringLiteral("SELECT json FROM kv WHERE key='activeThemeId';")),
                 QStringLiteral("theme-1"));
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM songs;")), QStringLiteral("400"));
        QVERIFY(backups().isEmpty());
        QCOMPARE(m_events,
                 (QList<Event>{{Kind::Quarantined, "unknown"},
                               {Kind::SavingPaused,
                                "The library is set aside; changes are not being saved."}}));

        // Starting fresh resumes saving at once.
        StoreHealth::instance().dismissQuarantine();
        QVERIFY(store->isOpen());
        store->putJson(QStringLiteral("activeThemeId"), QStringLiteral("theme-2"));
        QCOMPARE(sql(QStringLiteral("SELECT json FROM kv WHERE key='activeThemeId';")),
                 QStringLiteral("theme-2"));
        QCOMPARE(m_events.last().first, Kind::SavingResumed);
    }

    // Unreadable values are set aside under their names and read as empty.
    void unreadableValues()
    {
        {
            auto store = makeStore();
            QVERIFY(store->open());
            store->saveSong(song(QStringLiteral("a"), QStringLiteral("A")));
            store->saveSong(song(QStringLiteral("c"), QStringLiteral("C")));
        }
        sql(QStringLiteral("INSERT INTO songs VALUES ('b/x', 1, '{\"id\": broken');"
                           "INSERT INTO kv VALUES ('activeThemeId', 'theme-3');"
                           "INSERT INTO kv VALUES ('themes', '  [not json');"
                           "INSERT INTO kv VALUES ('runningOrder', '{\"title\":\"an object\"}');"
                           "INSERT INTO kv VALUES ('looks', 'true');"
                           "INSERT INTO kv VALUES ('mediaLibrary', 'plain text');"));
        auto store = makeStore();
        QVERIFY(store->open());
        QCOMPARE(m_events, QList<Event>{});
        QCOMPARE(store->getJson(QStringLiteral("activeThemeId")), QStringLiteral("theme-3"));
        QCOMPARE(store->getJson(QStringLiteral("looks")), QStringLiteral("true"));
        QVERIFY(store->loadRunningOrder().isEmpty()); // an object, not a list: no report
        QCOMPARE(m_events, QList<Event>{});

        const QList<LibraryEntry> entries = store->loadLibraryEntries();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(1).id, QStringLiteral("c"));
        QCOMPARE(m_events.size(), 1);
        QCOMPARE(m_events.at(0).first, Kind::Quarantined);
        QVERIFY2(m_events.at(0).second.startsWith(
                         QLatin1String("Saved song-b/x could not be read (")),
                 qPrintable(m_events.at(0).second));
        QVERIFY(store->getJson(QStringLiteral("themes")).isEmpty());
        QVERIFY(m_events.at(1).second.startsWith(
                QLatin1String("Saved themes could not be read (")));
        // Plain text under a key that holds a list is not JSON either.
        QVERIFY(store->loadMediaLibrary().isEmpty());
        QVERIFY(m_events.at(2).second.startsWith(
                QLatin1String("Saved mediaLibrary could not be read (")));
        QCOMPARE(quarantined(), QStringList({"mediaLibrary-2026-03-01T09-30-05Z.json",
                                             "pending.json", "song_b_x-2026-03-01T09-30-05Z.json",
                                             "themes-2026-03-01T09-30-05Z.json"}));
        QCOMPARE(qivtest::readFile(quarantine()
                                   + QLatin1String("/themes-2026-03-01T09-30-05Z.json")),
                 QByteArray("  [not json"));
        QCOMPARE(StoreHealth::instance().currentQuarantine().reason, m_events.at(0).second);

        // Saving pauses; reads go on.
        store->saveSong(song(QStringLiteral("d"), QStringLiteral("D")));
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM songs;")), QStringLiteral("3"));
        QCOMPARE(store->getJson(QStringLiteral("activeThemeId")), QStringLiteral("theme-3"));
        QCOMPARE(StoreHealth::instance().backupNow(), QString());
    }

    // A failing write is told once per text, again after its notice closed, and recovery once.
    void writeFailures()
    {
        auto store = makeStore();
        QVERIFY(store->open());
        sql(QStringLiteral("CREATE TRIGGER full BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, 'no "
                           "room'); END;"));
        store->putJson(QStringLiteral("a"), QStringLiteral("1"));
        store->putJson(QStringLiteral("b"), QStringLiteral("2"));
        QCOMPARE(kinds(), QList<Kind>{Kind::WriteFailed});
        QVERIFY(m_events.at(0).second.contains(QLatin1String("no room")));
        QCOMPARE(StoreHealth::instance().lastError(), m_events.at(0).second);
        StoreHealth::instance().clearLastError();
        store->putJson(QStringLiteral("b"), QStringLiteral("2"));
        QCOMPARE(kinds(), (QList<Kind>{Kind::WriteFailed, Kind::WriteFailed}));

        sql(QStringLiteral("DROP TRIGGER full;"));
        store->putJson(QStringLiteral("a"), QStringLiteral("1"));
        store->putJson(QStringLiteral("b"), QStringLiteral("2"));
        QCOMPARE(kinds(),
                 (QList<Kind>{Kind::WriteFailed, Kind::WriteFailed, Kind::WriteRecovered}));
        QCOMPARE(sql(QStringLiteral("SELECT group_concat(key) FROM kv;")), QStringLiteral("a,b"));
    }

    // Every save is in the file when it returns, in the order of the calls, through the
    // write-ahead journal: another process reads it at once, a failed write is reported by
    // the call itself, and closing leaves no journal behind.
    void savesAreInTheFileOnReturn()
    {
        const auto order = [](int n) {
            QList<Cue> cues;
            for (int i = 0; i < n; ++i) {
                Cue cue;
                cue.title = QStringLiteral("Cue %1").arg(i);
                cues.append(cue);
            }
            return cues;
        };
        auto store = makeStore();
        QVERIFY(store->open());
        QCOMPARE(sql(QStringLiteral("PRAGMA journal_mode;")), QStringLiteral("wal"));
        store->saveRunningOrder(order(3));
        store->saveSong(song(QStringLiteral("a"), QStringLiteral("Amazing Grace")));
        QCOMPARE(sql(QStringLiteral("SELECT json_array_length(json) FROM kv WHERE "
                                    "key='runningOrder'; SELECT count(*) FROM songs;")),
                 QStringLiteral("3\n1"));
        QCOMPARE(sql(QStringLiteral("SELECT typeof(json) FROM kv WHERE key='runningOrder';")),
                 QStringLiteral("text"));

        sql(QStringLiteral("CREATE TRIGGER full BEFORE UPDATE ON kv BEGIN SELECT RAISE(ABORT, "
                           "'no room'); END;"));
        store->saveRunningOrder(order(4));
        QCOMPARE(kinds(), QList<Kind>{Kind::WriteFailed});
        QVERIFY(m_events.at(0).second.contains(QLatin1String("no room")));
        sql(QStringLiteral("DROP TRIGGER full;"));
        // The order that failed is written when it is saved again.
        store->saveRunningOrder(order(4));
        QCOMPARE(kinds(), (QList<Kind>{Kind::WriteFailed, Kind::WriteRecovered}));

        store.reset();
        QVERIFY(!QFileInfo::exists(m_path + QLatin1String("-wal")));
        QCOMPARE(sql(QStringLiteral(
                         "SELECT json_array_length(json) FROM kv WHERE key='runningOrder';")),
                 QStringLiteral("4"));
    }

    // A burst of saves grows the journal; once it is over and copied, the store's own thread
    // cuts it back, with no further save needed, and nothing saved is lost by it.
    void journalIsCutBackOnceSavesPause()
    {
        auto store = makeStore();
        QVERIFY(store->open());
        const QByteArray big = QByteArray(12 << 20, 'x');
        store->putJsonUtf8(QStringLiteral("big"), '"' + big + '"');
        const QString journal = m_path + QLatin1String("-wal");
        QVERIFY(QFileInfo(journal).size() > 8 << 20);
        // The checkpointer's pauses run on the store's clock.
        QTRY_VERIFY_WITH_TIMEOUT((m_clock.advance(100), QFileInfo(journal).size() <= 8 << 20),
                                 60000);
        QCOMPARE(sql(QStringLiteral("SELECT length(json) FROM kv WHERE key='big';")),
                 QString::number(big.size() + 2));
        store->putJson(QStringLiteral("after"), QStringLiteral("1"));
        QCOMPARE(sql(QStringLiteral("SELECT json FROM kv WHERE key='after';")),
                 QStringLiteral("1"));
    }

    // Each save of the running order stores every change, however small, of any cue: the
    // text of a cue saved (or prepared) before is taken over only while the cue is unchanged.
    void runningOrderFollowsEveryChange_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("prepared"); // the cues' texts made ahead, not saved
        const char *names[] = {"operator note", "a line of a slide", "a named field of a slide",
                               "an arrangement", "an audio trigger", "moved", "another id", "removed"};
        for (bool prepared : {false, true}) {
            for (int change = 0; change < 8; ++change)
                QTest::addRow("%s%s", names[change], prepared ? ", prepared" : "") << change << prepared;
        }
    }
    void runningOrderFollowsEveryChange()
    {
        QFETCH(int, change);
        QFETCH(bool, prepared);
        QList<Cue> cues;
        for (int i = 0; i < 3; ++i) {
            Cue cue;
            cue.title = QStringLiteral("Cue %1").arg(i);
            cue.slides.append(Slide::fromLines({QStringLiteral("Line of %1").arg(i)}, QString()));
            cues.append(cue);
        }
        auto store = makeStore();
        QVERIFY(store->open());
        if (prepared)
            store->prepareCues(cues);
        else
            store->saveRunningOrder(cues);
        Cue &cue = cues[1];
        switch (change) {
        case 0: cue.operatorNote = QStringLiteral("Watch the key change"); break;
        case 1: cue.slides[0].lines[0] = QStringLiteral("Changed"); break;
        case 2: cue.slides[0].fields.insert(QStringLiteral("speaker"), QStringLiteral("Ann")); break;
        case 3: cue.arrangements.append(CueArrangement{}); break;
        case 4: cue.audioTrigger = AudioTrigger{}; break;
        case 5: cues.move(0, 2); break;
        case 6: cue.id = QStringLiteral("other"); break;
        default: cues.removeAt(1); break;
        }
        store->saveRunningOrder(cues);
        QJsonArray expected;
        for (const Cue &c : std::as_const(cues))
            expected.append(cueToJson(c));
        QCOMPARE(sql(QStringLiteral("SELECT json FROM kv WHERE key='runningOrder';")),
                 QString::fromUtf8(QJsonDocument(expected).toJson(QJsonDocument::Compact)));
        QCOMPARE(store->loadRunningOrder().size(), cues.size());
    }

    // A cue of many slides and a song of many sections are written item by item: the stored
    // bytes are still exactly the whole object's compact JSON, as text, whatever their texts
    // hold; a write after one of more than a megabyte still goes through.
    void longCuesAndSongsKeepTheirJson()
    {
        const QStringList texts{QStringLiteral("plain"), QStringLiteral("\"slides\":[]"),
                                QStringLiteral("\"sections\":[] \\ \"q\""),
                                QStringLiteral("tab\tnew\nline\x01"),
                                QStringLiteral("Gr\u00fc\u00dfe \U0001F3B5 \u4e3b"),
                                QStringView(u"lone \xd800 surrogate").toString()};
        const QString long150(150, u'l');
        Cue cue;
        cue.title = texts.at(1);
        cue.operatorNote = texts.at(2);
        LibraryEntry song;
        song.title = texts.at(2);
        song.artist = texts.at(1);
        for (int i = 0; i < 6000; ++i) {
            Slide slide = Slide::fromLines({texts.at(i % 6), texts.at((i + 1) % 6)},
                                           texts.at((i + 2) % 6));
            if (i % 7 == 0)
                slide.fields.insert(QStringLiteral("speaker"), texts.at(i % 6));
            slide.notes = i % 5 ? QString() : texts.at(i % 6);
            slide.disabled = i % 11 == 0;
            cue.slides.append(slide);
            SongSection section;
            section.label = texts.at(i % 6);
            section.lines = {texts.at((i + 3) % 6), long150};
            section.notes = i % 3 ? QString() : texts.at(1);
            section.labelColor = i % 4 ? QString() : QStringLiteral("#336699");
            song.sections.append(section);
        }
        const auto compact = [](const auto &json) {
            return QJsonDocument(json).toJson(QJsonDocument::Compact);
        };
        const auto stored = [this](const QString &where) {
            return sql(QStringLiteral("SELECT typeof(json) || ':' || hex(json) FROM %1;").arg(where));
        };
        const auto asStored = [](const QByteArray &bytes) -> QString {
            return QStringLiteral("text:") + QString::fromLatin1(bytes.toHex().toUpper());
        };
        Cue other;
        other.title = texts.at(4);
        other.slides = {Slide::fromLines({texts.at(3)}, texts.at(5))};
        LibraryEntry short1 = song;
        short1.id = QStringLiteral("short");
        short1.sections.resize(3);

        auto store = makeStore();
        QVERIFY(store->open());
        store->saveRunningOrder({cue});
        QCOMPARE(stored(QStringLiteral("kv WHERE key='runningOrder'")),
                 asStored(compact(QJsonArray{cueToJson(cue)})));
        store->saveRunningOrder({other, cue});
        QCOMPARE(stored(QStringLiteral("kv WHERE key='runningOrder'")),
                 asStored(compact(QJsonArray{cueToJson(other), cueToJson(cue)})));
        store->saveSong(song);
        QCOMPARE(stored(QStringLiteral("songs WHERE id='%1'").arg(song.id)),
                 asStored(compact(libraryEntryToJson(song))));
        store->saveSong(short1);
        QCOMPARE(stored(QStringLiteral("songs WHERE id='short'")),
                 asStored(compact(libraryEntryToJson(short1))));
        QCOMPARE(store->loadRunningOrder().constLast().slides.size(), 6000);
    }

    // The kept text of a cue that left the order, while two cues share an id, is not taken
    // from the order's text it was part of once that text is gone: the cue coming back is
    // stored as it is.
    void cueBackInTheOrderAfterItsOrderTextWent()
    {
        const auto cue = [](const QString &id, const QString &line) {
            Cue made;
            made.id = id;
            made.slides = {Slide::fromLines({line}, QString())};
            return made;
        };
        const Cue a = cue(QStringLiteral("a"), QStringLiteral("first"));
        const Cue b = cue(QStringLiteral("b"), QStringLiteral("second"));
        const Cue c = cue(QStringLiteral("c"), QStringLiteral("third"));
        const QList<QList<Cue>> orders{{a, a, b}, {a, a, c}, {a, a, c}, {a, b, c}, {b}};
        auto store = makeStore();
        QVERIFY(store->open());
        for (const QList<Cue> &order : orders) {
            store->saveRunningOrder(order);
            QJsonArray expected;
            for (const Cue &each : order)
                expected.append(cueToJson(each));
            QCOMPARE(sql(QStringLiteral("SELECT json FROM kv WHERE key='runningOrder';")),
                     QString::fromUtf8(QJsonDocument(expected).toJson(QJsonDocument::Compact)));
        }
    }

    // A long series of edits, saved or only prepared one after another (cues moved, changed,
    // added, removed, two with one id): each save stores exactly the order as it is.
    void runningOrderFollowsASeriesOfEdits()
    {
        QRandomGenerator random(117);
        QList<Cue> cues;
        const auto newCue = [&random] {
            Cue cue;
            cue.title = QStringLiteral("Cue %1").arg(random.bounded(1000));
            cue.slides.append(Slide::fromLines({cue.title}, QString()));
            return cue;
        };
        for (int i = 0; i < 12; ++i)
            cues.append(newCue());
        auto store = makeStore();
        QVERIFY(store->open());
        for (int step = 0; step < 300; ++step) {
            const qsizetype at = random.bounded(int(cues.size()));
            switch (random.bounded(7)) {
            case 0: cues.move(at, random.bounded(int(cues.size()))); break;
            case 1: cues[at].operatorNote = QString::number(step); break;
            case 2: cues.insert(at, newCue()); store->prepareCues({cues.at(at)}); break;
            case 3: if (cues.size() > 2) cues.removeAt(at); break;
            case 4: cues[at].slides[0].lines[0] = QString::number(step); break;
            case 5: cues.append(cues.at(at)); break; // the same id twice
            default: cues[at].id = QStringLiteral("renamed-%1").arg(step); break;
            }
            store->saveRunningOrder(cues);
            QJsonArray expected;
            for (const Cue &c : std::as_const(cues))
                expected.append(cueToJson(c));
            QCOMPARE(sql(QStringLiteral("SELECT json FROM kv WHERE key='runningOrder';")),
                     QString::fromUtf8(QJsonDocument(expected).toJson(QJsonDocument::Compact)));
        }
    }

    // A full disk: writes fail and are reported, and a backup that does not fit leaves nothing.
    void diskFull()
    {
        const QString mount = m_dir->filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(mount));
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=512k"), QStringLiteral("tmpfs"), mount})
            != 0)
            QSKIP("a small tmpfs cannot be mounted here");
        const auto unmount
                = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mount}); });
        m_path = mount + QLatin1String("/qiv.db");
        m_policy.databasePath = m_path;
        {
            auto store = makeStore();
            QVERIFY(store->open());
            const QString big(60000, u'x');
            for (int i = 0; i < 40 && !kinds().contains(Kind::WriteFailed); ++i)
                store->putJson(QStringLiteral("k%1").arg(i), big);
            QCOMPARE(kinds(), QList<Kind>{Kind::WriteFailed});
            QVERIFY2(m_events.at(0).second.contains(QLatin1String("full")),
                     qPrintable(m_events.at(0).second));
            setNow(m_now.addSecs(60));
            QVERIFY(store->backupNow().isEmpty());
            QCOMPARE(QDir(StoreSafety::backupsFolder(m_policy))
                             .entryList(QDir::Files | QDir::Hidden)
                             .size(),
                     1);
            QVERIFY(store->isOpen());
        }
        QVERIFY(quickCheck(m_path));
    }

    // The newest readable backup replaces the library; the live file is kept in quarantine.
    void restore()
    {
        {
            auto store = makeStore();
            QVERIFY(store->open());
            store->saveSong(song(QStringLiteral("kept"), QStringLiteral("Kept")));
        }
        setNow(m_now.addSecs(60));
        auto store = makeStore();
        QVERIFY(store->open()); // this backup holds "kept"
        store->saveSong(song(QStringLiteral("later"), QStringLiteral("Later")));
        QCOMPARE(backups().size(), 2);
        // A newer backup that is damaged is passed over.
        QVERIFY(qivtest::writeFile(StoreSafety::backupsFolder(m_policy)
                                           + QLatin1String("/library-2026-03-01T10-00-00Z.db"),
                                   QByteArray(8192, 'z')));
        const QString expected = backups().at(1);
        setNow(m_now.addSecs(60));

        QCOMPARE(StoreHealth::instance().restoreLatestBackup(), expected);
        QCOMPARE(m_events.last(), Event(Kind::Restored, expected));
        QVERIFY(!store->isOpen());
        QVERIFY(store->isReadOnly());
        QCOMPARE(sql(QStringLiteral("SELECT group_concat(id) FROM songs;")),
                 QStringLiteral("kept"));
        const QStringList aside = quarantined();
        QCOMPARE(aside, QStringList{"qiv-2026-03-01T09-32-05Z.db"});
        QCOMPARE(qivtest::sqlite(quarantine() + u'/' + aside.at(0),
                                 QStringLiteral("SELECT group_concat(id) FROM songs ORDER BY id;")),
                 QStringLiteral("kept,later"));

        // Nothing on screen overwrites the restored file for the rest of the run.
        QVERIFY(store->open());
        store->saveSong(song(QStringLiteral("again"), QStringLiteral("Again")));
        store->putJson(QStringLiteral("k"), QStringLiteral("v"));
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM songs;")), QStringLiteral("1"));
        QVERIFY(m_events.last().second.startsWith(QLatin1String("A backup was restored")));
        store.reset();
        QCOMPARE(makeStore()->open(), true);
    }

    // No readable backup: the store stays closed and nothing changes on disk.
    void restoreWithoutBackup()
    {
        auto store = makeStore();
        QVERIFY(store->open());
        QVERIFY(qivtest::writeFile(backups().at(0), "garbage"));
        QVERIFY(StoreHealth::instance().restoreLatestBackup().isEmpty());
        QVERIFY(!store->isOpen());
        QVERIFY(!store->isReadOnly());
        QVERIFY(quarantined().isEmpty());
        QVERIFY(!kinds().contains(Kind::Restored));
        QVERIFY(quickCheck(m_path));
    }

    // Starting fresh after the file was set aside makes a new library and backs it up.
    void dismissAfterDamage()
    {
        QVERIFY(qivtest::writeFile(m_path, QByteArray(5000, 'q')));
        auto store = makeStore();
        QVERIFY(!store->open());
        QVERIFY(!QFileInfo::exists(m_path));
        QVERIFY(!store->open()); // later starts stay closed
        setNow(m_now.addSecs(5));
        StoreHealth::instance().dismissQuarantine();
        QVERIFY(store->isOpen());
        QCOMPARE(backups().size(), 1);
        QVERIFY(QFileInfo::exists(quarantine() + QLatin1String("/qiv-2026-03-01T09-30-05Z.db")));
        store->putJson(QStringLiteral("k"), QStringLiteral("v"));
        QCOMPARE(sql(QStringLiteral("SELECT json FROM kv;")), QStringLiteral("v"));
    }

    void hookOwner()
    {
        Store never(m_path, m_policy);
        never.close();
        auto store = makeStore();
        QVERIFY(store->open());
        {
            Store other(m_dir->filePath(QStringLiteral("other.db")), m_policy);
        }
        QCOMPARE(StoreHealth::instance().owner(), store.get());
        QCOMPARE(StoreHealth::instance().backupsFolder(), StoreSafety::backupsFolder(m_policy));
        store.reset();
        QVERIFY(!StoreHealth::instance().hasHooks());
    }

    void probe_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("good");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << "missing" << false << "missing";
        QTest::newRow("garbage") << "garbage" << false << "file is not a database";
        QTest::newRow("damaged page") << "damaged page" << false << "*** in database main ***";
        QTest::newRow("healthy") << "healthy" << true << "";
    }

    void probe()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, good);
        QFETCH(QString, error);
        if (fixture == QLatin1String("garbage"))
            QVERIFY(qivtest::writeFile(m_path, QByteArray(3000, 'g')));
        else if (fixture != QLatin1String("missing"))
            makeLibrary(fixture);
        QString text;
        QCOMPARE(quickCheck(m_path, &text), good);
        if (good)
            QVERIFY(text.isEmpty());
        else
            QVERIFY2(text.startsWith(error), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
