#pragma once

#include <span>
#include <utility>
#include <vector>

class QSettings;

namespace qiv {

// The audio gate a decode window passes before it is transcribed: too quiet is dropped, loud
// enough passes, and in between only audio whose loudness varies like speech or singing.
struct AudioGateSettings
{
    bool enabled = true;
    float silenceFloor = 0.005f;
    float bypassCeiling = 0.02f;
    float variationThreshold = 0.25f;
};

// "detection/vadEnabled" and the two levels of readAudioGateLevels, from the settings.
AudioGateSettings readAudioGateSettings();
// (silence floor, bypass ceiling), limited so that the floor lies at least 0.002 below the
// ceiling.
std::pair<float, float> readAudioGateLevels(QSettings &settings);

float rmsLevel(std::span<const float> samples);
// The RMS of each whole 20 ms frame.
std::vector<float> frameLevels(std::span<const float> samples, int sampleRate);
// Coefficient of variation of the RMS of 20 ms frames; 0 with fewer than four frames.
float frameEnergyVariation(std::span<const float> samples, int sampleRate);
// Coefficient of variation of frame levels (their RMS); 0 when they are silent.
float levelVariation(std::span<const float> levels);
bool passesAudioGate(const AudioGateSettings &settings, std::span<const float> samples, float level,
                     int sampleRate);

} // namespace qiv
