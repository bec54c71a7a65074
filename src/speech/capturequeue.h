#pragma once

#include "speech/channellist.h"

#include <QAudioFormat>
#include <QByteArray>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace qiv {

class AudioCapture;
class Transcriber;

// One block of raw audio as the capture delivered it, or as it was fed by hand.
struct CapturedChunk
{
    QByteArray bytes;
    int sampleRate = 16000;
    int channelCount = 1;
    QAudioFormat::SampleFormat sampleFormat = QAudioFormat::Float;
    ChannelList channels;
    quint64 captureNumber = 0; // the capture it came from
};

// The audio between a transcriber's capture and its processing thread: chunks wait under a lock
// (the oldest goes once more than `maxChunks` wait) and the processing thread, which this piece
// starts and joins, takes all that wait at once.
class CaptureQueue
{
public:
    explicit CaptureQueue(size_t maxChunks)
        : m_maxChunks(maxChunks)
    { }
    ~CaptureQueue() { stop(); }
    CaptureQueue(const CaptureQueue &) = delete;
    CaptureQueue &operator=(const CaptureQueue &) = delete;

    // A capture owned by `owner` (GUI thread) whose audio is queued here; its losses and
    // recoveries are the owner's `captureLost` and `captureRecovered`.
    AudioCapture *makeCapture(Transcriber *owner, bool followDetectionInput);

    // Empties the queue and runs `loop` on a thread named `name` until `stop`.
    void start(const char *name, std::function<void()> loop);
    // Asks the loop to end, joins it and empties the queue.
    void stop();

    // Any thread.
    void push(CapturedChunk chunk);
    // The chunks dropped to make room since this queue was made.
    int droppedCount() const { return m_dropped.load(); }

    // Processing thread: waits until chunks wait, `stop` is asked or `wake` (called under the
    // lock) holds, and takes the waiting chunks; false once stop is asked. The chunks count as
    // being decoded until `done`.
    bool take(std::deque<CapturedChunk> &chunks, const std::function<bool()> &wake = {});
    void done();
    // Wakes the processing thread to call its `wake` again, and the idle waiters.
    void notify();
    // Until nothing waits, nothing is being decoded and `idle` (called under the lock) holds;
    // false at the deadline.
    bool waitIdle(std::chrono::steady_clock::time_point deadline,
                  const std::function<bool()> &idle = {});

private:
    const size_t m_maxChunks;
    std::mutex m_mutex;
    std::condition_variable m_condition;
    std::deque<CapturedChunk> m_chunks;
    bool m_stopRequested = false;
    bool m_busy = false;
    std::atomic<int> m_dropped{0};
    std::thread m_thread;
};

} // namespace qiv
