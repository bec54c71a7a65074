#pragma once

// Captures what a program audio mix hands to an output, on the thread that mixes.

#include "audio/programaudiooutput.h"

#include <vector>

namespace qiv::test {

struct ProgramAudioCapture : ProgramAudioOutput
{
    std::vector<float> left, right;
    void pushProgramAudio(const float *l, const float *r, int frames) override
    {
        left.insert(left.end(), l, l + frames);
        right.insert(right.end(), r, r + frames);
    }
    bool wantsProgramTracks() override { return false; }
    void pushProgramTracks(const float *, const float *, const float *, const float *, int) override
    {
    }
};

} // namespace qiv::test
