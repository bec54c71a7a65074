// The Inbox importers on a real engine and library: which importer takes which kind,
// the mappings each makes, what a second import of the same source reuses or updates.

#include "engine/revozoruvengine.h"
#include "importers/externalimporter.h"
#include "model/cuedocumentjson.h"
#include "store/qivdocuments.h"
#include "store/sourcemappingstore.h"
#include "support/deckfixtures.h"
#include "support/enginefixture.h"
#include "support/proplaylistwire.h"
#include "support/tempdocuments.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
namespace pl = qiv::test::proplaylist;

namespace {

using Kind = SourceMapping::Target::Kind;

// Creates the parent folders before writing, so a test can name a file in a folder that does not
// exist yet. The folder playlist test relies on this: writing its first song also creates the
// Easter.proPlaylist directory around it.
bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return test::zip::writeFile(path, bytes);
}

// Imports the way the Inbox does: the importer for the path, then the items recorded.
ImportResult importAndRecord(const QString &path, RevozoruvEngine *engine,
                             SourceMappingStore &mappings, const QString &mediaFolder = {})
{
    // The file has to be on disk already, because the choice can depend on its content as well as
    // its extension: a .pro file may or may not have an importer.
    const ExternalImporter *importer = importerFor(path);
    if (!importer)
        return {false, {}, QStringLiteral("no importer")};
    // The media folder is forwarded only to an importer that asks for it; the others get an empty
    // string, whatever the caller passed.
    ImportContext context{engine, &mappings, importer->wantsMediaFolder() ? mediaFolder : QString()};
    // A .proPlaylist can be a directory as well as a file, so the fingerprint function follows
    // what is on disk, not the extension.
    const QString fingerprint = QFileInfo(path).isDir() ? folderFingerprint(path)
                                                        : fileFingerprint(path);
    ImportResult result = importer->import(path, fingerprint, context);
    // Items are recorded only after a success. The importer also gets the store through the
    // context, so what is recorded here is what a later call with the same store can find and
    // reuse; a failed import adds nothing from its result.
    if (result.ok)
        mappings.record(result.items);
    return result;
}

// Returns the first entry whose title matches exactly, case included, or null when there is none.
const LibraryEntry *songTitled(RevozoruvEngine *engine, const QString &title)
{
    for (const LibraryEntry &entry : engine->songLibrary().songs()) {
        if (entry.title == title)
            return &entry;
    }
    return nullptr;
}

// Flattens the lines of all sections, in order, into one list, not just the first line of each. A
// contains() on the result therefore finds a lyric in whichever section it sits, but only as a
// whole line.
QStringList firstLines(const LibraryEntry &entry)
{
    QStringList out;
    for (const SongSection &section : entry.sections)
        out += section.lines;
    return out;
}

} // namespace

// The class holds no state of its own. Each test builds its temporary folder, and where it imports
// also its engine fixture and mapping store, as locals, so mappings carry over between imports
// within one test but not from one test to the next.
class TestImporters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kindsHaveTheirImporter_data();
    void kindsHaveTheirImporter();
    void qivSongsMapWhenTheyReachTheLibrary();
    void documentsAreMappedReusedAndUpdated();
    void playlistArchiveBecomesAService();
    void playlistNamedLikeAServiceUpdatesIt();
    void bareDocumentPlaylistSkipsHiddenItems();
    void unreadablePlaylistGivesItsMessage();
    void mediaFilesAreRelinkedUnderTheSameSource();
    void pdfDeckIsFiledAndReplaced();
};

// Qt Test runs this first and then calls kindsHaveTheirImporter once per row, with the row's name
// shown in a failure.
void TestImporters::kindsHaveTheirImporter_data()
{
    // The column names and types must match the QFETCH lines in the test, which look the values up
    // by name at run time.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("importer"); // "qiv", "pro", "media" or "" for none

    // Filler content is enough for most rows, since only the choice of importer is checked and
    // nothing is imported.
    QTest::newRow("qivsong") << "a.qivsong" << QByteArray("{}") << "qiv";
    QTest::newRow("qivplaylist") << "a.qivplaylist" << QByteArray("{}") << "qiv";
    QTest::newRow("qivtheme") << "a.qivtheme" << QByteArray("{}") << "qiv";
    QTest::newRow("pro6") << "a.pro6" << QByteArray("<x/>") << "pro";
    // This row needs real song bytes: the ChordPro row below has the same .pro extension but text
    // content, and must get no importer.
    QTest::newRow("pro7") << "a.pro" << pl::song(QStringLiteral("S")) << "pro";
    QTest::newRow("proplaylist") << "a.proPlaylist" << QByteArray("PK") << "pro";
    QTest::newRow("pptx") << "a.pptx" << QByteArray("x") << "media";
    QTest::newRow("pdf") << "a.pdf" << QByteArray("x") << "media";
    QTest::newRow("keynote") << "a.key" << QByteArray("x") << "media";
    QTest::newRow("image") << "a.png" << QByteArray("x") << "media";
    QTest::newRow("video") << "a.mp4" << QByteArray("x") << "media";
    QTest::newRow("audio") << "a.mp3" << QByteArray("x") << "media";
    QTest::newRow("chordpro (7)") << "a.cho" << QByteArray("{title: x}") << "";
    QTest::newRow("chordpro by .pro (7)") << "b.pro" << QByteArray("{title: x}") << "";
    QTest::newRow("text (8)") << "a.txt" << QByteArray("x") << "";
    QTest::newRow("other (15)") << "a.xyz" << QByteArray("x") << "";
}

