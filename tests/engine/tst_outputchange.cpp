// The output change record: what kind of change each live change is, and how long
// outputs and the program monitor blend for it.

#include "engine/look.h"
#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::textCue;

// Lets the rows of blendPerStepKind_data() carry an optional transition, since QTest stores table
// cells by metatype. The macro specialises a Qt template, so it stands at global scope and not in
// the anonymous namespace below.
Q_DECLARE_METATYPE(std::optional<CueTransition>)

namespace {

// Pairs the clock handed to the engine with the wall time the test keeps. Adding to now moves
// nothing until setWallMs() passes the value on to fake. The tests declare it before the fixture,
// so it is destroyed after the engine that was given the clock.
struct ManualClock
{
    test::FakeClock fake;
    // Wall time in milliseconds, and the value that outputChange().atMs is compared with after a
    // step.
    qint64 now = 1'000'000;
};

// An engine over a running order of one cue, on a clock the test moves.
RevozoruvEngine *openWith(EngineFixture &f, const QList<Cue> &cues, ManualClock &clock)
{
    // The running order is written while the fixture is closed, so the engine that reopen()
    // returns starts with these cues. The clock comes last because it belongs to that new engine;
    // the steps the test makes afterwards are then stamped with clock.now.
    f.close();
    f.putRunningOrder(cues);
    RevozoruvEngine *e = f.reopen();
    e->setClock(clock.fake);
    test::setWallMs(clock.fake, clock.now);
    return e;
}

} // namespace

// Tests that open an engine, make a live step and read two things back: the change record and the
// blend length in milliseconds. In transitionDurationMs() the first argument names a screen and
// true as the second asks for the program monitor. Serials are compared with one taken earlier in
// the same test, so the number of changes made while setting up does not matter.
class TestOutputChange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blendPerStepKind_data();
    void blendPerStepKind();
    void blankTogglesAreBlankChanges();
    void leavingACueUsesItsTransition();
    void backgroundMediaWaitsForARunningBlend();
    void backgroundMediaBlendFollowsTheLook_data();
    void backgroundMediaBlendFollowsTheLook();
    void mediaLayerShowing();
};

void TestOutputChange::blendPerStepKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<std::optional<CueTransition>>("transition");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("monitor");

    // Without a transition of its own the cue's kind decides: 180 ms for an announcement, a hard
    // cut for songs and scripture. The monitor blends for 180 ms in each of these rows.
    const std::optional<CueTransition> none;
    QTest::newRow("announcement") << int(CueKind::announcement) << none << 180 << 180;
    QTest::newRow("song") << int(CueKind::song) << none << 0 << 180;
    QTest::newRow("scripture") << int(CueKind::scripture) << none << 0 << 180;
    QTest::newRow("crossfade 700")
            << int(CueKind::custom)
            << std::optional<CueTransition>(CueTransition{CueTransition::crossfade, 700}) << 700
            << 180;
    // The style wins over the duration: a cut with 700 ms still takes 0.
    QTest::newRow("cut") << int(CueKind::custom)
                         << std::optional<CueTransition>(CueTransition{CueTransition::cut, 700})
                         << 0 << 180;
    // A negative duration comes out as 0, so no caller is handed -40.
    QTest::newRow("negative") << int(CueKind::sermon)
                              << std::optional<CueTransition>(
                                         CueTransition{CueTransition::crossfade, -40})
                              << 0 << 180;
    // A song ignores even an explicit crossfade: 500 ms is set and the outputs still get 0.
    QTest::newRow("song with its own transition")
            << int(CueKind::song)
            << std::optional<CueTransition>(CueTransition{CueTransition::crossfade, 500}) << 0
            << 180;
}

