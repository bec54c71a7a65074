#pragma once

#include "media/mediatile.h"
#include "model/clock.h"
#include "model/media.h"

#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QListWidgetItem;
class QMenu;
class QMimeData;
class QSlider;
class QToolButton;
class QUrl;

namespace qiv {

class MediaGrid;
class MediaLibraryModel;
class MediaDropArea;
class RevozoruvEngine;
class TilePictures;
class VideoThumbnailer;

// A widget that emits clicked on a press of any mouse button.
class ClickRow : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// The inline editor of a rail row's name; Escape cancels.
class RenameEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    std::function<void()> onEscape;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// The media bin under the live area: a header with the kind tabs, search and view
// controls, the rail of playlists, folders and smart playlists, and the grid of the
// selection's assets with their live markers. It reads the engine's media library on every
// change and changes it only through the engine. GUI thread.
class MediaTray : public QWidget
{
    Q_OBJECT

public:
    MediaTray(RevozoruvEngine *engine, QWidget *parent = nullptr);
    ~MediaTray() override;

    void rebuildRail();
    QWidget *buildNodeRow(const MediaPlaylist &node, int depth);
    void refreshTopRows();
    void refreshKindTabs();
    void setCollapsed(bool collapsed);
    void fitHeaderToWidth();
    void selectTopRow(int row);
    void selectKind(int kind);
    void selectPlaylist(const QString &nodeId);
    void clickNode(const QString &nodeId);
    void startRename(const QString &nodeId);
    void toggleFavoritesOnly();
    void toggleListMode();

    void refreshGrid();
    void updateLiveMarkers();
    AssetLiveState assetLiveState(const MediaAsset &asset) const;
    QIcon tileIcon(const QString &assetId, AssetLiveState state) const;
    QString dragPayload(const QListWidgetItem *item) const;
    bool dropFilesOnGrid(const QList<QUrl> &urls);
    void addFiles();
    bool refuseAddToSmartPlaylist();
    static bool isSmartFolderMissing(const MediaPlaylist &node);

    // The width the name of a node row gets at a depth.
    static int nameRoom(const MediaPlaylist &node, int depth);

    // The rail's node menu, new nodes, deleting and drops (mediatray_rail.cpp).
    void showNodeMenu(const QString &nodeId, const QPoint &globalPos);
    // The node's menu as showNodeMenu opens it, parented to the tray; null for an unknown node.
    QMenu *buildNodeMenu(const QString &nodeId);
    void fillNewNodeMenu(QMenu *menu, const QString &parentId);
    // kind 0 playlist, 1 folder.
    void createNode(int kind, const QString &parentId);
    void createSmartPlaylist(const QString &parentId);
    void createPlaylistWithAsset(const QString &assetId);
    void deleteNode(const QString &nodeId);
    bool dropOnNodeRow(const QString &text, const QString &nodeId);
    bool dropOnRailSpace(const QMimeData *mime);
    bool importDroppedUrls(const QList<QUrl> &urls, const QString &parentId);
    // Every folder depth first from the top level, with its depth.
    QList<QPair<MediaPlaylist, int>> collectFolders() const;
    // Whether a drag started in this tray (the tray's drag texts are taken only from it).
    bool isOwnDrag(const QObject *source) const;

    // Clicks, the item menu, Delete, file checks and relinking (mediatray_items.cpp).
    struct SmartScanJob
    {
        QString playlistId;
        QString folder;
    };
    struct SmartScanResult
    {
        QString playlistId;
        QString folder; // the folder that was listed
        QStringList files;
    };
    void onItemClicked(QListWidgetItem *item, Qt::KeyboardModifiers modifiers);
    void onItemDoubleClicked(QListWidgetItem *item);
    void onClickTimeout();
    void clickAsset(const QString &assetId);
    void presentAsset(const QString &assetId);
    void showItemMenu(const QPoint &pos);
    // The item menu of one asset, parented to the tray; null for an unknown asset.
    QMenu *buildItemMenu(const QString &assetId);
    void deleteSelectedAssets();
    void checkMediaFiles();
    // Lists each job's folder; any thread, file system only.
    static QList<SmartScanResult> scanSmartFolders(const QList<SmartScanJob> &jobs);
    void applySmartScan(const QList<SmartScanResult> &results);
    void locateMissingFile(const QString &assetId);
    static bool isAssetForeground(const MediaPlaylist &node, const QString &assetId);
    bool smartScanRunning() const { return m_smartScanRunning; }
    QString pendingClickAssetId() const { return m_pendingClickAssetId; }
    QSet<QString> missingAssetIds() const { return m_missingAssetIds; }
    const ClockTimer &clickTimer() const { return m_clickTimer; }

