/*
 * Reads and writes the song, playlist and theme documents, JSON objects that share a header of
 * format, version and generator. Every reader passes through header(), which refuses a wrong
 * format or a higher version before any other field is read; every writer begins with start(),
 * which puts the same header in. Reading is lenient after that: a missing or mistyped text becomes
 * empty, and only a theme document without its theme object is refused.
 */
#include "store/qivdocuments.h"

#include "store/jsonbytes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <limits>

namespace qiv {

namespace {

// header() compares with a literal 1 of its own, so raising this number means changing that test
// as well, or the program would refuse the documents it writes.
constexpr int writtenVersion = 1;

std::optional<QJsonObject> parseObject(const QByteArray &bytes)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // A top-level array is valid JSON but can't carry the header fields, so it counts as no
    // document.
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

void setError(DocumentError *error, qint32 kind, const QString &detail, qint32 version = 0)
{
    // Callers that don't need the reason pass null. On success nothing is written to the record,
    // so the result tells whether reading worked, not the kind.
    if (!error)
        return;
    error->kind = kind;
    error->detail = detail;
    error->version = version;
}

// The header test on a parsed document.
std::optional<QJsonObject> header(const QByteArray &bytes, const QString &expectedFormat,
                                  const QString &displayName, DocumentError *error)
{
    const std::optional<QJsonObject> object = parseObject(bytes);
    // A missing or non-text "format" reads as empty text and so doesn't match either.
    if (!object || object->value(QLatin1String("format")).toString() != expectedFormat) {
        setError(error, DocumentError::NotADocument, displayName);
        return std::nullopt;
    }
    const QJsonValue version = object->value(QLatin1String("version"));
    if (version.isDouble()) {
        const double v = version.toDouble();
        // Refuses whole numbers from 2 up to the qint32 maximum, which also keeps the cast below
        // in range. With 2 the error carries version 2, while 1, 1.5 or a missing version is let
        // through.
        if (v == std::floor(v) && v > 1 && v <= std::numeric_limits<qint32>::max()) {
            setError(error, DocumentError::NewerVersion, QString(), qint32(v));
            return std::nullopt;
        }
    }
    return object;
}

// QJsonObject keeps its keys sorted, so the order of insertion here and in the writers doesn't
// show in the file.
QJsonObject start(QLatin1String format, const QString &generator)
{
    QJsonObject object;
    object.insert(QLatin1String("format"), format);
    object.insert(QLatin1String("version"), writtenVersion);
    object.insert(QLatin1String("generator"), generator);
    return object;
}

QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

std::optional<QJsonObject> optionalObject(const QJsonObject &object, const char *key)
{
    // Missing, null and non-object values all count as absent, but an empty object counts as
    // present.
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

} // namespace

bool readDocumentHeader(const QByteArray &bytes, const QString &expectedFormat,
                        const QString &displayName, DocumentError *error)
{
    return header(bytes, expectedFormat, displayName, error).has_value();
}

std::optional<SongDocument> readSongDocument(const QByteArray &bytes, const QString &displayName,
                                             DocumentError *error)
{
    const std::optional<QJsonObject> object = header(bytes, songDocumentFormat, displayName, error);
    if (!object)
        return std::nullopt;
    SongDocument document;
    document.generator = text(*object, "generator");
    // Either part may be absent, even both; such a song document is still accepted, and
    // documentTitle then falls back to "Untitled".
    document.entry = optionalObject(*object, "entry");
    document.cue = optionalObject(*object, "cue");
    return document;
}

std::optional<PlaylistDocument> readPlaylistDocument(const QByteArray &bytes,
                                                     const QString &displayName,
                                                     DocumentError *error)
{
    const std::optional<QJsonObject> object
            = header(bytes, playlistDocumentFormat, displayName, error);
    if (!object)
        return std::nullopt;
    PlaylistDocument document;
    document.generator = text(*object, "generator");
    document.id = text(*object, "id");
    document.name = text(*object, "name");
    document.description = text(*object, "description");
    // Without an "items" array the playlist is read as empty rather than refused.
    const QJsonArray items = object->value(QLatin1String("items")).toArray();
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        PlaylistItem out;
        // Whatever isn't "header", a missing kind included, is read as a song. An element that
        // isn't an object thus becomes a song with no name and no file.
        out.isHeader = item.value(QLatin1String("kind")).toString() == QLatin1String("header");
        out.name = text(item, "name");
        out.file = text(item, "file");
        document.items.append(out);
    }
    return document;
}

std::optional<ThemeDocument> readThemeDocument(const QByteArray &bytes, const QString &displayName,
                                               DocumentError *error)
{
    const std::optional<QJsonObject> object
            = header(bytes, themeDocumentFormat, displayName, error);
    if (!object)
        return std::nullopt;
    const std::optional<QJsonObject> theme = optionalObject(*object, "theme");
    // The theme is the whole content, so its absence is reported the same way as a wrong format.
    if (!theme) {
        setError(error, DocumentError::NotADocument, displayName);
        return std::nullopt;
    }
    ThemeDocument document;
    document.generator = text(*object, "generator");
    document.theme = *theme;
    return document;
}

QByteArray writeSongDocument(const SongDocument &document)
{
    QJsonObject object = start(songDocumentFormat, document.generator);
    // Absent parts get no key at all, so that reading the document back finds them absent again
    // instead of as empty objects.
    if (document.entry)
        object.insert(QLatin1String("entry"), *document.entry);
    if (document.cue)
        object.insert(QLatin1String("cue"), *document.cue);
    return toJsonBytes(object);
}

QByteArray writePlaylistDocument(const PlaylistDocument &document)
{
    QJsonObject object = start(playlistDocumentFormat, document.generator);
    object.insert(QLatin1String("id"), document.id);
    object.insert(QLatin1String("name"), document.name);
    // Left out when empty, which reads back the same, since a missing text is empty.
    if (!document.description.isEmpty())
        object.insert(QLatin1String("description"), document.description);
    QJsonArray items;
    for (const PlaylistItem &item : document.items) {
        QJsonObject out;
        out.insert(QLatin1String("kind"),
                   item.isHeader ? QLatin1String("header") : QLatin1String("song"));
        out.insert(QLatin1String("name"), item.name);
        // An item with no file, such as a section header, gets no "file" key.
        if (!item.file.isEmpty())
            out.insert(QLatin1String("file"), item.file);
        items.append(out);
    }
    object.insert(QLatin1String("items"), items);
    return toJsonBytes(object);
}

QByteArray writeThemeDocument(const ThemeDocument &document)
{
    QJsonObject object = start(themeDocumentFormat, document.generator);
    object.insert(QLatin1String("theme"), document.theme);
    return toJsonBytes(object);
}

QString documentTitle(const SongDocument &document)
{
    // The entry wins over the cue even when its title is empty, so the result can be empty text;
    // "Untitled" appears only when both parts are absent.
    if (document.entry)
        return text(*document.entry, "title");
    if (document.cue)
        return text(*document.cue, "title");
    return QStringLiteral("Untitled");
}

} // namespace qiv
