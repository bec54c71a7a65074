#include "media/mediatray.h"

#include "audio/audioplayout.h"
#include "engine/mediaplayout.h"
#include "engine/revozoruvengine.h"
#include "media/mediatraywidgets.h"
#include "media/tilepictures.h"
#include "media/videothumbnailer.h"
#include "model/labelcase.h"
#include "ui/deletekeyrouter.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "ui/labels.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace qiv {

namespace {

const QColor accent(0xC8, 0x10, 0x2E);
const char *const ruleColour = "#2a2a2a";

QColor white(int percent)
{
    static const QHash<int, int> alpha = {{55, 140}, {75, 191}, {40, 102}, {45, 115}, {60, 153},
                                          {70, 178}, {35, 89},  {50, 128}};
    return QColor(255, 255, 255, alpha.value(percent, percent * 255 / 100));
}

QColor withOpacity(QColor colour, double opacity)
{
    colour.setAlphaF(opacity);
    return colour;
}

QString argb(const QColor &colour)
{
    return colour.name(QColor::HexArgb);
}

QLabel *iconLabel(const QString &name, const QColor &colour, int size)
{
    auto *label = new QLabel;
    label->setPixmap(iconPixmap(name, colour, size));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(QStringLiteral("background:transparent;"));
    return label;
}

QToolButton *ghostButton(const QString &iconName, const QColor &colour, int size)
{
    auto *button = new QToolButton;
    button->setObjectName(QStringLiteral("IconGhost"));
    button->setIcon(icon(iconName, colour, size));
    button->setIconSize(QSize(size, size));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    return button;
}

QFrame *vline()
{
    auto *line = new QFrame;
    line->setFixedWidth(1);
    line->setStyleSheet(QStringLiteral("background:%1;").arg(QLatin1String(ruleColour)));
    return line;
}

} // namespace

