#include "stream/extras/isoprogramaudiooutput.h"

#include "recording/isorecorder.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qiv {

ISOProgramAudioOutput::ISOProgramAudioOutput(ISORecorder *recorder)
    : m_recorder(recorder)
{
}

void ISOProgramAudioOutput::pushProgramAudio(const float *left, const float *right, int frames)
{
    std::lock_guard lock(m_mutex);
    if (!m_recorder || frames <= 0 || m_recorder->state() != RecordingState::Recording)
        return;
    std::vector<qint16> samples(size_t(frames) * 2);
    const auto toInt = [](float value) {
        return qint16(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    };
    for (int i = 0; i < frames; ++i) {
        samples[size_t(i) * 2] = toInt(left[i]);
        samples[size_t(i) * 2 + 1] = toInt(right[i]);
    }
    m_recorder->pushAudio(samples.data(), frames);
}

void ISOProgramAudioOutput::detach()
{
    std::lock_guard lock(m_mutex);
    m_recorder = nullptr;
}

} // namespace qiv
