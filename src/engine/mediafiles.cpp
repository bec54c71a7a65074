/*
 * Derives what the media library needs from a file's name or content, and gives each asset its
 * place in the application data folder. The suffix lookup in mediaKindForFile decides both what a
 * folder scan picks up and what kind a new asset gets. Importing compares content by size and
 * hash, so the same file is not copied twice. The deck and thumbnail paths both rest on
 * safeFileNameForId. Nothing is remembered between calls, and only importMediaFile writes to disk.
 */
#include "engine/mediafiles.h"

#include "model/responsivewait.h"

#include <QCollator>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include <algorithm>

namespace qiv {

namespace {

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Reads through the device, so a long video is not loaded into memory whole. An empty result means
// that opening or reading failed; an empty file still has a digest of 32 bytes.
QByteArray contentHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}

// Same size first: hashing is only needed when the sizes agree.
bool sameContent(const QFileInfo &a, const QFileInfo &b)
{
    if (a.size() != b.size())
        return false;
    const QByteArray ha = contentHash(a.filePath());
    // Without the empty check, two unreadable files of equal size would count as the same content.
    return !ha.isEmpty() && ha == contentHash(b.filePath());
}

} // namespace

std::optional<MediaAssetKind> mediaKindForFile(const QString &path)
{
    // The folders are cut off first, so the dot in "v1.2/readme" is not taken for the start of a
    // suffix.
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return std::nullopt;
    const QString suffix = name.mid(dot + 1).toLower();
    if (suffix.isEmpty())
        return std::nullopt;
    // Entries must be lower case, since the suffix is lowered before the lookup: "clip.MOV" is
    // found as "mov". No suffix is in two lists, so the order of the checks does not matter.
    static const QStringList photo{"jpg", "jpeg", "png", "heic", "heif",
                                   "tif", "tiff", "gif", "bmp",  "webp"};
    static const QStringList video{"mov", "mp4", "m4v", "mkv", "mpg", "mpeg", "avi", "webm", "wmv"};
    static const QStringList audio{"wav", "aif", "aiff", "mp3", "m4a", "aac", "flac"};
    static const QStringList slides{"pptx", "ppt", "key", "pdf", "ppsx", "pps", "odp", "otp"};
    if (photo.contains(suffix))
        return MediaAssetKind::photo;
    if (video.contains(suffix))
        return MediaAssetKind::video;
    if (audio.contains(suffix))
        return MediaAssetKind::audio;
    if (slides.contains(suffix))
        return MediaAssetKind::slides;
    return std::nullopt;
}

bool sourceIsPath(const QString &source, const QString &path)
{
    if (source.isEmpty() || path.isEmpty())
        return false;
    if (source == path)
        return true;
    const QUrl url(source);
    return url.isValid() && url.isLocalFile() && url.toLocalFile() == path;
}

QString cleanAbsolutePath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    // Purely textual: with /show as the working directory, "clips/../a.png" becomes "/show/a.png".
    // Symbolic links are not resolved.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

