/*
 * Holds a CaptureQueue's worker at a gate while deliveries pile up, then opens the gate and checks
 * that what was dropped and what the worker took add up. Each data row sets the queue's two bounds
 * and the length of the stall. The stall is not waited out: its deliveries are pushed in one go,
 * 50 for each second.
 */
#include "speech/capturequeue.h"

#include <QtTest>

#include <condition_variable>
#include <mutex>

using namespace qiv;

// The queue between a capture and a stalled processing thread: what waits and what is dropped.
class TestCaptureQueue : public QObject
{
    Q_OBJECT

private slots:
    void stalledDecoder_data();
    void stalledDecoder();
};

void TestCaptureQueue::stalledDecoder_data()
{
    QTest::addColumn<int>("maxChunks");
    QTest::addColumn<double>("maxSeconds");
    QTest::addColumn<double>("stallSeconds");
    QTest::addColumn<int>("dropped");

    // 20 ms deliveries of 48 kHz stereo float, as the sound server gives them.
    QTest::newRow("a long stall within the seconds bound loses nothing")
            << 100000 << 30.0 << 25.0 << 0;
    // 40 s make 2000 deliveries and 30 s hold 1500 of them, so 500 are dropped.
    QTest::newRow("past the seconds bound the oldest go") << 100000 << 30.0 << 40.0 << 500;
    // Zero seconds sets no time bound here: of 500 deliveries 256 stay and 244 go.
    QTest::newRow("a chunk bound alone counts deliveries") << 256 << 0.0 << 10.0 << 244;
}

void TestCaptureQueue::stalledDecoder()
{
    QFETCH(int, maxChunks);
    QFETCH(double, maxSeconds);
    QFETCH(double, stallSeconds);
    QFETCH(int, dropped);

    CaptureQueue queue(size_t(maxChunks), maxSeconds);
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    double takenSeconds = 0;
    int takes = 0;
    // The worker waits at the gate before its first take, so the pushes below meet a queue that
    // nothing drains.
    queue.start("qiv-test-queue", [&] {
        {
            std::unique_lock lock(mutex);
            released.wait(lock, [&] { return release; });
        }
        std::deque<CapturedChunk> chunks;
        while (queue.take(chunks)) {
            for (const CapturedChunk &chunk : chunks)
                takenSeconds += double(chunk.bytes.size()) / (48000 * 2 * 4);
            ++takes;
            queue.done();
        }
    });
    const int deliveries = int(stallSeconds * 50);
    for (int i = 0; i < deliveries; ++i)
        queue.push({QByteArray(48000 / 50 * 2 * 4, '\0'), 48000, 2, QAudioFormat::Float, {}, 0});
    QCOMPARE(queue.droppedCount(), dropped);
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    released.notify_all();
    QVERIFY(queue.waitIdle(std::chrono::steady_clock::now() + std::chrono::seconds(10)));
    queue.stop();
    // One take hands over the whole backlog, however long it grew.
    QCOMPARE(takes, 1);
    QCOMPARE(qRound(takenSeconds * 50), deliveries - dropped);
}

QTEST_GUILESS_MAIN(TestCaptureQueue)
#include "tst_capturequeue.moc"
