#pragma once

#include "audio/noisesuppressor.h"
#include "audio/programaudiosettings.h"
#include "audio/tonefilter.h"

#include <QString>

#include <array>

namespace qiv {

// What the audio input may hear of the program's own sound.
enum class FeedbackRisk { none = 0, loopbackOfQIVOutput = 1, loopbackInput = 2, sameDevice = 3 };

const char *feedbackRiskName(FeedbackRisk risk);
// The physical device of a description: the text in its closing parentheses, else all of it,
// trimmed and lower-cased ("Speakers (Desk Audio)" gives "desk audio").
QString deviceNameKey(const QString &description);
FeedbackRisk classifyFeedback(const QString &inKey, const QString &inputName, const QString &outKey,
                              bool qivSoundOn, bool inputOn);

// Two channels through one biquad each, sharing the coefficients.
struct StereoBiquad
{
    BiquadCoefficients c;
    std::array<double, 2> left{}, right{};

    void process(float *l, float *r, int n);
    void clearState()
    {
        left = {};
        right = {};
    }
};

class NoiseGate
{
public:
    static constexpr int holdFrames = 7200;

    void process(float *left, float *right, int n);
    void reset();

    double thresholdDb = -45;
    double envelope = 0;
    double gain = 0.01;
    int hold = 0;
    bool open = false;
};

// Low shelf at 120 Hz, peak at 1 kHz, high shelf at 8 kHz.
class MicEq
{
public:
    MicEq();
    // Replaces the coefficients and keeps the filter states.
    void setGains(double low, double mid, double high);
    void process(float *left, float *right, int n);

private:
    std::array<StereoBiquad, 3> m_sections;
};

struct CompressorParameters
{
    double threshold = -24;
    double ratio = 3;
    double knee = 6;
    double attackMs = 5;
    double releaseMs = 150;
    double makeup = 6;
};

CompressorParameters compressorPreset(MicCompressor preset);

class Compressor
{
public:
    // The static curve: the output level of an input level, in dB, before makeup.
    static double curve(const CompressorParameters &p, double level);
    void process(float *left, float *right, int n);

    CompressorParameters parameters;
    double smoothed = 0; // gain change in dB
};

// The clean-up of the audio input: high-pass, noise suppression, gate, EQ, compressor.
class MicChain
{
public:
    MicChain();
    void configure(const MicProcessingSettings &settings);
    void process(float *left, float *right, int n);
    bool isNeutral() const;
    void setHighPass(double hz);

    const MicProcessingSettings &settings() const { return m_settings; }
    bool noiseSuppressionOn() const { return m_settings.noiseSuppression != NoiseSuppression::off; }
    bool gateOpen() const { return !m_settings.gateOn || m_gate.open; }

    NoiseSuppressor &suppressor() { return m_suppressor; }
    NoiseGate &gate() { return m_gate; }
    Compressor &compressor() { return m_compressor; }

private:
    MicProcessingSettings m_settings;
    std::array<StereoBiquad, 2> m_highPass;
    NoiseSuppressor m_suppressor;
    NoiseGate m_gate;
    MicEq m_eq;
    Compressor m_compressor;
};

} // namespace qiv
