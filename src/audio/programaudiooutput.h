#pragma once

namespace qiv {

// Receiver of the program mix: 48 kHz planar float blocks. Every call comes on the mixer
// thread; an implementation that hands samples to another thread guards its own state.
class ProgramAudioOutput
{
public:
    virtual ~ProgramAudioOutput() = default;

    virtual void pushProgramAudio(const float *left, const float *right, int frames) = 0;
    // Aligned outputs only: whether the separate microphone and program tracks are wanted.
    virtual bool wantsProgramTracks() = 0;
    virtual void pushProgramTracks(const float *micLeft, const float *micRight,
                                   const float *progLeft, const float *progRight, int frames)
            = 0;
};

} // namespace qiv
