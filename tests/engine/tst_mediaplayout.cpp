// Media playlist playout: the order of a run, still times, video ends, the end behaviours of
// videos outside a run, and slides that start a playlist.

#include "engine/mediaplayout.h"
#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"

#include <QSignalSpy>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::textCue;

namespace {

// Stores an asset under the url "/media/" plus its name and returns the id the model gave it.
// Tests use the id for playlists and the url for what is on screen, so shownSource() and
// reportVideoEnded() work with "/media/a.jpg", not with the id.
QString addAsset(RevozoruvEngine *e, MediaAssetKind kind, const QString &name)
{
    MediaAsset asset;
    asset.name = name;
    asset.kind = kind;
    asset.url = QStringLiteral("/media/") + name;
    return e->mediaModel().addRecord(asset);
}

// A playlist of the assets, playing through with the given settings.
QString addNode(RevozoruvEngine *e, const QStringList &assetIds,
                std::optional<MediaPlayback> playThrough, bool foreground)
{
    const QString id
            = e->mediaModel().createPlaylist(QStringLiteral("Loop"), MediaPlaylistKind::playlist);
    // The order of the ids becomes the order of the run, so index 1 in a test is the second id
    // passed in. The layer is set after the asset is added because it belongs to the pair of
    // playlist and asset.
    for (const QString &asset : assetIds) {
        e->mediaModel().addAssetToPlaylist(id, asset);
        if (foreground)
            e->mediaModel().setPlaylistAssetLayer(id, asset, SmartLayer::foreground);
    }
    // std::nullopt gives a playlist without play-through: play() then shows one item and starts no
    // run.
    e->mediaModel().setPlaylistPlayback(id, playThrough);
    return id;
}

// The default still time of 1 second is what the clock steps of 1000 ms in the tests rely on.
MediaPlayback playback(PlaybackOrder order, bool loops, double stillSeconds = 1)
{
    MediaPlayback p;
    p.order = order;
    p.loops = loops;
    p.stillSeconds = stillSeconds;
    return p;
}

// Reads the live slide, so it sees foreground items and not the background layer. Without a live
// cue it returns an empty string before displayedSlide() is called.
QString shownSource(RevozoruvEngine *e)
{
    return e->live().liveCue() ? e->live().displayedSlide().source : QString();
}

} // namespace

// Tests that need an engine build their own EngineFixture, so a run, a live slide or an asset from
// one test does not reach the next.
class TestMediaPlayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nextPlayoutIndex_data();
    void nextPlayoutIndex();
    void uniformIndexStaysInRange();
    void photosPlayThrough_data();
    void photosPlayThrough();
    void stillTimeIsTruncatedToMs();
    void itemsOnTheBackgroundLayer();
    void replacedItemStopsTheRun();
    void videoEndMovesOnOrApplies();
    void endBehaviourOutsideARun_data();
    void endBehaviourOutsideARun();
    void audioItemWaits();
    void followFrom();
    void playlistTrigger();
    void nodeWithoutPlayThroughShowsOnce();
};

void TestMediaPlayout::nextPlayoutIndex_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("loops");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("random");
    QTest::addColumn<int>("expected");

    // With no items there is no valid index, so looping must not turn the answer into 0.
    QTest::newRow("empty") << 0 << true << 0 << 0 << 0 << -1;
    QTest::newRow("in order, next") << 0 << false << 0 << 3 << 0 << 1;
    QTest::newRow("in order, end") << 0 << false << 2 << 3 << 0 << -1;
    // Item 2 is the last of 3; looping wraps to 0, where the row above ends with -1.
    QTest::newRow("in order, loop") << 0 << true << 2 << 3 << 0 << 0;
    QTest::newRow("shuffle one, end") << 1 << false << 0 << 1 << 0 << -1;
    // With a single item there is no other to draw, so a looping shuffle repeats it instead of
    // ending.
    QTest::newRow("shuffle one, loop") << 1 << true << 0 << 1 << 0 << 0;
    QTest::newRow("shuffle two from 0") << 1 << false << 0 << 2 << 0 << 1;
    QTest::newRow("shuffle two from 1") << 1 << false << 1 << 2 << 0 << 0;
    // The draw covers the other four items, 0 to 3. Draws below the current index are used as they
    // are, so 2 stays 2.
    QTest::newRow("shuffle below current") << 1 << false << 3 << 5 << 2 << 2;
    // Draws at or above the current index move up by one: 3 becomes 4. That keeps item 3 from
    // following itself and still lets item 4 be reached.
    QTest::newRow("shuffle skips current") << 1 << false << 3 << 5 << 3 << 4;
}

