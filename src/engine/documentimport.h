#pragma once

#include "store/documentsfolder.h"
#include "store/qivdocuments.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

namespace qiv {

class RevozoruvEngine;

struct SongImportResult
{
    QString entryId;
    QString cueId;
    QString title;
};

struct PlaylistPackageContents
{
    QString id;
    QString name;
    QList<QPair<QString, SongDocument>> songs;
};

// The largest song document a package item may name.
inline constexpr qint64 maxPackagedSongBytes = 64 * 1024 * 1024;
// What a theme package may hold: a church's themes have tens of objects in a few layouts; one
// of half a million objects took gigabytes to take in.
inline constexpr qsizetype maxThemeLayouts = 500;
inline constexpr qsizetype maxThemeObjects = 5000;

namespace QivDocumentIO {

bool importSong(const QString &path, RevozoruvEngine &engine, QString *message,
                SongImportResult *result);
bool importPlaylist(const QString &path, RevozoruvEngine &engine, QString *message,
                    QString *serviceId);
bool importTheme(const QString &path, RevozoruvEngine &engine, QString *message, QString *themeId);
// Themes, then songs, then services of a documents folder; returns the summary.
QString importHome(const QString &folder, RevozoruvEngine &engine);

} // namespace QivDocumentIO

SongImportResult importSongDocument(const SongDocument &document, RevozoruvEngine &engine);
std::optional<PlaylistPackageContents> readPlaylistPackage(const QString &path, QString *error);

// Copies a packaged media file into "Media/Assets"; a copy with the same content
// already there is reused. The given path when the copy fails.
QString importMediaIntoDocuments(const QString &file);
// The regular file a package item names, inside the package folder; empty when
// there is none or the item points elsewhere. `error` tells why it was refused.
QString resolvePackageFile(const QString &folder, const QString &relative,
                           QString *error = nullptr);
QStringList scanDocumentsSubfolder(const QString &root, DocumentsSubfolder kind,
                                   const std::function<bool(const QString &)> &accept);

} // namespace qiv