    // The platform's choosers; tests answer them instead.
    std::function<QString(QWidget *parent, const QString &title)> chooseDirectory = &chooseDirectoryWithDialog;
    std::function<QString(QWidget *parent, const QString &caption, const QString &proposed)> chooseFile
            = &chooseFileWithDialog;
    static QString chooseDirectoryWithDialog(QWidget *parent, const QString &title);
    static QString chooseFileWithDialog(QWidget *parent, const QString &caption, const QString &proposed);

    int selectedTopRow() const { return m_selectedTopRow; }
    QString selectedPlaylistId() const { return m_selectedPlaylistId; }
    QString selectedFolderId() const { return m_selectedFolderId; }
    int selectedKind() const { return m_selectedKind; }
    bool favoritesOnly() const { return m_favoritesOnly; }
    bool listMode() const { return m_listMode; }
    bool isCollapsed() const { return m_collapsed; }
    int trayHeight() const { return m_trayHeight; }
    QString renamingNodeId() const { return m_renamingNodeId; }
    QString renameText() const { return m_renameText; }
    RenameEdit *renameEdit() const { return m_renameEdit; }
    // The parent of nodes made from the plus menu.
    QString newNodeParent() const;
    VideoThumbnailer *thumbnailer() const { return m_thumbnailer; }
    TilePictures *tilePictures() const { return m_pictures; }
    QWidget *railTree() const { return m_railTree; }

    static constexpr int headerHeight = 32;
    static constexpr int chromeHeight = 41; // header, rule and grip
    static constexpr int minHeight = 140;
    static constexpr int maxHeight = 280;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildHeader();
    void buildBody();
    void applyHeight();
    void commitRename();
    void cancelRename();
    void onThumbnailReady(const QString &assetId, const QString &thumbPath, qint64 durationMs);
    void onPictureLoaded(const QString &path);
    QPixmap makeTile(const MediaAsset &asset, bool hasThumbnail);
    void updateItemMarker(QListWidgetItem *item, const MediaAsset *asset);
    QSize tileSize() const;

    RevozoruvEngine *m_engine = nullptr;
    // The media library the tray shows and edits; the engine for what reaches the show.
    MediaLibraryModel &m_media;
    int m_selectedTopRow = 0;
    QString m_selectedPlaylistId;
    QString m_selectedFolderId;
    int m_selectedKind = 0;
    bool m_favoritesOnly = false;
    bool m_listMode = false;
    double m_thumbScale = 1.0;
    bool m_collapsed = false;
    int m_trayHeight = 200;
    QString m_renamingNodeId;
    QString m_renameText;
    QPointer<RenameEdit> m_renameEdit;
    int m_headerNaturalWidth = 0;

    QWidget *m_header = nullptr;
    QToolButton *m_collapseButton = nullptr;
    QLineEdit *m_searchField = nullptr;
    QToolButton *m_favoritesButton = nullptr;
    QToolButton *m_viewButton = nullptr;
    QLabel *m_totalLabel = nullptr;
    QWidget *m_grip = nullptr;
    QWidget *m_headerRule = nullptr;
    QWidget *m_body = nullptr;
    QWidget *m_railTree = nullptr;
    MediaGrid *m_grid = nullptr;
    MediaDropArea *m_dropArea = nullptr;
    VideoThumbnailer *m_thumbnailer = nullptr;
    TilePictures *m_pictures = nullptr;
    // Holds a single click for the double-click interval, on the engine's clock.
    ClockTimer m_clickTimer{Clock::system()};
    QList<ClickRow *> m_kindTabs;
    QList<QLabel *> m_kindTabIcons;
    QList<QLabel *> m_kindTabLabels;
    QList<QLabel *> m_kindTabCounts;
    QList<ClickRow *> m_topRows;
    QList<QLabel *> m_topRowIcons;
    QList<QLabel *> m_topRowLabels;
    QList<QLabel *> m_topRowCounts;

    QSet<QString> m_requestedThumbnails;
    QHash<QString, QPixmap> m_tileCache;
    // The last painted tile of each asset with what it showed.
    QHash<QString, QPair<QString, QPixmap>> m_paintedTiles;
    // The grid rows by the file their tile picture comes from (filled by refreshGrid).
    QHash<QString, QList<QListWidgetItem *>> m_itemsByPicture;
    QSet<QString> m_missingAssetIds;
    bool m_smartScanRunning = false;
    QString m_pendingClickAssetId;
    QLabel *m_emptyIconLabel = nullptr;
    QLabel *m_emptyTitleLabel = nullptr;
    QLabel *m_emptyHintLabel = nullptr;
};

} // namespace qiv
