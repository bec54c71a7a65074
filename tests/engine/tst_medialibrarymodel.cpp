// The media library on its own, on a real store: adding files (decks handed on), the batch's
// one save, setters with their time stamp, removal with what it announces, playlist removal
// and play-through that stop a run, and the background layer.

#include "engine/medialibrarymodel.h"
#include "support/fakeclock.h"
#include "support/filetree.h"
#include "support/signallog.h"
#include "support/tempstore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;
using qiv::test::SignalLog;
using qiv::test::TempStore;

namespace {

// Deriving from TempStore puts the store in the base, so it exists before the model opens on it
// and goes away after the model. The model under test and every reader from stored() share that
// one store.
struct Fixture : TempStore
{
    // The clock is handed over in the constructor body, when both members are built. It is
    // declared ahead of the model, so it also outlives it.
    Fixture() { model.setClock(clock); }
    // The time ends in 123 ms, so a stamp cut to whole seconds would fail the lastUsedAt checks.
    test::FakeClock clock{QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC)};
    MediaLibraryModel model{store};

    // A second model over the same file, as the next start reads it.
    MediaLibrary stored()
    {
        // The reader starts empty and loads from the store, so the result shows what was saved,
        // not what f.model holds in memory. It is returned by value because the reader ends with
        // this call.
        MediaLibraryModel reader(store);
        reader.load();
        return reader.library();
    }
};

// The kind is whatever the caller says and need not fit the url. The urls used with it are made
// up, so records built here stand for files that need not exist.
MediaAsset asset(const QString &id, MediaAssetKind kind, const QString &url)
{
    MediaAsset made;
    made.id = id;
    made.kind = kind;
    made.url = url;
    made.name = id;
    return made;
}

} // namespace

class TestMediaLibraryModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addingFilesHandsDecksOn();
    void batchSavesAndAnnouncesOnceAtItsOutermostEnd();
    void settersSaveAndAnnounce();
    void removingAnAssetAnnouncesItsFile();
    void removingAPlaylistStopsItsNodesAndPrunesSmartAssets();
    void backgroundLayer();
};

void TestMediaLibraryModel::addingFilesHandsDecksOn()
{
    Fixture f;
    QTemporaryDir dir;
    // The file holds only the word "data", so the video kind checked below has to come from the
    // name, and the upper-case suffix must not get in the way.
    const QString clip = dir.filePath(QStringLiteral("Clip.MP4"));
    const QString deck = dir.filePath(QStringLiteral("Talk.pdf"));
    QVERIFY(test::writeTreeFile(clip, "data"));
    QVERIFY(test::writeTreeFile(deck, "%PDF-1.4"));
    SignalLog log(&f.model);

    const QString id = f.model.addFile(clip, false);
    QCOMPARE(f.model.findAsset(id)->kind, MediaAssetKind::video);
    // The same url gives the same asset; without a handler a deck is left out.
    QCOMPARE(f.model.addFiles({clip, deck}), (QStringList{id, QString()}));
    QStringList handed;
    f.model.setDeckHandler([&](const QString &path) { handed.append(path); });
    // With a handler set, the path goes to it and the returned id is still empty. The deck becomes
    // no asset here; that is left to whoever handles it.
    QCOMPARE(f.model.addFile(deck, false), QString());
    QCOMPARE(handed, QStringList{deck});
    QCOMPARE(f.model.assets().size(), 1);
    // Four files were offered in three calls, yet only the first clip changed the library: one
    // asset, one signal, one stored record.
    QCOMPARE(log.names(), QStringList{"mediaChanged"});
    QCOMPARE(f.stored().mediaAssets.size(), 1);
}

void TestMediaLibraryModel::batchSavesAndAnnouncesOnceAtItsOutermostEnd()
{
    Fixture f;
    SignalLog log(&f.model);
    // A stray end must not take the depth below zero, or the two begins that follow would only
    // bring it to one and the first endBatch would already save.
    f.model.endBatch(); // nothing open: nothing happens
    f.model.beginBatch();
    f.model.beginBatch();
    f.model.addRecord(
            asset(QStringLiteral("a"), MediaAssetKind::photo, QStringLiteral("/m/a.jpg")));
    const QString playlist
            = f.model.createPlaylist(QStringLiteral("P"), MediaPlaylistKind::playlist);
    f.model.addAssetToPlaylist(playlist, QStringLiteral("a"));
    // The depth goes from 2 to 1, so the batch is still open: three changes are held in memory,
    // nothing is signalled and a fresh reader finds no asset.
    f.model.endBatch();
    QVERIFY(log.names().isEmpty());
    QVERIFY(f.model.changePending());
    QVERIFY(f.stored().mediaAssets.isEmpty());
    // The depth reaches 0. The added record, the new playlist and its new member come out as one
    // save and one signal.
    f.model.endBatch();
    QCOMPARE(log.names(), QStringList{"mediaChanged"});
    QCOMPARE(f.model.batchDepth(), 0);
    const MediaLibrary stored = f.stored();
    QCOMPARE(stored.mediaAssets.size(), 1);
    QCOMPARE(stored.playlist(playlist)->assetIds, QStringList{"a"});
}

