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

QStringList names(const QList<MediaPlaylist> &nodes)
{
    QStringList out;
    for (const MediaPlaylist &node : nodes)
        out.append(node.name);
    return out;
}

QStringList order(const RevozoruvEngine &engine)
{
    return names(engine.mediaPlaylists());
}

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

void TestMediaPlaylists::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestMediaPlaylists::init()
{
    QSettings().setValue(QStringLiteral("prefs/manageMedia"), false);
}

void TestMediaPlaylists::creatingPlacesNodesInTheTree()
{
    EngineFixture f;
    const QString blank = f->createMediaPlaylist(QStringLiteral("  "), MediaPlaylistKind::playlist);
    QCOMPARE(f->mediaLibrary().playlist(blank)->name, QStringLiteral("Playlist"));
    QVERIFY(blank.startsWith(QLatin1String("pl-")));
    QCOMPARE(blank.size(), 11);

    const QString folder
            = f->createMediaPlaylist(QStringLiteral("Folder"), MediaPlaylistKind::folder);
    const QString sub
            = f->createMediaPlaylist(QStringLiteral("Sub"), MediaPlaylistKind::folder, folder);
    f->createMediaPlaylist(QStringLiteral("Deep"), MediaPlaylistKind::playlist, sub);
    f->createMediaPlaylist(QStringLiteral("After"), MediaPlaylistKind::playlist);
    f->setPlaylistExpanded(folder, false);
    // Under a plain playlist: top level, at the end.
    f->createMediaPlaylist(QStringLiteral("Orphan"), MediaPlaylistKind::playlist, blank);
    const QString late
            = f->createMediaPlaylist(QStringLiteral("Late"), MediaPlaylistKind::playlist, folder);
    QCOMPARE(order(*f.engine()),
             (QStringList{"Playlist", "Folder", "Sub", "Deep", "Late", "After", "Orphan"}));
    QVERIFY(f->mediaLibrary().playlist(folder)->isExpanded);
    QCOMPARE(f->mediaLibrary().playlist(late)->parentID, folder);
    QVERIFY(f->mediaLibrary().playlist(QStringLiteral("Orphan")) == nullptr);

    const QString smart = f->createMediaPlaylist(QStringLiteral("S"), MediaPlaylistKind::smart,
                                                 QString(), QStringLiteral("/dir"));
    const QString plain = f->createMediaPlaylist(QStringLiteral("P"), MediaPlaylistKind::playlist,
                                                 QString(), QStringLiteral("/dir"));
    QCOMPARE(f->mediaLibrary().playlist(smart)->smartDirectory, QStringLiteral("/dir"));
    QVERIFY(f->mediaLibrary().playlist(plain)->smartDirectory.isEmpty());
    QCOMPARE(names(f->mediaLibrary().descendantsOf(folder)), (QStringList{"Sub", "Deep", "Late"}));
    QCOMPARE(names(f->mediaLibrary().childrenOf(folder)), (QStringList{"Sub", "Late"}));

    f->renameMediaPlaylist(plain, QStringLiteral("  Sunday "));
    f.reopen();
    QCOMPARE(f->mediaLibrary().playlist(plain)->name, QStringLiteral("Sunday"));
    QCOMPARE(f->mediaPlaylists().size(), 9);
}

void TestMediaPlaylists::movingRefusesLoopsAndKeepsSubtrees()
{
    EngineFixture f;
    const QString first
            = f->createMediaPlaylist(QStringLiteral("First"), MediaPlaylistKind::playlist);
    const QString folder
            = f->createMediaPlaylist(QStringLiteral("Folder"), MediaPlaylistKind::folder);
    const QString child
            = f->createMediaPlaylist(QStringLiteral("Child"), MediaPlaylistKind::folder, folder);
    f->createMediaPlaylist(QStringLiteral("Grandchild"), MediaPlaylistKind::playlist, child);
    const QString other
            = f->createMediaPlaylist(QStringLiteral("Other"), MediaPlaylistKind::folder);
    const QString last
            = f->createMediaPlaylist(QStringLiteral("Last"), MediaPlaylistKind::playlist);
    const QStringList before = order(*f.engine());
    SignalLog log(f.engine());

    f->moveMediaPlaylist(folder, child);
    f->moveMediaPlaylist(folder, folder);
    f->moveMediaPlaylist(folder, first); // not a folder
    f->moveMediaPlaylist(folder, QString(), folder);
    QCOMPARE(order(*f.engine()), before);
    QVERIFY(log.names().isEmpty());

    f->moveMediaPlaylist(folder, QString());
    QCOMPARE(order(*f.engine()),
             (QStringList{"First", "Other", "Last", "Folder", "Child", "Grandchild"}));
    f->setPlaylistExpanded(other, false);
    f->moveMediaPlaylist(folder, other);
    QCOMPARE(order(*f.engine()),
             (QStringList{"First", "Other", "Folder", "Child", "Grandchild", "Last"}));
    QVERIFY(f->mediaLibrary().playlist(other)->isExpanded);
    f->moveMediaPlaylist(last, QString(), first);
    QCOMPARE(order(*f.engine()),
             (QStringList{"Last", "First", "Other", "Folder", "Child", "Grandchild"}));
    f.reopen();
    QCOMPARE(f->mediaLibrary().playlist(folder)->parentID, other);
}

