/*
 * Checks the two simple transcribers and the signals they share through their base class. The
 * phrase cycler runs on a fake clock, so its ticks are advanced by hand and no real time passes,
 * while the null one must stay stopped and silent after a start. The last test emits from a worker
 * thread and lets the test thread's event loop deliver the arguments.
 */
#include "speech/nulltranscriber.h"
#include "speech/samplephrasestranscriber.h"
#include "support/fakeclock.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

using namespace qiv;

class TestTranscribers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void samplePhrasesCycle()
    {
        test::FakeClock clock; // outlives the transcriber
        SamplePhrasesTranscriber t;
        t.setClock(clock);
        QVERIFY(t.parent() == nullptr);
        QVERIFY(!t.isRunning());
        QStringList events;
        connect(&t, &Transcriber::partial, this, [&](const QString &s) { events << "P:" + s; });
        connect(&t, &Transcriber::finalText, this, [&](const QString &s) { events << "F:" + s; });
        QSignalSpy timing(&t, &Transcriber::finalTiming);
        QSignalSpy audio(&t, &Transcriber::audioCaptured);

        t.start();
        QVERIFY(t.isRunning());
        clock.advance(3999);
        QVERIFY(events.isEmpty()); // nothing before the first tick
        clock.advance(1);
        // The tick falls at exactly 3999 + 1 = 4000 ms and brings two events, the partial first
        // and then the final.
        QCOMPARE(events.size(), 2);
        // One phrase every four seconds, round the cycle.
        clock.advance(7 * 4000);
        // One tick and seven more make eight, at two events each.
        QCOMPARE(events.size(), 16);
        const QStringList phrases = t.phrases();
        QCOMPARE(phrases.size(), 7);
        QCOMPARE(phrases.first(), QStringLiteral("gentle river how bright the morning"));
        QCOMPARE(phrases.last(), QStringLiteral("let us read from romans eight twenty eight"));
        // Tick 7 gives 7 % 7 = 0, so events 14 and 15 must carry the first phrase again.
        for (int tick = 0; tick < 8; ++tick) {
            QCOMPARE(events.at(2 * tick), "P:" + phrases.at(tick % 7));
            QCOMPARE(events.at(2 * tick + 1), "F:" + phrases.at(tick % 7));
        }
        QCOMPARE(timing.count(), 0);
        QCOMPARE(audio.count(), 0);
        t.stop();
        QVERIFY(!t.isRunning());
        // Two more periods pass here; a timer left running would add four events.
        clock.advance(8000);
        QCOMPARE(events.size(), 16);
    }

    void samplePhrasesStartTwiceKeepsCycleStopRestarts()
    {
        test::FakeClock clock; // outlives the transcriber
        SamplePhrasesTranscriber t;
        t.setClock(clock);
        QStringList finals;
        connect(&t, &Transcriber::finalText, this, [&](const QString &s) { finals << s; });
        t.start();
        clock.advance(2 * 4000);
        QCOMPARE(finals.size(), 2);
        clock.advance(2000);
        // The clock stands at 10000 ms, halfway through the third period. A restarted timer would
        // tick at 14000 ms instead of 12000 and leave the list empty; a reset position would give
        // phrase 0 instead of phrase 2.
        t.start(); // running: keeps the timer and the position
        finals.clear();
        clock.advance(2000);
        QCOMPARE(finals, QStringList{t.phrases().at(2)});

        t.stop();
        QVERIFY(!t.isRunning());
        QCOMPARE(clock.runningTimers(), 0); // released
        finals.clear();
        t.start();
        clock.advance(4000);
        QCOMPARE(finals, QStringList{QStringLiteral("gentle river how bright the morning")});
    }

    void simpleBackEndsQueries()
    {
        NullTranscriber null;
        SamplePhrasesTranscriber phrases;
        QSignalSpy anyNull(&null, &Transcriber::finalText);
        null.start();
        QVERIFY(!null.isRunning());
        QVERIFY(!null.isModelLoaded(QStringLiteral("/models/ggml-base.bin")));
        QVERIFY(!null.isModelLoaded(QString()));
        QVERIFY(phrases.isModelLoaded(QStringLiteral("/nowhere")));
        for (Transcriber *t :
             {static_cast<Transcriber *>(&null), static_cast<Transcriber *>(&phrases)}) {
            const EngineHealth h = t->takeHealth();
            QCOMPARE(h.activity, 0);
            QCOMPARE(h.rtf, 0.0);
            QCOMPARE(t->recentSpeed(), 0.0);
            QCOMPARE(t->droppedAudioCount(), 0);
            QVERIFY(!t->isOnFallbackInput());
            QVERIFY(!t->needsModel());
        }
        // Runs the event loop, so that a final text queued or timed by the null transcriber would
        // show up.
        QTest::qWait(20);
        QCOMPARE(anyNull.count(), 0);
    }

    // The signal arguments cross threads in queued connections.
    void signalsArriveQueuedFromAWorker()
    {
        NullTranscriber t;
        std::vector<float> gotAudio;
        LineTiming gotTiming;
        // The lambdas run on the test's thread, so the locals they write need no lock.
        connect(
                &t, &Transcriber::audioCaptured, this,
                [&](const std::vector<float> &s) { gotAudio = s; }, Qt::QueuedConnection);
        connect(
                &t, &Transcriber::finalTiming, this, [&](const LineTiming &l) { gotTiming = l; },
                Qt::QueuedConnection);
        QThread *worker = QThread::create([&] {
            Q_EMIT t.audioCaptured({0.25f, -0.5f});
            LineTiming l;
            l.start = 1.5;
            l.end = 7.0;
            l.segments.append({QStringLiteral("amazing grace"), 1.5, 3.0});
            Q_EMIT t.finalTiming(l);
        });
        worker->start();
        // The wait blocks without running the event loop, so nothing is delivered until the QTRY_
        // checks below. The thread must have finished before the delete, because destroying a
        // running QThread ends the program.
        QVERIFY(worker->wait(5000));
        delete worker;
        QTRY_COMPARE(gotAudio.size(), size_t(2));
        QCOMPARE(gotAudio[1], -0.5f);
        QTRY_COMPARE(gotTiming.segments.size(), 1);
        QCOMPARE(gotTiming.end, 7.0);
        QCOMPARE(gotTiming.segments.first().text, QStringLiteral("amazing grace"));
    }
};

QTEST_GUILESS_MAIN(TestTranscribers)
#include "tst_transcribers.moc"
