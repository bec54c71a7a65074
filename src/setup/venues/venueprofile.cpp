/*
 * Converts venue profiles and their audio roles to and from JSON, keeping keys it does not know.
 * The reader fills each known field, treats a container of the wrong type as empty, and puts what
 * remains into an extra object. The writer leaves out empty or default-valued optional fields and
 * merges the extra object back in at the end. A new field therefore needs a place in the reader,
 * in its list of known keys and in the writer, and for audio roles also in isEmpty().
 */
#include "setup/venues/venueprofile.h"

#include "audio/room/mergejson.h"
#include "model/jsonvalue.h"

#include <QJsonArray>
#include <QStringList>
#include <QTime>
#include <QUuid>

#include <algorithm>

namespace qiv {

namespace {

// Wraps the pointer without copying the text, so the name must outlive the result. The callers
// here pass string literals.
QLatin1String key(const char *name)
{
    return QLatin1String(name);
}

// Anything but an object, a missing key included, gives an empty map.
QMap<QString, QString> stringMap(const QJsonValue &value)
{
    QMap<QString, QString> map;
    if (!value.isObject())
        return map;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), json::text(it.value()));
    return map;
}

QJsonObject stringMapToJson(const QMap<QString, QString> &map)
{
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// Separates "no range stored" from a stored one: a missing or non-object value gives nullopt,
// while an empty object still yields whatever range channelRangeFromJson() makes of it.
std::optional<AudioChannelRange> optionalRange(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    return channelRangeFromJson(value.toObject());
}

// Takes the object by value, so the removals do not touch the caller's copy. With "foh" known, an
// object holding "foh" and "other" comes back with "other" alone.
QJsonObject remainingKeys(QJsonObject object, std::initializer_list<const char *> known)
{
    for (const char *name : known)
        object.remove(key(name));
    return object;
}

} // namespace

// Decides whether venueProfileToJson() writes the audio roles at all. A member left out of this
// test would be lost on saving whenever it is the only one set, which is why even the unknown keys
// in extra count.
bool VenueAudioRoles::isEmpty() const
{
    return foh.isEmpty() && monitor.isEmpty() && binaural.isEmpty() && translations.isEmpty()
            && translationChannels.isEmpty() && !fohChannels && !monitorChannels
            && !binauralChannels && extra.isEmpty();
}

QString newVenueId()
{
    // The first eight characters are the UUID's first group of hex digits, so the cut falls just
    // before the first dash.
    return QStringLiteral("venue-")
            + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toLower();
}

QDateTime venueDateFromJson(const QJsonValue &value)
{
    const QString text = value.toString();
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    // The plain form is tried only when the one with milliseconds fails. Text that fits neither
    // gives an invalid date, which the writer leaves out.
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate);
    return date;
}

// Writes UTC in whole seconds, so fractions do not survive a round trip: 14:05:09.750 in a zone
// two hours ahead of UTC becomes 12:05:09Z.
QString venueDateToJson(const QDateTime &date)
{
    QDateTime utc = date.toUTC();
    const QTime t = utc.time();
    utc.setTime(QTime(t.hour(), t.minute(), t.second(), 0));
    return utc.toString(Qt::ISODate);
}

VenueAudioRoles venueAudioRolesFromJson(const QJsonObject &object)
{
    VenueAudioRoles roles;
    roles.foh = json::text(object.value(key("foh")));
    roles.monitor = json::text(object.value(key("monitor")));
    roles.binaural = json::text(object.value(key("binaural")));
    roles.translations = stringMap(object.value(key("translations")));
    roles.fohChannels = optionalRange(object.value(key("fohChannels")));
    roles.monitorChannels = optionalRange(object.value(key("monitorChannels")));
    roles.binauralChannels = optionalRange(object.value(key("binauralChannels")));
    const QJsonValue channels = object.value(key("translationChannels"));
    if (channels.isObject()) {
        const QJsonObject byLanguage = channels.toObject();
        for (auto it = byLanguage.begin(); it != byLanguage.end(); ++it) {
            // Unlike the single ranges above, an entry that is not an object keeps its language
            // and is read as if it were an empty object.
            roles.translationChannels.insert(
                    it.key(),
                    channelRangeFromJson(it.value().isObject() ? it.value().toObject()
                                                               : QJsonObject()));
        }
    }
    // The names must match the keys read above. One missing from this list would be held twice, in
    // its own field and in extra.
    roles.extra = remainingKeys(object, {"foh", "monitor", "binaural", "translations",
                                         "fohChannels", "monitorChannels", "binauralChannels",
                                         "translationChannels"});
    return roles;
}

