/*
 * Fills the tray's grid from the media library and keeps its tiles, markers and empty-state texts
 * current. refreshGrid does a full rebuild: it counts, drops selections that no longer exist,
 * filters the assets, paints a tile for each row and ends with updateLiveMarkers, which turns the
 * tiles into icons. Smaller changes take shorter paths: updateLiveMarkers redecorates the cached
 * tiles, and onPictureLoaded repaints only the rows that use one file. The paths share
 * m_tileCache, keyed by asset id, and m_itemsByPicture, whose item pointers last only until the
 * next rebuild. Dropped and chosen files go to the library through importPaths, after a check that
 * the selection is not a smart playlist.
 */
#include "media/mediatray.h"

#include "audio/audioplayout.h"
#include "engine/mediafiles.h"
#include "engine/revozoruvengine.h"
#include "media/mediatraywidgets.h"
#include "media/tilepictures.h"
#include "media/videothumbnailer.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace qiv {

namespace {

// Runs fn with the wait cursor shown.
template<typename Fn>
void withWaitCursor(Fn fn)
{
    // Qt keeps override cursors on a stack, so this call needs its matching restore. fn runs
    // synchronously in between.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fn();
    QApplication::restoreOverrideCursor();
}

} // namespace

QSize MediaTray::tileSize() const
{
    // Scale 1.0 gives 120 x 68. At 0.5 the products are 60 and 34, so the lower bounds win and the
    // tile is 64 x 40.
    return {std::max(64, int(120 * m_thumbScale)), std::max(40, int(68 * m_thumbScale))};
}

// Paints a tile or returns the memoized one. The picture comes from the thumbnail if there is one,
// else from the asset's own file when that is a picture.
QPixmap MediaTray::makeTile(const MediaAsset &asset, bool hasThumbnail)
{
    const QString source = hasThumbnail ? asset.thumbnailPath : asset.url;
    const bool canShowPicture = hasThumbnail || isPictureFile(asset.url);
    // An asset with an empty url does not count as missing.
    const bool missing = !asset.url.isEmpty() && !QFileInfo::exists(asset.url);
    // The id is recorded before queuing, because each rebuild comes through here again and would
    // otherwise queue the same video repeatedly.
    if (asset.kind == MediaAssetKind::video && !hasThumbnail && !missing
        && !m_requestedThumbnails.contains(asset.id)) {
        m_requestedThumbnails.insert(asset.id);
        m_thumbnailer->enqueue(asset.id, asset.url, thumbnailPathFor(asset.id));
    }
    QImage picture;
    if (canShowPicture && !missing)
        picture = m_pictures->fitted(source, tileSize());
    // Everything a tile shows: an unchanged asset is not painted again on the next rebuild.
    const QString look = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                             .arg(m_thumbScale)
                             .arg(int(asset.kind))
                             .arg(asset.durationSeconds)
                             .arg(asset.colorTag)
                             .arg(int(asset.isFavorite) | int(missing) << 1 | int(canShowPicture) << 2
                                  | int(!picture.isNull()) << 3)
                             .arg(asset.slidePaths.size())
                             .arg(source)
                             .arg(picture.cacheKey())
                             .arg(int(isRightToLeftUiLanguage()));
    // The flags in look keep a tile painted without its picture from being reused once the picture
    // is there: a favourite image gives 1 + 4 = 5 before and 1 + 4 + 8 = 13 after. Anything new
    // that paintTile draws from must also go into look, or stale tiles are returned.
    const auto memo = m_paintedTiles.constFind(asset.id);
    if (memo != m_paintedTiles.cend() && memo->first == look)
        return memo->second;
    QPixmap tile = paintTile(asset, tileSize(), m_thumbScale, picture, canShowPicture, missing);
    m_paintedTiles.insert(asset.id, {look, tile});
    return tile;
}