void TestMediaLibraryModel::settersSaveAndAnnounce()
{
    Fixture f;
    MediaAsset clip
            = asset(QStringLiteral("a1"), MediaAssetKind::video, QStringLiteral("/m/a.mov"));
    // The thumbnail is set only so that relinking can be seen to drop it: a picture made from the
    // old file no longer fits once the url points elsewhere.
    clip.thumbnailPath = QStringLiteral("/t/a.png");
    f.model.addRecord(clip);
    SignalLog log(&f.model);
    f.model.beginBatch(); // the setters do not wait for a batch
    f.model.setColorTag(QStringLiteral("a1"), QStringLiteral("red"));
    f.model.markUsed(QStringLiteral("a1"));
    f.model.setPath(QStringLiteral("a1"), QStringLiteral("/m/a.mov")); // unchanged
    f.model.setFavorite(QStringLiteral("unknown"), true);
    // A setter that returns the changed asset answers an unknown id with nullopt, so callers must
    // test the result before reading it.
    QCOMPARE(f.model.setLoopMode(QStringLiteral("unknown"), LoopMode::once), std::nullopt);
    const std::optional<MediaAsset> looped
            = f.model.setLoopMode(QStringLiteral("a1"), LoopMode::once);
    QVERIFY(looped);
    QCOMPARE(looped->loopMode, LoopMode::once);
    const std::optional<MediaAsset> scaled
            = f.model.setScaling(QStringLiteral("a1"), ScalingMode::tile);
    // setScaling also raises scalingChosen, which this record did not have set by hand.
    QVERIFY(scaled && scaled->scalingChosen);
    // One call takes several id and path pairs. The unknown id is passed over without spoiling the
    // known one, and the whole call signals once.
    f.model.relink({{QStringLiteral("a1"), QStringLiteral("/other/a.mov")},
                    {QStringLiteral("unknown"), QStringLiteral("/x")}});
    // The five are colour tag, mark used, loop mode, scaling and relink. The unchanged path and
    // the two calls with an unknown id add none. The count is taken while the batch is open, so
    // its end cannot add to it.
    QCOMPARE(log.names().count(QStringLiteral("mediaChanged")), 5);
    // The batch is closed before the store is read, so the checks below hold whether a setter
    // saved at once or at this point.
    f.model.endBatch();

    const MediaAsset stored = f.stored().mediaAssets.first();
    QCOMPARE(stored.colorTag, QStringLiteral("red"));
    QCOMPARE(stored.lastUsedAt, qint64(1700000000123));
    QCOMPARE(stored.loopMode, LoopMode::once);
    QCOMPARE(stored.scaling, ScalingMode::tile);
    QCOMPARE(stored.url, QStringLiteral("/other/a.mov"));
    QVERIFY(stored.thumbnailPath.isEmpty());
}

void TestMediaLibraryModel::removingAnAssetAnnouncesItsFile()
{
    Fixture f;
    f.model.addRecord(
            asset(QStringLiteral("gone"), MediaAssetKind::video, QStringLiteral("/m/gone.mp4")));
    const QString playlist
            = f.model.createPlaylist(QStringLiteral("P"), MediaPlaylistKind::playlist);
    f.model.addAssetToPlaylist(playlist, QStringLiteral("gone"));
    // The asset now stands in four places: the library, the playlist's members, its foreground
    // list and the background. Removal has to clear each of them, or an id would be left that
    // leads nowhere.
    f.model.setPlaylistAssetLayer(playlist, QStringLiteral("gone"), SmartLayer::foreground);
    f.model.setBackgroundAsset(QStringLiteral("gone"));
    // Log and spy start after the setup, so they hold only what the removals send.
    SignalLog log(&f.model);
    QSignalSpy removed(&f.model, &MediaLibraryModel::assetRemoved);

    QVERIFY(!f.model.removeAsset(QStringLiteral("unknown")));
    QVERIFY(log.names().isEmpty());
    QVERIFY(f.model.removeAsset(QStringLiteral("gone")));
    // The order is part of the check: a listener to assetRemoved has already had mediaChanged, and
    // the background follows last.
    QCOMPARE(log.names(), (QStringList{"mediaChanged", "assetRemoved", "backgroundMediaChanged"}));
    // The signal carries the url beside the id, since the record can no longer be looked up once
    // it is removed.
    QCOMPARE(removed.first(), (QVariantList{"gone", "/m/gone.mp4"}));
    QVERIFY(f.model.background().source.isEmpty());
    QVERIFY(f.model.library().playlist(playlist)->assetIds.isEmpty());
    QVERIFY(f.model.library().playlist(playlist)->foregroundAssetIds.isEmpty());
    const MediaLibrary stored = f.stored();
    QVERIFY(stored.mediaAssets.isEmpty());
    QVERIFY(stored.playlist(playlist)->assetIds.isEmpty());
}

