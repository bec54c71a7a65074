#pragma once

#include "speech/channellist.h"

#include <QAudioFormat>
#include <QByteArray>

#include <vector>

namespace qiv {

// Turns captured bytes into mono 16 kHz floats: decodes the samples, sums the chosen channels
// and resamples linearly, carrying the read position from one delivery into the next.
class MonoConverter
{
public:
    std::vector<float> convert(const QByteArray &bytes, int sampleRate, int channelCount,
                               QAudioFormat::SampleFormat sampleFormat,
                               const ChannelList &channels);
    void reset() { m_phase = 0; }
    double phase() const { return m_phase; }

private:
    double m_phase = 0;
};

} // namespace qiv
