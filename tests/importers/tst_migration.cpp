// Migrating ProRevozoruv setups: the migrator's counts and summaries on an in-memory
// media bin, the engine's media-bin target on a real engine, and whole playlists and
// home folders imported into a real library database, twice.

#include "engine/mediafiles.h"
#include "engine/revozoruvengine.h"
#include "import/prorevozoruvmigrator.h"
#include "importers/enginemediabintarget.h"
#include "importers/enginemigration.h"
#include "support/deckfixtures.h"
#include "support/enginefixture.h"
#include "support/englishplurals.h"
#include "support/prolibrarywire.h"
#include "support/proplaylistwire.h"
#include "support/signallog.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;
using Tree = ProRevozoruvLibraryTree;
using NodeKind = Tree::NodeKind;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;
namespace lib = qiv::test::prolibrary;
namespace pl = qiv::test::proplaylist;
namespace wire = qiv::test::protowire;
namespace zip = qiv::test::zip;

namespace {

// A media bin in memory; names in `refuse` cannot be created or added.
class MemoryBin : public prorevozoruv::MediaBinTarget
{
public:
    // One folder, playlist or smart playlist. An empty parent means the top level.
    struct Node
    {
        QString id, parent, name;
        NodeKind kind;
        QString smartDirectory;
        QStringList files; // "name=path" or "name=path (missing)"
    };

    // Name, parent and kind must all match, so a folder and a playlist may share a name under one
    // parent. Names are compared exactly here, whereas the engine's target ignores spaces around
    // them. An empty string means there is no such child.
    QString findChild(const QString &parentId, const QString &name, NodeKind kind) override
    {
        for (const Node &node : std::as_const(nodes)) {
            if (node.parent == parentId && node.name == name && node.kind == kind)
                return node.id;
        }
        return QString();
    }
    QString createNode(const QString &parentId, const QString &name, NodeKind kind,
                       const QString &smartDirectory) override
    {
        // The empty id reports failure, and no node is left behind.
        if (refuse.contains(name))
            return QString();
        // Nodes are never removed, so numbering by the current size keeps ids unique: the fourth
        // node gets n3.
        const QString id = QStringLiteral("n%1").arg(nodes.size());
        nodes.append({id, parentId, name, kind, smartDirectory, {}});
        return id;
    }
    void setSmartDirectory(const QString &nodeId, const QString &directory) override
    {
        // Only logs the call as "n3=/some/folder"; the directory kept in the node is the one
        // createNode was given.
        smartCalls.append(nodeId + QLatin1Char('=') + directory);
    }
    QStringList assetNames(const QString &playlistId) override
    {
        QStringList names;
        // The playlist must exist, as node() returns null for an unknown id. The name is what
        // stands before the first equals sign, so "Clip=/tmp/clip.mp4" gives "Clip" and display
        // names in these tests must not contain that sign.
        for (const QString &file : node(playlistId)->files)
            names.append(file.section(QLatin1Char('='), 0, 0));
        return names;
    }
    bool addFile(const QString &playlistId, const QString &path, const QString &displayName,
                 bool exists) override
    {
        // Refusal goes by display name, not by path, and leaves the playlist as it was.
        if (refuse.contains(displayName))
            return false;
        // A missing file is accepted like a present one and only marked, so tests can tell the two
        // apart in the list.
        node(playlistId)->files.append(displayName + QLatin1Char('=') + path
                                       + (exists ? QString() : QStringLiteral(" (missing)")));
        return true;
    }

    Node *node(const QString &id)
    {
        // The pointer leads into the list, which createNode may move when it appends. Use it at
        // once and do not keep it over a call that adds nodes.
        for (Node &n : nodes) {
            if (n.id == id)
                return &n;
        }
        return nullptr;
    }
    // "parent/name" paths of every node with its kind letter.
    QStringList tree() const
    {
        QStringList out;
        for (const Node &n : nodes) {
            QString path = n.name;
            // Climbs from parent to parent, putting each name in front, until the empty parent of
            // the top level. Each parent id has to be in the list, because the search result is
            // used directly.
            for (QString p = n.parent; !p.isEmpty();) {
                const auto it = std::find_if(nodes.begin(), nodes.end(),
                                             [&](const Node &x) { return x.id == p; });
                path = it->name + QLatin1Char('/') + path;
                p = it->parent;
            }
            // The kind's numeric value picks the letter, so this depends on the enum order folder,
            // playlist, smart playlist. A playlist Clips in the folder Shared becomes "P
            // Shared/Clips".
            out.append(QStringLiteral("%1 %2").arg("FPS"[int(n.kind)]).arg(path));
        }
        return out;
    }

