// The media library's assets: kinds by suffix, the folder walk, copies into the media
// folder, adding and de-duplicating, the media batch, field setters with their live
// follow-ups, and removal with what it takes along.

#include "engine/mediafiles.h"
#include "engine/revozoruvengine.h"
#include "support/deckfixtures.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/filetree.h"
#include "support/signallog.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;

namespace {

// Asked for on each call, because the path depends on the application names, which initTestCase
// sets first. A value computed during static initialisation would point elsewhere.
QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

// The tests call the media model for what concerns the library alone, and the engine for actions
// that also reach cues, the live slide or the background. What has to last is checked by reopening
// the engine or reading its stored JSON. Most paths name files that don't exist; real files are
// written only where content, copying or the folder walk matters.
class TestMediaAssets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void kindsBySuffix_data();
    void kindsBySuffix();
    void listMediaFilesWalksInNaturalOrder();
    void addingClassifiesByItsOwnLists_data();
    void addingClassifiesByItsOwnLists();
    void addingTheSamePathTwiceKeepsOneAsset();
    void copiesAreReusedOnlyForTheSameContent();
    void blockedMediaFolderKeepsTheGivenPath();
    void decksAreFiledAsPresentations();
    void addMediaAssetRecordFindsByUrl();
    void batchSavesAndSignalsOnceAtTheOutermostEnd();
    void settersSaveAndSignal();
    void loopModeFollowsTheLiveSlide();
    void liveVideoLoopsAndMute();
    void removingAnAssetTakesItsCuesLiveSlideAndBackground();
    void foldersFromIdsStayInsideTheDataFolder_data();
    void foldersFromIdsStayInsideTheDataFolder();
};

// Qt Test runs this before the other slots. QSettings without arguments and AppDataLocation both
// derive their place from these names, so they have to be set before an engine starts.
void TestMediaAssets::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

// The kind is an int so that -1 can stand for an empty optional. Only the text of the path counts:
// none of these files exists.
void TestMediaAssets::kindsBySuffix_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind"); // -1: none
    QTest::newRow("upper-case video") << "/m/Clip.MP4" << int(MediaAssetKind::video);
    QTest::newRow("mpeg") << "x.mpg" << int(MediaAssetKind::video);
    QTest::newRow("photo") << "a.JPEG" << int(MediaAssetKind::photo);
    QTest::newRow("audio") << "song.flac" << int(MediaAssetKind::audio);
    QTest::newRow("deck") << "talk.key" << int(MediaAssetKind::slides);
    QTest::newRow("pdf") << "doc.pdf" << int(MediaAssetKind::slides);
    // Looking for a known suffix anywhere in the name would make this a video.
    QTest::newRow("last suffix counts") << "clip.mp4.txt" << -1;
    QTest::newRow("no suffix") << "README" << -1;
    QTest::newRow("trailing dot") << "name." << -1;
}

void TestMediaAssets::kindsBySuffix()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    const auto found = mediaKindForFile(path);
    QCOMPARE(found ? int(*found) : -1, kind);
}

void TestMediaAssets::listMediaFilesWalksInNaturalOrder()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const char *name :
         {"b/10.jpg", "b/2.jpg", "B/1.png", "a.MOV", "notes.txt", ".hidden.jpg",
          ".cache/inside.jpg", "Talk.key/Index.apxl", "Talk.key/Data/p.jpg", "deep/er/song.mp3"})
        QVERIFY(test::writeTreeFile(root + QLatin1Char('/') + QLatin1String(name), "x"));
    // The link has a photo suffix and a valid target, yet it is missing from the expected list.
    // The walk leaves links out, so the picture appears once, under its own path.
    QVERIFY(QFile::link(root + QStringLiteral("/b/2.jpg"), root + QStringLiteral("/link.jpg")));

    // Numbers sort by value, so 2.jpg comes before 10.jpg, and upper and lower case sort together.
    // Talk.key is a folder but counts as one deck: it is listed itself and the picture inside it
    // is not. Hidden files, hidden folders and notes.txt are left out.
    const QStringList expected{root + "/a.MOV",    root + "/B/1.png",          root + "/b/2.jpg",
                               root + "/b/10.jpg", root + "/deep/er/song.mp3", root + "/Talk.key"};
    QCOMPARE(listMediaFiles(root), expected);
    // The root has to be a folder. A single file gives an empty list even if it is media, and so
    // does an empty path.
    QCOMPARE(listMediaFiles(root + QStringLiteral("/a.MOV")), QStringList());
    QCOMPARE(listMediaFiles(QString()), QStringList());
}

