#include "stream/engine/streamaudio.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qiv {

StreamAudioSettings readStreamAudioSettings()
{
    QSettings settings;
    StreamAudioSettings result;
    const int rate = settings.value(QStringLiteral("stream/audioSampleRate"), 48000).toInt();
    result.sampleRate = (rate == 44100) ? 44100 : 48000;
    const int kbps = settings.value(QStringLiteral("stream/audioKbps"), 128).toInt();
    for (int allowed : {128, 160, 192, 256, 320}) {
        if (kbps == allowed)
            result.kbps = kbps;
    }
    return result;
}

void interleaveToInt16(const float *left, const float *right, int frames, std::vector<qint16> &out)
{
    out.resize(size_t(std::max(frames, 0)) * 2);
    for (int i = 0; i < frames; ++i) {
        out[size_t(i) * 2] = qint16(lroundf(std::clamp(left[i], -1.0f, 1.0f) * 32767.0f));
        out[size_t(i) * 2 + 1] = qint16(lroundf(std::clamp(right[i], -1.0f, 1.0f) * 32767.0f));
    }
}

void StreamAudioResampler::configure(int from, int to)
{
    inRate = from;
    outRate = to;
    step = double(from) / double(to);
    cutoff = std::min(double(to) / double(from), 1.0) * 0.95;
    history.assign(32, 0.0f);
    position = 16;
}

std::vector<qint16> StreamAudioResampler::process(const qint16 *samples, int frames)
{
    std::vector<qint16> out;
    if (inRate == outRate) {
        out.assign(samples, samples + size_t(std::max(frames, 0)) * 2);
        return out;
    }
    history.reserve(history.size() + size_t(frames) * 2);
    for (int i = 0; i < frames * 2; ++i)
        history.push_back(samples[i] / 32768.0f);
    out.reserve((size_t(frames / step) + 4) * 2);
    const auto n = qint64(history.size() / 2);
    constexpr double pi = std::numbers::pi;
    while (position + 16 < double(n)) {
        const auto c = qint64(std::floor(position));
        double sumL = 0, sumR = 0;
        for (qint64 i = c - 15; i <= c + 16; ++i) {
            const double d = position - double(i);
            const double h = (d + 16) / 32;
            const double w = (h <= 0 || h >= 1)
                                     ? 0
                                     : 0.42 - 0.5 * std::cos(2 * pi * h) + 0.08 * std::cos(4 * pi * h);
            const double x = cutoff * d;
            const double sinc = std::abs(x) < 1e-12 ? 1 : std::sin(pi * x) / (pi * x);
            const double weight = sinc * cutoff * w;
            if (i < 0 || i >= n)
                continue;
            sumL += weight * history[size_t(i) * 2];
            sumR += weight * history[size_t(i) * 2 + 1];
        }
        out.push_back(qint16(std::lround(std::clamp(sumL, -1.0, 1.0) * 32767)));
        out.push_back(qint16(std::lround(std::clamp(sumR, -1.0, 1.0) * 32767)));
        position += step;
    }
    const auto g = qint64(std::floor(position));
    if (g >= 17) {
        history.erase(history.begin(), history.begin() + (g - 16) * 2);
        position -= double(g - 16);
    }
    return out;
}

} // namespace qiv
