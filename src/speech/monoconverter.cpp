#include "speech/monoconverter.h"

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

    const double ratio = double(sampleRate) / 16000.0;
    const double n = double(samples.size());
    std::vector<float> out;
    out.reserve(size_t(n / ratio) + 2);
    double position = m_phase;
    while (position + 1 < n) {
        const size_t i = size_t(position);
        const double frac = position - std::floor(position);
        out.push_back(float(samples[i] * (1.0 - frac) + samples[i + 1] * frac));
        position += ratio;
    }
    m_phase = std::max(0.0, position - n);
    return out;
}

} // namespace qiv