// Adding to the library and reading a record from a file classify separately, so each has its own
// pair of columns and the two may differ for the same name.
void TestMediaAssets::addingClassifiesByItsOwnLists_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("addedKind");
    QTest::addColumn<bool>("addedHasAudio");
    QTest::addColumn<int>("readKind");
    QTest::addColumn<bool>("readHasAudio");
    QTest::newRow("video") << "Clip.MP4" << int(MediaAssetKind::video) << true
                           << int(MediaAssetKind::video) << true;
    // An audio file is marked as having audio only by mediaAssetFromFile; addFile sets that flag
    // for the video row alone.
    QTest::newRow("audio") << "hymn.mp3" << int(MediaAssetKind::audio) << false
                           << int(MediaAssetKind::audio) << true;
    // The suffix mpg is known to mediaAssetFromFile as video, while addFile files it as a photo
    // without audio. Sharing one list between the two would change this row.
    QTest::newRow("mpg") << "old.mpg" << int(MediaAssetKind::photo) << false
                         << int(MediaAssetKind::video) << true;
    QTest::newRow("photo") << "Lake.png" << int(MediaAssetKind::photo) << false
                           << int(MediaAssetKind::photo) << false;
}

void TestMediaAssets::addingClassifiesByItsOwnLists()
{
    QFETCH(QString, fileName);
    QFETCH(int, addedKind);
    QFETCH(bool, addedHasAudio);
    QFETCH(int, readKind);
    QFETCH(bool, readHasAudio);
    EngineFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QVERIFY(test::writeTreeFile(path, "data"));

    // The second argument says whether to copy the file into the media folder. With false the
    // asset keeps the given path as its url, which is checked below.
    const QString id = f->mediaModel().addFile(path, false);
    QCOMPARE(id.size(), 36); // a plain UUID
    const MediaAsset *added = f->mediaModel().findAsset(id);
    QVERIFY(added);
    QCOMPARE(int(added->kind), addedKind);
    QCOMPARE(added->hasAudio, addedHasAudio);
    QCOMPARE(added->name, fileName);
    QCOMPARE(added->url, path);
    QCOMPARE(added->scaling, ScalingMode::fit);

    const MediaAsset read = mediaAssetFromFile(path);
    // The ids tell the two ways apart: "ma-" and eight more characters, 11 in all, against the 36
    // of the UUID from addFile. The names differ as well: addFile keeps "Clip.MP4", this one gives
    // "Clip".
    QVERIFY(read.id.startsWith(QLatin1String("ma-")));
    QCOMPARE(read.id.size(), 11);
    QCOMPARE(int(read.kind), readKind);
    QCOMPARE(read.hasAudio, readHasAudio);
    QCOMPARE(read.name, QFileInfo(fileName).completeBaseName());
}

void TestMediaAssets::addingTheSamePathTwiceKeepsOneAsset()
{
    EngineFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Clip.MP4"));
    QVERIFY(test::writeTreeFile(path, "data"));
    SignalLog log(f.engine());
    // The model is a separate sender, so its signals have to be named here to appear in the
    // engine's log.
    log.add(&f->mediaModel(), {"mediaChanged", "backgroundMediaChanged"});
    const QString id = f->mediaModel().addFile(path, false);
    QCOMPARE(f->mediaModel().addFile(path, false), id);
    // addFiles finds the existing asset too and returns its id, so a caller gets a usable id
    // whether or not anything was added.
    QCOMPARE(f->mediaModel().addFiles({path}), QStringList{id});
    QCOMPARE(f->mediaModel().assets().size(), 1);
    // Three additions of one path give a single signal: finding an existing asset is not a change.
    QCOMPARE(log.names().count(QStringLiteral("mediaChanged")), 1);
    QVERIFY(f.storedJson(QStringLiteral("mediaLibrary")).contains(id));
}