void TestImporters::kindsHaveTheirImporter()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, importer);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // Written before the lookup so that importerFor can read the content where the extension alone
    // does not decide.
    QVERIFY(write(path, content));
    const ExternalImporter *found = importerFor(path);
    QString got;
    // A dynamic_cast of a null pointer gives null, so with no importer all three tests fall
    // through and the name stays empty, which equals the "" of the last rows.
    if (dynamic_cast<const QivFileImporter *>(found))
        got = QStringLiteral("qiv");
    else if (dynamic_cast<const ProRevozoruvAdapter *>(found))
        got = QStringLiteral("pro");
    else if (dynamic_cast<const MediaFileImporter *>(found))
        got = QStringLiteral("media");
    QCOMPARE(got, importer);
    if (found)
        QCOMPARE(found->wantsMediaFolder(), got == QLatin1String("media"));
    // Two lookups must give the same object. The importers are not made anew for each call, which
    // is why importAndRecord can hold a plain pointer and never delete it.
    QCOMPARE(importerFor(path), importerFor(path));
}

void TestImporters::qivSongsMapWhenTheyReachTheLibrary()
{
    EngineFixture f;
    test::TempDocuments docs;
    QTemporaryDir dir;
    SourceMappingStore mappings(dir.filePath(QStringLiteral("map.json")));

    LibraryEntry entry;
    entry.title = QStringLiteral("Notices");
    entry.kind = CueKind::song;
    SongSection section;
    section.label = QStringLiteral("V1");
    section.lines = {QStringLiteral("Tea after")};
    entry.sections.append(section);
    SongDocument document;
    document.generator = QStringLiteral("test");
    document.entry = libraryEntryToDocumentJson(entry);
    const QString path = dir.filePath(QStringLiteral("n.qivsong"));
    QVERIFY(write(path, writeSongDocument(document)));
    ImportResult result = importAndRecord(path, f.engine(), mappings);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.message, QStringLiteral("“Notices” in the Library"));
    QCOMPARE(result.items.size(), 1);
    QCOMPARE(result.items[0].target.kind, Kind::libraryEntry);
    // The mapping key is the normalized path, so expected values go through the same function
    // rather than being compared with the raw path.
    QCOMPARE(result.items[0].source, normalizedSourcePath(path));

    // A document that is only a running-order cue leaves no mapping.
    SongDocument bare;
    Cue cue;
    cue.title = QStringLiteral("Welcome");
    cue.kind = CueKind::custom;
    cue.slides = {Slide::fromLines({QStringLiteral("Hello")}, QStringLiteral("One"))};
    // Only the cue is set here, with no library entry, and that is what makes this document a
    // running-order cue.
    bare.cue = cueToDocumentJson(cue, {});
    const QString cuePath = dir.filePath(QStringLiteral("w.qivsong"));
    QVERIFY(write(cuePath, writeSongDocument(bare)));
    result = importAndRecord(cuePath, f.engine(), mappings);
    QVERIFY(result.ok);
    // The import succeeds with nothing to map, so an empty item list must not be read as a
    // failure; ok is the only sign of that.
    QVERIFY(result.items.isEmpty());
    QCOMPARE(result.message, QStringLiteral("“Welcome” in the running order"));

    QVERIFY(write(cuePath, "not json"));
    result = importAndRecord(cuePath, f.engine(), mappings);
    QVERIFY(!result.ok);
    QVERIFY(!result.message.isEmpty());
}

