#include "speech/capturequeue.h"

#include "speech/audiocapture.h"
#include "speech/transcriber.h"

#include <pthread.h>

#include <algorithm>

namespace qiv {

double chunkSeconds(const CapturedChunk &chunk)
{
    const int sampleBytes = chunk.sampleFormat == QAudioFormat::UInt8   ? 1
                            : chunk.sampleFormat == QAudioFormat::Int16 ? 2
                                                                        : 4;
    const qint64 perSecond = qint64(std::max(chunk.sampleRate, 1))
                             * std::max(chunk.channelCount, 1) * sampleBytes;
    return double(chunk.bytes.size()) / double(perSecond);
}

AudioCapture *CaptureQueue::makeCapture(Transcriber *owner, bool followDetectionInput)
{
    auto *capture = new AudioCapture(followDetectionInput, owner);
    QObject::connect(capture, &AudioCapture::captureLost, owner, &Transcriber::captureLost);
    QObject::connect(capture, &AudioCapture::captureRecovered, owner,
                     &Transcriber::captureRecovered);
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
        std::lock_guard lock(m_mutex);
        m_stopRequested = false;
        m_chunks.clear();
        m_waitingSeconds = 0;
    }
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
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard lock(m_mutex);
    m_chunks.clear();
    m_waitingSeconds = 0;
    m_busy = false;
}

void CaptureQueue::push(CapturedChunk chunk)
{
    {
        std::lock_guard lock(m_mutex);
        m_waitingSeconds += chunkSeconds(chunk);
        m_chunks.push_back(std::move(chunk));
        // The sum's rounding never drops a chunk that fits.
        while (m_chunks.size() > 1 && m_waitingSeconds > m_maxSeconds + 1e-6) {
            m_waitingSeconds -= chunkSeconds(m_chunks.front());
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
    if (m_stopRequested)
        return false;
    chunks.swap(m_chunks);
    m_chunks.clear();
    m_waitingSeconds = 0;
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

double CaptureQueue::waitingSeconds()
{
    std::lock_guard lock(m_mutex);
    return m_waitingSeconds;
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
