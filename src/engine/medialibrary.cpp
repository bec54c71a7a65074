/*
 * Answers questions about the playlist tree, which is stored as a flat list whose nodes name their
 * parent by id. Stored links may point nowhere or run in a circle, so effectiveParentId first
 * turns them into a proper forest, and the functions for children, descendants and insertion
 * positions build on it. isSameOrDescendant follows the raw links instead, under a step limit.
 * Lookups scan in list order, so the first of two equal ids wins.
 */
#include "engine/medialibrary.h"

#include <QCryptographicHash>
#include <QSet>

#include <algorithm>
#include <functional>

namespace qiv {

const MediaPlaylist *MediaLibrary::playlist(const QString &id) const
{
    const int index = playlistIndex(id);
    return index < 0 ? nullptr : &mediaPlaylists.at(index);
}

MediaPlaylist *MediaLibrary::playlist(const QString &id)
{
    const int index = playlistIndex(id);
    // Points into the list, so it holds only until the list changes. The non-const index also
    // detaches shared data, which keeps a write through the pointer out of other copies of the
    // list.
    return index < 0 ? nullptr : &mediaPlaylists[index];
}

int MediaLibrary::playlistIndex(const QString &id) const
{
    // An empty id means "no playlist" and must not match a record, as effectiveParentId relies on
    // this for nodes without a parent.
    if (id.isEmpty())
        return -1;
    for (int i = 0; i < mediaPlaylists.size(); ++i) {
        if (mediaPlaylists.at(i).id == id)
            return i;
    }
    return -1;
}

// Gives an empty id for a node at the top. If A and B name each other as parent, both stand at the
// top, while C below A still gets A.
QString MediaLibrary::effectiveParentId(int index) const
{
    if (index < 0 || index >= mediaPlaylists.size())
        return QString();
    const QString &start = mediaPlaylists.at(index).id;
    const QString parent = mediaPlaylists.at(index).parentID;
    if (playlistIndex(parent) < 0)
        return QString();
    // A node on a loop of parent links is a cycle member and stands at the top.
    QString at = parent;
    // A chain without a loop visits each node at most once, so running out of steps proves a loop
    // further up.
    for (int steps = 0; steps <= mediaPlaylists.size(); ++steps) {
        if (at == start)
            return QString();
        const int i = playlistIndex(at);
        if (i < 0)
            return parent;
        at = mediaPlaylists.at(i).parentID;
    }
    return parent; // the chain above runs into a loop this node is not part of
}

// An empty parentId gives the top-level playlists, including those whose parent is unknown or that
// sit on a loop.
QList<MediaPlaylist> MediaLibrary::childrenOf(const QString &parentId) const
{
    QList<MediaPlaylist> children;
    for (int i = 0; i < mediaPlaylists.size(); ++i) {
        if (effectiveParentId(i) == parentId)
            children.append(mediaPlaylists.at(i));
    }
    return children;
}

QList<MediaPlaylist> MediaLibrary::descendantsOf(const QString &id) const
{
    QList<MediaPlaylist> out;
    if (id.isEmpty())
        return out;
    // Effective parents form a forest, so this ends; the seen set guards duplicate ids.
    QSet<QString> seen{id};
    // Each child is followed by its whole subtree before the next sibling. A std::function is used
    // because the lambda has to call itself by name.
    std::function<void(const QString &)> walk = [&](const QString &parent) {
        for (const MediaPlaylist &child : childrenOf(parent)) {
            if (seen.contains(child.id))
                continue;
            seen.insert(child.id);
            out.append(child);
            walk(child.id);
        }
    };
    walk(id);
    return out;
}

bool MediaLibrary::isSameOrDescendant(const QString &nodeId, const QString &ancestorId) const
{
    QString at = nodeId;
    // Equality is tested before the lookup, so a node counts as its own descendant even when it is
    // not in the list. The step limit ends the walk on circular links, and an empty nodeId gives
    // false.
    for (int steps = 0; steps <= mediaPlaylists.size() + 1 && !at.isEmpty(); ++steps) {
        if (at == ancestorId)
            return true;
        const MediaPlaylist *node = playlist(at);
        if (!node)
            return false;
        at = node->parentID;
    }
    return false;
}

int MediaLibrary::insertionIndexForParent(const QString &parentId) const
{
    const int parentIndex = playlistIndex(parentId);
    if (parentIndex < 0)
        return int(mediaPlaylists.size());
    QSet<QString> below;
    for (const MediaPlaylist &node : descendantsOf(parentId))
        below.insert(node.id);
    // A subtree need not be contiguous, so the highest index counts: with parent P at 0, its child
    // at 1, a stranger at 2 and a grandchild at 3, the result is 4. A parent without descendants
    // gives the place right after it.
    int last = parentIndex;
    for (int i = 0; i < mediaPlaylists.size(); ++i) {
        if (below.contains(mediaPlaylists.at(i).id))
            last = std::max(last, i);
    }
    return last + 1;
}

const MediaAsset *MediaLibrary::asset(const QString &id) const
{
    for (const MediaAsset &a : mediaAssets) {
        if (a.id == id)
            return &a;
    }
    return nullptr;
}

MediaAsset *MediaLibrary::asset(const QString &id)
{
    for (MediaAsset &a : mediaAssets) {
        if (a.id == id)
            return &a;
    }
    return nullptr;
}

QString deckLibraryId(const QString &assetId)
{
    // Derived from the asset id alone, so the same asset gets the same library id on each call
    // without a stored mapping. Changing the prefix, the hash or the length would cut existing
    // decks off from ids already in use.
    const QByteArray hash = QCryptographicHash::hash(
            QByteArray(QByteArray("deck-asset:") + assetId.toUtf8()), QCryptographicHash::Sha1);
    return QStringLiteral("lib-") + QString::fromLatin1(hash.toHex().left(8));
}

} // namespace qiv