void TestImporters::documentsAreMappedReusedAndUpdated()
{
    EngineFixture f;
    QTemporaryDir dir;
    SourceMappingStore mappings(dir.filePath(QStringLiteral("map.json")));
    const QString path = dir.filePath(QStringLiteral("Grace.pro"));
    QVERIFY(write(path, pl::song(QStringLiteral("Grace"))));
    // Counts are checked as a difference from this baseline, so the test does not depend on how
    // many songs the fixture starts with.
    const qsizetype before = f->songLibrary().songs().size();

    ImportResult result = importAndRecord(path, f.engine(), mappings);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.message, QStringLiteral("“Grace” in the Library"));
    QCOMPARE(f->songLibrary().songs().size(), before + 1);
    // value(0) gives a default item when the list is empty, so a missing item shows up as a failed
    // check below instead of an out-of-range access.
    const QString id = result.items.value(0).target.id;
    QVERIFY(id.startsWith(QLatin1String("lib-")));

    // The same source again updates the mapped song rather than adding one.
    QVERIFY(write(path, pl::song(QStringLiteral("Grace"), QStringLiteral("changed line"))));
    result = importAndRecord(path, f.engine(), mappings);
    QVERIFY(result.ok);
    QCOMPARE(result.items.value(0).target.id, id);
    QCOMPARE(f->songLibrary().songs().size(), before + 1);
    // An unchanged id and count would also fit a song that was merely reused. The new lyric proves
    // that the mapped entry was rewritten.
    QVERIFY(firstLines(*f->songLibrary().find(id)).contains(QStringLiteral("changed line")));

    // Without lyrics there is nothing to file.
    const QString empty = dir.filePath(QStringLiteral("Blank.pro"));
    // A presentation that can be read but has no content is a failure with its own message, unlike
    // an empty playlist, which succeeds.
    QVERIFY(write(empty, test::protowire::pro7::presentation(QStringLiteral("Blank"), {}, {})));
    result = importAndRecord(empty, f.engine(), mappings);
    QVERIFY(!result.ok);
    QCOMPARE(result.message, QStringLiteral("no lyrics in it"));
}

void TestImporters::playlistArchiveBecomesAService()
{
    EngineFixture f;
    QTemporaryDir dir;
    SourceMappingStore mappings(dir.filePath(QStringLiteral("map.json")));
    // The node's name differs from the file's on purpose, as the service must be named after the
    // file. The items cover a header, a path with a folder in it that the archive lacks
    // (Songs/One.pro is stored as One.pro), a song that cannot be read and one that is absent.
    const QByteArray data = pl::document(pl::node(
            QStringLiteral("Ignored"),
            {pl::header(QStringLiteral("Worship")),
             pl::item(QStringLiteral("One"), QStringLiteral("Songs/One.pro")),
             pl::item(QStringLiteral("Broken"), QStringLiteral("Broken.pro")),
             pl::item(QStringLiteral("Two"), QStringLiteral("Two.pro")),
             pl::item(QStringLiteral("Missing"), QStringLiteral("Missing.pro"))}));
    const QString path = dir.filePath(QStringLiteral("Sunday AM.proPlaylist"));
    QVERIFY(write(path, pl::archive(data, {{QStringLiteral("One.pro"), pl::song(QStringLiteral("One"))},
                                           {QStringLiteral("Broken.pro"), QByteArray("\x0a\xff", 2)},
                                           {QStringLiteral("Two.pro"), pl::song(QStringLiteral("Two"))}})));
    const qsizetype songsBefore = f->songLibrary().songs().size();
    ImportResult result = importAndRecord(path, f.engine(), mappings);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.message, QStringLiteral("service “Sunday AM”"));
    // Of the four songs listed, only One and Two arrive. Broken and Missing are passed over
    // without failing the import.
    QCOMPARE(f->songLibrary().songs().size(), songsBefore + 2);
    // Two songs plus the service make three, and the service comes last, which the last() calls
    // rely on.
    QCOMPARE(result.items.size(), 3);
    QCOMPARE(result.items.last().target.kind, Kind::serviceTemplate);
    // A song inside an archive has no path of its own on disk, so its key is the archive's path
    // combined with a name. Songs of a folder playlist are keyed by their own file instead.
    QCOMPARE(result.items[0].source, normalizedSourcePath(path, QStringLiteral("One")));
    const QString serviceId = result.items.last().target.id;
    QVERIFY(serviceId.startsWith(QLatin1String("st-")));
    const QString one = result.items[0].target.id;
    const QString two = result.items[1].target.id;
    // The library id from the mapping also finds the cue in the running order.
    const Cue *cue = f->runningOrder().find(one);
    QVERIFY(cue);
    // The header does not become a cue; its text ends up as the operator note of the song that
    // follows it.
    QCOMPARE(cue->operatorNote, QStringLiteral("Worship"));
    const auto &services = f->runningOrder().presentation().serviceTemplates;
    const auto service = std::find_if(services.cbegin(), services.cend(),
                                      [&](const ServiceTemplate &s) { return s.id == serviceId; });
    QVERIFY(service != services.cend());
    // The service keeps playlist order, and skipped items leave no gap or placeholder between the
    // two ids.
    QCOMPARE(service->cueIDs, (QStringList{one, two}));

    // Again, unchanged: the songs are reused (not read or recorded) and the service kept.
    result = importAndRecord(path, f.engine(), mappings);
    QVERIFY(result.ok);
    QCOMPARE(result.items.size(), 1);
    QCOMPARE(result.items[0].target.id, serviceId);
    QCOMPARE(f->songLibrary().songs().size(), songsBefore + 2);
    QCOMPARE(f->runningOrder().presentation().serviceTemplates.size(), services.size());
}