MediaAsset mediaAssetFromFile(const QString &path)
{
    MediaAsset asset;
    asset.id = QStringLiteral("ma-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    asset.url = cleanAbsolutePath(path);
    // Only the last suffix goes: "talk.v2.mp4" is named "talk.v2".
    asset.name = QFileInfo(path).completeBaseName();
    // A file of unknown kind becomes a photo; callers that want to refuse it must ask
    // mediaKindForFile first.
    asset.kind = mediaKindForFile(path).value_or(MediaAssetKind::photo);
    asset.hasAudio = asset.kind == MediaAssetKind::video || asset.kind == MediaAssetKind::audio;
    return asset;
}

bool effectiveLoops(const MediaAsset &asset)
{
    switch (asset.loopMode) {
    case LoopMode::loop:
        return true;
    case LoopMode::once:
        return false;
    case LoopMode::kindDefault:
        break;
    }
    return asset.kind == MediaAssetKind::motion;
}

QStringList listMediaFiles(const QString &folder)
{
    QStringList found;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return found;
    // A work list instead of recursion. The order of the visits is free because the result is
    // sorted at the end, and leaving out symbolic links keeps the walk from circling.
    QStringList pending{folder};
    while (!pending.isEmpty()) {
        const QDir dir(pending.takeLast());
        const QFileInfoList entries = dir.entryInfoList(
                QDir::Dirs | QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QFileInfo &entry : entries) {
            if (entry.isHidden() || entry.fileName().startsWith(QLatin1Char('.')))
                continue;
            // Tested on folders too: "talk.key" as a folder is listed as one item and not entered,
            // while "talks" is searched. A plain file without a known suffix falls through both
            // branches.
            const bool hasKind = mediaKindForFile(entry.fileName()).has_value();
            if (entry.isDir() && !hasKind)
                pending.append(entry.filePath());
            else if (hasKind)
                found.append(cleanAbsolutePath(entry.filePath()));
        }
    }
    // The C locale collates byte by byte and ignores numeric mode; natural order is the
    // point of the sort, so such a locale collates as English.
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(found.begin(), found.end(),
              [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return found;
}

QString importMediaFile(const QString &path)
{
    const QString folder = appDataFolder() + QStringLiteral("/media");
    if (!QDir().mkpath(folder))
        return path;
    const QFileInfo source(path);
    const QString base = source.completeBaseName();
    const QString suffix = source.suffix();
    // Starts as the given path, so a failed copy needs no further step to return it. The worker
    // writes it by reference, so it may be read only once the wait is over.
    QString result = path;
    // Comparing and copying a long video takes a while: the outputs keep running meanwhile.
    waitResponsively("qiv-media-copy", [&] {
        QString target = folder + QLatin1Char('/') + source.fileName();
        // A file of that name with the same content is the earlier copy; one with other
        // content is another file, and the copy takes the next free "name (n)".
        for (int n = 2;; ++n) {
            // Built anew for each candidate name, since QFileInfo caches what it learns about a
            // file.
            const QFileInfo existing(target);
            if (!existing.exists())
                break;
            // A folder of that name is not a match but still blocks the name. A file picked from
            // the media folder itself finds itself here and is not copied again.
            if (existing.isFile() && sameContent(existing, source)) {
                result = target;
                return;
            }
            // If "intro.mp4" is taken by other content, "intro (2).mp4" is tried, then "intro
            // (3).mp4". Each one is compared as well, so importing the second file again finds its
            // earlier copy.
            const QString name
                    = suffix.isEmpty() ? QStringLiteral("%1 (%2)").arg(base).arg(n)
                                       : QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(suffix);
            target = folder + QLatin1Char('/') + name;
        }
        // QFile::copy does not overwrite: a target that appeared since the check makes it fail.
        if (QFile::copy(path, target))
            result = target;
        else
            qWarning().noquote() << "Could not copy media into the show folder:" << path;
    });
    return result;
}

QString safeFileNameForId(const QString &id)
{
    // No other id gives a bare "_", because an escaped byte puts two hex digits after it.
    if (id.isEmpty())
        return QStringLiteral("_");
    QString out;
    const QByteArray bytes = id.toUtf8();
    for (const char c : bytes) {
        // Plain char may be signed, and bytes above 127 would then be negative and come out as
        // wrong hex digits.
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-')
            out.append(QLatin1Char(c));
        else
            out.append(QStringLiteral("_%1").arg(u, 2, 16, QLatin1Char('0')));
    }
    return out;
}

// Only builds the path; neither this nor thumbnailPathFor creates a folder.
QString deckPagesFolder(const QString &assetId)
{
    return appDataFolder() + QStringLiteral("/decks/") + safeFileNameForId(assetId);
}

QString thumbnailPathFor(const QString &assetId)
{
    return appDataFolder() + QStringLiteral("/thumbs/") + safeFileNameForId(assetId)
           + QStringLiteral(".png");
}

} // namespace qiv
