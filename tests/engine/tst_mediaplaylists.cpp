// Media playlists, folders and smart folders: the tree and its operations (also over
// stored parent links that form a loop), membership, play-through, the smart-folder scan
// and importing files and folders into a playlist.

#include "engine/mediafiles.h"
#include "engine/revozoruvengine.h"
#include "model/mediastorejson.h"
#include "support/deckfixtures.h"
#include "support/enginefixture.h"
#include "support/filetree.h"
#include "support/signallog.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;

namespace {

// Keeps the order of the nodes, so comparing the result checks the sequence as well as the
// members.
QStringList names(const QList<MediaPlaylist> &nodes)
{
    QStringList out;
    for (const MediaPlaylist &node : nodes)
        out.append(node.name);
    return out;
}

// The flat list just as the model holds it. The operations keep a folder's subtree together behind
// it, but a list loaded from the store is not sorted into tree order: the loop test below sees b
// stand between a and its child c.
QStringList order(const RevozoruvEngine &engine)
{
    return names(engine.mediaModel().playlists());
}

// The name repeats the id, so order() reads as a list of ids. The parent is not checked, which
// lets a caller build links the model itself would refuse.
MediaPlaylist node(const QString &id, MediaPlaylistKind kind, const QString &parent)
{
    MediaPlaylist n;
    n.id = id;
    n.name = id;
    n.kind = kind;
    n.parentID = parent;
    return n;
}

} // namespace

// Each test builds its own engine and asks it for the model in every call, also after reopen(),
// which loads the library from the store again. What is checked after a reopen has therefore been
// saved. Pointers from playlist() lead into the library, so they are read at once and not kept
// over a change.
class TestMediaPlaylists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void creatingPlacesNodesInTheTree();
    void movingRefusesLoopsAndKeepsSubtrees();
    void storedParentLoopsEndEveryWalk();
    void membership();
    void batchAwareOperationsWaitForTheBatch();
    void playThroughIsSetAndCleared();
    void removingAFolderPrunesItsSmartAssets();
    void smartFolderScanFollowsTheDirectory();
    void smartFolderKeepsHandAddedAssets();
    void smartFolderRendersDecks();
    void importingPathsAndFolders();
};

// QSettings without arguments finds its place by these two names, so they have to be set before
// init() writes through it.
void TestMediaPlaylists::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

// Runs before each test and so before the engine in its body is built. The setting outlives a
// test, so writing it each time gives all of them the same start.
void TestMediaPlaylists::init()
{
    QSettings().setValue(QStringLiteral("prefs/manageMedia"), false);
}

