/*
 * Exports library entries as single song files, and themes and playlists as zipped packages. Each
 * package is assembled in a temporary staging folder: createStagingFolder makes it, the writer
 * fills it, and finishPackage adds the document, zips everything and removes the folder. A writer
 * that gives up before finishPackage has to remove the folder itself. Failures come back as false
 * or an empty path, with the text in `error`.
 */
#include "store/documentwriters.h"

#include "model/cuedocumentjson.h"
#include "model/themedocumentjson.h"
#include "store/documentnames.h"
#include "store/documentsfolder.h"
#include "store/licensedverses.h"
#include "store/qivpackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qiv::QivDocumentIO {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv::QivDocumentIO", text);
}

// Removes the song-document twins under the generic suffix beside `path`.
void removeGenericTwins(const QString &path)
{
    const QFileInfo info(path);
    // completeBaseName drops only the last suffix, so "No. 5.qivsong" is paired with "No. 5.qiv".
    const QString twin = info.dir().filePath(info.completeBaseName() + QStringLiteral(".qiv"));
    // When the file just written itself ends in ".qiv", the twin is that file and must not be
    // deleted.
    if (twin == path || !QFileInfo(twin).isFile())
        return;
    QFile file(twin);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Windows refuses to remove a file that is still open.
    file.close();
    // The suffix alone doesn't tell the kind, so the content decides: a playlist, a theme, a newer
    // format or an unreadable file is kept.
    if (readSongDocument(bytes, info.fileName()))
        QFile::remove(twin);
}

} // namespace

QString writeLibraryEntryFile(const LibraryEntry &entry, const QString &folder, QString *error,
                              const QString &fileName)
{
    QDir().mkpath(folder);
    // The name is not made unique here, so exporting the same title again into the folder replaces
    // the earlier file.
    const QString name
            = fileName.isEmpty() ? safeFileName(entry.title, QStringLiteral("qivsong")) : fileName;
    const QString path = QDir(folder).filePath(name);
    // The entry is copied because only the exported slides lose their licensed text; the caller's
    // entry keeps it.
    LibraryEntry exported = entry;
    exported.slides = withoutLicensedVerses(entry.slides);
    SongDocument document;
    document.generator = generatorString();
    document.entry = libraryEntryToDocumentJson(exported);
    if (!writeFileAtomically(path, writeSongDocument(document), error))
        return {};
    // Twins go only after the new file is in place, so a failed write never costs the older copy.
    removeGenericTwins(path);
    return path;
}

QString createStagingFolder(const QString &subfolder, QString *error)
{
    const QString staging = stagingFolderPath(QStringLiteral("QIV-export-"));
    const QString target = subfolder.isEmpty() ? staging : QDir(staging).filePath(subfolder);
    if (!QDir().mkpath(target)) {
        // mkpath may have created the staging folder before failing on the subfolder.
        QDir(staging).removeRecursively();
        if (error)
            *error = tr("Couldn't create a staging folder");
        return {};
    }
    return staging;
}

void appendSectionHeader(PlaylistDocument &document, const QString &note, QString &header)
{
    // An empty note neither adds a header nor ends the section: notes A, empty, A give one header,
    // while A, B, A give three.
    if (note.isEmpty() || note == header)
        return;
    PlaylistItem item;
    item.isHeader = true;
    item.name = note;
    document.items.append(item);
    header = note;
}

bool addPackagedSong(PlaylistDocument &document, const QString &staging, const QString &title,
                     const QByteArray &bytes, QString *error)
{
    const QString songs = QDir(staging).filePath(QStringLiteral("Songs"));
    // Earlier songs are already on disk, so two titled "Grace" become "Grace.qivsong" and "Grace
    // 2.qivsong", while both items keep the name "Grace". The "Songs" folder must exist by now.
    const QString name = uniqueMediaFileName(safeFileName(title, QStringLiteral("qivsong")), songs);
    if (!writeFileAtomically(QDir(songs).filePath(name), bytes, error))
        return false;
    PlaylistItem item;
    item.name = title;
    // The path is relative to the package root and uses "/" on every platform.
    item.file = QStringLiteral("Songs/") + name;
    document.items.append(item);
    return true;
}

bool finishPackage(const QString &staging, const QByteArray &data, const QString &path,
                   QString *error)
{
    // The document has to be in the folder before zipping, or the package would lack it.
    bool ok = writeFileAtomically(QDir(staging).filePath(QStringLiteral("data.json")), data, error);
    if (ok) {
        DocumentError zipError;
        ok = zipFolder(staging, path, &zipError);
        if (!ok && error)
            *error = zipError.message();
    }
    // Runs on success and failure alike, so callers must not touch or remove the staging folder
    // afterwards.
    QDir(staging).removeRecursively();
    return ok;
}

bool writeThemePackage(const Theme &theme, const QString &path, QString *error)
{
    const QString staging = createStagingFolder({}, error);
    if (staging.isEmpty())
        return false;
    ThemeDocument document;
    document.generator = generatorString();
    document.theme = themeToDocumentJson(theme);
    // packMedia works on the staging folder and returns the bytes to store as the document, so it
    // has to run before finishPackage zips and removes that folder.
    const QByteArray data = QivPackage::packMedia(writeThemeDocument(document), staging);
    return finishPackage(staging, data, path, error);
}

bool writePlaylistPackage(const QString &name, const QString &id, const QList<SongDocument> &songs,
                          const QString &path, QString *error)
{
    const QString staging = createStagingFolder(QStringLiteral("Songs"), error);
    if (staging.isEmpty())
        return false;
    PlaylistDocument document;
    document.generator = generatorString();
    document.id = id;
    document.name = name;
    QString header;
    for (const SongDocument &song : songs) {
        // A song without a cue has no note and so stays under the current header.
        const QString note
                = song.cue ? song.cue->value(QStringLiteral("operatorNote")).toString() : QString();
        appendSectionHeader(document, note, header);
        if (!addPackagedSong(document, staging, documentTitle(song), writeSongDocument(song),
                             error)) {
            // finishPackage is not reached on this path, so the folder is removed here.
            QDir(staging).removeRecursively();
            return false;
        }
    }
    return finishPackage(staging, writePlaylistDocument(document), path, error);
}

} // namespace qiv::QivDocumentIO
