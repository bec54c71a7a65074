#include "stream/engine/streamcaptions.h"

#include "speech/streamcaptionfeed.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/avutil.h>
}

#include <cstring>

namespace qiv {

std::vector<uint8_t> addEmulationPrevention(const std::vector<uint8_t> &bytes)
{
    std::vector<uint8_t> out;
    out.reserve(bytes.size() + bytes.size() / 2);
    int zeros = 0;
    for (const uint8_t byte : bytes) {
        if (zeros >= 2 && byte <= 3) {
            out.push_back(0x03);
            zeros = 0;
        }
        out.push_back(byte);
        zeros = byte == 0 ? zeros + 1 : 0;
    }
    return out;
}

std::vector<uint8_t> captionSeiNal(const std::vector<uint8_t> &payload, bool hevc)
{
    std::vector<uint8_t> body{0x04};
    size_t size = payload.size();
    while (size >= 255) {
        body.push_back(0xFF);
        size -= 255;
    }
    body.push_back(uint8_t(size));
    body.insert(body.end(), payload.begin(), payload.end());
    body.push_back(0x80);
    std::vector<uint8_t> nal = hevc ? std::vector<uint8_t>{0x4E, 0x01} : std::vector<uint8_t>{0x06};
    const std::vector<uint8_t> escaped = addEmulationPrevention(body);
    nal.insert(nal.end(), escaped.begin(), escaped.end());
    return nal;
}

std::vector<std::pair<size_t, size_t>> findStartCodes(const std::vector<uint8_t> &bytes)
{
    std::vector<std::pair<size_t, size_t>> codes;
    size_t i = 0;
    while (i + 2 < bytes.size()) {
        if (bytes[i] == 0 && bytes[i + 1] == 0 && bytes[i + 2] == 1) {
            const size_t payload = i + 3;
            if (payload < bytes.size())
                codes.emplace_back((i > 0 && bytes[i - 1] == 0) ? i - 1 : i, payload);
            i = payload;
        } else {
            ++i;
        }
    }
    return codes;
}

std::vector<uint8_t> insertSeiBeforeSlice(const std::vector<uint8_t> &bytes,
                                          const std::vector<uint8_t> &nal, bool hevc)
{
    const auto codes = findStartCodes(bytes);
    if (codes.empty())
        return {};
    size_t point = bytes.size();
    for (const auto &[unit, payload] : codes) {
        const uint8_t header = bytes[payload];
        const bool slice = hevc ? ((header >> 1) & 0x3F) < 32
                                : ((header & 0x1F) >= 1 && (header & 0x1F) <= 5);
        if (slice) {
            point = unit;
            break;
        }
    }
    std::vector<uint8_t> out(bytes.begin(), bytes.begin() + ptrdiff_t(point));
    out.insert(out.end(), {0x00, 0x00, 0x00, 0x01});
    out.insert(out.end(), nal.begin(), nal.end());
    out.insert(out.end(), bytes.begin() + ptrdiff_t(point), bytes.end());
    return out;
}

void embedCaptions(AVPacket *packet, int timeBaseNum, int timeBaseDen, double fps, bool hevc,
                   RtmpEncode *encode)
{
    StreamCaptionFeed &feed = StreamCaptionFeed::instance();
    if (!packet || packet->size <= 0 || !feed.isActive())
        return;
    double ptsSeconds = 0.0;
    if (packet->pts != AV_NOPTS_VALUE && timeBaseDen >= 1)
        ptsSeconds = double(packet->pts) * timeBaseNum / timeBaseDen;
    const auto data = feed.ccDataForFrame(encode, ptsSeconds, fps);
    if (!data)
        return;
    const std::vector<uint8_t> original(packet->data, packet->data + packet->size);
    const std::vector<uint8_t> bytes
            = insertSeiBeforeSlice(original, captionSeiNal(*data, hevc), hevc);
    if (bytes.empty())
        return;
    AVBufferRef *buffer = av_buffer_alloc(bytes.size() + AV_INPUT_BUFFER_PADDING_SIZE);
    if (!buffer)
        return;
    std::memcpy(buffer->data, bytes.data(), bytes.size());
    std::memset(buffer->data + bytes.size(), 0, AV_INPUT_BUFFER_PADDING_SIZE);
    av_buffer_unref(&packet->buf);
    packet->buf = buffer;
    packet->data = buffer->data;
    packet->size = int(bytes.size());
}

} // namespace qiv