// Two cameras both name their first picture IMG_0001.JPG; pictures of equal size must
// still be told apart by their content.
void TestMediaAssets::copiesAreReusedOnlyForTheSameContent()
{
    EngineFixture f;
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("one/IMG_0001.JPG"));
    const QString sameSize = dir.filePath(QStringLiteral("two/IMG_0001.JPG"));
    const QString otherSize = dir.filePath(QStringLiteral("three/IMG_0001.JPG"));
    QVERIFY(test::writeTreeFile(first, "AAAA"));
    QVERIFY(test::writeTreeFile(sameSize, "BBBB"));
    QVERIFY(test::writeTreeFile(otherSize, "CCCCCC"));
    const QString media = dataFolder() + QStringLiteral("/media/");

    const QString a = f->mediaModel().addFile(first, true);
    QCOMPARE(f->mediaModel().findAsset(a)->url, media + QStringLiteral("IMG_0001.JPG"));
    // The bytes match the copy already there, so the copy is reused. Its path then leads to the
    // asset that exists, and the same id comes back.
    QCOMPARE(f->mediaModel().addFile(first, true), a);

    // Same name and same size but other bytes, so comparing sizes is not enough. The copy gets "
    // (2)" before the suffix.
    const QString b = f->mediaModel().addFile(sameSize, true);
    QVERIFY(b != a);
    QCOMPARE(f->mediaModel().findAsset(b)->url, media + QStringLiteral("IMG_0001 (2).JPG"));
    // IMG_0001.JPG is taken by other content, so the search has to go on to the numbered copy and
    // compare that too. Stopping at the first name would make a third file here.
    QCOMPARE(f->mediaModel().addFile(sameSize, true), b);

    const QString c = f->mediaModel().addFile(otherSize, true);
    QCOMPARE(f->mediaModel().findAsset(c)->url, media + QStringLiteral("IMG_0001 (3).JPG"));

    // Reads the copy back to make sure that the numbered file holds the second picture and not the
    // first.
    QFile copy(f->mediaModel().findAsset(b)->url);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("BBBB"));
    // Five additions of three different pictures leave exactly three files.
    QCOMPARE(QDir(media).entryList(QDir::Files).size(), 3);
}

void TestMediaAssets::blockedMediaFolderKeepsTheGivenPath()
{
    EngineFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.jpg"));
    QVERIFY(test::writeTreeFile(path, "x"));
    // A file with the folder's name keeps the media folder from being created, so no copy can be
    // made.
    QVERIFY(test::writeTreeFile(dataFolder() + QStringLiteral("/media"), "a file, not a folder"));
    QCOMPARE(importMediaFile(path), path);
    // A failed copy does not stop the addition. The asset refers to the original file, which then
    // has to stay where it is.
    const QString id = f->mediaModel().addFile(path, true);
    QCOMPARE(f->mediaModel().findAsset(id)->url, path);
}

