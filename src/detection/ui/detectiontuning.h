#pragma once

// The tuned values of the detection settings: the audio gate's two levels with their room
// presets and warnings, the song-match threshold with its presets, and whether the recommended
// settings are in use. Levels, clamps and presets are single precision.

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QSettings;

namespace qiv {

enum class RoomPreset : int { quiet = 0, normal = 1, loud = 2 };
enum class MatchPreset : int { cautious = 0, balanced = 1, eager = 2 };
enum class GateLevel { floor, ceiling };
// The warnings under the listening levels (0 to 4) and under the song match (5 and 6).
enum class TuningWarning : int {
    floorAboveCeiling = 0,
    floorHigh = 1,
    floorLow = 2,
    ceilingHigh = 3,
    ceilingLow = 4,
    veryStrict = 5,
    veryLoose = 6,
};

struct RoomPresetInfo
{
    RoomPreset preset;
    const char *objectName;
    QString title;
    QString description;
    float floor;
    float ceiling;
};

struct MatchPresetInfo
{
    MatchPreset preset;
    const char *objectName;
    QString title;
    QString description;
    double confidence;
};

QList<RoomPresetInfo> roomPresets();
QList<MatchPresetInfo> matchPresets();

// The two levels as stored (defaults 0.005 and 0.02), without the limits the audio gate puts
// on them, so the dialog shows and judges what is really there.
std::pair<float, float> storedAudioGateLevels();
// Sets one level, keeping the floor within 0..0.05, the ceiling within 0..0.1 and the ceiling
// 0.002 above the floor; writes both keys in the order that never stores a floor above the
// ceiling, and returns the pair written.
std::pair<float, float> setAudioGateLevel(float value, GateLevel which);
// Both levels, in the order that keeps every stored intermediate pair valid.
void setAudioGateLevels(float floor, float ceiling);
// The same with each key write going through `write` after it is stored.
using GateLevelWrite = std::function<void(const QString &key, float value)>;
std::pair<float, float> setAudioGateLevel(float value, GateLevel which,
                                          const GateLevelWrite &written);
void setAudioGateLevels(float floor, float ceiling, const GateLevelWrite &written);
std::optional<RoomPreset> findRoomPreset(float floor, float ceiling);
// The listening-level warnings (none while voice-activity detection is off), in order.
QList<TuningWarning> audioGateWarnings(float floor, float ceiling, bool vadOn);
QString audioGateWarningText(TuningWarning warning);

std::optional<MatchPreset> findMatchPreset(double confidence);
// Very strict or very loose, or nothing.
std::optional<TuningWarning> matchWarning(double confidence);
QString matchWarningText(TuningWarning warning);
double storedMinMatchConfidence();

bool recommendedSettingsInUse();

} // namespace qiv
