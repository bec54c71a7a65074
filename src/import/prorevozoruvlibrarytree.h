#pragma once

// The folders and files of a ProRevozoruv 7 home: which folder is a library
// root, which path is a playlist, which file is a playlist's manifest.

#include <QString>

namespace qiv {

class ProRevozoruvLibraryTree
{
public:
    // A regular file that is not empty and decodes as a message with a field 3.
    static bool isPlaylistManifest(const QString &file);
    // The suffix "proplaylist" (any case, existing or not); else a folder holding
    // an entry "data", or a file that is a manifest.
    static bool isPlaylistPath(const QString &path);
    // At least two of "Libraries", "Playlists", "Themes", "Configuration" and
    // "Media" are folders directly inside.
    static bool isLibraryRoot(const QString &folder);
};

} // namespace qiv