MediaTray::MediaTray(RevozoruvEngine *engine, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_media(engine->mediaModel())
{
    setObjectName(QStringLiteral("MediaTray"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    buildHeader();
    m_headerNaturalWidth = m_header->sizeHint().width();
    // The header never widens the window: narrower than its natural width it drops the
    // kind-tab names, and below that its right end is cut off.
    m_header->setMinimumWidth(0);
    m_header->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QTimer::singleShot(0, this, &MediaTray::fitHeaderToWidth);

    auto *grip = new TrayGrip;
    m_grip = grip;
    auto startHeight = std::make_shared<int>(0);
    grip->onDrag = [this, startHeight](int dy) {
        if (*startHeight == 0)
            *startHeight = m_trayHeight;
        m_trayHeight = std::clamp(*startHeight - dy, minHeight, maxHeight);
        applyHeight();
    };
    grip->onRelease = [this, startHeight] {
        *startHeight = 0;
        QSettings().setValue(QStringLiteral("media/trayHeight"), m_trayHeight);
    };

    m_headerRule = new QWidget;
    m_headerRule->setFixedHeight(1);
    m_headerRule->setStyleSheet(QStringLiteral("background:%1;").arg(QLatin1String(ruleColour)));
    layout->addWidget(m_grip);
    layout->addWidget(m_header);
    layout->addWidget(m_headerRule);
    buildBody();
    layout->addWidget(m_body, 1);

    // The INI back-end gives text: convert when read.
    QSettings settings;
    m_trayHeight = std::clamp(settings.value(QStringLiteral("media/trayHeight"), 200).toInt(),
                              minHeight, maxHeight);
    setCollapsed(settings.value(QStringLiteral("media/collapsed"), false).toBool());

    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_clickTimer.setClock(m_engine->timeSource());
    m_clickTimer.setSingleShot(true);
    m_clickTimer.setInterval(QApplication::doubleClickInterval());
    QPointer<MediaTray> guard(this);
    DeleteKeyRouter::shared().setHandler(3, this, [guard] {
        if (guard)
            guard->deleteSelectedAssets();
    });
    connect(m_grid, &QListWidget::customContextMenuRequested, this, &MediaTray::showItemMenu);
    connect(m_grid, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { onItemClicked(item, QApplication::keyboardModifiers()); });
    connect(m_grid, &QListWidget::itemDoubleClicked, this, &MediaTray::onItemDoubleClicked);
    m_clickTimer.callOnTimeout([this] { onClickTimeout(); });
    for (const QKeySequence &keys : {QKeySequence(QKeySequence::Delete), QKeySequence(Qt::Key_Backspace)}) {
        auto *shortcut = new QShortcut(keys, m_grid);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &MediaTray::deleteSelectedAssets);
    }
    connect(&m_media, &MediaLibraryModel::mediaChanged, this, &MediaTray::refreshGrid);
    connect(&m_engine->live(), &LiveModel::liveChanged, this, &MediaTray::updateLiveMarkers);
    connect(&m_media, &MediaLibraryModel::backgroundMediaChanged, this,
            &MediaTray::updateLiveMarkers);
    connect(AudioPlayout::instance(), &AudioPlayout::changed, this, &MediaTray::updateLiveMarkers);
    if (MediaPlayout *playout = m_engine->mediaPlayout())
        connect(playout, &MediaPlayout::runningChanged, this, &MediaTray::rebuildRail);
    auto *checkTimer = new QTimer(this);
    checkTimer->setInterval(4000);
    connect(checkTimer, &QTimer::timeout, this, &MediaTray::checkMediaFiles);
    checkTimer->start();
    QTimer::singleShot(0, this, &MediaTray::checkMediaFiles);

    m_thumbnailer = new VideoThumbnailer(this);
    connect(m_thumbnailer, &VideoThumbnailer::ready, this, &MediaTray::onThumbnailReady);
    const double largestScale = 1.7;
    m_pictures = new TilePictures(QSize(int(120 * largestScale), int(68 * largestScale)), this);
    connect(m_pictures, &TilePictures::loaded, this, &MediaTray::onPictureLoaded);

    refreshKindTabs();
    refreshTopRows();
    refreshGrid();
}

MediaTray::~MediaTray()
{
    // Stop the worker before the widgets it reports to go.
    delete m_thumbnailer;
    m_thumbnailer = nullptr;
}

void MediaTray::buildHeader()
{
    m_header = new QWidget;
    m_header->setFixedHeight(headerHeight);
    auto *row = new QHBoxLayout(m_header);
    row->setContentsMargins(16, 6, 16, 6);
    row->setSpacing(8);

    m_collapseButton = ghostButton(QStringLiteral("chevron.down"), white(55), 12);
    m_collapseButton->setFixedWidth(16);
    m_collapseButton->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    m_collapseButton->setToolTip(tr("Collapse / expand the media tray"));
    connect(m_collapseButton, &QToolButton::clicked, this, [this] { setCollapsed(!m_collapsed); });
    row->addWidget(m_collapseButton);

    row->addWidget(iconLabel(QStringLiteral("photo.stack"), accent, 12));
    row->addWidget(monoLabel(tr("MEDIA"), 10, 2, white(60)));
    row->addSpacing(4 - row->spacing());
    auto *divider = new QFrame;
    divider->setFixedSize(1, 16);
    divider->setStyleSheet(QStringLiteral("background:%1;").arg(QLatin1String(ruleColour)));
    row->addWidget(divider);
    row->addSpacing(4 - row->spacing());

    for (int kind = 0; kind < 5; ++kind) {
        auto *tab = new ClickRow;
        tab->setCursor(Qt::PointingHandCursor);
        tab->setToolTip(kindName(kind));
        tab->setAttribute(Qt::WA_StyledBackground);
        auto *tabRow = new QHBoxLayout(tab);
        tabRow->setContentsMargins(6, 2, 6, 2);
        tabRow->setSpacing(4);
        auto *tabIcon = iconLabel(kindIconName(kind), white(55), 12);
        const QString name = upperCaseLabel(kindName(kind));
        auto *tabName = monoLabel(name, 9, 1, white(55));
        tabName->setAttribute(Qt::WA_TransparentForMouseEvents);
        tabName->setMinimumWidth(QFontMetrics(tabName->font()).horizontalAdvance(name)
                                 + int(name.size()) + 12);
        auto *count = monoLabel(QStringLiteral("0"), 8, 0, white(40));
        count->setAttribute(Qt::WA_TransparentForMouseEvents);
        tabRow->addWidget(tabIcon);
        tabRow->addWidget(tabName);
        tabRow->addWidget(count);
        connect(tab, &ClickRow::clicked, this, [this, kind] { selectKind(kind); });
        m_kindTabs.append(tab);
        m_kindTabIcons.append(tabIcon);
        m_kindTabLabels.append(tabName);
        m_kindTabCounts.append(count);
        row->addWidget(tab);
    }

    m_searchField = new QLineEdit;
    m_searchField->setObjectName(QStringLiteral("MediaSearch"));
    m_searchField->setPlaceholderText(tr("Search media…"));
    m_searchField->setFont(uiFont(11));
    m_searchField->setFrame(false);
    m_searchField->addAction(icon(QStringLiteral("magnifyingglass"), white(45), 12),
                             QLineEdit::LeadingPosition);
    // The field gives way on a narrow window, so that "ADD FILES" keeps its words.
    m_searchField->setMaximumWidth(
            QFontMetrics(uiFont(11)).horizontalAdvance(m_searchField->placeholderText()) + 52);
    m_searchField->setMinimumWidth(40);
    m_searchField->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_searchField->setStyleSheet(QStringLiteral("#MediaSearch{background:%1;border-radius:4px;color:white;"
                                                "border:none;padding:3px 6px;}")
                                     .arg(QStringLiteral("#1a1a1a")));
    connect(m_searchField, &QLineEdit::textChanged, this, &MediaTray::refreshGrid);
    row->addWidget(m_searchField, 1);

    m_favoritesButton = ghostButton(QStringLiteral("star"), white(55), 13);
    m_favoritesButton->setToolTip(tr("Show favorites only"));
    connect(m_favoritesButton, &QToolButton::clicked, this, &MediaTray::toggleFavoritesOnly);
    row->addWidget(m_favoritesButton);

    auto *addFilesRow = new ClickRow;
    addFilesRow->setObjectName(QStringLiteral("AddFiles"));
    addFilesRow->setCursor(Qt::PointingHandCursor);
    addFilesRow->setAttribute(Qt::WA_StyledBackground);
    addFilesRow->setStyleSheet(
        QStringLiteral("#AddFiles{background:%1;border-radius:4px;}").arg(argb(withOpacity(accent, 0.12))));
    auto *addRow = new QHBoxLayout(addFilesRow);
    addRow->setContentsMargins(8, 2, 8, 2);
    addRow->setSpacing(4);
    addRow->addWidget(iconLabel(QStringLiteral("plus"), white(75), 10));
    auto *addLabel = monoLabel(tr("ADD FILES"), 9, 1, white(75));
    addLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    addLabel->setMinimumWidth(addLabel->sizeHint().width());
    addRow->addWidget(addLabel);
    // Opened after the press has been handled: the dialog is modal.
    connect(addFilesRow, &ClickRow::clicked, this,
            [this] { QTimer::singleShot(0, this, &MediaTray::addFiles); });
    row->addWidget(addFilesRow);
    row->addStretch(1);

    row->addWidget(iconLabel(QStringLiteral("minus.magnifyingglass"), white(35), 12));
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("MediaThumbSize"));
    slider->setRange(70, 170);
    slider->setValue(100);
    slider->setFixedWidth(70);
    slider->setToolTip(tr("Thumbnail size"));
    slider->setCursor(Qt::PointingHandCursor);
    connect(slider, &QSlider::valueChanged, this, [this](int v) {
        m_thumbScale = v / 100.0;
        refreshGrid();
    });
    row->addWidget(slider);

    m_viewButton = ghostButton(QStringLiteral("square.grid.2x2"), white(70), 13);
    connect(m_viewButton, &QToolButton::clicked, this, &MediaTray::toggleListMode);
    row->addWidget(m_viewButton);

    m_totalLabel = monoLabel(tr("%1 total").arg(0), 9, 0, white(40));
    row->addWidget(m_totalLabel);
}

void MediaTray::buildBody()
{
    m_body = new QWidget;
    auto *bodyRow = new QHBoxLayout(m_body);
    bodyRow->setContentsMargins(0, 0, 0, 0);
    bodyRow->setSpacing(0);

    auto *rail = new QWidget;
    rail->setObjectName(QStringLiteral("MediaRail"));
    rail->setFixedWidth(200);
    rail->setAttribute(Qt::WA_StyledBackground);
    rail->setStyleSheet(QStringLiteral("#MediaRail{background:%1;}").arg(QStringLiteral("#141414")));
    auto *railColumn = new QVBoxLayout(rail);
    railColumn->setContentsMargins(0, 0, 0, 0);
    railColumn->setSpacing(0);

    auto *railHeader = new QWidget;
    auto *railHeaderRow = new QHBoxLayout(railHeader);
    railHeaderRow->setContentsMargins(12, 6, 12, 6);
    railHeaderRow->addWidget(monoLabel(tr("PLAYLISTS"), 9, 1.5, white(45)));
    railHeaderRow->addStretch(1);
    auto *plus = ghostButton(QStringLiteral("plus.circle"), withOpacity(accent, 0.85), 13);
    plus->setObjectName(QStringLiteral("IconGhost"));
    plus->setFixedSize(18, 18);
    plus->setStyleSheet(QStringLiteral(
        "QToolButton{border:none;background:transparent;}QToolButton::menu-indicator{image:none;width:0;}"));
    plus->setToolTip(tr("New playlist, folder or smart playlist"));
    auto *plusMenu = new QMenu(plus);
    plus->setMenu(plusMenu);
    plus->setPopupMode(QToolButton::InstantPopup);
    connect(plusMenu, &QMenu::aboutToShow, this, [this, plusMenu] {
        plusMenu->clear();
        fillNewNodeMenu(plusMenu, newNodeParent());
    });
    railHeaderRow->addWidget(plus);
    railColumn->addWidget(railHeader);
    railColumn->addWidget(hairline(true));

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("background:transparent;"));
    auto *railBody = new QWidget;
    railBody->setObjectName(QStringLiteral("MediaRailBody"));
    railBody->setStyleSheet(QStringLiteral("background:transparent;"));
    auto *railStack = new QVBoxLayout(railBody);
    railStack->setContentsMargins(0, 4, 0, 4);
    railStack->setSpacing(1);

    const std::array<std::pair<const char *, const char *>, 3> tops = {
        {{"tray.full", QT_TR_NOOP("All")}, {"star.fill", QT_TR_NOOP("Favorites")}, {"clock", QT_TR_NOOP("Recents")}}};
    for (int i = 0; i < 3; ++i) {
        auto *topRow = new ClickRow;
        topRow->setCursor(Qt::PointingHandCursor);
        topRow->setAttribute(Qt::WA_StyledBackground);
        auto *h = new QHBoxLayout(topRow);
        h->setContentsMargins(12, 5, 12, 5);
        h->setSpacing(6);
        auto *topIcon = iconLabel(QLatin1String(tops[i].first), white(55), 13);
        auto *name = plainLabel(tr(tops[i].second), uiFont(12),
                                QStringLiteral("color:rgba(255,255,255,0.75);background:transparent;"));
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *count = monoLabel(QStringLiteral("0"), 9, 0, white(40));
        count->setAttribute(Qt::WA_TransparentForMouseEvents);
        h->addWidget(topIcon);
        h->addWidget(name);
        h->addStretch(1);
        h->addWidget(count);
        connect(topRow, &ClickRow::clicked, this, [this, i] { selectTopRow(i); });
        m_topRows.append(topRow);
        m_topRowIcons.append(topIcon);
        m_topRowLabels.append(name);
        m_topRowCounts.append(count);
        railStack->addWidget(topRow);
    }

    m_railTree = new QWidget;
    m_railTree->setObjectName(QStringLiteral("MediaRailTree"));
    m_railTree->setStyleSheet(QStringLiteral("background:transparent;"));
    auto *treeColumn = new QVBoxLayout(m_railTree);
    treeColumn->setContentsMargins(0, 0, 0, 0);
    treeColumn->setSpacing(1);
    railStack->addWidget(m_railTree);

    auto *space = new RailRow;
    space->setObjectName(QStringLiteral("MediaRailSpace"));
    space->setMinimumHeight(36);
    space->setAcceptDrops(true);
    space->tray = this;
    space->acceptsFiles = true;
    space->setStyleSheet(QStringLiteral("background:transparent;"));
    space->canAccept = [](const QMimeData *mime) {
        return mime->hasUrls() || mime->text().startsWith(QLatin1String("playlist:"));
    };
    space->onDrop = [this](const QMimeData *mime) { return dropOnRailSpace(mime); };
    space->onContextMenu = [this](const QPoint &p) {
        QMenu menu(this);
        fillNewNodeMenu(&menu, QString());
        if (!menu.isEmpty())
            menu.exec(p);
    };
    railStack->addWidget(space, 1);
    scroll->setWidget(railBody);
    railColumn->addWidget(scroll, 1);

    bodyRow->addWidget(rail);
    bodyRow->addWidget(vline());

    auto *content = new QWidget;
    auto *stack = new QStackedLayout(content);
    stack->setStackingMode(QStackedLayout::StackAll);
    m_grid = new MediaGrid;
    m_grid->setObjectName(QStringLiteral("MediaGrid"));
    m_grid->setViewMode(QListView::IconMode);
    m_grid->setIconSize(QSize(120, 68));
    m_grid->setGridSize(QSize(136, 92));
    m_grid->setResizeMode(QListView::Adjust);
    m_grid->setMovement(QListView::Static);
    m_grid->setFlow(QListView::LeftToRight);
    m_grid->setWrapping(true);
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->setStyleSheet(QStringLiteral("QListWidget{background:transparent;padding:8px;}"));
    m_grid->setDragEnabled(true);
    m_grid->setAcceptDrops(true);
    m_grid->setDropIndicatorShown(false);
    m_grid->setDragDropMode(QAbstractItemView::DragDrop);
    m_grid->setDefaultDropAction(Qt::CopyAction);
    m_grid->payloadFor = [this](const QListWidgetItem *item) { return dragPayload(item); };
    m_grid->onUrlsDropped = [this](const QList<QUrl> &urls) { return dropFilesOnGrid(urls); };

    m_dropArea = new MediaDropArea;
    m_dropArea->onUrlsDropped = m_grid->onUrlsDropped;
    auto *emptyColumn = new QVBoxLayout(m_dropArea);
    emptyColumn->addStretch(1);
    m_emptyIconLabel = new QLabel;
    m_emptyIconLabel->setAlignment(Qt::AlignCenter);
    m_emptyTitleLabel = plainLabel(QString(), uiFont(12), QStringLiteral("color:%1;background:transparent;").arg(argb(white(60))));
    m_emptyTitleLabel->setAlignment(Qt::AlignCenter);
    m_emptyHintLabel = plainLabel(QString(), uiFont(10), QStringLiteral("color:%1;background:transparent;").arg(argb(white(40))));
    m_emptyHintLabel->setAlignment(Qt::AlignCenter);
    for (QLabel *label : {m_emptyIconLabel, m_emptyTitleLabel, m_emptyHintLabel}) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        emptyColumn->addWidget(label);
    }
    emptyColumn->addStretch(1);
    stack->addWidget(m_dropArea);
    stack->addWidget(m_grid);
    m_grid->raise();
    bodyRow->addWidget(content, 1);
}

