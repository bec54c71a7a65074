#pragma once

// Media bin values: assets, playlists (with folders and smart playlists) and
// their play-through settings.

#include "model/ids.h"
#include "model/slide.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qiv {

enum class MediaAssetKind : int { photo = 0, video = 1, motion = 2, audio = 3, slides = 4 };
// 0 follows the kind's default.
enum class LoopMode : int { kindDefault = 0, loop = 1, once = 2 };
enum class EndBehavior : int {
    holdLastFrame = 0,
    black = 1,
    clear = 2,
    fadeToBlack = 3,
    fadeToClear = 4,
};
enum class MediaPlaylistKind : int { playlist = 0, folder = 1, smart = 2 };
enum class SmartLayer : int { background = 0, foreground = 1 };
enum class PlaybackOrder : int { inOrder = 0, shuffle = 1 };

struct MediaAsset
{
    QString id = newId();
    QString name;
    MediaAssetKind kind = MediaAssetKind::photo;
    QString url;
    bool hasAudio = false;
    QString thumbnailPath;
    double durationSeconds = 0;
    QStringList tags;
    QString colorTag;
    bool isFavorite = false;
    ScalingMode scaling = ScalingMode::fit;
    bool scalingChosen = false;
    LoopMode loopMode = LoopMode::kindDefault;
    QString smartSource;
    EndBehavior endBehavior = EndBehavior::holdLastFrame;
    qint64 lastUsedAt = 0; // ms since the epoch, UTC; 0 for never
    QStringList slidePaths;
};

// How a playlist plays through on its own.
struct MediaPlayback
{
    PlaybackOrder order = PlaybackOrder::inOrder;
    bool loops = false;
    double stillSeconds = 1; // at least 1
};

struct MediaPlaylist
{
    QString id = newId();
    QString name;
    QStringList assetIds;
    MediaPlaylistKind kind = MediaPlaylistKind::playlist;
    QString parentID;
    QString smartDirectory;
    SmartLayer smartLayer = SmartLayer::background;
    bool isExpanded = true;
    std::optional<MediaPlayback> playThrough; // unset: waits for the operator
    QStringList foregroundAssetIds;
};

} // namespace qiv