void TestImporters::playlistNamedLikeAServiceUpdatesIt()
{
    EngineFixture f;
    QTemporaryDir dir;
    SourceMappingStore mappings(dir.filePath(QStringLiteral("map.json")));
    ServiceTemplate existing;
    existing.id = QStringLiteral("st-existing");
    // Differs from the file name in case and spacing only: "  youth   NIGHT " has to match "Youth
    // Night".
    existing.name = QStringLiteral("  youth   NIGHT ");
    f->runningOrder().saveServiceTemplate(existing);
    // Counted after the template is saved, so updating it leaves the number alone while adding a
    // second service would raise it by one.
    const qsizetype services = f->runningOrder().presentation().serviceTemplates.size();

    const QString path = dir.filePath(QStringLiteral("Youth Night.proPlaylist"));
    QVERIFY(write(path, pl::archive(pl::document(pl::node(
                                            QStringLiteral("x"),
                                            {pl::item(QStringLiteral("S"), QStringLiteral("S.pro"))})),
                                    {{QStringLiteral("S.pro"), pl::song(QStringLiteral("S"))}})));
    const ImportResult result = importAndRecord(path, f.engine(), mappings);
    QVERIFY(result.ok);
    // The mapping store was empty before this import, so the existing id can only have been found
    // through the name.
    QCOMPARE(result.items.last().target.id, QStringLiteral("st-existing"));
    QCOMPARE(f->runningOrder().presentation().serviceTemplates.size(), services);

    // A playlist whose items give no song saves no service.
    const QString none = dir.filePath(QStringLiteral("Empty.proPlaylist"));
    QVERIFY(write(none, pl::archive(pl::document(pl::node(QStringLiteral("E"), {})), {})));
    const ImportResult empty = importAndRecord(none, f.engine(), mappings);
    QVERIFY(empty.ok);
    QCOMPARE(empty.message, QStringLiteral("no songs found"));
    QCOMPARE(f->runningOrder().presentation().serviceTemplates.size(), services);
}

void TestImporters::bareDocumentPlaylistSkipsHiddenItems()
{
    EngineFixture f;
    QTemporaryDir dir;
    SourceMappingStore mappings(dir.filePath(QStringLiteral("map.json")));
    const QString folder = dir.filePath(QStringLiteral("Easter.proPlaylist"));
    QVERIFY(write(folder + QStringLiteral("/Risen.pro"), pl::song(QStringLiteral("Risen"))));
    // The hidden song exists on disk and is listed in the playlist, so only its leading underscore
    // can be the reason it is skipped.
    QVERIFY(write(folder + QStringLiteral("/_Template.pro"), pl::song(QStringLiteral("Template"))));
    QVERIFY(write(folder + QStringLiteral("/data"),
                  pl::document(pl::node(QStringLiteral("Playlist"),
                                        {pl::item(QStringLiteral("T"), QStringLiteral("_Template.pro")),
                                         pl::item(QStringLiteral("R"), QStringLiteral("Risen.pro"))}))));
    const ImportResult result = importAndRecord(folder, f.engine(), mappings);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.message, QStringLiteral("service “Easter”"));
    // Risen and the service; the hidden item leaves no mapping.
    QCOMPARE(result.items.size(), 2);
    QCOMPARE(result.items[0].source, normalizedSourcePath(folder + QStringLiteral("/Risen.pro")));
    // Looks in the library itself, because a song could be filed there without appearing among the
    // result's items.
    QVERIFY(!songTitled(f.engine(), QStringLiteral("Template")));
}

