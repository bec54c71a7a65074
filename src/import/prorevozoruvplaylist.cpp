/*
 * Reads a playlist from an archive or a bare document into a flat list of presentations. The file
 * is mapped into memory, and its first bytes decide the route: an archive is scanned for stored
 * entries, of which "data" is parsed and the others matched to items by file name. A bare document
 * is parsed directly and its items are then looked up on disk. Parsing checks the message first
 * and walks nested playlists depth first, carrying the current header along. Views and slices
 * point into the mapping, so whatever is returned has to be copied before the file closes.
 */
#include "import/prorevozoruvplaylist.h"

#include "import/prorevozoruvwire.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <QtEndian>

namespace qiv {

namespace {

// Bounds the recursion on nested playlists: depths 0 to 12 are read and anything deeper is
// ignored.
constexpr int maxPlaylistDepth = 12;
// Counts the playlist's own folder as the first of the eight.
constexpr int homeSearchFolders = 8;
const QByteArray localSignature("PK\x03\x04", 4);

QString utf8(QByteArrayView bytes)
{
    return QString::fromUtf8(bytes.data(), bytes.size());
}

// The first Bytes field with that number, and whether there was one.
bool firstBytesField(QByteArrayView message, int number, QByteArrayView *out)
{
    // out is written only on a match, so callers must check the result before using it.
    bool found = false;
    prorevozoruv::forEachField(message, [&](const prorevozoruv::WireFieldView &field) {
        if (field.number == number && field.kind == prorevozoruv::WireKind::Bytes) {
            *out = field.bytes;
            found = true;
            return false;
        }
        return true;
    });
    return found;
}

// A missing field and an empty one both give an empty string.
QString textField(QByteArrayView message, int number)
{
    QByteArrayView bytes;
    return firstBytesField(message, number, &bytes) ? utf8(bytes) : QString();
}

// Calls visit with each Bytes field 1 of each Bytes field `container` of the message.
template<typename Visit>
void forEachContained(QByteArrayView message, int container, Visit &&visit)
{
    prorevozoruv::forEachField(message, [&](const prorevozoruv::WireFieldView &outer) {
        if (outer.number == container && outer.kind == prorevozoruv::WireKind::Bytes) {
            prorevozoruv::forEachField(outer.bytes, [&](const prorevozoruv::WireFieldView &inner) {
                if (inner.number == 1 && inner.kind == prorevozoruv::WireKind::Bytes)
                    visit(inner.bytes);
                return true;
            });
        }
        return true;
    });
}

// Full decoding turns "My%20Song.pro" into "My Song.pro", the form in which the name appears on
// disk and in the archive.
QString urlFileName(const QString &url)
{
    return QFileInfo(QUrl(url).path(QUrl::FullyDecoded)).fileName();
}

// The relative path wins over the URL. Archive matching and the disk search both use this name, so
// they agree on what an item is called.
QString lookupName(const ProRevozoruvPlaylist::Item &item)
{
    return item.relativePath.isEmpty() ? urlFileName(item.url)
                                       : QFileInfo(item.relativePath).fileName();
}

// Climbs from the file's folder until one contains "Libraries". Returns empty when the limit or
// the file system root is reached first.
QString findHomeFolder(const QString &file)
{
    QDir dir = QFileInfo(file).absoluteDir();
    for (int i = 0; i < homeSearchFolders; ++i) {
        if (QFileInfo::exists(dir.filePath(QStringLiteral("Libraries"))))
            return dir.absolutePath();
        if (!dir.cdUp())
            break;
    }
    return QString();
}

// Does no bounds check; the caller must know that two bytes are there. le32 likewise needs four.
quint16 le16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

namespace prorevozoruv {

// Finds each entry by searching for the local header signature and reading the lengths from the
// header. Entries whose data does not fit in the archive are left out, and the scan goes on.
QList<QPair<QString, QByteArray>> storedZipEntries(const QByteArray &archive)
{
    QList<QPair<QString, QByteArray>> entries;
    const qsizetype total = archive.size();
    qsizetype h = archive.indexOf(localSignature, 0);
    int headers = 0;
    while (h >= 0 && headers < maxStoredZipEntries) {
        ++headers;
        // The fixed part of a local header takes 30 bytes, so the reads below stay inside the
        // archive.
        if (total - h < 30)
            break;
        const quint16 method = le16(archive, h + 8);
        quint64 size = le32(archive, h + 22);
        const quint16 nameLength = le16(archive, h + 26);
        const quint16 extraLength = le16(archive, h + 28);
        const qsizetype nameStart = h + 30;
        const qsizetype extraStart = nameStart + nameLength;
        // For a header at 0 with the name "data" and no extra field, the content starts at 30 + 4
        // + 0 = 34.
        const qsizetype dataStart = extraStart + extraLength;
        if (dataStart > total)
            break;
        const QString name = QString::fromUtf8(archive.constData() + nameStart, nameLength);

        bool usable = true;
        // In Zip64 this value means that the real size is in the extra field with id 0x0001, as a
        // 64-bit number.
        if (size == 0xFFFFFFFFu) {
            usable = false;
            qsizetype at = extraStart;
            // An extra record begins with a two-byte id and a two-byte length, hence the 4 bytes
            // required before reading.
            while (at + 4 <= dataStart) {
                const quint16 id = le16(archive, at);
                const quint16 length = le16(archive, at + 2);
                if (id == 0x0001) {
                    if (at + 4 + 8 <= total) {
                        size = qFromLittleEndian<quint64>(archive.constData() + at + 4);
                        // If the marker value is repeated here there is still no real size, and
                        // the entry falls back to the search below.
                        usable = size != 0xFFFFFFFFu;
                    }
                    break;
                }
                at += 4 + qsizetype(length);
            }
        }
        qsizetype dataEnd = -1;
        // Writers that stream leave the size at 0 in the header. The content is then taken to run
        // to the next signature, or to the end of the archive.
        if (size == 0 || !usable) {
            const qsizetype next = archive.indexOf(localSignature, dataStart);
            dataEnd = next >= 0 ? next : total;
        } else if (size <= quint64(total - dataStart)) {
            // The size was compared as an unsigned 64-bit value first, so this cast cannot
            // overflow. A size that is too large leaves dataEnd at -1.
            dataEnd = dataStart + qsizetype(size);
        }
        // Method 0 means stored without compression; other methods are skipped, as nothing here
        // inflates data.
        if (method == 0 && dataEnd >= 0)
            entries.append({name, QByteArray::fromRawData(archive.constData() + dataStart,
                                                          dataEnd - dataStart)});
        // Continuing right after the signature keeps the scan independent of the size field, so an
        // entry with an unusable size does not stop it.
        h = archive.indexOf(localSignature, h + 4);
    }
    return entries;
}

} // namespace prorevozoruv

// Archive items get their bytes in data, while items of a bare document get a resolvedPath. On
// failure ok stays false and error holds the message.
ProRevozoruvPlaylist::Result ProRevozoruvPlaylist::read(const QString &path,
                                                        const QString &homeFolder)
{
    Result result;
    const QFileInfo info(path);
    QFile file(path);
    // Only a regular file: a FIFO named like a playlist would block the open.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        result.error = tr("Could not open %1").arg(info.fileName());
        return result;
    }
    const QString home = homeFolder.isEmpty() ? findHomeFolder(path) : homeFolder;

