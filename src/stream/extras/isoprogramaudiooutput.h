#pragma once

#include "audio/programaudiooutput.h"

#include <mutex>

namespace qiv {

class ISORecorder;

// The program mix's receiver for the ISO files: 16-bit stereo into ISORecorder::pushAudio,
// which only queues. detach() cuts it off under its mutex.
class ISOProgramAudioOutput final : public ProgramAudioOutput
{
public:
    explicit ISOProgramAudioOutput(ISORecorder *recorder);

    void pushProgramAudio(const float *left, const float *right, int frames) override;
    bool wantsProgramTracks() override { return false; }
    void pushProgramTracks(const float *, const float *, const float *, const float *,
                           int) override
    {
    }
    void detach();

private:
    std::mutex m_mutex;
    ISORecorder *m_recorder = nullptr;
};

} // namespace qiv
