// The state file, item names, content hashes and the change planning, without a peer.

#include "sharedlibrary/sharedlibrarysync.h"
#include "model/servicetemplate.h"
#include "setup/venues/venueprofile.h"
#include "support/temphome.h"
#include "synccomputer.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrl>

#include <utime.h>

using namespace qiv;
using qiv::test::SyncComputer;
using Sync = SharedLibrarySync;

// QFETCH and addColumn carry values as QVariant, which needs these enums to be known as meta
// types.
Q_DECLARE_METATYPE(Sync::LocalState)
Q_DECLARE_METATYPE(Sync::RemoteState)
Q_DECLARE_METATYPE(Sync::Action)

namespace {

// The file is closed when it goes out of scope, so the bytes are on disk before the caller lets
// the sync read them.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives an empty object for a file that is missing or holds no JSON object, so a caller should
// check for a key that must be there before it checks that another is absent.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Stands for an item the server listed. An item the server did not list is expressed by leaving
// its key out of the map.
Sync::RemoteItem remoteItem(qint32 version, bool deleted = false)
{
    Sync::RemoteItem item;
    item.exists = true;
    item.version = version;
    item.deleted = deleted;
    return item;
}

} // namespace

// Works on a single computer with a null gateway. Tests call planWork with a map of server items
// they wrote themselves and read workList() and state(), so each decision can be seen without a
// request. The same applies to the hashes, which come straight from the local stores.
class TestSharedLibraryItems : public QObject
{
    Q_OBJECT

