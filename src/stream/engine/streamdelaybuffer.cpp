#include "stream/engine/streamdelaybuffer.h"

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/avutil.h>
}

#include <QtGlobal>

#include <algorithm>

namespace qiv {

StreamDelayBuffer::StreamDelayBuffer(double delaySeconds)
    : m_delaySeconds(std::clamp(delaySeconds, 0.0, 60.0))
{ }

StreamDelayBuffer::~StreamDelayBuffer()
{
    for (DelayedPacket &entry : m_packets)
        av_packet_free(&entry.packet);
}

void StreamDelayBuffer::enter(const AVPacket *packet, bool video,
                              const std::shared_ptr<RtmpEncode> &encode,
                              AVCodecContext *audioContext, double now,
                              std::deque<std::pair<qint64, double>> *frameTimes)
{
    double taken = now;
    if (video && packet->pts != AV_NOPTS_VALUE && frameTimes) {
        const auto found
                = std::find_if(frameTimes->begin(), frameTimes->end(),
                               [packet](const auto &entry) { return entry.first == packet->pts; });
        if (found != frameTimes->end()) {
            taken = std::min(found->second, now);
            frameTimes->erase(found);
        }
    }
    AVPacket *clone = av_packet_clone(packet);
    if (!clone)
        return;
    m_packets.push_back(DelayedPacket{taken + m_delaySeconds, clone, video,
                                      video ? encode : nullptr, video ? nullptr : audioContext});
}

std::vector<DelayedPacket> StreamDelayBuffer::takeDue(double now)
{
    std::vector<DelayedPacket> due;
    while (!m_packets.empty() && m_packets.front().due <= now) {
        due.push_back(std::move(m_packets.front()));
        m_packets.pop_front();
    }
    return due;
}

} // namespace qiv