void TestMediaPlaylists::creatingPlacesNodesInTheTree()
{
    EngineFixture f;
    // A name of spaces only counts as empty and gets the default name.
    const QString blank
            = f->mediaModel().createPlaylist(QStringLiteral("  "), MediaPlaylistKind::playlist);
    QCOMPARE(f->mediaModel().library().playlist(blank)->name, QStringLiteral("Playlist"));
    QVERIFY(blank.startsWith(QLatin1String("pl-")));
    // Three characters for "pl-" and eight more after it.
    QCOMPARE(blank.size(), 11);

    const QString folder
            = f->mediaModel().createPlaylist(QStringLiteral("Folder"), MediaPlaylistKind::folder);
    const QString sub = f->mediaModel().createPlaylist(QStringLiteral("Sub"),
                                                       MediaPlaylistKind::folder, folder);
    f->mediaModel().createPlaylist(QStringLiteral("Deep"), MediaPlaylistKind::playlist, sub);
    f->mediaModel().createPlaylist(QStringLiteral("After"), MediaPlaylistKind::playlist);
    // Closed on purpose: creating Late inside the folder must open it again, or the new node would
    // be hidden.
    f->mediaModel().setPlaylistExpanded(folder, false);
    // Under a plain playlist: top level, at the end.
    f->mediaModel().createPlaylist(QStringLiteral("Orphan"), MediaPlaylistKind::playlist, blank);
    // A new child goes behind the whole subtree of its folder, not just behind the last direct
    // child: after Deep, which sits one level lower, and before After.
    const QString late = f->mediaModel().createPlaylist(QStringLiteral("Late"),
                                                        MediaPlaylistKind::playlist, folder);
    QCOMPARE(order(*f.engine()),
             (QStringList{"Playlist", "Folder", "Sub", "Deep", "Late", "After", "Orphan"}));
    QVERIFY(f->mediaModel().library().playlist(folder)->isExpanded);
    QCOMPARE(f->mediaModel().library().playlist(late)->parentID, folder);
    // Lookup goes by id, and a created node's id is not its name, so a name finds nothing.
    QVERIFY(f->mediaModel().library().playlist(QStringLiteral("Orphan")) == nullptr);

    const QString smart = f->mediaModel().createPlaylist(
            QStringLiteral("S"), MediaPlaylistKind::smart, QString(), QStringLiteral("/dir"));
    // The directory is kept only for a smart folder; for a plain playlist the same argument is
    // dropped.
    const QString plain = f->mediaModel().createPlaylist(
            QStringLiteral("P"), MediaPlaylistKind::playlist, QString(), QStringLiteral("/dir"));
    QCOMPARE(f->mediaModel().library().playlist(smart)->smartDirectory, QStringLiteral("/dir"));
    QVERIFY(f->mediaModel().library().playlist(plain)->smartDirectory.isEmpty());
    // descendantsOf goes down all levels and lists Deep right behind its parent Sub; childrenOf
    // stops at the first level, so Deep is missing there.
    QCOMPARE(names(f->mediaModel().library().descendantsOf(folder)),
             (QStringList{"Sub", "Deep", "Late"}));
    QCOMPARE(names(f->mediaModel().library().childrenOf(folder)), (QStringList{"Sub", "Late"}));

    // Spaces around a new name are trimmed, and the trimmed form is what gets stored.
    f->mediaModel().renamePlaylist(plain, QStringLiteral("  Sunday "));
    f.reopen();
    QCOMPARE(f->mediaModel().library().playlist(plain)->name, QStringLiteral("Sunday"));
    // Nine nodes were made: Playlist, Folder, Sub, Deep, After, Orphan, Late, S and P.
    QCOMPARE(f->mediaModel().playlists().size(), 9);
}

void TestMediaPlaylists::movingRefusesLoopsAndKeepsSubtrees()
{
    EngineFixture f;
    const QString first
            = f->mediaModel().createPlaylist(QStringLiteral("First"), MediaPlaylistKind::playlist);
    const QString folder
            = f->mediaModel().createPlaylist(QStringLiteral("Folder"), MediaPlaylistKind::folder);
    const QString child = f->mediaModel().createPlaylist(QStringLiteral("Child"),
                                                         MediaPlaylistKind::folder, folder);
    f->mediaModel().createPlaylist(QStringLiteral("Grandchild"), MediaPlaylistKind::playlist,
                                   child);
    const QString other
            = f->mediaModel().createPlaylist(QStringLiteral("Other"), MediaPlaylistKind::folder);
    const QString last
            = f->mediaModel().createPlaylist(QStringLiteral("Last"), MediaPlaylistKind::playlist);
    // The list at this point is First, Folder, Child, Grandchild, Other, Last.
    const QStringList before = order(*f.engine());
    SignalLog log(f.engine());
    // The media signals come from the model and not from the engine, so they are added to the same
    // log. Without this the check for silence would miss them.
    log.add(&f->mediaModel(), {"mediaChanged", "backgroundMediaChanged"});

    // Into its own child or into itself would cut the subtree off from the top as a loop. Such
    // moves are refused as a whole: the order stays and no signal goes out.
    f->mediaModel().movePlaylist(folder, child);
    f->mediaModel().movePlaylist(folder, folder);
    f->mediaModel().movePlaylist(folder, first); // not a folder
    // The third argument names the node to stand in front of. Putting a node in front of itself
    // changes nothing.
    f->mediaModel().movePlaylist(folder, QString(), folder);
    QCOMPARE(order(*f.engine()), before);
    QVERIFY(log.names().isEmpty());

    // No parent and no node to stand before means the end of the top level. Child and Grandchild
    // travel along in their order.
    f->mediaModel().movePlaylist(folder, QString());
    QCOMPARE(order(*f.engine()),
             (QStringList{"First", "Other", "Last", "Folder", "Child", "Grandchild"}));
    // Closed first, to show that moving a node into a folder opens it, as creating one inside
    // does.
    f->mediaModel().setPlaylistExpanded(other, false);
    f->mediaModel().movePlaylist(folder, other);
    QCOMPARE(order(*f.engine()),
             (QStringList{"First", "Other", "Folder", "Child", "Grandchild", "Last"}));
    QVERIFY(f->mediaModel().library().playlist(other)->isExpanded);
    // Last is taken out and put back directly in front of First, at the same level.
    f->mediaModel().movePlaylist(last, QString(), first);
    QCOMPARE(order(*f.engine()),
             (QStringList{"Last", "First", "Other", "Folder", "Child", "Grandchild"}));
    f.reopen();
    QCOMPARE(f->mediaModel().library().playlist(folder)->parentID, other);
}

