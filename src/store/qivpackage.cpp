#include "store/qivpackage.h"

#include "model/constants.h"
#include "store/documentnames.h"
#include "store/jsonbytes.h"
#include "store/zipextractor.h"
#include "store/zipwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

#include <array>

namespace qiv {

namespace {

constexpr QLatin1String mediaFolderName{"Media"};

// Pictures, videos and sounds a document may name; other files never leave the
// machine inside a package.
constexpr std::array<QLatin1String, 22> mediaFileSuffixes{
        QLatin1String("png"),  QLatin1String("jpg"),  QLatin1String("jpeg"), QLatin1String("gif"),
        QLatin1String("bmp"),  QLatin1String("webp"), QLatin1String("heic"), QLatin1String("tiff"),
        QLatin1String("tif"),  QLatin1String("svg"),  QLatin1String("mp4"),  QLatin1String("mov"),
        QLatin1String("m4v"),  QLatin1String("webm"), QLatin1String("mkv"),  QLatin1String("avi"),
        QLatin1String("mp3"),  QLatin1String("wav"),  QLatin1String("m4a"),  QLatin1String("aac"),
        QLatin1String("flac"), QLatin1String("ogg")};

bool isMediaFile(const QFileInfo &info)
{
    return info.isFile() && containsText(mediaFileSuffixes, info.suffix().toLower());
}

// Members that name a media file: a slide's or picture object's "source" (next
// to "kind" image or video), a background picture's "source" (inside "image"),
// a slide's "image" field and "imagePath".
bool namesMedia(const QString &key, const QString &kind, const QString &parentKey)
{
    if (key == QLatin1String("imagePath"))
        return true;
    if (key == QLatin1String("source"))
        return kind == QLatin1String("image") || kind == QLatin1String("video")
               || parentKey == QLatin1String("image");
    return key == QLatin1String("image") && parentKey == QLatin1String("fields");
}

QJsonValue rewriteMediaMembers(const QJsonValue &value, const QString &parentKey,
                               const TextRewrite &rewrite)
{
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &element : value.toArray())
            out.append(rewriteMediaMembers(element, parentKey, rewrite));
        return out;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    const QString kind = object.value(QLatin1String("kind")).toString();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue member = it.value();
        if (member.isString()) {
            if (namesMedia(it.key(), kind, parentKey))
                it.value() = rewrite(member.toString());
        } else if (member.isArray() || member.isObject()) {
            it.value() = rewriteMediaMembers(member, it.key(), rewrite);
        }
    }
    return object;
}

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void setError(DocumentError *error, qint32 kind, const QString &detail)
{
    if (!error)
        return;
    error->kind = kind;
    error->detail = detail;
    error->version = 0;
}

} // namespace

QJsonValue rewriteMediaReferences(const QJsonValue &value, const TextRewrite &rewrite)
{
    if (value.isString())
        return rewrite(value.toString());
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &element : value.toArray())
            out.append(rewriteMediaReferences(element, rewrite));
        return out;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = rewriteMediaReferences(it.value(), rewrite);
        return object;
    }
    return value;
}

