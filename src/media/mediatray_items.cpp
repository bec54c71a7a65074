/*
 * Turns input on the tray's grid into actions on assets, and keeps the tray's view of files on
 * disk current. A plain click is held back by a timer so that a double-click can cancel it, and
 * then plays audio, shows the picture or video, or asks for a lost file. Asset ids, not item or
 * asset pointers, travel between the steps, because dialogs, menus and background work can outlive
 * both. The file check marks missing assets on the calling thread, then lists smart folders on a
 * pool thread and applies the results back on the main thread, one scan at a time.
 */
#include "media/mediatray.h"

#include "audio/audioplayout.h"
#include "engine/mediafiles.h"
#include "engine/mediaplayout.h"
#include "engine/revozoruvengine.h"
#include "media/mediatraywidgets.h"
#include "platform/revealfile.h"
#include "ui/confirmdelete.h"
#include "ui/deletekeyrouter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

namespace qiv {

namespace {

// The asset id sits in the role after Qt::UserRole. A null item, or one without that data, gives
// an empty string, which callers treat as "no asset".
QString itemAssetId(const QListWidgetItem *item)
{
    return item ? item->data(Qt::UserRole + 1).toString() : QString();
}

// An asset with no path at all does not count as missing. A link whose target is gone does, since
// QFileInfo::exists follows links.
bool fileIsMissing(const MediaAsset &asset)
{
    return !asset.url.isEmpty() && !QFileInfo::exists(asset.url);
}

} // namespace

// Cancelling the dialog returns an empty string, which locateMissingFile takes as "change
// nothing".
QString MediaTray::chooseFileWithDialog(QWidget *parent, const QString &caption, const QString &proposed)
{
    return QFileDialog::getOpenFileName(parent, caption, proposed, MediaTray::tr("All files (*)"));
}

// The layer is stored differently by kind: a smart playlist has one layer for all its assets, a
// plain playlist lists its foreground assets one by one, and a folder has none, so it answers
// false.
bool MediaTray::isAssetForeground(const MediaPlaylist &node, const QString &assetId)
{
    switch (node.kind) {
    case MediaPlaylistKind::smart: return node.smartLayer == SmartLayer::foreground;
    case MediaPlaylistKind::playlist: return node.foregroundAssetIds.contains(assetId);
    case MediaPlaylistKind::folder: return false;
    }
    return false;
}

// --- Clicks -------------------------------------------------------------------------------

void MediaTray::onItemClicked(QListWidgetItem *item, Qt::KeyboardModifiers modifiers)
{
    // Set ahead of the returns below, so a click with Shift or Ctrl, or one on an item without an
    // asset, moves the scope too.
    DeleteKeyRouter::shared().currentScope = 3;
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier))
        return;
    const QString id = itemAssetId(item);
    if (id.isEmpty() || !m_media.findAsset(id))
        return;
    // The latest click wins: clicking A and then B before the timeout replaces the id and restarts
    // the timer, so just B is acted on.
    m_pendingClickAssetId = id;
    m_clickTimer.start();
}

void MediaTray::onClickTimeout()
{
    if (m_pendingClickAssetId.isEmpty())
        return;
    const QString id = m_pendingClickAssetId;
    // Cleared before clickAsset, which may open a modal file dialog. Events go on running there,
    // and a further timeout must not find the same id again.
    m_pendingClickAssetId.clear();
    clickAsset(id);
}

// The first press of a double-click has already been reported as a click, so the timer and the
// pending id are both dropped. Otherwise the asset would be presented and then also handled as a
// single click.
void MediaTray::onItemDoubleClicked(QListWidgetItem *item)
{
    m_clickTimer.stop();
    m_pendingClickAssetId.clear();
    presentAsset(itemAssetId(item));
}

