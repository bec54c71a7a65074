// The operator's overlays: the quick screen, targeted clears, the holding screen, the
// presenter countdown and the output lanes.

#include "engine/revozoruvengine.h"
#include "support/enginefixture.h"
#include "support/signallog.h"

#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;
using qiv::test::textCue;

namespace {

// Fills in just what the test needs: the id is what show() takes and showingId() returns.
LowerThird banner(const QString &id)
{
    LowerThird lowerThird;
    lowerThird.id = id;
    lowerThird.title = QStringLiteral("Jane Doe");
    return lowerThird;
}

} // namespace

// Tests the overlays through the engine, which adds effects on the live state to the model's own.
// One SignalLog listens to the engine and to the models passed with it, so the order of signals
// across objects can be compared. Several data rows use plain integers for two enums that number
// the sides differently: as a ClearTarget 1 is the audience and 2 the stage, as a MessageRoute 1
// is the stage and 2 the audience, and 0 is everywhere in both.
class TestOverlays : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quickScreenShowAndDismiss();
    void quickScreenWhileBlanked();
    void blankCoversTheAudience_data();
    void blankCoversTheAudience();
    void quickScreenHoldsAutoAdvance();
    void clearTargeted_data();
    void clearTargeted();
    void clearTargetedOnAudienceTakesDownBackgroundAndBanner();
    void clearTargetedEverywhereIsClear();
    void holdingScreenAnnouncesOnlyChanges();
    void countdown();
    void laneToggles();
    void isLaneLive_data();
    void isLaneLive();
};

void TestOverlays::quickScreenShowAndDismiss()
{
    EngineFixture f;
    OverlayModel &overlays = f->overlays();
    SignalLog log(f.engine(), {&overlays});
    // Spaces and tabs alone count as no message: nothing goes up and nothing is announced.
    f->showQuickScreen(QStringLiteral("   \t "), MessageRoute::all);
    QVERIFY(!overlays.quickScreenActive());
    QVERIFY(log.names().isEmpty());

    f->showQuickScreen(QStringLiteral("  Car ABC 123, lights on  "), MessageRoute::audience);
    QVERIFY(overlays.quickScreenActive());
    QCOMPARE(overlays.quickScreenMessage(), QStringLiteral("Car ABC 123, lights on"));
    QCOMPARE(overlays.quickScreenMode(), MessageRoute::audience);
    QCOMPARE(log.names(), QStringList{QStringLiteral("quickScreenChanged")});

    log.clear();
    // Dismissing also empties the message and puts the route back to stage, so nothing of the old
    // message carries over.
    f->dismissQuickScreen();
    QVERIFY(!overlays.quickScreenActive());
    QVERIFY(overlays.quickScreenMessage().isEmpty());
    QCOMPARE(overlays.quickScreenMode(), MessageRoute::stage);
    QCOMPARE(log.names(), QStringList{QStringLiteral("quickScreenChanged")});

    log.clear();
    // With nothing up, a dismissal is silent.
    f->dismissQuickScreen();
    QVERIFY(log.names().isEmpty());
}

// Showing and dismissing the quick screen change what the audience sees here, so liveChanged
// follows quickScreenChanged both times. The blank itself is never switched off, which is why it
// is back as soon as the message goes.
void TestOverlays::quickScreenWhileBlanked()
{
    EngineFixture f;
    f->runningOrder().append(textCue(QStringLiteral("a"), 2));
    f->live().goLive(0, 0);
    f->live().setBlank(true);
    QCOMPARE(f->live().displayedSlide().kind, SlideKind::blank);

    SignalLog log(f.engine(), {&f->overlays()});
    f->showQuickScreen(QStringLiteral("Fire exit"), MessageRoute::audience);
    QCOMPARE(log.names(),
             (QStringList{QStringLiteral("quickScreenChanged"), QStringLiteral("liveChanged")}));
    // A quick screen on the audience outputs lifts the blank there.
    QCOMPARE(f->live().displayedSlide().kind, SlideKind::text);

    log.clear();
    f->dismissQuickScreen();
    QCOMPARE(log.names(),
             (QStringList{QStringLiteral("quickScreenChanged"), QStringLiteral("liveChanged")}));
    QCOMPARE(f->live().displayedSlide().kind, SlideKind::blank);
}