void TestMediaPlayout::nextPlayoutIndex()
{
    QFETCH(int, order);
    QFETCH(bool, loops);
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(int, random);
    int asked = -1;
    // The source records the bound it was asked for and returns the row's fixed number, which
    // makes the shuffle rows repeatable.
    const MediaPlayout::RandomSource source = [&](int n) {
        asked = n;
        return random;
    };
    const int next = MediaPlayout::nextPlayoutIndex(playback(PlaybackOrder(order), loops), current,
                                                    count, source);
    QTEST(next, "expected");
    // The bound must leave out the current item: 5 items ask for 4 values. A bound of 5 could
    // yield 4, which the shift would turn into 5, past the end. One item needs no draw, so it is
    // not checked here.
    if (order == 1 && count > 1)
        QCOMPARE(asked, count - 1);
}

void TestMediaPlayout::uniformIndexStaysInRange()
{
    // Bounds of 0 and 1 both answer 0, so a caller with nothing to choose from still gets a
    // defined number.
    QCOMPARE(MediaPlayout::uniformIndex(0), 0);
    QCOMPARE(MediaPlayout::uniformIndex(1), 0);
    QSet<int> seen;
    // An even source would miss one of four values in 2000 draws with a chance far below one in a
    // billion, so the check on seen does not fail by bad luck.
    for (int i = 0; i < 2000; ++i) {
        const int r = MediaPlayout::uniformIndex(4);
        QVERIFY(r >= 0 && r < 4);
        seen.insert(r);
    }
    QCOMPARE(seen.size(), 4);
}

void TestMediaPlayout::photosPlayThrough_data()
{
    QTest::addColumn<bool>("loops");
    QTest::newRow("once") << false;
    QTest::newRow("loops") << true;
}

void TestMediaPlayout::photosPlayThrough()
{
    QFETCH(bool, loops);
    // Declared before the fixture so that it is destroyed after it; the engine never outlives the
    // clock it was given.
    test::FakeClock clock;
    EngineFixture f;
    RevozoruvEngine *e = f.engine();
    // Set before play(), so the still timer runs on the fake clock and advance() decides when it
    // fires, with no real waiting.
    e->setClock(clock);
    const QStringList photos{addAsset(e, MediaAssetKind::photo, QStringLiteral("a.jpg")),
                             addAsset(e, MediaAssetKind::photo, QStringLiteral("b.jpg")),
                             addAsset(e, MediaAssetKind::photo, QStringLiteral("c.jpg"))};
    const QString node = addNode(e, photos, playback(PlaybackOrder::inOrder, loops), true);
    MediaPlayout *playout = e->mediaPlayout();
    // Created before play() so that the start of the run is counted too.
    QSignalSpy running(playout, &MediaPlayout::runningChanged);

    playout->play(node, 0);
    QCOMPARE(playout->playlistId(), node);
    QCOMPARE(playout->currentAssetId(), photos.at(0));
    QCOMPARE(shownSource(e), QStringLiteral("/media/a.jpg"));
    QCOMPARE(playout->stillTimer().interval(), 1000);
    QVERIFY(playout->stillTimer().isActive());
    // Playing an item from a run also marks the asset as used.
    QVERIFY(e->mediaModel().findAsset(photos.at(0))->lastUsedAt > 0);

    // One millisecond short of the still time must not move the run; the next one must. This pins
    // the boundary at exactly 1000 ms.
    clock.advance(999);
    QCOMPARE(playout->index(), 0);
    clock.advance(1);
    QCOMPARE(playout->index(), 1);
    QCOMPARE(shownSource(e), QStringLiteral("/media/b.jpg"));
    clock.advance(1000);
    QCOMPARE(playout->index(), 2);
    QCOMPARE(shownSource(e), QStringLiteral("/media/c.jpg"));
    clock.advance(1000);
    if (loops) {
        QCOMPARE(playout->currentAssetId(), photos.at(0));
        QCOMPARE(playout->index(), 0);
        QCOMPARE(shownSource(e), QStringLiteral("/media/a.jpg"));
    } else {
        QVERIFY(playout->playlistId().isEmpty());
        // The index goes back to 0 when the run ends, so it says nothing about the last item
        // shown; the empty playlist id is what tells that no run is going.
        QCOMPARE(playout->index(), 0);
        QVERIFY(!playout->stillTimer().isActive());
        QCOMPARE(shownSource(e), QStringLiteral("/media/c.jpg")); // the last stays up
        // The four changes match the start, the moves to items 1 and 2, and the end.
        QCOMPARE(running.size(), 4);
    }
    // The looping row still has a run and an active timer here, so it is stopped before the
    // fixture goes away.
    playout->stop();
}

