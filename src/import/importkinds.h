#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>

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

// The kind of a path by its suffix and, for folders, their layout; a ".pro"
// file is read to tell a ProRevozoruv 7 document from ChordPro. Other means
// that no kind was recognised.
ImportKind detect(const QString &path);

// The import wizard's label of a path ("qivsong", "prorevozoruv7", "chordpro",
// "songselect", "image", "unknown" …); not translated.
QString kindName(const QString &path);

// The filter of the wizard's open dialog.
QString openFilter();

// The importable items under the paths by detect, in walk order: inputs as
// given, each folder's children in natural order, depth first; nothing twice.
// With FolderLinks::skip, a symbolic link to a folder below the inputs is not entered.
enum class FolderLinks { follow, skip };
QStringList expandingFolders(const QStringList &paths, int maxDepth,
                             FolderLinks links = FolderLinks::follow);
// The same by kindName, as absolute paths.
QStringList expandImportPaths(const QStringList &paths, int maxDepth);

// A folder holding a regular file "Theme", or a file named exactly "Theme".
bool looksLikeProRevozoruvTheme(const QFileInfo &info);

} // namespace ImportKinds
} // namespace qiv