// The one answer the outputs, the program feed, the media tray and the playlist playout take.
void TestOverlays::blankCoversTheAudience_data()
{
    QTest::addColumn<bool>("blank");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("quickScreen"); // a MessageRoute, or -1 for none
    QTest::addColumn<bool>("covers");
    const int everywhere = int(ClearTarget::all);
    // Without a quick screen the blank has to be on and its target has to include the audience.
    QTest::newRow("not blanked") << false << everywhere << -1 << false;
    QTest::newRow("blanked everywhere") << true << everywhere << -1 << true;
    QTest::newRow("blanked on the audience") << true << int(ClearTarget::audience) << -1 << true;
    QTest::newRow("blanked on the stage only") << true << int(ClearTarget::stage) << -1 << false;
    // A quick screen that reaches the audience lifts the blank there; one on the stage leaves it
    // covered.
    QTest::newRow("quick screen on the audience")
            << true << everywhere << int(MessageRoute::audience) << false;
    QTest::newRow("quick screen everywhere") << true << everywhere << int(MessageRoute::all)
                                             << false;
    QTest::newRow("quick screen on the stage") << true << everywhere << int(MessageRoute::stage)
                                               << true;
}

// Asks the same question in two ways, through coversAudienceWithBlank() and through the slide that
// is displayed. Both have to agree in each row, or an output and a panel could show different
// states.
void TestOverlays::blankCoversTheAudience()
{
    QFETCH(bool, blank);
    QFETCH(int, target);
    QFETCH(int, quickScreen);
    QFETCH(bool, covers);
    EngineFixture f;
    f->runningOrder().append(textCue(QStringLiteral("a"), 2));
    f->live().goLive(0, 0);
    f->live().setClearTarget(ClearTarget(target));
    f->live().setBlank(blank);
    // Shown after the blank, so the row tests a message arriving on a screen that is already dark.
    if (quickScreen >= 0)
        f->showQuickScreen(QStringLiteral("Fire exit"), MessageRoute(quickScreen));
    QCOMPARE(f->live().coversAudienceWithBlank(), covers);
    QCOMPARE(f->live().displayedSlide().kind == SlideKind::blank, covers);
}

// Auto-advance stops while a quick screen is up, even one on the stage alone, so the slides do not
// run on behind the message.
void TestOverlays::quickScreenHoldsAutoAdvance()
{
    EngineFixture f;
    Cue timed = textCue(QStringLiteral("timed"), 3);
    timed.autoAdvanceSeconds = 30;
    f->runningOrder().append(timed);
    // Going live arms the 30 second deadline. The checks below need it valid first, or its absence
    // would prove nothing.
    f->live().goLive(0, 0);
    QVERIFY(f->live().autoAdvanceDeadline().isValid());

    SignalLog log(f.engine(), {&f->overlays()});
    f->showQuickScreen(QStringLiteral("Welcome"), MessageRoute::stage);
    QCOMPARE(log.names(),
             (QStringList{QStringLiteral("quickScreenChanged"), QStringLiteral("timersChanged")}));
    QVERIFY(!f->live().autoAdvanceDeadline().isValid());

    log.clear();
    // Dismissing arms the deadline again. Both ways timersChanged comes after quickScreenChanged,
    // and liveChanged is not sent because the live slide stayed the same.
    f->dismissQuickScreen();
    QCOMPARE(log.names(),
             (QStringList{QStringLiteral("quickScreenChanged"), QStringLiteral("timersChanged")}));
    QVERIFY(f->live().autoAdvanceDeadline().isValid());
}

// clearTarget is the side the blank is on beforehand and target the side that is then cleared. The
// test switches the blank on in each row, so blankAfter tells whether it outlived the clear.
void TestOverlays::clearTargeted_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("clearTarget");
    QTest::addColumn<int>("quickMode"); // -1: no quick screen
    QTest::addColumn<bool>("blankAfter");
    QTest::addColumn<bool>("quickAfter");
    QTest::addColumn<int>("quickModeAfter");
    QTest::addColumn<QStringList>("signals");

    const QString quick = QStringLiteral("quickScreenChanged");
    const QString live = QStringLiteral("liveChanged");
    // A quick screen shown everywhere is narrowed to the side that is not cleared: route 0 becomes
    // 1, the stage, when the audience is cleared.
    QTest::newRow("audience, quick everywhere stays on stage")
            << 1 << 0 << 0 << true << true << 1 << QStringList{quick, live};
    // On the cleared side alone the quick screen goes down and its route returns to 1. liveChanged
    // then comes twice, against once where the quick screen is narrowed or left alone.
    QTest::newRow("audience, quick on audience only is dismissed")
            << 1 << 0 << 2 << true << false << 1 << QStringList{quick, live, live};
    QTest::newRow("audience, quick on stage only is untouched")
            << 1 << 0 << 1 << true << true << 1 << QStringList{live};
    // A blank on exactly the cleared side gives way to the clear, so blankAfter is false. A blank
    // on the other side, or everywhere, stays on.
    QTest::newRow("audience replaces an audience blank")
            << 1 << 1 << -1 << false << false << 1 << QStringList{live};
    QTest::newRow("stage replaces a stage blank")
            << 2 << 2 << -1 << false << false << 1 << QStringList{live};
    QTest::newRow("stage leaves an audience blank")
            << 2 << 1 << -1 << true << false << 1 << QStringList{live};
    QTest::newRow("stage, quick everywhere stays on audience")
            << 2 << 0 << 0 << true << true << 2 << QStringList{quick, live};
    QTest::newRow("stage, quick on stage only is dismissed")
            << 2 << 0 << 1 << true << false << 1 << QStringList{quick, live, live};
}