// Links a→b→a can come from an older store or an import; the walks must end and the loop's
// members stand at the top.
void TestMediaPlaylists::storedParentLoopsEndEveryWalk()
{
    EngineFixture f;
    // The store is written by hand below, so the engine is closed first; otherwise it would still
    // hold a library of its own that could be saved over these nodes. reopen() then loads them.
    f.close();
    QJsonArray nodes;
    // movePlaylist refuses loops, so they can only be set up by writing the links directly. There
    // is a loop of two (a and b), a node that is its own parent, and c, which hangs on the loop
    // without being part of it.
    for (const MediaPlaylist &n :
         {node("a", MediaPlaylistKind::folder, "b"), node("b", MediaPlaylistKind::folder, "a"),
          node("c", MediaPlaylistKind::playlist, "a"),
          node("self", MediaPlaylistKind::folder, "self")})
        nodes.append(mediaPlaylistToJson(n));
    f.putStoredJson(QStringLiteral("mediaPlaylists"),
                    QString::fromUtf8(QJsonDocument(nodes).toJson(QJsonDocument::Compact)));
    f.reopen();
    const MediaLibrary &library = f->mediaModel().library();
    // Nodes on a loop have no way up to a root, so without this rule they would show nowhere. The
    // link of c leads to a and not back to c, so c stays an ordinary child.
    QCOMPARE(names(library.childrenOf(QString())), (QStringList{"a", "b", "self"}));
    // The link of b names a as well, but b is on the loop and stands at the top, so it is not
    // listed as a child of a. Counting it in both places would list it twice.
    QCOMPARE(names(library.childrenOf(QStringLiteral("a"))), QStringList{"c"});
    QCOMPARE(names(library.descendantsOf(QStringLiteral("a"))), QStringList{"c"});
    QVERIFY(library.descendantsOf(QStringLiteral("self")).isEmpty());
    // Going up from c meets a at the first step. The question for "self" below has no match on the
    // way, so that walk has to notice the loop to come to an end.
    QVERIFY(library.isSameOrDescendant(QStringLiteral("c"), QStringLiteral("a")));
    QVERIFY(!library.isSameOrDescendant(QStringLiteral("c"), QStringLiteral("self")));

    const QString added = f->mediaModel().createPlaylist(
            QStringLiteral("new"), MediaPlaylistKind::playlist, QStringLiteral("a"));
    // The new node goes behind c, the last node under a, so b keeps its place between a and its
    // children.
    QCOMPARE(order(*f.engine()), (QStringList{"a", "b", "c", "new", "self"}));
    f->mediaModel().movePlaylist(QStringLiteral("c"), QStringLiteral("self"));
    QCOMPARE(f->mediaModel().library().playlist(QStringLiteral("c"))->parentID,
             QStringLiteral("self"));
    // Takes a and its child new. b stays although its stored link names a, because a loop member
    // does not count as a descendant; c was moved to self just before and so is spared.
    f->mediaModel().removePlaylist(QStringLiteral("a"));
    QCOMPARE(order(*f.engine()), (QStringList{"b", "self", "c"}));
    QVERIFY(!f->mediaModel().library().playlist(added));
}