// Steps from slide 1 to slide 2 within one cue and checks the record of that second step.
void TestOutputChange::blendPerStepKind()
{
    QFETCH(int, kind);
    QFETCH(std::optional<CueTransition>, transition);
    QFETCH(int, output);
    QFETCH(int, monitor);
    ManualClock clock;
    EngineFixture f;
    Cue cue = textCue("cue", 4, CueKind(kind));
    cue.transition = transition;
    RevozoruvEngine *e = openWith(f, {cue}, clock);
    QCOMPARE(e->outputChange().kind, OutputChangeKind::none);
    QCOMPARE(e->transitionDurationMs(QString(), false), 0);

    // The first step takes the engine from nothing live to the cue. The serial is read after it,
    // so the + 1 below counts the slide step alone.
    e->live().setLive(0, 1);
    const int serial = e->outputChange().serial;
    // Five milliseconds tell the second step's atMs from the first one's. They also put the step
    // inside a 180 or 700 ms blend, which does not hold back a content change as it does a
    // background media change.
    clock.now += 5;
    test::setWallMs(clock.fake, clock.now);
    e->live().setLive(0, 2);
    QCOMPARE(e->outputChange().serial, serial + 1);
    QCOMPARE(e->outputChange().kind, OutputChangeKind::content);
    QCOMPARE(e->outputChange().atMs, clock.now);
    QCOMPARE(e->outputChange().cueKind, CueKind(kind));
    QCOMPARE(e->transitionDurationMs(QString(), false), output);
    QCOMPARE(e->transitionDurationMs(QStringLiteral("audience-main"), false), output);
    QCOMPARE(e->transitionDurationMs(QString(), true), monitor);
    QCOMPARE(e->outputSnapshot().slideIndex, 2);
    QCOMPARE(e->outputSnapshot().cueId, cue.id);

    // The same state again opens no change.
    Q_EMIT e->live().liveChanged();
    QCOMPARE(e->outputChange().serial, serial + 1);
}

// A blank takes 120 ms on outputs and monitor alike, even over a song, whose slides cut on the
// outputs. Going to blank and coming back are two changes, hence serial + 2, and the record names
// no cue kind.
void TestOutputChange::blankTogglesAreBlankChanges()
{
    ManualClock clock;
    EngineFixture f;
    RevozoruvEngine *e = openWith(f, {textCue("song", 2, CueKind::song)}, clock);
    e->live().setLive(0, 0);
    const int serial = e->outputChange().serial;
    e->live().toggleBlank();
    QCOMPARE(e->outputChange().kind, OutputChangeKind::blank);
    QVERIFY(e->outputSnapshot().blanked);
    QVERIFY(!e->outputChange().cueKind);
    QCOMPARE(e->transitionDurationMs(QStringLiteral("audience-main"), false), 120);
    QCOMPARE(e->transitionDurationMs(QString(), true), 120);
    e->live().toggleBlank();
    QCOMPARE(e->outputChange().kind, OutputChangeKind::blank);
    QCOMPARE(e->outputChange().serial, serial + 2);
    QCOMPARE(e->transitionDurationMs(QString(), false), 120);
}

// With the cue gone, the record still has to know its kind and its 640 ms, or the way out would
// fall back to the 180 ms of a plain announcement. The snapshot describes the new state and is
// therefore empty.
void TestOutputChange::leavingACueUsesItsTransition()
{
    ManualClock clock;
    EngineFixture f;
    Cue cue = textCue("announcement", 2, CueKind::announcement);
    cue.transition = CueTransition{CueTransition::crossfade, 640};
    RevozoruvEngine *e = openWith(f, {cue}, clock);
    e->live().setLive(0, 0);
    e->clear();
    QCOMPARE(e->live().cueIndex(), -1);
    QCOMPARE(e->outputChange().kind, OutputChangeKind::content);
    QCOMPARE(e->outputChange().cueKind, CueKind::announcement);
    QCOMPARE(e->transitionDurationMs(QString(), false), 640);
    QVERIFY(e->outputSnapshot().cueId.isEmpty());
    QVERIFY(!e->outputSnapshot().cueKind);
}