void MediaTray::clickAsset(const QString &assetId)
{
    const MediaAsset *found = m_media.findAsset(assetId);
    if (!found)
        return;
    // Works on a copy, so nothing below depends on the library keeping that entry in place.
    const MediaAsset asset = *found;
    // A lost file leads to the relink dialog in place of playback. The click is not resumed
    // afterwards; the user clicks again once the path is right.
    if (fileIsMissing(asset)) {
        locateMissingFile(assetId);
        return;
    }
    switch (asset.kind) {
    case MediaAssetKind::audio: {
        AudioPlayout *audio = AudioPlayout::instance();
        // Clicking works as a toggle for audio: the asset that is current stops, another one
        // starts and is also added as a cue. Stopping adds no cue.
        if (audio->currentAssetId() == assetId) {
            audio->stop();
        } else {
            audio->play(asset);
            m_engine->addAudioCueForAsset(asset);
        }
        return;
    }
    case MediaAssetKind::slides: presentAsset(assetId); return;
    case MediaAssetKind::photo:
    case MediaAssetKind::video:
    case MediaAssetKind::motion: break;
    }
    // A top row of -1 means that a playlist, not one of the fixed rows, is selected. With a fixed
    // row, or a playlist id that no longer resolves, node is null and the asset goes to the
    // background.
    const MediaPlaylist *node
            = m_selectedTopRow == -1 ? m_media.library().playlist(m_selectedPlaylistId) : nullptr;
    const SmartLayer layer = node && isAssetForeground(*node, assetId) ? SmartLayer::foreground
                                                                        : SmartLayer::background;
    MediaPlayout *playout = m_engine->mediaPlayout();
    if (!playout)
        return;
    playout->showAsset(asset, layer);
    // Tells the playout which playlist the asset was clicked in. The id is empty when a fixed row
    // was showing, as there is then no playlist to follow.
    playout->followFrom(assetId, m_selectedTopRow == -1 ? m_selectedPlaylistId : QString());
}

// Ignores audio and unknown ids, so double-clicking an audio item does no more than cancel the
// pending click. For the rest, the asset is marked as used before the engine presents it.
void MediaTray::presentAsset(const QString &assetId)
{
    const MediaAsset *asset = m_media.findAsset(assetId);
    if (!asset || asset->kind == MediaAssetKind::audio)
        return;
    m_media.markUsed(assetId);
    m_engine->presentMediaAsset(assetId);
}

// --- Item menu ----------------------------------------------------------------------------

void MediaTray::showItemMenu(const QPoint &pos)
{
    const QString id = itemAssetId(m_grid->itemAt(pos));
    QMenu *menu = buildItemMenu(id);
    if (!menu)
        return;
    // Both itemAt and the mapping use viewport coordinates, so the menu opens where the item was
    // hit. exec blocks until the menu closes; the tray is the menu's parent, so without the delete
    // below each opened menu would stay until the tray is destroyed.
    menu->exec(m_grid->viewport()->mapToGlobal(pos));
    delete menu;
}