void MediaTray::applyHeight()
{
    setFixedHeight(m_collapsed ? headerHeight : m_trayHeight + chromeHeight);
}

void MediaTray::setCollapsed(bool collapsed)
{
    m_collapsed = collapsed;
    m_body->setVisible(!collapsed);
    m_headerRule->setVisible(!collapsed);
    m_collapseButton->setIcon(
        icon(collapsed ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"), white(55), 12));
    m_grip->setVisible(!collapsed);
    applyHeight();
    // Every write rewrites the whole settings file: the state read at start is not written
    // back.
    QSettings settings;
    if (settings.value(QStringLiteral("media/collapsed"), false).toBool() != collapsed)
        settings.setValue(QStringLiteral("media/collapsed"), collapsed);
}

void MediaTray::fitHeaderToWidth()
{
    if (!m_header || m_headerNaturalWidth <= 0)
        return;
    const bool show = width() >= m_headerNaturalWidth;
    for (QLabel *label : std::as_const(m_kindTabLabels))
        label->setVisible(show);
}

void MediaTray::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitHeaderToWidth();
}

void MediaTray::selectKind(int kind)
{
    m_selectedKind = kind;
    if (m_collapsed)
        setCollapsed(false);
    refreshKindTabs();
    refreshGrid();
}

void MediaTray::refreshKindTabs()
{
    for (int i = 0; i < m_kindTabs.size(); ++i) {
        const bool selected = i == m_selectedKind;
        m_kindTabs[i]->setStyleSheet(
            selected ? QStringLiteral("background:%1;border-radius:4px;").arg(argb(withOpacity(accent, 0.12)))
                     : QStringLiteral("background:transparent;"));
        const QColor colour = selected ? QColor(Qt::white) : white(55);
        m_kindTabLabels[i]->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(argb(colour)));
        m_kindTabIcons[i]->setPixmap(iconPixmap(kindIconName(i), colour, 12));
    }
}