void TestMediaPlaylists::membership()
{
    EngineFixture f;
    const QString plain
            = f->mediaModel().createPlaylist(QStringLiteral("P"), MediaPlaylistKind::playlist);
    const QString other
            = f->mediaModel().createPlaylist(QStringLiteral("O"), MediaPlaylistKind::playlist);
    const QString smart
            = f->mediaModel().createPlaylist(QStringLiteral("S"), MediaPlaylistKind::smart);
    // No asset with the id x or y exists in this library: membership is a list of ids and does not
    // look them up.
    f->mediaModel().addAssetToPlaylist(plain, QStringLiteral("x"));
    f->mediaModel().addAssetToPlaylist(plain, QStringLiteral("x"));
    f->mediaModel().addAssetToPlaylist(plain, QStringLiteral("y"));
    // A smart folder gets its members from the scan, so adding by hand is ignored.
    f->mediaModel().addAssetToPlaylist(smart, QStringLiteral("x"));
    QCOMPARE(f->mediaModel().library().playlist(plain)->assetIds, (QStringList{"x", "y"}));
    QVERIFY(f->mediaModel().library().playlist(smart)->assetIds.isEmpty());

    f->mediaModel().setPlaylistAssetLayer(plain, QStringLiteral("x"), SmartLayer::foreground);
    // Setting the same layer twice leaves one entry, and an id that is not a member gets none, so
    // the foreground list stays a subset of the members without duplicates.
    f->mediaModel().setPlaylistAssetLayer(plain, QStringLiteral("x"), SmartLayer::foreground);
    f->mediaModel().setPlaylistAssetLayer(plain, QStringLiteral("absent"), SmartLayer::foreground);
    QCOMPARE(f->mediaModel().library().playlist(plain)->foregroundAssetIds, QStringList{"x"});

    // A move to a smart folder is refused. The move to a plain playlist takes x out of both lists
    // of the old one, so no foreground mark is left behind for an asset that has gone.
    f->mediaModel().moveAssetToPlaylist(plain, QStringLiteral("x"), smart); // target not plain
    f->mediaModel().moveAssetToPlaylist(plain, QStringLiteral("x"), other);
    QCOMPARE(f->mediaModel().library().playlist(plain)->assetIds, QStringList{"y"});
    QVERIFY(f->mediaModel().library().playlist(plain)->foregroundAssetIds.isEmpty());
    QCOMPARE(f->mediaModel().library().playlist(other)->assetIds, QStringList{"x"});

    f->mediaModel().setSmartFolderLayer(smart, SmartLayer::foreground);
    QCOMPARE(f->mediaModel().library().playlist(smart)->smartLayer, SmartLayer::foreground);
    // A directory belongs to smart folders only; on a plain playlist the call has no effect.
    f->mediaModel().setSmartFolderDirectory(plain, QStringLiteral("/nope"));
    QVERIFY(f->mediaModel().library().playlist(plain)->smartDirectory.isEmpty());

    f->mediaModel().removeAssetFromPlaylist(other, QStringLiteral("x"));
    QVERIFY(f->mediaModel().library().playlist(other)->assetIds.isEmpty());
    f.reopen();
    QCOMPARE(f->mediaModel().library().playlist(plain)->assetIds, QStringList{"y"});
    QCOMPARE(f->mediaModel().library().playlist(smart)->smartLayer, SmartLayer::foreground);
}

