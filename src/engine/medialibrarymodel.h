#pragma once

#include "engine/backgroundmedia.h"
#include "engine/medialibrary.h"
#include "model/clock.h"
#include "model/media.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qiv {

class Store;

// The media library as the show keeps it: the assets and the playlist tree (kept in the
// store under "mediaLibrary" and "mediaPlaylists"), the media batch that saves and announces
// once, smart-folder scans, and the background layer. Presenting media, the cues of an asset and deck files
// are the engine's: it files a deck handed to setDeckHandler, and takes the cues of a
// removed asset off on assetRemoved. GUI thread.
class MediaLibraryModel : public QObject
{
    Q_OBJECT

public:
    // Files a deck among added media files (no asset is made for it).
    using DeckHandler = std::function<void(const QString &path)>;

    // Time stamps come from the system clock until setClock.
    explicit MediaLibraryModel(Store &store, QObject *parent = nullptr);
    void setClock(Clock &clock) { m_clock = &clock; }

    const MediaLibrary &library() const { return m_library; }
    const QList<MediaAsset> &assets() const { return m_library.mediaAssets; }
    const QList<MediaPlaylist> &playlists() const { return m_library.mediaPlaylists; }
    const MediaAsset *findAsset(const QString &id) const { return m_library.asset(id); }
    // Reads the assets and the playlists from the open store.
    void load();
    // Without one, decks among added files are left out.
    void setDeckHandler(DeckHandler handler) { m_deckHandler = std::move(handler); }

    // One level of a nesting batch: adding files, removing assets and the saves below only
    // mark the change pending; the outermost end saves both lists and emits mediaChanged once.
    int batchDepth() const { return m_batchDepth; }
    bool changePending() const { return m_changePending; }
    void beginBatch() { ++m_batchDepth; }
    void endBatch();
    // Both lists; inside a batch only marks the change pending.
    void save();
    // The playlist nodes alone; inside a batch only marks the change pending.
    void savePlaylists();

    // Assets. Operations with an unknown id do nothing.
    // The asset id; empty for a deck, which goes to the deck handler instead.
    QString addFile(const QString &path, bool copyIntoMediaFolder);
    // One id per path (empty for decks); copies by the setting "prefs/manageMedia".
    QStringList addFiles(const QStringList &paths);
    // The id of the asset with the same url, or of the appended record.
    QString addRecord(const MediaAsset &asset);
    void markUsed(const QString &id);
    void setColorTag(const QString &id, const QString &tag);
    void setFavorite(const QString &id, bool favorite);
    void setEndBehavior(const QString &id, EndBehavior behavior);
    void setThumbnail(const QString &id, const QString &path, qint64 durationMs);
    // Locating a missing file: keeps the thumbnail.
    void setPath(const QString &id, const QString &path);
    // Many (id, path) relinks with one save: the thumbnails are made again.
    void relink(const QList<QPair<QString, QString>> &links);
    // The asset as changed, taken before the announcement; none for an unknown id.
    std::optional<MediaAsset> setLoopMode(const QString &id, LoopMode mode);
    std::optional<MediaAsset> setScaling(const QString &id, ScalingMode scaling);
    // Removes the asset and its places in the playlists, then emits assetRemoved and clears
    // the background when it shows the file; false for an unknown id.
    bool removeAsset(const QString &id);
    // Removes smart-folder assets no node lists any more; true when any went.
    bool pruneOrphanSmartAssets();

    // Playlists, folders and smart folders. Unknown ids and wrong kinds change nothing.
    QString createPlaylist(const QString &name, MediaPlaylistKind kind,
                           const QString &parentId = QString(),
                           const QString &smartDirectory = QString());
    void removePlaylist(const QString &id);
    void renamePlaylist(const QString &id, const QString &name);
    void movePlaylist(const QString &id, const QString &newParentId,
                      const QString &beforeId = QString());
    void setPlaylistExpanded(const QString &id, bool expanded);
    void addAssetToPlaylist(const QString &playlistId, const QString &assetId);
    void removeAssetFromPlaylist(const QString &playlistId, const QString &assetId);
    void moveAssetToPlaylist(const QString &fromId, const QString &assetId, const QString &toId);
    void setPlaylistAssetLayer(const QString &playlistId, const QString &assetId, SmartLayer layer);
    // At least one second per still; clearing it stops a run of the node.
    void setPlaylistPlayback(const QString &id, const std::optional<MediaPlayback> &playThrough);
    void setSmartFolderDirectory(const QString &id, const QString &path);
    void setSmartFolderLayer(const QString &id, SmartLayer layer);
    // Walks every smart folder's directory on the calling thread and applies the scans.
    void rescanSmartFolders();
    // Applies a scan made elsewhere (assets built with mediaAssetFromFile); false when the
    // folder is unknown or its files are unchanged.
    bool applySmartFolderScan(const QString &folderId, const QList<MediaAsset> &scanned);
    QStringList importPaths(const QStringList &paths, const QString &playlistId);
    QString importFolderAsPlaylist(const QString &folderPath, const QString &parentId);

    // The background layer; an empty source means none.
    const BackgroundMedia &background() const { return m_background; }
    // Shows the asset behind the slides (not a deck) and marks it used; nothing when the
    // same file already shows alike.
    void setBackgroundAsset(const QString &assetId);
    void clearBackground();
    // Takes the background off without announcing it; whether one was on. The caller emits
    // backgroundMediaChanged through announceBackground() once its own change is out.
    bool takeBackgroundOff();
    void announceBackground() { Q_EMIT backgroundMediaChanged(); }

Q_SIGNALS:
    void mediaChanged();
    void backgroundMediaChanged();
    // After the asset left the library (saved and announced); url is its file.
    void assetRemoved(const QString &id, const QString &url);
    // The nodes were removed or no longer play through: a run of one of them stops.
    void playlistsStopped(const QSet<QString> &ids);

private:
    QString addOneFile(const QString &path, bool copy);
    // mediaChanged, or the change marked pending inside a batch.
    void announceChange();
    void saveAssetsAndAnnounce();

    Store &m_store;
    Clock *m_clock = &Clock::system();
    DeckHandler m_deckHandler;
    MediaLibrary m_library;
    int m_batchDepth = 0;
    bool m_changePending = false;
    BackgroundMedia m_background;
};

} // namespace qiv