    // Kept in order of creation. tree() lists them in that order and the tests address nodes by
    // position.
    QList<Node> nodes;
    // Looked up both by createNode and by addFile, so one set can refuse folders, playlists and
    // clips.
    QSet<QString> refuse;
    QStringList smartCalls;
};

Tree::Document parse(const QByteArray &bytes, const QString &name = QStringLiteral("Bin"))
{
    // The result is used without a check, so the bytes must form a document that parseDocument
    // accepts.
    return *Tree::parseDocument(bytes, name, QString());
}

QByteArray mediaItem(const QString &name, const QString &path)
{
    // Refers to the file by an absolute URL only. Tests about relative or foreign paths build
    // their references with lib::fileRef directly.
    return lib::media(name, lib::fileRef(lib::fileUrl(path)));
}

QString write(const QString &path, const QByteArray &bytes)
{
    lib::writeFile(path, bytes);
    // Returning the path lets a test create a file and keep its name in one expression.
    return path;
}

// A ProRevozoruv home folder: two songs used by a playlist, one used by none, a theme,
// a media bin with one existing and one missing clip, and loose media.
struct HomeFolder
{
    // Removed with the fixture, so an import that does not copy media leaves asset paths pointing
    // in here only while the fixture lives.
    QTemporaryDir dir;
    QString path() const { return dir.path(); }
    QString file(const QString &relative) const { return dir.filePath(relative); }

    HomeFolder()
    {
        write(file("Libraries/Default/Amazing Grace.pro"), pl::song(QStringLiteral("Amazing Grace")));
        write(file("Libraries/Default/How Great.pro"), pl::song(QStringLiteral("How Great")));
        write(file("Libraries/Default/Only Library.pro"), pl::song(QStringLiteral("Only Library")));
        // A real song under a name with a leading underscore. homeFolderTwice expects it to be
        // left out of the imported titles.
        write(file("Libraries/Default/_Template.pro"), pl::song(QStringLiteral("Template")));
        // The URL is empty and only a path relative to the home folder is given, so the song can
        // be found only by resolving it against that folder.
        const auto song = [](const QString &name) {
            return lib::presentation(name, lib::fileRef({}, 12,
                                                        QStringLiteral("Libraries/Default/%1.pro").arg(name)));
        };
        // Two playlists in one folder. Amazing Grace stands in both, How Great in one and Only
        // Library in none, which is what the counts of cues, templates and library-only songs in
        // homeFolderTwice rest on.
        write(file("Playlists/Services"),
              lib::document(1, {lib::folder(QStringLiteral("2026"),
                                            {lib::playlist(QStringLiteral("Sunday"),
                                                           {lib::header(QStringLiteral("Worship")),
                                                            song(QStringLiteral("Amazing Grace")),
                                                            song(QStringLiteral("How Great"))}),
                                             lib::playlist(QStringLiteral("Evening"),
                                                           {song(QStringLiteral("Amazing Grace"))})})}));
        // The media bin below refers to the first file, while sky.png is in no playlist and can
        // only be found by looking through Media. The hidden file and the text file must not be
        // brought across.
        write(file("Media/Clips/intro.mp4"), "video");
        write(file("Media/Stills/sky.png"), "png");
        write(file("Media/.hidden.png"), "png");
        write(file("Media/notes.txt"), "text");
        // The second clip carries a URL from another computer and a relative path. No such file
        // exists, so it ends up as a missing asset under this home folder's Media.
        write(file("Playlists/Media Bin"),
              lib::document(2, {lib::folder(QStringLiteral("Backgrounds"),
                                            {lib::playlist(QStringLiteral("Loops"),
                                                           {mediaItem(QStringLiteral("Intro"), file("Media/Clips/intro.mp4")),
                                                            lib::media(QStringLiteral("Gone"),
                                                                       lib::fileRef(QStringLiteral("file:///C:/Users/other/Media/gone.mp4"), 12, QStringLiteral("Media/gone.mp4")))})})}));
        // RTF gives font sizes in half points, so \fs120 is 60 points. \cf1 picks the first colour
        // after the leading empty entry, blue 0, 0, 255. homeFolderTwice checks both values on the
        // imported theme.
        const QByteArray rtf = "{\\rtf1{\\colortbl;\\red0\\green0\\blue255;}\\fs120\\cf1 x}";
        // The text inside the file is "Lyrics", while the folder is called Worship Blue; the
        // import goes by the folder name.
        write(file("Themes/Worship Blue/Theme"),
              wire::bytesField(5, wire::stringField(2, QStringLiteral("Lyrics"))
                                          + wire::bytesField(3, rtf)));
    }
};

} // namespace

// The first group of tests runs the migrator alone against MemoryBin or plain data, with no
// engine. The others use an EngineFixture, where the results can also be read back after
// reopening.
class TestMigration : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the tests. The expected summaries contain forms such as "2
    // media playlists" and "1 folder", which need the plural rules in place.
    void initTestCase() { qiv::test::useEnglishPlurals(); }
    void defaultPlaylistBringsNothing();
    void secondMigrationCreatesNothing();
    void failuresAndLabels();
    void missingFilesAreMarked();
    void summaries_data();
    void summaries();
    void servicePlans();

    void engineTargetCopiesBySetting_data();
    void engineTargetCopiesBySetting();
    void engineTargetReusesAndRefuses();
    void engineTargetFilesDecks();

    void presentationPlaylistTwice();
    void playlistsWithMissingFiles();
    void mediaBinArchive();
    void homeFolderTwice();
    void folderWithNothing();
};