void MediaTray::toggleFavoritesOnly()
{
    m_favoritesOnly = !m_favoritesOnly;
    m_favoritesButton->setIcon(m_favoritesOnly ? icon(QStringLiteral("star.fill"), QColor(0xFF, 0xD6, 0x0A), 13)
                                               : icon(QStringLiteral("star"), white(55), 13));
    refreshGrid();
}

void MediaTray::toggleListMode()
{
    m_listMode = !m_listMode;
    m_viewButton->setIcon(
        icon(m_listMode ? QStringLiteral("list.bullet") : QStringLiteral("square.grid.2x2"), white(70), 13));
    m_grid->setViewMode(m_listMode ? QListView::ListMode : QListView::IconMode);
    refreshGrid();
}

void MediaTray::selectTopRow(int row)
{
    m_selectedFolderId.clear();
    m_selectedTopRow = row;
    m_selectedPlaylistId.clear();
    refreshTopRows();
    refreshGrid();
}

void MediaTray::refreshTopRows()
{
    for (int j = 0; j < m_topRows.size(); ++j) {
        const bool selected = j == m_selectedTopRow;
        m_topRows[j]->setStyleSheet(selected
                                        ? QStringLiteral("background:%1;").arg(argb(withOpacity(accent, 0.18)))
                                        : QStringLiteral("background:transparent;"));
        static const char *const icons[] = {"tray.full", "star.fill", "clock"};
        m_topRowIcons[j]->setPixmap(iconPixmap(QLatin1String(icons[j]), selected ? accent : white(55), 13));
        m_topRowLabels[j]->setStyleSheet(QStringLiteral("color:%1;background:transparent;")
                                             .arg(argb(selected ? QColor(Qt::white) : white(75))));
    }
}

