#pragma once

#include "store/documenterror.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace qiv {

inline constexpr QLatin1String songDocumentFormat{"qiv.song"};
inline constexpr QLatin1String playlistDocumentFormat{"qiv.playlist"};
inline constexpr QLatin1String themeDocumentFormat{"qiv.theme"};

// A song document ("qivsong"): a library entry and/or a cue in document form.
struct SongDocument
{
    QString generator;
    std::optional<QJsonObject> entry;
    std::optional<QJsonObject> cue;
};

// One line of a service document: a header or a song.
struct PlaylistItem
{
    bool isHeader = false;
    QString name;
    QString file; // a song's document inside the package, "Songs/..."
};

// The service document ("data.json" of a service package).
struct PlaylistDocument
{
    QString generator;
    QString id;
    QString name;
    QString description;
    QList<PlaylistItem> items;
};

// The theme document ("data.json" of a theme package).
struct ThemeDocument
{
    QString generator;
    QJsonObject theme;
};

// Tests the common header: JSON object, "format" equal to `expectedFormat`,
// "version" not a whole number above 1. Fills `error` when it fails.
bool readDocumentHeader(const QByteArray &bytes, const QString &expectedFormat,
                        const QString &displayName, DocumentError *error = nullptr);

std::optional<SongDocument> readSongDocument(const QByteArray &bytes, const QString &displayName,
                                             DocumentError *error = nullptr);
std::optional<PlaylistDocument> readPlaylistDocument(const QByteArray &bytes,
                                                     const QString &displayName,
                                                     DocumentError *error = nullptr);
std::optional<ThemeDocument> readThemeDocument(const QByteArray &bytes, const QString &displayName,
                                               DocumentError *error = nullptr);

QByteArray writeSongDocument(const SongDocument &document);
QByteArray writePlaylistDocument(const PlaylistDocument &document);
QByteArray writeThemeDocument(const ThemeDocument &document);

// The title to name a song document by.
QString documentTitle(const SongDocument &document);

} // namespace qiv
