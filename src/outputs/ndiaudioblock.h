#pragma once

#include <vector>

namespace qiv {

// One block of program audio for NDI: planar 32-bit float, all samples of channel 0, then all of
// channel 1. A block without data is empty.
struct NdiAudioBlock
{
    int sampleRate = 0;
    int channels = 0;
    int samples = 0; // per channel
    int channelStrideBytes = 0; // samples x 4
    std::vector<float> data;

    bool isEmpty() const { return data.empty(); }
};

} // namespace qiv
