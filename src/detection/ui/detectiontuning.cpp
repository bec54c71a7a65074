/*
 * Reads, limits and judges the detection settings kept in QSettings, and supplies the texts the
 * settings dialog shows for them. Changes to the gate levels end in the three-argument
 * setAudioGateLevel, which re-reads the stored pair, adjusts the new value and its partner
 * together, and writes both keys. The find and warning functions store nothing; they judge the
 * numbers they are given, so a caller can pass levels straight from storage. Nothing is cached, so
 * each call sees the settings as they are at that moment.
 */
#include "detection/ui/detectiontuning.h"

#include "detection/ui/modelpathsetting.h"

#include <QCoreApplication>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

const QString kFloorKey = QStringLiteral("detection/silenceFloor");
const QString kCeilingKey = QStringLiteral("detection/bypassCeiling");
// Since kFloorMax plus this gap is 0.052, well below kCeilingMax, there is room for a valid
// ceiling above any allowed floor.
constexpr float kGap = 0.002f;
constexpr float kFloorMax = 0.05f;
constexpr float kCeilingMax = 0.1f;
constexpr float kPresetTolerance = 0.0001f;

// These are free functions without a QObject to supply a translation context, so the context "qiv"
// is named here.
QString tr(const char *text)
{
    return QCoreApplication::translate("qiv", text);
}

float storedFloat(QSettings &settings, const QString &key, float fallback)
{
    bool ok = false;
    const float value = settings.value(key, fallback).toFloat(&ok);
    // Text that is not a number clears ok, and an infinity or NaN fails isfinite; both give the
    // fallback, so callers can compare and clamp the result.
    return ok && std::isfinite(value) ? value : fallback;
}

} // namespace

QList<RoomPresetInfo> roomPresets()
{
    // Built anew on each call, so the titles follow the current translation. The normal levels
    // equal the defaults in storedAudioGateLevels, which is how untouched settings are recognised
    // as the normal preset.
    return {
            {RoomPreset::quiet, "roomPreset_quiet", tr("Quiet room"),
             tr("Soft voices, small room. Hears quieter speech."), 0.003f, 0.012f},
            {RoomPreset::normal, "roomPreset_normal", tr("Normal"),
             tr("Most churches. A good start."), 0.005f, 0.02f},
            {RoomPreset::loud, "roomPreset_loud", tr("Loud band"),
             tr("Full band, loud room. Ignores more room noise."), 0.008f, 0.03f},
    };
}

QList<MatchPresetInfo> matchPresets()
{
    return {
            {MatchPreset::cautious, "matchPreset_cautious", tr("Cautious"),
             tr("Waits to be sure. Fewer wrong songs, slower to switch."), 0.6},
            {MatchPreset::balanced, "matchPreset_balanced", tr("Balanced"),
             tr("Recommended for most services."), 0.5},
            {MatchPreset::eager, "matchPreset_eager", tr("Eager"),
             tr("Switches sooner. May pick a wrong song more often."), 0.4},
    };
}

std::pair<float, float> storedAudioGateLevels()
{
    QSettings settings;
    return {storedFloat(settings, kFloorKey, 0.005f), storedFloat(settings, kCeilingKey, 0.02f)};
}

std::pair<float, float> setAudioGateLevel(float value, GateLevel which)
{
    return setAudioGateLevel(value, which, GateLevelWrite());
}

void setAudioGateLevels(float floor, float ceiling)
{
    setAudioGateLevels(floor, ceiling, GateLevelWrite());
}

std::pair<float, float> setAudioGateLevel(float value, GateLevel which,
                                          const GateLevelWrite &written)
{
    const auto [f0, c0] = storedAudioGateLevels();
    float floor;
    float ceiling;
    if (which == GateLevel::ceiling) {
        floor = std::clamp(f0, 0.0f, kFloorMax);
        ceiling = std::clamp(value, 0.0f, kCeilingMax);
        if (ceiling < floor + kGap) {
            // The level being set gives way to the stored one: with a floor of 0.005, a requested
            // ceiling of 0.001 becomes 0.007.
            ceiling = std::min(floor + kGap, kCeilingMax);
            if (floor + kGap > ceiling)
                floor = std::max(ceiling - kGap, 0.0f);
        }
    } else {
        ceiling = std::clamp(c0, 0.0f, kCeilingMax);
        floor = std::clamp(value, 0.0f, kFloorMax);
        if (floor > ceiling - kGap) {
            // With a ceiling of 0.02, a requested floor of 0.03 becomes 0.018. Only when the
            // ceiling is under 0.002 does it move too: a ceiling of 0.001 gives floor 0 and
            // ceiling 0.002.
            floor = std::max(ceiling - kGap, 0.0f);
            if (ceiling - kGap < floor)
                ceiling = std::min(floor + kGap, kCeilingMax);
        }
    }
    QSettings settings;
    const auto write = [&](const QString &key, float level) {
        settings.setValue(key, double(level));
        if (written)
            written(key, level);
    };
    // A floor that falls or stays is written first, a rising one after its ceiling, so someone
    // reading between the two writes finds the floor below the ceiling, provided the stored pair
    // was in order.
    if (f0 >= floor) {
        write(kFloorKey, floor);
        write(kCeilingKey, ceiling);
    } else {
        write(kCeilingKey, ceiling);
        write(kFloorKey, floor);
    }
    return {floor, ceiling};
}