bool isLocalPathReference(const QString &text)
{
    if (text.startsWith(QLatin1String("file://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1Char('/')) || text.startsWith(QLatin1String("\\\\")))
        return true;
    return text.size() >= 3 && text.at(0).isLetter() && text.at(1) == QLatin1Char(':')
           && (text.at(2) == QLatin1Char('\\') || text.at(2) == QLatin1Char('/'));
}

QByteArray QivPackage::packMedia(const QByteArray &documentBytes, const QString &packageFolder)
{
    const std::optional<QJsonValue> document = parseJsonValue(documentBytes);
    if (!document)
        return {};
    const QString mediaFolder = QDir(packageFolder).filePath(mediaFolderName);
    QHash<QString, QString> copied; // source file -> "Media/<name>"

    const TextRewrite rule = [&](const QString &text) -> QString {
        if (!isLocalPathReference(text))
            return text;
        const bool isUrl = text.startsWith(QLatin1String("file://"), Qt::CaseInsensitive);
        const QString path = isUrl ? QUrl(text).toLocalFile() : text;
        if (path.isEmpty())
            return text;
        const QString key = cleanAbsolute(path);
        QString reference = copied.value(key);
        if (reference.isEmpty()) {
            // The file itself, after links, must be a picture, video or sound.
            const QFileInfo target(QFileInfo(key).canonicalFilePath());
            if (target.filePath().isEmpty() || !isMediaFile(target))
                return text;
            if (!QDir().mkpath(mediaFolder))
                return text;
            const QString name = uniqueMediaFileName(QFileInfo(key).fileName(), mediaFolder);
            if (!QFile::copy(target.filePath(), QDir(mediaFolder).filePath(name)))
                return text;
            reference = mediaFolderName + QLatin1Char('/') + name;
            copied.insert(key, reference);
        }
        return (isUrl ? QString(packageUrlPrefix) : QString(packagePathPrefix)) + reference;
    };
    return jsonValueToBytes(rewriteMediaMembers(*document, QString(), rule), false);
}

QByteArray QivPackage::unpackMedia(const QByteArray &documentBytes, const QString &packageFolder,
                                   const TextRewrite &importFile)
{
    const std::optional<QJsonValue> document = parseJsonValue(documentBytes);
    if (!document)
        return {};
    const QString base = cleanAbsolute(packageFolder);
    const QString canonicalBase = QFileInfo(base).canonicalFilePath();
    QHash<QString, QString> imported; // relative part -> local path

    const TextRewrite rule = [&](const QString &text) -> QString {
        bool isUrl = false;
        qsizetype prefix = 0;
        if (text.startsWith(packageUrlPrefix)) {
            isUrl = true;
            prefix = packageUrlPrefix.size();
        } else if (text.startsWith(packagePathPrefix)) {
            prefix = packagePathPrefix.size();
        } else {
            return text;
        }
        const QString relative = text.mid(prefix);
        QString result = imported.value(relative);
        if (result.isEmpty()) {
            const QString candidate = QDir::cleanPath(base + QLatin1Char('/') + relative);
            if (!candidate.startsWith(base + QLatin1Char('/')))
                return text;
            // A link inside an unpacked package folder must not lead out of it.
            const QFileInfo info(candidate);
            if (info.exists()
                && (canonicalBase.isEmpty()
                    || !info.canonicalFilePath().startsWith(canonicalBase + QLatin1Char('/'))))
                return text;
            result = importFile(candidate);
            imported.insert(relative, result);
        }
        if (!isUrl || result.isEmpty())
            return result;
        return QString::fromLatin1(QUrl::fromLocalFile(QFileInfo(result).absoluteFilePath())
                                           .toEncoded(QUrl::FullyEncoded));
    };
    return jsonValueToBytes(rewriteMediaReferences(*document, rule), true);
}

std::optional<QString> extractPackage(const QString &path, bool *isTemporary, DocumentError *error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        setError(error, DocumentError::NotADocument, info.fileName());
        return std::nullopt;
    }
    if (info.isDir()) {
        if (isTemporary)
            *isTemporary = false;
        return info.absoluteFilePath();
    }
    // A private folder (mode 0700) under a name nobody can guess or take first.
    QTemporaryDir staging(QDir::temp().filePath(QStringLiteral("QIV-package-XXXXXXXX")));
    if (!staging.isValid()) {
        setError(error, DocumentError::FileFailed,
                 QStringLiteral("cannot create %1").arg(staging.errorString()));
        return std::nullopt;
    }
    QString message;
    // What inflating may add on top of the package's own size: a stored video is as
    // large unpacked as packed, a deflated bomb is not.
    if (!extractZip(path, staging.path(), &message, quint64(info.size()) + packageUnpackAllowance)) {
        setError(error, DocumentError::FileFailed, message);
        return std::nullopt;
    }
    staging.setAutoRemove(false);
    if (isTemporary)
        *isTemporary = true;
    return staging.path();
}

bool zipFolder(const QString &folder, const QString &zipPath, DocumentError *error)
{
    QString message;
    if (writeZip(folder, zipPath, &message))
        return true;
    setError(error, DocumentError::FileFailed, message);
    return false;
}

} // namespace qiv