void TestMediaPlaylists::batchAwareOperationsWaitForTheBatch()
{
    EngineFixture f;
    SignalLog log(f.engine());
    log.add(&f->mediaModel(), {"mediaChanged", "backgroundMediaChanged"});
    // Two kinds of operation meet in this batch: creating and adding hold back their signal, while
    // renaming sends its own at once. For the store all of them wait.
    f->mediaModel().beginBatch();
    const QString plain
            = f->mediaModel().createPlaylist(QStringLiteral("P"), MediaPlaylistKind::playlist);
    f->mediaModel().addAssetToPlaylist(plain, QStringLiteral("x"));
    QVERIFY(log.names().isEmpty());
    f->mediaModel().renamePlaylist(plain, QStringLiteral("Q")); // signals at once, saves later
    // Exactly one signal: the rename does not send out the two changes still held back, nor does
    // it save them.
    QCOMPARE(log.names(), QStringList{"mediaChanged"});
    QVERIFY(f.storedJson(QStringLiteral("mediaPlaylists")).isEmpty());
    f->mediaModel().endBatch();
    // The second signal stands for the held changes. The batch sends it even though the rename has
    // already announced itself.
    QCOMPARE(log.names(), (QStringList{"mediaChanged", "mediaChanged"}));
    // The quotes belong to the text searched for, so only a whole JSON string Q matches, not a Q
    // inside some id.
    QVERIFY(f.storedJson(QStringLiteral("mediaPlaylists")).contains(QLatin1String("\"Q\"")));
}

void TestMediaPlaylists::playThroughIsSetAndCleared()
{
    EngineFixture f;
    const QString plain
            = f->mediaModel().createPlaylist(QStringLiteral("P"), MediaPlaylistKind::playlist);
    MediaPlayback playback;
    playback.order = PlaybackOrder::shuffle;
    playback.loops = true;
    // Shorter than a still may stand: the model raises it to 1.0, and the raised value is what
    // comes back from the store.
    playback.stillSeconds = 0.2;
    f->mediaModel().setPlaylistPlayback(plain, playback);
    f.reopen();
    // This pointer is used only up to the next change; after that the playlist is looked up again.
    const MediaPlaylist *stored = f->mediaModel().library().playlist(plain);
    QVERIFY(stored->playThrough);
    QCOMPARE(stored->playThrough->order, PlaybackOrder::shuffle);
    QCOMPARE(stored->playThrough->stillSeconds, 1.0);
    // nullopt takes play-through away altogether, so the playlist is back to having none rather
    // than one with default values.
    f->mediaModel().setPlaylistPlayback(plain, std::nullopt);
    QVERIFY(!f->mediaModel().library().playlist(plain)->playThrough);
}

void TestMediaPlaylists::removingAFolderPrunesItsSmartAssets()
{
    EngineFixture f;
    QTemporaryDir dir;
    QVERIFY(test::writeTreeFile(dir.filePath(QStringLiteral("a.jpg"))));
    QVERIFY(test::writeTreeFile(dir.filePath(QStringLiteral("kept.jpg"))));
    const QString folder
            = f->mediaModel().createPlaylist(QStringLiteral("F"), MediaPlaylistKind::folder);
    const QString smart = f->mediaModel().createPlaylist(
            QStringLiteral("S"), MediaPlaylistKind::smart, folder, dir.path());
    const QString plain = f->mediaModel().createPlaylist(QStringLiteral("P"),
                                                         MediaPlaylistKind::playlist, folder);
    f->mediaModel().rescanSmartFolders();
    QCOMPARE(f->mediaModel().assets().size(), 2);
    // The scan sorts by name, so a.jpg is at 0 and kept.jpg at 1.
    const QString kept = f->mediaModel().library().playlist(smart)->assetIds.at(1);
    const QString top
            = f->mediaModel().createPlaylist(QStringLiteral("Top"), MediaPlaylistKind::playlist);
    // Top lies outside the folder and P inside it. P goes with the folder, so its listing cannot
    // save the asset; the one in Top does.
    f->mediaModel().addAssetToPlaylist(top, kept);
    f->mediaModel().addAssetToPlaylist(plain, kept);

    f->mediaModel().removePlaylist(folder);
    QCOMPARE(order(*f.engine()), QStringList{"Top"});
    // a.jpg was listed only by the removed smart folder and is pruned with it.
    QCOMPARE(f->mediaModel().assets().size(), 1); // listed by Top, so it stays
    QCOMPARE(f->mediaModel().assets().first().id, kept);
    f.reopen();
    QCOMPARE(f->mediaModel().assets().size(), 1);
}

