#pragma once

#include "model/libraryentry.h"
#include "model/theme.h"
#include "store/qivdocuments.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace qiv::QivDocumentIO {

// Writes the entry as a song document into the folder; returns the path, or
// empty text. With `fileName` empty the name comes from the entry's title.
// Licensed verses of a presentation's slides are left out.
QString writeLibraryEntryFile(const LibraryEntry &entry, const QString &folder, QString *error,
                              const QString &fileName = {});
bool writeThemePackage(const Theme &theme, const QString &path, QString *error);
bool writePlaylistPackage(const QString &name, const QString &id, const QList<SongDocument> &songs,
                          const QString &path, QString *error);

// Package building blocks shared with the running-order package.
// Creates a new staging folder (and `subfolder` in it, when given).
QString createStagingFolder(const QString &subfolder, QString *error);
// Adds a header item when `note` starts a new section.
void appendSectionHeader(PlaylistDocument &document, const QString &note, QString &header);
// Writes a song document into "Songs" under a free name and adds its item.
bool addPackagedSong(PlaylistDocument &document, const QString &staging, const QString &title,
                     const QByteArray &bytes, QString *error);
// Writes "data.json", zips the staging folder into `path` and removes it.
bool finishPackage(const QString &staging, const QByteArray &data, const QString &path,
                   QString *error);

} // namespace qiv::QivDocumentIO