void TestMigration::defaultPlaylistBringsNothing()
{
    MemoryBin bin;
    const Tree::LookupContext context;
    // An empty playlist with the default name "Playlist" is not worth a node, and the second
    // document has no nodes at all.
    auto result = ProRevozoruvMigrator::migrateMediaBins(
            {parse(lib::document(2, {lib::playlist(QStringLiteral("Playlist"), {})})),
             parse(lib::document(2, {}))},
            context, bin);
    QVERIFY(bin.nodes.isEmpty());
    QCOMPARE(result.playlists, 0);

    // The same default name with one item in it is kept, even though the item's file does not
    // exist.
    result = ProRevozoruvMigrator::migrateMediaBins(
            {parse(lib::document(2, {lib::playlist(QStringLiteral("Playlist"),
                                                   {mediaItem(QStringLiteral("a"), QStringLiteral("/nowhere/a.mp4"))})}))},
            context, bin);
    QCOMPARE(bin.tree(), QStringList{"P Playlist"});
    QCOMPARE(result.missingMarked, 1);
    // Presentation playlists are not media bins.
    QCOMPARE(ProRevozoruvMigrator::migrateMediaBins(
                     {parse(lib::document(1, {lib::playlist(QStringLiteral("Songs"), {})}))},
                     context, bin)
                     .playlists,
             0);
}

void TestMigration::secondMigrationCreatesNothing()
{
    QTemporaryDir dir;
    const QString clip = write(dir.filePath(QStringLiteral("clip.mp4")), "v");
    const QString still = write(dir.filePath(QStringLiteral("still.png")), "p");
    // Two folders and two inner playlists share their names and must merge into one of each. The
    // empty playlist Shared is kept, because only the default name is dropped when empty, and it
    // must not be confused with the folder of that name. The second clip has no name of its own.
    const auto documents = QList<Tree::Document>{parse(lib::document(
            2, {lib::folder(QStringLiteral("Shared"), {lib::playlist(QStringLiteral("Clips"), {mediaItem(QStringLiteral("Clip"), clip)})}),
                lib::folder(QStringLiteral("Shared"), {lib::playlist(QStringLiteral("Clips"), {mediaItem({}, still)})}),
                lib::playlist(QStringLiteral("Shared"), {}),
                lib::smart(QStringLiteral("Watch"), lib::fileRef(lib::fileUrl(dir.path())))}))};
    MemoryBin bin;
    const Tree::LookupContext context;
    const auto first = ProRevozoruvMigrator::migrateMediaBins(documents, context, bin);
    // Four nodes from seven in the document: the second Shared folder and its Clips were found
    // again, not created.
    QCOMPARE(bin.tree(), (QStringList{"F Shared", "P Shared/Clips", "P Shared", "S Watch"}));
    // Both halves of the merged playlist end up in one node, and the nameless clip is called
    // "still" after its file still.png.
    QCOMPARE(bin.nodes.at(1).files, (QStringList{"Clip=" + clip, "still=" + still}));
    QCOMPARE(bin.nodes.at(3).smartDirectory, dir.path());
    // The directory is set by its own call as well, even for a smart playlist that has just been
    // created with it.
    QCOMPARE(bin.smartCalls, QStringList{"n3=" + dir.path()});
    QCOMPARE(first.folders, 1);
    // Clips counts once although the document has it twice; the empty Shared is the other one.
    QCOMPARE(first.playlists, 2);
    QCOMPARE(first.smartPlaylists, 1);
    QCOMPARE(first.mediaFiles, 2);
    // The paths that were found on disk, kept so that a caller can tell which files a bin has
    // already covered.
    QCOMPARE(first.resolvedFiles, (QSet<QString>{clip, still}));

    // Runs on the bin filled by the first pass. Nodes are matched by parent, name and kind, and
    // files by the names already in the playlist.
    const auto second = ProRevozoruvMigrator::migrateMediaBins(documents, context, bin);
    QCOMPARE(bin.nodes.size(), 4);
    QCOMPARE(bin.nodes.at(1).files.size(), 2);
    QCOMPARE(second.folders + second.playlists + second.smartPlaylists + second.mediaFiles, 0);
    // With all counts at zero the summary is empty, which is how a run that changed nothing can be
    // recognised.
    QCOMPARE(second.summary(), QString());
}

void TestMigration::failuresAndLabels()
{
    MemoryBin bin;
    // One name for each way to fail: a folder, a playlist and a clip.
    bin.refuse = {QStringLiteral("Broken"), QStringLiteral("Nope"), QStringLiteral("Refused clip")};
    // The first document holds a media bin; the second is of another type, whose contents are
    // gathered under a folder named Audio Bin.
    const auto documents = QList<Tree::Document>{
            parse(lib::document(2, {lib::folder(QStringLiteral("Broken"),
                                                {lib::playlist(QStringLiteral("Inner"), {})})})),
            parse(lib::document(3, {lib::folder(QStringLiteral("Hymns"),
                                                {lib::playlist(QStringLiteral("Nope"), {}),
                                                 lib::playlist(QString(), {mediaItem(QStringLiteral("Refused clip"), QStringLiteral("/gone/r.mp3"))})})}))};
    const auto result = ProRevozoruvMigrator::migrateMediaBins(documents, Tree::LookupContext(), bin);
    // The folder that could not be made leaves its children one level up.
    QCOMPARE(bin.tree(), (QStringList{"P Inner", "F Audio Bin", "F Audio Bin/Hymns",
                                      "P Audio Bin/Hymns/Playlist"}));
    // A label gives the names down to the failed item, joined by slashes, with its kind in
    // brackets. The nameless playlist appears as Playlist, and the clip counts as a missing file
    // because its path does not exist.
    QCOMPARE(result.notBroughtAcross,
             (QStringList{"Broken (folder)", "Audio Bin / Hymns / Nope (playlist)",
                          "Audio Bin / Hymns / Playlist / Refused clip (missing file)"}));
    // Only what was created is counted: the playlists Inner and Playlist, and the folders Audio
    // Bin and Hymns. The made-up folder Audio Bin is included.
    QCOMPARE(result.summary(),
             QStringLiteral("2 media playlists · 2 folders — not brought across yet: Broken "
                            "(folder), Audio Bin / Hymns / Nope (playlist), Audio Bin / Hymns / "
                            "Playlist / Refused clip (missing file)"));
}