void TestMediaPlaylists::smartFolderScanFollowsTheDirectory()
{
    EngineFixture f;
    QTemporaryDir dir;
    // Sorted as plain text, 10 would come before 2; the scan reads the digits as numbers and gives
    // 2, 10, clip. The text file is no medium and is left out.
    for (const char *name : {"10.jpg", "2.jpg", "clip.mp4", "notes.txt"})
        QVERIFY(test::writeTreeFile(dir.filePath(QLatin1String(name))));
    const QString smart = f->mediaModel().createPlaylist(
            QStringLiteral("S"), MediaPlaylistKind::smart, QString(), dir.path());
    // A smart folder whose directory does not exist must not upset the scan of the others. It
    // brings in no assets, as every asset checked below comes from the first one.
    f->mediaModel().createPlaylist(QStringLiteral("Gone"), MediaPlaylistKind::smart, QString(),
                                   dir.filePath(QStringLiteral("missing")));
    f->mediaModel().rescanSmartFolders();
    // Looks up the playlist and its assets afresh on each call, so it can be used again after a
    // later scan. findAsset must know every listed id, as the result is read without a check.
    const auto assetNames = [&] {
        QStringList out;
        for (const QString &id : f->mediaModel().library().playlist(smart)->assetIds)
            out.append(f->mediaModel().findAsset(id)->name);
        return out;
    };
    QCOMPARE(assetNames(), (QStringList{"2", "10", "clip"}));
    // Assets made by a scan carry the id of their smart folder. This mark is what sets them apart
    // from assets added by hand when a file disappears.
    for (const MediaAsset &asset : f->mediaModel().assets())
        QCOMPARE(asset.smartSource, smart);

    SignalLog log(f.engine());
    log.add(&f->mediaModel(), {"mediaChanged", "backgroundMediaChanged"});
    // The directory is as before, so a second scan finds nothing to change and stays silent.
    // Listeners are not troubled by repeated scans.
    f->mediaModel().rescanSmartFolders();
    QVERIFY(log.names().isEmpty());

    // To the scan a renamed file is one file gone and one new. 3.jpg gets the place its number
    // gives it, and the count stays at three because the old asset is dropped.
    QVERIFY(QFile::rename(dir.filePath(QStringLiteral("2.jpg")),
                          dir.filePath(QStringLiteral("3.jpg"))));
    f->mediaModel().rescanSmartFolders();
    QCOMPARE(assetNames(), (QStringList{"3", "10", "clip"}));
    QCOMPARE(f->mediaModel().assets().size(), 3); // the asset of 2.jpg went with it
    QVERIFY(log.names().contains(QStringLiteral("mediaChanged")));

    // The return value tells whether the scan result changed anything; an unknown id is answered
    // with false, not with a new node.
    QVERIFY(!f->mediaModel().applySmartFolderScan(QStringLiteral("unknown"), {}));
    f.reopen();
    QCOMPARE(f->mediaModel().assets().size(), 3);
}

void TestMediaPlaylists::smartFolderKeepsHandAddedAssets()
{
    EngineFixture f;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("hand.jpg"));
    QVERIFY(test::writeTreeFile(file));
    // The file is in the library before the smart folder sees it. The scan finds the asset by its
    // file, lists the same id and leaves smartSource empty, so the asset does not come to belong
    // to the folder.
    const QString byHand = f->mediaModel().addFile(file, false);
    const QString smart = f->mediaModel().createPlaylist(
            QStringLiteral("S"), MediaPlaylistKind::smart, QString(), dir.path());
    f->mediaModel().rescanSmartFolders();
    QCOMPARE(f->mediaModel().library().playlist(smart)->assetIds, QStringList{byHand});
    QVERIFY(f->mediaModel().findAsset(byHand)->smartSource.isEmpty());
    QVERIFY(QFile::remove(file));
    // With the file gone the folder no longer lists the asset, but the record stays: only assets
    // that carry a smartSource are dropped by a scan.
    f->mediaModel().rescanSmartFolders();
    QVERIFY(f->mediaModel().library().playlist(smart)->assetIds.isEmpty());
    QVERIFY(f->mediaModel().findAsset(byHand));
}

