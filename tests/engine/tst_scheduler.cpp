// The scheduled service start, the service run state and the cue timing log.

#include "engine/revozoruvengine.h"
#include "engine/servicescheduler.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/signallog.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;
using qiv::test::EngineFixture;
using qiv::test::SignalLog;
using qiv::test::textCue;

namespace {

// A fixed moment in local time. Most tests pass it, or an offset from it, to checkDue as "now", so
// their result does not depend on the real time.
const QDateTime tenOClock(QDate(2026, 12, 20), QTime(10, 0, 0));

// An engine on a clock that the test moves by hand. The clock is declared before the fixture and
// so is destroyed after it, which keeps it alive as long as the engine that uses it. The initial
// value of now is set before the constructor body runs.
struct ClockedFixture
{
    ClockedFixture()
    {
        f->setClock(clock);
        test::setWallMs(clock, now);
    }
    test::FakeClock clock;
    EngineFixture f;
    qint64 now = 1'000'000;
};

} // namespace

// The schedule is kept in QSettings and reached through static functions, so it outlives a test's
// engine. A test that could leave it armed has to clear it at the end, or the next one would start
// with it.
class TestScheduler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void checkDueAtBoundaries_data();
    void checkDueAtBoundaries();
    void appliesThePlanFirst();
    void alreadyStartedOnlyDisarms();
    void checksEverySecondOnTheEngineClock();
    void unreadableStartIsNotArmed_data();
    void unreadableStartIsNotArmed();
    void scheduleChangesAreAnnounced();
    void withoutEngineNothingFires();
    void runStates();
    void pauseHoldsAutoAdvance();
    void audioTriggerFirstCue();
    void timingLogAddsUpPerCue();
};

// Runs before the other tests. A default-constructed QSettings takes its location from these two
// names, so they must be set before the schedule is first touched.
void TestScheduler::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
}

void TestScheduler::checkDueAtBoundaries_data()
{
    // Offset in seconds from the scheduled start; a negative value is early. In the last column -1
    // means that nothing is live.
    QTest::addColumn<int>("lateSeconds");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("disarmed");
    QTest::addColumn<int>("fired");
    QTest::addColumn<int>("liveCue");

    QTest::newRow("a second early") << -1 << false << false << 0 << -1;
    QTest::newRow("on time") << 0 << true << true << 1 << 0;
    // The limit is inclusive: 1800 seconds late still starts the service, 1801 does not.
    QTest::newRow("exactly 30 minutes late") << 1800 << true << true << 1 << 0;
    // A missed start is still used up: it is disarmed and fired is emitted once, but checkDue
    // returns false and nothing goes live.
    QTest::newRow("missed") << 1801 << false << true << 1 << -1;
}

void TestScheduler::checkDueAtBoundaries()
{
    QFETCH(int, lateSeconds);
    EngineFixture f;
    f->runningOrder().append(textCue(QStringLiteral("a"), 2));
    f->runningOrder().append(textCue(QStringLiteral("b"), 2));
    ServiceScheduler::setSchedule(tenOClock, QString());
    QCOMPARE(ServiceScheduler::scheduledStart(), std::optional<QDateTime>(tenOClock));

    ServiceScheduler scheduler(f.engine(), nullptr);
    QSignalSpy fired(&scheduler, &ServiceScheduler::fired);
    // Schedule changes are announced by the shared instance, even when another scheduler object
    // did the disarming. A spy on the local scheduler would miss them.
    QSignalSpy changed(ServiceScheduler::instance(), &ServiceScheduler::scheduleChanged);
    QTEST(scheduler.checkDue(tenOClock.addSecs(lateSeconds)), "result");
    QFETCH(bool, disarmed);
    QCOMPARE(!ServiceScheduler::scheduledStart().has_value(), disarmed);
    // The template key exists as long as a start is armed, even with an empty template, and is
    // removed along with it.
    QCOMPARE(QSettings().contains(QStringLiteral("service/scheduledTemplate")), !disarmed);
    QCOMPARE(changed.size(), disarmed ? 1 : 0);
    QTEST(int(fired.size()), "fired");
    QTEST(f->live().cueIndex(), "liveCue");
    QCOMPARE(f->serviceState(),
             f->live().cueIndex() == 0 ? ServiceState::running : ServiceState::idle);

    if (disarmed) { // fires at most once
        QVERIFY(!scheduler.checkDue(tenOClock.addSecs(lateSeconds + 1)));
        QCOMPARE(fired.size(), 1);
    }
    // The early row leaves the start armed, so it is cleared here for the tests that follow.
    ServiceScheduler::clearSchedule();
}

