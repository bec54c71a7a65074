#pragma once

#include "store/documenterror.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

namespace qiv {

using TextRewrite = std::function<QString(const QString &)>;

namespace QivPackage {

// The document with the local media files it names copied into the package's
// "Media" folder and their references rewritten to package references.
// Only the members that name media are looked at (slide and picture sources,
// "imagePath", background pictures, a slide's "image" field), and only regular
// files with a picture, video or sound suffix are copied. Empty bytes when the
// document does not parse. Indented JSON text.
QByteArray packMedia(const QByteArray &documentBytes, const QString &packageFolder);

// The document with package references turned into local ones: `importFile` is
// called with the absolute path of each packaged file inside `packageFolder`
// and returns the local path to use from then on. Empty bytes when the
// document does not parse. Compact JSON text.
QByteArray unpackMedia(const QByteArray &documentBytes, const QString &packageFolder,
                       const TextRewrite &importFile);

} // namespace QivPackage

// Every string value of `value`, whatever its key, passed through `rewrite`.
QJsonValue rewriteMediaReferences(const QJsonValue &value, const TextRewrite &rewrite);

// True for "file://" URLs (any case), absolute paths, network paths and drive paths.
bool isLocalPathReference(const QString &text);

// What a package may unpack to beyond its own size (entries stored unpacked are
// as large inside as out).
inline constexpr quint64 packageUnpackAllowance = quint64(512) << 20;

// The folder to read a package from: a folder is used as it is; a package file
// is unpacked into a new private temporary folder, which then belongs to the
// caller (`isTemporary` true) and is removed again when unpacking fails. A package
// that would unpack to more than its size and packageUnpackAllowance, or whose
// entries are packed far tighter than real files are, is refused unpacked.
std::optional<QString> extractPackage(const QString &path, bool *isTemporary = nullptr,
                                      DocumentError *error = nullptr);

// Writes the folder as a package archive.
bool zipFolder(const QString &folder, const QString &zipPath, DocumentError *error = nullptr);

} // namespace qiv
