#pragma once

#include "speech/channellist.h"

#include <QAudioFormat>
#include <QByteArray>

#include <vector>

namespace qiv {

// Turns captured bytes into mono 16 kHz floats: decodes the samples, sums the chosen channels
// and resamples linearly. The read position and the last sample read carry from one delivery
// into the next, so the result does not depend on how the audio was cut into deliveries.
class MonoConverter
{
public:
    std::vector<float> convert(const QByteArray &bytes, int sampleRate, int channelCount,
                               QAudioFormat::SampleFormat sampleFormat,
                               const ChannelList &channels);
    void reset();
    // Where the next output falls, in input samples from the start of the next delivery
    // (negative while it waits on a sample beyond it).
    double phase() const { return m_position - double(m_input.size()); }

private:
    int m_rate = 0;
    std::vector<float> m_input; // input the next output still reaches
    double m_position = 0; // the next output's place in m_input
};

} // namespace qiv