void TestMediaLibraryModel::removingAPlaylistStopsItsNodesAndPrunesSmartAssets()
{
    Fixture f;
    QTemporaryDir dir;
    QVERIFY(test::writeTreeFile(dir.filePath(QStringLiteral("a.jpg"))));
    const QString folder = f.model.createPlaylist(QStringLiteral("F"), MediaPlaylistKind::folder);
    const QString smart = f.model.createPlaylist(QStringLiteral("S"), MediaPlaylistKind::smart,
                                                 folder, dir.path());
    f.model.rescanSmartFolders();
    QCOMPARE(f.model.assets().size(), 1);
    // The id is copied now, because the asset is gone by the time the signal is compared with it.
    const QString scanned = f.model.assets().first().id;
    const QString plain = f.model.createPlaylist(QStringLiteral("P"), MediaPlaylistKind::playlist);
    QSignalSpy stopped(&f.model, &MediaLibraryModel::playlistsStopped);
    QSignalSpy removed(&f.model, &MediaLibraryModel::assetRemoved);

    MediaPlayback playback;
    playback.stillSeconds = 0.2;
    f.model.setPlaylistPlayback(plain, playback);
    // Setting play-through stops nothing; clearing it below does. The 0.2 seconds given for stills
    // are raised to 1.0.
    QVERIFY(stopped.isEmpty());
    QCOMPARE(f.model.library().playlist(plain)->playThrough->stillSeconds, 1.0);
    f.model.setPlaylistPlayback(plain, std::nullopt);
    // takeFirst also empties the spy, so the next check reads the signal of the removal and not
    // this one.
    QCOMPARE(stopped.takeFirst().first().value<QSet<QString>>(), QSet<QString>{plain});

    f.model.removePlaylist(folder);
    // Removing the folder takes the smart folder inside it along, and one signal names both. The
    // scanned asset was listed nowhere else, so it goes too; only the plain playlist is left in
    // the store.
    QCOMPARE(stopped.takeFirst().first().value<QSet<QString>>(), (QSet<QString>{folder, smart}));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().first().toString(), scanned);
    QVERIFY(f.model.assets().isEmpty());
    QCOMPARE(f.stored().mediaPlaylists.size(), 1);
}

void TestMediaLibraryModel::backgroundLayer()
{
    Fixture f;
    f.model.addRecord(
            asset(QStringLiteral("p"), MediaAssetKind::photo, QStringLiteral("/m/sky.jpg")));
    f.model.addRecord(
            asset(QStringLiteral("v"), MediaAssetKind::motion, QStringLiteral("/m/w.mov")));
    f.model.addRecord(
            asset(QStringLiteral("d"), MediaAssetKind::slides, QStringLiteral("/m/d.pdf")));
    SignalLog log(&f.model);
    // Of these four calls only the first has an effect: the second repeats it, the third is a deck
    // and the fourth is unknown.
    f.model.setBackgroundAsset(QStringLiteral("p"));
    f.model.setBackgroundAsset(QStringLiteral("p"));
    f.model.setBackgroundAsset(QStringLiteral("d")); // decks never go to the background
    f.model.setBackgroundAsset(QStringLiteral("unknown"));
    QCOMPARE(log.names(), (QStringList{"mediaChanged", "backgroundMediaChanged"}));
    QCOMPARE(f.model.background().source, QStringLiteral("/m/sky.jpg"));
    // Going to the background counts as use and stamps the asset, a change to the library beside
    // the one to the background.
    QCOMPARE(f.model.findAsset(QStringLiteral("p"))->lastUsedAt, qint64(1700000000123));

    f.model.setBackgroundAsset(QStringLiteral("v"));
    // An asset of kind motion becomes a background of kind video that loops and is muted, without
    // the caller asking for either.
    QCOMPARE(f.model.background().kind, BackgroundMedia::Kind::video);
    QVERIFY(f.model.background().loops && f.model.background().muted);

    log.clear();
    // The return value tells whether anything was on, so the caller knows if there is something to
    // announce. The second call finds nothing and returns false.
    QVERIFY(f.model.takeBackgroundOff()); // quietly: the caller announces
    QVERIFY(!f.model.takeBackgroundOff());
    QVERIFY(log.names().isEmpty());
    QCOMPARE(f.model.background(), BackgroundMedia());
    f.model.clearBackground(); // nothing on: nothing to say
    QVERIFY(log.names().isEmpty());
}

// This main sets up only a core application; decks are handed on here, not rendered.
QTEST_GUILESS_MAIN(TestMediaLibraryModel)
#include "tst_medialibrarymodel.moc"
