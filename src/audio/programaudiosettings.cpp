/*
 * Turns the program sound, microphone clean-up and loudness settings into stored values and back.
 * Loading reads each key with a default, converts it, and for program sound and microphone passes
 * the record through its normalising method, so callers get finite, in-range levels whatever the
 * store held. Enum choices are stored as words; the key functions near the end supply the words
 * that the loaders compare against, so both sides must change together. Every load and save opens
 * its own QSettings, and nothing is cached between calls.
 */
#include "audio/programaudiosettings.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

// The finite test has to come first: std::clamp hands NaN back unchanged, because every comparison
// with it is false. Infinity also becomes the fallback, not the nearer limit.
double clampFinite(double value, double low, double high, double fallback)
{
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

// Settings are an INI file here: every value comes back as text and is converted.
double number(const QSettings &store, const char *key, double fallback)
{
    // The fallback serves a missing key only. Text that is present but does not parse as a number
    // converts to 0, which the callers' normalising then pulls into range.
    return store.value(QLatin1String(key), fallback).toDouble();
}

// For text, QVariant takes an empty string, "0" and "false" in any case as false and everything
// else as true.
bool flag(const QSettings &store, const char *key, bool fallback)
{
    return store.value(QLatin1String(key), fallback).toBool();
}

} // namespace

// Works on a copy, so the switches pass through untouched. A level of 20 dB comes back as 12, one
// of -90 as -60, and NaN as 0, which is unity gain.
ProgramAudioSettings ProgramAudioSettings::normalised() const
{
    ProgramAudioSettings s = *this;
    s.qivLevelDB = clampFinite(qivLevelDB, -60, 12, 0);
    s.inputLevelDB = clampFinite(inputLevelDB, -60, 12, 0);
    s.delayMs = std::clamp(delayMs, -500, 1000);
    // Only negative channel numbers are corrected; no upper limit is applied here, so a user of
    // these indices must check them against the channels the device has.
    s.inputLeft = std::max(0, inputLeft);
    s.inputRight = std::max(0, inputRight);
    return s;
}

// Holds the numbers to their ranges even when their stage is switched off, so a stage turned on
// later starts from a usable value. Each fallback equals the member's default in the struct.
MicProcessingSettings MicProcessingSettings::normalized() const
{
    MicProcessingSettings s = *this;
    s.highPassHz = clampFinite(highPassHz, 40, 200, 80);
    s.gateThresholdDB = clampFinite(gateThresholdDB, -70, -20, -45);
    s.eqLowDB = clampFinite(eqLowDB, -12, 12, 0);
    s.eqMidDB = clampFinite(eqMidDB, -12, 12, 0);
    s.eqHighDB = clampFinite(eqHighDB, -12, 12, 0);
    return s;
}

// Reads the record and the input device id together, because the stored device choice decides the
// default of the input switch.
StoredProgramAudio loadProgramAudioSettings()
{
    QSettings store;
    StoredProgramAudio stored;
    ProgramAudioSettings &s = stored.settings;
    const QString micKey = QStringLiteral("stream/micId");
    // A key that is present but empty differs from one that is absent. Present and empty makes the
    // input default to off, absent makes it default to on; a stored inputOn overrides both.
    const bool noInputChosen = store.contains(micKey) && store.value(micKey).toString().isEmpty();
    s.qivSoundOn = flag(store, "stream/audio/qivSoundOn", true);
    s.qivLevelDB = number(store, "stream/audio/qivLevelDB", 0);
    s.inputOn = flag(store, "stream/audio/inputOn", !noInputChosen);
    s.inputLevelDB = number(store, "stream/audio/inputLevelDB", 0);
    s.muted = flag(store, "stream/audio/muted", false);
    s.delayMs = store.value(QStringLiteral("stream/audio/delayMs"), 0).toInt();
    s.inputLeft = store.value(QStringLiteral("stream/audio/inputLeft"), 0).toInt();
    s.inputRight = store.value(QStringLiteral("stream/audio/inputRight"), 1).toInt();
    // s refers into stored, so this assignment puts the held values into the record that is
    // returned.
    s = s.normalised();
    stored.microphoneId = store.value(micKey).toString();
    return stored;
}

// Writes the values as given and leaves the range check to the next load. The device id under
// "stream/micId" is not part of this record and is not written.
void saveProgramAudioSettings(const ProgramAudioSettings &settings)
{
    QSettings store;
    store.setValue(QStringLiteral("stream/audio/qivSoundOn"), settings.qivSoundOn);
    store.setValue(QStringLiteral("stream/audio/qivLevelDB"), settings.qivLevelDB);
    store.setValue(QStringLiteral("stream/audio/inputOn"), settings.inputOn);
    store.setValue(QStringLiteral("stream/audio/inputLevelDB"), settings.inputLevelDB);
    store.setValue(QStringLiteral("stream/audio/muted"), settings.muted);
    store.setValue(QStringLiteral("stream/audio/delayMs"), settings.delayMs);
    store.setValue(QStringLiteral("stream/audio/inputLeft"), settings.inputLeft);
    store.setValue(QStringLiteral("stream/audio/inputRight"), settings.inputRight);
}

