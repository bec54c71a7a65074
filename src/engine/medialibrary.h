#pragma once

#include "model/media.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qiv {

// The engine's media library: assets and the playlist tree, both in insertion order. The
// tree is stored flat; a node names its parent by id. A node whose parent is missing, or
// whose parent links lead back to itself, counts as top level, so every walk ends.
struct MediaLibrary
{
    QList<MediaAsset> mediaAssets;
    QList<MediaPlaylist> mediaPlaylists;

    // The first node with the id; null for an empty or unknown id.
    const MediaPlaylist *playlist(const QString &id) const;
    MediaPlaylist *playlist(const QString &id);
    int playlistIndex(const QString &id) const;
    // The parent a node counts under: empty for top level.
    QString effectiveParentId(int index) const;
    // Copies of the children in list order; the top-level nodes for an empty id.
    QList<MediaPlaylist> childrenOf(const QString &parentId) const;
    // Every node below, depth first in list order; empty for an empty id.
    QList<MediaPlaylist> descendantsOf(const QString &id) const;
    // Following parent links up from nodeId reaches ancestorId (or they are equal).
    bool isSameOrDescendant(const QString &nodeId, const QString &ancestorId) const;
    // Where a new child of parentId goes: after the parent's last descendant, after the
    // parent itself without any, or the end for an empty or unknown parent.
    int insertionIndexForParent(const QString &parentId) const;

    // The first asset with the id; null when none.
    const MediaAsset *asset(const QString &id) const;
    MediaAsset *asset(const QString &id);
};

// The library id a deck asset is always presented under.
QString deckLibraryId(const QString &assetId);

} // namespace qiv
