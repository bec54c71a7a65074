/*
 * Passes captured audio to one processing thread through a bounded queue. The loop given to
 * `start` calls `take` until it returns false and `done` after each batch, or `waitIdle` would go
 * on seeing it as busy. The processing thread and the idle waiters share one condition variable,
 * so wakes go to all of them.
 */
#include "speech/capturequeue.h"

#include "speech/audiocapture.h"
#include "speech/transcriber.h"

#include <pthread.h>

namespace qiv {

AudioCapture *CaptureQueue::makeCapture(Transcriber *owner, bool followDetectionInput)
{
    auto *capture = new AudioCapture(followDetectionInput, owner);
    QObject::connect(capture, &AudioCapture::captureLost, owner, &Transcriber::captureLost);
    QObject::connect(capture, &AudioCapture::captureRecovered, owner,
                     &Transcriber::captureRecovered);
    // The lambda pushes into this queue but the connection lives with `owner` and the capture, so
    // the queue must last as long as audio can be delivered.
    QObject::connect(capture, &AudioCapture::audioReady, owner,
                     [this, capture](const QByteArray &bytes) {
                         const AudioCapture::Format format = capture->format();
                         CapturedChunk chunk;
                         chunk.bytes = bytes;
                         chunk.sampleRate = format.sampleRate;
                         chunk.channelCount = format.channelCount;
                         chunk.sampleFormat = format.sampleFormat;
                         chunk.channels = format.channels;
                         chunk.captureNumber = capture->captureNumber();
                         push(std::move(chunk));
                     });
    return capture;
}

void CaptureQueue::start(const char *name, std::function<void()> loop)
{
    {
        // Reset before the thread exists, or the loop could see the stop request of the previous
        // run and end at once.
        std::lock_guard lock(m_mutex);
        m_stopRequested = false;
        m_chunks.clear();
    }
    // An earlier thread must have been joined by `stop`: assigning over a running std::thread ends
    // the program. `name` is kept as a pointer, so its text must live until the thread has used
    // it.
    m_thread = std::thread([name, loop = std::move(loop)] {
        pthread_setname_np(pthread_self(), name);
        loop();
    });
}

void CaptureQueue::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopRequested = true;
    }
    m_condition.notify_all();
    // Joined without the lock, which the loop needs to leave `take`. The check lets `stop` run
    // twice or without a `start`.
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard lock(m_mutex);
    m_chunks.clear();
    // The loop may have ended between `take` and `done`.
    m_busy = false;
}

void CaptureQueue::push(CapturedChunk chunk)
{
    {
        std::lock_guard lock(m_mutex);
        m_chunks.push_back(std::move(chunk));
        while (m_chunks.size() > m_maxChunks) {
            m_chunks.pop_front();
            m_dropped.fetch_add(1);
        }
    }
    m_condition.notify_all();
}

bool CaptureQueue::take(std::deque<CapturedChunk> &chunks, const std::function<bool()> &wake)
{
    std::unique_lock lock(m_mutex);
    m_condition.wait(lock, [this, &wake] {
        return m_stopRequested || !m_chunks.empty() || (wake && wake());
    });
    // A stop request wins over waiting chunks, which `stop` then discards.
    if (m_stopRequested)
        return false;
    chunks.swap(m_chunks);
    // The swap put the caller's old contents into the queue; they must not be taken again.
    m_chunks.clear();
    m_busy = true;
    return true;
}

void CaptureQueue::done()
{
    {
        std::lock_guard lock(m_mutex);
        m_busy = false;
    }
    m_condition.notify_all();
}

void CaptureQueue::notify()
{
    // Taking the lock orders this wake after a waiter's look at its condition.
    { std::lock_guard lock(m_mutex); }
    m_condition.notify_all();
}

bool CaptureQueue::waitIdle(std::chrono::steady_clock::time_point deadline,
                            const std::function<bool()> &idle)
{
    std::unique_lock lock(m_mutex);
    return m_condition.wait_until(lock, deadline, [this, &idle] {
        return m_chunks.empty() && !m_busy && (!idle || idle());
    });
}

} // namespace qiv