QString MediaTray::newNodeParent() const
{
    const MediaLibrary &library = m_media.library();
    if (const MediaPlaylist *folder = library.playlist(m_selectedFolderId);
        folder && folder->kind == MediaPlaylistKind::folder)
        return folder->id;
    if (m_selectedTopRow == -1)
        if (const MediaPlaylist *node = library.playlist(m_selectedPlaylistId)) {
            const int index = library.playlistIndex(node->id);
            return library.effectiveParentId(index);
        }
    return {};
}

void MediaTray::rebuildRail()
{
    if (!m_railTree)
        return;
    if (m_renameEdit) {
        m_renameEdit->disconnect(this);
        m_renameEdit->onEscape = nullptr;
    }
    m_renameEdit = nullptr;
    QLayout *tree = m_railTree->layout();
    while (QLayoutItem *item = tree->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const MediaLibrary &library = m_media.library();
    if (!library.mediaPlaylists.isEmpty()) {
        auto *separator = new QWidget;
        auto *box = new QVBoxLayout(separator);
        box->setContentsMargins(0, 3, 0, 3);
        auto *line = new QFrame;
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("background:%1;margin:3px 0;").arg(QLatin1String(ruleColour)));
        box->addWidget(line);
        tree->addWidget(separator);
    }
    const std::function<void(const QString &, int)> walk = [&](const QString &parent, int depth) {
        for (const MediaPlaylist &child : library.childrenOf(parent)) {
            tree->addWidget(buildNodeRow(child, depth));
            if (child.kind == MediaPlaylistKind::folder && child.isExpanded)
                walk(child.id, depth + 1);
        }
    };
    walk(QString(), 0);
    if (m_renameEdit) {
        m_renameEdit->setFocus();
        m_renameEdit->selectAll();
    }
}