void TestMediaPlayout::stillTimeIsTruncatedToMs()
{
    EngineFixture f;
    RevozoruvEngine *e = f.engine();
    const QString photo = addAsset(e, MediaAssetKind::photo, QStringLiteral("a.jpg"));
    // 2.9004 seconds are 2900.4 ms; the timer takes whole milliseconds, so the fraction is dropped
    // and 2900 is left.
    const QString node = addNode(e, {photo}, playback(PlaybackOrder::inOrder, false, 2.9004), true);
    e->mediaPlayout()->play(node, 0);
    QCOMPARE(e->mediaPlayout()->stillTimer().interval(), 2900);
    // While the still timer waits, the playout names the photo it is timing.
    QCOMPARE(e->mediaPlayout()->pendingStillAssetId(), photo);

    // Out of range or unknown: nothing happens.
    e->mediaPlayout()->stop();
    // With one item, index 1 is just past the end. The run was stopped first, so an empty playlist
    // id afterwards proves that neither this call nor the unknown id started one.
    e->mediaPlayout()->play(node, 1);
    e->mediaPlayout()->play(QStringLiteral("nope"), 0);
    QVERIFY(e->mediaPlayout()->playlistId().isEmpty());
}

void TestMediaPlayout::itemsOnTheBackgroundLayer()
{
    test::FakeClock clock;
    EngineFixture f;
    RevozoruvEngine *e = f.engine();
    e->setClock(clock);
    e->runningOrder().append(textCue(QStringLiteral("words"), 1));
    // The words go live first so that the cue index can show whether a background item pushed them
    // off.
    e->live().goLive(0, 0);
    const QStringList photos{addAsset(e, MediaAssetKind::photo, QStringLiteral("a.jpg")),
                             addAsset(e, MediaAssetKind::photo, QStringLiteral("b.jpg"))};
    // No layer is set for these items, and they land on the background.
    const QString node = addNode(e, photos, playback(PlaybackOrder::inOrder, false), false);
    e->mediaPlayout()->play(node, 0);
    QCOMPARE(e->mediaModel().background().source, QStringLiteral("/media/a.jpg"));
    QCOMPARE(e->live().cueIndex(), 0); // the words stay live over it
    // The still timer drives background items the same way as foreground ones.
    clock.advance(1000);
    QCOMPARE(e->mediaModel().background().source, QStringLiteral("/media/b.jpg"));
    e->mediaPlayout()->stop();
}

void TestMediaPlayout::replacedItemStopsTheRun()
{
    test::FakeClock clock;
    EngineFixture f;
    RevozoruvEngine *e = f.engine();
    e->setClock(clock);
    e->runningOrder().append(textCue(QStringLiteral("words"), 1));
    const QStringList photos{addAsset(e, MediaAssetKind::photo, QStringLiteral("a.jpg")),
                             addAsset(e, MediaAssetKind::photo, QStringLiteral("b.jpg"))};
    // A looping run does not end by itself, so if it stops, the replaced item is the reason.
    const QString node = addNode(e, photos, playback(PlaybackOrder::inOrder, true), true);
    e->mediaPlayout()->play(node, 0);
    e->live().goLive(0, 0); // the operator takes something else live
    // When the still time is up, the run finds that its photo is no longer live. It gives up
    // instead of putting b.jpg over the words.
    clock.advance(1000);
    QVERIFY(e->mediaPlayout()->playlistId().isEmpty());
    QCOMPARE(e->live().liveCue()->title, QStringLiteral("words"));
}

