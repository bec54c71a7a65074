#pragma once

// Closed captions inside H.264 and HEVC stream video: the caption SEI and its insertion into
// each encoded packet.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

struct AVPacket;

namespace qiv {

struct RtmpEncode;

// A user-data SEI NAL unit (H.264 type 6 or an HEVC prefix SEI) carrying the payload.
std::vector<uint8_t> captionSeiNal(const std::vector<uint8_t> &payload, bool hevc);
std::vector<uint8_t> addEmulationPrevention(const std::vector<uint8_t> &bytes);
// (unit start, payload start) of every 00 00 01 start code.
std::vector<std::pair<std::size_t, std::size_t>> findStartCodes(const std::vector<uint8_t> &bytes);
// The bytes with the SEI before the first slice; empty when they hold no start code.
std::vector<uint8_t> insertSeiBeforeSlice(const std::vector<uint8_t> &bytes,
                                          const std::vector<uint8_t> &nal, bool hevc);
// Adds this frame's caption data to an encoded packet while closed captions are active.
void embedCaptions(AVPacket *packet, int timeBaseNum, int timeBaseDen, double fps, bool hevc,
                   RtmpEncode *encode);

} // namespace qiv
