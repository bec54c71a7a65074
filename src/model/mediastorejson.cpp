/*
 * Converts media assets, playlists, play-through settings and service templates to and from JSON
 * objects. Each kind has a writer and a reader that mirror each other key by key, so a key changed
 * on one side must change on the other. Enum values travel as names, not numbers. Several optional
 * keys are written only when they differ from the default, and the reader turns a missing key back
 * into that default. A playlist's play-through settings go through their own pair, whose reader is
 * the strict one and gives nothing unless the object is complete.
 */
#include "model/mediastorejson.h"

#include "model/cuestorejson.h"
#include "model/jsonvalue.h"

#include <algorithm>
#include <array>

namespace qiv {

namespace {

using namespace Qt::StringLiterals;

// The position of a name is the number of its MediaAssetKind, since both lookups below cast
// between index and enum: audio = 3 must be the fourth entry. A new kind needs its entry here, the
// array size and the bound 5 in mediaAssetKindName changed together.
constexpr std::array<QLatin1String, 5> assetKindNames{"photo"_L1, "video"_L1, "motion"_L1,
                                                      "audio"_L1, "slides"_L1};
// Kept in the numeric order of EndBehavior for the same reason; fadeToBlack = 3 is found at index
// 3.
constexpr std::array<QLatin1String, 5> endBehaviorNames{"holdLastFrame"_L1, "black"_L1, "clear"_L1,
                                                        "fadeToBlack"_L1, "fadeToClear"_L1};

// Takes a present "id" as it is, whatever json::text makes of it; only a missing key keeps the
// fallback. The asset and playlist readers pass the id that default construction drew from
// newId().
QString readId(const QJsonObject &object, const QString &fallback)
{
    return object.contains("id"_L1) ? json::text(object.value("id"_L1)) : fallback;
}

} // namespace

QString mediaAssetKindName(MediaAssetKind kind)
{
    const int i = int(kind);
    // A number outside 0 to 4, as a bad cast could give, is stored as "photo" instead of reading
    // past the table.
    return i >= 0 && i < 5 ? assetKindNames[std::size_t(i)] : assetKindNames[0];
}

// Searches the table with a case-sensitive compare, so "Video" matches nothing and gives photo, as
// does an empty or unknown name.
MediaAssetKind mediaAssetKindFromName(const QString &name)
{
    for (std::size_t i = 0; i < assetKindNames.size(); ++i) {
        if (name == assetKindNames[i])
            return MediaAssetKind(int(i));
    }
    return MediaAssetKind::photo;
}

QString endBehaviorName(EndBehavior behavior)
{
    const int i = int(behavior);
    return i >= 0 && i < 5 ? endBehaviorNames[std::size_t(i)] : endBehaviorNames[0];
}

// Unknown names fall back to holdLastFrame. mediaAssetFromJson depends on this, because the writer
// leaves the key out for that value.
EndBehavior endBehaviorFromName(const QString &name)
{
    for (std::size_t i = 0; i < endBehaviorNames.size(); ++i) {
        if (name == endBehaviorNames[i])
            return EndBehavior(int(i));
    }
    return EndBehavior::holdLastFrame;
}

QJsonObject mediaAssetToJson(const MediaAsset &asset)
{
    // These keys are written for every asset. lastUsedAt goes out as a double, which holds whole
    // milliseconds exactly up to 2^53.
    QJsonObject out{{"id"_L1, asset.id},
                    {"name"_L1, asset.name},
                    {"kind"_L1, mediaAssetKindName(asset.kind)},
                    {"url"_L1, asset.url},
                    {"hasAudio"_L1, asset.hasAudio},
                    {"thumbnailPath"_L1, asset.thumbnailPath},
                    {"durationSeconds"_L1, asset.durationSeconds},
                    {"tags"_L1, stringListToJson(asset.tags)},
                    {"colorTag"_L1, asset.colorTag},
                    {"isFavorite"_L1, asset.isFavorite},
                    {"scaling"_L1, scalingModeStoreName(asset.scaling)},
                    {"lastUsedAt"_L1, double(asset.lastUsedAt)},
                    {"slidePaths"_L1, stringListToJson(asset.slidePaths)}};
    if (asset.loopMode != LoopMode::kindDefault)
        out.insert("loopMode"_L1, asset.loopMode == LoopMode::loop ? u"loop"_s : u"once"_s);
    if (asset.scalingChosen)
        out.insert("scalingChosen"_L1, true);
    if (!asset.smartSource.isEmpty())
        out.insert("smartSource"_L1, asset.smartSource);
    if (asset.endBehavior != EndBehavior::holdLastFrame)
        out.insert("endBehavior"_L1, endBehaviorName(asset.endBehavior));
    return out;
}

MediaAsset mediaAssetFromJson(const QJsonObject &object)
{
    MediaAsset asset;
    asset.id = readId(object, asset.id);
    asset.name = json::text(object.value("name"_L1));
    asset.kind = mediaAssetKindFromName(json::text(object.value("kind"_L1)));
    asset.url = json::text(object.value("url"_L1));
    asset.hasAudio = json::boolean(object.value("hasAudio"_L1), false);
    asset.thumbnailPath = json::text(object.value("thumbnailPath"_L1));
    asset.durationSeconds = json::number(object.value("durationSeconds"_L1), 0);
    asset.tags = stringListFromJson(object.value("tags"_L1));
    asset.colorTag = json::text(object.value("colorTag"_L1));
    asset.isFavorite = json::boolean(object.value("isFavorite"_L1), false);
    asset.scaling = scalingModeFromName(json::text(object.value("scaling"_L1)));
    asset.lastUsedAt = json::int64Truncated(object.value("lastUsedAt"_L1), 0);
    asset.slidePaths = stringListFromJson(object.value("slidePaths"_L1));
    const QString loop = json::text(object.value("loopMode"_L1));
    // Anything but the two stored names, a missing key included, means the kind's default.
    asset.loopMode = loop == "loop"_L1   ? LoopMode::loop
                     : loop == "once"_L1 ? LoopMode::once
                                         : LoopMode::kindDefault;
    asset.scalingChosen = json::boolean(object.value("scalingChosen"_L1), false);
    asset.smartSource = json::text(object.value("smartSource"_L1));
    asset.endBehavior = endBehaviorFromName(json::text(object.value("endBehavior"_L1)));
    return asset;
}

QJsonObject mediaPlaybackToJson(const MediaPlayback &playback)
{
    return QJsonObject{
            {"order"_L1, playback.order == PlaybackOrder::shuffle ? u"shuffle"_s : u"inOrder"_s},
            {"loops"_L1, playback.loops},
            {"stillSeconds"_L1, playback.stillSeconds}};
}

std::optional<MediaPlayback> mediaPlaybackFromJson(const QJsonValue &value)
{
    // A playlist without "playThrough" hands in an undefined value, which is no object, and so its
    // settings stay unset.
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue loops = object.value("loops"_L1);
    const QJsonValue still = object.value("stillSeconds"_L1);
    // No conversion between types: "loops": 1 or "stillSeconds": "4" rejects the whole object, as
    // does a missing key.
    if (!loops.isBool() || !still.isDouble())
        return std::nullopt;
    const QString order = json::text(object.value("order"_L1));
    MediaPlayback playback;
    // The order has no fallback either; a missing or unknown name leaves the settings unset rather
    // than assuming inOrder.
    if (order == "inOrder"_L1)
        playback.order = PlaybackOrder::inOrder;
    else if (order == "shuffle"_L1)
        playback.order = PlaybackOrder::shuffle;
    else
        return std::nullopt;
    playback.loops = loops.toBool();
    // Keeps the lower limit of one second for stored values: 0.25 becomes 1, 4.5 stays 4.5.
    playback.stillSeconds = std::max(1.0, still.toDouble());
    return playback;
}

QJsonObject mediaPlaylistToJson(const MediaPlaylist &playlist)
{
    QJsonObject out{{"id"_L1, playlist.id},
                    {"name"_L1, playlist.name},
                    {"assetIds"_L1, stringListToJson(playlist.assetIds)}};
    // The plain kind is left out, so the last branch is reached only by a number outside the enum.
    if (playlist.kind != MediaPlaylistKind::playlist) {
        out.insert("kind"_L1, playlist.kind == MediaPlaylistKind::folder  ? u"folder"_s
                              : playlist.kind == MediaPlaylistKind::smart ? u"smart"_s
                                                                          : u"playlist"_s);
    }
    if (!playlist.parentID.isEmpty())
        out.insert("parentID"_L1, playlist.parentID);
    if (!playlist.smartDirectory.isEmpty())
        out.insert("smartDirectory"_L1, playlist.smartDirectory);
    if (playlist.smartLayer == SmartLayer::foreground)
        out.insert("smartLayer"_L1, u"foreground"_s);
    if (!playlist.isExpanded)
        out.insert("isExpanded"_L1, false);
    if (playlist.playThrough)
        out.insert("playThrough"_L1, mediaPlaybackToJson(*playlist.playThrough));
    if (!playlist.foregroundAssetIds.isEmpty())
        out.insert("foregroundAssetIds"_L1, stringListToJson(playlist.foregroundAssetIds));
    return out;
}

MediaPlaylist mediaPlaylistFromJson(const QJsonObject &object)
{
    MediaPlaylist playlist;
    playlist.id = readId(object, playlist.id);
    playlist.name = json::text(object.value("name"_L1));
    playlist.assetIds = stringListFromJson(object.value("assetIds"_L1));
    const QString kind = json::text(object.value("kind"_L1));
    playlist.kind = kind == "folder"_L1  ? MediaPlaylistKind::folder
                    : kind == "smart"_L1 ? MediaPlaylistKind::smart
                                         : MediaPlaylistKind::playlist;
    playlist.parentID = json::text(object.value("parentID"_L1));
    playlist.smartDirectory = json::text(object.value("smartDirectory"_L1));
    playlist.smartLayer = json::text(object.value("smartLayer"_L1)) == "foreground"_L1
                                  ? SmartLayer::foreground
                                  : SmartLayer::background;
    playlist.isExpanded = json::boolean(object.value("isExpanded"_L1), true);
    // Incomplete settings cost only the play-through: the playlist still loads and waits for the
    // operator.
    playlist.playThrough = mediaPlaybackFromJson(object.value("playThrough"_L1));
    playlist.foregroundAssetIds = stringListFromJson(object.value("foregroundAssetIds"_L1));
    return playlist;
}

QJsonObject serviceTemplateToJson(const ServiceTemplate &service)
{
    // No key is left out here, even for an empty name or cue list.
    return QJsonObject{{"id"_L1, service.id},
                       {"name"_L1, service.name},
                       {"cueIDs"_L1, stringListToJson(service.cueIDs)}};
}

ServiceTemplate serviceTemplateFromJson(const QJsonObject &object)
{
    ServiceTemplate service;
    service.id = readId(object, service.id);
    service.name = json::text(object.value("name"_L1));
    service.cueIDs = stringListFromJson(object.value("cueIDs"_L1));
    return service;
}

} // namespace qiv
