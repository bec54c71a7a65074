#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace qiv {

// Frames a second this computer composed and encoded, by capacityKey.
using CapacityRecords = QMap<QString, double>;

enum class CapacityVerdict { keepsUp = 0, notMeasured = 1, tooSlow = 2 };

// Heights at or below this are never checked: 720 for software AV1 above 30 fps, else 1080.
int capacityCheckFreeHeight(int fps, const QString &encoderKey);
QString capacityKey(int height, int fps, const QString &encoderKey); // "2160p60.h264"
CapacityRecords loadCapacityRecords();
void saveCapacityRecords(const CapacityRecords &records);
std::optional<double> capacityFor(const CapacityRecords &records, int height, int fps,
                                  const QString &encoderKey);
void setCapacity(CapacityRecords &records, int height, int fps, const QString &encoderKey,
                 double framesPerSecond);
// Sizes at or below the check threshold always keep up.
CapacityVerdict judgeCapacity(const CapacityRecords &records, int height, int fps,
                              const QString &encoderKey);
// Loads, stores and saves in one step; sizes at or below the threshold are never stored.
void noteLiveCapacity(int height, int fps, const QString &encoderKey, int framesPerSecond);

} // namespace qiv
