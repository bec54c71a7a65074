/*
 * Keeps the media assets and the playlist tree in memory, edits them by id and writes them to the
 * store. Lookups hand out pointers into the two lists, so a pointer holds only until its list
 * changes or a signal lets a listener run; edits therefore write through it first, then save and
 * announce. save(), savePlaylists() and announceChange() are held back by an open batch, while
 * saveAssetsAndAnnounce() and a plain mediaChanged go out at once. Assets leave through
 * removeAsset(), which also cleans the playlists and the background. A smart-folder scan adds
 * assets, replaces the folder's list and then prunes.
 */
#include "engine/medialibrarymodel.h"

#include "engine/mediafiles.h"
#include "import/deckrasterizer.h"
#include "store/store.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QUuid>

#include <algorithm>

namespace qiv {

MediaLibraryModel::MediaLibraryModel(Store &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{ }

// Replaces both lists without saving or emitting mediaChanged, so a caller with listeners has to
// tell them itself.
void MediaLibraryModel::load()
{
    m_library.mediaAssets = m_store.loadMediaLibrary();
    m_library.mediaPlaylists = m_store.loadMediaPlaylists();
}

void MediaLibraryModel::endBatch()
{
    // An end without a begin is ignored, so the depth stays at zero or above.
    if (m_batchDepth == 0)
        return;
    --m_batchDepth;
    if (m_batchDepth == 0 && m_changePending) {
        // Cleared before the saves and the signal, so that a batch opened by a listener starts
        // with no change pending.
        m_changePending = false;
        m_store.saveMediaLibrary(m_library.mediaAssets);
        m_store.saveMediaPlaylists(m_library.mediaPlaylists);
        Q_EMIT mediaChanged();
    }
}

// Goes with save() or savePlaylists(): those two write but emit nothing, and this one emits but
// writes nothing. Inside a batch all three come down to the same pending flag.
void MediaLibraryModel::announceChange()
{
    if (m_batchDepth > 0)
        m_changePending = true;
    else
        Q_EMIT mediaChanged();
}

// The way out for edits to fields of single assets. It does not look at the batch depth: the
// assets are written and announced at once even while a batch is open, and the playlists are not
// written.
void MediaLibraryModel::saveAssetsAndAnnounce()
{
    m_store.saveMediaLibrary(m_library.mediaAssets);
    Q_EMIT mediaChanged();
}

void MediaLibraryModel::save()
{
    if (m_batchDepth > 0) {
        m_changePending = true;
        return;
    }
    m_store.saveMediaLibrary(m_library.mediaAssets);
    m_store.saveMediaPlaylists(m_library.mediaPlaylists);
}

void MediaLibraryModel::savePlaylists()
{
    if (m_batchDepth > 0) {
        m_changePending = true;
        return;
    }
    m_store.saveMediaPlaylists(m_library.mediaPlaylists);
}

// Finds or appends the asset of one path, without saving or announcing: the callers compare the
// list size before and after, so that many files cost one save. The id is empty for a deck.
QString MediaLibraryModel::addOneFile(const QString &path, bool copy)
{
    if (DeckRasterizer::isDeckFile(path)) {
        if (m_deckHandler)
            m_deckHandler(path);
        return QString();
    }
    auto byUrl = [&](const QString &url) -> QString {
        for (const MediaAsset &asset : std::as_const(m_library.mediaAssets)) {
            if (asset.url == url)
                return asset.id;
        }
        return QString();
    };
    // Looked up before the import, so that a file already listed under this path is not imported
    // again.
    if (const QString id = byUrl(path); !id.isEmpty())
        return id;
    // The import may give back another path than the one passed in, hence the second lookup under
    // the path that will be stored.
    const QString usePath = copy ? importMediaFile(path) : path;
    if (const QString id = byUrl(usePath); !id.isEmpty())
        return id;

    static const QStringList video{QStringLiteral("mp4"), QStringLiteral("mov"),
                                   QStringLiteral("m4v"), QStringLiteral("avi"),
                                   QStringLiteral("mkv"), QStringLiteral("webm"),
                                   QStringLiteral("wmv")};
    static const QStringList audio{QStringLiteral("mp3"),  QStringLiteral("wav"),
                                   QStringLiteral("aac"),  QStringLiteral("m4a"),
                                   QStringLiteral("flac"), QStringLiteral("aiff")};
    // Kind and name come from the path as given, not from the imported one. The suffix is compared
    // in lower case, so "Intro.MP4" is a video; a suffix in neither list makes a photo.
    const QString suffix = QFileInfo(path).suffix().toLower();
    MediaAsset asset;
    asset.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    asset.url = usePath;
    asset.name = QFileInfo(path).fileName();
    // scalingChosen is not set here, so setBackgroundAsset() still fills the screen with this
    // asset until setScaling() is called.
    asset.scaling = ScalingMode::fit;
    if (video.contains(suffix)) {
        asset.kind = MediaAssetKind::video;
        asset.hasAudio = true;
    } else if (audio.contains(suffix)) {
        asset.kind = MediaAssetKind::audio;
    } else {
        asset.kind = MediaAssetKind::photo;
    }
    m_library.mediaAssets.append(asset);
    return asset.id;
}

QString MediaLibraryModel::addFile(const QString &path, bool copyIntoMediaFolder)
{
    const qsizetype before = m_library.mediaAssets.size();
    const QString id = addOneFile(path, copyIntoMediaFolder);
    // The list grows only when an asset was appended; a path that is already known leaves nothing
    // to save.
    if (m_library.mediaAssets.size() > before) {
        save();
        announceChange();
    }
    return id;
}

QStringList MediaLibraryModel::addFiles(const QStringList &paths)
{
    // Read once per call, so that one setting holds for the whole list. Without a stored value,
    // files are imported.
    const bool copy = QSettings().value(QStringLiteral("prefs/manageMedia"), true).toBool();
    const qsizetype before = m_library.mediaAssets.size();
    QStringList ids;
    ids.reserve(paths.size());
    // Empty ids are kept, so that ids.at(i) belongs to paths.at(i).
    for (const QString &path : paths)
        ids.append(addOneFile(path, copy));
    if (m_library.mediaAssets.size() > before) {
        save();
        announceChange();
    }
    return ids;
}

QString MediaLibraryModel::addRecord(const MediaAsset &asset)
{
    for (const MediaAsset &existing : std::as_const(m_library.mediaAssets)) {
        // The url decides, not the id: when it is already listed, the stored record stays as it is
        // and the fields of the passed one are dropped. Callers have to go on with the returned
        // id, which may differ from asset.id.
        if (existing.url == asset.url)
            return existing.id;
    }
    m_library.mediaAssets.append(asset);
    save();
    announceChange();
    return asset.id;
}

void MediaLibraryModel::markUsed(const QString &id)
{
    MediaAsset *asset = m_library.asset(id);
    if (!asset)
        return;
    // Milliseconds of wall time from the clock given to setClock(), so tests or replays with their
    // own clock get its stamps.
    asset->lastUsedAt = m_clock->wallNow().toMSecsSinceEpoch();
    saveAssetsAndAnnounce();
}

void MediaLibraryModel::setColorTag(const QString &id, const QString &tag)
{
    if (MediaAsset *asset = m_library.asset(id)) {
        asset->colorTag = tag;
        saveAssetsAndAnnounce();
    }
}

void MediaLibraryModel::setFavorite(const QString &id, bool favorite)
{
    if (MediaAsset *asset = m_library.asset(id)) {
        asset->isFavorite = favorite;
        saveAssetsAndAnnounce();
    }
}

void MediaLibraryModel::setEndBehavior(const QString &id, EndBehavior behavior)
{
    if (MediaAsset *asset = m_library.asset(id)) {
        // MediaPlayout reads this when a video of the file ends, so a change made while it plays
        // still counts.
        asset->endBehavior = behavior;
        saveAssetsAndAnnounce();
    }
}

void MediaLibraryModel::setThumbnail(const QString &id, const QString &path, qint64 durationMs)
{
    if (MediaAsset *asset = m_library.asset(id)) {
        asset->thumbnailPath = path;
        // Zero or less means the duration is not known and leaves the stored one alone; 2500 is
        // stored as 2.5 seconds.
        if (durationMs > 0)
            asset->durationSeconds = double(durationMs) / 1000.0;
        saveAssetsAndAnnounce();
    }
}

void MediaLibraryModel::setPath(const QString &id, const QString &path)
{
    MediaAsset *asset = m_library.asset(id);
    // The same path again returns early and costs no save or signal.
    if (!asset || asset->url == path)
        return;
    asset->url = path;
    saveAssetsAndAnnounce();
}

void MediaLibraryModel::relink(const QList<QPair<QString, QString>> &links)
{
    bool changed = false;
    for (const auto &[id, path] : links) {
        // Unknown ids are skipped and the other links still apply. A link to the path already
        // stored counts as a change too, since it clears the thumbnail.
        if (MediaAsset *asset = m_library.asset(id)) {
            asset->url = path;
            asset->thumbnailPath.clear();
            changed = true;
        }
    }
    if (changed)
        saveAssetsAndAnnounce();
}

std::optional<MediaAsset> MediaLibraryModel::setLoopMode(const QString &id, LoopMode mode)
{
    MediaAsset *asset = m_library.asset(id);
    if (!asset)
        return std::nullopt;
    asset->loopMode = mode;
    // Copied first because a listener of mediaChanged may change the list, after which the pointer
    // no longer holds.
    const MediaAsset changed = *asset;
    saveAssetsAndAnnounce();
    return changed;
}

std::optional<MediaAsset> MediaLibraryModel::setScaling(const QString &id, ScalingMode scaling)
{
    MediaAsset *asset = m_library.asset(id);
    if (!asset)
        return std::nullopt;
    asset->scaling = scaling;
    // Marks the scaling as picked by hand; without the mark setBackgroundAsset() uses fill
    // whatever the scaling says.
    asset->scalingChosen = true;
    const MediaAsset changed = *asset;
    saveAssetsAndAnnounce();
    return changed;
}

// The asset goes out of the list and all nodes first, then the change is saved and announced, then
// assetRemoved follows. Inside a batch the save and mediaChanged wait for the outermost end, but
// assetRemoved and the background signal still go out at once.
bool MediaLibraryModel::removeAsset(const QString &id)
{
    const auto found = std::find_if(m_library.mediaAssets.begin(), m_library.mediaAssets.end(),
                                    [&](const MediaAsset &a) { return a.id == id; });
    if (found == m_library.mediaAssets.end())
        return false;
    // Copied before the erase, which invalidates the iterator; the path is still needed for the
    // signal and the background check.
    const QString path = found->url;
    m_library.mediaAssets.erase(found);
    for (MediaPlaylist &node : m_library.mediaPlaylists) {
        // Both lists of a node name the asset: assetIds holds its place, foregroundAssetIds its
        // layer. An id left in the second would put the asset on the foreground if it were listed
        // again.
        node.assetIds.removeAll(id);
        node.foregroundAssetIds.removeAll(id);
    }
    save();
    announceChange();
    Q_EMIT assetRemoved(id, path);
    // Done after assetRemoved, so its listeners still see the old background while they run.
    if (sourceIsPath(m_background.source, path)) {
        m_background = BackgroundMedia();
        Q_EMIT backgroundMediaChanged();
    }
    return true;
}

// An asset is an orphan when a scan made it (smartSource is set) and no node of any kind lists it.
// One that a playlist took over from a smart folder therefore stays, as does a file added by hand
// that no playlist lists.
bool MediaLibraryModel::pruneOrphanSmartAssets()
{
    QSet<QString> listed;
    for (const MediaPlaylist &node : std::as_const(m_library.mediaPlaylists)) {
        for (const QString &assetId : node.assetIds)
            listed.insert(assetId);
    }
    // Ids are collected first because removeAsset() erases from the list this loop walks. Each
    // removal saves and announces by itself unless a batch is open.
    QStringList orphans;
    for (const MediaAsset &asset : std::as_const(m_library.mediaAssets)) {
        if (!asset.smartSource.isEmpty() && !listed.contains(asset.id))
            orphans.append(asset.id);
    }
    for (const QString &orphan : std::as_const(orphans))
        removeAsset(orphan);
    return !orphans.isEmpty();
}

// --- Playlists, folders and smart folders ------------------------------------------------

QString MediaLibraryModel::createPlaylist(const QString &name, MediaPlaylistKind kind,
                                          const QString &parentId, const QString &smartDirectory)
{
    MediaPlaylist node;
    // A short id: the prefix and the first eight characters of a UUID, such as "pl-1a2b3c4d".
    node.id = QStringLiteral("pl-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    node.name = name.trimmed();
    if (node.name.isEmpty())
        node.name = QStringLiteral("Playlist");
    node.kind = kind;
    node.isExpanded = true;
    node.smartLayer = SmartLayer::background;
    const MediaPlaylist *parent = m_library.playlist(parentId);
    // Only folders take children. With an unknown parent or one of another kind, parentID stays
    // empty and the node is made at top level rather than refused.
    if (parent && parent->kind == MediaPlaylistKind::folder)
        node.parentID = parentId;
    if (kind == MediaPlaylistKind::smart)
        node.smartDirectory = smartDirectory;
    // Asked with the node's own parentID, not the argument, so a refused parent puts the node at
    // the end of the list.
    const int at = m_library.insertionIndexForParent(node.parentID);
    m_library.mediaPlaylists.insert(at, node);
    // Looked up again, since the insert may have moved the nodes and left the earlier pointer
    // dangling. Expanding the parent brings the new child into view.
    if (MediaPlaylist *p = m_library.playlist(node.parentID))
        p->isExpanded = true;
    savePlaylists();
    announceChange();
    return node.id;
}

// Removes the node with its whole subtree. Its assets stay in the library, apart from smart-folder
// assets that no remaining node lists.
void MediaLibraryModel::removePlaylist(const QString &id)
{
    if (!m_library.playlist(id))
        return;
    // The ids are gathered while the tree is whole; once the node is gone, its descendants could
    // no longer be found through it.
    QSet<QString> removed{id};
    for (const MediaPlaylist &node : m_library.descendantsOf(id))
        removed.insert(node.id);
    m_library.mediaPlaylists.removeIf(
            [&](const MediaPlaylist &node) { return removed.contains(node.id); });
    // Sent when the nodes are gone but their assets are not yet pruned, so a run of one of them
    // stops before its assets go.
    Q_EMIT playlistsStopped(removed);
    pruneOrphanSmartAssets();
    // Needed even after the pruning, which saves only when it removes something.
    save();
    Q_EMIT mediaChanged();
}

void MediaLibraryModel::renamePlaylist(const QString &id, const QString &name)
{
    MediaPlaylist *node = m_library.playlist(id);
    if (!node)
        return;
    node->name = name.trimmed();
    savePlaylists();
    Q_EMIT mediaChanged();
}

// Moves a node with its subtree as one block. The tree is split into the moving nodes and the
// rest, the place is worked out in the rest, and the block goes in there. In [A, a1, B, C], with
// a1 in folder A, moving C into A gives [A, a1, C, B]; with a1 as beforeId it gives [A, C, a1, B].
void MediaLibraryModel::movePlaylist(const QString &id, const QString &newParentId,
                                     const QString &beforeId)
{
    if (!m_library.playlist(id) || beforeId == id)
        return;
    if (!newParentId.isEmpty()) {
        const MediaPlaylist *parent = m_library.playlist(newParentId);
        // A node must not go under itself or one of its own descendants: its parent links would
        // lead back to itself.
        if (!parent || parent->kind != MediaPlaylistKind::folder
            || m_library.isSameOrDescendant(newParentId, id))
            return;
    }
    QSet<QString> movingIds{id};
    for (const MediaPlaylist &node : m_library.descendantsOf(id))
        movingIds.insert(node.id);
    MediaLibrary rest;
    QList<MediaPlaylist> moving;
    for (const MediaPlaylist &node : std::as_const(m_library.mediaPlaylists)) {
        if (movingIds.contains(node.id)) {
            moving.append(node);
            // Only the root of the block gets a new parent; the nodes below still name their
            // parents by ids that do not change.
            if (node.id == id)
                moving.last().parentID = newParentId;
        } else {
            rest.mediaPlaylists.append(node);
        }
    }
    // Counted without the moving nodes, so the index needs no correction for places they leave
    // behind.
    int at = rest.insertionIndexForParent(newParentId);
    if (!beforeId.isEmpty()) {
        const int before = rest.playlistIndex(beforeId);
        // beforeId counts only when it is a direct child of the new parent. Otherwise, or when it
        // lies in the moving block, the node goes after the parent's last descendant.
        if (before >= 0 && rest.mediaPlaylists.at(before).parentID == newParentId)
            at = before;
    }
    at = std::clamp(at, 0, int(rest.mediaPlaylists.size()));
    for (int i = 0; i < moving.size(); ++i)
        rest.mediaPlaylists.insert(at + i, moving.at(i));
    // Only the playlists are taken over: the assets of rest were never filled.
    m_library.mediaPlaylists = rest.mediaPlaylists;
    if (MediaPlaylist *parent = m_library.playlist(newParentId))
        parent->isExpanded = true;
    savePlaylists();
    Q_EMIT mediaChanged();
}

void MediaLibraryModel::setPlaylistExpanded(const QString &id, bool expanded)
{
    MediaPlaylist *node = m_library.playlist(id);
    if (!node || node->isExpanded == expanded)
        return;
    node->isExpanded = expanded;
    savePlaylists();
    Q_EMIT mediaChanged();
}

void MediaLibraryModel::addAssetToPlaylist(const QString &playlistId, const QString &assetId)
{
    MediaPlaylist *node = m_library.playlist(playlistId);
    // Folders and smart folders are refused, the latter because a scan replaces their list. An
    // asset already listed keeps its place. The asset id itself is not checked against the
    // library.
    if (!node || node->kind != MediaPlaylistKind::playlist || node->assetIds.contains(assetId))
        return;
    node->assetIds.append(assetId);
    savePlaylists();
    announceChange();
}

void MediaLibraryModel::removeAssetFromPlaylist(const QString &playlistId, const QString &assetId)
{
    MediaPlaylist *node = m_library.playlist(playlistId);
    if (!node || node->kind != MediaPlaylistKind::playlist)
        return;
    node->assetIds.removeAll(assetId);
    node->foregroundAssetIds.removeAll(assetId);
    savePlaylists();
    Q_EMIT mediaChanged();
}

// The source may be a smart folder, the target must be a plain playlist. Nothing changes unless
// the source lists the asset.
void MediaLibraryModel::moveAssetToPlaylist(const QString &fromId, const QString &assetId,
                                            const QString &toId)
{
    if (fromId == toId)
        return;
    MediaPlaylist *from = m_library.playlist(fromId);
    MediaPlaylist *to = m_library.playlist(toId);
    if (!from || !to || !from->assetIds.contains(assetId)
        || to->kind != MediaPlaylistKind::playlist)
        return;
    // A smart folder keeps its entry, as its list mirrors a directory; from there the move acts as
    // a copy. The foreground mark is not carried over, so an asset new to the target starts on the
    // background layer.
    if (from->kind == MediaPlaylistKind::playlist) {
        from->assetIds.removeAll(assetId);
        from->foregroundAssetIds.removeAll(assetId);
    }
    if (!to->assetIds.contains(assetId))
        to->assetIds.append(assetId);
    savePlaylists();
    Q_EMIT mediaChanged();
}

void MediaLibraryModel::setPlaylistAssetLayer(const QString &playlistId, const QString &assetId,
                                              SmartLayer layer)
{
    MediaPlaylist *node = m_library.playlist(playlistId);
    if (!node || node->kind != MediaPlaylistKind::playlist || !node->assetIds.contains(assetId))
        return;
    // Removed first, so the id is listed at most once. There is no list for the background: an
    // asset without an entry here is on it.
    node->foregroundAssetIds.removeAll(assetId);
    if (layer == SmartLayer::foreground)
        node->foregroundAssetIds.append(assetId);
    savePlaylists();
    Q_EMIT mediaChanged();
}

void MediaLibraryModel::setPlaylistPlayback(const QString &id,
                                            const std::optional<MediaPlayback> &playThrough)
{
    MediaPlaylist *node = m_library.playlist(id);
    if (!node)
        return;
    node->playThrough = playThrough;
    // A shorter time is raised to one second, 0.2 becoming 1.0, which keeps a run of photos from
    // racing through. An empty value turns play-through off and stops a run of this node.
    if (node->playThrough)
        node->playThrough->stillSeconds = std::max(1.0, node->playThrough->stillSeconds);
    else
        Q_EMIT playlistsStopped({id});
    savePlaylists();
    Q_EMIT mediaChanged();
}

void MediaLibraryModel::setSmartFolderDirectory(const QString &id, const QString &path)
{
    MediaPlaylist *node = m_library.playlist(id);
    if (!node || node->kind != MediaPlaylistKind::smart)
        return;
    // The folder goes on listing its present assets until the next scan is applied.
    node->smartDirectory = path;
    savePlaylists();
    announceChange();
}

void MediaLibraryModel::setSmartFolderLayer(const QString &id, SmartLayer layer)
{
    MediaPlaylist *node = m_library.playlist(id);
    if (!node)
        return;
    // Set on a node of any kind, but MediaPlayout::layerOf() reads it for smart folders only;
    // plain playlists keep a layer per asset.
    node->smartLayer = layer;
    savePlaylists();
    Q_EMIT mediaChanged();
}

void MediaLibraryModel::rescanSmartFolders()
{
    // Copied out first: applying a scan announces changes and may let other work run, either of
    // which can change the node list during the loop.
    QList<std::pair<QString, QString>> folders;
    for (const MediaPlaylist &node : std::as_const(m_library.mediaPlaylists)) {
        if (node.kind == MediaPlaylistKind::smart && !node.smartDirectory.isEmpty())
            folders.append({node.id, node.smartDirectory});
    }
    for (const auto &[id, directory] : std::as_const(folders)) {
        // A directory that cannot be found now, as on an unplugged drive, is passed over and its
        // folder keeps its assets. One that exists but holds no media is scanned and empties the
        // folder.
        if (!QFileInfo(directory).isDir())
            continue;
        QList<MediaAsset> scanned;
        for (const QString &path : listMediaFiles(directory))
            scanned.append(mediaAssetFromFile(path));
        applySmartFolderScan(id, scanned);
    }
}

// Turns the scanned files into the folder's asset list. Files the library already has keep their
// id, new ones are appended, and scan-made assets that nothing lists any more are pruned at the
// end. Unlike most edits, it emits mediaChanged even inside a batch.
bool MediaLibraryModel::applySmartFolderScan(const QString &folderId,
                                             const QList<MediaAsset> &scanned)
{
    MediaPlaylist *folder = m_library.playlist(folderId);
    if (!folder || folder->kind != MediaPlaylistKind::smart)
        return false;

    // The first asset of each cleaned path and id, so that a scan stays linear in the
    // library and scan sizes: walked backwards, the first one is written last.
    QHash<QString, QString> idByPath;
    idByPath.reserve(m_library.mediaAssets.size());
    QHash<QString, qsizetype> indexById;
    indexById.reserve(m_library.mediaAssets.size());
    for (qsizetype i = m_library.mediaAssets.size() - 1; i >= 0; --i) {
        const MediaAsset &asset = m_library.mediaAssets.at(i);
        idByPath.insert(cleanAbsolutePath(asset.url), asset.id);
        indexById.insert(asset.id, i);
    }

    // The folder's present files as cleaned paths, the form the scan is compared in. An id without
    // an asset is left out, so a dangling entry shows up as a difference and the list is written
    // anew.
    QStringList current;
    for (const QString &id : std::as_const(folder->assetIds)) {
        const auto it = indexById.constFind(id);
        if (it != indexById.cend())
            current.append(cleanAbsolutePath(m_library.mediaAssets.at(*it).url));
    }
    QStringList scannedPaths;
    scannedPaths.reserve(scanned.size());
    for (const MediaAsset &asset : scanned)
        scannedPaths.append(cleanAbsolutePath(asset.url));
    // The order counts as well: the same files in another order are applied as a change.
    if (current == scannedPaths)
        return false;

    QStringList ids;
    QSet<QString> taken;
    bool added = false;
    for (qsizetype i = 0; i < scanned.size(); ++i) {
        QString id = idByPath.value(scannedPaths.at(i));
        if (id.isEmpty()) {
            MediaAsset asset = scanned.at(i);
            // Marks the asset as made by a scan, which is what lets the pruning remove it later. A
            // file found in the library above keeps its own mark, so one added by hand outlives
            // the folder.
            asset.smartSource = folderId;
            if (asset.kind == MediaAssetKind::slides && asset.slidePaths.isEmpty()) {
                QString error;
                const QStringList pages = DeckRasterizer::rasterizeResponsively(
                        asset.url, deckPagesFolder(asset.id), &error);
                // Without pages the deck is still added and listed, just with no slides or
                // thumbnail, and the reason is logged.
                if (!pages.isEmpty()) {
                    asset.slidePaths = pages;
                    asset.thumbnailPath = pages.first();
                } else {
                    qInfo().noquote() << "engine: a deck of a smart folder has no pages:" << error;
                }
            }
            id = asset.id;
            // Entered at once, so that a path that comes twice in the scan gets the same id
            // instead of a second asset.
            idByPath.insert(scannedPaths.at(i), id);
            m_library.mediaAssets.append(asset);
            added = true;
        }
        // A scan of a, b, a gives the list a, b: the first place wins.
        if (!taken.contains(id)) {
            taken.insert(id);
            ids.append(id);
        }
    }
    // The deck step may have let other work run: look the folder up again.
    folder = m_library.playlist(folderId);
    // The folder may have been removed while the pages were being made.
    if (!folder)
        return false;
    folder->assetIds = ids;

    // The list has to be in place first: before that no node lists the new assets, and the pruning
    // would take them as orphans.
    const bool pruned = pruneOrphanSmartAssets();
    if (pruned || added)
        save();
    savePlaylists();
    Q_EMIT mediaChanged();
    return true;
}

// Adds files to the library and, when playlistId is a plain playlist, to that playlist as well.
// Without such a target the files are still added. The ids match the expanded list, not the given
// paths, so a directory of three files gives three ids.
QStringList MediaLibraryModel::importPaths(const QStringList &paths, const QString &playlistId)
{
    QStringList expanded;
    for (const QString &path : paths) {
        // A directory that itself counts as media goes on as one item; other directories are
        // replaced by the media files listed in them.
        if (QFileInfo(path).isDir() && !mediaKindForFile(path))
            expanded += listMediaFiles(path);
        else
            expanded.append(path);
    }
    const QStringList ids = addFiles(expanded);
    // Looked up after addFiles(), whose signals and deck handler may have changed the nodes.
    MediaPlaylist *target = m_library.playlist(playlistId);
    if (!target || target->kind != MediaPlaylistKind::playlist)
        return ids;
    bool appended = false;
    for (const QString &id : ids) {
        // Decks have empty ids and are left out; a file the playlist already lists is not added
        // twice.
        if (!id.isEmpty() && !target->assetIds.contains(id)) {
            target->assetIds.append(id);
            appended = true;
        }
    }
    if (appended) {
        savePlaylists();
        announceChange();
    }
    return ids;
}

QString MediaLibraryModel::importFolderAsPlaylist(const QString &folderPath,
                                                  const QString &parentId)
{
    // Cleaned first because a trailing slash would leave the file name empty: "/shows/Intro/"
    // gives "Intro".
    const QString name = QFileInfo(QDir::cleanPath(folderPath)).fileName();
    // Made before the import so that there is a playlist to fill; it stays, empty, when the
    // directory has no media.
    const QString id = createPlaylist(name, MediaPlaylistKind::playlist, parentId);
    importPaths(listMediaFiles(folderPath), id);
    return id;
}

void MediaLibraryModel::setBackgroundAsset(const QString &assetId)
{
    const MediaAsset *asset = m_library.asset(assetId);
    if (!asset || asset->kind == MediaAssetKind::slides)
        return;
    BackgroundMedia next;
    next.source = asset->url;
    next.kind = asset->kind == MediaAssetKind::video || asset->kind == MediaAssetKind::motion
                        ? BackgroundMedia::Kind::video
                        : BackgroundMedia::Kind::image;
    // The asset's scaling counts only when it was picked through setScaling(); otherwise a
    // background fills the screen.
    next.scaling = asset->scalingChosen ? asset->scaling : ScalingMode::fill;
    next.loops = asset->loopMode != LoopMode::once;
    next.muted = true;
    // Setting the same background again neither marks the asset used nor emits.
    if (next.source == m_background.source && next.scaling == m_background.scaling
        && next.loops == m_background.loops)
        return;
    // Set before markUsed(), which emits mediaChanged, so its listeners already see the new
    // background. The asset pointer is not used after this point.
    m_background = next;
    markUsed(assetId);
    Q_EMIT backgroundMediaChanged();
}

void MediaLibraryModel::clearBackground()
{
    if (m_background.source.isEmpty())
        return;
    m_background = BackgroundMedia();
    Q_EMIT backgroundMediaChanged();
}

bool MediaLibraryModel::takeBackgroundOff()
{
    const bool had = !m_background.source.isEmpty();
    m_background = BackgroundMedia();
    return had;
}

} // namespace qiv
