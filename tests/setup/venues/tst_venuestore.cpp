// The venue store on a real file in a temporary home: its operations with the file afterwards
// and the signals, damaged, foreign and missing files, the migration and a failed save.

#include "setup/venues/venuecapture.h"
#include "setup/venues/venuestore.h"
#include "support/signallog.h"
#include "support/temphome.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace qiv;

namespace {

// A missing or unreadable file gives an empty object, so a check that a key is absent proves
// nothing alone; pair it with one for something present.
QJsonObject readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // The folder does not exist yet in a fresh home, and QFile does not create it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // In a helper this returns from the helper only, so the calling test continues after the
    // failure. The bytes reach the disk when file is closed at the end of the scope.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

RoomModel roomWithZone(const QString &name)
{
    RoomModel room;
    Zone zone;
    zone.id = QStringLiteral("zone-a");
    zone.name = name;
    room.zones = {zone};
    return room;
}

} // namespace

// Each test builds its own store, because loading and migration happen in the constructor:
// whatever the file or the settings should contain has to be written before that.
class TestVenueStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }
    void init()
    {
        // Must come before defaultPath(), which would otherwise point outside the temporary home.
        m_home = std::make_unique<test::TempHome>();
        m_path = VenueStore::defaultPath();
    }
    void cleanup() { m_home.reset(); }

    void pathIsInTheDataFolder()
    {
        // The organization and application names from initTestCase() form the middle of the path.
        QCOMPARE(m_path, m_home->dataDir() + QStringLiteral("/Orrelby/QIV Vavozarar/QIV/venues.json"));
    }

    void operationsWriteTheFileAndSignal()
    {
        VenueStore store(m_path);
        test::SignalLog log(&store);
        const QString a = store.createProfile(QStringLiteral("Main Hall"));
        const QString b = store.createProfile(QStringLiteral("Main Hall"));
        QVERIFY(a != b);
        // Creating does not touch the active venue, so the room model signal stays out.
        QCOMPARE(log.names(), (QStringList{"changed", "changed"}));
        QJsonObject file = readFile(m_path);
        QCOMPARE(file.value(QLatin1String("profiles")).toArray().size(), 2);
        // With no active venue the key is left out rather than written empty.
        QVERIFY(!file.contains(QLatin1String("activeID")));
        QVERIFY(store.profile(a)->createdAt.isValid());

        // Unknown ids: nothing saved, nothing emitted.
        log.clear();
        store.renameProfile(QStringLiteral("venue-none"), QStringLiteral("X"));
        store.markUsed(QStringLiteral("venue-none"));
        VenueProfile unknown;
        unknown.id = QStringLiteral("venue-none");
        store.updateProfile(unknown);
        // A profile with an empty id is ignored as well, so upserting does not add it as a new
        // venue.
        store.upsertProfile(VenueProfile());
        QVERIFY(log.names().isEmpty());

        // Activation: both signals without comparing; the same id again does nothing.
        store.setActiveId(a);
        // The venue has no room model at this point, and the second signal comes all the same.
        QCOMPARE(log.names(), (QStringList{"changed", "activeRoomModelChanged"}));
        QCOMPARE(readFile(m_path).value(QLatin1String("activeID")).toString(), a);
        log.clear();
        store.setActiveId(a);
        QVERIFY(log.names().isEmpty());

        // The active room model: a change emits both, the same bytes only changed().
        VenueProfile active = *store.profile(a);
        // This edits a copy; the store sees nothing of it until updateProfile().
        active.roomModel = roomWithZone(QStringLiteral("Foyer"));
        store.updateProfile(active);
        QCOMPARE(log.names(), (QStringList{"changed", "activeRoomModelChanged"}));
        log.clear();
        active.name = QStringLiteral("Hall");
        store.updateProfile(active);
        QCOMPARE(log.names(), QStringList{"changed"});
        QCOMPARE(store.activeRoomModel()->zones.first().name, QStringLiteral("Foyer"));
        // A room model change of a venue that is not active.
        log.clear();
        VenueProfile other = *store.profile(b);
        other.roomModel = roomWithZone(QStringLiteral("Balcony"));
        // The id is known, so the profile is replaced and not added: after the removal below
        // exactly one is left.
        store.upsertProfile(other);
        QCOMPARE(log.names(), QStringList{"changed"});

        // Snapshot: routing copied, the name, room and language kept.
        VenueSnapshot snapshot;
        snapshot.outputDisplayMap = {{QStringLiteral("audience"), QStringLiteral("DISPLAY2")}};
        snapshot.audioRoles.foh = QStringLiteral("sink-a");
        snapshot.spatialEnabled = true;
        store.updateFromSnapshot(a, snapshot);
        // Points into the store, so it is read before the next operation changes the profiles.
        const VenueProfile *captured = store.profile(a);
        QCOMPARE(captured->name, QStringLiteral("Hall"));
        QCOMPARE(captured->audioRoles.foh, QStringLiteral("sink-a"));
        QVERIFY(captured->spatialEnabled && captured->roomModel && captured->lastUsedAt);

        // Removing the active venue clears it; its room model goes, so both signals.
        log.clear();
        store.removeProfile(a);
        QCOMPARE(log.names(), (QStringList{"changed", "activeRoomModelChanged"}));
        QVERIFY(store.activeId().isEmpty());
        // An unknown id still rewrites the file and announces it.
        QFile::remove(m_path);
        log.clear();
        // Unlike renaming or updating with an unknown id, which neither saves nor signals.
        store.removeProfile(QStringLiteral("venue-none"));
        QCOMPARE(log.names(), QStringList{"changed"});
        QVERIFY(QFile::exists(m_path));

        // Everything reads back from the file.
        VenueStore again(m_path);
        QCOMPARE(again.profiles().size(), 1);
        // (dates come back in whole seconds)
        QCOMPARE(venueProfileToJson(again.profiles().first()),
                 venueProfileToJson(store.profiles().first()));
        // An unknown id as the active one makes none active.
        store.setActiveId(b);
        log.clear();
        store.setActiveId(QStringLiteral("venue-none"));
        QCOMPARE(log.names(), (QStringList{"changed", "activeRoomModelChanged"}));
        QVERIFY(store.activeId().isEmpty());
    }

    void loadsForeignKeysAndDropsUnknownActive()
    {
        // The 7 is not an object, yet it is loaded as a profile with an empty id, which gives two
        // entries. The active id names no listed venue and is dropped, and neither counts as a
        // load problem.
        writeFile(m_path, R"({"profiles": [{"id": "venue-1", "name": "Hall"}, 7],
                              "activeID": "venue-9", "writer": {"version": 3}})");
        VenueStore store(m_path);
        QCOMPARE(store.profiles().size(), 2);
        QVERIFY(store.profiles().at(1).id.isEmpty());
        QVERIFY(store.activeId().isEmpty());
        QVERIFY(store.loadProblem().isEmpty());
        // Any change rewrites the whole file, which is the moment at which the foreign "writer"
        // key could be lost.
        store.renameProfile(QStringLiteral("venue-1"), QStringLiteral("Hall 2"));
        QCOMPARE(readFile(m_path).value(QLatin1String("writer")).toObject(),
                 (QJsonObject{{QLatin1String("version"), 3}}));
    }

    void damagedFileIsKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Three kinds of damage: text cut off in the middle, valid JSON that is not an object, and
        // a file of zero bytes.
        QTest::newRow("not json") << QByteArray("{\"profiles\": [");
        QTest::newRow("array at the top") << QByteArray("[1, 2]");
        QTest::newRow("empty") << QByteArray();
    }

    void damagedFileIsKept()
    {
        QFETCH(QByteArray, content);
        writeFile(m_path, content);
        // Gives the migration something to take, so that the empty list below shows it was not
        // run.
        QSettings().setValue(QStringLiteral("venues/profiles"), QStringList{"Old"});
        VenueStore store(m_path);
        QVERIFY(store.profiles().isEmpty()); // no migration over a file that exists
        QVERIFY(!store.loadProblem().isEmpty());
        // Part of the name varies, so the file is found by pattern; there must be exactly one, and
        // the message has to name it.
        const QStringList aside = QFileInfo(m_path).dir().entryList(
                {QStringLiteral("venues.damaged-*.json")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY(store.loadProblem().contains(aside.first()));
        QFile kept(QFileInfo(m_path).dir().filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
        // The damaged file was moved, not copied, so the next save starts a new one.
        QVERIFY(!QFile::exists(m_path));
        // The store works on a new file.
        store.createProfile(QStringLiteral("Hall"));
        QCOMPARE(readFile(m_path).value(QLatin1String("profiles")).toArray().size(), 1);
    }

    void migration_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("names");
        // An index into names, with -1 for no active venue.
        QTest::addColumn<int>("active");
        QTest::newRow("two, one active") << QByteArray("[venues]\nprofiles=Hall, Chapel\nactive=Chapel\n")
                                         << QStringList{"Hall", "Chapel"} << 1;
        // QSettings returns a value without a comma as a string and not as a list, so a single
        // venue needs its own case.
        QTest::newRow("one name reads as text") << QByteArray("[venues]\nprofiles=Hall\nactive=Hall\n")
                                                << QStringList{"Hall"} << 0;
        // An active name without any venues migrates nothing, and then no store file may appear
        // either.
        QTest::newRow("none") << QByteArray("[venues]\nactive=Hall\n") << QStringList() << -1;
    }

    void migration()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, names);
        QFETCH(int, active);
        // Written as raw text, not through setValue(), so that QSettings itself does the splitting
        // into lists.
        writeFile(QSettings().fileName(), ini);
        VenueStore store(m_path);
        QStringList got;
        for (const VenueProfile &p : store.profiles())
            got.append(p.name);
        QCOMPARE(got, names);
        QCOMPARE(QFile::exists(m_path), !names.isEmpty());
        // The settings name the active venue, while the store holds its id, so the name has to be
        // translated during the migration.
        if (active >= 0)
            QCOMPARE(store.activeId(), store.profiles().at(active).id);
        else
            QVERIFY(store.activeId().isEmpty());
    }

    void failedSaveIsReportedOnceAndKeptInMemory()
    {
        VenueStore store(m_path);
        QSignalSpy failed(&store, &VenueStore::saveFailed);
        // A folder where the file goes.
        QVERIFY(QDir().mkpath(m_path));
        const QString id = store.createProfile(QStringLiteral("Hall"));
        store.renameProfile(id, QStringLiteral("Hall 2"));
        // Creating and renaming both fail to save, but only the first failure is announced;
        // saveFailing() stays true meanwhile.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), m_path);
        QVERIFY(store.saveFailing());
        QCOMPARE(store.profile(id)->name, QStringLiteral("Hall 2"));
        // Once the way is clear the next save writes everything, and a later failure is
        // reported again.
        QVERIFY(QDir(m_path).removeRecursively());
        // Writes the whole store, so the name "Hall 2" that never reached the disk is saved along
        // with the date.
        store.markUsed(id);
        QVERIFY(!store.saveFailing());
        QCOMPARE(readFile(m_path).value(QLatin1String("profiles")).toArray().first().toObject()
                         .value(QLatin1String("name")).toString(),
                 QStringLiteral("Hall 2"));
        QFile::remove(m_path);
        // The successful save in between reset the reporting, so this new failure brings the count
        // to 2.
        QVERIFY(QDir().mkpath(m_path));
        store.markUsed(id);
        QCOMPARE(failed.size(), 2);
    }

private:
    std::unique_ptr<test::TempHome> m_home;
    QString m_path;
};

// The store needs no widgets, so a QCoreApplication is enough and no display is required.
QTEST_GUILESS_MAIN(TestVenueStore)

#include "tst_venuestore.moc"