// Blank, blank target and quick screen are set up first and the log is attached after them, so it
// holds the signals of clearTargeted() alone.
void TestOverlays::clearTargeted()
{
    QFETCH(int, target);
    QFETCH(int, clearTarget);
    QFETCH(int, quickMode);

    EngineFixture f;
    f->runningOrder().append(textCue(QStringLiteral("a"), 2));
    f->live().goLive(0, 0);
    f->live().setClearTarget(ClearTarget(clearTarget));
    f->live().setBlank(true);
    if (quickMode >= 0)
        f->showQuickScreen(QStringLiteral("Parents to the nursery"), MessageRoute(quickMode));

    SignalLog log(f.engine(), {&f->overlays()});
    f->clearTargeted(ClearTarget(target));
    QTEST(f->live().blank(), "blankAfter");
    QTEST(f->overlays().quickScreenActive(), "quickAfter");
    QTEST(int(f->overlays().quickScreenMode()), "quickModeAfter");
    QTEST(log.names(), "signals");
    // The two flags exclude each other here: target 1 clears the audience and leaves the stage
    // flag off, target 2 the other way round.
    QCOMPARE(f->live().audienceCleared(), target == 1);
    QCOMPARE(f->live().stageCleared(), target == 2);
    QCOMPARE(f->live().cueIndex(), 0); // the slide stays live on the other side

    // The next slide going live brings it back everywhere.
    f->live().next();
    QVERIFY(!f->live().audienceCleared());
    QVERIFY(!f->live().stageCleared());
}

// The background media and the lower third belong to the audience side. Clearing the stage has to
// leave both alone, which is checked first, while they are still up.
void TestOverlays::clearTargetedOnAudienceTakesDownBackgroundAndBanner()
{
    EngineFixture f;
    LowerThirdModel &lowerThirds = f->lowerThirdModel();
    f->saveLowerThird(banner(QStringLiteral("speaker")));
    lowerThirds.show(QStringLiteral("speaker"));
    QCOMPARE(lowerThirds.showingId(), QStringLiteral("speaker"));
    MediaAsset loop;
    loop.name = QStringLiteral("Loop");
    loop.kind = MediaAssetKind::video;
    loop.url = QStringLiteral("/media/loop.mp4");
    f->mediaModel().setBackgroundAsset(f->mediaModel().addRecord(loop));
    QCOMPARE(f->mediaModel().background().source, loop.url);

    f->clearTargeted(ClearTarget::stage);
    QCOMPARE(lowerThirds.showingId(), QStringLiteral("speaker"));
    QCOMPARE(f->mediaModel().background().source, loop.url);

    SignalLog log(f.engine(), {&f->lowerThirdModel()});
    // The media model is added with two named signals, so others it may send stay out of the
    // comparison.
    log.add(&f->mediaModel(), {"mediaChanged", "backgroundMediaChanged"});
    f->clearTargeted(ClearTarget::audience);
    QVERIFY(lowerThirds.showingId().isEmpty());
    QVERIFY(f->mediaModel().background().source.isEmpty());
    // The clear announces the live state first, then the background, then the lower third.
    QCOMPARE(log.names(), (QStringList{QStringLiteral("liveChanged"),
                                       QStringLiteral("backgroundMediaChanged"),
                                       QStringLiteral("lowerThirdStateChanged")}));
}

