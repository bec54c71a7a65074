#include "speech/capturequeue.h"
#include "speech/nulltranscriber.h"
#include "speech/samplephrasestranscriber.h"
#include "support/fakeclock.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <condition_variable>
#include <mutex>

using namespace qiv;

class TestTranscribers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A processing thread that stalls (a busy machine) finds the audio that came meanwhile
    // waiting, bounded by its length and not by how finely the capture cut it: half a minute
    // is kept whole, and past it the oldest audio goes first.
    void captureQueueKeepsHalfAMinuteForAStalledListener_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("chunkMs");
        QTest::addColumn<int>("pushedMs");
        QTest::addColumn<int>("keptMs");
        const int int16 = int(QAudioFormat::Int16);
        const int float32 = int(QAudioFormat::Float);
        QTest::newRow("8 s in 20 ms pieces") << 16000 << 1 << int16 << 20 << 8000 << 8000;
        QTest::newRow("16 s in 10 ms stereo pieces")
                << 48000 << 2 << float32 << 10 << 16000 << 16000;
        QTest::newRow("40 s in 50 ms pieces") << 16000 << 1 << int16 << 50 << 40000 << 30000;
        QTest::newRow("40 s in 20 ms stereo pieces")
                << 44100 << 2 << float32 << 20 << 40000 << 30000;
        QTest::newRow("40 s in 1 s pieces") << 48000 << 1 << float32 << 1000 << 40000 << 30000;
    }

    void captureQueueKeepsHalfAMinuteForAStalledListener()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, format);
        QFETCH(int, chunkMs);
        QFETCH(int, pushedMs);
        QFETCH(int, keptMs);
        const int sampleBytes = format == int(QAudioFormat::Int16) ? 2 : 4;
        const qsizetype chunkBytes = qsizetype(rate) * channels * sampleBytes * chunkMs / 1000;

        std::mutex mutex;
        std::condition_variable resumed;
        bool stalled = true;
        std::vector<quint64> taken; // the pieces' numbers, in the order taken
        double takenSeconds = 0;
        CaptureQueue queue(30.0); // joins the listener before what it touches goes
        queue.start("tst-listener", [&] {
            {
                std::unique_lock lock(mutex);
                resumed.wait(lock, [&] { return !stalled; });
            }
            std::deque<CapturedChunk> chunks;
            while (queue.take(chunks)) {
                for (const CapturedChunk &chunk : chunks) {
                    taken.push_back(chunk.captureNumber);
                    takenSeconds += chunkSeconds(chunk);
                }
                chunks.clear();
                queue.done();
            }
        });
        const int pushed = pushedMs / chunkMs;
        for (int i = 0; i < pushed; ++i) {
            CapturedChunk chunk;
            chunk.bytes = QByteArray(chunkBytes, '\0');
            chunk.sampleRate = rate;
            chunk.channelCount = channels;
            chunk.sampleFormat = QAudioFormat::SampleFormat(format);
            chunk.captureNumber = quint64(i + 1);
            queue.push(std::move(chunk));
        }
        const double waiting = queue.waitingSeconds();
        {
            std::lock_guard lock(mutex);
            stalled = false;
        }
        resumed.notify_all();
        QVERIFY(queue.waitIdle(std::chrono::steady_clock::now() + std::chrono::seconds(30)));
        queue.stop();

        QCOMPARE(qRound(waiting * 1000), keptMs);
        const int kept = keptMs / chunkMs;
        QCOMPARE(queue.droppedCount(), pushed - kept);
        QCOMPARE(qRound(takenSeconds * 1000), keptMs);
        QCOMPARE(int(taken.size()), kept);
        // The newest audio, in order.
        for (int i = 0; i < kept; ++i)
            QCOMPARE(taken[size_t(i)], quint64(pushed - kept + 1 + i));
        QCOMPARE(queue.waitingSeconds(), 0.0);
    }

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
        QCOMPARE(events.size(), 2);
        // One phrase every four seconds, round the cycle.
        clock.advance(7 * 4000);
        QCOMPARE(events.size(), 16);
        const QStringList phrases = t.phrases();
        QCOMPARE(phrases.size(), 7);
        QCOMPARE(phrases.first(), QStringLiteral("gentle river how bright the morning"));
        QCOMPARE(phrases.last(), QStringLiteral("let us read from romans eight twenty eight"));
        for (int tick = 0; tick < 8; ++tick) {
            QCOMPARE(events.at(2 * tick), "P:" + phrases.at(tick % 7));
            QCOMPARE(events.at(2 * tick + 1), "F:" + phrases.at(tick % 7));
        }
        QCOMPARE(timing.count(), 0);
        QCOMPARE(audio.count(), 0);
        t.stop();
        QVERIFY(!t.isRunning());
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
        QTest::qWait(20);
        QCOMPARE(anyNull.count(), 0);
    }

    // The signal arguments cross threads in queued connections.
    void signalsArriveQueuedFromAWorker()
    {
        NullTranscriber t;
        std::vector<float> gotAudio;
        LineTiming gotTiming;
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