// Links a→b→a can come from an older store or an import; the walks must end and the loop's
// members stand at the top.
void TestMediaPlaylists::storedParentLoopsEndEveryWalk()
{
    EngineFixture f;
    f.close();
    QJsonArray nodes;
    for (const MediaPlaylist &n :
         {node("a", MediaPlaylistKind::folder, "b"), node("b", MediaPlaylistKind::folder, "a"),
          node("c", MediaPlaylistKind::playlist, "a"),
          node("self", MediaPlaylistKind::folder, "self")})
        nodes.append(mediaPlaylistToJson(n));
    f.putStoredJson(QStringLiteral("mediaPlaylists"),
                    QString::fromUtf8(QJsonDocument(nodes).toJson(QJsonDocument::Compact)));
    f.reopen();
    const MediaLibrary &library = f->mediaLibrary();
    QCOMPARE(names(library.childrenOf(QString())), (QStringList{"a", "b", "self"}));
    QCOMPARE(names(library.childrenOf(QStringLiteral("a"))), QStringList{"c"});
    QCOMPARE(names(library.descendantsOf(QStringLiteral("a"))), QStringList{"c"});
    QVERIFY(library.descendantsOf(QStringLiteral("self")).isEmpty());
    QVERIFY(library.isSameOrDescendant(QStringLiteral("c"), QStringLiteral("a")));
    QVERIFY(!library.isSameOrDescendant(QStringLiteral("c"), QStringLiteral("self")));

    const QString added = f->createMediaPlaylist(QStringLiteral("new"), MediaPlaylistKind::playlist,
                                                 QStringLiteral("a"));
    QCOMPARE(order(*f.engine()), (QStringList{"a", "b", "c", "new", "self"}));
    f->moveMediaPlaylist(QStringLiteral("c"), QStringLiteral("self"));
    QCOMPARE(f->mediaLibrary().playlist(QStringLiteral("c"))->parentID, QStringLiteral("self"));
    f->removeMediaPlaylist(QStringLiteral("a"));
    QCOMPARE(order(*f.engine()), (QStringList{"b", "self", "c"}));
    QVERIFY(!f->mediaLibrary().playlist(added));
}

void TestMediaPlaylists::membership()
{
    EngineFixture f;
    const QString plain = f->createMediaPlaylist(QStringLiteral("P"), MediaPlaylistKind::playlist);
    const QString other = f->createMediaPlaylist(QStringLiteral("O"), MediaPlaylistKind::playlist);
    const QString smart = f->createMediaPlaylist(QStringLiteral("S"), MediaPlaylistKind::smart);
    f->addAssetToPlaylist(plain, QStringLiteral("x"));
    f->addAssetToPlaylist(plain, QStringLiteral("x"));
    f->addAssetToPlaylist(plain, QStringLiteral("y"));
    f->addAssetToPlaylist(smart, QStringLiteral("x"));
    QCOMPARE(f->mediaLibrary().playlist(plain)->assetIds, (QStringList{"x", "y"}));
    QVERIFY(f->mediaLibrary().playlist(smart)->assetIds.isEmpty());

    f->setPlaylistAssetLayer(plain, QStringLiteral("x"), SmartLayer::foreground);
    f->setPlaylistAssetLayer(plain, QStringLiteral("x"), SmartLayer::foreground);
    f->setPlaylistAssetLayer(plain, QStringLiteral("absent"), SmartLayer::foreground);
    QCOMPARE(f->mediaLibrary().playlist(plain)->foregroundAssetIds, QStringList{"x"});

    f->moveAssetToPlaylist(plain, QStringLiteral("x"), smart); // target not plain
    f->moveAssetToPlaylist(plain, QStringLiteral("x"), other);
    QCOMPARE(f->mediaLibrary().playlist(plain)->assetIds, QStringList{"y"});
    QVERIFY(f->mediaLibrary().playlist(plain)->foregroundAssetIds.isEmpty());
    QCOMPARE(f->mediaLibrary().playlist(other)->assetIds, QStringList{"x"});

    f->setSmartFolderLayer(smart, SmartLayer::foreground);
    QCOMPARE(f->mediaLibrary().playlist(smart)->smartLayer, SmartLayer::foreground);
    f->setSmartFolderDirectory(plain, QStringLiteral("/nope"));
    QVERIFY(f->mediaLibrary().playlist(plain)->smartDirectory.isEmpty());

    f->removeAssetFromPlaylist(other, QStringLiteral("x"));
    QVERIFY(f->mediaLibrary().playlist(other)->assetIds.isEmpty());
    f.reopen();
    QCOMPARE(f->mediaLibrary().playlist(plain)->assetIds, QStringList{"y"});
    QCOMPARE(f->mediaLibrary().playlist(smart)->smartLayer, SmartLayer::foreground);
}

