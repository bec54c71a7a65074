#pragma once

// Reading pictures with their stored orientation, and the process-wide cache
// of decoded pictures used by "{{image}}" objects.

#include "model/mediasource.h" // localPathFromSource

#include <QImage>
#include <QString>
#include <QStringList>

namespace qiv {

// Pictures are decoded no larger than this on their longer side. A camera's 45-megapixel JPEG
// read whole would pass Qt's allocation limit and read as nothing; read at about the size of a
// screen (a JPEG scales while it decodes) it shows.
inline constexpr int imageDecodeMaxSide = 3840;

// Reads a picture with the orientation stored in the file applied, scaled down to fit maxSide
// where it is larger; null when the file does not read as a picture.
QImage readOrientedImage(const QString &path, int maxSide = imageDecodeMaxSide);

// The cached picture of a path or "file:" URL, keyed by path and modification
// time; pictures larger than 2400 x 2400 are kept scaled down. Null when
// unreadable. Least recently used entries go first once 64 MiB are held.
QImage loadImageCached(const QString &path);

inline constexpr qint64 imageCacheCostLimit = 65536; // KiB
inline constexpr int imageCacheMaxSide = 2400;
// The cache keys, least recently used first.
QStringList imageCacheKeys();
// Total cost of the cached pictures in KiB.
qint64 imageCacheCost();
void clearImageCache();

} // namespace qiv
