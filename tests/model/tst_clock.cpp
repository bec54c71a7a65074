/*
 * Checks that timers and elapsed-time readings follow the clock they are given. Three of the tests
 * drive a FakeClock by advance(), so due times can be checked to the millisecond without waiting.
 * The other one runs the timers on the system clock, where the Qt event loop has to spin before
 * anything fires. Time adds up through a test, so one more advance() shifts the numbers after it.
 */
#include "model/clock.h"
#include "support/fakeclock.h"

#include <QTest>

#include <memory>

using namespace qiv;
using qiv::test::FakeClock;

class TestClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fakeClockFiresDueTimersInOrder()
    {
        FakeClock clock;
        QStringList fired;
        const qint64 startMs = clock.monotonicMs();
        const QDateTime wallStart = clock.wallNow();
        // Records the time seen inside the callback. It shows that the clock stands at the due
        // moment and not at the end of the step: tick@100 is noted during a step that runs to 400.
        auto note = [&](const QString &name) {
            fired << QStringLiteral("%1@%2").arg(name).arg(clock.monotonicMs() - startMs);
        };
        clock.startTimer(300, false, [&] { note(QStringLiteral("a")); });
        clock.startTimer(100, true, [&] { note(QStringLiteral("tick")); });
        clock.startTimer(300, false, [&] {
            note(QStringLiteral("b")); // a tie fires in start order
            clock.startTimer(50, false, [&] { note(QStringLiteral("c")); });
        });
        const Clock::TimerId never
                = clock.startTimer(200, false, [&] { note(QStringLiteral("x")); });
        clock.cancelTimer(never);

        clock.advance(99);
        QVERIFY(fired.isEmpty());
        // 99 + 301 brings the time to 400. At 300 the order is a, tick, b, so the repeating timer
        // keeps its place from its first start. The timer for c begins inside b at 300 and still
        // fires at 350 in the same step, and tick@400, due exactly at the end, is included.
        clock.advance(301);
        QCOMPARE(fired, (QStringList{"tick@100", "tick@200", "a@300", "tick@300", "b@300", "c@350",
                                     "tick@400"}));
        QCOMPARE(clock.monotonicMs() - startMs, 400);
        QCOMPARE(wallStart.msecsTo(clock.wallNow()), 400);
        QCOMPARE(clock.runningTimers(), 1);

        // A repeating timer that cancels itself.
        fired.clear();
        // Declared before the call and captured by reference, because the callback needs the id
        // that startTimer returns only later.
        Clock::TimerId self = 0;
        int calls = 0;
        self = clock.startTimer(10, true, [&] {
            if (++calls == 3)
                clock.cancelTimer(self);
        });
        // Runs from 400 to 1400: the 10 ms timer ends itself at 430, while the older one comes at
        // 500, 600 and so on up to 1400.
        clock.advance(1000);
        QCOMPARE(calls, 3);
        QCOMPARE(fired.size(), 10); // the 100 ms tick went on

        clock.setWallNow(QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC));
        QCOMPARE(clock.wallNow(), QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC));
        QCOMPARE(clock.monotonicMs() - startMs, 1400); // monotonic time does not jump
        clock.advance(5);
        QCOMPARE(clock.wallNow(), QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0, 5), Qt::UTC));
    }

    void clockTimerRestartsStopsAndGoesAway()
    {
        FakeClock clock;
        int fired = 0;
        auto timer = std::make_unique<ClockTimer>(clock);
        timer->setSingleShot(true);
        timer->setInterval(400);
        timer->callOnTimeout([&] { ++fired; });
        timer->start();
        clock.advance(300);
        QCOMPARE(timer->remainingTime(), 100);
        timer->start(); // restarted: due 400 ms from now
        // Time is now 600. The first start was due at 400, so a count of 0 shows that the restart
        // replaced it; the new due time is 300 + 400 = 700.
        clock.advance(300);
        QCOMPARE(fired, 0);
        clock.advance(100);
        QCOMPARE(fired, 1);
        QVERIFY(!timer->isActive());
        QCOMPARE(timer->remainingTime(), -1);

        timer->setSingleShot(false);
        timer->start(50);
        // From 700 to 820: shots at 750 and 800 take the count from 1 to 3, and the next one at
        // 850 is 30 ms away.
        clock.advance(120);
        QCOMPARE(fired, 3);
        QCOMPARE(timer->remainingTime(), 30);
        timer->setInterval(100); // a running timer starts again, as a QTimer does
        QCOMPARE(timer->remainingTime(), 100);
        // The new interval counts from 820, so 919 is still too early and 920 fires.
        clock.advance(99);
        QCOMPARE(fired, 3);
        clock.advance(1);
        QCOMPARE(fired, 4);
        timer->stop();
        clock.advance(500);
        QCOMPARE(fired, 4);

        timer->start();
        QCOMPARE(clock.runningTimers(), 1);
        // Destroying a running ClockTimer has to take its timer off the clock, or the clock would
        // later call into an object that is gone.
        timer.reset();
        QCOMPARE(clock.runningTimers(), 0);
        clock.advance(500);
        QCOMPARE(fired, 4);
    }

    void systemClockRunsQtTimers()
    {
        Clock &clock = Clock::system();
        const qint64 before = clock.monotonicNs();
        QVERIFY(qAbs(clock.wallNow().msecsTo(QDateTime::currentDateTimeUtc())) < 1000);
        int shots = 0;
        int ticks = 0;
        ClockTimer single(clock, 10, true, [&] { ++shots; });
        ClockTimer repeating(clock, 5, false, [&] {
            if (++ticks == 3)
                repeating.stop();
        });
        // Adds 100 and not 1, so that a cancelled timer that fires anyway cannot pass for the
        // single shot.
        const Clock::TimerId cancelled = clock.startTimer(1, false, [&] { shots += 100; });
        clock.cancelTimer(cancelled);
        single.start();
        repeating.start();
        QTRY_COMPARE(shots, 1);
        QTRY_COMPARE(ticks, 3);
        QVERIFY(!single.isActive());
        QVERIFY(!repeating.isActive());
        QTest::qWait(20); // nothing more comes
        QCOMPARE(shots, 1);
        QCOMPARE(ticks, 3);
        QVERIFY(clock.monotonicNs() > before);
    }

    // Elapsed time follows the monotonic clock alone; a wall change moves nothing.
    void elapsedTimerOnTheClockItWasStartedOn()
    {
        FakeClock clock;
        FakeClock other;
        ClockElapsedTimer since;
        QVERIFY(!since.isValid());
        since.start(clock);
        // Neither 5 s on another clock nor an hour added to the wall time may show in the reading.
        other.advance(5000);
        clock.setWallNow(clock.wallNow().addSecs(3600));
        QCOMPARE(since.elapsed(), 0);
        clock.advance(250);
        // restart() hands back the 250 ms so far and begins again at zero, which is why the later
        // reading is 40 and not 290.
        QCOMPARE(since.restart(), 250);
        QCOMPARE(since.elapsed(), 0);
        clock.advance(40);
        QCOMPARE(since.elapsed(), 40);
        since.invalidate();
        QVERIFY(!since.isValid());
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
