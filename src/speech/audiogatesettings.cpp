#include "speech/audiogatesettings.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qiv {

namespace {

float readFloat(QSettings &settings, const QString &key, float fallback)
{
    bool ok = false;
    const float value = settings.value(key, fallback).toFloat(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

} // namespace

AudioGateSettings readAudioGateSettings()
{
    QSettings settings;
    AudioGateSettings gate;
    gate.enabled = settings.value(QStringLiteral("detection/vadEnabled"), true).toBool();
    const auto [floor, ceiling] = readAudioGateLevels(settings);
    gate.silenceFloor = floor;
    gate.bypassCeiling = ceiling;
    gate.variationThreshold = 0.25f;
    return gate;
}

std::pair<float, float> readAudioGateLevels(QSettings &settings)
{
    float floor = readFloat(settings, QStringLiteral("detection/silenceFloor"), 0.005f);
    float ceiling = readFloat(settings, QStringLiteral("detection/bypassCeiling"), 0.02f);
    if (ceiling > 0.1f)
        ceiling = 0.02f;
    floor = std::clamp(floor, 0.0f, 0.05f);
    ceiling = std::clamp(ceiling, 0.0f, 0.1f);
    if (floor > ceiling - 0.002f) {
        floor = std::max(ceiling - 0.002f, 0.0f);
        if (floor > ceiling - 0.002f)
            ceiling = std::min(floor + 0.002f, 0.1f);
    }
    return {floor, ceiling};
}

float rmsLevel(std::span<const float> samples)
{
    if (samples.empty())
        return 0;
    double sum = 0;
    for (const float s : samples)
        sum += double(s) * s;
    return float(std::sqrt(sum / double(samples.size())));
}

std::vector<float> frameLevels(std::span<const float> samples, int sampleRate)
{
    const size_t n = sampleRate > 0 ? size_t(sampleRate / 50) : 0;
    std::vector<float> levels(n > 0 ? samples.size() / n : 0);
    for (size_t f = 0; f < levels.size(); ++f)
        levels[f] = rmsLevel(samples.subspan(f * n, n));
    return levels;
}

float frameEnergyVariation(std::span<const float> samples, int sampleRate)
{
    const std::vector<float> levels = frameLevels(samples, sampleRate);
    return levels.size() < 4 ? 0 : levelVariation(levels);
}

float levelVariation(std::span<const float> levels)
{
    double sum = 0;
    double sumSquares = 0;
    for (const float rms : levels) {
        sum += rms;
        sumSquares += double(rms) * rms;
    }
    const double mean = levels.empty() ? 0 : sum / double(levels.size());
    if (mean <= 1e-9)
        return 0;
    const double variance = std::max(0.0, sumSquares / double(levels.size()) - mean * mean);
    return float(std::sqrt(variance) / mean);
}

bool passesAudioGate(const AudioGateSettings &settings, std::span<const float> samples, float level,
                     int sampleRate)
{
    if (!settings.enabled)
        return true;
    if (samples.empty() || level < settings.silenceFloor)
        return false;
    if (rmsLevel(samples) >= settings.bypassCeiling)
        return true;
    return frameEnergyVariation(samples, sampleRate) >= settings.variationThreshold;
}

} // namespace qiv