void TestMediaAssets::decksAreFiledAsPresentations()
{
    EngineFixture f;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Sermon.pdf"));
    const QString photo = dir.filePath(QStringLiteral("p.png"));
    // The deck has to be a real PDF with a page, since filing it makes a presentation from it. The
    // photo is judged by its name alone, so one byte will do.
    QVERIFY(test::decks::makePdf(pdf, {QSizeF(960, 540)}));
    QVERIFY(test::writeTreeFile(photo, "x"));
    // addFiles takes no argument about copying and follows this setting. It is stored as text, so
    // the engine has to read the text "false" as off.
    QSettings().setValue(QStringLiteral("prefs/manageMedia"), QStringLiteral("false"));
    SignalLog log(f.engine());
    log.add(&f->mediaModel(), {"mediaChanged", "backgroundMediaChanged"});

    const QStringList ids = f->mediaModel().addFiles({photo, pdf});
    QCOMPARE(ids.size(), 2);
    QVERIFY(!ids.at(0).isEmpty());
    // The result has one entry per given path, in the same order. A deck becomes a presentation in
    // the song library and not an asset, so its entry is empty; callers have to expect empty ids
    // among the others.
    QVERIFY(ids.at(1).isEmpty());
    QCOMPARE(f->mediaModel().assets().size(), 1);
    QCOMPARE(f->mediaModel().findAsset(ids.at(0))->url, photo); // the setting said not to copy
    QCOMPARE(f->songLibrary().songs().size(), 1);
    QCOMPARE(f->songLibrary().songs().first().kind, CueKind::presentation);
    QCOMPARE(f->songLibrary().songs().first().title, QStringLiteral("Sermon"));
    QVERIFY(log.names().contains(QStringLiteral("deckFiledInLibrary")));

    log.clear();
    // Decks are not matched by path: adding the same PDF again files a second presentation. The
    // media library does not change, so mediaChanged is not sent.
    QVERIFY(f->mediaModel().addFile(pdf, false).isEmpty());
    QVERIFY(!log.names().contains(QStringLiteral("mediaChanged")));
    QCOMPARE(f->songLibrary().songs().size(), 2);
    QSettings().remove(QStringLiteral("prefs/manageMedia"));
}

void TestMediaAssets::addMediaAssetRecordFindsByUrl()
{
    EngineFixture f;
    MediaAsset asset;
    asset.id = QStringLiteral("imported-1");
    asset.url = QStringLiteral("/shows/loop.mov");
    QCOMPARE(f->mediaModel().addRecord(asset), asset.id);
    MediaAsset again = asset;
    again.id = QStringLiteral("imported-2");
    // The url decides whether a record is already there. The second id is discarded and the first
    // returned, so a caller has to go on with the returned id and not with the one it passed in.
    QCOMPARE(f->mediaModel().addRecord(again), asset.id);
    QCOMPARE(f->mediaModel().assets().size(), 1);
}

void TestMediaAssets::batchSavesAndSignalsOnceAtTheOutermostEnd()
{
    EngineFixture f;
    QTemporaryDir dir;
    SignalLog log(f.engine());
    log.add(&f->mediaModel(), {"mediaChanged", "backgroundMediaChanged"});
    // An end without a begin must not take the depth below 0. At -1 the two begins that follow
    // would only reach 1, and the inner end would already save and signal.
    f->mediaModel().endBatch(); // nothing open: nothing happens
    f->mediaModel().beginBatch();
    f->mediaModel().beginBatch();
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg"}) {
        QVERIFY(test::writeTreeFile(dir.filePath(QLatin1String(name)), "x"));
        f->mediaModel().addFile(dir.filePath(QLatin1String(name)), false);
    }
    QVERIFY(f->mediaModel().changePending());
    // The depth goes from 2 to 1, so the three additions stay pending: no signal and nothing in
    // the store yet. The end after it reaches 0 and does both once.
    f->mediaModel().endBatch();
    QVERIFY(log.names().isEmpty());
    QVERIFY(f.storedJson(QStringLiteral("mediaLibrary")).isEmpty());
    f->mediaModel().endBatch();
    QCOMPARE(log.names(), QStringList{QStringLiteral("mediaChanged")});
    QVERIFY(!f->mediaModel().changePending());
    QCOMPARE(f->mediaModel().batchDepth(), 0);
    // Only what was saved survives a restart, so this proves that the single save at the end held
    // all three assets.
    f.reopen();
    QCOMPARE(f->mediaModel().assets().size(), 3);
}