void MediaTray::refreshGrid()
{
    // Does nothing until the grid and the empty-state labels exist.
    if (!m_grid || !m_emptyTitleLabel)
        return;
    const MediaLibrary &library = m_media.library();
    std::array<int, 5> perKind{};
    int favourites = 0;
    int recents = 0;
    for (const MediaAsset &asset : library.mediaAssets) {
        const int kind = int(asset.kind);
        // A kind outside 0 to 4 is left out of the tab counts but still counts in the total.
        if (kind >= 0 && kind < 5)
            ++perKind[size_t(kind)];
        favourites += asset.isFavorite ? 1 : 0;
        recents += asset.lastUsedAt > 0 ? 1 : 0;
    }
    const int total = int(library.mediaAssets.size());
    // perKind has five slots, so there must be no more than five kind tabs.
    for (int i = 0; i < m_kindTabCounts.size(); ++i)
        m_kindTabCounts[i]->setText(QString::number(perKind[size_t(i)]));
    m_totalLabel->setText(tr("%1 total").arg(total));
    m_topRowCounts[0]->setText(QString::number(total));
    m_topRowCounts[1]->setText(QString::number(favourites));
    m_topRowCounts[2]->setText(QString::number(recents));

    // Top row -1 means that a rail node is selected. If that node is gone, the selection falls
    // back to row 0; with another top row active, only the stale id is cleared.
    if (!m_selectedPlaylistId.isEmpty() && !library.playlist(m_selectedPlaylistId)) {
        m_selectedPlaylistId.clear();
        if (m_selectedTopRow == -1) {
            m_selectedTopRow = 0;
            refreshTopRows();
        }
    }
    if (!m_selectedFolderId.isEmpty() && !library.playlist(m_selectedFolderId))
        m_selectedFolderId.clear();

    // Runs after the stale ids are cleared, so the rail is not built around a node that no longer
    // exists.
    rebuildRail();

    const QString search = m_searchField->text().trimmed().toLower();
    const QSize tile = tileSize();
    m_grid->setIconSize(tile);
    // An empty grid size turns off the fixed cells, so in list mode the rows take their own size.
    m_grid->setGridSize(m_listMode ? QSize() : QSize(tile.width() + 16, tile.height() + 24));
    // Deletes the items, which leaves the pointers in m_itemsByPicture dangling until that hash is
    // cleared below. Nothing in between may use them.
    m_grid->clear();
    m_tileCache.clear();
    // Bounds the memo, which otherwise keeps tiles of removed assets. With 100 assets it is
    // emptied once it holds more than 264 entries.
    if (m_paintedTiles.size() > 2 * library.mediaAssets.size() + 64)
        m_paintedTiles.clear();
    m_itemsByPicture.clear();

    const MediaPlaylist *shown = m_selectedTopRow == -1 ? library.playlist(m_selectedPlaylistId) : nullptr;
    QList<const MediaAsset *> source;
    if (shown) {
        // Looking ids up in a hash keeps the playlist's own order without scanning the library for
        // each entry. Ids without an asset are skipped.
        QHash<QString, const MediaAsset *> byId;
        byId.reserve(library.mediaAssets.size());
        for (const MediaAsset &asset : library.mediaAssets)
            byId.insert(asset.id, &asset);
        for (const QString &id : shown->assetIds)
            if (const MediaAsset *asset = byId.value(id))
                source.append(asset);
    } else {
        for (const MediaAsset &asset : library.mediaAssets)
            if (m_selectedTopRow != 2 || asset.lastUsedAt > 0)
                source.append(&asset);
        // Most recently used first, cut to 30 before the favourites and search filters below,
        // which can only shorten the list further.
        if (m_selectedTopRow == 2) {
            std::sort(source.begin(), source.end(),
                      [](const MediaAsset *a, const MediaAsset *b) { return a->lastUsedAt > b->lastUsedAt; });
            if (source.size() > 30)
                source.resize(30);
        }
    }
    // A selected id that names nothing shows the whole library unfiltered.
    const bool byView = !shown && !(m_selectedTopRow == -1);
    // A shown playlist lists its assets of every kind. The favourites switch and the search apply
    // to every view, and the search ignores case.
    for (const MediaAsset *asset : std::as_const(source)) {
        if (byView && m_selectedTopRow == 1 && !asset->isFavorite)
            continue;
        if (byView && m_selectedTopRow == 0 && int(asset->kind) != m_selectedKind)
            continue;
        if (m_favoritesOnly && !asset->isFavorite)
            continue;
        if (!search.isEmpty() && !asset->name.toLower().contains(search))
            continue;
        // A thumbnail path whose file is gone counts as no thumbnail, so the tile falls back to
        // the asset's own file.
        const bool hasThumbnail = !asset->thumbnailPath.isEmpty() && QFileInfo::exists(asset->thumbnailPath);
        m_tileCache.insert(asset->id, makeTile(*asset, hasThumbnail));
        auto *item = new QListWidgetItem(asset->name);
        // The other methods find an item's asset through the id in UserRole + 1, not through its
        // row or text.
        item->setData(Qt::UserRole, asset->url);
        item->setData(Qt::UserRole + 1, asset->id);
        m_grid->addItem(item);
        // The key must be the same path that makeTile uses as its source, or onPictureLoaded will
        // not find the row.
        m_itemsByPicture[hasThumbnail ? asset->thumbnailPath : asset->url].append(item);
    }
    // The items have no icon or tooltip until this call, which needs m_tileCache filled.
    updateLiveMarkers();

    m_emptyIconLabel->setPixmap(iconPixmap(kindIconName(m_selectedKind), QColor(255, 255, 255, 64), 40));
    QString title;
    switch (m_selectedKind) {
    case 1: title = tr("No Videos yet"); break;
    case 2: title = tr("No Motions yet"); break;
    case 3: title = tr("No Audio yet"); break;
    case 4: title = tr("No Slides yet"); break;
    default: title = tr("No Photos yet"); break;
    }
    QString hint = tr("Drop files here, or click Add Files.");
    // A shown node replaces the text chosen by kind. For a smart playlist the hint is its folder,
    // or a prompt to choose one if none is set.
    if (shown) {
        switch (shown->kind) {
        case MediaPlaylistKind::playlist: title = tr("“%1” is empty").arg(shown->name); break;
        case MediaPlaylistKind::folder:
            title = tr("Folders hold playlists, not media");
            hint = tr("Select a playlist inside it, or right-click to add one.");
            break;
        case MediaPlaylistKind::smart:
            title = isSmartFolderMissing(*shown) ? tr("This smart playlist's folder can't be found")
                                                 : tr("This folder has no media in it");
            hint = shown->smartDirectory.isEmpty() ? tr("Right-click the playlist to choose a folder.")
                                                   : QDir::toNativeSeparators(shown->smartDirectory);
            break;
        }
    }
    m_emptyTitleLabel->setText(title);
    m_emptyHintLabel->setText(hint);
    const bool any = m_grid->count() > 0;
    m_grid->setVisible(any);
    for (QLabel *label : {m_emptyIconLabel, m_emptyTitleLabel, m_emptyHintLabel})
        label->setVisible(!any);
}