void TestImporters::unreadablePlaylistGivesItsMessage()
{
    EngineFixture f;
    QTemporaryDir dir;
    SourceMappingStore mappings(dir.filePath(QStringLiteral("map.json")));
    const QString path = dir.filePath(QStringLiteral("Bad.proPlaylist"));
    // A well-formed zip with an unrelated entry, so the import gets past opening the archive and
    // fails on the absent playlist data.
    QVERIFY(write(path, test::zip::archive({{QStringLiteral("x"), "y"}})));
    const ImportResult result = importAndRecord(path, f.engine(), mappings);
    QVERIFY(!result.ok);
    QCOMPARE(result.message, QStringLiteral("That .proPlaylist has no playlist data inside it."));
    QVERIFY(result.items.isEmpty());
}

void TestImporters::mediaFilesAreRelinkedUnderTheSameSource()
{
    EngineFixture f;
    QTemporaryDir dir;
    SourceMappingStore mappings(dir.filePath(QStringLiteral("map.json")));
    // The returned id is what the media importer receives as its media folder, and playlistHas
    // later looks the playlist up by it.
    const QString folderId
            = f->mediaModel().createPlaylist(QStringLiteral("Inbox"), MediaPlaylistKind::playlist);
    QImage image(32, 18, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = dir.filePath(QStringLiteral("Welcome.png"));
    QVERIFY(image.save(path));

    ImportResult result = importAndRecord(path, f.engine(), mappings, folderId);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.message, QStringLiteral("Welcome.png"));
    QCOMPARE(result.items.value(0).target.kind, Kind::mediaAsset);
    const QString id = result.items[0].target.id;
    QVERIFY(f->mediaModel().findAsset(id));
    // Searches the playlists afresh on each call, and answers false both when the playlist is gone
    // and when it lacks the asset.
    const auto playlistHas = [&](const QString &asset) {
        for (const MediaPlaylist &p : f->mediaModel().playlists()) {
            if (p.id == folderId)
                return p.assetIds.contains(asset);
        }
        return false;
    };
    QVERIFY(playlistHas(id));

    // The same path with different pixels: the asset must keep its id, so whatever refers to it
    // still finds it after the file is replaced.
    image.fill(Qt::blue);
    QVERIFY(image.save(path));
    result = importAndRecord(path, f.engine(), mappings, folderId);
    QCOMPARE(result.items.value(0).target.id, id);

    // The same file name in another folder is another source. Mappings follow the path, not the
    // name, so this must become a separate asset.
    const QString other = dir.filePath(QStringLiteral("Other/Welcome.png"));
    // QImage::save does not create folders, so this one is made first.
    QDir().mkpath(QFileInfo(other).absolutePath());
    QVERIFY(image.save(other));
    result = importAndRecord(other, f.engine(), mappings, folderId);
    QVERIFY(result.ok);
    QVERIFY(result.items.value(0).target.id != id);
}

void TestImporters::pdfDeckIsFiledAndReplaced()
{
    EngineFixture f;
    QTemporaryDir dir;
    SourceMappingStore mappings(dir.filePath(QStringLiteral("map.json")));
    const QString path = dir.filePath(QStringLiteral("Announcements.pdf"));
    QVERIFY(test::decks::makePdf(path, {QSizeF(720, 405), QSizeF(720, 405)}));
    ImportResult result = importAndRecord(path, f.engine(), mappings);
    QVERIFY2(result.ok, qPrintable(result.message));
    // A deck is reported by its name without the extension, whereas an image is reported as
    // "Welcome.png".
    QCOMPARE(result.message, QStringLiteral("Announcements"));
    const QString id = result.items.value(0).target.id;
    // The deck is filed in the song library, although the importer that takes PDFs is the media
    // one.
    QVERIFY(f->songLibrary().find(id));
    // Taken after the first import, so the second must add nothing at all.
    const qsizetype songs = f->songLibrary().songs().size();

    result = importAndRecord(path, f.engine(), mappings);
    QVERIFY(result.ok);
    QCOMPARE(result.items.value(0).target.id, id);
    QCOMPARE(f->songLibrary().songs().size(), songs);

    // The path is still mapped from the imports above, yet unreadable content must fail with a
    // message rather than pass as a reuse of the old deck.
    QVERIFY(write(path, "not a pdf"));
    result = importAndRecord(path, f.engine(), mappings);
    QVERIFY(!result.ok);
    QVERIFY(!result.message.isEmpty());
}

// The class is declared in this .cpp with Q_OBJECT, so the moc output has to be included after it
// for the test to link.
QTEST_MAIN(TestImporters)
#include "tst_importers.moc"