QJsonObject venueAudioRolesToJson(const VenueAudioRoles &roles)
{
    QJsonObject result;
    // Empty ids are left out, so a role without a device has no key in the file.
    if (!roles.foh.isEmpty())
        result.insert(key("foh"), roles.foh);
    if (!roles.monitor.isEmpty())
        result.insert(key("monitor"), roles.monitor);
    if (!roles.binaural.isEmpty())
        result.insert(key("binaural"), roles.binaural);
    if (!roles.translations.isEmpty())
        result.insert(key("translations"), stringMapToJson(roles.translations));
    // Tests whether a range is present, not what it contains; any range that is set gets written.
    if (roles.fohChannels)
        result.insert(key("fohChannels"), channelRangeToJson(*roles.fohChannels));
    if (roles.monitorChannels)
        result.insert(key("monitorChannels"), channelRangeToJson(*roles.monitorChannels));
    if (roles.binauralChannels)
        result.insert(key("binauralChannels"), channelRangeToJson(*roles.binauralChannels));
    if (!roles.translationChannels.isEmpty()) {
        QJsonObject channels;
        for (auto it = roles.translationChannels.begin(); it != roles.translationChannels.end();
             ++it)
            channels.insert(it.key(), channelRangeToJson(it.value()));
        result.insert(key("translationChannels"), channels);
    }
    // The unknown keys come last, after the known fields have taken their places.
    mergeMissingJsonKeys(result, roles.extra);
    return result;
}

VenueProfile venueProfileFromJson(const QJsonObject &object)
{
    VenueProfile profile;
    profile.id = json::text(object.value(key("id")));
    profile.name = json::text(object.value(key("name")));
    profile.description = json::text(object.value(key("description")));
    profile.outputDisplayMap = stringMap(object.value(key("outputDisplayMap")));
    const QJsonValue disabled = object.value(key("disabledOutputIDs"));
    if (disabled.isArray()) {
        // The target is a set, so an id listed twice in the file is kept once.
        for (const QJsonValue &id : disabled.toArray())
            profile.disabledOutputIDs.insert(json::text(id));
    }
    profile.ndiEnabled = json::boolean(object.value(key("ndiEnabled")), false);
    // The fallback has to stay equal to the name the writer compares with. If they differed, a
    // profile with the omitted name would read back with another one.
    profile.ndiName = json::text(object.value(key("ndiName")), QStringLiteral("QIV"));
    profile.metalBackgroundEnabled
            = json::boolean(object.value(key("metalBackgroundEnabled")), false);
    profile.metalCrossfadeEnabled = json::boolean(object.value(key("metalCrossfadeEnabled")), false);
    if (object.contains(key("audioRoles"))) {
        const QJsonValue roles = object.value(key("audioRoles"));
        profile.audioRoles = venueAudioRolesFromJson(roles.isObject() ? roles.toObject()
                                                                      : QJsonObject());
    }
    // The presence of the key decides: a value that is not an object still gives the profile a
    // room, read from an empty object, while a missing key leaves the room unset.
    if (object.contains(key("roomModel"))) {
        const QJsonValue room = object.value(key("roomModel"));
        profile.roomModel = roomModelFromJson(room.isObject() ? room.toObject() : QJsonObject());
    }
    profile.spatialEnabled = json::boolean(object.value(key("spatialEnabled")), false);
    const QJsonValue azimuths = object.value(key("translationAzimuths"));
    if (azimuths.isObject()) {
        const QJsonObject byLanguage = azimuths.toObject();
        // An angle is kept for each language named, with 0 as the fallback for its value.
        for (auto it = byLanguage.begin(); it != byLanguage.end(); ++it)
            profile.translationAzimuths.insert(it.key(), json::number(it.value(), 0));
    }
    profile.transcriptionLanguage = json::text(object.value(key("transcriptionLanguage")));
    if (object.contains(key("createdAt")))
        profile.createdAt = venueDateFromJson(object.value(key("createdAt")));
    // A key with unreadable text still sets the optional, to an invalid date. That is why the
    // writer tests both the optional and the date inside it.
    if (object.contains(key("lastUsedAt")))
        profile.lastUsedAt = venueDateFromJson(object.value(key("lastUsedAt")));
    // Holds the names of all fields read above, including those whose value was unusable, so a
    // malformed known field is not preserved as an unknown one.
    profile.extra = remainingKeys(
            object, {"id", "name", "description", "outputDisplayMap", "disabledOutputIDs",
                     "ndiEnabled", "ndiName", "metalBackgroundEnabled", "metalCrossfadeEnabled",
                     "audioRoles", "roomModel", "spatialEnabled", "translationAzimuths",
                     "transcriptionLanguage", "createdAt", "lastUsedAt"});
    return profile;
}

