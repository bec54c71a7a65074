/*
 * Manages the tree of playlists, smart playlists and folders in the tray's rail: creating,
 * deleting and moving nodes, their context menu, and drops onto them. Menus and drops work with
 * node ids and hand the changes to m_media, where an empty parent id means the top level. What is
 * selected lives in three shared fields, for the fixed row, the playlist and the folder, and has
 * to be cleared before its node is removed. Drops are checked at once but carried out from a zero
 * timer, after the drop event has been handled.
 */
#include "media/mediatray.h"

#include "engine/mediafiles.h"
#include "engine/mediaplayout.h"
#include "engine/revozoruvengine.h"
#include "media/mediatraywidgets.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>

namespace qiv {

namespace {

// The choices for how long a picture stays, in seconds. The menu compares them exactly with the
// stored time, so a stored 12 ticks none of them.
constexpr double kPictureSeconds[] = {5, 8, 10, 15, 30, 60};

} // namespace

// Returns an empty string when the dialog is cancelled; callers then leave everything unchanged.
QString MediaTray::chooseDirectoryWithDialog(QWidget *parent, const QString &title)
{
    return QFileDialog::getExistingDirectory(parent, title, QString(), QFileDialog::ShowDirsOnly);
}

// Climbs the parent chain from the drag's source, so a drag from any child widget counts as the
// tray's own. A drag from another application has a null source and gives false.
bool MediaTray::isOwnDrag(const QObject *source) const
{
    for (const QObject *o = source; o; o = o->parent())
        if (o == this)
            return true;
    return false;
}

void MediaTray::fillNewNodeMenu(QMenu *menu, const QString &parentId)
{
    connect(menu->addAction(tr("New Playlist")), &QAction::triggered, this,
            [this, parentId] { createNode(0, parentId); });
    connect(menu->addAction(tr("New Playlist Folder")), &QAction::triggered, this,
            [this, parentId] { createNode(1, parentId); });
    connect(menu->addAction(tr("New Smart Playlist…")), &QAction::triggered, this,
            [this, parentId] { createSmartPlaylist(parentId); });
}

// Only the number equal to MediaPlaylistKind::folder makes a folder; any other makes a plain
// playlist.
void MediaTray::createNode(int kind, const QString &parentId)
{
    const bool folder = kind == int(MediaPlaylistKind::folder);
    const QString id = m_media.createPlaylist(
            folder ? tr("Untitled Folder") : tr("Playlist"),
            folder ? MediaPlaylistKind::folder : MediaPlaylistKind::playlist, parentId);
    // A new folder becomes the selected folder and the rail is rebuilt, while a playlist goes
    // through selectPlaylist. Renaming comes after either one, and is skipped if no id came back.
    if (folder) {
        m_selectedFolderId = id;
        rebuildRail();
    } else {
        selectPlaylist(id);
    }
    if (!id.isEmpty())
        startRename(id);
}

void MediaTray::createSmartPlaylist(const QString &parentId)
{
    const QString directory = chooseDirectory(this, tr("New Smart Playlist"));
    if (directory.isEmpty())
        return;
    // cleanPath drops a trailing slash, with which fileName would be empty: "/media/loops/" gives
    // the name "loops".
    const QString name = QFileInfo(QDir::cleanPath(directory)).fileName();
    const QString id = m_media.createPlaylist(name, MediaPlaylistKind::smart, parentId, directory);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The new playlist is scanned before it is selected, so the selection doesn't have to wait for
    // the next periodic file check to fill it.
    m_media.rescanSmartFolders();
    QApplication::restoreOverrideCursor();
    selectPlaylist(id);
}

void MediaTray::createPlaylistWithAsset(const QString &assetId)
{
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("MediaNewPlaylistDialog"));
    dialog.setWindowTitle(tr("New Playlist"));
    dialog.setLabelText(tr("Name"));
    dialog.setTextValue(tr("Playlist"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A name made of spaces trims to nothing and counts as a cancel, so no playlist is created.
    const QString text = dialog.textValue().trimmed();
    if (text.isEmpty())
        return;
    const QString id = m_media.createPlaylist(text, MediaPlaylistKind::playlist);
    m_media.addAssetToPlaylist(id, assetId);
}

void MediaTray::deleteNode(const QString &nodeId)
{
    const MediaLibrary &library = m_media.library();
    const MediaPlaylist *found = library.playlist(nodeId);
    if (!found)
        return;
    // The node and its descendants are copied, because the question below runs an event loop in
    // which the library can change.
    const MediaPlaylist node = *found;
    const QList<MediaPlaylist> descendants = library.descendantsOf(nodeId);
    // Only a folder with something in it is asked about. Playlists, smart playlists and empty
    // folders are deleted straight away.
    if (node.kind == MediaPlaylistKind::folder && !descendants.isEmpty()) {
        QMessageBox box(this);
        box.setObjectName(QStringLiteral("MediaDeleteFolderQuestion"));
        box.setIcon(QMessageBox::Warning);
        // The text contains a name typed by the user; plain format keeps any markup in it from
        // being interpreted.
        box.setTextFormat(Qt::PlainText);
        box.setText(tr("Delete “%1” and everything in it?").arg(node.name));
        box.setInformativeText(
                tr("%n playlists and folders inside it will be deleted too. The media "
                   "stays in the library.",
                   nullptr, int(descendants.size())));
        QPushButton *remove = box.addButton(tr("Delete"), QMessageBox::DestructiveRole);
        QPushButton *cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        // Enter confirms the deletion, while Escape or closing the box counts as Cancel.
        box.setDefaultButton(remove);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() != remove)
            return;
        // The node may have been removed while the question was open, so it is looked up again.
        if (!m_media.library().playlist(nodeId))
            return;
    }
    // Holds the node and everything below it, as a selection deeper in the tree is lost too. With
    // playlist P selected inside folder F, deleting F clears the selected playlist and moves the
    // selection from -1 to fixed row 0.
    QSet<QString> ids{nodeId};
    for (const MediaPlaylist &child : descendants)
        ids.insert(child.id);
    if (ids.contains(m_selectedPlaylistId)) {
        m_selectedPlaylistId.clear();
        if (m_selectedTopRow == -1)
            m_selectedTopRow = 0;
        refreshTopRows();
    }
    if (ids.contains(m_selectedFolderId))
        m_selectedFolderId.clear();
    // Comes last, so that nothing reacting to the removal finds a selected id that no longer
    // exists.
    m_media.removePlaylist(nodeId);
}

QList<QPair<MediaPlaylist, int>> MediaTray::collectFolders() const
{
    QList<QPair<MediaPlaylist, int>> folders;
    const MediaLibrary &library = m_media.library();
    // Walks depth first, which puts a folder directly before its subfolders: A, then A's child B
    // at depth 1, then the next root at depth 0. It is a std::function because the lambda has to
    // call itself.
    const std::function<void(const QString &, int)> walk = [&](const QString &parent, int depth) {
        for (const MediaPlaylist &child : library.childrenOf(parent)) {
            if (child.kind != MediaPlaylistKind::folder)
                continue;
            folders.append({child, depth});
            walk(child.id, depth + 1);
        }
    };
    walk(QString(), 0);
    return folders;
}

void MediaTray::showNodeMenu(const QString &nodeId, const QPoint &globalPos)
{
    QMenu *menu = buildNodeMenu(nodeId);
    if (!menu)
        return;
    menu->exec(globalPos);
    delete menu;
}

// Builds the menu for one node from a copy of it; null means the id is unknown. The caller runs
// and deletes the menu. Ticks and enabled states are fixed at this point, while the actions go
// back to the library by id.
QMenu *MediaTray::buildNodeMenu(const QString &nodeId)
{
    const MediaLibrary &library = m_media.library();
    const MediaPlaylist *found = library.playlist(nodeId);
    if (!found)
        return nullptr;
    const MediaPlaylist node = *found;
    const QString id = node.id;
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("MediaNodeMenu"));