void TestMediaPlaylists::batchAwareOperationsWaitForTheBatch()
{
    EngineFixture f;
    SignalLog log(f.engine());
    f->mediaModel().beginBatch();
    const QString plain = f->createMediaPlaylist(QStringLiteral("P"), MediaPlaylistKind::playlist);
    f->addAssetToPlaylist(plain, QStringLiteral("x"));
    QVERIFY(log.names().isEmpty());
    f->renameMediaPlaylist(plain, QStringLiteral("Q")); // signals at once, saves later
    QCOMPARE(log.names(), QStringList{"mediaChanged"});
    QVERIFY(f.storedJson(QStringLiteral("mediaPlaylists")).isEmpty());
    f->mediaModel().endBatch();
    QCOMPARE(log.names(), (QStringList{"mediaChanged", "mediaChanged"}));
    QVERIFY(f.storedJson(QStringLiteral("mediaPlaylists")).contains(QLatin1String("\"Q\"")));
}

void TestMediaPlaylists::playThroughIsSetAndCleared()
{
    EngineFixture f;
    const QString plain = f->createMediaPlaylist(QStringLiteral("P"), MediaPlaylistKind::playlist);
    MediaPlayback playback;
    playback.order = PlaybackOrder::shuffle;
    playback.loops = true;
    playback.stillSeconds = 0.2;
    f->setPlaylistPlayback(plain, playback);
    f.reopen();
    const MediaPlaylist *stored = f->mediaLibrary().playlist(plain);
    QVERIFY(stored->playThrough);
    QCOMPARE(stored->playThrough->order, PlaybackOrder::shuffle);
    QCOMPARE(stored->playThrough->stillSeconds, 1.0);
    f->setPlaylistPlayback(plain, std::nullopt);
    QVERIFY(!f->mediaLibrary().playlist(plain)->playThrough);
}

void TestMediaPlaylists::removingAFolderPrunesItsSmartAssets()
{
    EngineFixture f;
    QTemporaryDir dir;
    QVERIFY(test::writeTreeFile(dir.filePath(QStringLiteral("a.jpg"))));
    QVERIFY(test::writeTreeFile(dir.filePath(QStringLiteral("kept.jpg"))));
    const QString folder = f->createMediaPlaylist(QStringLiteral("F"), MediaPlaylistKind::folder);
    const QString smart = f->createMediaPlaylist(QStringLiteral("S"), MediaPlaylistKind::smart,
                                                 folder, dir.path());
    const QString plain
            = f->createMediaPlaylist(QStringLiteral("P"), MediaPlaylistKind::playlist, folder);
    f->rescanSmartFolders();
    QCOMPARE(f->mediaAssets().size(), 2);
    const QString kept = f->mediaLibrary().playlist(smart)->assetIds.at(1);
    const QString top = f->createMediaPlaylist(QStringLiteral("Top"), MediaPlaylistKind::playlist);
    f->addAssetToPlaylist(top, kept);
    f->addAssetToPlaylist(plain, kept);

    f->removeMediaPlaylist(folder);
    QCOMPARE(order(*f.engine()), QStringList{"Top"});
    QCOMPARE(f->mediaAssets().size(), 1); // listed by Top, so it stays
    QCOMPARE(f->mediaAssets().first().id, kept);
    f.reopen();
    QCOMPARE(f->mediaAssets().size(), 1);
}