    qiv::test::TempHome m_home;

private Q_SLOTS:
    void stateFileKeys_data()
    {
        // The rows show that damage stays local: a value of the wrong type falls back to its
        // default while the rest is still read. An item that is no object, or has bad fields,
        // still counts as one item with version 0, but an array in place of the items gives none.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("account");
        QTest::addColumn<qint64>("lastRev");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("seenHash");

        // The only row in which each expected value is set in the file, so it shows that the
        // reader finds the keys at all.
        QTest::newRow("whole") << QByteArray(R"({"enabled":true,"account":"a","lastRev":12,
            "lastSyncAt":5,"baseline":true,"items":{"song:x":{"lastSyncedVersion":3,
            "seenHash":"h","modifiedAt":9,"name":"N"}}})")
                               << true << "a" << qint64(12) << 1 << 3 << "h";
        QTest::newRow("bad types") << QByteArray(R"({"enabled":"yes","account":7,"lastRev":"12",
            "items":{"song:x":{"lastSyncedVersion":"3","seenHash":4}}})")
                                   << false << "" << qint64(0) << 1 << 0 << "";
        QTest::newRow("items as an array")
                << QByteArray(R"({"enabled":true,"account":"a","lastRev":4,"items":[{"x":1}]})")
                << true << "a" << qint64(4) << 0 << 0 << "";
        QTest::newRow("member not an object") << QByteArray(R"({"items":{"song:x":5}})") << false
                                              << "" << qint64(0) << 1 << 0 << "";
        QTest::newRow("not an object")
                << QByteArray("[1,2]") << false << "" << qint64(0) << 0 << 0 << "";
        QTest::newRow("not JSON") << QByteArray("{enabled") << false << "" << qint64(0) << 0 << 0
                                  << "";
        // A number that fits no field loses only its own value.
        QTest::newRow("numbers too large") << QByteArray(R"({"enabled":true,"lastRev":1e300,
            "items":{"song:x":{"lastSyncedVersion":4294967296,"modifiedAt":-1e300,"seenHash":"h"}}})")
                                           << true << "" << qint64(0) << 1 << 0 << "h";
    }
    void stateFileKeys()
    {
        QFETCH(QByteArray, text);
        SyncComputer computer(nullptr, QStringLiteral("Hall PC"), QStringLiteral("DEV-A"));
        const QString path = computer.folder() + QStringLiteral("/state.json");
        writeFile(path, text);
        // Setting the path also loads the file, so it must be written before.
        computer.sync->setStatePath(path);
        const SharedLibraryState &state = computer.sync->state();
        QTEST(state.enabled, "enabled");
        QTEST(state.account, "account");
        QTEST(state.lastRev, "lastRev");
        QTEST(int(state.items.size()), "items");
        // value() returns a default entry for a missing key, so rows without items expect version
        // 0 and an empty hash here.
        QTEST(int(state.items.value(QStringLiteral("song:x")).lastSyncedVersion), "version");
        QTEST(state.items.value(QStringLiteral("song:x")).seenHash, "seenHash");
    }

    void stateFileWritesOnlyItsKeys()
    {
        SyncComputer computer(nullptr, QStringLiteral("Hall PC"), QStringLiteral("DEV-A"));
        const QString path = computer.folder() + QStringLiteral("/state.json");
        // The file has unknown keys at the top and inside an item, no format or version, and a
        // tooLargeHash on x alone.
        writeFile(path, R"({"enabled":true,"account":"a","lastRev":2,"other":1,"items":{
            "song:x":{"lastSyncedVersion":1,"tooLargeHash":"big","extra":2},
            "song:y":{"lastSyncedVersion":2}}})");
        computer.sync->setStatePath(path);
        // Unknown keys do not make a file count as damaged, so no backup of it is put aside.
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".bak")));
        computer.sync->turnOff(); // saves
        const QJsonObject saved = readJson(path);
        // Checked first: it proves that the file was written, which the checks for absent keys
        // below could not show.
        QCOMPARE(saved.value(QStringLiteral("format")).toString(),
                 QStringLiteral("qiv.sharedLibraryState"));
        QCOMPARE(saved.value(QStringLiteral("version")).toInt(), 1);
        QVERIFY(!saved.contains(QStringLiteral("other")));
        // The default of true makes a missing key fail the check, so the false must really be in
        // the file.
        QCOMPARE(saved.value(QStringLiteral("enabled")).toBool(true), false);
        QCOMPARE(saved.value(QStringLiteral("lastRev")).toInt(), 2);
        const QJsonObject items = saved.value(QStringLiteral("items")).toObject();
        const QJsonObject x = items.value(QStringLiteral("song:x")).toObject();
        const QJsonObject y = items.value(QStringLiteral("song:y")).toObject();
        QCOMPARE(x.value(QStringLiteral("tooLargeHash")).toString(), QStringLiteral("big"));
        QVERIFY(!x.contains(QStringLiteral("extra")));
        // An empty hash is left out of the file instead of being written as an empty text.
        QVERIFY(!y.contains(QStringLiteral("tooLargeHash")));
        QCOMPARE(y.value(QStringLiteral("lastSyncedVersion")).toInt(), 2);
    }

    void syncIds_data()
    {
        QTest::addColumn<QString>("localId");
        QTest::addColumn<QString>("syncId");
        // A local id that already is a UUID is used as it is, only in lower case, so two spellings
        // of one id meet in the same item on the server.
        QTest::newRow("uuid") << "0f8fad5b-d9cb-469f-a165-70867728950e"
                              << "0f8fad5b-d9cb-469f-a165-70867728950e";
        QTest::newRow("upper-case uuid") << "0F8FAD5B-D9CB-469F-A165-70867728950E"
                                         << "0f8fad5b-d9cb-469f-a165-70867728950e";
        // Name-based ids, checked against an independent UUID v5 implementation.
        QTest::newRow("lib id") << "lib-1234"
                                << "ba630502-7eac-5e80-960a-34cdfc7b0f28";
        // The conversion itself makes no exception for built-in themes; they are kept out when the
        // local items are listed.
        QTest::newRow("built-in theme") << "default-dark"
                                        << "193b85f0-8d1b-5d38-a262-a1ed971581c6";
        // Pins how letters outside ASCII are turned into bytes. Another encoding would give
        // another id, and the same item would be stored twice.
        QTest::newRow("non-ASCII")
                << QStringLiteral("Grüß Gott") << "f65f1e30-423f-5121-94f3-5a75e03461f9";
    }
    void syncIds()
    {
        QFETCH(QString, localId);
        QFETCH(QString, syncId);
        // Both computers derive this id on their own and never agree on it, so any change to the
        // rule would cut existing items off from their stored versions.
        QCOMPARE(Sync::syncIdFor(localId), syncId);
    }

    void songHashesAgreeAcrossComputers()
    {
        SyncComputer a(nullptr, QStringLiteral("Hall PC"), QStringLiteral("DEV-A"));
        SyncComputer b(nullptr, QStringLiteral("Office PC"), QStringLiteral("DEV-B"));
        // The same song as both libraries hold it once it was shared: same ids throughout.
        for (SyncComputer *computer : {&a, &b}) {
            LibraryEntry entry;
            entry.id = QStringLiteral("lib-1");
            entry.title = QStringLiteral("Amazing Grace");
            SongSection section;
            // The section id is part of the document, so it is fixed here; ids made up on each
            // computer would differ.
            section.id = QStringLiteral("sec-1");
            section.label = QStringLiteral("Verse 1");
            section.lines = {QStringLiteral("How sweet")};
            entry.sections.append(section);
            computer->engine->saveSong(entry);
        }
        // Saving the unchanged song again moves only B's revision ahead.
        b.engine->saveSong(
                *b.engine->songLibrary().find(QStringLiteral("lib-1"))); // another revision
        const auto itemsA = a.sync->listLocalItems();
        const auto itemsB = b.sync->listLocalItems();
        // One item each also shows that the built-in themes of a new engine are not listed.
        QCOMPARE(itemsA.size(), 1);
        QCOMPARE(itemsB.size(), 1);
        QCOMPARE(itemsA[0].syncId, itemsB[0].syncId);
        QVERIFY(!itemsA[0].hash.isEmpty());
        QCOMPARE(itemsA[0].hash, itemsB[0].hash);
        // The last argument asks for the bytes as well as the hash. A song without media is one
        // plain document, so hashing its bytes again must give the same value.
        const auto exported
                = a.sync->exportLocal(QStringLiteral("song"), QStringLiteral("lib-1"), true);
        QVERIFY(exported);
        QCOMPARE(exported->hash, Sync::documentHash(exported->bytes));
        // The revision is the computer's own and the generator the program's: neither counts.
        b.editSong(QStringLiteral("lib-1"), {QStringLiteral("How sweet")});
        QCOMPARE(b.sync->itemContentHash(QStringLiteral("song"), QStringLiteral("lib-1")),
                 itemsA[0].hash);
        b.editSong(QStringLiteral("lib-1"), {QStringLiteral("How sweet the sound")});
        QVERIFY(b.sync->itemContentHash(QStringLiteral("song"), QStringLiteral("lib-1"))
                != itemsA[0].hash);
    }

    void songMediaChangesTheHashOnlyWhenPresent()
    {
        SyncComputer a(nullptr, QStringLiteral("Hall PC"), QStringLiteral("DEV-A"));
        // Only a path so far; the picture is created further down, after the first export.
        const QString picture = a.folder() + QStringLiteral("/cross.png");
        LibraryEntry entry;
        entry.id = QStringLiteral("lib-deck");
        entry.title = QStringLiteral("Welcome");
        entry.kind = CueKind::presentation;
        Slide slide;
        slide.kind = SlideKind::image;
        slide.source = QUrl::fromLocalFile(picture).toString();
        entry.slides.append(slide);
        a.engine->saveSong(entry);

        // The slide names a picture that does not exist yet. The export still succeeds, as a plain
        // document whose hash covers the document alone.
        const auto missing = a.sync->exportLocal(QStringLiteral("song"), entry.id, true);
        QVERIFY(missing);
        QCOMPARE(missing->hash, Sync::documentHash(missing->bytes));
        // A ZIP archive begins with "PK", so this tells a plain document from a package that
        // carries media.
        QVERIFY(!missing->bytes.startsWith("PK"));

        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(picture));
        // The song was not saved again in between. The picture's appearance alone turns the export
        // into a package and changes the hash.
        const auto present = a.sync->exportLocal(QStringLiteral("song"), entry.id, true);
        QVERIFY(present);
        QVERIFY(present->hash != missing->hash);
        QVERIFY(present->bytes.startsWith("PK\x03\x04"));
        // Without the bytes the hash must still be the same. If the two ways differed, an item
        // just uploaded would look changed at the next survey.
        const auto hashOnly = a.sync->exportLocal(QStringLiteral("song"), entry.id, false);
        QCOMPARE(hashOnly->hash, present->hash);
        QVERIFY(hashOnly->bytes.isEmpty());
    }

    void themeHashSurvivesATouchedFile()
    {
        SyncComputer a(nullptr, QStringLiteral("Hall PC"), QStringLiteral("DEV-A"));
        const QString picture = a.folder() + QStringLiteral("/back.png");
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(picture));
        Theme theme;
        theme.name = QStringLiteral("Easter");
        theme.backgroundMode = BackgroundMode::image;
        theme.backgroundImagePath = picture;
        a.engine->themeModel().upsert(theme);
        // Taken before the file is touched, as the value that the later ones are held against.
        const QString before = a.sync->itemContentHash(QStringLiteral("theme"), theme.id);
        QVERIFY(!before.isEmpty());
        // Access and modification time, both one million seconds after the epoch, in January 1970.
        // The time of the file changes and its bytes do not.
        struct utimbuf times
        {
            1000000, 1000000
        };
        QCOMPARE(::utime(QFile::encodeName(picture).constData(), &times), 0);
        // A touched picture must not look like an edited theme, or copying or restoring files
        // would cause uploads.
        QCOMPARE(a.sync->itemContentHash(QStringLiteral("theme"), theme.id), before);
        // The hash of the uploaded package is the one the survey gave.
        const auto exported = a.sync->exportLocal(QStringLiteral("theme"), theme.id, true);
        QVERIFY(exported && exported->bytes.startsWith("PK"));
        QCOMPARE(exported->hash, before);
        image.fill(Qt::green);
        // The path stays the same and only the content differs, so the hash has to follow the
        // bytes of the picture and not its name.
        QVERIFY(image.save(picture));
        QVERIFY(a.sync->itemContentHash(QStringLiteral("theme"), theme.id) != before);
        // Built-in themes never take part.
        for (const auto &item : a.sync->listLocalItems())
            QVERIFY(!Sync::isBuiltinThemeId(item.localId));
    }

    void serviceHashFollowsTheServiceNotItsSongs()
    {
        SyncComputer a(nullptr, QStringLiteral("Hall PC"), QStringLiteral("DEV-A"));
        const QString one = a.addSong(QStringLiteral("One"), {QStringLiteral("a")});
        const QString two = a.addSong(QStringLiteral("Two"), {QStringLiteral("b")});
        ServiceTemplate service;
        service.name = QStringLiteral("Sunday");
        service.cueIDs = {one, two};
        a.engine->runningOrder().saveServiceTemplate(service);
        // Read before the song is edited, so it describes the service with both songs in their
        // first order.
        const QString hash = a.sync->serviceHash(service.id);
        QVERIFY(!hash.isEmpty());
        // Songs travel as items of their own. If their text counted here, one edited verse would
        // also send each service that uses the song.
        a.editSong(one, {QStringLiteral("changed")});
        QCOMPARE(a.sync->serviceHash(service.id), hash);
        // The same two songs in another order: the order is part of the service, so the hash must
        // change.
        service.cueIDs = {two, one};
        a.engine->runningOrder().saveServiceTemplate(service);
        const QString reordered = a.sync->serviceHash(service.id);
        QVERIFY(reordered != hash);
        service.name = QStringLiteral("Sunday evening");
        a.engine->runningOrder().saveServiceTemplate(service);
        // Held against the reordered hash and not the first one, so the new name alone has to make
        // the difference.
        QVERIFY(a.sync->serviceHash(service.id) != reordered);
    }

    void venueHashLeavesOutTheHardware()
    {
        SyncComputer a(nullptr, QStringLiteral("Hall PC"), QStringLiteral("DEV-A"));
        VenueProfile venue;
        venue.id = QStringLiteral("venue-1");
        venue.name = QStringLiteral("Main hall");
        // The room model is there to give the hash something nested: its zone has a name that is
        // shared and, further down, an output that is not.
        RoomModel room;
        Zone zone;
        zone.id = QStringLiteral("z1");
        zone.name = QStringLiteral("Balcony");
        room.zones.append(zone);
        venue.roomModel = room;
        a.venues->upsertProfile(venue);
        const QString hash = a.sync->itemContentHash(QStringLiteral("venue"), venue.id);
        QVERIFY(!hash.isEmpty());

        // The changes up to the next save describe the equipment of one computer or when the venue
        // was last used. If they counted, two computers with different screens would take turns
        // sending the same venue.
        venue.outputDisplayMap.insert(QStringLiteral("out-1"), QStringLiteral("HDMI-1"));
        venue.audioRoles.foh = QStringLiteral("USB Interface");
        venue.lastUsedAt = QDateTime::currentDateTimeUtc();
        AudioOutputTarget target;
        target.device = QStringLiteral("Amp");
        // The output sits inside the room model, which is shared. It therefore has to be taken out
        // of each zone; skipping fields at the top of the venue would not be enough.
        venue.roomModel->zones[0].output = target;
        a.venues->upsertProfile(venue);
        QCOMPARE(a.sync->itemContentHash(QStringLiteral("venue"), venue.id), hash);

        // A shared field in contrast: the name alone must change the hash, which shows that the
        // venue is not ignored as a whole.
        venue.name = QStringLiteral("Chapel");
        a.venues->upsertProfile(venue);
        QVERIFY(a.sync->itemContentHash(QStringLiteral("venue"), venue.id) != hash);
    }

    void venueDocuments_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        // The smallest document that is accepted. The other rows each break one condition: the
        // version, the format, the id, the type of the venue or the JSON itself.
        QTest::newRow("ok") << QByteArray(
                R"({"format":"qiv.venue","version":1,"venue":{"id":"venue-1","name":"Hall"}})")
                            << true;
        // A document of a later version is refused as a whole and not read in part, since saving
        // it again could drop what this program does not know.
        QTest::newRow("newer version")
                << QByteArray(R"({"format":"qiv.venue","version":2,"venue":{"id":"venue-1"}})")
                << false;
        QTest::newRow("song format")
                << QByteArray(R"({"format":"qiv.song","version":1,"venue":{"id":"venue-1"}})")
                << false;
        QTest::newRow("empty id") << QByteArray(
                R"({"format":"qiv.venue","version":1,"venue":{"id":""}})")
                                  << false;
        QTest::newRow("venue not an object")
                << QByteArray(R"({"format":"qiv.venue","version":1,"venue":[]})") << false;
        QTest::newRow("not JSON") << QByteArray("venue") << false;
    }
    void venueDocuments()
    {
        QFETCH(QByteArray, bytes);
        // Only whether the document is accepted is compared here, not the fields of the venue.
        QTEST(Sync::readVenueDocument(bytes).has_value(), "read");
    }

    void decisionTable_data()
    {
        using L = Sync::LocalState;
        using R = Sync::RemoteState;
        using A = Sync::Action;
        QTest::addColumn<Sync::LocalState>("local");
        QTest::addColumn<Sync::RemoteState>("remote");
        QTest::addColumn<Sync::Action>("action");
        // The order of these two lists fixes the rows and columns of the table below, so a state
        // added to one of them needs its place there too.
        const L locals[] = {L::Unchanged, L::Changed, L::New, L::Deleted};
        const R remotes[] = {R::Unchanged, R::Changed, R::Deleted, R::Absent, R::New};
        // Rows are local states, columns remote ones. An edit wins over a deletion on either side:
        // a song changed here and deleted there is pushed again, and one deleted here and changed
        // there is pulled. Only edits on both sides conflict, and an item that is new here but
        // already known to the server counts as such.
        const A expected[4][5] = {
                {A::None, A::Pull, A::DeleteLocal, A::DeleteLocal, A::Pull},
                {A::Push, A::Conflict, A::Push, A::Push, A::Conflict},
                {A::Conflict, A::Conflict, A::Push, A::Push, A::Conflict},
                {A::DeleteRemote, A::Pull, A::Forget, A::Forget, A::Pull},
        };
        for (int l = 0; l < 4; ++l) {
            // Rows are named by their two indexes: "1-1" is changed here and changed there, a
            // conflict, and "3-0" is deleted here and unchanged there, which deletes it on the
            // server.
            for (int r = 0; r < 5; ++r)
                QTest::addRow("%d-%d", l, r) << locals[l] << remotes[r] << expected[l][r];
        }
    }
    void decisionTable()
    {
        QFETCH(Sync::LocalState, local);
        QFETCH(Sync::RemoteState, remote);
        QTEST(Sync::decideAction(local, remote), "action");
    }

    void planningOrdersByKindThenKey()
    {
        SyncComputer a(nullptr, QStringLiteral("Hall PC"), QStringLiteral("DEV-A"));
        // Added first although its id sorts second, so a work list in the order of adding would
        // fail the check on the keys.
        a.addSong(QStringLiteral("Zeta"), {QStringLiteral("z")},
                  QStringLiteral("00000000-0000-4000-8000-000000000002"));
        a.addSong(QStringLiteral("Alpha"), {QStringLiteral("a")},
                  QStringLiteral("00000000-0000-4000-8000-000000000001"));
        Theme theme;
        theme.name = QStringLiteral("Easter");
        a.engine->themeModel().upsert(theme);
        ServiceTemplate service;
        service.name = QStringLiteral("Sunday");
        a.engine->runningOrder().saveServiceTemplate(service);
        VenueProfile venue;
        venue.id = QStringLiteral("venue-1");
        venue.name = QStringLiteral("Hall");
        a.venues->upsertProfile(venue);

        // An empty map as a full list is a server that holds nothing. With no state here either,
        // each item is new on this side and absent on the other, which means a push.
        a.sync->planWork({}, true);
        QStringList kinds, keys;
        for (const auto &step : a.sync->workList()) {
            kinds.append(step.kind);
            keys.append(step.key);
            QCOMPARE(step.localState, Sync::LocalState::New);
            QCOMPARE(step.remoteState, Sync::RemoteState::Absent);
            QCOMPARE(Sync::decideAction(step.localState, step.remoteState), Sync::Action::Push);
        }
        // Songs go ahead of services because a service refers to its songs by id and should find
        // them in place.
        QCOMPARE(kinds, (QStringList{"theme", "song", "song", "service", "venue"}));
        QVERIFY(keys[1] < keys[2]);
        QCOMPARE(keys[1], QStringLiteral("song:00000000-0000-4000-8000-000000000001"));
    }

    void planningFullAndDeltaLists()
    {
        SyncComputer a(nullptr, QStringLiteral("Hall PC"), QStringLiteral("DEV-A"));
        const QString kept = a.addSong(QStringLiteral("Kept"), {QStringLiteral("k")});
        const QString edited = a.addSong(QStringLiteral("Edited"), {QStringLiteral("e")});
        const QString both = a.addSong(QStringLiteral("Both"), {QStringLiteral("b")});
        const QString gone = a.addSong(QStringLiteral("Gone"), {QStringLiteral("g")});
        // Write a state in which all four were exchanged at version 1.
        QJsonObject items;
        for (const QString &id : {kept, edited, both, gone}) {
            // The hash is taken before any edit, so the state written below describes four songs
            // that are in step.
            const QString hash = a.sync->itemContentHash(QStringLiteral("song"), id);
            items.insert(Sync::itemKey(QStringLiteral("song"), Sync::syncIdFor(id)),
                         QJsonObject{{"lastSyncedVersion", 1},
                                     {"lastSyncedHash", hash},
                                     {"seenHash", hash}});
        }
        const QString path = a.folder() + QStringLiteral("/state.json");
        // The file is written by hand because no server is there to exchange the songs with. The
        // baseline is marked as done, so edits from now on count as changes.
        writeFile(path, QJsonDocument(QJsonObject{{"enabled", true},
                                                  {"lastRev", 10},
                                                  {"baseline", true},
                                                  {"items", items}})
                                .toJson());
        a.sync->setStatePath(path);
        // The edits come after the state is loaded, and that difference is what the survey has to
        // find. "kept" is left alone on purpose.
        a.editSong(edited, {QStringLiteral("e2")});
        a.editSong(both, {QStringLiteral("b2")});
        a.engine->songLibrary().remove(gone, a.engine->songLibrary().find(gone)->rev);

        const auto key = [](const QString &id) {
            return Sync::itemKey(QStringLiteral("song"), Sync::syncIdFor(id));
        };
        // Collects the work list by key, with the action that follows from the two states of each
        // step.
        const auto actions = [&] {
            QMap<QString, Sync::Action> out;
            for (const auto &step : a.sync->workList())
                out.insert(step.key, Sync::decideAction(step.localState, step.remoteState));
            return out;
        };

        // Delta: only "both" changed on the server.
        a.sync->planWork({{key(both), remoteItem(2)}}, false);
        auto delta = actions();
        // In a delta a song that is not listed is unchanged on the server. So "edited" is pushed
        // and "gone" is deleted there, while "kept", unchanged on both sides, needs no step.
        QCOMPARE(delta.size(), 3);
        QCOMPARE(delta.value(key(edited)), Sync::Action::Push);
        QCOMPARE(delta.value(key(both)), Sync::Action::Conflict);
        QCOMPARE(delta.value(key(gone)), Sync::Action::DeleteRemote);
        QVERIFY(!delta.contains(key(kept)));

        // Full list without "kept": it was deleted elsewhere; "gone" was deleted there too.
        a.sync->planWork({{key(edited), remoteItem(1)},
                          {key(both), remoteItem(2)},
                          {key(gone), remoteItem(2, true)}},
                         true);
        auto full = actions();
        // In a full list a missing song is a deleted one. The same silence about "kept" that meant
        // nothing in the delta now removes it here.
        QCOMPARE(full.value(key(kept)), Sync::Action::DeleteLocal);
        // The server still has version 1, the one last exchanged, so only this side has changed.
        QCOMPARE(full.value(key(edited)), Sync::Action::Push);
        QCOMPARE(full.value(key(gone)), Sync::Action::Forget);

        // Only on the server and deleted, never seen here: no step, no state.
        const QString stranger = QStringLiteral("song:11111111-1111-4111-8111-111111111111");
        a.sync->planWork({{stranger, remoteItem(3, true)}}, true);
        QVERIFY(!actions().contains(stranger));
        // An entry for it would be kept in the state file for a song this computer never had.
        QVERIFY(!a.sync->state().items.contains(stranger));
    }

    void planningStartModeTwo()
    {
        SyncComputer a(nullptr, QStringLiteral("Hall PC"), QStringLiteral("DEV-A"));
        const QString shared = a.addSong(QStringLiteral("Shared"), {QStringLiteral("s")});
        a.addSong(QStringLiteral("Mine"), {QStringLiteral("m")});
        Theme theme;
        theme.name = QStringLiteral("Mine too");
        a.engine->themeModel().upsert(theme);
        VenueProfile venue;
        venue.id = QStringLiteral("venue-1");
        venue.name = QStringLiteral("Hall");
        a.venues->upsertProfile(venue);
        // Has to be set before planning, because mode 2 works by forcing the action of a step
        // instead of deciding it from the states.
        a.sync->setStartMode(2);
        const QString sharedKey = Sync::itemKey(QStringLiteral("song"), Sync::syncIdFor(shared));
        a.sync->planWork({{sharedKey, remoteItem(4)}}, true);
        QMap<QString, Sync::Action> actions;
        // Steps without a forced action are stored as None, which here means "decided by the
        // table" and not "nothing to do".
        for (const auto &step : a.sync->workList())
            actions.insert(step.kind + QLatin1Char(' ') + step.name,
                           step.forcedAction.value_or(Sync::Action::None));
        // Left to the table, a song that is new on both sides would be a conflict and could leave
        // a copy. Mode 2 takes the shared one.
        QCOMPARE(actions.value(QStringLiteral("song Shared")), Sync::Action::Pull);
        // New here and absent there would normally be pushed; mode 2 removes it from this computer
        // instead.
        QCOMPARE(actions.value(QStringLiteral("song Mine")), Sync::Action::DeleteLocal);
        QCOMPARE(actions.value(QStringLiteral("theme Mine too")), Sync::Action::DeleteLocal);
        // Checked first, because value() also gives None for a step that does not exist.
        QVERIFY(actions.contains(QStringLiteral("venue Hall")));
        QCOMPARE(actions.value(QStringLiteral("venue Hall")), Sync::Action::None); // decided: push
    }

    void planningBaselineAndModifiedAt()
    {
        SyncComputer a(nullptr, QStringLiteral("Hall PC"), QStringLiteral("DEV-A"));
        const QString first = a.addSong(QStringLiteral("First"), {QStringLiteral("f")});
        a.setNow(5000);
        // The first survey sets the baseline. It cannot know when the songs it finds were last
        // edited, so their time stays 0 although the clock reads 5000.
        a.sync->planWork({}, true);
        // Returns a copy of the entry as it is now, so it is called again after each planning.
        const auto state = [&](const QString &id) {
            return a.sync->state().items.value(
                    Sync::itemKey(QStringLiteral("song"), Sync::syncIdFor(id)));
        };
        QVERIFY(a.sync->state().baseline);
        QCOMPARE(state(first).modifiedAt, qint64(0));
        QCOMPARE(state(first).name, QStringLiteral("First"));
        const QString later = a.addSong(QStringLiteral("Later"), {QStringLiteral("l")});
        // The song was added while the clock read 5000. The expected 6000 shows that the time of
        // the survey counts, not that of the save.
        a.setNow(6000);
        a.sync->planWork({}, true);
        QCOMPARE(state(later).modifiedAt, qint64(6000));
        // A second survey without an edit leaves the time of an older song alone.
        QCOMPARE(state(first).modifiedAt, qint64(0));
        // Edited at 6000 and surveyed at 7000: the new hash differs from the one last seen, so the
        // time moves from 0 to 7000.
        a.editSong(first, {QStringLiteral("f2")});
        a.setNow(7000);
        a.sync->planWork({}, true);
        QCOMPARE(state(first).modifiedAt, qint64(7000));
    }

    void copyNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("copy");
        QTest::newRow("plain") << "Amazing Grace"
                               << "Hall PC"
                               << "Amazing Grace (Hall PC copy)";
        // A name may contain what looks like a placeholder. Filling in name and label one after
        // the other would also replace the %2 inside the name and give "50Hall PC off (Hall PC
        // copy)".
        QTest::newRow("%2 in the name") << "50%2 off"
                                        << "Hall PC"
                                        << "50%2 off (Hall PC copy)";
    }
    void copyNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QTEST(Sync::conflictCopyName(name, label), "copy");
    }

    void deviceLabels()
    {
        // Control characters are removed and not replaced by a space, so the two words close up.
        QCOMPARE(Sync::safeDeviceLabel(QStringLiteral("Hall\nPC\x01")), QStringLiteral("HallPC"));
        // A longer name is cut to 64 characters, which also bounds the titles of conflict copies
        // made from it.
        QCOMPARE(Sync::safeDeviceLabel(QString(100, QLatin1Char('x'))).size(), 64);
    }
};

QTEST_MAIN(TestSharedLibraryItems)
#include "tst_sharedlibraryitems.moc"