void TestMediaAssets::settersSaveAndSignal()
{
    // The odd 123 milliseconds show that the time of use is stored to the millisecond. The clock
    // is declared before the fixture, so it outlives the engine that uses it.
    test::FakeClock clock(QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC));
    EngineFixture f;
    MediaAsset asset;
    asset.id = QStringLiteral("a1");
    asset.url = QStringLiteral("/m/a.mov");
    asset.thumbnailPath = QStringLiteral("/t/a.png");
    // Added before the log is attached, so its own mediaChanged is not part of the count below.
    f->mediaModel().addRecord(asset);
    f->setClock(clock);
    SignalLog log(f.engine());
    log.add(&f->mediaModel(), {"mediaChanged", "backgroundMediaChanged"});

    f->mediaModel().beginBatch(); // the setters do not wait for a batch
    f->mediaModel().setColorTag(QStringLiteral("a1"), QStringLiteral("red"));
    f->mediaModel().setFavorite(QStringLiteral("a1"), true);
    f->mediaModel().setEndBehavior(QStringLiteral("a1"), EndBehavior::fadeToBlack);
    // The duration is passed in milliseconds and kept in seconds: 2500 becomes 2.5.
    f->mediaModel().setThumbnail(QStringLiteral("a1"), QStringLiteral("/t/b.png"), 2500);
    f->mediaModel().markUsed(QStringLiteral("a1"));
    f->mediaModel().setPath(QStringLiteral("a1"), QStringLiteral("/m/a.mov")); // unchanged
    f->mediaModel().setColorTag(QStringLiteral("unknown"), QStringLiteral("blue"));
    // One signal each for colour tag, favourite, end behaviour, thumbnail and use. Setting the
    // path it already has and naming an unknown asset add none. The five arrive although a batch
    // is open.
    QCOMPARE(log.names().count(QStringLiteral("mediaChanged")), 5);
    // A new path set this way keeps the thumbnail, while relink on the same asset drops it, as the
    // empty path after the restart shows.
    f->mediaModel().setPath(QStringLiteral("a1"), QStringLiteral("/found/a.mov"));
    QCOMPARE(f->mediaModel().findAsset(QStringLiteral("a1"))->thumbnailPath,
             QStringLiteral("/t/b.png"));
    f->mediaModel().relink({{QStringLiteral("a1"), QStringLiteral("/other/a.mov")}});
    f->mediaModel().endBatch();

    f.reopen();
    const MediaAsset *stored = f->mediaModel().findAsset(QStringLiteral("a1"));
    QVERIFY(stored);
    QCOMPARE(stored->colorTag, QStringLiteral("red"));
    QVERIFY(stored->isFavorite);
    QCOMPARE(stored->endBehavior, EndBehavior::fadeToBlack);
    QCOMPARE(stored->durationSeconds, 2.5);
    QCOMPARE(stored->lastUsedAt, qint64(1700000000123));
    QCOMPARE(stored->url, QStringLiteral("/other/a.mov"));
    QVERIFY(stored->thumbnailPath.isEmpty());
}

void TestMediaAssets::loopModeFollowsTheLiveSlide()
{
    EngineFixture f;
    MediaAsset motion;
    motion.id = QStringLiteral("motion");
    motion.kind = MediaAssetKind::motion;
    motion.url = QStringLiteral("/m/waves.mp4");
    // Each asset starts with the opposite of what its kind does by default: motion loops and video
    // does not. Going back to kindDefault therefore has to flip the live slide in both cases.
    motion.loopMode = LoopMode::once;
    MediaAsset video = motion;
    video.id = QStringLiteral("video");
    video.kind = MediaAssetKind::video;
    video.url = QStringLiteral("/m/talk.mp4");
    video.loopMode = LoopMode::loop;
    f->mediaModel().addRecord(motion);
    f->mediaModel().addRecord(video);

    f->presentMediaAsset(QStringLiteral("motion"));
    QVERIFY(!f->live().liveSlide().loops);
    SignalLog log(f.engine());
    log.add(&f->mediaModel(), {"mediaChanged", "backgroundMediaChanged"});
    f->setMediaAssetLoopMode(QStringLiteral("motion"), LoopMode::kindDefault);
    QVERIFY(f->live().liveSlide().loops);
    // The library reports first and the live slide second, so the asset already has its new mode
    // when liveChanged arrives.
    QCOMPARE(log.names(), (QStringList{"mediaChanged", "liveChanged"}));

    f->presentMediaAsset(QStringLiteral("video"));
    QVERIFY(f->live().liveSlide().loops);
    f->setMediaAssetLoopMode(QStringLiteral("video"), LoopMode::kindDefault);
    QVERIFY(!f->live().liveSlide().loops);

    f->setMediaAssetScaling(QStringLiteral("video"), ScalingMode::stretch);
    QCOMPARE(f->live().liveSlide().fit, ScalingMode::stretch);
    // Records that the scaling was chosen for this asset and is not just the value it began with.
    QVERIFY(f->mediaModel().findAsset(QStringLiteral("video"))->scalingChosen);
    f.reopen();
    // The live change also reaches the stored running order. Presenting the video put its cue
    // last, so last() is the one to look at.
    QCOMPARE(f->runningOrder().cues().last().slides.first().fit, ScalingMode::stretch);
}