QJsonObject venueProfileToJson(const VenueProfile &profile)
{
    // The id and the name are written even when empty; the other known fields appear only when
    // they carry something.
    QJsonObject result{{key("id"), profile.id}, {key("name"), profile.name}};
    if (!profile.description.isEmpty())
        result.insert(key("description"), profile.description);
    if (!profile.outputDisplayMap.isEmpty())
        result.insert(key("outputDisplayMap"), stringMapToJson(profile.outputDisplayMap));
    if (!profile.disabledOutputIDs.isEmpty()) {
        // A QSet has no dependable order, so the ids are sorted to make the same set produce the
        // same text: "stage" and "audience" come out as "audience", "stage".
        QStringList ids(profile.disabledOutputIDs.begin(), profile.disabledOutputIDs.end());
        std::sort(ids.begin(), ids.end());
        result.insert(key("disabledOutputIDs"), QJsonArray::fromStringList(ids));
    }
    // The flags are written only when true, which relies on the reader taking a missing flag as
    // false.
    if (profile.ndiEnabled)
        result.insert(key("ndiEnabled"), true);
    // An empty name differs from the default and is therefore written, so it is not replaced by
    // the default on the next read.
    if (profile.ndiName != QLatin1String("QIV"))
        result.insert(key("ndiName"), profile.ndiName);
    if (profile.metalBackgroundEnabled)
        result.insert(key("metalBackgroundEnabled"), true);
    if (profile.metalCrossfadeEnabled)
        result.insert(key("metalCrossfadeEnabled"), true);
    if (!profile.audioRoles.isEmpty())
        result.insert(key("audioRoles"), venueAudioRolesToJson(profile.audioRoles));
    // A room is written whenever one is set, whatever it contains, since having a room and having
    // none are different states.
    if (profile.roomModel)
        result.insert(key("roomModel"), roomModelToJson(*profile.roomModel));
    if (profile.spatialEnabled)
        result.insert(key("spatialEnabled"), true);
    // Angles of 0 are written too, so the language stays listed in the profile.
    if (!profile.translationAzimuths.isEmpty()) {
        QJsonObject azimuths;
        for (auto it = profile.translationAzimuths.begin();
             it != profile.translationAzimuths.end(); ++it)
            azimuths.insert(it.key(), it.value());
        result.insert(key("translationAzimuths"), azimuths);
    }
    if (!profile.transcriptionLanguage.isEmpty())
        result.insert(key("transcriptionLanguage"), profile.transcriptionLanguage);
    // An invalid date is left out instead of being stored as empty text.
    if (profile.createdAt.isValid())
        result.insert(key("createdAt"), venueDateToJson(profile.createdAt));
    if (profile.lastUsedAt && profile.lastUsedAt->isValid())
        result.insert(key("lastUsedAt"), venueDateToJson(*profile.lastUsedAt));
    mergeMissingJsonKeys(result, profile.extra);
    return result;
}

} // namespace qiv
