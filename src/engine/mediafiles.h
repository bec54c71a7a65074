#pragma once

// File helpers of the media library: the media kind of a file, the media files of a
// folder, copies into the show's media folder and the folders kept per asset. None of
// them touch engine state.

#include "model/media.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qiv {

// The kind a file's suffix names (lower-cased text after the last dot); none for no
// suffix or an unknown one. Motion is never inferred.
std::optional<MediaAssetKind> mediaKindForFile(const QString &path);

// The media source (a slide's or the background's) is the path, as a plain path or as a URL
// of a local file; false when either is empty.
bool sourceIsPath(const QString &source, const QString &path);

// Empty for an empty path, else the absolute, cleaned path.
QString cleanAbsolutePath(const QString &path);

// A new asset for the file, not added anywhere: "ma-" id, cleaned url, base name.
MediaAsset mediaAssetFromFile(const QString &path);

// Whether the asset loops: loop loops, once does not, unset loops only for motion.
bool effectiveLoops(const MediaAsset &asset);

// Every media file below folder in natural order (2 before 10, case-insensitive); hidden
// entries are skipped and a package folder with a media suffix counts as one item.
QStringList listMediaFiles(const QString &folder);

// A copy of the file in the "media" folder of the application data; a copy already there
// with the same content is reused. Returns the given path when copying fails. Compares and
// copies on a worker thread while the caller keeps handling timers and painting.
QString importMediaFile(const QString &path);

// An id as a single file name: letters, digits and "-" stay, every other byte becomes
// "_" and two hex digits, so no id can name a path outside its folder.
QString safeFileNameForId(const QString &id);

// "decks/<id>" in the application data folder: the page images of a slides asset.
QString deckPagesFolder(const QString &assetId);
// "thumbs/<id>.png" in the application data folder: the thumbnail of an asset.
QString thumbnailPathFor(const QString &assetId);

} // namespace qiv
