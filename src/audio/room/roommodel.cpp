/*
 * Reads and writes the room model, its zones and their outputs and tone as JSON, and works out
 * each zone's delay. The readers report no errors: they replace unusable values with defaults and
 * hold levels, delays and tone to their limits. Keys a room or zone reader does not know are kept
 * in its extra object, and the matching writer merges them back last, so they survive a load and
 * save.
 */
#include "audio/room/roommodel.h"

#include "audio/room/mergejson.h"
#include "model/jsonvalue.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

// Room models come from files and other computers: a value that is no finite number is the
// default.
double number(const QJsonObject &object, const char *key, double fallback)
{
    const double value = json::number(object.value(QLatin1String(key)), fallback);
    return std::isfinite(value) ? value : fallback;
}

// Anything that is not an object becomes an empty one, so the reader it is passed to falls back to
// its defaults.
QJsonObject objectOf(const QJsonValue &value)
{
    return value.isObject() ? value.toObject() : QJsonObject();
}

// The object is taken by value, so the keys go from the copy and the caller's object stays whole.
QJsonObject withoutKeys(QJsonObject object, std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        object.remove(QLatin1String(key));
    return object;
}

} // namespace

// The middle frequency counts too: with all gains at 0 but midHz at 2000 the tone is not flat, so
// zoneToJson still stores it. Exact comparison works because these are the very defaults the
// reader assigns.
bool ZoneTone::isFlat() const
{
    return lowCutHz == 0 && bassDb == 0 && midDb == 0 && trebleDb == 0 && midHz == 1000;
}

// A manual delay wins over the computed one. Otherwise the delay is the time sound takes from the
// zone's farthest speaker to the zone's centre; speedOfSound is in metres per second.
double RoomModel::zoneDelayMs(const Zone &zone, double speedOfSound) const
{
    // Clamped again here because the field can be set without passing through zoneFromJson.
    if (zone.manualDelayMs)
        return clampManualDelayMs(*zone.manualDelayMs);
    // With origin (2, 3), width 4 and depth 6 the centre is (4, 6). A speaker at (4, 0) is 6 m
    // away, which at 343 m/s gives about 17.5 ms before the clamp. A zone without speakers gets 0.
    const double cx = zone.origin.x + zone.widthMeters / 2;
    const double cz = zone.origin.z + zone.depthMeters / 2;
    double farthest = 0;
    for (const RoomPoint &speaker : zone.speakers)
        farthest = std::max(farthest, std::hypot(speaker.x - cx, speaker.z - cz));
    const double delay = farthest / speedOfSound * 1000;
    // A speed of 0 makes the quotient infinite or NaN, and either one ends as no delay.
    return std::isfinite(delay) ? std::clamp(delay, 0.0, kMaxZoneDelayMs) : 0.0;
}

double clampManualDelayMs(double ms)
{
    return std::isfinite(ms) ? std::clamp(ms, 0.0, kMaxZoneDelayMs) : 0.0;
}

double clampZoneTrimDb(double dB)
{
    return std::isfinite(dB) ? std::clamp(dB, kMinZoneTrimDb, kMaxZoneTrimDb) : 0.0;
}

double clampToneDb(double dB)
{
    return std::isfinite(dB) ? std::clamp(dB, -12.0, 12.0) : 0.0;
}

double clampMidHz(double hz)
{
    return std::isfinite(hz) ? std::clamp(hz, 250.0, 4000.0) : 1000.0;
}

// Zero, negative and non-finite input means the cut is off; any other value goes to the nearest of
// the three steps, so 5 gives 80 and 400 gives 150.
int snapLowCutHz(double hz)
{
    if (!std::isfinite(hz) || hz <= 0)
        return 0;
    int held = 80;
    for (int candidate : {80, 120, 150}) {
        // The strict comparison lets the lower step win a tie: 100 is 20 away from both 80 and 120
        // and stays at 80.
        if (std::abs(candidate - hz) < std::abs(held - hz))
            held = candidate;
    }
    return held;
}

RoomPoint roomPointFromJson(const QJsonObject &object)
{
    return RoomPoint{number(object, "x", 0), number(object, "z", 0)};
}

QJsonObject roomPointToJson(const RoomPoint &point)
{
    return QJsonObject{{QLatin1String("x"), point.x}, {QLatin1String("z"), point.z}};
}

AudioOutputTarget audioOutputTargetFromJson(const QJsonObject &object)
{
    AudioOutputTarget target;
    target.device = json::text(object.value(QLatin1String("device")));
    // Without the key the target keeps its default channels, the first two.
    if (object.contains(QLatin1String("channels")))
        target.channels = channelRangeFromJson(objectOf(object.value(QLatin1String("channels"))));
    return target;
}

ZoneTone zoneToneFromJson(const QJsonObject &object)
{
    ZoneTone tone;
    tone.lowCutHz = snapLowCutHz(number(object, "lowCutHz", 0));
    tone.bassDb = clampToneDb(number(object, "bassDb", 0));
    tone.midDb = clampToneDb(number(object, "midDb", 0));
    tone.midHz = clampMidHz(number(object, "midHz", 1000));
    tone.trebleDb = clampToneDb(number(object, "trebleDb", 0));
    return tone;
}