    // Mapped, not copied: an archive may carry gigabytes of media.
    const qint64 size = file.size();
    // An empty file cannot be mapped; it goes on as an empty byte array and not as an open error.
    uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
    if (size > 0 && !mapped) {
        result.error = tr("Could not open %1").arg(info.fileName());
        return result;
    }
    // fromRawData does not own the bytes. They are valid while file is open, so nothing returned
    // may refer to them.
    const QByteArray bytes = mapped ? QByteArray::fromRawData(reinterpret_cast<const char *>(mapped),
                                                              qsizetype(size))
                                    : QByteArray();

    if (bytes.startsWith(localSignature)) {
        QByteArray data;
        QHash<QString, QByteArray> byName;
        for (const auto &[name, content] : prorevozoruv::storedZipEntries(bytes)) {
            // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole name.
            const QString last = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
            // macOS adds "._" companion entries that hold metadata, not the document of that name.
            if (last.startsWith(QLatin1String("._")))
                continue;
            if (last == QLatin1String("data"))
                data = content;
            else
                byName.insert(last, content);
        }
        if (data.isEmpty()) {
            result.error = tr("That .proPlaylist has no playlist data inside it.");
            return result;
        }
        result = parse(data);
        if (!result.ok)
            return result;
        // The archive's file name replaces the name found in the document: "Sunday.proPlaylist"
        // becomes "Sunday".
        result.name = info.completeBaseName();
        for (Item &item : result.items) {
            const auto it = byName.constFind(lookupName(item));
            if (it != byName.constEnd())
                item.data = QByteArray(it->constData(), it->size()); // outlives the map
        }
        return result;
    }