void TestMigration::missingFilesAreMarked()
{
    // Stays empty, so a reference resolved against it gives a path but no file.
    QTemporaryDir library;
    Tree::LookupContext context;
    context.libraryRoot = library.path();
    // A home that does not exist keeps the real user's folders out of the lookup.
    context.homePath = QStringLiteral("/home/nobody");
    MemoryBin bin;
    // Three ways to end without a file: a relative path to place under the library root, a foreign
    // path to keep as it is, and a URL with no path at all.
    const auto result = ProRevozoruvMigrator::migrateMediaBins(
            {parse(lib::document(2, {lib::playlist(QStringLiteral("P"),
                                                   {lib::media(QStringLiteral("Relative"), lib::fileRef(QStringLiteral("file:///C:/Users/other/Media/gone.mp4"), 12, QStringLiteral("Media/gone.mp4"))),
                                                    lib::media(QStringLiteral("Root 9"), lib::fileRef(QStringLiteral("file:///C:/Users/Public/Videos/v.mp4"), 9, QStringLiteral("Videos/v.mp4"))),
                                                    lib::media(QStringLiteral("No candidate"), lib::fileRef(QStringLiteral("file:")))})}))},
            context, bin);
    // The first clip points to where it would be in this library, so putting the file there later
    // would fit. The second falls back to the path in its URL.
    QCOMPARE(bin.nodes.first().files,
             (QStringList{"Relative=" + library.filePath(QStringLiteral("Media/gone.mp4")) + " (missing)",
                          "Root 9=C:/Users/Public/Videos/v.mp4 (missing)"}));
    // The clip without any path is not added, so it is neither counted as missing nor listed in
    // the summary.
    QCOMPARE(result.missingMarked, 2);
    QCOMPARE(result.summary(), QStringLiteral("1 media playlist — 2 missing, marked for Relink"));
}

void TestMigration::summaries_data()
{
    QTest::addColumn<QList<int>>("counts"); // playlists, folders, smart, files, missing
    QTest::addColumn<QString>("text");
    // Kinds with a count of zero are left out of the text, here the smart playlists.
    QTest::newRow("plural and singular") << QList<int>{2, 1, 0, 5, 0}
                                         << "2 media playlists · 1 folder · 5 media files";
    QTest::newRow("all singular") << QList<int>{1, 1, 1, 1, 0}
                                  << "1 media playlist · 1 folder · 1 smart playlist · 1 media file";
    // Missing files follow after a dash and take no part in the list of created things.
    QTest::newRow("smart only, missing") << QList<int>{0, 0, 3, 0, 4}
                                         << "3 smart playlists — 4 missing, marked for Relink";
}

void TestMigration::summaries()
{
    QFETCH(QList<int>, counts);
    QFETCH(QString, text);
    ProRevozoruvMigrator::MediaResult result;
    // The positions must follow the column order given in summaries_data.
    result.playlists = counts.at(0);
    result.folders = counts.at(1);
    result.smartPlaylists = counts.at(2);
    result.mediaFiles = counts.at(3);
    result.missingMarked = counts.at(4);
    QCOMPARE(result.summary(), text);
}

void TestMigration::servicePlans()
{
    QTemporaryDir dir;
    // The content is no song. Planning only resolves paths and does not need to read the
    // presentations.
    const QString a = write(dir.filePath(QStringLiteral("A.pro")), "a");
    write(dir.filePath(QStringLiteral("_Hidden.pro")), "h");
    const auto present = [](const QString &name) {
        return lib::presentation(name, lib::fileRef({}, 0, name + QStringLiteral(".pro")));
    };
    // The references hold just a file name, so they are found through this search folder.
    Tree::LookupContext context;
    context.searchFolder = dir.path();
    const auto plans = ProRevozoruvMigrator::planServices(
            parse(lib::document(1, {lib::folder(QStringLiteral("F"),
                                                {lib::playlist(QStringLiteral("One"),
                                                               {present(QStringLiteral("A")),
                                                                lib::header(QStringLiteral("Word")),
                                                                present(QStringLiteral("_Hidden")),
                                                                present(QStringLiteral("Missing")),
                                                                present(QStringLiteral("A"))})}),
                                    lib::smart(QStringLiteral("Smart"), lib::fileRef(lib::fileUrl(dir.path()))),
                                    lib::playlist(QStringLiteral("Empty"), {})})),
            context);
    // The folder is flattened to the playlist inside it, the smart playlist gives no plan, and the
    // empty playlist still does.
    QCOMPARE(plans.size(), 2);
    QCOMPARE(plans.at(0).name, QStringLiteral("One"));
    // Five items leave two entries, both for A.pro: a song used twice in a service stays in it
    // twice.
    QCOMPARE(plans.at(0).entries.size(), 2);
    QCOMPARE(plans.at(0).entries.at(0).path, a);
    QCOMPARE(plans.at(0).entries.at(0).header, QString());
    // The header waits for the next entry that can be used. Word is followed by _Hidden and
    // Missing, neither of which makes an entry, so it lands on the second A.
    QCOMPARE(plans.at(0).entries.at(1).header, QStringLiteral("Word"));
    // _Hidden is skipped without being reported, because its file does exist.
    QCOMPARE(plans.at(0).missingNames, QStringList{"Missing"});
    QCOMPARE(plans.at(1).name, QStringLiteral("Empty"));
    QVERIFY(plans.at(1).entries.isEmpty());
}