// The plan has to be loaded before the service starts. In the other order "welcome", the first cue
// of the old running order, would go live.
void TestScheduler::appliesThePlanFirst()
{
    EngineFixture f;
    f->runningOrder().append(textCue(QStringLiteral("welcome"), 1));
    const QString sermon = f->runningOrder().append(textCue(QStringLiteral("sermon"), 1));
    const QString plan
            = f->runningOrder().saveServiceTemplateFromCues(QStringLiteral("Evening"), {sermon});
    ServiceScheduler::setSchedule(tenOClock, plan);
    QCOMPARE(ServiceScheduler::scheduledTemplate(), plan);

    ServiceScheduler scheduler(f.engine(), nullptr);
    QVERIFY(scheduler.checkDue(tenOClock));
    // The cue from the template keeps the id it had when the template was saved, so live state and
    // timing log can be checked against that id.
    QCOMPARE(f->live().liveCue()->id, sermon);
    QCOMPARE(f->cueTimingLog().currentCueId, sermon);
    QVERIFY(ServiceScheduler::scheduledTemplate().isEmpty());
}

// If the operator has already started by hand, the scheduled start must not send the service back
// to the beginning.
void TestScheduler::alreadyStartedOnlyDisarms()
{
    EngineFixture f;
    f->runningOrder().append(textCue(QStringLiteral("a"), 3));
    f->startService();
    // Moves on to slide 1. A second start would return to slide 0, which the check below would
    // show.
    f->live().next();
    ServiceScheduler::setSchedule(tenOClock, QString());

    ServiceScheduler scheduler(f.engine(), nullptr);
    QSignalSpy fired(&scheduler, &ServiceScheduler::fired);
    QVERIFY(!scheduler.checkDue(tenOClock.addSecs(5)));
    QVERIFY(!ServiceScheduler::scheduledStart());
    // Unlike a missed start, this one is disarmed without emitting fired.
    QCOMPARE(fired.size(), 0);
    QCOMPARE(f->live().slideIndex(), 1);
    QCOMPARE(f->serviceState(), ServiceState::running);
}

void TestScheduler::checksEverySecondOnTheEngineClock()
{
    ClockedFixture c;
    c.f->runningOrder().append(textCue(QStringLiteral("welcome"), 1));
    // The start falls between two checks. At 1000 ms it is still 500 ms away, and at 2000 ms it is
    // 500 ms past, so the second check fires. checkDue is not called directly; advancing the clock
    // drives it.
    const QDateTime start = c.clock.wallNow().addMSecs(1500);
    ServiceScheduler::setSchedule(start, QString());
    ServiceScheduler scheduler(c.f.engine(), nullptr);
    QSignalSpy fired(&scheduler, &ServiceScheduler::fired);

    c.clock.advance(1000);
    QCOMPARE(fired.size(), 0);
    QCOMPARE(c.f->serviceState(), ServiceState::idle);
    c.clock.advance(1000);
    QCOMPARE(fired.size(), 1);
    QCOMPARE(c.f->serviceState(), ServiceState::running);
    QVERIFY(!ServiceScheduler::scheduledStart());
}

void TestScheduler::unreadableStartIsNotArmed_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("zero") << QStringLiteral("0");
    QTest::newRow("negative") << QStringLiteral("-5");
    QTest::newRow("text") << QStringLiteral("tomorrow");
    QTest::newRow("empty") << QString();
}

void TestScheduler::unreadableStartIsNotArmed()
{
    QFETCH(QString, stored);
    EngineFixture f;
    f->runningOrder().append(textCue(QStringLiteral("a"), 1));
    // Writes to the settings directly, past setSchedule, to imitate a stored value that cannot be
    // used. Zero, negative, textual and empty values must all read as "not armed".
    QSettings().setValue(QStringLiteral("service/scheduledStart"), stored);
    QVERIFY(!ServiceScheduler::scheduledStart());
    ServiceScheduler scheduler(f.engine(), nullptr);
    QVERIFY(!scheduler.checkDue(QDateTime::currentDateTime()));
    QCOMPARE(f->serviceState(), ServiceState::idle);
    QSettings().remove(QStringLiteral("service/scheduledStart"));
}