void setAudioGateLevels(float floor, float ceiling, const GateLevelWrite &written)
{
    const float c0 = storedAudioGateLevels().second;
    // Each call below limits its level by the partner stored at that time. Going from 0.003/0.012
    // to 0.02/0.05, a floor written first would be cut to 0.010, so the ceiling goes first. With a
    // callback set, it runs four times, twice per call.
    if (floor <= c0 - kGap) {
        setAudioGateLevel(floor, GateLevel::floor, written);
        setAudioGateLevel(ceiling, GateLevel::ceiling, written);
    } else {
        setAudioGateLevel(ceiling, GateLevel::ceiling, written);
        setAudioGateLevel(floor, GateLevel::floor, written);
    }
}

std::optional<RoomPreset> findRoomPreset(float floor, float ceiling)
{
    for (const RoomPresetInfo &info : roomPresets()) {
        // Both levels must match. The tolerance absorbs rounding, so 0.00505 with 0.02 is still
        // normal, while 0.0052 is no preset.
        if (std::fabs(info.floor - floor) <= kPresetTolerance
            && std::fabs(info.ceiling - ceiling) <= kPresetTolerance)
            return info.preset;
    }
    return std::nullopt;
}

QList<TuningWarning> audioGateWarnings(float floor, float ceiling, bool vadOn)
{
    QList<TuningWarning> codes;
    if (!vadOn)
        return codes;
    // Equal levels count too. This check is independent of the two below, so 0.02 with 0.005 gives
    // three codes: floorAboveCeiling, floorHigh and ceilingLow.
    if (floor >= ceiling)
        codes.append(TuningWarning::floorAboveCeiling);
    if (floor > 0.015f)
        codes.append(TuningWarning::floorHigh);
    else if (floor < 0.001f)
        codes.append(TuningWarning::floorLow);
    if (ceiling > 0.06f)
        codes.append(TuningWarning::ceilingHigh);
    else if (ceiling < 0.008f)
        codes.append(TuningWarning::ceilingLow);
    return codes;
}

QString audioGateWarningText(TuningWarning warning)
{
    switch (warning) {
    case TuningWarning::floorAboveCeiling:
        return tr("The silence floor is above the bypass ceiling, so QIV skips almost everything. "
                  "Pick a preset to fix it.");
    case TuningWarning::floorHigh:
        return tr("The silence floor is high: quiet voices may not be heard.");
    case TuningWarning::floorLow:
        return tr("The silence floor is very low: room noise may be transcribed as words.");
    case TuningWarning::ceilingHigh:
        return tr("The bypass ceiling is high: singing may be skipped as music.");
    case TuningWarning::ceilingLow:
        return tr("The bypass ceiling is very low: instruments may be transcribed as words.");
    default:
        return QString();
    }
}

std::optional<MatchPreset> findMatchPreset(double confidence)
{
    for (const MatchPresetInfo &info : matchPresets()) {
        // The presets lie 0.1 apart, so at most one can match: 0.504 is balanced, 0.52 is none.
        if (std::fabs(info.confidence - confidence) <= 0.005)
            return info.preset;
    }
    return std::nullopt;
}

std::optional<TuningWarning> matchWarning(double confidence)
{
    // The limits themselves do not warn, and the three presets, 0.4 to 0.6, lie between them.
    if (confidence > 0.7)
        return TuningWarning::veryStrict;
    if (confidence < 0.35)
        return TuningWarning::veryLoose;
    return std::nullopt;
}

QString matchWarningText(TuningWarning warning)
{
    if (warning == TuningWarning::veryStrict)
        return tr("This is very strict: songs may never be confirmed. Balanced is recommended.");
    if (warning == TuningWarning::veryLoose)
        return tr("This is very loose: a wrong song may be taken. Balanced is recommended.");
    return QString();
}

double storedMinMatchConfidence()
{
    return QSettings().value(QStringLiteral("detection/minMatchConfidence"), 0.5).toDouble();
}

bool recommendedSettingsInUse()
{
    QSettings settings;
    if (!settings.value(QStringLiteral("detection/vadEnabled"), true).toBool())
        return false;
    const auto [floor, ceiling] = storedAudioGateLevels();
    // An empty result, meaning levels that fit no preset, also compares unequal and ends here.
    if (findRoomPreset(floor, ceiling) != RoomPreset::normal)
        return false;
    if (findMatchPreset(storedMinMatchConfidence()) != MatchPreset::balanced)
        return false;
    for (const char *key :
         {"detection/planOrder", "detection/structureFollow", "detection/lyricSound"}) {
        // A missing key counts as on, so settings nobody has touched pass this check and the ones
        // above.
        if (!settings.value(QLatin1String(key), true).toBool())
            return false;
    }
    return !modelChosenByOperator();
}

} // namespace qiv
