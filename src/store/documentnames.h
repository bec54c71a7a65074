#pragma once

#include <QString>

namespace qiv {

// File-kind tests by the suffix of the path's file name, without regard to case.
bool isSongDocumentFile(const QString &path);
bool isPlaylistDocumentFile(const QString &path);
bool isThemeDocumentFile(const QString &path);

// A file name made from a title: characters that file systems refuse become
// "-", the length is bounded, and reserved device names get a "-".
QString safeFileName(const QString &title, const QString &suffix);

// `name` when nothing stands under it in `folder`, else "base 2.suffix",
// "base 3.suffix", … whichever is free first.
QString uniqueMediaFileName(const QString &name, const QString &folder);

} // namespace qiv