void TestMediaAssets::liveVideoLoopsAndMute()
{
    EngineFixture f;
    QVERIFY(!f->setLiveVideoLoops(true)); // nothing live
    // This file has no asset in the library, so both setters can change only the live slide and
    // still report success.
    f->presentMedia(QStringLiteral("/m/loose.mp4"), true);
    QVERIFY(f->setLiveVideoLoops(false));
    QVERIFY(!f->live().liveSlide().loops);
    QVERIFY(f->setLiveVideoMuted(false));
    QVERIFY(!f->live().liveSlide().muted);

    MediaAsset asset;
    asset.id = QStringLiteral("kept");
    asset.kind = MediaAssetKind::video;
    asset.url = QStringLiteral("/m/kept.mp4");
    f->mediaModel().addRecord(asset);
    f->presentMediaAsset(QStringLiteral("kept"));
    // The slide now comes from an asset, so the choice is also written to the asset's loop mode
    // and not to the live slide alone.
    QVERIFY(f->setLiveVideoLoops(true));
    QCOMPARE(f->mediaModel().findAsset(QStringLiteral("kept"))->loopMode, LoopMode::loop);
    QVERIFY(f->live().liveSlide().loops);

    // A still picture is live, but looping and muting apply to video only, so both calls refuse
    // with false, as they do with nothing live.
    f->presentMedia(QStringLiteral("/m/still.png"), false);
    QVERIFY(!f->setLiveVideoLoops(true));
    QVERIFY(!f->setLiveVideoMuted(true));
}