void TestMigration::engineTargetCopiesBySetting_data()
{
    QTest::addColumn<QVariant>("manageMedia");
    QTest::addColumn<bool>("forceCopy");
    QTest::addColumn<bool>("copied");
    // An invalid variant stands for a setting that was never written, which must act like true.
    QTest::newRow("unset") << QVariant() << false << true;
    QTest::newRow("true") << QVariant(true) << false << true;
    QTest::newRow("false") << QVariant(false) << false << false;
    // Forcing wins over the setting. mediaBinArchive needs this for files that are unpacked only
    // for the time of the import.
    QTest::newRow("false, forced") << QVariant(false) << true << true;
}

void TestMigration::engineTargetCopiesBySetting()
{
    QFETCH(QVariant, manageMedia);
    QFETCH(bool, forceCopy);
    QFETCH(bool, copied);
    EngineFixture f;
    // Writing an invalid value is not the same as leaving the key out, so the unset row skips
    // this.
    if (manageMedia.isValid())
        QSettings().setValue(QStringLiteral("prefs/manageMedia"), manageMedia);
    QTemporaryDir dir;
    const QString clip = write(dir.filePath(QStringLiteral("clip.mp4")), "video");
    QString playlist;
    {
        // The target has its own block because it finishes its work when destroyed; the model is
        // read after that.
        prorevozoruv::EngineMediaBinTarget target(f.engine(), forceCopy);
        QCOMPARE(target.copiesIntoMediaFolder(), copied);
        playlist = target.createNode(QString(), QStringLiteral("Clips"), NodeKind::playlist, QString());
        QVERIFY(target.addFile(playlist, clip, QStringLiteral("My Clip"), true));
    }
    QCOMPARE(f->mediaModel().assets().size(), 1);
    const MediaAsset &asset = f->mediaModel().assets().first();
    QCOMPARE(asset.name, QStringLiteral("My Clip"));
    // Compares two truth values: the asset keeps the source path exactly when nothing was copied.
    QCOMPARE(asset.url == clip, !copied);
    if (copied)
        QVERIFY(QFileInfo(asset.url).isFile());
    // The id from createNode is the playlist's id in the engine's model, so the target and the
    // model can be used side by side.
    QCOMPARE(f->mediaModel().library().playlist(playlist)->assetIds, QStringList{asset.id});
}

