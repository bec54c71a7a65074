/*
 * Turns playlist documents and ".proPlaylist" archives on disk into trees of nodes, items and file
 * references. Control runs from readLibrary through listPlaylists to readPlaylist, which lets
 * locateManifest find the playlist document, unpacking an archive into a temporary folder if need
 * be, and then hands the bytes to parseDocument. From there decodeNode, decodeItem and the file
 * reference helpers recurse through the wire fields, passing views into the one byte buffer and
 * copying text out as they go. No state is kept between calls; the temporary folder is the one
 * thing that outlives a read, and it stays until discardTemporary runs on the result.
 */
#include "import/prorevozoruvlibrarytree.h"

#include "import/importfile.h"
#include "import/prorevozoruvplaylist.h"
#include "import/prorevozoruvwire.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUuid>
#include <QtEndian>

#include <algorithm>

#include <cerrno>
#include <sys/stat.h>

namespace qiv {

namespace {

using prorevozoruv::WireFieldView;
using prorevozoruv::WireKind;

// Limits the recursion of nodes, linked items and file reference searches, since the nesting comes
// from the file. Depths 0 to 32 are decoded and depth 33 is refused, so one walk goes at most 33
// levels down.
constexpr int maxTreeDepth = 32;
const QByteArray localSignature("PK\x03\x04", 4);
const QByteArray descriptorSignature("PK\x07\x08", 4);

// Stands in where a node or item has no id of its own. It is random, so such an id differs each
// time the same file is read and can't be stored to find the node again.
QString newUpperUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// Strict UTF-8: a field holding an invalid sequence counts as absent.
std::optional<QString> strictText(QByteArrayView bytes)
{
    // Stateless makes a sequence cut off at the end an error instead of holding it back for a next
    // call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding happens in the conversion to QString, so the type must stay spelled out: with
    // auto, hasError below would be asked before anything was decoded.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Checks the wire kind along with the number, because a field of the expected number may still
// arrive as a varint.
bool isBytes(const WireFieldView &field, int number)
{
    return field.number == number && field.kind == WireKind::Bytes;
}

// The first non-empty text of field 1 of an identifier message.
QString identifierOf(QByteArrayView message)
{
    QString id;
    prorevozoruv::forEachField(message, [&](const WireFieldView &field) {
        if (isBytes(field, 1)) {
            if (const auto text = strictText(field.bytes); text && !text->isEmpty()) {
                id = *text;
                // Returning false ends the walk, so a later field 1 can't replace the id found.
                return false;
            }
        }
        return true;
    });
    return id;
}

// The members of a nested list: its Bytes fields numbered 1, in order.
QList<QByteArrayView> listMembers(QByteArrayView list)
{
    // The members are views into the caller's buffer, which must outlive them.
    QList<QByteArrayView> members;
    prorevozoruv::forEachField(list, [&](const WireFieldView &field) {
        if (isBytes(field, 1))
            members.append(field.bytes);
        return true;
    });
    return members;
}

// The first Bytes field of that number, if any.
std::optional<QByteArrayView> firstBytes(QByteArrayView message, int number)
{
    std::optional<QByteArrayView> found;
    prorevozoruv::forEachField(message, [&](const WireFieldView &field) {
        if (isBytes(field, number)) {
            found = field.bytes;
            return false;
        }
        return true;
    });
    return found;
}

// Reads field 1 as a "file:" URL and field 4 as a nested message with the root number and the
// relative path. When a field repeats, the last usable URL and the last root and path win. A root
// number by itself doesn't count as a reference: without a URL or a relative path the result is
// empty.
std::optional<ProRevozoruvLibraryTree::FileRef> decodeFileRef(QByteArrayView message)
{
    ProRevozoruvLibraryTree::FileRef ref;
    const bool ok = prorevozoruv::forEachField(message, [&](const WireFieldView &field) {
        if (isBytes(field, 1)) {
            const auto text = strictText(field.bytes);
            if (text && text->startsWith(QLatin1String("file:"))) {
                const QUrl url(*text, QUrl::TolerantMode);
                if (url.isValid())
                    ref.url = url;
            }
        } else if (isBytes(field, 4)) {
            prorevozoruv::forEachField(field.bytes, [&](const WireFieldView &local) {
                // Root numbers outside 1 to 12 become 0, unknown: 12 is kept, 13 gives 0. The
                // check comes before the cast, so a huge varint can't wrap into the valid range.
                if (local.number == 1 && local.kind == WireKind::Varint)
                    ref.root = local.value >= 1 && local.value <= 12 ? int(local.value) : 0;
                else if (isBytes(local, 2))
                    ref.relativePath = strictText(local.bytes).value_or(QString());
                return true;
            });
        }
        return true;
    });
    if (!ok || !ref.isUsable())
        return std::nullopt;
    return ref;
}

// Finds a file reference at an unknown place inside a message, depth first and in field order. A
// level whose first field 1 starts with "file:" is decoded as the reference itself; if that fails,
// or the level isn't one, each Bytes field is tried as a message of its own.
std::optional<ProRevozoruvLibraryTree::FileRef> searchFileRef(QByteArrayView message, int depth)
{
    // Bytes fields also hold plain text and other data, so a field that doesn't parse as a message
    // ends this branch of the search.
    if (depth > maxTreeDepth || !prorevozoruv::isWellFormed(message))
        return std::nullopt;
    bool direct = false;
    prorevozoruv::forEachField(message, [&](const WireFieldView &field) {
        // The first field 1 decides, whatever it holds; later ones aren't looked at.
        if (field.number == 1) {
            direct = field.kind == WireKind::Bytes && field.bytes.startsWith("file:");
            return false;
        }
        return true;
    });
    if (direct) {
        if (auto ref = decodeFileRef(message))
            return ref;
    }
    std::optional<ProRevozoruvLibraryTree::FileRef> found;
    prorevozoruv::forEachField(message, [&](const WireFieldView &field) {
        if (field.kind == WireKind::Bytes && !field.bytes.isEmpty())
            found = searchFileRef(field.bytes, depth + 1);
        // Stops at the first hit; going on would let the next field overwrite it.
        return !found;
    });
    return found;
}

// Cuts at the last dot only, and not at a leading one: "Amazing.Grace.pro" gives "Amazing.Grace",
// while ".pro" stays as it is.
QString withoutExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

// The number of a Bytes field chooses the item's kind, and the last field that sets a kind wins.
// Gaps in name and id are filled after the walk, so an item that is returned has both. The result
// is empty only for a malformed message or too deep a nesting.
std::optional<ProRevozoruvLibraryTree::Item> decodeItem(QByteArrayView message, int depth)
{
    using Tree = ProRevozoruvLibraryTree;
    if (depth > maxTreeDepth || !prorevozoruv::isWellFormed(message))
        return std::nullopt;
    Tree::Item item;
    prorevozoruv::forEachField(message, [&](const WireFieldView &field) {
        if (field.kind != WireKind::Bytes)
            return true;
        switch (field.number) {
        case 1:
            if (const QString id = identifierOf(field.bytes); !id.isEmpty())
                item.id = id;
            break;
        case 2:
            if (const auto text = strictText(field.bytes))
                item.name = *text;
            break;
        case 3:
            item.kind = Tree::ItemKind::header;
            // A header refers to no file, so a reference from an earlier field is dropped.
            item.fileRef.reset();
            break;
        case 4:
            // The file reference sits one level down, in field 1. If it can't be decoded, kind and
            // reference stay as they were.
            if (const auto location = firstBytes(field.bytes, 1)) {
                if (auto ref = decodeFileRef(*location)) {
                    item.kind = Tree::ItemKind::presentation;
                    item.fileRef = ref;
                }
            }
            break;
        case 5:
            // The search starts again at depth 0, so it has the full depth limit whatever the
            // depth of the item.
            if (auto ref = searchFileRef(field.bytes, 0)) {
                item.kind = Tree::ItemKind::media;
                item.fileRef = ref;
            }
            break;
        case 6:
        case 8: {
            // Both fields wrap another item, in field 2 of field 6 and in field 1 of field 8. Just
            // its kind and file reference are taken over; name and id remain those of the outer
            // item. Unlike fields 4 and 5, a failed decode resets the kind to other and clears the
            // reference.
            const auto linkedBytes = firstBytes(field.bytes, field.number == 6 ? 2 : 1);
            const auto linked = linkedBytes ? decodeItem(*linkedBytes, depth + 1) : std::nullopt;
            item.kind = linked ? linked->kind : Tree::ItemKind::other;
            item.fileRef = linked ? linked->fileRef : std::nullopt;
            break;
        }
        default:
            break;
        }
        return true;
    });
    // Has to wait until the walk is over, as the name field may follow the file reference. A
    // presentation without a name that points to "Songs/Grace.pro" is called "Grace".
    if (item.name.isEmpty() && item.fileRef
        && (item.kind == Tree::ItemKind::presentation || item.kind == Tree::ItemKind::media))
        item.name = withoutExtension(item.fileRef->displayName());
    if (item.name.isEmpty())
        item.name = QStringLiteral("Untitled");
    if (item.id.isEmpty())
        item.id = newUpperUuid();
    return item;
}

// The node, and the members of its last child list whatever its kind (a document's
// nodes are its root's children).
std::optional<ProRevozoruvLibraryTree::Node> decodeNode(QByteArrayView message, int depth,
                                                       QList<ProRevozoruvLibraryTree::Node> *rawChildren = nullptr)
{
    using Tree = ProRevozoruvLibraryTree;
    if (depth > maxTreeDepth || !prorevozoruv::isWellFormed(message))
        return std::nullopt;
    // Children and items are gathered side by side, because the fields that settle the kind may
    // come after them; the list that doesn't fit the kind is left out of the node.
    Tree::Node node;
    quint64 type = 0;
    bool hasChildList = false;
    QList<Tree::Node> children;
    QList<Tree::Item> items;
    prorevozoruv::forEachField(message, [&](const WireFieldView &field) {
        if (field.number == 3 && field.kind == WireKind::Varint) {
            // Types outside 1 to 4 count as 0, which leaves the choice of kind to the other
            // fields.
            type = field.value >= 1 && field.value <= 4 ? field.value : 0;
            return true;
        }
        if (field.kind != WireKind::Bytes)
            return true;
        switch (field.number) {
        case 1:
            if (const QString id = identifierOf(field.bytes); !id.isEmpty())
                node.id = id;
            break;
        case 2:
            if (const auto text = strictText(field.bytes))
                node.name = *text;
            break;
        case 6:
            // Field 6 only fills a gap and never replaces a directory already read, while field 14
            // below overwrites it, so field 14 has precedence in either order.
            if (!node.smartDirectory)
                node.smartDirectory = decodeFileRef(field.bytes);
            break;
        case 12:
            // Set even when the list is empty, so that an empty folder isn't taken for a playlist.
            hasChildList = true;
            // A repeated list replaces the earlier one instead of adding to it. Members that can't
            // be decoded are dropped and the rest keep their order.
            children.clear();
            for (QByteArrayView member : listMembers(field.bytes)) {
                if (auto child = decodeNode(member, depth + 1))
                    children.append(std::move(*child));
            }
            break;
        case 13:
            items.clear();
            for (QByteArrayView member : listMembers(field.bytes)) {
                if (auto item = decodeItem(member, depth + 1))
                    items.append(std::move(*item));
            }
            break;
        case 14:
            if (const auto ref = firstBytes(field.bytes, 1))
                node.smartDirectory = decodeFileRef(*ref);
            break;
        default:
            break;
        }
        return true;
    });
    // The order of the tests matters: a smart directory outweighs a child list, and a child list
    // outweighs the type number. A node of type 1 with a child list thus becomes a folder.
    if (type == 3 || node.smartDirectory) {
        node.kind = Tree::NodeKind::smartPlaylist;
        node.items = items;
    } else if (hasChildList || type == 2 || type == 4) {
        node.kind = Tree::NodeKind::folder;
        node.children = children;
    } else {
        node.kind = Tree::NodeKind::playlist;
        node.items = items;
    }
    // Must come after the assignment to node.children above, since the move empties the local
    // list.
    if (rawChildren)
        *rawChildren = std::move(children);
    if (node.id.isEmpty())
        node.id = newUpperUuid();
    return node;
}

// None of these three readers checks bounds: the caller makes sure that the 2, 4 or 8 bytes from
// "at" lie inside the array. ZIP stores its numbers in little-endian order.
quint16 le16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint64 le64(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint64>(bytes.constData() + at);
}

// True for names that must not become a file below the target folder: absolute paths, names with
// "..", a colon or a null character, and folder entries. The ".." test is on the text, so
// "a..b.mov" is skipped as well. It has to run before the name is joined to the folder, because
// QDir::filePath returns an absolute name unchanged.
bool skippedEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1String("__MACOSX/"))
        || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'))
        || name.endsWith(QLatin1Char('/')) || name.contains(QLatin1String(".."))
        || name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return true;
    // Looks at the last path part only, so "media/._clip.mov" is skipped like "._clip.mov".
    // Without a slash lastIndexOf gives -1, and the whole name is tested.
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1).startsWith(QLatin1String("._"));
}

