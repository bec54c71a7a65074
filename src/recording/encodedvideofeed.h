#pragma once

// Encoded pictures handed from the live stream's encoder to a recording with the same picture,
// so that the two share one encode: the codec parameters once, then every packet from a key
// frame on, until the producer ends the feed (the stream stopped or its encoder went away).

#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <mutex>

struct AVCodecParameters;
struct AVPacket;

namespace qiv {

class EncodedVideoFeed
{
public:
    // params is copied; timeBase is the packets' (num/den); startPts is the packet time stamp
    // that lies at the recording's start.
    EncodedVideoFeed(const AVCodecParameters *params, int timeBaseNum, int timeBaseDen, int fps,
                     qint64 startPts);
    ~EncodedVideoFeed();
    EncodedVideoFeed(const EncodedVideoFeed &) = delete;
    EncodedVideoFeed &operator=(const EncodedVideoFeed &) = delete;

    const AVCodecParameters *parameters() const { return m_parameters; }
    int timeBaseNum() const { return m_timeBaseNum; }
    int timeBaseDen() const { return m_timeBaseDen; }
    int fps() const { return m_fps; }
    qint64 startPts() const { return m_startPts; }

    // Producer, any thread, never blocks: takes the packet (a copy of its own). Packets before
    // the first key frame, and after a drop until the next one, are let go.
    void push(AVPacket *packet);
    // The producer is gone; no packet follows.
    void end();
    bool ended() const;
    // Packets dropped because the consumer fell more than the queue's length behind.
    qint64 dropped() const;
    // Whether a key frame was queued: the pictures from it on reach the consumer.
    bool hadKeyFrame() const;

    // Consumer: waits up to timeoutMs for packets (or the end) and takes all that are queued.
    std::deque<AVPacket *> take(int timeoutMs);

    static constexpr int maxQueued = 300; // ten seconds at 30 frames a second

private:
    AVCodecParameters *m_parameters = nullptr;
    int m_timeBaseNum = 1;
    int m_timeBaseDen = 30;
    int m_fps = 30;
    qint64 m_startPts = 0;

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<AVPacket *> m_queue;
    bool m_waitForKey = true;
    bool m_hadKeyFrame = false;
    bool m_ended = false;
    qint64 m_dropped = 0;
};

} // namespace qiv