void TestMigration::engineTargetReusesAndRefuses()
{
    EngineFixture f;
    // Without copies the assets keep their source paths, which the checks below compare.
    QSettings().setValue(QStringLiteral("prefs/manageMedia"), false);
    QTemporaryDir dir;
    const QString clip = write(dir.filePath(QStringLiteral("clip.mp4")), "video");
    const QString known = write(dir.filePath(QStringLiteral("known.png")), "png");
    // Added before the log is set up, so this change is not among the signals counted later.
    f->mediaModel().addFile(known, false);
    QCOMPARE(f->mediaModel().assets().size(), 1);

    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    log.add(&f->mediaModel(), {"mediaChanged", "backgroundMediaChanged"});
    {
        prorevozoruv::EngineMediaBinTarget target(f.engine(), false);
        // Spaces around the name are dropped, which the lookup with "Backgrounds  " below relies
        // on.
        const QString folder = target.createNode(QString(), QStringLiteral(" Backgrounds "), NodeKind::folder, QString());
        // The same name as its parent folder but another kind, so the lookups below can show that
        // parent and kind both matter.
        const QString a = target.createNode(folder, QStringLiteral("Backgrounds"), NodeKind::playlist, QString());
        const QString smart = target.createNode(QString(), QStringLiteral("Watch"), NodeKind::smartPlaylist, dir.path());
        const QString unnamed = target.createNode(QString(), QString(), NodeKind::playlist, QString());
        QCOMPARE(target.findChild(QString(), QStringLiteral("Backgrounds  "), NodeKind::folder), folder);
        QCOMPARE(target.findChild(QString(), QStringLiteral("Backgrounds"), NodeKind::playlist), QString());
        QCOMPARE(target.findChild(folder, QStringLiteral("Backgrounds"), NodeKind::playlist), a);
        // An empty name and one made of spaces come to the same default name, so a nameless
        // playlist is found again instead of being created twice.
        QCOMPARE(target.findChild(QString(), QStringLiteral(" "), NodeKind::playlist), unnamed);

        QVERIFY(target.addFile(a, clip, QStringLiteral("Clip"), true));
        QVERIFY(target.addFile(a, clip, QStringLiteral("Clip again"), true)); // the cache
        // The path is tidied before comparing, so this is the known.png already in the library.
        // The existing asset keeps its name, and "K" is not used.
        QVERIFY(target.addFile(a, dir.path() + QStringLiteral("/./known.png"), QStringLiteral("K"), true));
        // A missing file counts as added, so that it can be linked again later.
        QVERIFY(target.addFile(a, QStringLiteral("/nowhere/missing.mov"), QStringLiteral("Missing"), false));
        // Files go only into plain playlists: a folder, a smart playlist and an unknown id are all
        // turned down.
        QVERIFY(!target.addFile(folder, clip, QStringLiteral("Clip"), true));
        QVERIFY(!target.addFile(smart, clip, QStringLiteral("Clip"), true));
        QVERIFY(!target.addFile(QStringLiteral("pl-unknown"), clip, QStringLiteral("Clip"), true));
        // Three names after four additions, since the repeated clip does not enter the playlist a
        // second time.
        QCOMPARE(target.assetNames(a), (QStringList{"Clip", "known.png", "Missing"}));
        QCOMPARE(target.assetNames(QStringLiteral("pl-unknown")), QStringList());
        // The target holds back its changes while it lives. The one mediaChanged comes when the
        // block ends, however many nodes and files were added.
        QVERIFY(log.names().isEmpty());
    }
    QCOMPARE(log.names().count(QStringLiteral("mediaChanged")), 1);
    // known.png, clip.mp4 and the missing file; the refused additions left nothing behind.
    QCOMPARE(f->mediaModel().assets().size(), 3);
    QCOMPARE(f->mediaModel().assets().last().url, QStringLiteral("/nowhere/missing.mov"));
    // Reopening shows that the changes were stored and not just kept in the model.
    f.reopen();
    QCOMPARE(f->mediaModel().assets().size(), 3);
    // The model lists folders and smart playlists among its playlists: Backgrounds, the playlist
    // inside it, Watch and the nameless one.
    QCOMPARE(f->mediaModel().playlists().size(), 4);
}

void TestMigration::engineTargetFilesDecks()
{
    EngineFixture f;
    QSettings().setValue(QStringLiteral("prefs/manageMedia"), false);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Announcements.pdf"));
    // Two pages, which must become two slides.
    QVERIFY(qiv::test::decks::makePdf(pdf, {QSizeF(720, 405), QSizeF(720, 405)}));
    {
        prorevozoruv::EngineMediaBinTarget target(f.engine(), false);
        const QString playlist = target.createNode(QString(), QStringLiteral("Decks"), NodeKind::playlist, QString());
        QVERIFY(target.addFile(playlist, pdf, QStringLiteral("Announcements"), true));
    }
    // The deck is filed as a presentation, as adding it to the media library does, and
    // the playlist holds it.
    QCOMPARE(f->songLibrary().songs().size(), 1);
    QCOMPARE(f->songLibrary().songs().first().kind, CueKind::presentation);
    QCOMPARE(f->songLibrary().songs().first().slides.size(), 2);
    QCOMPARE(f->mediaModel().assets().size(), 1);
    QCOMPARE(f->mediaModel().assets().first().url, pdf);
    // The playlist holds the deck's media asset, not the library entry made from it.
    QCOMPARE(f->mediaModel().playlists().first().assetIds,
             QStringList{f->mediaModel().assets().first().id});
}

void TestMigration::presentationPlaylistTwice()
{
    EngineFixture f;
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("Amazing Grace.pro")), pl::song(QStringLiteral("Amazing Grace")));
    write(dir.filePath(QStringLiteral("How Great.pro")), pl::song(QStringLiteral("How Great")));
    // The URLs point to another computer. The songs can still be found, because files of the same
    // name lie next to the playlist.
    const auto present = [](const QString &name) {
        return lib::presentation(name, lib::fileRef(QStringLiteral("file:///C:/Users/other/Documents/%1.pro").arg(name)));
    };
    const QString path = write(dir.filePath(QStringLiteral("Sunday")),
                               lib::document(1, {lib::playlist(QStringLiteral("Sunday"),
                                                               {lib::header(QStringLiteral("Opening")),
                                                                present(QStringLiteral("Amazing Grace")),
                                                                lib::header(QStringLiteral("Response")),
                                                                present(QStringLiteral("How Great"))})}));
    bool ok = false;
    QCOMPARE(EngineMigration::importPlaylist(f.engine(), path, &ok),
             QStringLiteral("service “Sunday”: 2 new, 0 already in Library"));
    QVERIFY(ok);
    QCOMPARE(f->songLibrary().songs().size(), 2);
    QCOMPARE(f->runningOrder().cues().size(), 2);
    // A header is not a cue of its own; its text becomes the note of the cue that follows.
    QCOMPARE(f->runningOrder().cues().at(0).operatorNote, QStringLiteral("Opening"));
    QCOMPARE(f->runningOrder().cues().at(1).operatorNote, QStringLiteral("Response"));
    // The playlist is kept as a service template too, so it can be called up again apart from the
    // running order.
    QCOMPARE(f->runningOrder().presentation().serviceTemplates.size(), 1);
    QCOMPARE(f->runningOrder().presentation().serviceTemplates.first().cueIDs.size(), 2);

    // Attached after the first import, so only signals of the repeated one are counted.
    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    log.add(&f->mediaModel(), {"mediaChanged", "backgroundMediaChanged"});
    QCOMPARE(EngineMigration::importPlaylist(f.engine(), path, &ok),
             QStringLiteral("service “Sunday”: 0 new, 2 already in Library"));
    QVERIFY(ok);
    QCOMPARE(f->songLibrary().songs().size(), 2);
    // The second import finds its songs, cues and template again; none of them may double.
    QCOMPARE(f->runningOrder().cues().size(), 2);
    QCOMPARE(f->runningOrder().presentation().serviceTemplates.size(), 1);
    // At most one, as a repeat that changes nothing need not announce anything.
    QVERIFY(log.names().count(QStringLiteral("presentationChanged")) <= 1);
    f.reopen();
    QCOMPARE(f->songLibrary().songs().size(), 2);
    QCOMPARE(f->runningOrder().cues().size(), 2);
    QCOMPARE(f->runningOrder().presentation().serviceTemplates.size(), 1);
}