// The size of an entry written with a data descriptor: the distance to the first
// descriptor that records it, else to the next local header or the end.
qsizetype sizeFromDescriptor(const QByteArray &archive, qsizetype dataStart)
{
    const qsizetype total = archive.size();
    const qsizetype next = archive.indexOf(localSignature, dataStart);
    const qsizetype end = next >= 0 ? next : total;
    qsizetype at = archive.indexOf(descriptorSignature, dataStart);
    while (at >= 0 && at < end) {
        const quint64 distance = quint64(at - dataStart);
        // The size follows the signature and the checksum, 4 bytes each, hence the offset of 8.
        // The 32-bit form is tried first, then the 64-bit one. With data from 100 and a signature
        // at 350, the descriptor counts only if it records 250; otherwise those bytes are taken as
        // data and the search goes on.
        if (total - at >= 12 && le32(archive, at + 8) == distance)
            return at - dataStart;
        if (total - at >= 16 && le64(archive, at + 8) == distance)
            return at - dataStart;
        at = archive.indexOf(descriptorSignature, at + 1);
    }
    return end - dataStart;
}

// A folder of its own in the system's temporary folder, for this user only.
QString makePrivateTemporaryFolder()
{
    const QString base = QDir::tempPath();
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString path = QDir(base).filePath(QStringLiteral("QIV-proPlaylist-")
                                                 + newUpperUuid().left(8));
        // mkdir fails on a path that exists, so success means the folder is new. A check for
        // existence followed by a creation would leave a gap between the two.
        if (::mkdir(QFile::encodeName(path).constData(), 0700) == 0)
            return path;
        // Only a name already taken is worth another try; other errors, such as a folder that
        // can't be written to, end the attempts.
        if (errno != EEXIST)
            return QString();
    }
    return QString();
}

