#pragma once

#include "audio/room/audiochannelrange.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace qiv {

// A point on the floor plan in metres: x across the room, z from the stage edge to the rear.
struct RoomPoint
{
    double x = 0;
    double z = 0;

    friend bool operator==(const RoomPoint &, const RoomPoint &) = default;
};

// The outputs a zone plays on; an empty device means the front-of-house device.
struct AudioOutputTarget
{
    QString device;
    AudioChannelRange channels;

    friend bool operator==(const AudioOutputTarget &, const AudioOutputTarget &) = default;
};

// The tone controls of a zone, normalised by the three functions below.
struct ZoneTone
{
    int lowCutHz = 0;
    double bassDb = 0;
    double midDb = 0;
    double midHz = 1000;
    double trebleDb = 0;

    bool isFlat() const;
    friend bool operator==(const ZoneTone &, const ZoneTone &) = default;
};

// One area of the room with speakers of its own.
struct Zone
{
    QString id;
    QString name;
    RoomPoint origin;
    double widthMeters = 0;
    double depthMeters = 0;
    QList<RoomPoint> speakers;
    double trimDB = 0;
    std::optional<double> manualDelayMs;
    std::optional<AudioOutputTarget> output;
    ZoneTone tone;
    QJsonObject extra;

    friend bool operator==(const Zone &, const Zone &) = default;
};

// The floor plan of a venue with its zones, as a venue profile stores it.
struct RoomModel
{
    double widthMeters = 20;
    double depthMeters = 30;
    QList<Zone> zones;
    RoomPoint listenerPosition{10, 15};
    QJsonObject extra;

    // The manual delay when set, else the farthest speaker from the zone's centre at the
    // given speed of sound, in milliseconds; never above kMaxZoneDelayMs.
    double zoneDelayMs(const Zone &zone, double speedOfSound) const;

    friend bool operator==(const RoomModel &, const RoomModel &) = default;
};

inline constexpr double kMaxZoneDelayMs = 1000;
inline constexpr double kMinZoneTrimDb = -60;
inline constexpr double kMaxZoneTrimDb = 12;

double clampToneDb(double dB);
// 0..kMaxZoneDelayMs; not finite gives 0.
double clampManualDelayMs(double ms);
// kMinZoneTrimDb..kMaxZoneTrimDb; not finite gives 0.
double clampZoneTrimDb(double dB);
double clampMidHz(double hz);
int snapLowCutHz(double hz);

RoomPoint roomPointFromJson(const QJsonObject &object);
QJsonObject roomPointToJson(const RoomPoint &point);
AudioOutputTarget audioOutputTargetFromJson(const QJsonObject &object);
ZoneTone zoneToneFromJson(const QJsonObject &object);
Zone zoneFromJson(const QJsonObject &object);
QJsonObject zoneToJson(const Zone &zone);
RoomModel roomModelFromJson(const QJsonObject &object);
QJsonObject roomModelToJson(const RoomModel &model);

} // namespace qiv