// Builds a menu that shows the asset's state at this moment; the caller runs and deletes it.
// Returns null for an unknown id. The actions capture ids and values by copy, because the library
// may have changed by the time one is triggered.
QMenu *MediaTray::buildItemMenu(const QString &assetId)
{
    const MediaAsset *found = m_media.findAsset(assetId);
    if (!found)
        return nullptr;
    const MediaAsset asset = *found;
    const QString id = asset.id;
    const MediaLibrary &library = m_media.library();
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("MediaItemMenu"));

    // The label and the action share this one reading, so the action does what its label says even
    // if the flag changes while the menu is open.
    const bool favourite = asset.isFavorite;
    connect(menu->addAction(favourite ? tr("Unfavorite") : tr("Favorite")), &QAction::triggered,
            this, [this, id, favourite] { m_media.setFavorite(id, !favourite); });
    QAction *reveal = menu->addAction(tr("Show in File Manager"));
    reveal->setEnabled(!asset.url.isEmpty());
    const QString path = asset.url;
    connect(reveal, &QAction::triggered, this, [path] { revealInFileManager(path); });
    menu->addSeparator();

    QMenu *scaling = menu->addMenu(tr("Scaling"));
    // Until the user has picked a scaling, the tick shows the default for the kind and
    // asset.scaling is ignored: a photo with scalingChosen false shows "Scale to Fill", slides
    // show "Scale to Fit".
    const ScalingMode shownScaling = asset.scalingChosen ? asset.scaling
                                     : asset.kind == MediaAssetKind::slides ? ScalingMode::fit
                                                                            : ScalingMode::fill;
    const std::pair<const char *, ScalingMode> scalings[] = {{QT_TR_NOOP("Scale to Fit"), ScalingMode::fit},
                                                             {QT_TR_NOOP("Scale to Fill"), ScalingMode::fill},
                                                             {QT_TR_NOOP("Stretch to Fill"), ScalingMode::stretch},
                                                             {QT_TR_NOOP("Scale + Blur"), ScalingMode::blurFill}};
    for (const auto &[text, value] : scalings) {
        // Before C++20 a lambda can't capture a structured binding, so the value goes into a plain
        // variable first. The loops below do the same.
        const ScalingMode mode = value;
        connect(addCheckable(scaling, tr(text), shownScaling == mode), &QAction::triggered, this,
                [this, id, mode] { m_engine->setMediaAssetScaling(id, mode); });
    }

    const bool moving = asset.kind == MediaAssetKind::video || asset.kind == MediaAssetKind::motion;
    if (moving) {
        QMenu *loop = menu->addMenu(tr("Loop"));
        // The default is a stored choice of its own, with a label naming what it means for this
        // kind. A motion asset on kindDefault ticks "Default (loop)", not "Loop".
        const std::pair<QString, LoopMode> loops[]
                = {{tr("Loop"), LoopMode::loop},
                   {tr("Play once"), LoopMode::once},
                   {asset.kind == MediaAssetKind::motion ? tr("Default (loop)") : tr("Default (play once)"),
                    LoopMode::kindDefault}};
        for (const auto &[text, value] : loops) {
            const LoopMode mode = value;
            connect(addCheckable(loop, text, asset.loopMode == mode), &QAction::triggered, this,
                    [this, id, mode] { m_engine->setMediaAssetLoopMode(id, mode); });
        }
    }

    QMenu *colours = menu->addMenu(tr("Color Tag"));
    const std::pair<const char *, const char *> tags[] = {{QT_TR_NOOP("None"), ""},
                                                          {QT_TR_NOOP("Red"), "#E74C3C"},
                                                          {QT_TR_NOOP("Yellow"), "#F1C40F"},
                                                          {QT_TR_NOOP("Green"), "#2ECC71"},
                                                          {QT_TR_NOOP("Blue"), "#3498DB"},
                                                          {QT_TR_NOOP("Purple"), "#9B59B6"}};
    for (const auto &[text, value] : tags) {
        const QString tag = QLatin1String(value);
        // The tick needs an exact, case-sensitive match. A stored "#e74c3c" would not tick Red,
        // and a tag outside this list ticks nothing.
        connect(addCheckable(colours, tr(text), asset.colorTag == tag), &QAction::triggered, this,
                [this, id, tag] { m_media.setColorTag(id, tag); });
    }

    QMenu *addTo = menu->addMenu(tr("Add to Playlist"));
    // Folders and smart playlists are not offered as targets. If no plain playlist exists, a
    // disabled line stands in for the list, and "New Playlist…" still follows.
    bool anyPlaylist = false;
    for (const MediaPlaylist &node : library.mediaPlaylists) {
        if (node.kind != MediaPlaylistKind::playlist)
            continue;
        anyPlaylist = true;
        const QString playlistId = node.id;
        connect(addTo->addAction(node.name), &QAction::triggered, this,
                [this, playlistId, id] { m_media.addAssetToPlaylist(playlistId, id); });
    }
    if (!anyPlaylist)
        addTo->addAction(tr("(no playlists)"))->setEnabled(false);
    addTo->addSeparator();
    connect(addTo->addAction(tr("New Playlist…")), &QAction::triggered, this,
            [this, id] { createPlaylistWithAsset(id); });

    // This pointer serves just while the menu is being built; the actions capture nodeId instead.
    // inPlaylist can be true only when the pointer is set, which the Layer menu relies on when it
    // dereferences it.
    const MediaPlaylist *shownNode = m_selectedTopRow == -1 ? library.playlist(m_selectedPlaylistId) : nullptr;
    const bool inPlaylist = shownNode && shownNode->kind == MediaPlaylistKind::playlist
                            && shownNode->assetIds.contains(id);
    const QString nodeId = shownNode ? shownNode->id : QString();
    if (inPlaylist)
        connect(menu->addAction(tr("Remove from Playlist")), &QAction::triggered, this,
                [this, nodeId, id] { m_media.removeAssetFromPlaylist(nodeId, id); });
    menu->addSeparator();

    if (asset.kind != MediaAssetKind::slides) {
        QMenu *layer = menu->addMenu(tr("Layer"));
        // Background and Foreground here change the asset's layer within the shown playlist, so
        // they need one that contains it. The entries after the separator act on the asset itself
        // and appear for fixed rows too.
        if (inPlaylist) {
            const bool foreground = isAssetForeground(*shownNode, id);
            connect(addCheckable(layer, tr("Background"), !foreground), &QAction::triggered, this,
                    [this, nodeId, id] {
                        m_media.setPlaylistAssetLayer(nodeId, id, SmartLayer::background);
                    });
            connect(addCheckable(layer, tr("Foreground"), foreground), &QAction::triggered, this,
                    [this, nodeId, id] {
                        m_media.setPlaylistAssetLayer(nodeId, id, SmartLayer::foreground);
                    });
            layer->addSeparator();
        }
        connect(layer->addAction(tr("Send to Background")), &QAction::triggered, this,
                [this, id] { m_media.setBackgroundAsset(id); });
        connect(layer->addAction(tr("Send Live")), &QAction::triggered, this, [this, id] {
            m_media.markUsed(id);
            m_engine->presentMediaAsset(id);
        });
        QAction *clear = layer->addAction(tr("Clear Background"));
        clear->setEnabled(!m_media.background().source.isEmpty());
        connect(clear, &QAction::triggered, this, [this] { m_media.clearBackground(); });
        menu->addSeparator();
    }

    if (moving) {
        QMenu *ends = menu->addMenu(tr("When Video Ends"));
        connect(addCheckable(ends, tr("Loop"), asset.loopMode != LoopMode::once), &QAction::triggered, this,
                [this, id] { m_engine->setMediaAssetLoopMode(id, LoopMode::loop); });
        ends->addSeparator();
        const std::pair<const char *, EndBehavior> behaviours[]
                = {{QT_TR_NOOP("Hold Last Frame"), EndBehavior::holdLastFrame},
                   {QT_TR_NOOP("Black After Last Frame"), EndBehavior::black},
                   {QT_TR_NOOP("Clear After Last Frame"), EndBehavior::clear},
                   {QT_TR_NOOP("Fade to Black"), EndBehavior::fadeToBlack},
                   {QT_TR_NOOP("Fade to Clear"), EndBehavior::fadeToClear}};
        for (const auto &[text, value] : behaviours) {
            const EndBehavior behaviour = value;
            // An end behaviour is ticked only while the asset plays once. With looping on and
            // Black stored, no behaviour is ticked, although the stored value remains.
            connect(addCheckable(ends, tr(text),
                                 asset.loopMode == LoopMode::once && asset.endBehavior == behaviour),
                    &QAction::triggered, this, [this, id, behaviour] {
                        // A looping clip has no end to react to, so picking a behaviour also
                        // switches the asset to play once. Choosing "Fade to Black" on a looping
                        // clip stores both once and fadeToBlack.
                        m_engine->setMediaAssetLoopMode(id, LoopMode::once);
                        m_media.setEndBehavior(id, behaviour);
                    });
        }
        menu->addSeparator();
    }
    connect(menu->addAction(tr("Remove from library")), &QAction::triggered, this,
            [this, id] { m_engine->removeMediaAsset(id); });
    return menu;
}

