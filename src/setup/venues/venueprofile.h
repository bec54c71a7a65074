#pragma once

#include "audio/room/audiochannelrange.h"
#include "audio/room/roommodel.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

namespace qiv {

// How cue and media audio is routed in a venue: device ids (the router's id bytes as UTF-8)
// and channels of the three roles and of each translation feed.
struct VenueAudioRoles
{
    QString foh;
    QString monitor;
    QString binaural;
    QMap<QString, QString> translations;
    std::optional<AudioChannelRange> fohChannels;
    std::optional<AudioChannelRange> monitorChannels;
    std::optional<AudioChannelRange> binauralChannels;
    QMap<QString, AudioChannelRange> translationChannels;
    QJsonObject extra;

    bool isEmpty() const;
    friend bool operator==(const VenueAudioRoles &, const VenueAudioRoles &) = default;
};

// How the program is set up in one room. An empty id stands for no profile.
struct VenueProfile
{
    QString id;
    QString name;
    QString description;
    QMap<QString, QString> outputDisplayMap; // output, role or mirror id -> display name
    QSet<QString> disabledOutputIDs;
    bool ndiEnabled = false;
    QString ndiName = QStringLiteral("QIV");
    bool metalBackgroundEnabled = false;
    bool metalCrossfadeEnabled = false;
    VenueAudioRoles audioRoles;
    std::optional<RoomModel> roomModel;
    bool spatialEnabled = false;
    QMap<QString, double> translationAzimuths;
    QString transcriptionLanguage; // a code, "auto", or empty for no preference
    QDateTime createdAt;
    std::optional<QDateTime> lastUsedAt;
    QJsonObject extra;

    friend bool operator==(const VenueProfile &, const VenueProfile &) = default;
};

// "venue-" and the first 8 hex digits of a new UUID.
QString newVenueId();

// Readers never fail: missing keys and values of the wrong type leave the defaults.
VenueProfile venueProfileFromJson(const QJsonObject &object);
QJsonObject venueProfileToJson(const VenueProfile &profile);
VenueAudioRoles venueAudioRolesFromJson(const QJsonObject &object);
QJsonObject venueAudioRolesToJson(const VenueAudioRoles &roles);

// ISO 8601 with or without milliseconds; possibly invalid.
QDateTime venueDateFromJson(const QJsonValue &value);
// UTC, whole seconds: 2024-05-01T08:00:00Z.
QString venueDateToJson(const QDateTime &date);

} // namespace qiv