void TestMigration::playlistsWithMissingFiles()
{
    EngineFixture f;
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("Found.pro")), pl::song(QStringLiteral("Found")));
    // This file exists and can be opened but holds nothing to import as a song, so it is treated
    // like a presentation that was not found.
    write(dir.filePath(QStringLiteral("Blank.pro")), wire::stringField(3, QStringLiteral("Blank"))
                                                             + wire::bytesField(13, QByteArray()));
    const auto present = [](const QString &name) {
        return lib::presentation(name, lib::fileRef({}, 0, name + QStringLiteral(".pro")));
    };
    // Starts as true, so the check below proves that the import itself set it to false.
    bool ok = true;
    const QString none = write(dir.filePath(QStringLiteral("None")),
                               lib::document(1, {lib::playlist(QStringLiteral("None"),
                                                               {present(QStringLiteral("Lost")),
                                                                present(QStringLiteral("Blank"))})}));
    QCOMPARE(EngineMigration::importPlaylist(f.engine(), none, &ok),
             QStringLiteral("Nothing in “None” could be resolved — it references 2 presentations "
                            "but none of their files were found."));
    QVERIFY(!ok);
    const QString some = write(dir.filePath(QStringLiteral("Some")),
                               lib::document(1, {lib::playlist(QStringLiteral("Some"),
                                                               {present(QStringLiteral("Lost")),
                                                                present(QStringLiteral("Found")),
                                                                present(QStringLiteral("Blank"))})}));
    // One usable song is enough for success. The two missing are Lost, which has no file, and
    // Blank, which has no content.
    QCOMPARE(EngineMigration::importPlaylist(f.engine(), some, &ok),
             QStringLiteral("service “Some”: 1 new, 0 already in Library · 2 missing"));
    QVERIFY(ok);
    // The path does not exist. The previous call left ok at true, so the failure has to reset it.
    QCOMPARE(EngineMigration::importPlaylist(f.engine(), dir.filePath(QStringLiteral("x.proPlaylist")), &ok),
             QStringLiteral("No playlist manifest found — expected a `data` file inside the .proPlaylist."));
    QVERIFY(!ok);
}

void TestMigration::mediaBinArchive()
{
    EngineFixture f;
    QTemporaryDir tmp;
    // Sends temporary folders into one this test owns, so that leftovers of the import can be
    // looked for by name. The variable has to be set before anything is unpacked.
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    QSettings().setValue(QStringLiteral("prefs/manageMedia"), false);
    QTemporaryDir dir;
    // The URL names a place on another computer, so the clip can only come from the archive, where
    // the file name matches.
    const QByteArray data = lib::document(
            2, {lib::playlist(QStringLiteral("Loops"),
                              {lib::media(QStringLiteral("Wave"), lib::fileRef(QStringLiteral("file:///Users/other/Movies/wave.mp4")))})});
    const QString path = write(dir.filePath(QStringLiteral("Loops.proPlaylist")),
                               zip::archive({{QStringLiteral("data"), data},
                                             {QStringLiteral("Media/wave.mp4"), "video"}}));
    bool ok = false;
    QCOMPARE(EngineMigration::importPlaylist(f.engine(), path, &ok),
             QStringLiteral("Media bin: 1 media playlist · 1 media file"));
    QVERIFY(ok);
    QCOMPARE(f->mediaModel().assets().size(), 1);
    // Copied although the setting says not to: the unpacked folder is gone.
    QVERIFY(QFileInfo(f->mediaModel().assets().first().url).isFile());
    // The folder the archive was unpacked into must be gone when the import returns.
    QCOMPARE(QDir(tmp.path()).entryList({QStringLiteral("QIV-proPlaylist-*")}, QDir::Dirs), QStringList());

    // Nothing new is still a success: ok stays true and only the message differs.
    QCOMPARE(EngineMigration::importPlaylist(f.engine(), path, &ok),
             QStringLiteral("“Loops” has no media playlists to bring across"));
    QVERIFY(ok);
    QCOMPARE(f->mediaModel().assets().size(), 1);
    // The folder is about to be deleted, and later tests create temporary folders of their own in
    // this process.
    qunsetenv("TMPDIR");
}

