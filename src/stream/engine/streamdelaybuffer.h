#pragma once

// The broadcast delay: encoded packets held back until delaySeconds after their picture was
// handed to the encoder (or after they were encoded, for audio), then sent in arrival order.

#include <QtGlobal>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

struct AVCodecContext;
struct AVPacket;

namespace qiv {

struct RtmpEncode;

struct DelayedPacket
{
    double due = 0.0;
    AVPacket *packet = nullptr;
    bool video = false;
    std::shared_ptr<RtmpEncode> encode;
    AVCodecContext *audioContext = nullptr;
};

class StreamDelayBuffer
{
public:
    explicit StreamDelayBuffer(double delaySeconds);
    ~StreamDelayBuffer();
    StreamDelayBuffer(const StreamDelayBuffer &) = delete;
    StreamDelayBuffer &operator=(const StreamDelayBuffer &) = delete;

    double delaySeconds() const { return m_delaySeconds; }
    // Holds a clone of the packet. A video packet whose pts is in frameTimes is due delay
    // seconds after its picture went to the encoder (that entry is removed).
    void enter(const AVPacket *packet, bool video, const std::shared_ptr<RtmpEncode> &encode,
               AVCodecContext *audioContext, double now,
               std::deque<std::pair<qint64, double>> *frameTimes);
    // The entries due at now, from the front; a later entry waits for those before it.
    std::vector<DelayedPacket> takeDue(double now);
    int count() const { return int(m_packets.size()); }

private:
    double m_delaySeconds;
    std::deque<DelayedPacket> m_packets;
};

} // namespace qiv
