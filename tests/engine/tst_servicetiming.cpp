// The show against its plan, GO ON AIR during a service, and looks put on and taken off
// the screens.

#include "engine/revozoruvengine.h"
#include "engine/servicetiming.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/signallog.h"

#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;
using qiv::test::textCue;

namespace {

using Cues = QList<ServiceTimingCue>;
using Seconds = QHash<QString, double>;
using Current = std::optional<ServiceTimingCurrent>;

// A fixed instant in milliseconds. The table rows and rowsOfAPlan() give their start times
// relative to it, so every expected value comes out the same on each run.
constexpr qint64 now = 10'000'000;

} // namespace

// Test data columns are stored by metatype, so these types have to be declared. The macro must
// stand at global scope, hence after the anonymous namespace, and the aliases spare it the comma
// in QHash<QString, double>, which the preprocessor would take for a second argument.
Q_DECLARE_METATYPE(Cues)
Q_DECLARE_METATYPE(Seconds)
Q_DECLARE_METATYPE(Current)

class TestServiceTiming : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compute_data();
    void compute();
    void rowsOfAPlan();
    void engineTimingOnItsClock();
    void goOnAirDuringTheService();
    void lookOnAndOff();
    void preShowHookRefusesALook();
};

// Each row gives the plan, the seconds already logged per cue, the cue on air with its start, and
// whether the log runs. The last three columns are the expected results.
void TestServiceTiming::compute_data()
{
    QTest::addColumn<Cues>("cues");
    QTest::addColumn<Seconds>("seconds");
    QTest::addColumn<Current>("current");
    QTest::addColumn<bool>("running");
    QTest::addColumn<double>("overUnder");
    QTest::addColumn<double>("remaining"); // -1000: none
    QTest::addColumn<qint64>("endsIn"); // ms after now; -1: none

    const Cues three{{"a", 300}, {"b", 300}, {"c", 600}};
    // a ran 360 s of 300, so the show is 60 s over. b has had 100 s of its 300, which leaves 200
    // s, and with 600 s for c the end is 800 s away.
    QTest::newRow("first ran over, second live")
            << three << Seconds{{"a", 360}} << Current(ServiceTimingCurrent{"b", now - 100'000})
            << true << 60.0 << 200.0 << qint64(800'000);
    // b is 10 s past its plan, so its remaining time goes negative. The end counts that as zero
    // and not as -10: only the 600 s of c are left.
    QTest::newRow("live item past its plan")
            << three << Seconds{{"a", 300}} << Current(ServiceTimingCurrent{"b", now - 310'000})
            << true << 10.0 << -10.0 << qint64(600'000);
    QTest::newRow("finished early pulls it down")
            << three << Seconds{{"a", 250}} << Current(ServiceTimingCurrent{"b", now - 10'000})
            << true << -50.0 << 290.0 << qint64(890'000);
    // A planned length of 0 means no plan: the 5 s that a has been live add nothing to over/under
    // and there is no remaining time. Only the 120 s of b count towards the end.
    QTest::newRow("live item without a plan")
            << Cues{{"a", 0}, {"b", 120}} << Seconds{} << Current(ServiceTimingCurrent{"a", now - 5'000})
            << true << 0.0 << -1000.0 << qint64(120'000);
    QTest::newRow("nothing timed counts every unrun item")
            << three << Seconds{{"a", 300}} << Current() << true << 0.0 << -1000.0
            << qint64(900'000);
    // a never ran and lies before the live cue, so its 300 s are left out: 300 for b and 600 for c
    // make 900.
    QTest::newRow("unrun items before the current count nowhere")
            << three << Seconds{} << Current(ServiceTimingCurrent{"b", now})
            << true << 0.0 << 300.0 << qint64(900'000);
    // a has 200 s logged and 130 s since it went live again, 330 in all, so it is 30 s over. b ran
    // 50 s of 300, which is 250 s under, and the sum is -220. b has already run, so only c's 600 s
    // lie ahead.
    QTest::newRow("jumped back to: earlier time counts")
            << three << Seconds{{"a", 200}, {"b", 50}} << Current(ServiceTimingCurrent{"a", now - 130'000})
            << true << -220.0 << -30.0 << qint64(600'000);
    QTest::newRow("log stopped")
            << three << Seconds{{"a", 360}} << Current() << false << 60.0 << -1000.0 << qint64(-1);
    // 10.05 s against a plan of 10 is 0.05 s over, which is reported as 0.1.
    QTest::newRow("tenths round half away from zero")
            << Cues{{"a", 10}} << Seconds{{"a", 10.05}} << Current() << false << 0.1 << -1000.0
            << qint64(-1);
}

void TestServiceTiming::compute()
{
    QFETCH(Cues, cues);
    QFETCH(Seconds, seconds);
    QFETCH(Current, current);
    QFETCH(bool, running);
    QFETCH(double, overUnder);
    QFETCH(double, remaining);
    QFETCH(qint64, endsIn);
    // The log starts 1,000,000 ms before now, which is where the 1000 s elapsed in every running
    // row comes from.
    const ServiceTiming t
            = computeServiceTiming(cues, seconds, current, {now - 1'000'000, running}, now);
    QCOMPARE(t.rows.size(), cues.size());
    QCOMPARE(t.overUnderSeconds, overUnder);
    // Remaining time can rightly be negative (-10 and -30 in the table), so the marker for "none"
    // lies far below those values. The value_or fallbacks make a missing result fail the
    // comparison instead of reading an empty optional.
    if (remaining == -1000.0)
        QVERIFY(!t.currentRemainingSeconds);
    else
        QCOMPARE(t.currentRemainingSeconds.value_or(-1e9), remaining);
    // A stopped log has no end time and reports zero elapsed, even though its start time is set.
    if (endsIn < 0) {
        QVERIFY(!t.endsAtMs);
        QCOMPARE(t.elapsedSeconds, 0.0);
    } else {
        QCOMPARE(t.endsAtMs.value_or(-1), now + endsIn);
        QCOMPARE(t.elapsedSeconds, 1000.0);
    }
}

// Checks the three states a row can be in: run, live and still to come. The live cue's actual time
// is counted up to now, here 100 s, yet it does not count as having run.
void TestServiceTiming::rowsOfAPlan()
{
    const ServiceTiming t = computeServiceTiming(
            {{"a", 300}, {"b", 300}, {"c", 600}}, {{"a", 360}},
            ServiceTimingCurrent{"b", now - 100'000}, {now - 460'000, true}, now);
    QCOMPARE(t.rows.at(0).actualSeconds, 360.0);
    QVERIFY(t.rows.at(0).hasRun);
    QVERIFY(!t.rows.at(0).isCurrent);
    QCOMPARE(t.rows.at(1).actualSeconds, 100.0);
    QVERIFY(t.rows.at(1).isCurrent);
    QVERIFY(!t.rows.at(1).hasRun);
    QCOMPARE(t.rows.at(2).actualSeconds, 0.0);
    QVERIFY(!t.rows.at(2).hasRun);
    QCOMPARE(t.rows.at(2).plannedSeconds, 600);
}

void TestServiceTiming::engineTimingOnItsClock()
{
    // Declared before the fixture, so it is destroyed after the engine that was given it.
    test::FakeClock fakeClock;
    EngineFixture f;
    qint64 clock = 1'700'000'000'000;
    f->setClock(fakeClock);
    // The local variable is only a number. Each step has to pass it on with setWallMs(), or the
    // engine's clock stands still.
    test::setWallMs(fakeClock, clock);
    Cue a = textCue(QStringLiteral("a"), 2);
    a.plannedSeconds = 300;
    Cue b = textCue(QStringLiteral("b"), 2);
    b.plannedSeconds = 300;
    f->runningOrder().append(a);
    f->runningOrder().append(b);
    f->startService();
    clock += 360'000;
    test::setWallMs(fakeClock, clock);
    // Going live on the second cue closes the first one's time at 360 s. That is 60 s over, and b
    // then starts counting from zero.
    f->live().goLive(1, 0);
    clock += 100'000;
    test::setWallMs(fakeClock, clock);
    const ServiceTiming t = f->serviceTiming(clock);
    QCOMPARE(t.rows.size(), 2);
    QCOMPARE(t.rows.at(0).actualSeconds, 360.0);
    QVERIFY(t.rows.at(1).isCurrent);
    QCOMPARE(t.overUnderSeconds, 60.0);
    QCOMPARE(t.elapsedSeconds, 460.0);
    // b has had 100 s of its 300 and nothing follows it, so the end is 200 s away.
    QCOMPARE(*t.endsAtMs, clock + 200'000);
}

// startService() does something different in each state: nothing while running, resume while
// paused, and a fresh start from pre-service. The live position and the timing log show which of
// these happened.
void TestServiceTiming::goOnAirDuringTheService()
{
    test::FakeClock fakeClock;
    EngineFixture f;
    qint64 clock = 1'700'000'000'000;
    f->setClock(fakeClock);
    test::setWallMs(fakeClock, clock);
    f->runningOrder().append(textCue(QStringLiteral("a"), 2));
    f->runningOrder().append(textCue(QStringLiteral("b"), 2));
    f->startService();
    clock += 60'000;
    test::setWallMs(fakeClock, clock);
    f->live().goLive(1, 1);
    clock += 30'000;
    test::setWallMs(fakeClock, clock);

    // On air: a stray press changes nothing.
    SignalLog log(f.engine());
    // The log is made only now, so signals from the setup are not in it. With the look model
    // added, the empty list below speaks for both objects.
    log.add(&f->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    f->startService();
    QVERIFY(log.names().isEmpty());
    QCOMPARE(f->live().cueIndex(), 1);
    QCOMPARE(f->live().slideIndex(), 1);
    // a was live for 60 s and b has been for 30 s, so the start lies 90 s back. A restart would
    // have moved the start and gone back to cue 0.
    QCOMPARE(f->cueTimingLog().seconds.value(f->runningOrder().cues().at(0).id), 60.0);
    QCOMPARE(f->cueTimingLog().startedAtMs, clock - 90'000);

    // Held: resumes and keeps the log.
    f->togglePauseService();
    f->startService();
    QCOMPARE(f->serviceState(), ServiceState::running);
    QCOMPARE(f->live().cueIndex(), 1);
    QCOMPARE(f->cueTimingLog().seconds.value(f->runningOrder().cues().at(0).id), 60.0);
    QCOMPARE(f->cueTimingLog().startedAtMs, clock - 90'000);

    // From pre-service the log starts afresh.
    f->endService();
    clock += 1'000;
    test::setWallMs(fakeClock, clock);
    // The clock has moved on, so a start time equal to clock can only come from this call. The log
    // is empty again and the first cue is live.
    f->startService();
    QVERIFY(f->cueTimingLog().seconds.isEmpty());
    QCOMPARE(f->cueTimingLog().startedAtMs, clock);
    QCOMPARE(f->live().cueIndex(), 0);
}

void TestServiceTiming::lookOnAndOff()
{
    EngineFixture f;
    Look look;
    look.id = QStringLiteral("look-1");
    look.name = QStringLiteral("Worship");
    // The look refers to a theme that is present. Putting the look on or taking it off announces
    // activeLookChanged first and themeChanged after it.
    look.globalThemeID = f->themeModel().themes().first().id;
    f->lookModel().upsertLook(look);

    SignalLog log(f.engine());
    log.add(&f->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    QVERIFY(f->makeLookLive(look.id));
    QCOMPARE(log.names(), (QStringList{QStringLiteral("activeLookChanged"),
                                       QStringLiteral("themeChanged")}));
    QCOMPARE(f->lookModel().activeLookId(), look.id);
    QVERIFY(f->lookModel().activeLook().has_value());
    QCOMPARE(f.storedJson(QStringLiteral("activeLookId")), look.id);

    f.reopen();
    QCOMPARE(f->lookModel().activeLookId(), look.id);
    QVERIFY(f->lookModel().activeLook().has_value());

    log.clear();
    // The first log was attached to the engine as it was before the reopen, so a new one is
    // attached to the present engine.
    SignalLog after(f.engine());
    after.add(&f->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    f->takeLookOff();
    QCOMPARE(after.names(), (QStringList{QStringLiteral("activeLookChanged"),
                                         QStringLiteral("themeChanged")}));
    QVERIFY(f->lookModel().activeLookId().isEmpty());
    QVERIFY(!f->lookModel().activeLook().has_value());
    f->takeLookOff(); // nothing is on
    // Taking off a look when none is on emits nothing, so the count stays at the two signals of
    // the first call.
    QCOMPARE(after.names().size(), 2);
    f.reopen();
    QVERIFY(f->lookModel().activeLookId().isEmpty());
}

void TestServiceTiming::preShowHookRefusesALook()
{
    EngineFixture f;
    Look look;
    look.id = QStringLiteral("look-1");
    look.name = QStringLiteral("Worship");
    f->lookModel().upsertLook(look);
    QList<int> asked;
    f->setPreShowHook([&asked](PreShowKind kind) {
        asked.append(int(kind));
        return false;
    });
    SignalLog log(f.engine());
    log.add(&f->lookModel(), {"looksChanged", "activeLookChanged", "stageLayoutsChanged", "screensChanged", "screensRestructured"});
    QVERIFY(!f->makeLookLive(look.id));
    // The hook is asked exactly once, with the kind whose value is 0. Its refusal leaves no trace:
    // no signal, no active look and nothing stored.
    QCOMPARE(asked, QList<int>{0});
    QVERIFY(log.names().isEmpty());
    QVERIFY(f->lookModel().activeLookId().isEmpty());
    QVERIFY(f.storedJson(QStringLiteral("activeLookId")).isEmpty());
}

// Runs under QCoreApplication, so a test added here cannot rely on a GUI application. The moc
// include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestServiceTiming)
#include "tst_servicetiming.moc"
