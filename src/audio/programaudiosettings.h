#pragma once

#include <QString>

namespace qiv {

// What the program sound sends out; kept under "stream/audio/" by the program audio mix.
struct ProgramAudioSettings
{
    bool qivSoundOn = true;
    double qivLevelDB = 0; // -60 or lower is silence
    bool inputOn = true;
    double inputLevelDB = 0;
    bool muted = false;
    int delayMs = 0; // above 0 holds the sound back against the picture
    int inputLeft = 0; // input channels, counted from 0
    int inputRight = 1;

    ProgramAudioSettings normalised() const;

    friend bool operator==(const ProgramAudioSettings &, const ProgramAudioSettings &) = default;
};

enum class NoiseSuppression { off = 0, light = 1, strong = 2 };
enum class MicCompressor { off = 0, speech = 1, singing = 2 };
// Held as its number; any value other than 1 and 2 behaves as streaming14 (-14 LUFS).
enum class LoudnessTarget { streaming14 = 0, streaming16 = 1, broadcast23 = 2 };
enum class MicPreset { Off = 0, Speech = 1, Singing = 2 };

// The clean-up chain of the input alone; kept under "stream/mic/".
struct MicProcessingSettings
{
    bool highPassOn = true;
    double highPassHz = 80;
    NoiseSuppression noiseSuppression = NoiseSuppression::off;
    bool gateOn = false;
    double gateThresholdDB = -45;
    bool eqOn = false;
    double eqLowDB = 0;
    double eqMidDB = 0;
    double eqHighDB = 0;
    MicCompressor compressor = MicCompressor::off;

    MicProcessingSettings normalized() const;

    friend bool operator==(const MicProcessingSettings &, const MicProcessingSettings &) = default;
};

// The loudness target of the whole program sound; kept under "stream/loudness/".
struct LoudnessSettings
{
    LoudnessTarget target = LoudnessTarget::streaming14;
    bool levelling = false;

    friend bool operator==(const LoudnessSettings &, const LoudnessSettings &) = default;
};

// The stored record and the chosen input device ("stream/micId"; empty: the system default).
struct StoredProgramAudio
{
    ProgramAudioSettings settings;
    QString microphoneId;
};

StoredProgramAudio loadProgramAudioSettings();
void saveProgramAudioSettings(const ProgramAudioSettings &settings);
MicProcessingSettings loadMicProcessingSettings();
void saveMicProcessingSettings(const MicProcessingSettings &settings);
LoudnessSettings loadLoudnessSettings();
void saveLoudnessSettings(const LoudnessSettings &settings);

QString noiseSuppressionKey(NoiseSuppression value);
QString micCompressorKey(MicCompressor value);
QString loudnessTargetKey(LoudnessTarget value);

MicProcessingSettings micPresetSettings(MicPreset preset);

} // namespace qiv