void TestMediaPlaylists::smartFolderScanFollowsTheDirectory()
{
    EngineFixture f;
    QTemporaryDir dir;
    for (const char *name : {"10.jpg", "2.jpg", "clip.mp4", "notes.txt"})
        QVERIFY(test::writeTreeFile(dir.filePath(QLatin1String(name))));
    const QString smart = f->createMediaPlaylist(QStringLiteral("S"), MediaPlaylistKind::smart,
                                                 QString(), dir.path());
    f->createMediaPlaylist(QStringLiteral("Gone"), MediaPlaylistKind::smart, QString(),
                           dir.filePath(QStringLiteral("missing")));
    f->rescanSmartFolders();
    const auto assetNames = [&] {
        QStringList out;
        for (const QString &id : f->mediaLibrary().playlist(smart)->assetIds)
            out.append(f->findMediaAsset(id)->name);
        return out;
    };
    QCOMPARE(assetNames(), (QStringList{"2", "10", "clip"}));
    for (const MediaAsset &asset : f->mediaAssets())
        QCOMPARE(asset.smartSource, smart);

    SignalLog log(f.engine());
    f->rescanSmartFolders();
    QVERIFY(log.names().isEmpty());

    QVERIFY(QFile::rename(dir.filePath(QStringLiteral("2.jpg")),
                          dir.filePath(QStringLiteral("3.jpg"))));
    f->rescanSmartFolders();
    QCOMPARE(assetNames(), (QStringList{"3", "10", "clip"}));
    QCOMPARE(f->mediaAssets().size(), 3); // the asset of 2.jpg went with it
    QVERIFY(log.names().contains(QStringLiteral("mediaChanged")));

    QVERIFY(!f->applySmartFolderScan(QStringLiteral("unknown"), {}));
    f.reopen();
    QCOMPARE(f->mediaAssets().size(), 3);
}

void TestMediaPlaylists::smartFolderKeepsHandAddedAssets()
{
    EngineFixture f;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("hand.jpg"));
    QVERIFY(test::writeTreeFile(file));
    const QString byHand = f->addMediaFile(file, false);
    const QString smart = f->createMediaPlaylist(QStringLiteral("S"), MediaPlaylistKind::smart,
                                                 QString(), dir.path());
    f->rescanSmartFolders();
    QCOMPARE(f->mediaLibrary().playlist(smart)->assetIds, QStringList{byHand});
    QVERIFY(f->findMediaAsset(byHand)->smartSource.isEmpty());
    QVERIFY(QFile::remove(file));
    f->rescanSmartFolders();
    QVERIFY(f->mediaLibrary().playlist(smart)->assetIds.isEmpty());
    QVERIFY(f->findMediaAsset(byHand));
}

void TestMediaPlaylists::smartFolderRendersDecks()
{
    EngineFixture f;
    QTemporaryDir dir;
    QVERIFY(test::decks::makePdf(dir.filePath(QStringLiteral("Talk.pdf")),
                                 {QSizeF(960, 540), QSizeF(960, 540)}));
    const QString smart = f->createMediaPlaylist(QStringLiteral("S"), MediaPlaylistKind::smart,
                                                 QString(), dir.path());
    f->rescanSmartFolders();
    QCOMPARE(f->mediaAssets().size(), 1);
    const MediaAsset deck = f->mediaAssets().first();
    QCOMPARE(deck.kind, MediaAssetKind::slides);
    QCOMPARE(deck.slidePaths.size(), 2);
    QCOMPARE(deck.slidePaths.first(), deckPagesFolder(deck.id) + QStringLiteral("/page-001.png"));
    QCOMPARE(deck.thumbnailPath, deck.slidePaths.first());
    QCOMPARE(f->mediaLibrary().playlist(smart)->assetIds, QStringList{deck.id});
}

void TestMediaPlaylists::importingPathsAndFolders()
{
    EngineFixture f;
    QTemporaryDir dir;
    for (const char *name : {"Service/b/10.jpg", "Service/b/2.jpg", "Service/intro.mp4",
                             "Loose.png", "Talk.key/Index.apxl"})
        QVERIFY(test::writeTreeFile(dir.filePath(QLatin1String(name))));
    const QString plain = f->createMediaPlaylist(QStringLiteral("P"), MediaPlaylistKind::playlist);
    const QStringList ids = f->importMediaPaths(
            {dir.filePath(QStringLiteral("Service")), dir.filePath(QStringLiteral("Loose.png"))},
            plain);
    QCOMPARE(ids.size(), 4);
    QCOMPARE(f->mediaLibrary().playlist(plain)->assetIds, ids);
    QCOMPARE(f->findMediaAsset(ids.first())->name, QStringLiteral("2.jpg"));

    // Into a folder node: the files only join the library.
    const QString folder = f->createMediaPlaylist(QStringLiteral("F"), MediaPlaylistKind::folder);
    const QStringList again
            = f->importMediaPaths({dir.filePath(QStringLiteral("Loose.png"))}, folder);
    QCOMPARE(again, QStringList{ids.last()});
    QCOMPARE(f->mediaAssets().size(), 4);

    const QString imported
            = f->importFolderAsPlaylist(dir.filePath(QStringLiteral("Service/")), folder);
    const MediaPlaylist *made = f->mediaLibrary().playlist(imported);
    QCOMPARE(made->name, QStringLiteral("Service"));
    QCOMPARE(made->parentID, folder);
    QCOMPARE(made->assetIds, ids.mid(0, 3));
}

QTEST_MAIN(TestMediaPlaylists)
#include "tst_mediaplaylists.moc"
