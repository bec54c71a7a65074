// Media library assets, playlists and folders, deck import, and presenting media with
// the background layer.

#include "engine/revozoruvengine.h"

#include "engine/mediafiles.h"
#include "engine/mediaplayout.h"
#include "import/deckrasterizer.h"
#include "import/powerpointimporter.h"
#include "model/responsivewait.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

namespace qiv {

namespace {

// The slide's source is the path, as a plain path or as a URL of a local file.
bool slideSourceIsPath(const QString &source, const QString &path)
{
    if (source.isEmpty() || path.isEmpty())
        return false;
    if (source == path)
        return true;
    const QUrl url(source);
    return url.isValid() && url.isLocalFile() && url.toLocalFile() == path;
}

bool slideShowsAnyPath(const Slide &slide, const QString &path)
{
    return slideSourceIsPath(slide.source, path);
}

bool isMediaSlide(const Slide &slide)
{
    return slide.kind == SlideKind::image || slide.kind == SlideKind::video;
}

// The playout is stopped when the node it plays goes away or stops playing through.
void stopPlayout(MediaPlayout *playout, const QSet<QString> &ids)
{
    if (playout && ids.contains(playout->playlistId()))
        playout->stop();
}

Cue mediaCueFor(const QString &path, Slide slide)
{
    Cue cue;
    cue.id = newId();
    cue.kind = CueKind::media;
    cue.title = QFileInfo(path).fileName();
    slide.source = path;
    cue.slides.append(slide);
    return cue;
}

// Library ids built from generated keys: the first 8 hex digits of a new UUID.
QString newDeckKey()
{
    return QUuid::createUuid().toString(QUuid::Id128).left(8).toLower();
}

} // namespace

// --- Assets -------------------------------------------------------------------------------

const MediaAsset *RevozoruvEngine::findMediaAsset(const QString &id) const
{
    return m_mediaLibrary.asset(id);
}

void RevozoruvEngine::announceMediaChange()
{
    if (m_mediaBatchDepth > 0)
        m_mediaChangePending = true;
    else
        Q_EMIT mediaChanged();
}

void RevozoruvEngine::saveMediaAssetsAndAnnounce()
{
    m_store.saveMediaLibrary(m_mediaLibrary.mediaAssets);
    Q_EMIT mediaChanged();
}

void RevozoruvEngine::saveMedia()
{
    if (m_mediaBatchDepth > 0) {
        m_mediaChangePending = true;
        return;
    }
    m_store.saveMediaLibrary(m_mediaLibrary.mediaAssets);
    m_store.saveMediaPlaylists(m_mediaLibrary.mediaPlaylists);
}

void RevozoruvEngine::saveMediaPlaylists()
{
    if (m_mediaBatchDepth > 0) {
        m_mediaChangePending = true;
        return;
    }
    m_store.saveMediaPlaylists(m_mediaLibrary.mediaPlaylists);
}

QString RevozoruvEngine::addOneMediaFile(const QString &path, bool copy)
{
    if (DeckRasterizer::isDeckFile(path)) {
        importPresentationDeck(path, false, QString(), true);
        return QString();
    }
    auto byUrl = [&](const QString &url) -> QString {
        for (const MediaAsset &asset : std::as_const(m_mediaLibrary.mediaAssets)) {
            if (asset.url == url)
                return asset.id;
        }
        return QString();
    };
    if (const QString id = byUrl(path); !id.isEmpty())
        return id;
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
    const QString suffix = QFileInfo(path).suffix().toLower();
    MediaAsset asset;
    asset.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    asset.url = usePath;
    asset.name = QFileInfo(path).fileName();
    asset.scaling = ScalingMode::fit;
    if (video.contains(suffix)) {
        asset.kind = MediaAssetKind::video;
        asset.hasAudio = true;
    } else if (audio.contains(suffix)) {
        asset.kind = MediaAssetKind::audio;
    } else {
        asset.kind = MediaAssetKind::photo;
    }
    m_mediaLibrary.mediaAssets.append(asset);
    return asset.id;
}

QString RevozoruvEngine::addMediaFile(const QString &path, bool copyIntoMediaFolder)
{
    assertGuiThread();
    const qsizetype before = m_mediaLibrary.mediaAssets.size();
    const QString id = addOneMediaFile(path, copyIntoMediaFolder);
    if (m_mediaLibrary.mediaAssets.size() > before) {
        saveMedia();
        announceMediaChange();
    }
    return id;
}

QStringList RevozoruvEngine::addMediaFiles(const QStringList &paths)
{
    assertGuiThread();
    const bool copy = QSettings().value(QStringLiteral("prefs/manageMedia"), true).toBool();
    const qsizetype before = m_mediaLibrary.mediaAssets.size();
    QStringList ids;
    ids.reserve(paths.size());
    for (const QString &path : paths)
        ids.append(addOneMediaFile(path, copy));
    if (m_mediaLibrary.mediaAssets.size() > before) {
        saveMedia();
        announceMediaChange();
    }
    return ids;
}

QString RevozoruvEngine::addMediaAssetRecord(const MediaAsset &asset)
{
    assertGuiThread();
    for (const MediaAsset &existing : std::as_const(m_mediaLibrary.mediaAssets)) {
        if (existing.url == asset.url)
            return existing.id;
    }
    m_mediaLibrary.mediaAssets.append(asset);
    saveMedia();
    announceMediaChange();
    return asset.id;
}

void RevozoruvEngine::markMediaAssetUsed(const QString &id)
{
    assertGuiThread();
    MediaAsset *asset = m_mediaLibrary.asset(id);
    if (!asset)
        return;
    asset->lastUsedAt = clock();
    saveMediaAssetsAndAnnounce();
}

void RevozoruvEngine::setMediaAssetColorTag(const QString &id, const QString &tag)
{
    assertGuiThread();
    if (MediaAsset *asset = m_mediaLibrary.asset(id)) {
        asset->colorTag = tag;
        saveMediaAssetsAndAnnounce();
    }
}

void RevozoruvEngine::setMediaAssetFavorite(const QString &id, bool favorite)
{
    assertGuiThread();
    if (MediaAsset *asset = m_mediaLibrary.asset(id)) {
        asset->isFavorite = favorite;
        saveMediaAssetsAndAnnounce();
    }
}

void RevozoruvEngine::setMediaAssetEndBehavior(const QString &id, EndBehavior behavior)
{
    assertGuiThread();
    if (MediaAsset *asset = m_mediaLibrary.asset(id)) {
        asset->endBehavior = behavior;
        saveMediaAssetsAndAnnounce();
    }
}

void RevozoruvEngine::setMediaAssetThumbnail(const QString &id, const QString &path,
                                             qint64 durationMs)
{
    assertGuiThread();
    if (MediaAsset *asset = m_mediaLibrary.asset(id)) {
        asset->thumbnailPath = path;
        if (durationMs > 0)
            asset->durationSeconds = double(durationMs) / 1000.0;
        saveMediaAssetsAndAnnounce();
    }
}

void RevozoruvEngine::setMediaAssetPath(const QString &id, const QString &path)
{
    assertGuiThread();
    MediaAsset *asset = m_mediaLibrary.asset(id);
    if (!asset || asset->url == path)
        return;
    asset->url = path;
    saveMediaAssetsAndAnnounce();
}

void RevozoruvEngine::relinkMediaAsset(const QString &id, const QString &path)
{
    relinkMediaAssets({{id, path}});
}

void RevozoruvEngine::relinkMediaAssets(const QList<QPair<QString, QString>> &links)
{
    assertGuiThread();
    bool changed = false;
    for (const auto &[id, path] : links) {
        if (MediaAsset *asset = m_mediaLibrary.asset(id)) {
            asset->url = path;
            asset->thumbnailPath.clear();
            changed = true;
        }
    }
    if (changed)
        saveMediaAssetsAndAnnounce();
}

bool RevozoruvEngine::editFirstLiveSlide(const std::function<bool(const Slide &)> &matches,
                                         const std::function<void(Slide &)> &edit)
{
    if (!liveCue())
        return false;
    for (Slide &slide : m_presentation.cues[liveCueIndex()].slides) {
        if (matches(slide)) {
            edit(slide);
            savePlan();
            announceLiveChange();
            return true;
        }
    }
    return false;
}

QString RevozoruvEngine::liveVideoSource() const
{
    if (!liveCue())
        return QString();
    const Slide live = liveSlide();
    return live.kind == SlideKind::video ? live.source : QString();
}

void RevozoruvEngine::setMediaAssetLoopMode(const QString &id, LoopMode mode)
{
    assertGuiThread();
    MediaAsset *asset = m_mediaLibrary.asset(id);
    if (!asset)
        return;
    asset->loopMode = mode;
    const QString url = asset->url;
    const bool loops = effectiveLoops(*asset);
    saveMediaAssetsAndAnnounce();
    editFirstLiveSlide(
            [&](const Slide &slide) {
                return slide.kind == SlideKind::video && slide.source == url;
            },
            [&](Slide &slide) { slide.loops = loops; });
}

void RevozoruvEngine::setMediaAssetScaling(const QString &id, ScalingMode scaling)
{
    assertGuiThread();
    MediaAsset *asset = m_mediaLibrary.asset(id);
    if (!asset)
        return;
    asset->scaling = scaling;
    asset->scalingChosen = true;
    const QString url = asset->url;
    saveMediaAssetsAndAnnounce();
    editFirstLiveSlide([&](const Slide &slide) { return slide.source == url; },
                       [&](Slide &slide) { slide.fit = scaling; });
}

bool RevozoruvEngine::setLiveVideoLoops(bool loops)
{
    assertGuiThread();
    const QString source = liveVideoSource();
    if (source.isEmpty())
        return false;
    for (const MediaAsset &asset : std::as_const(m_mediaLibrary.mediaAssets)) {
        if (asset.url == source) {
            setMediaAssetLoopMode(asset.id, loops ? LoopMode::loop : LoopMode::once);
            return true;
        }
    }
    return editFirstLiveSlide(
            [&](const Slide &slide) {
                return slide.kind == SlideKind::video && slide.source == source;
            },
            [&](Slide &slide) { slide.loops = loops; });
}

bool RevozoruvEngine::setLiveVideoMuted(bool muted)
{
    assertGuiThread();
    const QString source = liveVideoSource();
    if (source.isEmpty())
        return false;
    return editFirstLiveSlide(
            [&](const Slide &slide) {
                return slide.kind == SlideKind::video && slide.source == source;
            },
            [&](Slide &slide) { slide.muted = muted; });
}

void RevozoruvEngine::removeMediaAsset(const QString &id)
{
    assertGuiThread();
    QString path;
    const auto found
            = std::find_if(m_mediaLibrary.mediaAssets.begin(), m_mediaLibrary.mediaAssets.end(),
                           [&](const MediaAsset &a) { return a.id == id; });
    if (found != m_mediaLibrary.mediaAssets.end()) {
        path = found->url;
        m_mediaLibrary.mediaAssets.erase(found);
        for (MediaPlaylist &node : m_mediaLibrary.mediaPlaylists) {
            node.assetIds.removeAll(id);
            node.foregroundAssetIds.removeAll(id);
        }
        saveMedia();
        announceMediaChange();
    }

    removeCuesWhere([&](const Cue &cue) {
        return isAudioTrigger(cue) && cue.audioTrigger->mediaAssetID == id;
    });

    if (path.isEmpty())
        return;
    removeCuesWhere([&](const Cue &cue) {
        if (cue.slides.isEmpty())
            return false;
        return std::all_of(cue.slides.cbegin(), cue.slides.cend(), [&](const Slide &slide) {
            return isMediaSlide(slide) && slideShowsAnyPath(slide, path);
        });
    });
    if (liveCue() && slideShowsAnyPath(liveSlide(), path)) {
        m_live.setCueIndex(-1);
        m_live.setSlideIndex(0);
        announceLiveChange();
    }
    if (slideSourceIsPath(m_backgroundMedia.source, path)) {
        m_backgroundMedia = BackgroundMedia();
        Q_EMIT backgroundMediaChanged();
    }
}

bool RevozoruvEngine::pruneOrphanSmartAssets()
{
    QSet<QString> listed;
    for (const MediaPlaylist &node : std::as_const(m_mediaLibrary.mediaPlaylists)) {
        for (const QString &assetId : node.assetIds)
            listed.insert(assetId);
    }
    QStringList orphans;
    for (const MediaAsset &asset : std::as_const(m_mediaLibrary.mediaAssets)) {
        if (!asset.smartSource.isEmpty() && !listed.contains(asset.id))
            orphans.append(asset.id);
    }
    for (const QString &orphan : std::as_const(orphans))
        removeMediaAsset(orphan);
    return !orphans.isEmpty();
}

// --- Playlists, folders and smart folders ------------------------------------------------

void RevozoruvEngine::stopPlayoutOf(const QSet<QString> &playlistIds)
{
    stopPlayout(m_mediaPlayout, playlistIds);
}

QString RevozoruvEngine::createMediaPlaylist(const QString &name, MediaPlaylistKind kind,
                                             const QString &parentId, const QString &smartDirectory)
{
    assertGuiThread();
    MediaPlaylist node;
    node.id = QStringLiteral("pl-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    node.name = name.trimmed();
    if (node.name.isEmpty())
        node.name = QStringLiteral("Playlist");
    node.kind = kind;
    node.isExpanded = true;
    node.smartLayer = SmartLayer::background;
    const MediaPlaylist *parent = m_mediaLibrary.playlist(parentId);
    if (parent && parent->kind == MediaPlaylistKind::folder)
        node.parentID = parentId;
    if (kind == MediaPlaylistKind::smart)
        node.smartDirectory = smartDirectory;
    const int at = m_mediaLibrary.insertionIndexForParent(node.parentID);
    m_mediaLibrary.mediaPlaylists.insert(at, node);
    if (MediaPlaylist *p = m_mediaLibrary.playlist(node.parentID))
        p->isExpanded = true;
    saveMediaPlaylists();
    announceMediaChange();
    return node.id;
}

void RevozoruvEngine::removeMediaPlaylist(const QString &id)
{
    assertGuiThread();
    if (!m_mediaLibrary.playlist(id))
        return;
    QSet<QString> removed{id};
    for (const MediaPlaylist &node : m_mediaLibrary.descendantsOf(id))
        removed.insert(node.id);
    m_mediaLibrary.mediaPlaylists.removeIf(
            [&](const MediaPlaylist &node) { return removed.contains(node.id); });
    stopPlayoutOf(removed);
    pruneOrphanSmartAssets();
    saveMedia();
    Q_EMIT mediaChanged();
}

void RevozoruvEngine::renameMediaPlaylist(const QString &id, const QString &name)
{
    assertGuiThread();
    MediaPlaylist *node = m_mediaLibrary.playlist(id);
    if (!node)
        return;
    node->name = name.trimmed();
    saveMediaPlaylists();
    Q_EMIT mediaChanged();
}

void RevozoruvEngine::moveMediaPlaylist(const QString &id, const QString &newParentId,
                                        const QString &beforeId)
{
    assertGuiThread();
    if (!m_mediaLibrary.playlist(id) || beforeId == id)
        return;
    if (!newParentId.isEmpty()) {
        const MediaPlaylist *parent = m_mediaLibrary.playlist(newParentId);
        if (!parent || parent->kind != MediaPlaylistKind::folder
            || m_mediaLibrary.isSameOrDescendant(newParentId, id))
            return;
    }
    QSet<QString> movingIds{id};
    for (const MediaPlaylist &node : m_mediaLibrary.descendantsOf(id))
        movingIds.insert(node.id);
    MediaLibrary rest;
    QList<MediaPlaylist> moving;
    for (const MediaPlaylist &node : std::as_const(m_mediaLibrary.mediaPlaylists)) {
        if (movingIds.contains(node.id)) {
            moving.append(node);
            if (node.id == id)
                moving.last().parentID = newParentId;
        } else {
            rest.mediaPlaylists.append(node);
        }
    }
    int at = rest.insertionIndexForParent(newParentId);
    if (!beforeId.isEmpty()) {
        const int before = rest.playlistIndex(beforeId);
        if (before >= 0 && rest.mediaPlaylists.at(before).parentID == newParentId)
            at = before;
    }
    at = std::clamp(at, 0, int(rest.mediaPlaylists.size()));
    for (int i = 0; i < moving.size(); ++i)
        rest.mediaPlaylists.insert(at + i, moving.at(i));
    m_mediaLibrary.mediaPlaylists = rest.mediaPlaylists;
    if (MediaPlaylist *parent = m_mediaLibrary.playlist(newParentId))
        parent->isExpanded = true;
    saveMediaPlaylists();
    Q_EMIT mediaChanged();
}

void RevozoruvEngine::setPlaylistExpanded(const QString &id, bool expanded)
{
    assertGuiThread();
    MediaPlaylist *node = m_mediaLibrary.playlist(id);
    if (!node || node->isExpanded == expanded)
        return;
    node->isExpanded = expanded;
    saveMediaPlaylists();
    Q_EMIT mediaChanged();
}

void RevozoruvEngine::addAssetToPlaylist(const QString &playlistId, const QString &assetId)
{
    assertGuiThread();
    MediaPlaylist *node = m_mediaLibrary.playlist(playlistId);
    if (!node || node->kind != MediaPlaylistKind::playlist || node->assetIds.contains(assetId))
        return;
    node->assetIds.append(assetId);
    saveMediaPlaylists();
    announceMediaChange();
}

void RevozoruvEngine::removeAssetFromPlaylist(const QString &playlistId, const QString &assetId)
{
    assertGuiThread();
    MediaPlaylist *node = m_mediaLibrary.playlist(playlistId);
    if (!node || node->kind != MediaPlaylistKind::playlist)
        return;
    node->assetIds.removeAll(assetId);
    node->foregroundAssetIds.removeAll(assetId);
    saveMediaPlaylists();
    Q_EMIT mediaChanged();
}

void RevozoruvEngine::moveAssetToPlaylist(const QString &fromId, const QString &assetId,
                                          const QString &toId)
{
    assertGuiThread();
    if (fromId == toId)
        return;
    MediaPlaylist *from = m_mediaLibrary.playlist(fromId);
    MediaPlaylist *to = m_mediaLibrary.playlist(toId);
    if (!from || !to || !from->assetIds.contains(assetId)
        || to->kind != MediaPlaylistKind::playlist)
        return;
    if (from->kind == MediaPlaylistKind::playlist) {
        from->assetIds.removeAll(assetId);
        from->foregroundAssetIds.removeAll(assetId);
    }
    if (!to->assetIds.contains(assetId))
        to->assetIds.append(assetId);
    saveMediaPlaylists();
    Q_EMIT mediaChanged();
}

void RevozoruvEngine::setPlaylistAssetLayer(const QString &playlistId, const QString &assetId,
                                            SmartLayer layer)
{
    assertGuiThread();
    MediaPlaylist *node = m_mediaLibrary.playlist(playlistId);
    if (!node || node->kind != MediaPlaylistKind::playlist || !node->assetIds.contains(assetId))
        return;
    node->foregroundAssetIds.removeAll(assetId);
    if (layer == SmartLayer::foreground)
        node->foregroundAssetIds.append(assetId);
    saveMediaPlaylists();
    Q_EMIT mediaChanged();
}

void RevozoruvEngine::setPlaylistPlayback(const QString &id,
                                          const std::optional<MediaPlayback> &playThrough)
{
    assertGuiThread();
    MediaPlaylist *node = m_mediaLibrary.playlist(id);
    if (!node)
        return;
    node->playThrough = playThrough;
    if (node->playThrough)
        node->playThrough->stillSeconds = std::max(1.0, node->playThrough->stillSeconds);
    else
        stopPlayoutOf({id});
    saveMediaPlaylists();
    Q_EMIT mediaChanged();
}

void RevozoruvEngine::setSmartFolderDirectory(const QString &id, const QString &path)
{
    assertGuiThread();
    MediaPlaylist *node = m_mediaLibrary.playlist(id);
    if (!node || node->kind != MediaPlaylistKind::smart)
        return;
    node->smartDirectory = path;
    saveMediaPlaylists();
    announceMediaChange();
}

void RevozoruvEngine::setSmartFolderLayer(const QString &id, SmartLayer layer)
{
    assertGuiThread();
    MediaPlaylist *node = m_mediaLibrary.playlist(id);
    if (!node)
        return;
    node->smartLayer = layer;
    saveMediaPlaylists();
    Q_EMIT mediaChanged();
}

void RevozoruvEngine::rescanSmartFolders()
{
    assertGuiThread();
    QList<std::pair<QString, QString>> folders;
    for (const MediaPlaylist &node : std::as_const(m_mediaLibrary.mediaPlaylists)) {
        if (node.kind == MediaPlaylistKind::smart && !node.smartDirectory.isEmpty())
            folders.append({node.id, node.smartDirectory});
    }
    for (const auto &[id, directory] : std::as_const(folders)) {
        if (!QFileInfo(directory).isDir())
            continue;
        QList<MediaAsset> scanned;
        for (const QString &path : listMediaFiles(directory))
            scanned.append(mediaAssetFromFile(path));
        applySmartFolderScan(id, scanned);
    }
}

bool RevozoruvEngine::applySmartFolderScan(const QString &folderId,
                                           const QList<MediaAsset> &scanned)
{
    assertGuiThread();
    MediaPlaylist *folder = m_mediaLibrary.playlist(folderId);
    if (!folder || folder->kind != MediaPlaylistKind::smart)
        return false;

    // The first asset of each cleaned path and id, so that a scan stays linear in the
    // library and scan sizes: walked backwards, the first one is written last.
    QHash<QString, QString> idByPath;
    idByPath.reserve(m_mediaLibrary.mediaAssets.size());
    QHash<QString, qsizetype> indexById;
    indexById.reserve(m_mediaLibrary.mediaAssets.size());
    for (qsizetype i = m_mediaLibrary.mediaAssets.size() - 1; i >= 0; --i) {
        const MediaAsset &asset = m_mediaLibrary.mediaAssets.at(i);
        idByPath.insert(cleanAbsolutePath(asset.url), asset.id);
        indexById.insert(asset.id, i);
    }

    QStringList current;
    for (const QString &id : std::as_const(folder->assetIds)) {
        const auto it = indexById.constFind(id);
        if (it != indexById.cend())
            current.append(cleanAbsolutePath(m_mediaLibrary.mediaAssets.at(*it).url));
    }
    QStringList scannedPaths;
    scannedPaths.reserve(scanned.size());
    for (const MediaAsset &asset : scanned)
        scannedPaths.append(cleanAbsolutePath(asset.url));
    if (current == scannedPaths)
        return false;

    QStringList ids;
    QSet<QString> taken;
    bool added = false;
    for (qsizetype i = 0; i < scanned.size(); ++i) {
        QString id = idByPath.value(scannedPaths.at(i));
        if (id.isEmpty()) {
            MediaAsset asset = scanned.at(i);
            asset.smartSource = folderId;
            if (asset.kind == MediaAssetKind::slides && asset.slidePaths.isEmpty()) {
                QString error;
                const QStringList pages = DeckRasterizer::rasterizeResponsively(
                        asset.url, deckPagesFolder(asset.id), &error);
                if (!pages.isEmpty()) {
                    asset.slidePaths = pages;
                    asset.thumbnailPath = pages.first();
                } else {
                    qInfo().noquote() << "engine: a deck of a smart folder has no pages:" << error;
                }
            }
            id = asset.id;
            idByPath.insert(scannedPaths.at(i), id);
            m_mediaLibrary.mediaAssets.append(asset);
            added = true;
        }
        if (!taken.contains(id)) {
            taken.insert(id);
            ids.append(id);
        }
    }
    // The deck step may have let other work run: look the folder up again.
    folder = m_mediaLibrary.playlist(folderId);
    if (!folder)
        return false;
    folder->assetIds = ids;

    const bool pruned = pruneOrphanSmartAssets();
    if (pruned || added)
        saveMedia();
    saveMediaPlaylists();
    Q_EMIT mediaChanged();
    return true;
}

QStringList RevozoruvEngine::importMediaPaths(const QStringList &paths, const QString &playlistId)
{
    assertGuiThread();
    QStringList expanded;
    for (const QString &path : paths) {
        if (QFileInfo(path).isDir() && !mediaKindForFile(path))
            expanded += listMediaFiles(path);
        else
            expanded.append(path);
    }
    const QStringList ids = addMediaFiles(expanded);
    MediaPlaylist *target = m_mediaLibrary.playlist(playlistId);
    if (!target || target->kind != MediaPlaylistKind::playlist)
        return ids;
    bool appended = false;
    for (const QString &id : ids) {
        if (!id.isEmpty() && !target->assetIds.contains(id)) {
            target->assetIds.append(id);
            appended = true;
        }
    }
    if (appended) {
        saveMediaPlaylists();
        announceMediaChange();
    }
    return ids;
}

QString RevozoruvEngine::importFolderAsPlaylist(const QString &folderPath, const QString &parentId)
{
    assertGuiThread();
    const QString name = QFileInfo(QDir::cleanPath(folderPath)).fileName();
    const QString id = createMediaPlaylist(name, MediaPlaylistKind::playlist, parentId);
    importMediaPaths(listMediaFiles(folderPath), id);
    return id;
}

// --- Decks --------------------------------------------------------------------------------

namespace {

// Why the deck reader left out the text of some slides, one reason after another.
QString slideRefusals(const QList<DeckPage> &pages)
{
    QStringList reasons;
    for (const DeckPage &page : pages) {
        if (!page.refusal.isEmpty())
            reasons.append(page.refusal);
    }
    return reasons.join(QStringLiteral("; "));
}

} // namespace

QString RevozoruvEngine::deckLibraryId(const QString &assetId)
{
    const QByteArray hash = QCryptographicHash::hash(
            QByteArray(QByteArray("deck-asset:") + assetId.toUtf8()), QCryptographicHash::Sha1);
    return QStringLiteral("lib-") + QString::fromLatin1(hash.toHex().left(8));
}

DeckImportResult RevozoruvEngine::importPresentationDeck(const QString &path, bool addToPlan,
                                                         const QString &presetId, bool notify)
{
    assertGuiThread();
    DeckImportResult result;
    const QFileInfo info(path);
    // A file name may hold line breaks, tabs and other control characters.
    QString title = info.completeBaseName();
    for (QChar &c : title) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            c = u' ';
    }
    result.title = title.simplified();
    const QString suffix = info.suffix().toLower();
    const QString key = newDeckKey();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                           + QStringLiteral("/ImportedDecks/") + key;

    QString error;
    QStringList pages;
    if (DeckRasterizer::canRasterize(path))
        pages = DeckRasterizer::rasterizeResponsively(path, folder, &error);
    QList<DeckPage> records;
    if (suffix == QLatin1String("pptx")) {
        // Unzipping a large package must not stop the outputs.
        QString readerError;
        bool refused = false;
        waitResponsively("qiv-deck", [&records, &path, &readerError, &refused] {
            records = PowerPointImporter::importPptx(path, &readerError, &refused);
        });
        if (refused)
            result.readerRefusal = readerError;
    }

    QList<Slide> slides;
    if (!pages.isEmpty()) {
        for (const QString &page : std::as_const(pages)) {
            Slide slide;
            slide.kind = SlideKind::image;
            slide.source = page;
            slide.fit = ScalingMode::fit;
            slides.append(slide);
        }
        if (records.size() == slides.size()) {
            for (qsizetype i = 0; i < slides.size(); ++i)
                slides[i].notes = records.at(i).notes;
            result.readerRefusal = slideRefusals(records);
        }
        result.outcome = DeckImportOutcome::pageImages;
    } else if (records.isEmpty()) {
        result.outcome = DeckImportOutcome::failed;
        result.error = error;
        if (notify)
            Q_EMIT deckFiledInLibrary(result.title, result.outcome, path);
        return result;
    } else {
        slides = PowerPointImporter::cueFromPages(records, result.title).slides;
        result.readerRefusal = slideRefusals(records);
        result.outcome = DeckImportOutcome::textOnly;
    }

    LibraryEntry entry;
    entry.id = presetId.isEmpty() ? QStringLiteral("lib-") + key : presetId;
    entry.title = result.title;
    entry.kind = CueKind::presentation;
    entry.slides = slides;
    if (const LibraryEntry *existing = findSong(entry.id)) {
        entry.rev = existing->rev + 1;
        storeSong(entry);
    } else {
        entry = addSong(entry);
    }
    if (addToPlan)
        addSongToPlan(entry.id);

    result.id = entry.id;
    result.slideCount = int(slides.size());
    if (notify)
        Q_EMIT deckFiledInLibrary(result.title, result.outcome, path);
    return result;
}

// --- Presenting media and the background layer --------------------------------------------

void RevozoruvEngine::presentMediaCue(const Cue &cue)
{
    int index = findEquivalentCue(cue);
    if (index < 0) {
        appendCue(cue);
        index = int(m_presentation.cues.size()) - 1;
    }
    goLive(index, 0);
}

void RevozoruvEngine::presentMediaAsset(const QString &assetId)
{
    assertGuiThread();
    const MediaAsset *found = m_mediaLibrary.asset(assetId);
    if (!found)
        return;
    const MediaAsset asset = *found;
    if (asset.kind == MediaAssetKind::slides) {
        presentDeck(assetId);
        return;
    }
    Slide slide;
    slide.kind = asset.kind == MediaAssetKind::video || asset.kind == MediaAssetKind::motion
                         ? SlideKind::video
                         : SlideKind::image;
    slide.fit = asset.scalingChosen ? asset.scaling : ScalingMode::fill;
    slide.loops = effectiveLoops(asset);
    presentMediaCue(mediaCueFor(asset.url, slide));
}

void RevozoruvEngine::presentMedia(const QString &path, bool isVideo)
{
    assertGuiThread();
    Slide slide;
    slide.kind = isVideo ? SlideKind::video : SlideKind::image;
    slide.fit = ScalingMode::fill;
    presentMediaCue(mediaCueFor(path, slide));
}

void RevozoruvEngine::presentDeck(const QString &assetId)
{
    assertGuiThread();
    const MediaAsset *found = m_mediaLibrary.asset(assetId);
    if (!found)
        return;
    const MediaAsset asset = *found;
    const QString id = deckLibraryId(assetId);
    if (!findSong(id)) {
        if (!asset.slidePaths.isEmpty()) {
            LibraryEntry entry;
            entry.id = id;
            entry.title = QFileInfo(asset.url).completeBaseName();
            if (entry.title.isEmpty())
                entry.title = asset.name;
            entry.kind = CueKind::presentation;
            for (const QString &page : asset.slidePaths) {
                Slide slide;
                slide.kind = SlideKind::image;
                slide.source = page;
                slide.fit = asset.scalingChosen ? asset.scaling : ScalingMode::fit;
                entry.slides.append(slide);
            }
            if (QFileInfo(asset.url).suffix().toLower() == QLatin1String("pptx")) {
                const QList<DeckPage> records = PowerPointImporter::importPptx(asset.url);
                if (records.size() == entry.slides.size()) {
                    for (qsizetype i = 0; i < records.size(); ++i)
                        entry.slides[i].notes = records.at(i).notes;
                }
            }
            addSong(entry);
        } else {
            const DeckImportResult result = importPresentationDeck(asset.url, false, id, false);
            if (result.outcome == DeckImportOutcome::failed) {
                presentMedia(asset.url, false);
                return;
            }
        }
    }
    addSongToPlan(id);
    const int index = cueIndex(id);
    if (index >= 0)
        goLive(index, 0);
}

void RevozoruvEngine::setBackgroundMediaAsset(const QString &assetId)
{
    assertGuiThread();
    const MediaAsset *asset = m_mediaLibrary.asset(assetId);
    if (!asset || asset->kind == MediaAssetKind::slides)
        return;
    BackgroundMedia next;
    next.source = asset->url;
    next.kind = asset->kind == MediaAssetKind::video || asset->kind == MediaAssetKind::motion
                        ? BackgroundMedia::Kind::video
                        : BackgroundMedia::Kind::image;
    next.scaling = int(asset->scalingChosen ? asset->scaling : ScalingMode::fill);
    next.loops = asset->loopMode != LoopMode::once;
    next.muted = true;
    if (next.source == m_backgroundMedia.source && next.scaling == m_backgroundMedia.scaling
        && next.loops == m_backgroundMedia.loops)
        return;
    m_backgroundMedia = next;
    markMediaAssetUsed(assetId);
    Q_EMIT backgroundMediaChanged();
}

void RevozoruvEngine::clearBackgroundMedia()
{
    assertGuiThread();
    if (m_backgroundMedia.source.isEmpty())
        return;
    m_backgroundMedia = BackgroundMedia();
    Q_EMIT backgroundMediaChanged();
}

QString RevozoruvEngine::addAudioCueForAsset(const MediaAsset &asset)
{
    assertGuiThread();
    for (const Cue &cue : std::as_const(m_presentation.cues)) {
        if (isAudioTrigger(cue) && cue.audioTrigger->mediaAssetID == asset.id)
            return cue.id;
    }
    Cue cue;
    cue.id = newId();
    cue.kind = CueKind::custom;
    cue.title = asset.name;
    Slide blank;
    blank.kind = SlideKind::blank;
    cue.slides.append(blank);
    AudioTrigger trigger;
    trigger.mediaAssetID = asset.id;
    trigger.fadeOutSeconds = 0.6;
    trigger.ducksOnQuickScreen = true;
    cue.audioTrigger = trigger;
    return appendCue(cue);
}

QString RevozoruvEngine::addLowerThirdCue(const QString &lowerThirdId)
{
    assertGuiThread();
    if (lowerThirdId.isEmpty())
        return QString();
    for (const Cue &cue : std::as_const(m_presentation.cues)) {
        if (cue.kind == CueKind::lowerThird && cue.lowerThirdRef == lowerThirdId)
            return cue.id;
    }
    const LowerThird *lowerThird = findLowerThird(lowerThirdId);
    if (!lowerThird)
        return QString();
    Cue cue;
    cue.id = newId();
    cue.kind = CueKind::lowerThird;
    cue.title = lowerThird->title;
    cue.lowerThirdRef = lowerThirdId;
    return appendCue(cue);
}

bool RevozoruvEngine::isLowerThirdInPlan(const QString &lowerThirdId) const
{
    if (lowerThirdId.isEmpty())
        return false;
    return std::any_of(
            m_presentation.cues.cbegin(), m_presentation.cues.cend(), [&](const Cue &cue) {
                return cue.kind == CueKind::lowerThird && cue.lowerThirdRef == lowerThirdId;
            });
}

} // namespace qiv