// --- Delete -------------------------------------------------------------------------------

void MediaTray::deleteSelectedAssets()
{
    QList<QListWidgetItem *> items = m_grid->selectedItems();
    // With nothing selected, the current item stands in, so the command still has a target.
    if (items.isEmpty() && m_grid->currentItem())
        items.append(m_grid->currentItem());
    QStringList ids;
    QStringList names;
    // Ids and names are gathered before the question is asked. Removing assets rebuilds the grid,
    // so the item pointers can't be relied on after that. Items whose asset is gone are skipped.
    for (const QListWidgetItem *item : std::as_const(items)) {
        const QString id = itemAssetId(item);
        if (const MediaAsset *asset = m_media.findAsset(id)) {
            ids << id;
            names << asset->name;
        }
    }
    if (!confirmDelete(this, names, DeletePlace::mediaBin))
        return;
    // One save and one rebuild for the whole selection.
    m_engine->mediaModel().beginBatch();
    for (const QString &id : std::as_const(ids))
        m_engine->removeMediaAsset(id);
    // Closes the batch opened above. Keep the path between the two free of returns, or the batch
    // stays open.
    m_engine->mediaModel().endBatch();
}

// --- File checks and smart folders --------------------------------------------------------

void MediaTray::checkMediaFiles()
{
    const MediaLibrary &library = m_media.library();
    QSet<QString> missing;
    for (const MediaAsset &asset : library.mediaAssets)
        if (fileIsMissing(asset))
            missing.insert(asset.id);
    // The grid is rebuilt just when the set of missing ids has changed, so a repeated check with
    // the same outcome leaves it alone.
    if (missing != m_missingAssetIds) {
        m_missingAssetIds = missing;
        refreshGrid();
    }
    // One scan at a time. A call that arrives during a scan still updates the missing files above,
    // but its folders wait for a later call.
    if (m_smartScanRunning)
        return;
    // The jobs are copies of ids and folder paths, so the worker thread never touches the library.
    QList<SmartScanJob> jobs;
    for (const MediaPlaylist &node : library.mediaPlaylists)
        if (node.kind == MediaPlaylistKind::smart && !node.smartDirectory.isEmpty())
            jobs.append({node.id, node.smartDirectory});
    if (jobs.isEmpty())
        return;
    // Raised after the empty-jobs return, because applySmartScan is what lowers it and that runs
    // only if a scan was started.
    m_smartScanRunning = true;
    // The tray may be destroyed during a slow scan. The worker merely carries the guard along; it
    // is tested on the main thread, where the tray lives, and the call is posted to qApp because
    // that outlives the tray.
    QPointer<MediaTray> guard(this);
    QThreadPool::globalInstance()->start([guard, jobs] {
        const QList<SmartScanResult> results = scanSmartFolders(jobs);
        QMetaObject::invokeMethod(
                qApp, [guard, results] {
                    if (guard)
                        guard->applySmartScan(results);
                },
                Qt::QueuedConnection);
    });
}

