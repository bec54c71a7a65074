// The overlays on their own: what the quick screen, the countdown and the lane table hold and
// announce, without the live state the engine adds to them.

#include "engine/overlaymodel.h"
#include "support/signallog.h"

#include <QTest>

using namespace qiv;
using qiv::test::SignalLog;

// Uses a bare OverlayModel, so the signal names are the model's own. A SignalLog is attached after
// any setup calls, which keeps their signals out of the counts.
class TestOverlayModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void restoreQuickScreen_data();
    void restoreQuickScreen();
    void countdownStartsOnTheWallClockAndStopsToDefaults();
    void lanesReplacedAsAWhole();
    void laneOfACueThatNamesItsLanes();
};

// touched is the expected return value and also says whether quickScreenChanged is sent. modeAfter
// tells the outcomes apart: audience is the route the test restores with, all means the earlier
// quick screen still stands, and stage is the value of a quick screen that is down.
void TestOverlayModel::restoreQuickScreen_data()
{
    QTest::addColumn<bool>("upBefore");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("touched");
    QTest::addColumn<bool>("upAfter");
    QTest::addColumn<QString>("messageAfter");
    QTest::addColumn<int>("modeAfter");

    const QString shown = QStringLiteral("Shown");
    QTest::newRow("up with a trimmed message")
            << false << true << QStringLiteral("  Welcome ") << true << true
            << QStringLiteral("Welcome") << int(MessageRoute::audience);
    QTest::newRow("an empty message leaves it down")
            << false << true << QStringLiteral("  ") << false << false << QString()
            << int(MessageRoute::stage);
    // A blank message is ignored and does not act as a dismissal, so "Shown" stays up with its own
    // route.
    QTest::newRow("an empty message leaves one up as it is")
            << true << true << QString() << false << true << shown << int(MessageRoute::all);
    QTest::newRow("down takes one up down")
            << true << false << QStringLiteral("Welcome") << true << false << QString()
            << int(MessageRoute::stage);
    QTest::newRow("down when down touches nothing")
            << false << false << QString() << false << false << QString() << int(MessageRoute::stage);
}

void TestOverlayModel::restoreQuickScreen()
{
    QFETCH(bool, upBefore);
    QFETCH(bool, active);
    QFETCH(QString, message);
    QFETCH(bool, touched);

    OverlayModel overlays;
    if (upBefore)
        QVERIFY(overlays.showQuickScreen(QStringLiteral("Shown"), MessageRoute::all));
    // Attached after showQuickScreen(), whose own signal would otherwise count against the rows
    // that expect none.
    SignalLog log(&overlays);
    QCOMPARE(overlays.restoreQuickScreen(active, message, MessageRoute::audience), touched);
    QTEST(overlays.quickScreenActive(), "upAfter");
    QTEST(overlays.quickScreenMessage(), "messageAfter");
    QTEST(int(overlays.quickScreenMode()), "modeAfter");
    QCOMPARE(log.names(), touched ? QStringList{QStringLiteral("quickScreenChanged")}
                                  : QStringList());
}

// The deadline is wall time plus the given seconds. As the moment of the call is unknown, it is
// held between a reading taken before and one taken after, both moved on by 90 s.
void TestOverlayModel::countdownStartsOnTheWallClockAndStopsToDefaults()
{
    OverlayModel overlays;
    SignalLog log(&overlays);
    // Zero seconds start nothing and send nothing, so the two signals at the end are the start and
    // the stop.
    overlays.startCountdown(0, MessageRoute::all, QStringLiteral("Doors"));
    QCOMPARE(overlays.countdown(), Countdown());
    QVERIFY(log.names().isEmpty());

    const QDateTime before = QDateTime::currentDateTime();
    overlays.startCountdown(90, MessageRoute::audience, QStringLiteral("Doors"));
    const Countdown running = overlays.countdown();
    QVERIFY(running.running);
    QVERIFY(running.deadline >= before.addSecs(90));
    QVERIFY(running.deadline <= QDateTime::currentDateTime().addSecs(90));
    QCOMPARE(running.mode, MessageRoute::audience);
    QCOMPARE(running.label, QStringLiteral("Doors"));

    overlays.stopCountdown();
    QCOMPARE(overlays.countdown(), Countdown());
    QCOMPARE(log.names(), QStringList(2, QStringLiteral("countdownChanged")));
}

// Setting an equal table is silent. A different one replaces everything: utility was muted, is not
// in the new table, and so reads as a default LaneState again.
void TestOverlayModel::lanesReplacedAsAWhole()
{
    OverlayModel overlays;
    overlays.toggleLaneMute(Lane::utility);
    SignalLog log(&overlays);
    QHash<Lane, LaneState> table = overlays.lanes();
    overlays.setLanes(table);
    QVERIFY(log.names().isEmpty());

    table.clear();
    table.insert(Lane::streamGraphic, LaneState{false, true, false, false});
    overlays.setLanes(table);
    QCOMPARE(overlays.lanes(), table);
    QCOMPARE(overlays.laneState(Lane::utility), LaneState());
    QCOMPARE(log.names(), QStringList{QStringLiteral("lanesChanged")});
}

// The lane is asked about with the live cue, or null when there is none, and with whether the
// outputs are blanked.
void TestOverlayModel::laneOfACueThatNamesItsLanes()
{
    OverlayModel overlays;
    Cue cue;
    // Lane and OutputRole are converted by number, so the two enums have to keep matching values.
    cue.targetLanes = QList<OutputRole>{static_cast<OutputRole>(Lane::streamGraphic)};
    QVERIFY(!overlays.isLaneLive(Lane::streamGraphic, nullptr, false));
    QVERIFY(overlays.isLaneLive(Lane::streamGraphic, &cue, true)); // a blank leaves the stream
    QVERIFY(!overlays.isLaneLive(Lane::audienceVisual, &cue, false));
    // Soloing one lane silences the others, even one the cue names itself.
    overlays.toggleLaneSolo(Lane::utility);
    QVERIFY(!overlays.isLaneLive(Lane::streamGraphic, &cue, false));
}

// The model needs no windows, so a core application is enough.
QTEST_GUILESS_MAIN(TestOverlayModel)
#include "tst_overlaymodel.moc"