Zone zoneFromJson(const QJsonObject &object)
{
    Zone zone;
    zone.id = json::text(object.value(QLatin1String("id")));
    zone.name = json::text(object.value(QLatin1String("name")));
    zone.origin = roomPointFromJson(objectOf(object.value(QLatin1String("origin"))));
    zone.widthMeters = number(object, "widthMeters", 0);
    zone.depthMeters = number(object, "depthMeters", 0);
    const QJsonValue speakers = object.value(QLatin1String("speakers"));
    if (speakers.isArray()) {
        // An entry that is no object still adds a speaker, at (0, 0), so the list keeps its length
        // and order.
        for (const QJsonValue &speaker : speakers.toArray())
            zone.speakers.append(roomPointFromJson(objectOf(speaker)));
    }
    zone.trimDB = clampZoneTrimDb(number(object, "trimDB", 0));
    // The key's presence makes the delay manual: a stored 0 means no delay, while an absent key
    // leaves zoneDelayMs to compute one.
    if (object.contains(QLatin1String("manualDelayMs")))
        zone.manualDelayMs = clampManualDelayMs(number(object, "manualDelayMs", 0));
    const QJsonValue output = object.value(QLatin1String("output"));
    if (output.isObject())
        zone.output = audioOutputTargetFromJson(output.toObject());
    const QJsonValue eq = object.value(QLatin1String("eq"));
    if (eq.isObject())
        zone.tone = zoneToneFromJson(eq.toObject());
    // This list must name every key read above. One left out would stay in extra, and for the
    // optional keys the old value would return on saving after the zone had dropped it.
    zone.extra = withoutKeys(object, {"id", "name", "origin", "widthMeters", "depthMeters",
                                      "speakers", "trimDB", "manualDelayMs", "output", "eq"});
    return zone;
}

// Optional parts are left out when unset, which the reader takes as unset again.
QJsonObject zoneToJson(const Zone &zone)
{
    QJsonObject result;
    result.insert(QLatin1String("id"), zone.id);
    result.insert(QLatin1String("name"), zone.name);
    result.insert(QLatin1String("origin"), roomPointToJson(zone.origin));
    result.insert(QLatin1String("widthMeters"), zone.widthMeters);
    result.insert(QLatin1String("depthMeters"), zone.depthMeters);
    QJsonArray speakers;
    for (const RoomPoint &speaker : zone.speakers)
        speakers.append(roomPointToJson(speaker));
    result.insert(QLatin1String("speakers"), speakers);
    result.insert(QLatin1String("trimDB"), zone.trimDB);
    if (zone.manualDelayMs)
        result.insert(QLatin1String("manualDelayMs"), *zone.manualDelayMs);
    if (zone.output) {
        QJsonObject output{{QLatin1String("channels"), channelRangeToJson(zone.output->channels)}};
        if (!zone.output->device.isEmpty())
            output.insert(QLatin1String("device"), zone.output->device);
        result.insert(QLatin1String("output"), output);
    }
    // A flat tone is not written; reading a zone without "eq" leaves its tone at the default.
    if (!zone.tone.isFlat()) {
        result.insert(QLatin1String("eq"),
                      QJsonObject{{QLatin1String("lowCutHz"), zone.tone.lowCutHz},
                                  {QLatin1String("bassDb"), zone.tone.bassDb},
                                  {QLatin1String("midDb"), zone.tone.midDb},
                                  {QLatin1String("midHz"), zone.tone.midHz},
                                  {QLatin1String("trebleDb"), zone.tone.trebleDb}});
    }
    // Merged last, and only into gaps, so an extra key cannot overwrite a current value.
    mergeMissingJsonKeys(result, zone.extra);
    return result;
}

// A room without usable dimensions becomes 20 by 30 metres, and a "zones" value that is no array
// gives no zones.
RoomModel roomModelFromJson(const QJsonObject &object)
{
    RoomModel model;
    model.widthMeters = number(object, "widthMeters", 20);
    model.depthMeters = number(object, "depthMeters", 30);
    const QJsonValue zones = object.value(QLatin1String("zones"));
    if (zones.isArray()) {
        for (const QJsonValue &zone : zones.toArray())
            model.zones.append(zoneFromJson(objectOf(zone)));
    }
    if (object.contains(QLatin1String("listenerPosition")))
        model.listenerPosition
                = roomPointFromJson(objectOf(object.value(QLatin1String("listenerPosition"))));
    // As in zoneFromJson, a key newly read above must be added here too.
    model.extra = withoutKeys(object, {"widthMeters", "depthMeters", "zones", "listenerPosition"});
    return model;
}

// Writes all four known keys every time, so extra can only contribute keys beyond them.
QJsonObject roomModelToJson(const RoomModel &model)
{
    QJsonObject result;
    result.insert(QLatin1String("widthMeters"), model.widthMeters);
    result.insert(QLatin1String("depthMeters"), model.depthMeters);
    QJsonArray zones;
    for (const Zone &zone : model.zones)
        zones.append(zoneToJson(zone));
    result.insert(QLatin1String("zones"), zones);
    result.insert(QLatin1String("listenerPosition"), roomPointToJson(model.listenerPosition));
    mergeMissingJsonKeys(result, model.extra);
    return result;
}

} // namespace qiv