void TestMediaPlaylists::smartFolderRendersDecks()
{
    EngineFixture f;
    QTemporaryDir dir;
    QVERIFY(test::decks::makePdf(dir.filePath(QStringLiteral("Talk.pdf")),
                                 {QSizeF(960, 540), QSizeF(960, 540)}));
    const QString smart = f->mediaModel().createPlaylist(
            QStringLiteral("S"), MediaPlaylistKind::smart, QString(), dir.path());
    // The pages are ready when the scan returns; the test waits for nothing before it reads them.
    f->mediaModel().rescanSmartFolders();
    QCOMPARE(f->mediaModel().assets().size(), 1);
    const MediaAsset deck = f->mediaModel().assets().first();
    QCOMPARE(deck.kind, MediaAssetKind::slides);
    QCOMPARE(deck.slidePaths.size(), 2);
    // Page files lie in a folder found from the asset's id. They are numbered from 1 with three
    // digits, so their names sort in page order. The first one also serves as the thumbnail.
    QCOMPARE(deck.slidePaths.first(), deckPagesFolder(deck.id) + QStringLiteral("/page-001.png"));
    QCOMPARE(deck.thumbnailPath, deck.slidePaths.first());
    QCOMPARE(f->mediaModel().library().playlist(smart)->assetIds, QStringList{deck.id});
}

void TestMediaPlaylists::importingPathsAndFolders()
{
    EngineFixture f;
    QTemporaryDir dir;
    for (const char *name : {"Service/b/10.jpg", "Service/b/2.jpg", "Service/intro.mp4",
                             "Loose.png", "Talk.key/Index.apxl"})
        QVERIFY(test::writeTreeFile(dir.filePath(QLatin1String(name))));
    const QString plain
            = f->mediaModel().createPlaylist(QStringLiteral("P"), MediaPlaylistKind::playlist);
    // A folder among the paths is searched with its subfolders: three files from Service and the
    // loose one make four. The ids follow the order of the paths given, and inside Service 2.jpg
    // comes before 10.jpg, again by number.
    const QStringList ids = f->mediaModel().importPaths(
            {dir.filePath(QStringLiteral("Service")), dir.filePath(QStringLiteral("Loose.png"))},
            plain);
    QCOMPARE(ids.size(), 4);
    // The playlist lists the ids in the order they were returned.
    QCOMPARE(f->mediaModel().library().playlist(plain)->assetIds, ids);
    QCOMPARE(f->mediaModel().findAsset(ids.first())->name, QStringLiteral("2.jpg"));

    // Into a folder node: the files only join the library.
    const QString folder
            = f->mediaModel().createPlaylist(QStringLiteral("F"), MediaPlaylistKind::folder);
    // The file is known already, so its old id comes back and the library stays at four assets.
    const QStringList again
            = f->mediaModel().importPaths({dir.filePath(QStringLiteral("Loose.png"))}, folder);
    QCOMPARE(again, QStringList{ids.last()});
    QCOMPARE(f->mediaModel().assets().size(), 4);

    // The slash at the end must not lead to an empty name: the playlist is called Service with or
    // without it.
    const QString imported = f->mediaModel().importFolderAsPlaylist(
            dir.filePath(QStringLiteral("Service/")), folder);
    const MediaPlaylist *made = f->mediaModel().library().playlist(imported);
    QCOMPARE(made->name, QStringLiteral("Service"));
    QCOMPARE(made->parentID, folder);
    // The same three files give the same three ids as the first import, in the same order. An
    // asset can thus be listed in several playlists without being copied.
    QCOMPARE(made->assetIds, ids.mid(0, 3));
}

// This main sets up a GUI application when Qt's GUI module is linked in, unlike the guiless one of
// the model's own test; here deck pages are rendered to images.
QTEST_MAIN(TestMediaPlaylists)
#include "tst_mediaplaylists.moc"