    result = parse(bytes);
    if (!result.ok)
        return result;
    const QString folder = info.absolutePath();
    // An unpacked archive is a folder ending in ".proPlaylist" with a bare "data" file inside; the
    // folder then supplies the name.
    if (info.fileName() == QLatin1String("data")
        && folder.endsWith(QLatin1String(".proPlaylist"), Qt::CaseInsensitive)) {
        result.name = QFileInfo(folder).completeBaseName();
    } else if (result.name.isEmpty() || result.name == QLatin1String("PLAYLIST")
               || result.name == QLatin1String("Playlist")) {
        // Empty and generic names say nothing to the user, so the file name takes their place.
        result.name = info.completeBaseName();
    }
    for (Item &item : result.items)
        item.resolvedPath = resolveDocument(item, home, folder);
    return result;
}

ProRevozoruvPlaylist::Result ProRevozoruvPlaylist::parse(const QByteArray &bytes)
{
    Result result;
    if (!prorevozoruv::isWellFormed(bytes)) {
        result.error = tr("Not a ProRevozoruv playlist (unreadable).");
        return result;
    }
    QByteArrayView root;
    if (!firstBytesField(bytes, 3, &root)) {
        result.error = tr("Not a ProRevozoruv playlist (no root).");
        return result;
    }
    QString header;
    walk(root, result, header, 0);
    // walk takes the name of the first named child playlist; the root's own name is just the
    // fallback.
    if (result.name.isEmpty())
        result.name = textField(root, 2);
    result.ok = true;
    return result;
}

// Adds the items directly in this node, then descends into its child playlists. header is both
// input and output, so that a header item affects the items after it.
void ProRevozoruvPlaylist::walk(QByteArrayView node, Result &result, QString &header, int depth)
{
    if (depth > maxPlaylistDepth)
        return;
    forEachContained(node, 13, [&](QByteArrayView item) {
        const QString name = textField(item, 2);
        QByteArrayView unused;
        // An item with field 3 but no field 4 is a header. Only the presence of the fields counts,
        // so both views go to the same variable.
        if (firstBytesField(item, 3, &unused) && !firstBytesField(item, 4, &unused)) {
            header = name;
            return;
        }
        Item entry;
        if (!presentationRef(item, &entry.relativePath, &entry.url))
            return;
        entry.name = name;
        entry.header = header;
        result.items.append(entry);
    });
    forEachContained(node, 12, [&](QByteArrayView child) {
        // Set before descending, so an outer playlist's name wins over those nested in it.
        if (result.name.isEmpty())
            result.name = textField(child, 2);
        // A fresh header for each child keeps headers from leaking between sibling playlists.
        QString childHeader;
        walk(child, result, childHeader, depth + 1);
    });
}

// Either output pointer may be null. True means that at least one of the two references is not
// empty; a missing field returns early and leaves the outputs untouched.
bool ProRevozoruvPlaylist::presentationRef(QByteArrayView item, QString *relativePath, QString *url)
{
    QByteArrayView presentation;
    QByteArrayView location;
    if (!firstBytesField(item, 4, &presentation) || !firstBytesField(presentation, 1, &location))
        return false;
    const QString urlText = textField(location, 1);
    QString relative;
    QByteArrayView local;
    if (firstBytesField(location, 4, &local))
        relative = textField(local, 2);
    if (relativePath)
        *relativePath = relative;
    if (url)
        *url = urlText;
    return !urlText.isEmpty() || !relative.isEmpty();
}

// Goes from the most exact place to the broadest: the relative path under home, the bare name
// beside the playlist, the bare name directly in home, then the whole home tree. Folders do not
// count as matches.
QString ProRevozoruvPlaylist::resolveDocument(const Item &item, const QString &homeFolder,
                                              const QString &playlistFolder)
{
    const auto isFile = [](const QString &path) { return QFileInfo(path).isFile(); };
    if (!homeFolder.isEmpty() && !item.relativePath.isEmpty()) {
        const QString joined = QDir(homeFolder).filePath(item.relativePath);
        if (isFile(joined))
            return joined;
    }
    const QString name = lookupName(item);
    if (name.isEmpty())
        return QString();
    for (const QString &folder : {playlistFolder, homeFolder}) {
        if (folder.isEmpty())
            continue;
        const QString joined = QDir(folder).filePath(name);
        if (isFile(joined))
            return joined;
    }
    if (homeFolder.isEmpty())
        return QString();
    // Links to folders are not followed: a link to "/" must not search the disk.
    QDirIterator it(homeFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The match is case-sensitive, and the first file met wins.
        if (it.fileName() == name)
            return path;
    }
    return QString();
}

} // namespace qiv