void TestMediaAssets::removingAnAssetTakesItsCuesLiveSlideAndBackground()
{
    EngineFixture f;
    MediaAsset asset;
    asset.id = QStringLiteral("gone");
    asset.kind = MediaAssetKind::video;
    asset.url = QStringLiteral("/m/gone.mp4");
    f->mediaModel().addRecord(asset);
    const QString playlist
            = f->mediaModel().createPlaylist(QStringLiteral("P"), MediaPlaylistKind::playlist);
    f->mediaModel().addAssetToPlaylist(playlist, QStringLiteral("gone"));
    // The asset is now in two lists of the playlist, its members and its foreground layer, and
    // removal has to clear both.
    f->mediaModel().setPlaylistAssetLayer(playlist, QStringLiteral("gone"), SmartLayer::foreground);
    const QString audioCue = f->addAudioCueForAsset(asset);

    // A cue of the file as a URL, and a mixed cue that also shows other things.
    Cue asUrl;
    asUrl.kind = CueKind::presentation;
    Slide urlSlide;
    urlSlide.kind = SlideKind::video;
    urlSlide.source = QUrl::fromLocalFile(asset.url).toString();
    asUrl.slides = {urlSlide, urlSlide};
    const QString asUrlId = f->runningOrder().append(asUrl);
    // One text slide and one slide of the removed file. A cue goes only if all its slides show the
    // file, so this one has to stay while the cue with two such slides goes.
    Cue mixed = test::textCue(QStringLiteral("Mixed"), 1);
    mixed.slides.append(urlSlide);
    const QString mixedId = f->runningOrder().append(mixed);

    f->mediaModel().setBackgroundAsset(QStringLiteral("gone"));
    QCOMPARE(f->mediaModel().background().source, asset.url);
    // Makes the asset the live slide as well as the background, so the removal has to clear the
    // output and the background in one call.
    f->presentMediaAsset(QStringLiteral("gone"));
    QVERIFY(f->live().liveCue());
    SignalLog log(f.engine());
    log.add(&f->mediaModel(), {"mediaChanged", "backgroundMediaChanged"});

    f->removeMediaAsset(QStringLiteral("gone"));
    QVERIFY(!f->mediaModel().findAsset(QStringLiteral("gone")));
    QVERIFY(f->mediaModel().library().playlist(playlist)->assetIds.isEmpty());
    QVERIFY(f->mediaModel().library().playlist(playlist)->foregroundAssetIds.isEmpty());
    QVERIFY(!f->runningOrder().find(audioCue));
    QVERIFY(!f->runningOrder().find(asUrlId));
    QVERIFY(f->runningOrder().find(mixedId));
    // Of the cues for audio, the URL, the mixed slides and the presented asset only the mixed one
    // is left. The live cue was among those removed, so the live index falls back to -1.
    QCOMPARE(f->runningOrder().cues().size(), 1);
    QCOMPARE(f->live().cueIndex(), -1);
    QVERIFY(f->mediaModel().background().source.isEmpty());
    QVERIFY(log.names().contains(QStringLiteral("liveChanged")));
    QVERIFY(log.names().contains(QStringLiteral("backgroundMediaChanged")));

    // An asset that no longer exists still takes its audio cue along.
    const QString orphanCue = f->addAudioCueForAsset(asset);
    f->removeMediaAsset(QStringLiteral("gone"));
    QVERIFY(!f->runningOrder().find(orphanCue));
    f.reopen();
    QVERIFY(f->mediaModel().assets().isEmpty());
}

// Letters, digits and hyphens stay as they are. A dot becomes _2e and a slash _2f, the hex code
// after an underscore, so "/tmp/x" becomes "_2ftmp_2fx" and ".." can no longer step up a folder.
void TestMediaAssets::foldersFromIdsStayInsideTheDataFolder_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "ma-1a2b3c4d"
                           << "ma-1a2b3c4d";
    QTest::newRow("uuid") << "0f8fad5b-d9cb-469f-a165-70867728950e"
                          << "0f8fad5b-d9cb-469f-a165-70867728950e";
    QTest::newRow("parent steps") << "../../etc"
                                  << "_2e_2e_2f_2e_2e_2fetc";
    QTest::newRow("absolute") << "/tmp/x"
                              << "_2ftmp_2fx";
    QTest::newRow("dots only") << ".."
                               << "_2e_2e";
    // An empty name would make the path the decks folder itself, shared by all assets, so an empty
    // id gets a name of its own.
    QTest::newRow("empty") << ""
                           << "_";
}

void TestMediaAssets::foldersFromIdsStayInsideTheDataFolder()
{
    QFETCH(QString, id);
    QFETCH(QString, fileName);
    EngineFixture f;
    QCOMPARE(safeFileNameForId(id), fileName);
    QCOMPARE(deckPagesFolder(id), dataFolder() + QStringLiteral("/decks/") + fileName);
    QCOMPARE(thumbnailPathFor(id),
             dataFolder() + QStringLiteral("/thumbs/") + fileName + QStringLiteral(".png"));
    // cleanPath resolves any remaining parent steps before the comparison. The slash at the end of
    // the prefix matters: without it a neighbouring folder whose name merely begins with "decks"
    // would pass too.
    QVERIFY(QDir::cleanPath(deckPagesFolder(id))
                    .startsWith(dataFolder() + QStringLiteral("/decks/")));
}

// Unlike the lower third tests these run with a full application object and not the guiless one,
// so a platform plugin has to be available where they run.
QTEST_MAIN(TestMediaAssets)
#include "tst_mediaassets.moc"
