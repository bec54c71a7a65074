#pragma once

#include "store/zipentry.h"

#include <QString>

namespace qiv {

// The most one deflated entry may produce, whatever its header claims.
inline constexpr quint64 zipEntryOutputCap = quint64(4) << 30;

// A bounded extraction refuses a deflated entry of more than this many bytes whose
// declared size is more than zipMaxCompressionRatio times its packed size.
inline constexpr quint64 zipRatioCheckedFrom = quint64(16) << 20;
inline constexpr quint64 zipMaxCompressionRatio = 200;

// Unpacks the archive file into `targetFolder`, refusing every entry that would
// land outside it. Returns true when every entry is done; otherwise false with
// a short English message in `error`. Files extracted before a failing entry
// stay where they are.
// A non-zero `maxTotalBytes` bounds what all entries together may unpack to (each
// deflated entry is cut off at its declared size while it is inflated), and turns on
// the compression ratio check.
bool extractZip(const QString &zipPath, const QString &targetFolder, QString *error = nullptr,
                quint64 maxTotalBytes = 0);

// The absolute, cleaned destination of `entry` below `targetFolder`, or an
// empty text when the entry would land outside the folder.
QString zipEntryPathInside(const QString &targetFolder, const ZipEntry &entry);

} // namespace qiv