// Audio is matched by asset id, everything else by source path. Live is tested before background,
// so a file that is both shows as live.
AssetLiveState MediaTray::assetLiveState(const MediaAsset &asset) const
{
    if (asset.kind == MediaAssetKind::audio)
        return AudioPlayout::instance()->currentAssetId() == asset.id ? AssetLiveState::playing
                                                                      : AssetLiveState::none;
    if (asset.kind == MediaAssetKind::slides)
        return AssetLiveState::none;
    // While a blank covers the audience the live slide is not marked, but the asset can still be
    // marked as the background.
    if (!m_engine->live().coversAudienceWithBlank() && m_engine->live().liveCue()) {
        const Slide slide = m_engine->live().liveSlide();
        if ((slide.kind == SlideKind::image || slide.kind == SlideKind::video) && slide.source == asset.url)
            return AssetLiveState::live;
    }
    const QString background = m_media.background().source;
    if (!background.isEmpty() && background == asset.url)
        return AssetLiveState::background;
    return AssetLiveState::none;
}

QIcon MediaTray::tileIcon(const QString &assetId, AssetLiveState state) const
{
    return QIcon(decorateTile(m_tileCache.value(assetId), state));
}

// Sets icon, tint and tooltip from the tile already in m_tileCache. A null asset gets no marker
// and an empty name.
void MediaTray::updateItemMarker(QListWidgetItem *item, const MediaAsset *asset)
{
    const QString id = item->data(Qt::UserRole + 1).toString();
    const AssetLiveState state = asset ? assetLiveState(*asset) : AssetLiveState::none;
    item->setIcon(tileIcon(id, state));
    // The empty brush matters: items outlive a state change, so an earlier tint has to be removed.
    item->setBackground(m_listMode && state != AssetLiveState::none ? QBrush(QColor(200, 16, 46, 71)) : QBrush());
    QStringList lines{asset ? asset->name : QString()};
    if (asset && m_missingAssetIds.contains(id))
        lines << tr("Media file not found: %1").arg(QDir::toNativeSeparators(asset->url));
    switch (state) {
    case AssetLiveState::live: lines << tr("On screen now"); break;
    case AssetLiveState::background: lines << tr("Playing as the background"); break;
    case AssetLiveState::playing: lines << tr("Playing — click again to stop"); break;
    case AssetLiveState::none: break;
    }
    item->setToolTip(plainTextToolTip(lines.join(QLatin1Char('\n'))));
}