void TestScheduler::scheduleChangesAreAnnounced()
{
    QSignalSpy changed(ServiceScheduler::instance(), &ServiceScheduler::scheduleChanged);
    ServiceScheduler::setSchedule(tenOClock, QStringLiteral("plan-1"));
    // Read back as the settings file gives it after a restart: text.
    QSettings().sync();
    QCOMPARE(ServiceScheduler::scheduledStart(), std::optional<QDateTime>(tenOClock));
    // An invalid start clears the whole schedule, so the template passed with it is not kept. This
    // counts as the second announced change.
    ServiceScheduler::setSchedule(QDateTime(), QStringLiteral("plan-1"));
    QVERIFY(!ServiceScheduler::scheduledStart());
    QVERIFY(ServiceScheduler::scheduledTemplate().isEmpty());
    QCOMPARE(changed.size(), 2);
}

// A scheduler without an engine must not use up the schedule, because another one that has an
// engine may still need it.
void TestScheduler::withoutEngineNothingFires()
{
    ServiceScheduler::setSchedule(tenOClock, QString());
    QSignalSpy fired(ServiceScheduler::instance(), &ServiceScheduler::fired);
    QVERIFY(!ServiceScheduler::instance()->checkDue(tenOClock));
    QVERIFY(ServiceScheduler::scheduledStart()); // still armed for the window's scheduler
    QCOMPARE(fired.size(), 0);

    // Here the engine goes away while its scheduler lives on. The scheduler must notice that and
    // return false instead of using the deleted engine.
    auto *engine = new EngineFixture;
    ServiceScheduler scheduler(engine->engine(), nullptr);
    delete engine;
    QVERIFY(!scheduler.checkDue(tenOClock));
    ServiceScheduler::clearSchedule();
}

void TestScheduler::runStates()
{
    EngineFixture f;
    SignalLog log(f.engine());
    // Neither call does anything yet: there is no cue to start with, and an idle service cannot be
    // paused. No signal may be sent either.
    f->startService(); // empty running order
    f->togglePauseService(); // idle
    QVERIFY(log.names().isEmpty());
    QCOMPARE(f->serviceState(), ServiceState::idle);

    f->runningOrder().append(textCue(QStringLiteral("a"), 2));
    f->runningOrder().append(textCue(QStringLiteral("b"), 2));
    log.clear();
    f->startService();
    QCOMPARE(f->serviceState(), ServiceState::running);
    QCOMPARE(f->live().cueIndex(), 0);
    // Live state is announced first, so a listener to serviceStateChanged already finds the first
    // cue live.
    QCOMPARE(log.names(),
             (QStringList{QStringLiteral("liveChanged"), QStringLiteral("serviceStateChanged")}));

    f->live().goLive(1, 1);
    f->togglePauseService();
    QCOMPARE(f->serviceState(), ServiceState::paused);
    // On a paused service startService resumes. Cue 1, slide 1 stays live, and there is no jump
    // back to cue 0.
    f->startService(); // resumes where it is
    QCOMPARE(f->serviceState(), ServiceState::running);
    QCOMPARE(f->live().cueIndex(), 1);
    QCOMPARE(f->live().slideIndex(), 1);
    QCOMPARE(f->cueTimingLog().currentCueId, f->runningOrder().cues().at(1).id);
    f->togglePauseService();
    f->togglePauseService();
    QCOMPARE(f->serviceState(), ServiceState::running);

    log.clear();
    // Ending clears the live cue, blanks the output and stops the timing log.
    f->endService();
    QCOMPARE(f->serviceState(), ServiceState::idle);
    QCOMPARE(f->live().cueIndex(), -1);
    QVERIFY(f->live().blank());
    QVERIFY(!f->cueTimingLog().running);
    QCOMPARE(log.names(),
             (QStringList{QStringLiteral("liveChanged"), QStringLiteral("serviceStateChanged")}));
    f->endService(); // ending while idle still clears and announces
    QCOMPARE(log.names().count(QStringLiteral("serviceStateChanged")), 2);
}

