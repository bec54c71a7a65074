#include "recording/encodedvideofeed.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <chrono>

namespace qiv {

EncodedVideoFeed::EncodedVideoFeed(const AVCodecParameters *params, int timeBaseNum,
                                   int timeBaseDen, int fps, qint64 startPts)
    : m_timeBaseNum(timeBaseNum > 0 ? timeBaseNum : 1)
    , m_timeBaseDen(timeBaseDen > 0 ? timeBaseDen : 30)
    , m_fps(fps > 0 ? fps : 30)
    , m_startPts(startPts)
{
    m_parameters = avcodec_parameters_alloc();
    if (m_parameters && params)
        avcodec_parameters_copy(m_parameters, params);
}

EncodedVideoFeed::~EncodedVideoFeed()
{
    for (AVPacket *packet : m_queue)
        av_packet_free(&packet);
    avcodec_parameters_free(&m_parameters);
}

void EncodedVideoFeed::push(AVPacket *packet)
{
    if (!packet)
        return;
    {
        std::lock_guard locker(m_lock);
        const bool key = packet->flags & AV_PKT_FLAG_KEY;
        if (m_ended || (m_waitForKey && !key)) {
            av_packet_free(&packet);
            return;
        }
        m_waitForKey = false;
        m_hadKeyFrame = true;
        if (int(m_queue.size()) >= maxQueued) {
            // The file fell far behind: what is queued goes, and the next key frame restarts it.
            m_dropped += qint64(m_queue.size()) + 1;
            for (AVPacket *old : m_queue)
                av_packet_free(&old);
            m_queue.clear();
            av_packet_free(&packet);
            m_waitForKey = true;
            return;
        }
        m_queue.push_back(packet);
    }
    m_wake.notify_one();
}

void EncodedVideoFeed::end()
{
    {
        std::lock_guard locker(m_lock);
        m_ended = true;
    }
    m_wake.notify_all();
}

bool EncodedVideoFeed::ended() const
{
    std::lock_guard locker(m_lock);
    return m_ended;
}

bool EncodedVideoFeed::hadKeyFrame() const
{
    std::lock_guard locker(m_lock);
    return m_hadKeyFrame;
}

qint64 EncodedVideoFeed::dropped() const
{
    std::lock_guard locker(m_lock);
    return m_dropped;
}

std::deque<AVPacket *> EncodedVideoFeed::take(int timeoutMs)
{
    std::unique_lock locker(m_lock);
    m_wake.wait_for(locker, std::chrono::milliseconds(timeoutMs),
                    [this] { return !m_queue.empty() || m_ended; });
    std::deque<AVPacket *> taken;
    taken.swap(m_queue);
    return taken;
}

} // namespace qiv