// The text is only marked for translation here, and tr() looks it up in locateManifest. The
// context string must stay equal to the one the class declares for its translations.
const char *defaultManifestError()
{
    return QT_TRANSLATE_NOOP("ProRevozoruvLibraryTree",
                             "No playlist manifest found — expected a `data` file inside the "
                             ".proPlaylist.");
}

} // namespace

// The relative path has precedence over the URL. It may use either slash and end in some:
// "Media\Clips\" gives "Clips". For a URL the name is percent-decoded, so "My%20Song.pro" gives
// "My Song.pro".
QString ProRevozoruvLibraryTree::FileRef::displayName() const
{
    if (!relativePath.isEmpty()) {
        QString path = relativePath;
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        while (path.size() >= 2 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    }
    if (url.isValid())
        return url.fileName(QUrl::FullyDecoded);
    return QString();
}

// Deletes nothing unless the root was made for this read, so an unpacked playlist or a library
// folder stays untouched. Clearing the flag makes a second call do nothing.
void ProRevozoruvLibraryTree::PlaylistFile::discardTemporary()
{
    if (temporary && !root.isEmpty())
        QDir(root).removeRecursively();
    temporary = false;
}

std::optional<ProRevozoruvLibraryTree::Document>
ProRevozoruvLibraryTree::parseDocument(const QByteArray &bytes, const QString &name,
                                       const QString &sourcePath)
{
    bool hasRoot = false;
    DocumentKind kind = DocumentKind::other;
    std::optional<QByteArrayView> root;
    const bool ok = prorevozoruv::forEachField(bytes, [&](const WireFieldView &field) {
        if (field.number == 3) {
            // A field 3 of another wire kind still marks the bytes as a playlist document, which
            // then has no nodes.
            hasRoot = true;
            if (field.kind == WireKind::Bytes)
                root = field.bytes;
        } else if (field.number == 2 && field.kind == WireKind::Varint) {
            // The file's numbers are one above those of the enum, so they are mapped rather than
            // cast; 0 and anything above 3 become other.
            kind = field.value == 1   ? DocumentKind::presentations
                   : field.value == 2 ? DocumentKind::media
                   : field.value == 3 ? DocumentKind::audio
                                      : DocumentKind::other;
        }
        return true;
    });
    if (!ok || !hasRoot)
        return std::nullopt;
    Document document;
    document.name = name;
    document.kind = kind;
    document.sourcePath = sourcePath;
    if (root) {
        // The root node itself is thrown away and its children become the document's nodes. If the
        // root can't be decoded the document is still returned, with an empty list.
        QList<Node> children;
        if (decodeNode(*root, 0, &children))
            document.nodes = std::move(children);
    }
    return document;
}

bool ProRevozoruvLibraryTree::isPlaylistManifest(const QString &file)
{
    QByteArray bytes;
    if (readImportFile(file, &bytes) != ImportFileRead::Ok || bytes.isEmpty())
        return false;
    bool hasField3 = false;
    const bool ok = prorevozoruv::forEachField(bytes, [&](const WireFieldView &f) {
        hasField3 = f.number == 3;
        return !hasField3;
    });
    return ok && hasField3;
}

// The suffix is tested first since it needs no disk access; the content of a file is read only
// when nothing else has decided.
bool ProRevozoruvLibraryTree::isPlaylistPath(const QString &path)
{
    const QFileInfo info(path);
    if (info.suffix().compare(QLatin1String("proplaylist"), Qt::CaseInsensitive) == 0)
        return true;
    if (!info.exists())
        return false;
    if (info.isDir())
        return QFileInfo::exists(QDir(path).filePath(QStringLiteral("data")));
    return isPlaylistManifest(path);
}

bool ProRevozoruvLibraryTree::isLibraryRoot(const QString &folder)
{
    const QDir dir(folder);
    int found = 0;
    for (const char *name : {"Libraries", "Playlists", "Themes", "Configuration", "Media"}) {
        if (QFileInfo(dir.filePath(QLatin1String(name))).isDir())
            ++found;
    }
    return found >= 2;
}

// Works on the path alone. "Easter.2.proPlaylist" gives "Easter.2", and so does the "data" file
// inside a folder of that name; a "data" elsewhere keeps its name, and a bare document "Main"
// gives "Main".
QString ProRevozoruvLibraryTree::playlistName(const QString &path)
{
    const QFileInfo info(path);
    const auto isPlaylistSuffix = [](const QFileInfo &i) {
        return i.suffix().compare(QLatin1String("proplaylist"), Qt::CaseInsensitive) == 0;
    };
    if (isPlaylistSuffix(info))
        return info.completeBaseName();
    if (info.fileName() == QLatin1String("data")) {
        const QFileInfo parent(info.absolutePath());
        return isPlaylistSuffix(parent) ? parent.completeBaseName() : QStringLiteral("data");
    }
    return info.fileName();
}

// Goes from local header to local header without using the archive's central directory. Compressed
// entries are passed over, and a header that reaches past the end stops the walk, keeping what was
// written so far. When a name occurs twice, the later entry overwrites the file and both are
// counted.
int ProRevozoruvLibraryTree::extractStoredEntries(const QByteArray &archive, const QString &folder)
{
    const QDir target(folder);
    const qsizetype total = archive.size();
    int written = 0;
    int headers = 0;
    qsizetype h = archive.indexOf(localSignature, 0);
    // Counts every header met, written or not, so the work stays limited for an archive full of
    // skipped entries too.
    while (h >= 0 && headers++ < prorevozoruv::maxStoredZipEntries) {
        // 30 bytes is the fixed part of a local header; the reads at offsets 6 to 28 below rely on
        // this check.
        if (total - h < 30)
            break;
        const quint16 flags = le16(archive, h + 6);
        const quint16 method = le16(archive, h + 8);
        quint64 size = le32(archive, h + 22);
        const qsizetype nameStart = h + 30;
        const qsizetype extraStart = nameStart + le16(archive, h + 26);
        const qsizetype dataStart = extraStart + le16(archive, h + 28);
        if (dataStart > total)
            break;
        if (method != 0) {
            // Only a stored entry's size field gives its data length; the next header
            // is searched for from its data on.
            h = archive.indexOf(localSignature, dataStart);
            continue;
        }

        bool known = true;
        // All ones in the 32-bit size means that the real one is in the ZIP64 extra field, id
        // 0x0001, whose first 8 bytes are the uncompressed size. For a stored entry that is also
        // the length of its data.
        if (size == 0xFFFFFFFFu) {
            known = false;
            qsizetype at = extraStart;
            while (at + 4 <= dataStart) {
                const quint16 id = le16(archive, at);
                const quint16 length = le16(archive, at + 2);
                if (id == 0x0001 && length > 7 && total - at >= 12) {
                    size = le64(archive, at + 4);
                    known = size != 0xFFFFFFFFu;
                    break;
                }
                // Each extra record is a 4-byte head plus its payload: one of length 5 moves the
                // position on by 9.
                at += 4 + qsizetype(length);
            }
        }
        // Flag bit 3 says that the size was written after the data, so a 0 here doesn't prove an
        // empty entry. One that really is empty comes back as 0 from sizeFromDescriptor.
        if ((flags & 0x0008) && size == 0)
            known = false;
        if (!known)
            size = quint64(sizeFromDescriptor(archive, dataStart));
        // The subtraction can't go negative, as dataStart was checked against the total above.
        // Comparing without a sign keeps a huge 64-bit size from passing as a negative number.
        if (size > quint64(total - dataStart))
            break; // the data would run past the end

        const QString name = QString::fromUtf8(archive.constData() + nameStart,
                                               extraStart - nameStart);
        if (!skippedEntryName(name)) {
            const QString path = QDir::cleanPath(target.filePath(name));
            QFile file(path);
            if (QDir().mkpath(QFileInfo(path).absolutePath())
                && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                && file.write(archive.constData() + dataStart, qint64(size)) == qint64(size)) {
                ++written;
            }
        }
        // Resumes behind the data, so a signature within a stored file, such as a ZIP inside the
        // archive, isn't taken for the next entry.
        h = archive.indexOf(localSignature, dataStart + qsizetype(size));
    }
    return written;
}

// Tries a folder, then a bare playlist document, then an archive. The default error is set first
// and remains wherever no more exact one replaces it; each success overwrites the whole manifest
// and so clears it.
ProRevozoruvLibraryTree::Manifest ProRevozoruvLibraryTree::locateManifest(const QString &path)
{
    Manifest manifest;
    manifest.error = tr(defaultManifestError());
    const QFileInfo info(path);
    if (!info.exists())
        return manifest;
    if (info.isDir()) {
        const QString data = QDir(info.absoluteFilePath()).filePath(QStringLiteral("data"));
        if (!QFileInfo::exists(data))
            return manifest;
        manifest = {true, QString(), info.absoluteFilePath(), data, false};
        return manifest;
    }
    if (isPlaylistManifest(path)) {
        const QDir folder = info.absoluteDir();
        QString root = folder.absolutePath();
        // A document directly in "Playlists" belongs to the library one level up:
        // "/shows/Playlists/Main" has the root "/shows". Anywhere else the root is the document's
        // own folder.
        if (folder.dirName() == QLatin1String("Playlists"))
            root = QFileInfo(root).absolutePath();
        manifest = {true, QString(), root, info.absoluteFilePath(), false};
        return manifest;
    }

    // An archive may carry gigabytes of media: mapped, not copied.
    QFile file(path);
    if (!info.isFile()) {
        manifest.error = tr("Couldn't open the .proPlaylist archive: it isn't a regular file.");
        return manifest;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        manifest.error = tr("Couldn't open the .proPlaylist archive: %1").arg(file.errorString());
        return manifest;
    }
    const qint64 size = file.size();
    // A file of size 0 has nothing to map; it goes on as an empty array and fails the signature
    // test below.
    uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
    if (size > 0 && !mapped) {
        manifest.error = tr("Couldn't open the .proPlaylist archive: %1").arg(file.errorString());
        return manifest;
    }
    // fromRawData doesn't copy, so these bytes are valid only while the mapping lasts. All use of
    // them must end before "file" is closed or destroyed.
    const QByteArray bytes = mapped ? QByteArray::fromRawData(reinterpret_cast<const char *>(mapped),
                                                              qsizetype(size))
                                    : QByteArray();
    if (!bytes.startsWith(localSignature)) {
        // A playlist document too large to read is not taken for a broken archive.
        manifest.error = size > maxImportFileBytes
                                 ? importFileTooLargeMessage(path)
                                 : tr("Couldn't open the .proPlaylist archive: it isn't a zip file.");
        return manifest;
    }
    const QString folder = makePrivateTemporaryFolder();
    if (folder.isEmpty()) {
        manifest.error = tr("Couldn't open the .proPlaylist archive: no temporary folder could be made.");
        return manifest;
    }
    if (extractStoredEntries(bytes, folder) == 0) {
        // Until a manifest is returned nobody else knows of the folder, so each failure from here
        // on has to remove it.
        QDir(folder).removeRecursively();
        manifest.error = tr("Couldn't open the .proPlaylist archive: nothing readable inside it.");
        return manifest;
    }
    const QString data = QDir(folder).filePath(QStringLiteral("data"));
    if (!QFileInfo(data).isFile()) {
        QDir(folder).removeRecursively();
        return manifest;
    }
    // The last value passes the duty to delete the folder on to the caller.
    manifest = {true, QString(), folder, data, true};
    return manifest;
}

ProRevozoruvLibraryTree::PlaylistFile ProRevozoruvLibraryTree::readPlaylist(const QString &path)
{
    PlaylistFile playlist;
    const Manifest manifest = locateManifest(path);
    if (!manifest.ok) {
        playlist.error = manifest.error;
        return playlist;
    }
    // Taken over before the document is read, so that discardTemporary knows the folder if the
    // reading fails.
    playlist.root = manifest.root;
    playlist.temporary = manifest.temporary;
    QByteArray bytes;
    const ImportFileRead read = readImportFile(manifest.manifestPath, &bytes);
    // The name comes from the path asked for, not from the manifest's: an unpacked archive has its
    // document in a temporary folder, which would name each such playlist "data".
    const auto document = read == ImportFileRead::Ok
                                  ? parseDocument(bytes, playlistName(path),
                                                  QFileInfo(path).absoluteFilePath())
                                  : std::nullopt;
    if (!document) {
        // Must run before the root is cleared, because it deletes the folder that root names.
        playlist.discardTemporary();
        playlist.root.clear();
        playlist.error = read == ImportFileRead::TooLarge
                                 ? importFileTooLargeMessage(manifest.manifestPath)
                                 : tr("“%1” isn't a ProRevozoruv playlist file.")
                                           .arg(QFileInfo(path).fileName());
        return playlist;
    }
    playlist.ok = true;
    playlist.name = document->name;
    playlist.kind = document->kind;
    playlist.nodes = document->nodes;
    playlist.sourcePath = document->sourcePath;
    return playlist;
}

// Walks "Playlists" with its subfolders and returns full paths; names that begin with a dot are
// left out. The cheap suffix test comes first, as isPlaylistManifest reads a file's content.
QStringList ProRevozoruvLibraryTree::listPlaylists(const QString &folder)
{
    const QString playlists = QDir(folder).filePath(QStringLiteral("Playlists"));
    QStringList found;
    if (!QFileInfo(playlists).isDir())
        return found;
    QDirIterator it(playlists, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.fileName().startsWith(QLatin1Char('.')))
            continue;
        const bool accepted
                = info.suffix().compare(QLatin1String("proplaylist"), Qt::CaseInsensitive) == 0
                  || (info.isDir() ? QFileInfo::exists(QDir(path).filePath(QStringLiteral("data")))
                                   : isPlaylistManifest(path));
        if (accepted)
            found.append(path);
    }
    std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return found;
}

QList<ProRevozoruvLibraryTree::Document> ProRevozoruvLibraryTree::readLibrary(const QString &folder)
{
    QList<Document> documents;
    for (const QString &path : listPlaylists(folder)) {
        PlaylistFile playlist = readPlaylist(path);
        if (playlist.ok)
            documents.append(playlist.document());
        // The document appended above is a copy that doesn't need the folder, so an archive's
        // temporary files go before the next playlist is read. After a failed read this does
        // nothing.
        playlist.discardTemporary();
    }
    // Orders by kind as the enum is numbered, presentations first, then by name with regard to
    // case. Being stable, it leaves documents of equal kind and name in the path order of
    // listPlaylists.
    std::stable_sort(documents.begin(), documents.end(), [](const Document &a, const Document &b) {
        if (a.kind != b.kind)
            return int(a.kind) < int(b.kind);
        return a.name < b.name;
    });
    return documents;
}

} // namespace qiv