// Clearing everywhere is a full clear and not two one-sided ones: no cue is live, the blank is on
// and the audience flag stays off.
void TestOverlays::clearTargetedEverywhereIsClear()
{
    EngineFixture f;
    f->runningOrder().append(textCue(QStringLiteral("a"), 2));
    f->live().goLive(0, 1);
    f->showQuickScreen(QStringLiteral("Welcome"), MessageRoute::all);
    f->clearTargeted(ClearTarget::all);
    QCOMPARE(f->live().cueIndex(), -1);
    QVERIFY(f->live().blank());
    QVERIFY(!f->live().audienceCleared());
    QVERIFY(f->overlays().quickScreenActive()); // clear() leaves the quick screen up

    SignalLog log(f.engine(), {&f->overlays()});
    // A value outside the enum is ignored without a signal.
    f->clearTargeted(ClearTarget(3)); // no such target
    QVERIFY(log.names().isEmpty());
}

// The model compares the whole value and announces differences. The counts are 1 after two equal
// calls, 3 after onRoom and then endsAt change, and 4 after the final clear.
void TestOverlays::holdingScreenAnnouncesOnlyChanges()
{
    EngineFixture f;
    OverlayModel &overlays = f->overlays();
    SignalLog log(f.engine(), {&overlays});
    overlays.clearHoldingScreen();
    QVERIFY(log.names().isEmpty());

    HoldingScreen soon;
    soon.kind = HoldingScreen::startingSoon;
    soon.message = QStringLiteral("We begin shortly");
    // The end time is computed once and kept in soon, so the second setHoldingScreen() below
    // passes an equal value.
    soon.endsAt = QDateTime::currentDateTime().addSecs(300);
    overlays.setHoldingScreen(soon);
    overlays.setHoldingScreen(soon);
    QCOMPARE(log.names(), QStringList{QStringLiteral("holdingScreenChanged")});
    QCOMPARE(*overlays.holdingScreen(), soon);

    HoldingScreen inRoom = soon;
    inRoom.onRoom = true;
    overlays.setHoldingScreen(inRoom);
    HoldingScreen noCountdown = inRoom;
    noCountdown.endsAt.reset();
    overlays.setHoldingScreen(noCountdown);
    QCOMPARE(log.names().size(), 3);
    QVERIFY(!overlays.holdingScreen()->endsAt);

    overlays.clearHoldingScreen();
    QVERIFY(!overlays.holdingScreen());
    QCOMPARE(log.names().size(), 4);
}

// Listens to the engine alone, where the model's countdownChanged arrives as timersChanged.
void TestOverlays::countdown()
{
    EngineFixture f;
    OverlayModel &overlays = f->overlays();
    SignalLog log(f.engine());
    // Zero and negative lengths start nothing and are silent.
    overlays.startCountdown(0, MessageRoute::all, QStringLiteral("Service begins"));
    overlays.startCountdown(-5, MessageRoute::all, QStringLiteral("Service begins"));
    QVERIFY(log.names().isEmpty());
    QVERIFY(!overlays.countdown().running);

    // The start time is known just to lie between these two readings, so the deadline is checked
    // against both, moved on by 300 s.
    const QDateTime before = QDateTime::currentDateTime();
    overlays.startCountdown(300, MessageRoute::audience, QStringLiteral("Service begins"));
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY(overlays.countdown().running);
    QVERIFY(overlays.countdown().deadline >= before.addSecs(300));
    QVERIFY(overlays.countdown().deadline <= after.addSecs(300));
    QCOMPARE(overlays.countdown().mode, MessageRoute::audience);
    QCOMPARE(overlays.countdown().label, QStringLiteral("Service begins"));
    QCOMPARE(log.names(), QStringList{QStringLiteral("timersChanged")});

    overlays.stopCountdown();
    QVERIFY(!overlays.countdown().running);
    QVERIFY(!overlays.countdown().deadline.isValid());
    QCOMPARE(overlays.countdown().mode, MessageRoute::stage);
    QVERIFY(overlays.countdown().label.isEmpty());
    // Stopping when nothing runs is announced too: start, stop and this second stop make three
    // signals.
    overlays.stopCountdown();
    QCOMPARE(log.names().size(), 3);
}