void TestMigration::homeFolderTwice()
{
    EngineFixture f;
    QSettings().setValue(QStringLiteral("prefs/manageMedia"), false);
    // A theme with the name of the imported one, so that the import has to update it instead of
    // adding another.
    Theme existing;
    existing.name = QStringLiteral("Worship Blue");
    f->themeModel().upsert(existing);
    const int themes = int(f->themeModel().themes().size());
    HomeFolder home;

    SignalLog log(f.engine());
    log.add(&f->songLibrary(), {"libraryChanged", "songChanged", "previewedSongChanged"});
    log.add(&f->mediaModel(), {"mediaChanged", "backgroundMediaChanged"});
    bool ok = false;
    // The parts come from HomeFolder: the two media files are intro.mp4 and the loose sky.png, the
    // missing one is gone.mp4, and the song outside the cue plan is Only Library, which no
    // playlist uses.
    QCOMPARE(EngineMigration::importLibrary(f.engine(), home.path(), &ok),
             QStringLiteral("Imported 3 songs · 2 playlists into the cue plan · 1 theme · 2 media "
                            "files · 1 media playlist in 1 folder · 1 missing media, marked for "
                            "Relink — 1 went to the Library, not the cue plan"));
    QVERIFY(ok);
    // One announcement for each model, although several songs, clips and playlists come in.
    QCOMPARE(log.names().count(QStringLiteral("libraryChanged")), 1);
    QCOMPARE(log.names().count(QStringLiteral("mediaChanged")), 1);
    QCOMPARE(log.names().count(QStringLiteral("presentationChanged")), 1);

    QStringList titles;
    for (const LibraryEntry &song : f->songLibrary().songs())
        titles.append(song.title);
    titles.sort();
    QCOMPARE(titles, (QStringList{"Amazing Grace", "How Great", "Only Library"}));
    // Amazing Grace is in both playlists, yet there are only two cues. The two playlists are kept
    // apart as templates.
    QCOMPARE(f->runningOrder().cues().size(), 2);
    QCOMPARE(f->runningOrder().presentation().serviceTemplates.size(), 2);
    QCOMPARE(int(f->themeModel().themes().size()), themes);
    // Looked up by the id from before the import: the theme keeps its id and takes on the imported
    // font size and colour.
    const Theme &imported = f->themeModel().themeById(existing.id);
    QCOMPARE(imported.name, QStringLiteral("Worship Blue"));
    QCOMPARE(imported.lineFontSize, 60.0);
    QCOMPARE(imported.textColor, QColor(0, 0, 255));
    QStringList urls;
    for (const MediaAsset &asset : f->mediaModel().assets())
        urls.append(asset.url);
    // The media bin's files come first, then the loose ones. intro.mp4 lies in the Media folder
    // too but appears once, and the missing clip keeps the path it would have here.
    QCOMPARE(urls, (QStringList{home.file("Media/Clips/intro.mp4"), home.file("Media/gone.mp4"),
                                home.file("Media/Stills/sky.png")}));

    // Songs, themes and found files are counted again on a repeat, while media playlists, folders
    // and missing marks are counted only when newly made. Those parts are therefore gone from the
    // text.
    QCOMPARE(EngineMigration::importLibrary(f.engine(), home.path(), &ok),
             QStringLiteral("Imported 3 songs · 2 playlists into the cue plan · 1 theme · 2 media "
                            "files — 1 went to the Library, not the cue plan"));
    QVERIFY(ok);
    // The message still speaks of three songs, so these totals are what shows that nothing was
    // doubled.
    QCOMPARE(f->songLibrary().songs().size(), 3);
    QCOMPARE(f->runningOrder().cues().size(), 2);
    QCOMPARE(f->runningOrder().presentation().serviceTemplates.size(), 2);
    QCOMPARE(int(f->themeModel().themes().size()), themes);
    QCOMPARE(f->mediaModel().assets().size(), 3);
    // The folder Backgrounds and the playlist Loops in it.
    QCOMPARE(f->mediaModel().playlists().size(), 2);
    f.reopen();
    QCOMPARE(f->songLibrary().songs().size(), 3);
    QCOMPARE(f->mediaModel().assets().size(), 3);
    QCOMPARE(f->mediaModel().playlists().size(), 2);
}

void TestMigration::folderWithNothing()
{
    EngineFixture f;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Empty Setup"));
    // An empty Playlists folder has the shape of a setup but gives the import nothing to work on.
    QDir().mkpath(folder + QStringLiteral("/Playlists"));
    bool ok = true;
    // The message uses only the last part of the path, and ok, set to true above, has to come back
    // false.
    QCOMPARE(EngineMigration::importLibrary(f.engine(), folder, &ok),
             QStringLiteral("Nothing importable found in Empty Setup."));
    QVERIFY(!ok);
}

// As the class is declared in this source file, its moc output has to be included below.
QTEST_MAIN(TestMigration)
#include "tst_migration.moc"
