#pragma once

#include <QString>

namespace qiv {

// What a dropped, watched or command-line path is, before anything is read.
enum class ImportKind {
    ProRevozoruv = 0,
    ProRevozoruv7 = 1,
    ProRevozoruvPlaylist = 2,
    QivSong = 3,
    QivPlaylist = 4,
    QivTheme = 5,
    QivHome = 6,
    ChordPro = 7,
    PlainText = 8,
    PowerPoint = 9,
    Pdf = 10,
    Keynote = 11,
    Image = 12,
    Video = 13,
    Audio = 14,
    Other = 15,
};

namespace ImportKinds {

// The kind of a path by its suffix and, for folders, their layout. Other means
// that no kind was recognised.
ImportKind detect(const QString &path);

} // namespace ImportKinds
} // namespace qiv
