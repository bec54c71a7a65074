#pragma once

// The store form of media assets, media playlists and saved services.
// Readers never fail; "id" is the one key that acts on its mere presence.

#include "model/media.h"
#include "model/servicetemplate.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace qiv {

QJsonObject mediaAssetToJson(const MediaAsset &asset);
MediaAsset mediaAssetFromJson(const QJsonObject &object);
QJsonObject mediaPlaylistToJson(const MediaPlaylist &playlist);
MediaPlaylist mediaPlaylistFromJson(const QJsonObject &object);
QJsonObject mediaPlaybackToJson(const MediaPlayback &playback);
// Unset unless the value is a complete play-through object.
std::optional<MediaPlayback> mediaPlaybackFromJson(const QJsonValue &value);
QJsonObject serviceTemplateToJson(const ServiceTemplate &service);
ServiceTemplate serviceTemplateFromJson(const QJsonObject &object);

QString endBehaviorName(EndBehavior behavior);
EndBehavior endBehaviorFromName(const QString &name);
QString mediaAssetKindName(MediaAssetKind kind);
MediaAssetKind mediaAssetKindFromName(const QString &name);

} // namespace qiv