// Unknown or missing words for noise suppression and compressor select off, so a store holding a
// word this code does not know still loads.
MicProcessingSettings loadMicProcessingSettings()
{
    QSettings store;
    MicProcessingSettings s;
    s.highPassOn = flag(store, "stream/mic/highPassOn", true);
    s.highPassHz = number(store, "stream/mic/highPassHz", 80);
    const QString noise = store.value(QStringLiteral("stream/mic/noiseSuppression")).toString();
    s.noiseSuppression = noise == QLatin1String("light")    ? NoiseSuppression::light
                         : noise == QLatin1String("strong") ? NoiseSuppression::strong
                                                            : NoiseSuppression::off;
    s.gateOn = flag(store, "stream/mic/gateOn", false);
    s.gateThresholdDB = number(store, "stream/mic/gateThresholdDB", -45);
    s.eqOn = flag(store, "stream/mic/eqOn", false);
    s.eqLowDB = number(store, "stream/mic/eqLowDB", 0);
    s.eqMidDB = number(store, "stream/mic/eqMidDB", 0);
    s.eqHighDB = number(store, "stream/mic/eqHighDB", 0);
    const QString compressor = store.value(QStringLiteral("stream/mic/compressor")).toString();
    s.compressor = compressor == QLatin1String("speech")    ? MicCompressor::speech
                   : compressor == QLatin1String("singing") ? MicCompressor::singing
                                                            : MicCompressor::off;
    return s.normalized();
}

// Normalises before writing, so the store receives in-range numbers even if the caller's record
// has not been through normalized().
void saveMicProcessingSettings(const MicProcessingSettings &settings)
{
    const MicProcessingSettings s = settings.normalized();
    QSettings store;
    store.setValue(QStringLiteral("stream/mic/highPassOn"), s.highPassOn);
    store.setValue(QStringLiteral("stream/mic/highPassHz"), s.highPassHz);
    store.setValue(QStringLiteral("stream/mic/noiseSuppression"),
                   noiseSuppressionKey(s.noiseSuppression));
    store.setValue(QStringLiteral("stream/mic/gateOn"), s.gateOn);
    store.setValue(QStringLiteral("stream/mic/gateThresholdDB"), s.gateThresholdDB);
    store.setValue(QStringLiteral("stream/mic/eqOn"), s.eqOn);
    store.setValue(QStringLiteral("stream/mic/eqLowDB"), s.eqLowDB);
    store.setValue(QStringLiteral("stream/mic/eqMidDB"), s.eqMidDB);
    store.setValue(QStringLiteral("stream/mic/eqHighDB"), s.eqHighDB);
    store.setValue(QStringLiteral("stream/mic/compressor"), micCompressorKey(s.compressor));
}

// Any target word other than the two tested, including none at all, gives streaming14, the same
// choice loudnessTargetKey makes for unlisted numbers.
LoudnessSettings loadLoudnessSettings()
{
    QSettings store;
    LoudnessSettings s;
    const QString target = store.value(QStringLiteral("stream/loudness/target")).toString();
    s.target = target == QLatin1String("streaming16")   ? LoudnessTarget::streaming16
               : target == QLatin1String("broadcast23") ? LoudnessTarget::broadcast23
                                                        : LoudnessTarget::streaming14;
    s.levelling = flag(store, "stream/loudness/levelling", false);
    return s;
}

void saveLoudnessSettings(const LoudnessSettings &settings)
{
    QSettings store;
    store.setValue(QStringLiteral("stream/loudness/target"), loudnessTargetKey(settings.target));
    store.setValue(QStringLiteral("stream/loudness/levelling"), settings.levelling);
}

// The default branch covers off and also any number cast to the enum that has no name, so a stored
// word is always one the loader can read.
QString noiseSuppressionKey(NoiseSuppression value)
{
    switch (value) {
    case NoiseSuppression::light:
        return QStringLiteral("light");
    case NoiseSuppression::strong:
        return QStringLiteral("strong");
    default:
        return QStringLiteral("off");
    }
}

QString micCompressorKey(MicCompressor value)
{
    switch (value) {
    case MicCompressor::speech:
        return QStringLiteral("speech");
    case MicCompressor::singing:
        return QStringLiteral("singing");
    default:
        return QStringLiteral("off");
    }
}

// The default branch is streaming14, matching the rule that every value other than 1 and 2 behaves
// as that target.
QString loudnessTargetKey(LoudnessTarget value)
{
    switch (value) {
    case LoudnessTarget::streaming16:
        return QStringLiteral("streaming16");
    case LoudnessTarget::broadcast23:
        return QStringLiteral("broadcast23");
    default:
        return QStringLiteral("streaming14");
    }
}

// Builds a complete record, so applying a preset replaces every clean-up setting and does not
// layer over the current ones. The high-pass stays on at 80 Hz in all presets, and the values set
// here lie inside the ranges of normalized(), which leaves them unchanged.
MicProcessingSettings micPresetSettings(MicPreset preset)
{
    MicProcessingSettings s; // the defaults are the Off preset
    switch (preset) {
    case MicPreset::Speech:
        s.noiseSuppression = NoiseSuppression::light;
        s.gateOn = true;
        s.gateThresholdDB = -50;
        s.eqOn = true;
        s.eqLowDB = -2;
        s.eqHighDB = 2;
        s.compressor = MicCompressor::speech;
        break;
    // Unlike Speech, this keeps noise suppression and the gate off and lifts only the high band.
    case MicPreset::Singing:
        s.eqOn = true;
        s.eqHighDB = 1.5;
        s.compressor = MicCompressor::singing;
        break;
    default:
        break;
    }
    return s;
}

} // namespace qiv