void TestMediaPlayout::videoEndMovesOnOrApplies()
{
    EngineFixture f;
    RevozoruvEngine *e = f.engine();
    e->runningOrder().append(textCue(QStringLiteral("words"), 1));
    const QString video = addAsset(e, MediaAssetKind::video, QStringLiteral("v.mp4"));
    const QString photo = addAsset(e, MediaAssetKind::photo, QStringLiteral("p.jpg"));
    // The end behaviour is black so that blank() tells the two paths apart: false when the run
    // moves on, true when the behaviour is applied.
    e->mediaModel().setEndBehavior(video, EndBehavior::black);
    const QString node = addNode(e, {video, photo}, playback(PlaybackOrder::inOrder, false), true);
    MediaPlayout *playout = e->mediaPlayout();

    playout->play(node, 0);
    QVERIFY(!playout->stillTimer().isActive()); // a video waits for its end
    QCOMPARE(shownSource(e), QStringLiteral("/media/v.mp4"));
    // The end is reported by source url, which has to match the video the run is waiting for.
    e->live().reportVideoEnded(QStringLiteral("/media/v.mp4"));
    QCOMPARE(playout->index(), 1);
    QCOMPARE(shownSource(e), QStringLiteral("/media/p.jpg"));
    QVERIFY(!e->live().blank()); // the run moved on: no end behaviour

    // Ends while the operator has put another slide live: the run stops and the
    // ended video's end behaviour applies.
    playout->play(node, 0);
    const int words = 0;
    e->live().goLive(words, 0);
    e->live().reportVideoEnded(QStringLiteral("/media/v.mp4"));
    QVERIFY(playout->playlistId().isEmpty());
    QVERIFY(e->live().blank());
}

// The background column picks the layer the video plays on. The three After columns give the state
// expected once its end is reported.
void TestMediaPlayout::endBehaviourOutsideARun_data()
{
    QTest::addColumn<int>("behavior");
    QTest::addColumn<bool>("background");
    QTest::addColumn<bool>("blankAfter");
    QTest::addColumn<bool>("liveAfter");
    QTest::addColumn<bool>("backgroundAfter");

    QTest::newRow("hold") << int(EndBehavior::holdLastFrame) << false << false << true << false;
    QTest::newRow("fade to black")
            << int(EndBehavior::fadeToBlack) << false << true << true << false;
    // Clear takes the video down and leaves no live cue, whereas fade to black keeps the cue and
    // blanks the output.
    QTest::newRow("clear") << int(EndBehavior::clear) << false << false << false << false;
    QTest::newRow("fade to clear")
            << int(EndBehavior::fadeToClear) << false << false << false << false;
    // On the background, black removes the video but does not blank, so the words over it stay
    // visible.
    QTest::newRow("black on background")
            << int(EndBehavior::black) << true << false << true << false;
    QTest::newRow("hold on background")
            << int(EndBehavior::holdLastFrame) << true << false << true << true;
}

void TestMediaPlayout::endBehaviourOutsideARun()
{
    QFETCH(int, behavior);
    QFETCH(bool, background);
    EngineFixture f;
    RevozoruvEngine *e = f.engine();
    const QString video = addAsset(e, MediaAssetKind::video, QStringLiteral("v.mp4"));
    e->mediaModel().setEndBehavior(video, EndBehavior(behavior));
    if (background) {
        // The words give the background rows a live cue that has to survive the end of the video.
        e->runningOrder().append(textCue(QStringLiteral("words"), 1));
        e->live().goLive(0, 0);
        e->mediaModel().setBackgroundAsset(video);
    } else {
        // Presented directly and not through play(), so no run can take the end of the video for
        // itself.
        e->presentMediaAsset(video);
    }
    e->live().reportVideoEnded(QStringLiteral("/media/v.mp4"));
    // Checked right after the report without waiting, so the fading behaviours must have set their
    // final state by then too.
    QTEST(e->live().blank(), "blankAfter");
    QTEST(e->live().liveCue() != nullptr, "liveAfter");
    QTEST(!e->mediaModel().background().source.isEmpty(), "backgroundAfter");
}

void TestMediaPlayout::audioItemWaits()
{
    EngineFixture f;
    RevozoruvEngine *e = f.engine();
    const QString song = addAsset(e, MediaAssetKind::audio, QStringLiteral("song.mp3"));
    const QString photo = addAsset(e, MediaAssetKind::photo, QStringLiteral("p.jpg"));
    // The photo comes second so that a run which wrongly moved on would show up as a live slide.
    const QString node = addNode(e, {song, photo}, playback(PlaybackOrder::inOrder, false), true);
    QSignalSpy audio(e->mediaPlayout(), &MediaPlayout::audioRequested);
    e->mediaPlayout()->play(node, 0);
    // Audio is passed on by signal with the asset id as its first argument. No still timer starts
    // for it, so the run stays on the song.
    QCOMPARE(audio.size(), 1);
    QCOMPARE(audio.first().first().toString(), song);
    QCOMPARE(e->mediaPlayout()->currentAssetId(), song);
    QVERIFY(!e->mediaPlayout()->stillTimer().isActive());
    // The song is set to the foreground layer, yet audio puts nothing live.
    QVERIFY(!e->live().liveCue());
}