void TestScheduler::pauseHoldsAutoAdvance()
{
    EngineFixture f;
    Cue timed = textCue(QStringLiteral("timed"), 3);
    timed.autoAdvanceSeconds = 8;
    f->runningOrder().append(timed);
    f->startService();
    QVERIFY(f->live().autoAdvanceDeadline().isValid());
    SignalLog log(f.engine());
    f->togglePauseService();
    QVERIFY(!f->live().autoAdvanceDeadline().isValid());
    // Pausing removes the pending advance, and timersChanged tells listeners that the deadline is
    // gone.
    QCOMPARE(log.names(),
             (QStringList{QStringLiteral("serviceStateChanged"), QStringLiteral("timersChanged")}));
    f->live().next(); // a manual step while paused arms nothing
    QVERIFY(!f->live().autoAdvanceDeadline().isValid());
    // Resuming arms the deadline again for the slide that the manual step reached.
    f->togglePauseService();
    QVERIFY(f->live().autoAdvanceDeadline().isValid());
}

// A cue with an audio trigger is requested by id and does not become the live cue. Starting with
// one therefore leaves the service running with nothing live, and the timing log running without a
// current cue.
void TestScheduler::audioTriggerFirstCue()
{
    EngineFixture f;
    Cue audio;
    audio.title = QStringLiteral("Prelude");
    audio.audioTrigger = AudioTrigger();
    audio.audioTrigger->mediaAssetID = QStringLiteral("asset-1");
    const QString id = f->runningOrder().append(audio);
    f->runningOrder().append(textCue(QStringLiteral("a"), 1));
    QSignalSpy requested(&f.engine()->live(), &LiveModel::audioCueRequested);
    f->startService();
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.first().first().toString(), id);
    QCOMPARE(f->live().cueIndex(), -1);
    QCOMPARE(f->serviceState(), ServiceState::running);
    QVERIFY(f->cueTimingLog().running);
    QVERIFY(f->cueTimingLog().currentCueId.isEmpty());
}

// Time counts for the cue that is live, across slides and separate visits. A gets 20 + 10 seconds,
// B gets 10, the 60 seconds with nothing live go to neither, and A's second visit adds 5, which
// makes 35.
void TestScheduler::timingLogAddsUpPerCue()
{
    ClockedFixture c;
    RevozoruvEngine *e = c.f.engine();
    const QString a = e->runningOrder().append(textCue(QStringLiteral("a"), 2));
    const QString b = e->runningOrder().append(textCue(QStringLiteral("b"), 2));
    e->startService();
    c.now += 20'000;
    // The engine sees a new time only after this call; changing now alone has no effect. It must
    // therefore come before each step whose moment matters.
    test::setWallMs(c.clock, c.now);
    e->live().next(); // a slide of the same cue: still A
    c.now += 10'000;
    test::setWallMs(c.clock, c.now);
    e->live().goLive(1, 0);
    c.now += 10'000;
    test::setWallMs(c.clock, c.now);
    e->live().clearSlide(); // nothing live: counts for no cue
    c.now += 60'000;
    test::setWallMs(c.clock, c.now);
    e->live().goLive(0, 0);
    c.now += 2'500;
    test::setWallMs(c.clock, c.now);
    // secondsFor adds the visit still in progress up to the given time: 30 + 2.5 seconds. The
    // seconds map is read only after endService has closed that visit.
    QCOMPARE(e->cueTimingLog().secondsFor(a, c.now), 32.5);
    c.now += 2'500;
    test::setWallMs(c.clock, c.now);
    e->endService();
    QCOMPARE(e->cueTimingLog().seconds.value(a), 35.0);
    QCOMPARE(e->cueTimingLog().seconds.value(b), 10.0);
    c.now += 10'000;
    test::setWallMs(c.clock, c.now);
    QCOMPARE(e->cueTimingLog().secondsFor(a, c.now), 35.0); // readable until the next start

    // A new start empties the log: B is back to 0 and the start time is the current one.
    e->startService();
    QCOMPARE(e->cueTimingLog().secondsFor(b, c.now), 0.0);
    QCOMPARE(e->cueTimingLog().startedAtMs, c.now);
}

// The tests need no display, so a QCoreApplication is enough. It also gives the timers an event
// loop to belong to.
QTEST_GUILESS_MAIN(TestScheduler)
#include "tst_scheduler.moc"