// Repaints no tiles, so it suits changes of the live state alone. The asset pointers are used only
// within this call.
void MediaTray::updateLiveMarkers()
{
    QHash<QString, const MediaAsset *> byId;
    const QList<MediaAsset> &assets = m_media.assets();
    byId.reserve(assets.size());
    for (const MediaAsset &asset : assets)
        byId.insert(asset.id, &asset);
    for (int i = 0; i < m_grid->count(); ++i) {
        QListWidgetItem *item = m_grid->item(i);
        updateItemMarker(item, byId.value(item->data(Qt::UserRole + 1).toString()));
    }
}

void MediaTray::onPictureLoaded(const QString &path)
{
    const MediaLibrary &library = m_media.library();
    for (QListWidgetItem *item : m_itemsByPicture.value(path)) {
        const MediaAsset *asset = library.asset(item->data(Qt::UserRole + 1).toString());
        if (!asset)
            continue;
        // Comparing the path with the thumbnail's tells makeTile which of the asset's two files
        // was loaded.
        m_tileCache.insert(asset->id, makeTile(*asset, path == asset->thumbnailPath));
        updateItemMarker(item, asset);
    }
}

void MediaTray::onThumbnailReady(const QString &assetId, const QString &thumbPath, qint64 durationMs)
{
    // The asset may have been removed while its thumbnail was being made; the result is then
    // dropped.
    if (m_media.findAsset(assetId))
        m_media.setThumbnail(assetId, thumbPath, durationMs);
}

// Gives "playlist-item:p1:a7" for asset a7 dragged out of the selected playlist p1, and "asset:a7"
// otherwise. The first form names the playlist the drag came from.
QString MediaTray::dragPayload(const QListWidgetItem *item) const
{
    const QString assetId = item->data(Qt::UserRole + 1).toString();
    if (m_selectedTopRow == -1)
        if (const MediaPlaylist *node = m_media.library().playlist(m_selectedPlaylistId);
            node && node->assetIds.contains(assetId))
            return QStringLiteral("playlist-item:%1:%2").arg(node->id, assetId);
    return QStringLiteral("asset:") + assetId;
}

// Returns true when the add was refused, after telling the user in a modal box. Callers must then
// stop.
bool MediaTray::refuseAddToSmartPlaylist()
{
    if (m_selectedTopRow != -1)
        return false;
    const MediaPlaylist *node = m_media.library().playlist(m_selectedPlaylistId);
    if (!node || node->kind != MediaPlaylistKind::smart)
        return false;
    // Copied because exec() below runs an event loop in which the library can change, so node must
    // not be used after it.
    const QString folder = node->smartDirectory;
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("MediaSmartRefusal"));
    box.setTextFormat(Qt::PlainText);
    box.setText(tr("You can't add files to a smart playlist"));
    box.setInformativeText(tr("A smart playlist shows whatever is in its folder. Put the files in that "
                              "folder, or choose another playlist."));
    QPushButton *ok = box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    QPushButton *open = folder.isEmpty() ? nullptr : box.addButton(tr("Open Folder"), QMessageBox::ActionRole);
    box.exec();
    if (open && box.clickedButton() == open)
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    return true;
}

// Returns true once an import is scheduled, not when it is done. Drops without local files are
// turned away before the refusal box could appear.
bool MediaTray::dropFilesOnGrid(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls)
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (paths.isEmpty() || refuseAddToSmartPlaylist())
        return false;
    const QString target = m_selectedTopRow == -1 ? m_selectedPlaylistId : QString();
    // Deferred so that the drop handler returns before a possibly long import. The paths and
    // target are captured by value, so a later change of selection does not redirect the files,
    // and the tray as context cancels the call if it is destroyed first.
    QTimer::singleShot(0, this, [this, paths, target] {
        withWaitCursor([&] { m_media.importPaths(paths, target); });
    });
    setCollapsed(false);
    return true;
}

void MediaTray::addFiles()
{
    // Asked before the chooser opens, so nobody picks files only to have them refused.
    if (refuseAddToSmartPlaylist())
        return;
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Add media to the library"), QString(),
        QStringLiteral("Media (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.heic *.tiff *.mp4 *.mov *.m4v *.avi "
                       "*.mkv *.webm *.wmv *.mp3 *.wav *.aac *.m4a *.pdf *.pptx *.ppt *.ppsx *.pps *.key "
                       "*.odp);;Slide decks (*.pdf *.pptx *.ppt *.key *.odp);;All files (*)"));
    if (files.isEmpty())
        return;
    const QString target = m_selectedTopRow == -1 ? m_selectedPlaylistId : QString();
    withWaitCursor([&] { m_media.importPaths(files, target); });
    setCollapsed(false);
}

} // namespace qiv