    if (node.kind == MediaPlaylistKind::folder) {
        fillNewNodeMenu(menu, id);
        menu->addSeparator();
    }
    connect(menu->addAction(tr("Rename")), &QAction::triggered, this, [this, id] { startRename(id); });

    if (node.kind == MediaPlaylistKind::smart) {
        QMenu *behaviour = menu->addMenu(tr("Smart Playlist Behavior"));
        connect(addCheckable(behaviour, tr("Background"),
                             node.smartLayer == SmartLayer::background),
                &QAction::triggered, this,
                [this, id] { m_media.setSmartFolderLayer(id, SmartLayer::background); });
        connect(addCheckable(behaviour, tr("Foreground"),
                             node.smartLayer == SmartLayer::foreground),
                &QAction::triggered, this,
                [this, id] { m_media.setSmartFolderLayer(id, SmartLayer::foreground); });
        QAction *open = menu->addAction(tr("Open File Location"));
        const QString folder = node.smartDirectory;
        // Checked as the menu is built, so a folder that has been moved or unplugged leaves the
        // entry visible but disabled.
        open->setEnabled(!folder.isEmpty() && QFileInfo(folder).isDir());
        connect(open, &QAction::triggered, this,
                [folder] { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
        connect(menu->addAction(tr("Change Folder…")), &QAction::triggered, this, [this, id] {
            const QString directory = chooseDirectory(this, tr("Change Folder"));
            if (directory.isEmpty())
                return;
            // The new directory is stored before the rescan, which would otherwise read the
            // previous one.
            m_media.setSmartFolderDirectory(id, directory);
            m_media.rescanSmartFolders();
        });
    }

    if (node.kind != MediaPlaylistKind::folder) {
        // An empty playThrough means the playlist waits for the user. The default used for stored
        // in that case is just a filler, and the ticks below test through before they trust it.
        const bool through = node.playThrough.has_value();
        const MediaPlayback stored = node.playThrough.value_or(MediaPlayback());
        // Choosing an order while play-through is off starts from looping, 8 s a picture.
        const bool loops = through ? stored.loops : true;
        const double still = through ? stored.stillSeconds : 8;
        QMenu *playThrough = menu->addMenu(tr("Play Through"));
        connect(addCheckable(playThrough, tr("Off — wait for me"), !through), &QAction::triggered,
                this, [this, id] { m_media.setPlaylistPlayback(id, std::nullopt); });
        // Changes the order and carries over the looping and picture time. Going from Shuffle with
        // 15 s to In Order keeps the 15 s; a stored 0.5 s is raised to 1 s.
        const auto chooseOrder = [this, id, loops, still](PlaybackOrder order) {
            m_media.setPlaylistPlayback(id, MediaPlayback{order, loops, std::max(1.0, still)});
        };
        connect(addCheckable(playThrough, tr("In Order"), through && stored.order == PlaybackOrder::inOrder),
                &QAction::triggered, this, [chooseOrder] { chooseOrder(PlaybackOrder::inOrder); });
        connect(addCheckable(playThrough, tr("Shuffle"), through && stored.order == PlaybackOrder::shuffle),
                &QAction::triggered, this, [chooseOrder] { chooseOrder(PlaybackOrder::shuffle); });
        // Looping and picture time are parts of the stored play-through setting, so there is
        // nothing to edit while it is off.
        if (through) {
            menu->addSeparator();
            connect(addCheckable(menu, tr("Start Again After the Last"), stored.loops), &QAction::triggered, this,
                    [this, id, stored] {
                        // Captured values are const inside the lambda, so the change is made on a
                        // copy and the whole setting is stored again.
                        MediaPlayback changed = stored;
                        changed.loops = !stored.loops;
                        m_media.setPlaylistPlayback(id, changed);
                    });
            QMenu *pictures = menu->addMenu(tr("Show Each Picture For"));
            for (const double seconds : kPictureSeconds) {
                connect(addCheckable(pictures, tr("%1 seconds").arg(seconds), stored.stillSeconds == seconds),
                        &QAction::triggered, this, [this, id, stored, seconds] {
                            MediaPlayback changed = stored;
                            changed.stillSeconds = seconds;
                            m_media.setPlaylistPlayback(id, changed);
                        });
            }
            menu->addSeparator();
            MediaPlayout *playout = m_engine->mediaPlayout();
            QAction *start = menu->addAction(tr("Start Playing"));
            start->setEnabled(!node.assetIds.isEmpty() && playout);
            connect(start, &QAction::triggered, this, [this, id] {
                // The playout is fetched again at the click instead of being captured, since the
                // pointer tested while building may no longer hold.
                if (MediaPlayout *p = m_engine->mediaPlayout())
                    p->play(id, 0);
            });
            if (playout && playout->playlistId() == id)
                connect(menu->addAction(tr("Stop Playing")), &QAction::triggered, this, [this] {
                    if (MediaPlayout *p = m_engine->mediaPlayout())
                        p->stop();
                });
        }
    }

    const int index = library.playlistIndex(id);
    const QString parent = library.effectiveParentId(index);
    QList<QPair<MediaPlaylist, int>> folders = collectFolders();
    // Drops the node itself and all folders beneath it, because moving a folder into its own
    // subtree would make a loop. With A > B > C, the menu for B loses B and C; A stays but is
    // disabled further down as the current parent.
    folders.removeIf([&](const QPair<MediaPlaylist, int> &entry) {
        return library.isSameOrDescendant(entry.first.id, id);
    });
    // A node already at the top level with no other folder to go to gets no "Move to" menu.
    if (!parent.isEmpty() || !folders.isEmpty()) {
        QMenu *moveTo = menu->addMenu(tr("Move to"));
        QAction *top = moveTo->addAction(tr("Top Level"));
        top->setEnabled(!parent.isEmpty());
        connect(top, &QAction::triggered, this,
                [this, id] { m_media.movePlaylist(id, QString()); });
        if (!folders.isEmpty())
            moveTo->addSeparator();
        for (const auto &[folder, depth] : std::as_const(folders)) {
            // Four spaces per level show the nesting: a folder at depth 2 is indented by eight.
            QAction *entry = moveTo->addAction(QString(4 * depth, QLatin1Char(' ')) + folder.name);
            entry->setEnabled(folder.id != parent);
            const QString folderId = folder.id;
            connect(entry, &QAction::triggered, this,
                    [this, id, folderId] { m_media.movePlaylist(id, folderId); });
        }
    }
    menu->addSeparator();
    connect(menu->addAction(tr("Delete")), &QAction::triggered, this, [this, id] { deleteNode(id); });
    return menu;
}

// The dragged text carries its type as a prefix: "playlist:", "asset:" or "playlist-item:". True
// means the drop was accepted; the change itself follows later and may still come to nothing if
// the node has gone by then.
bool MediaTray::dropOnNodeRow(const QString &text, const QString &nodeId)
{
    const MediaPlaylist *target = m_media.library().playlist(nodeId);
    if (!target)
        return false;
    // Tested before the target's kind, since nodes can be dropped on rows of any kind.
    // "playlist-item:" doesn't match here, as its ninth character is a hyphen and not a colon.
    if (text.startsWith(QLatin1String("playlist:"))) {
        const QString dragged = text.mid(int(qstrlen("playlist:")));
        if (dragged == nodeId)
            return false;
        // The zero timer lets the drop event finish before the tree changes under it. The target
        // is looked up again there, because the earlier pointer may be stale by then.
        QTimer::singleShot(0, this, [this, dragged, nodeId] {
            const MediaLibrary &library = m_media.library();
            const MediaPlaylist *node = library.playlist(nodeId);
            if (!node)
                return;
            // A folder takes the dragged node in. For other targets the node goes to the target's
            // own parent, with the target's id passed along as the place.
            if (node->kind == MediaPlaylistKind::folder)
                m_media.movePlaylist(dragged, nodeId);
            else
                m_media.movePlaylist(
                        dragged, library.effectiveParentId(library.playlistIndex(nodeId)), nodeId);
        });
        return true;
    }
    // From here on the drop carries an asset, and only a plain playlist accepts those by hand.
    if (target->kind != MediaPlaylistKind::playlist)
        return false;
    if (text.startsWith(QLatin1String("asset:"))) {
        const QString assetId = text.mid(int(qstrlen("asset:")));
        QTimer::singleShot(
                0, this, [this, nodeId, assetId] { m_media.addAssetToPlaylist(nodeId, assetId); });
        return true;
    }
    if (text.startsWith(QLatin1String("playlist-item:"))) {
        QStringList parts = text.mid(int(qstrlen("playlist-item:"))).split(QLatin1Char(':'));
        if (parts.size() < 2)
            return false;
        const QString source = parts.takeFirst();
        // Only the first colon separates the two ids; the rest are joined back.
        // "playlist-item:p1:a:b" gives the playlist p1 and the asset "a:b".
        const QString assetId = parts.join(QLatin1Char(':'));
        QTimer::singleShot(0, this, [this, source, assetId, nodeId] {
            m_media.moveAssetToPlaylist(source, assetId, nodeId);
        });
        return true;
    }
    return false;
}

bool MediaTray::dropOnRailSpace(const QMimeData *mime)
{
    // URLs take precedence over text. Otherwise empty rail space accepts just a dragged node,
    // which moves to the top level; assets are refused.
    if (mime->hasUrls())
        return importDroppedUrls(mime->urls(), QString());
    const QString text = mime->text();
    if (!text.startsWith(QLatin1String("playlist:")))
        return false;
    const QString dragged = text.mid(int(qstrlen("playlist:")));
    QTimer::singleShot(0, this, [this, dragged] { m_media.movePlaylist(dragged, QString()); });
    return true;
}

bool MediaTray::importDroppedUrls(const QList<QUrl> &urls, const QString &parentId)
{
    QStringList paths;
    // Web addresses and other non-local URLs are skipped. A mixed drop still imports its local
    // part, and one with no local files is refused.
    for (const QUrl &url : urls)
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (paths.isEmpty())
        return false;
    QTimer::singleShot(0, this, [this, paths, parentId] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QStringList files;
        for (const QString &path : paths) {
            // A directory becomes a playlist unless mediaKindForFile recognises it as a media
            // item, in which case it is imported like a file. When several folders are dropped,
            // the last one ends up selected.
            if (QFileInfo(path).isDir() && !mediaKindForFile(path)) {
                const QString id = m_media.importFolderAsPlaylist(path, parentId);
                selectPlaylist(id);
            } else {
                files << path;
            }
        }
        // Loose files are gathered and imported in one call after the folders; parentId applies to
        // the folders alone.
        if (!files.isEmpty())
            m_media.importPaths(files, QString());
        QApplication::restoreOverrideCursor();
    });
    return true;
}

} // namespace qiv
