/*
 * Remembers how many frames a second each combination of height, frame rate and encoder reached,
 * and judges from that whether the same settings can keep up. The records live as one JSON object
 * under a single settings key. Measurements go in through noteLiveCapacity, which rewrites the
 * whole object, and count again once a caller loads the map and passes it to judgeCapacity.
 */
#include "stream/core/streamcapacity.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace qiv {

namespace {

const QString kCapacityKey = QStringLiteral("stream/capacity");

} // namespace

int capacityCheckFreeHeight(int fps, const QString &encoderKey)
{
    return encoderKey == QLatin1String("av1-software") && fps > 30 ? 720 : 1080;
}

QString capacityKey(int height, int fps, const QString &encoderKey)
{
    return QStringLiteral("%1p%2.%3").arg(height).arg(fps).arg(encoderKey);
}

CapacityRecords loadCapacityRecords()
{
    CapacityRecords records;
    const QJsonObject object
            = QJsonDocument::fromJson(QSettings().value(kCapacityKey).toByteArray()).object();
    // A value that isn't a number reads as 0, which judgeCapacity then takes as too slow, not as
    // unmeasured.
    for (auto it = object.begin(); it != object.end(); ++it)
        records.insert(it.key(), it.value().toDouble(0));
    return records;
}

void saveCapacityRecords(const CapacityRecords &records)
{
    QJsonObject object;
    for (auto it = records.begin(); it != records.end(); ++it)
        object.insert(it.key(), it.value());
    QSettings().setValue(kCapacityKey, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<double> capacityFor(const CapacityRecords &records, int height, int fps,
                                  const QString &encoderKey)
{
    const auto it = records.constFind(capacityKey(height, fps, encoderKey));
    if (it == records.constEnd())
        return std::nullopt;
    return it.value();
}

void setCapacity(CapacityRecords &records, int height, int fps, const QString &encoderKey,
                 double framesPerSecond)
{
    records.insert(capacityKey(height, fps, encoderKey), framesPerSecond);
}

CapacityVerdict judgeCapacity(const CapacityRecords &records, int height, int fps,
                              const QString &encoderKey)
{
    // This comes before the lookup, so a low record can't fail a size at or below the threshold.
    if (height <= capacityCheckFreeHeight(fps, encoderKey))
        return CapacityVerdict::keepsUp;
    // At 60 fps the bar is 66 frames: a record of 66 gives 660 >= 660 and keeps up, 65 is too
    // slow.
    const auto recorded = capacityFor(records, height, fps, encoderKey);
    if (!recorded)
        return CapacityVerdict::notMeasured;
    // fps × 1.1 in tenths: 30 × 1.1 in binary floating point is a hair above 33.
    return *recorded * 10.0 >= fps * 11.0 ? CapacityVerdict::keepsUp : CapacityVerdict::tooSlow;
}

void noteLiveCapacity(int height, int fps, const QString &encoderKey, int framesPerSecond)
{
    if (height <= capacityCheckFreeHeight(fps, encoderKey))
        return;
    CapacityRecords records = loadCapacityRecords();
    setCapacity(records, height, fps, encoderKey, double(framesPerSecond));
    saveCapacityRecords(records);
}

} // namespace qiv