// The lane table holds entries that differ from the default. After the second mute toggle the lane
// is still soloed, so its entry stays; once the solo is off as well, the entry is removed and the
// table is empty.
void TestOverlays::laneToggles()
{
    EngineFixture f;
    OverlayModel &overlays = f->overlays();
    SignalLog log(f.engine(), {&overlays});
    overlays.toggleLaneMute(Lane::streamGraphic);
    QVERIFY(overlays.laneState(Lane::streamGraphic).muted);
    overlays.toggleLaneSolo(Lane::streamGraphic);
    overlays.toggleLaneMute(Lane::streamGraphic);
    QCOMPARE(overlays.lanes().size(), 1); // still soloed
    QVERIFY(!overlays.laneState(Lane::streamGraphic).muted);
    overlays.toggleLaneSolo(Lane::streamGraphic);
    QVERIFY(overlays.lanes().isEmpty());
    QCOMPARE(overlays.laneState(Lane::streamGraphic), LaneState());
    // Four toggles, four signals, including those that switch a flag back off.
    QCOMPARE(log.names(), QStringList(4, QStringLiteral("lanesChanged")));

    // Connected by name, as the panels' buttons do.
    QVERIFY(QMetaObject::invokeMethod(&f->overlays(), "toggleLaneMute",
                                      Q_ARG(qiv::Lane, Lane::utility)));
    // The model lives in this thread, so the invocation above ran at once and its result can be
    // read here. It would fail if toggleLaneMute were no longer invokable or its argument type
    // were registered under another name.
    QVERIFY(overlays.laneState(Lane::utility).muted);
}

// Lanes are given by number. A cue that names no lanes carries 0 and 1 but not 2.
void TestOverlays::isLaneLive_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<QList<int>>("targetLanes"); // {-1}: the cue names none
    QTest::addColumn<bool>("blanked");
    QTest::addColumn<QList<int>>("muted");
    QTest::addColumn<QList<int>>("soloed");
    QTest::addColumn<int>("lane");
    QTest::addColumn<bool>("expected");

    const QList<int> none{-1};
    QTest::newRow("nothing live") << false << none << false << QList<int>{} << QList<int>{} << 0
                                  << false;
    QTest::newRow("default lanes carry 0")
            << true << none << false << QList<int>{} << QList<int>{} << 0 << true;
    QTest::newRow("default lanes carry 1")
            << true << none << false << QList<int>{} << QList<int>{} << 1 << true;
    QTest::newRow("default lanes skip 2")
            << true << none << false << QList<int>{} << QList<int>{} << 2 << false;
    QTest::newRow("named lane") << true << QList<int>{2, 4} << false << QList<int>{} << QList<int>{}
                                << 4 << true;
    QTest::newRow("unnamed lane") << true << QList<int>{2, 4} << false << QList<int>{}
                                  << QList<int>{} << 0 << false;
    // A blank stops lane 0 and leaves lane 2, the stream, running.
    QTest::newRow("blank stops audience")
            << true << none << true << QList<int>{} << QList<int>{} << 0 << false;
    QTest::newRow("blank leaves stream")
            << true << QList<int>{2} << true << QList<int>{} << QList<int>{} << 2 << true;
    QTest::newRow("muted") << true << none << false << QList<int>{1} << QList<int>{} << 1 << false;
    // As soon as some lane is soloed, the ones that are not fall silent; lane 0 comes back when it
    // is soloed along with 3.
    QTest::newRow("another soloed")
            << true << none << false << QList<int>{} << QList<int>{3} << 0 << false;
    QTest::newRow("soloed itself")
            << true << none << false << QList<int>{} << QList<int>{0, 3} << 0 << true;
    // Mute is stronger than solo when a lane has both.
    QTest::newRow("soloed and muted")
            << true << none << false << QList<int>{0} << QList<int>{0} << 0 << false;
}

void TestOverlays::isLaneLive()
{
    QFETCH(bool, live);
    QFETCH(QList<int>, targetLanes);
    QFETCH(bool, blanked);
    QFETCH(QList<int>, muted);
    QFETCH(QList<int>, soloed);
    QFETCH(int, lane);

    EngineFixture f;
    Cue cue = textCue(QStringLiteral("a"), 1);
    // For {-1} the cue's targetLanes are left unset, which selects the default lanes. An empty
    // list would be a different input.
    if (targetLanes != QList<int>{-1}) {
        QList<OutputRole> roles;
        for (int l : targetLanes)
            roles.append(static_cast<OutputRole>(l));
        cue.targetLanes = roles;
    }
    f->runningOrder().append(cue);
    if (live)
        f->live().goLive(0, 0);
    f->live().setBlank(blanked);
    // The engine is new, so one toggle switches a flag on. A lane listed twice in a row would be
    // switched off again.
    for (int l : muted)
        f->overlays().toggleLaneMute(static_cast<Lane>(l));
    for (int l : soloed)
        f->overlays().toggleLaneSolo(static_cast<Lane>(l));
    QTEST(f->isLaneLive(static_cast<Lane>(lane)), "expected");
}

// The engine tests run without a display as well.
QTEST_GUILESS_MAIN(TestOverlays)
#include "tst_overlays.moc"