void TestMediaPlayout::followFrom()
{
    EngineFixture f;
    RevozoruvEngine *e = f.engine();
    const QStringList photos{addAsset(e, MediaAssetKind::photo, QStringLiteral("a.jpg")),
                             addAsset(e, MediaAssetKind::photo, QStringLiteral("b.jpg"))};
    const QString node = addNode(e, photos, playback(PlaybackOrder::inOrder, false, 4), true);
    // The same photos without play-through, so only the playback setting differs between the two
    // playlists.
    const QString plain = addNode(e, photos, std::nullopt, true);
    MediaPlayout *playout = e->mediaPlayout();

    playout->showAsset(*e->mediaModel().findAsset(photos.at(1)), SmartLayer::foreground);
    QVERIFY(playout->playlistId().isEmpty()); // showing alone starts no run
    // Takes up a run from an item that is already showing: the index comes from the photo's place
    // in the playlist, and the still time starts from this call.
    playout->followFrom(photos.at(1), node);
    QCOMPARE(playout->playlistId(), node);
    QCOMPARE(playout->index(), 1);
    QCOMPARE(playout->stillTimer().interval(), 4000);
    QVERIFY(playout->stillTimer().isActive());

    QSignalSpy running(playout, &MediaPlayout::runningChanged);
    // Following into a playlist without play-through ends the current run, with a single change
    // signalled and the timer stopped.
    playout->followFrom(photos.at(1), plain);
    QVERIFY(playout->playlistId().isEmpty());
    QVERIFY(!playout->stillTimer().isActive());
    QCOMPARE(running.size(), 1);

    // Removing the node of the run stops it.
    playout->followFrom(photos.at(0), node);
    e->mediaModel().removePlaylist(node);
    QVERIFY(playout->playlistId().isEmpty());
}

void TestMediaPlayout::playlistTrigger()
{
    EngineFixture f;
    RevozoruvEngine *e = f.engine();
    const QString song = addAsset(e, MediaAssetKind::audio, QStringLiteral("walk-in.mp3"));
    const QString node = addNode(e, {song}, playback(PlaybackOrder::inOrder, false), false);
    Cue cue = textCue(QStringLiteral("welcome"), 3);
    // Slides 0 and 2 carry the trigger and slide 1 does not, so the move to slide 2 arrives from a
    // slide without one. The song waits once requested, so each request counted stands for one
    // start.
    cue.slides[0].playlistTrigger = node;
    cue.slides[2].playlistTrigger = node;
    e->runningOrder().append(cue);
    QSignalSpy audio(e->mediaPlayout(), &MediaPlayout::audioRequested);

    e->live().goLive(0, 0);
    // The start may come through the event loop after goLive() returns, so this waits for it.
    QTRY_COMPARE(audio.size(), 1);
    e->live().setLive(0, 0); // the same slide again
    e->live().setBlank(true);
    e->live().setBlank(false);
    // Lets any queued start run before counting; without it a late second start would go
    // unnoticed.
    QCoreApplication::processEvents();
    QCOMPARE(audio.size(), 1);

    e->live().next();
    // Blanked on slide 1, before the trigger slide is reached. Moving on keeps the blank, and the
    // trigger behind it must not start the playlist.
    e->live().setBlank(true);
    e->live().next(); // a trigger slide behind the blank
    QVERIFY(e->live().blank());
    QCoreApplication::processEvents();
    QCOMPARE(audio.size(), 1);
    QCOMPARE(e->mediaPlayout()->playlistId(), node); // the first start still waits
}

void TestMediaPlayout::nodeWithoutPlayThroughShowsOnce()
{
    EngineFixture f;
    RevozoruvEngine *e = f.engine();
    const QStringList photos{addAsset(e, MediaAssetKind::photo, QStringLiteral("a.jpg")),
                             addAsset(e, MediaAssetKind::photo, QStringLiteral("b.jpg"))};
    const QString node = addNode(e, photos, std::nullopt, true);
    QSignalSpy running(e->mediaPlayout(), &MediaPlayout::runningChanged);
    // Starts at the second photo to show that the index is respected even though no run follows.
    e->mediaPlayout()->play(node, 1);
    QCOMPARE(shownSource(e), QStringLiteral("/media/b.jpg"));
    QVERIFY(e->mediaPlayout()->playlistId().isEmpty());
    QVERIFY(!e->mediaPlayout()->stillTimer().isActive());
    QVERIFY(running.isEmpty());
}

// Runs with a core application and no GUI; the timers and queued calls need its event loop.
QTEST_GUILESS_MAIN(TestMediaPlayout)
#include "tst_mediaplayout.moc"