bool MediaTray::isSmartFolderMissing(const MediaPlaylist &node)
{
    return node.kind == MediaPlaylistKind::smart
           && (node.smartDirectory.isEmpty() || !QFileInfo(node.smartDirectory).isDir());
}

int MediaTray::nameRoom(const MediaPlaylist &node, int depth)
{
    int reserved = 12 * depth + 56;
    if (node.playThrough)
        reserved += 13;
    if (node.kind != MediaPlaylistKind::folder)
        reserved += 22;
    return std::max(30, 200 - reserved);
}

QWidget *MediaTray::buildNodeRow(const MediaPlaylist &node, int depth)
{
    const bool folder = node.kind == MediaPlaylistKind::folder;
    const bool selected = folder ? m_selectedFolderId == node.id
                                 : m_selectedTopRow == -1 && m_selectedPlaylistId == node.id;
    const bool renaming = m_renamingNodeId == node.id;
    const bool missing = isSmartFolderMissing(node);

    auto *row = new RailRow;
    row->setObjectName(QStringLiteral("MediaRailRow"));
    row->setProperty("nodeId", node.id);
    row->setCursor(Qt::PointingHandCursor);
    row->setAcceptDrops(true);
    row->tray = this;
    row->dragText = renaming ? QString() : QStringLiteral("playlist:") + node.id;
    const QString ownStyle = selected ? QStringLiteral("background:%1;").arg(argb(withOpacity(accent, 0.18)))
                                      : QStringLiteral("background:transparent;");
    row->setStyleSheet(ownStyle);
    if (node.kind == MediaPlaylistKind::smart)
        row->setToolTip(plainTextToolTip(node.smartDirectory.isEmpty() ? tr("No folder chosen")
                                                                       : QDir::toNativeSeparators(node.smartDirectory)));

    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(12 * depth + 6, 5, 12, 5);
    h->setSpacing(4);
    const QString id = node.id;
    if (folder) {
        auto *disclosure = new QToolButton;
        disclosure->setObjectName(QStringLiteral("MediaRailDisclosure"));
        disclosure->setIcon(icon(node.isExpanded ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"),
                                 white(50), 8));
        disclosure->setIconSize(QSize(8, 8));
        disclosure->setFixedSize(10, 14);
        disclosure->setCursor(Qt::PointingHandCursor);
        disclosure->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;padding:0;}"));
        const bool expanded = node.isExpanded;
        connect(disclosure, &QToolButton::clicked, this, [this, id, expanded] {
            QTimer::singleShot(0, this, [this, id, expanded] {
                if (m_media.library().playlist(id))
                    m_media.setPlaylistExpanded(id, !expanded);
            });
        });
        h->addWidget(disclosure);
    } else {
        h->addSpacing(10);
    }
    QString iconName;
    switch (node.kind) {
    case MediaPlaylistKind::playlist: iconName = QStringLiteral("music.note.list"); break;
    case MediaPlaylistKind::folder:
        iconName = node.isExpanded ? QStringLiteral("folder") : QStringLiteral("folder.fill");
        break;
    case MediaPlaylistKind::smart:
        iconName = missing ? QStringLiteral("exclamationmark.triangle") : QStringLiteral("gearshape");
        break;
    }
    auto *kindIcon = iconLabel(iconName, missing ? QColor(0xFF, 0x9F, 0x0A) : selected ? accent : white(55), 13);
    kindIcon->setFixedWidth(16);
    kindIcon->setAlignment(Qt::AlignCenter);
    h->addWidget(kindIcon);

    if (renaming) {
        auto *edit = new RenameEdit(m_renameText);
        edit->setObjectName(QStringLiteral("MediaRenameEdit"));
        edit->setFont(uiFont(12));
        edit->setFrame(false);
        edit->setStyleSheet(QStringLiteral("QLineEdit{background:%1;color:white;border:none;border-radius:3px;"
                                           "padding:0 2px;}")
                                .arg(QStringLiteral("#1a1a1a")));
        connect(edit, &QLineEdit::textEdited, this, [this](const QString &text) { m_renameText = text; });
        connect(edit, &QLineEdit::editingFinished, this, &MediaTray::commitRename);
        edit->onEscape = [this] { cancelRename(); };
        m_renameEdit = edit;
        h->addWidget(edit, 1);
    } else {
        const QFont font = uiFont(12);
        auto *name = plainLabel(QFontMetrics(font).elidedText(node.name, Qt::ElideRight, nameRoom(node, depth)),
                                font,
                                QStringLiteral("color:%1;background:transparent;")
                                    .arg(argb(selected ? QColor(Qt::white) : white(75))));
        name->setObjectName(QStringLiteral("MediaRailName"));
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        h->addWidget(name, 1);
    }
    if (node.playThrough) {
        auto *repeat = iconLabel(QStringLiteral("repeat"), white(50), 9);
        repeat->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        repeat->setToolTip(tr("Plays through on its own"));
        h->addWidget(repeat);
    }
    if (!folder) {
        auto *count = monoLabel(QString::number(node.assetIds.size()), 9, 0, white(40));
        count->setAttribute(Qt::WA_TransparentForMouseEvents);
        h->addWidget(count);
    }

    row->onClick = [this, id] { QTimer::singleShot(0, this, [this, id] { clickNode(id); }); };
    row->onContextMenu = [this, id](const QPoint &p) {
        QTimer::singleShot(0, this, [this, id, p] { showNodeMenu(id, p); });
    };
    row->canAccept = [](const QMimeData *mime) {
        const QString text = mime->text();
        return text.startsWith(QLatin1String("playlist:")) || text.startsWith(QLatin1String("asset:"))
               || text.startsWith(QLatin1String("playlist-item:"));
    };
    row->onDrop = [this, id](const QMimeData *mime) { return dropOnNodeRow(mime->text(), id); };
    QPointer<RailRow> guard(row);
    row->onDropHighlight = [guard, ownStyle](bool on) {
        if (guard)
            guard->setStyleSheet(on ? QStringLiteral("background:%1;").arg(argb(withOpacity(accent, 0.32)))
                                    : ownStyle);
    };
    return row;
}