// Runs on the pool thread and uses nothing but its arguments. A folder that can't be reached, such
// as one on an unplugged drive, gives no result, so its playlist keeps its contents. A folder that
// exists but is empty gives a result with no files, and that is applied.
QList<MediaTray::SmartScanResult> MediaTray::scanSmartFolders(const QList<SmartScanJob> &jobs)
{
    QList<SmartScanResult> results;
    for (const SmartScanJob &job : jobs)
        if (QFileInfo(job.folder).isDir())
            results.append({job.playlistId, job.folder, listMediaFiles(job.folder)});
    return results;
}

void MediaTray::applySmartScan(const QList<SmartScanResult> &results)
{
    // Lowered first and whatever the results hold, even none; otherwise checkMediaFiles would skip
    // every later scan.
    m_smartScanRunning = false;
    for (const SmartScanResult &result : results) {
        // A node that follows another folder by now waits for the next scan.
        const MediaPlaylist *node = m_media.library().playlist(result.playlistId);
        if (!node || node->kind != MediaPlaylistKind::smart || node->smartDirectory != result.folder)
            continue;
        QList<MediaAsset> assets;
        assets.reserve(result.files.size());
        for (const QString &file : result.files)
            assets.append(mediaAssetFromFile(file));
        m_media.applySmartFolderScan(result.playlistId, assets);
    }
}

// --- Relinking ----------------------------------------------------------------------------

void MediaTray::locateMissingFile(const QString &assetId)
{
    const MediaAsset *asset = m_media.findAsset(assetId);
    if (!asset)
        return;
    // The old path is proposed to the dialog, so it starts out from where the file used to be and
    // with its name.
    const QFileInfo old(asset->url);
    const QString proposed = QDir(old.path()).filePath(old.fileName());
    const QString chosen = chooseFile(this, tr("Locate Missing File"), proposed);
    if (chosen.isEmpty())
        return;
    m_media.setPath(assetId, chosen);

    // Files tend to move together, so the chosen file's folder is searched for the other missing
    // ones by file name alone. If /old/a.mp4 is relinked to /new/a.mp4, a missing /old/sub/b.jpg
    // is relinked to /new/b.jpg when that file exists.
    const QDir folder = QFileInfo(chosen).absoluteDir();
    // Matches are collected first and applied after the loop, since setPath changes the library
    // that the loop is walking.
    QList<QPair<QString, QString>> found;
    for (const MediaAsset &other : m_media.library().mediaAssets) {
        if (other.id == assetId || !fileIsMissing(other))
            continue;
        const QString candidate = folder.filePath(QFileInfo(other.url).fileName());
        if (QFileInfo(candidate).isFile())
            found.append({other.id, candidate});
    }
    for (const auto &[id, path] : std::as_const(found))
        m_media.setPath(id, path);
    // Run after all paths are set, so the missing marks and the grid are brought up to date once
    // for the whole group.
    checkMediaFiles();
    if (found.isEmpty())
        return;
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("MediaRelinkMessage"));
    box.setTextFormat(Qt::PlainText);
    // The extra one is the file picked by hand: two more found by name gives "Reconnected 3
    // files". With none found, the return above skips the message.
    box.setText(tr("Reconnected %n files", nullptr, int(found.size()) + 1));
    box.setInformativeText(tr("Other missing files were also found in %1.").arg(folder.dirName()));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

} // namespace qiv
