#include "speech/monoconverter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qiv {

namespace {

template<typename T>
std::vector<float> decode(const QByteArray &bytes, float (*toFloat)(T))
{
    const size_t count = size_t(bytes.size()) / sizeof(T);
    std::vector<float> out(count);
    for (size_t i = 0; i < count; ++i) {
        T v;
        std::memcpy(&v, bytes.constData() + i * sizeof(T), sizeof(T));
        out[i] = toFloat(v);
    }
    return out;
}

} // namespace

std::vector<float> MonoConverter::convert(const QByteArray &bytes, int sampleRate, int channelCount,
                                          QAudioFormat::SampleFormat sampleFormat,
                                          const ChannelList &channels)
{
    if (bytes.isEmpty() || sampleRate <= 0)
        return {};
    std::vector<float> samples;
    switch (sampleFormat) {
    case QAudioFormat::UInt8:
        samples = decode<uint8_t>(bytes, [](uint8_t v) { return (float(v) - 128.0f) / 128.0f; });
        break;
    case QAudioFormat::Int16:
        samples = decode<int16_t>(bytes, [](int16_t v) { return float(v) / 32768.0f; });
        break;
    case QAudioFormat::Int32:
        samples = decode<int32_t>(bytes, [](int32_t v) { return float(double(v) / 2147483648.0); });
        break;
    case QAudioFormat::Float:
        samples = decode<float>(bytes, [](float v) { return v; });
        break;
    default:
        return {};
    }
    channelCount = std::max(channelCount, 1);
    if (channelCount > 1) {
        const int frames = int(samples.size() / size_t(channelCount));
        std::vector<float> mono(static_cast<size_t>(frames));
        mixToMonoFloat(samples.data(), frames, channelCount, mono.data(), channels);
        samples.swap(mono);
    }
    if (sampleRate == 16000)
        return samples;
    if (sampleRate != m_rate) {
        reset();
        m_rate = sampleRate;
    }

    m_input.insert(m_input.end(), samples.begin(), samples.end());
    const double ratio = double(sampleRate) / 16000.0;
    const qsizetype n = qsizetype(m_input.size());
    std::vector<float> out;
    out.reserve(size_t(double(samples.size()) / ratio) + 2);
    // An output between two samples waits for the second when it is in the next delivery.
    while (m_position + 1 < double(n)) {
        const qsizetype i = qsizetype(m_position);
        const double frac = m_position - double(i);
        out.push_back(float(m_input[size_t(i)] * (1.0 - frac) + m_input[size_t(i + 1)] * frac));
        m_position += ratio;
    }
    // Let go of what no later output reaches.
    const qsizetype passed = std::min(n, qsizetype(m_position));
    m_input.erase(m_input.begin(), m_input.begin() + passed);
    m_position -= double(passed);
    return out;
}

void MonoConverter::reset()
{
    m_rate = 0;
    m_input.clear();
    m_position = 0;
}

} // namespace qiv