void MediaTray::clickNode(const QString &nodeId)
{
    const MediaPlaylist *node = m_media.library().playlist(nodeId);
    if (!node || nodeId == m_renamingNodeId)
        return;
    if (node->kind == MediaPlaylistKind::folder) {
        m_selectedFolderId = nodeId;
        m_media.setPlaylistExpanded(nodeId, !node->isExpanded);
        rebuildRail();
        return;
    }
    selectPlaylist(nodeId);
}

void MediaTray::selectPlaylist(const QString &nodeId)
{
    m_selectedPlaylistId = nodeId;
    m_selectedTopRow = -1;
    m_selectedFolderId.clear();
    refreshTopRows();
    refreshGrid();
}

void MediaTray::startRename(const QString &nodeId)
{
    const MediaPlaylist *node = m_media.library().playlist(nodeId);
    if (!node)
        return;
    m_renamingNodeId = nodeId;
    m_renameText = node->name;
    rebuildRail();
}

void MediaTray::commitRename()
{
    if (m_renamingNodeId.isEmpty())
        return;
    const QString id = m_renamingNodeId;
    const QString text = m_renameText.trimmed();
    m_renamingNodeId.clear();
    m_renameText.clear();
    if (!text.isEmpty() && m_media.library().playlist(id))
        m_media.renamePlaylist(id, text);
    QTimer::singleShot(0, this, &MediaTray::rebuildRail);
}

void MediaTray::cancelRename()
{
    if (m_renameEdit) {
        m_renameEdit->disconnect(this);
        m_renameEdit->onEscape = nullptr;
    }
    m_renamingNodeId.clear();
    m_renameText.clear();
    QTimer::singleShot(0, this, &MediaTray::rebuildRail);
}

} // namespace qiv