// The first signal comes 50 ms into a 180 ms blend and opens no change; the second, at 200 ms,
// opens one. A media change that replaced the record too early would cut the running content blend
// short.
void TestOutputChange::backgroundMediaWaitsForARunningBlend()
{
    ManualClock clock;
    EngineFixture f;
    RevozoruvEngine *e = openWith(f, {textCue("announcement", 3, CueKind::announcement)}, clock);
    e->live().setLive(0, 0);
    e->live().setLive(0, 1);
    const int serial = e->outputChange().serial;
    clock.now += 50; // the 180 ms blend is still running
    test::setWallMs(clock.fake, clock.now);
    Q_EMIT e->mediaModel().backgroundMediaChanged();
    QCOMPARE(e->outputChange().serial, serial);
    clock.now += 150; // 200 ms after the step
    test::setWallMs(clock.fake, clock.now);
    Q_EMIT e->mediaModel().backgroundMediaChanged();
    QCOMPARE(e->outputChange().serial, serial + 1);
    QCOMPARE(e->outputChange().kind, OutputChangeKind::backgroundMedia);
    QCOMPARE(e->outputChange().atMs, clock.now);
    QVERIFY(!e->outputChange().cueKind);
    // A second media change right away: the last change is no blend of content.
    Q_EMIT e->mediaModel().backgroundMediaChanged();
    QCOMPARE(e->outputChange().serial, serial + 2);
}

void TestOutputChange::backgroundMediaBlendFollowsTheLook_data()
{
    QTest::addColumn<int>("transition"); // -1: no entry
    QTest::addColumn<int>("expected");

    // Without an entry for the media layer the background cuts, just like an explicit cut.
    QTest::newRow("no entry") << -1 << 0;
    QTest::newRow("cut") << int(LayerTransition::cut) << 0;
    QTest::newRow("fade") << int(LayerTransition::fade) << 250;
    QTest::newRow("crossfade") << int(LayerTransition::crossfade) << 500;
    QTest::newRow("slide up") << int(LayerTransition::slideUp) << 300;
    QTest::newRow("slide down") << int(LayerTransition::slideDown) << 300;
}

// Nothing is in the running order, so the blend can come from the look alone.
void TestOutputChange::backgroundMediaBlendFollowsTheLook()
{
    QFETCH(int, transition);
    QFETCH(int, expected);
    ManualClock clock;
    EngineFixture f;
    RevozoruvEngine *e = openWith(f, {}, clock);
    Look look;
    look.id = QStringLiteral("l");
    // For -1 the else branch still creates the assignment through operator[], with no transition
    // in it. The row thus tests a missing media entry on an assigned screen; the unassigned case
    // is stage-main below.
    if (transition >= 0)
        look.screenAssignments[QStringLiteral("audience-main")].layerTransition.insert(
                LayerKind::media, LayerTransition(transition));
    else
        look.screenAssignments[QStringLiteral("audience-main")];
    // The look is stored before its id is made active, so the id already names a look by then.
    e->lookModel().upsertLook(look);
    e->setActiveLook(look.id);
    Q_EMIT e->mediaModel().backgroundMediaChanged();
    QCOMPARE(e->outputChange().kind, OutputChangeKind::backgroundMedia);
    QCOMPARE(e->transitionDurationMs(QStringLiteral("audience-main"), false), expected);
    // The monitor does not follow the look: 0 even where the screen fades for 250 ms.
    QCOMPARE(e->transitionDurationMs(QStringLiteral("audience-main"), true), 0);
    QCOMPARE(e->transitionDurationMs(QStringLiteral("stage-main"), false), 0); // not assigned
}

// The first set holds the layers a screen shows, the optional second one takes layers away again,
// and without the final flag the answer is no. The qiv:: is needed because this slot has the same
// name and would hide the free function.
void TestOutputChange::mediaLayerShowing()
{
    const QSet<LayerKind> media{LayerKind::media};
    QVERIFY(qiv::mediaLayerShowing(media, std::nullopt, true));
    QVERIFY(!qiv::mediaLayerShowing(media, std::nullopt, false));
    QVERIFY(!qiv::mediaLayerShowing({LayerKind::slide}, std::nullopt, true));
    QVERIFY(!qiv::mediaLayerShowing(media, QSet<LayerKind>{LayerKind::media}, true));
    QVERIFY(qiv::mediaLayerShowing(media, QSet<LayerKind>{LayerKind::slide}, true));
}

// Runs on a QCoreApplication, so no display is needed. The moc include after it supplies the
// meta-object of a Q_OBJECT class defined in a source file.
QTEST_GUILESS_MAIN(TestOutputChange)
#include "tst_outputchange.moc"
