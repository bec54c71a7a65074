#include "workspaces/songworkspace.h"

#include "engine/revozoruvengine.h"
#include "model/labelcase.h"
#include "model/sectionlabels.h"
#include "ui/columncountpill.h"
#include "ui/elidelabel.h"
#include "ui/fitrow.h"
#include "ui/fonts.h"
#include "ui/gridcolumns.h"
#include "ui/icons.h"
#include "workspaces/clickcard.h"
#include "workspaces/panelhelpers.h"
#include "workspaces/slidethumbwidget.h"

#include <QActionGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qiv {

namespace {

const QString lastShownKey = QStringLiteral("song/lastShown");
const QString tileLabelsKey = QStringLiteral("song/tileLabels");

QString creditPlacementText(SongCreditPlacement placement)
{
    switch (placement) {
    case SongCreditPlacement::lastSlide:
        return SongWorkspace::tr("Last slide");
    case SongCreditPlacement::firstAndLast:
        return SongWorkspace::tr("First and last");
    case SongCreditPlacement::everySlide:
        return SongWorkspace::tr("Every slide");
    case SongCreditPlacement::none:
        return SongWorkspace::tr("None");
    case SongCreditPlacement::firstSlide:
        break;
    }
    return SongWorkspace::tr("First slide");
}

QFont tileNumberFont()
{
    const bool rtl = isRightToLeftUiLanguage();
    QFont font(rtl ? QStringLiteral("Geist") : QStringLiteral("Geist Mono"));
    font.setStyleHint(rtl ? QFont::SansSerif : QFont::Monospace);
    font.setPixelSize(10);
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

SongWorkspace::SongWorkspace(RevozoruvEngine *engine, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_songs(m_engine->songLibrary())
{
    setObjectName(QStringLiteral("CenterStage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_content = new QWidget;
    layout->addWidget(m_content, 1);

    restoreLastShownSong(m_engine);

    connect(&m_songs, &SongLibraryModel::previewedSongChanged, this, [this] {
        const QString id = m_songs.previewedId();
        if (id.isEmpty())
            QSettings().remove(lastShownKey);
        else
            QSettings().setValue(lastShownKey, id);
        rebuild();
    });
    connect(&m_songs, &SongLibraryModel::libraryChanged, this, &SongWorkspace::rebuild);
    connect(m_engine, &RevozoruvEngine::themeChanged, this, &SongWorkspace::rebuild);
    connect(&m_engine->runningOrder(), &RunningOrderModel::presentationChanged, this,
            &SongWorkspace::rebuild);
    connect(&m_songs, &SongLibraryModel::creditPlacementChanged, this, &SongWorkspace::rebuildSoon);
    connect(GridColumns::instance(), &GridColumns::songColumnsChanged, this,
            &SongWorkspace::rebuildSoon);
    connect(&m_engine->live(), &LiveModel::liveChangedAfterOutputs, this,
            &SongWorkspace::updateLiveMarks);

    rebuild();
}

void restoreLastShownSong(RevozoruvEngine *engine)
{
    if (!engine->songLibrary().previewedId().isEmpty())
        return;
    QSettings settings;
    const QString id = settings.value(lastShownKey).toString();
    if (id.isEmpty())
        return;
    if (engine->songLibrary().find(id))
        engine->songLibrary().setPreviewed(id);
    else
        settings.remove(lastShownKey);
}

void SongWorkspace::rebuildSoon()
{
    QTimer::singleShot(0, this, &SongWorkspace::rebuild);
}

void SongWorkspace::rebuild()
{
    const QString songId = m_songs.previewedId();
    // A change elsewhere in the show (another cue of the plan, another song) leaves the page.
    QByteArray signature;
    {
        const LibraryEntry *song = m_songs.find(songId);
        const Cue *cue = song ? m_engine->runningOrder().find(song->id) : nullptr;
        signature = songId.toUtf8() + '\x1f';
        if (song) {
            const QList<Slide> slides
                    = cue ? LiveModel::slidesForCue(*cue) : song->effectiveSlides();
            signature += song->title.toUtf8() + '\x1f' + song->artist.toUtf8() + '\x1f'
                         + slideListKey(slides, m_engine->themeModel().themeById(cue ? cue->themeID
                                                                                     : QString()))
                         + '\x1f' + QByteArray::number(GridColumns::songColumns()) + '\x1f'
                         + QSettings().value(tileLabelsKey).toString().toUtf8() + '\x1f'
                         + QByteArray::number(int(m_songs.creditPlacement()));
        }
    }
    if (m_scrollArea && signature == m_shownSignature) {
        updateLiveMarks();
        return;
    }
    m_shownSignature = signature;
    int scroll = 0;
    if (m_scrollArea && m_shownSongId == songId)
        scroll = m_scrollArea->verticalScrollBar()->value();

    // A song longer than the thumbnail cache would push its own first tiles out on every
    // rebuild; pictures of the tiles being replaced are taken over directly.
    QHash<QByteArray, QImage> shownPictures;
    for (qsizetype i = 0; i < m_tiles.size() && i < m_tileKeys.size(); ++i)
        shownPictures.insert(m_tileKeys.at(i), m_tiles.at(i).thumbnail->image());
    m_tiles.clear();
    m_tileKeys.clear();
    m_scrollArea = nullptr;
    m_shownSongId = songId;
    auto *outer = static_cast<QVBoxLayout *>(layout());
    outer->removeWidget(m_content);
    m_content->hide();
    m_content->deleteLater();
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("CenterStage"));
    auto *content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    outer->insertWidget(0, m_content, 1);

    const LibraryEntry *song = m_songs.find(songId);
    if (!song) {
        buildEmptyState(content);
        return;
    }

    // When the song is in the plan, its tiles are the cue's playing order (disabled slides
    // left out, the active arrangement, split slides), so a tile's index is the slide that
    // a click puts live.
    const Cue *cue = m_engine->runningOrder().find(song->id);
    const QList<Slide> slides = cue ? LiveModel::slidesForCue(*cue) : song->effectiveSlides();
    const Theme &theme = m_engine->themeModel().themeById(cue ? cue->themeID : QString());

    buildHeader(content, song->title, song->artist, int(slides.size()));
    content->addWidget(divider());

    auto *scrollArea = new QScrollArea;
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto *grid = new QWidget;
    grid->setObjectName(QStringLiteral("CenterStage"));
    auto *gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(16, 16, 16, 16);
    gridLayout->setHorizontalSpacing(8);
    gridLayout->setVerticalSpacing(8);
    const int columns = GridColumns::songColumns();
    for (int c = 0; c < columns; ++c)
        gridLayout->setColumnStretch(c, 1);

    m_grid = grid;
    m_gridLayout = gridLayout;
    m_slides = slides;
    m_theme = theme;
    // A page rebuilt with the same columns keeps the measured pitch, so its scroll bar spans
    // the same height and the restored place is the same.
    if (columns != m_columns)
        m_tilePitch = 0;
    m_columns = columns;
    m_firstTile = 0;
    m_pictures = std::move(shownPictures);
    scrollArea->setWidget(grid);
    content->addWidget(scrollArea, 1);
    m_scrollArea = scrollArea;
    connect(scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &SongWorkspace::followScroll);
    scrollArea->viewport()->installEventFilter(this);
    fillTiles(0);
    if (scroll > 0) {
        QPointer<QScrollArea> guard(scrollArea);
        QTimer::singleShot(0, this, [guard, scroll] {
            if (guard)
                guard->verticalScrollBar()->setValue(scroll);
        });
    }
}

int SongWorkspace::rowPitch() const
{
    if (m_tilePitch > 0)
        return m_tilePitch;
    // Until a tile has been laid out: a 16:9 picture across the column and a caption.
    const int width = m_scrollArea ? m_scrollArea->viewport()->width() : 0;
    const int column = std::max(80, (width - 32 - 8 * (m_columns - 1)) / std::max(m_columns, 1));
    return column * 9 / 16 + 24 + 8;
}

int SongWorkspace::windowRows() const
{
    const int visible = m_scrollArea ? m_scrollArea->viewport()->height() / rowPitch() + 1 : 0;
    return std::max(30, 3 * visible);
}

void SongWorkspace::placeWindow()
{
    if (!m_gridLayout)
        return;
    // The distance between two laid-out rows, once there are two.
    if (m_tiles.size() > m_columns) {
        const int pitch = m_tiles.at(m_columns).card->y() - m_tiles.first().card->y();
        if (pitch > 0)
            m_tilePitch = pitch;
    }
    // The rows before and after the tiles keep their room, so the scroll bar spans the song.
    const int rows = int((m_slides.size() + m_columns - 1) / m_columns);
    const int firstRow = m_firstTile / m_columns;
    const int shownRows = int((m_tiles.size() + m_columns - 1) / m_columns);
    const int pitch = rowPitch();
    const QMargins margins(16, 16 + firstRow * pitch, 16,
                           16 + std::max(0, rows - firstRow - shownRows) * pitch);
    if (m_gridLayout->contentsMargins() != margins)
        m_gridLayout->setContentsMargins(margins);
}

void SongWorkspace::followScroll()
{
    if (!m_scrollArea || m_slides.size() <= qsizetype(windowRows()) * m_columns)
        return;
    placeWindow();
    // Tiles exist for the rows in view and a screen either side; reaching the edge of them
    // moves the window.
    const int pitch = rowPitch();
    const int top = std::max(0, m_scrollArea->verticalScrollBar()->value() - 16) / pitch;
    const int visible = m_scrollArea->viewport()->height() / pitch + 1;
    const int firstRow = m_firstTile / m_columns;
    const int builtRows = int((m_tiles.size() + m_columns - 1) / m_columns);
    const bool atStart = firstRow == 0;
    const bool atEnd = m_firstTile + m_tiles.size() >= m_slides.size();
    if ((atStart || top >= firstRow) && (atEnd || top + visible <= firstRow + builtRows))
        return;
    fillTiles(std::max(0, top - (windowRows() - visible) / 2) * m_columns);
}

bool SongWorkspace::eventFilter(QObject *watched, QEvent *event)
{
    if (m_scrollArea && watched == m_scrollArea->viewport() && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, &SongWorkspace::followScroll);
    return QWidget::eventFilter(watched, event);
}

void SongWorkspace::fillTiles(int first)
{
    const int columns = m_columns;
    const qsizetype total = m_slides.size();
    // The window starts on a row and never past the last whole window of the song.
    const int rows = int((total + columns - 1) / columns);
    first = std::clamp(first / columns, 0, std::max(0, rows - windowRows())) * columns;
    const qsizetype count = std::max<qsizetype>(
            0, std::min<qsizetype>(total - first, qsizetype(windowRows()) * columns));
    if (!m_tiles.isEmpty()) {
        // Pictures of the tiles going away serve the tiles that show the same slide.
        placeWindow();
        for (qsizetype i = 0; i < m_tiles.size() && i < m_tileKeys.size(); ++i)
            m_pictures.insert(m_tileKeys.at(i), m_tiles.at(i).thumbnail->image());
        for (const SongTile &tile : std::as_const(m_tiles)) {
            m_gridLayout->removeWidget(tile.card);
            tile.card->hide();
            tile.card->deleteLater();
        }
        m_tiles.clear();
        m_tileKeys.clear();
    }
    m_firstTile = first;

    const bool numbersOnly
            = QSettings().value(tileLabelsKey).toString() == QLatin1String("numbers");
    const QString tileTip = tr("Take this slide live (adds the song to the plan)");
    const QFont numberFont = tileNumberFont();
    const QString id = m_shownSongId;
    for (qsizetype n = 0; n < count; ++n) {
        const int i = int(first + n);
        const Slide &slide = m_slides.at(i);
        auto *card = new ClickCard;
        card->setObjectName(QStringLiteral("SongSlideTile"));
        card->setCursor(Qt::PointingHandCursor);
        card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        card->setToolTip(tileTip);
        // A new window's rows keep the height of the rows it replaces before they are laid
        // out, so the grid's height, and the place scrolled to, never shrink meanwhile.
        if (m_tilePitch > m_gridLayout->verticalSpacing())
            card->setMinimumHeight(m_tilePitch - m_gridLayout->verticalSpacing());
        auto *cardLayout = new QVBoxLayout(card);
        cardLayout->setContentsMargins(1, 1, 1, 1);
        cardLayout->setSpacing(0);

        const QByteArray key = thumbnailKey(slide, m_theme);
        const auto shown = m_pictures.constFind(key);
        auto *thumbnail = shown != m_pictures.cend() ? new SlideThumbWidget(*shown)
                                                     : new SlideThumbWidget(slide, m_theme);
        thumbnail->setCornerRadius(3);
        thumbnail->setRoundBottomCorners(false);
        cardLayout->addWidget(thumbnail);

        auto *caption = new QWidget;
        caption->setObjectName(QStringLiteral("SongSlideCaption"));
        caption->setAttribute(Qt::WA_StyledBackground);
        auto *captionLayout = new QHBoxLayout(caption);
        captionLayout->setContentsMargins(6, 3, 6, 3);
        captionLayout->setSpacing(6);
        const QString labelStyle = QStringLiteral("color:white;background:transparent;");
        captionLayout->addWidget(plainLabel(QString::number(i + 1), numberFont, labelStyle));
        QLabel *section = plainLabel(upperCaseLabel(shownSectionLabel(slide.sectionLabel)),
                                     monoFont(9, 1), labelStyle);
        section->setObjectName(QStringLiteral("SongSlideSection"));
        section->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        captionLayout->addWidget(section, 1);
        const bool showSection = !numbersOnly && !slide.sectionLabel.isEmpty();
        section->setVisible(showSection);
        if (!showSection)
            captionLayout->addStretch();
        cardLayout->addWidget(caption);

        card->setClickFunction([this, id, i] { m_engine->addSongToPlanAndGoLive(id, i); });

        SongTile tile{card, thumbnail,   caption,           slideAccentColor(slide),
                      i,    slide.lines, slide.sectionLabel};
        m_tiles.append(tile);
        m_tileKeys.append(key);
        m_gridLayout->addWidget(card, int(n) / columns, int(n) % columns);
        if (m_grid->isVisible())
            card->show();
    }
    placeWindow();
    const int shownRows = int((count + columns - 1) / columns);
    for (int r = 0; r <= shownRows + 1; ++r)
        m_gridLayout->setRowStretch(r, 0);
    m_gridLayout->setRowStretch(int(count) / columns + 1, 1);

    m_pictures.clear();

    const LiveView live = liveView();
    for (const SongTile &tile : std::as_const(m_tiles))
        applyTileLiveState(tile, isTileLive(tile, live));
}

void SongWorkspace::buildHeader(QVBoxLayout *content, const QString &title, const QString &artist,
                                int slideCount)
{
    auto *header = new FitRow;
    header->setObjectName(QStringLiteral("CenterStage"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(8);

    auto *glyph = new QLabel;
    glyph->setPixmap(iconPixmap(QStringLiteral("music.note.list"), QColor(0xC8, 0x10, 0x2E), 18));
    row->addWidget(glyph);

    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto *titleLabel = new ElideLabel(title);
    titleLabel->setObjectName(QStringLiteral("SongTitle"));
    titleLabel->setTextFormat(Qt::PlainText);
    QFont titleFont(QStringLiteral("Geist"));
    titleFont.setStyleHint(QFont::SansSerif);
    titleFont.setPixelSize(18);
    titleFont.setWeight(QFont::DemiBold);
    titleLabel->setFont(titleFont);
    titleLabel->setStyleSheet(QStringLiteral("color:white;"));
    titles->addWidget(titleLabel);
    auto *meta = new QHBoxLayout;
    meta->setSpacing(8);
    if (!artist.isEmpty())
        meta->addWidget(
                plainLabel(artist, monoFont(10), QStringLiteral("color:rgba(255,255,255,0.55);")));
    meta->addWidget(plainLabel(tr("%n slide(s)", nullptr, int(slideCount)), monoFont(10),
                               QStringLiteral("color:rgba(255,255,255,0.4);")));
    meta->addStretch();
    titles->addLayout(meta);
    row->addLayout(titles);
    row->addStretch();

    const bool numbers = QSettings().value(tileLabelsKey).toString() == QLatin1String("numbers");
    QMenu *labelsMenu = nullptr;
    QWidget *labels = pickerGroup(tr("Labels:"), numbers ? tr("Numbers") : tr("Sections"),
                                  tr("What each slide tile's caption shows"),
                                  QStringLiteral("songTileLabels"), &labelsMenu);
    const std::pair<QString, QString> labelModes[] = {
            {tr("Section names"), QStringLiteral("sections")},
            {tr("Numbers only"), QStringLiteral("numbers")},
    };
    for (const auto &[text, value] : labelModes) {
        QAction *action = labelsMenu->addAction(text);
        action->setCheckable(true);
        action->setChecked((value == QLatin1String("numbers")) == numbers);
        connect(action, &QAction::triggered, this, [this, value = value] {
            QSettings().setValue(tileLabelsKey, value);
            rebuildSoon();
        });
    }

    QMenu *creditMenu = nullptr;
    const SongCreditPlacement placement = m_songs.creditPlacement();
    QWidget *credit = pickerGroup(
            tr("Credit:"), creditPlacementText(placement),
            tr("Which slides show the song's CCLI credit (title, writers, ©, CCLI number)"),
            QStringLiteral("songCreditPlacement"), &creditMenu);
    for (SongCreditPlacement choice :
         {SongCreditPlacement::firstSlide, SongCreditPlacement::lastSlide,
          SongCreditPlacement::firstAndLast, SongCreditPlacement::everySlide,
          SongCreditPlacement::none}) {
        QAction *action = creditMenu->addAction(creditPlacementText(choice));
        action->setCheckable(true);
        action->setChecked(choice == placement);
        connect(action, &QAction::triggered, this,
                [this, choice] { m_songs.setCreditPlacement(choice); });
    }

    row->addWidget(labels);
    row->addWidget(credit);
    header->addHideable(labels);
    header->addHideable(credit);

    row->addSpacing(8);
    auto *pill = new ColumnCountPill(2, 8);
    pill->setValue(GridColumns::songColumns());
    connect(pill, &ColumnCountPill::valueChanged, this,
            [](int columns) { GridColumns::setSongColumns(columns); });
    row->addWidget(pill);
    row->addSpacing(8);
    row->addWidget(addToPlanButton());
    content->addWidget(header);
}

QWidget *SongWorkspace::pickerGroup(const QString &caption, const QString &text,
                                    const QString &toolTip, const QString &role, QMenu **menu)
{
    auto *group = new QWidget;
    group->setObjectName(QStringLiteral("SongPickerGroup"));
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(plainLabel(caption, uiFont(12),
                                 QStringLiteral("color:rgba(255,255,255,0.55);"
                                                "background:transparent;")));
    auto *button = new QToolButton;
    button->setProperty("qivRole", role);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(uiFont(12));
    button->setText(text);
    button->setToolTip(toolTip);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    button->setStyleSheet(
            QStringLiteral("QToolButton{color:white;background:%1;border:1px solid %2;"
                           "border-radius:4px;padding:4px 22px 4px 10px;text-align:left;}"
                           "QToolButton:hover{border-color:%3;}"
                           "QToolButton::menu-indicator{subcontrol-position:right center;"
                           "subcontrol-origin:padding;right:6px;width:10px;}")
                    .arg(QStringLiteral("#1a1a1a"), QStringLiteral("#2a2a2a"),
                         QStringLiteral("#c8102e")));
    *menu = new QMenu(button);
    button->setMenu(*menu);
    layout->addWidget(button);
    return group;
}

QToolButton *SongWorkspace::addToPlanButton()
{
    auto *button = new QToolButton;
    button->setObjectName(QStringLiteral("Primary"));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIcon(icon(QStringLiteral("record.circle"), Qt::white, 14));
    button->setText(tr("Add to Plan"));
    button->setFont(uiFont(13));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
            QStringLiteral("QToolButton#Primary{background:%1;color:white;border:none;"
                           "border-radius:8px;padding:8px 16px;}"
                           "QToolButton#Primary:hover{background:%2;}")
                    .arg(QStringLiteral("#c8102e"), QStringLiteral("#e8183a")));
    const QString id = m_shownSongId;
    connect(button, &QToolButton::clicked, this, [this, id] { m_engine->addSongToPlan(id); });
    return button;
}

void SongWorkspace::buildEmptyState(QVBoxLayout *content)
{
    content->setSpacing(12);
    content->addStretch();
    auto *glyph = new QLabel;
    glyph->setPixmap(iconPixmap(QStringLiteral("music.note.list"), QColor(255, 255, 255, 51), 44));
    glyph->setAlignment(Qt::AlignCenter);
    content->addWidget(glyph);
    QLabel *title = plainLabel(tr("Select a song from the Library"), uiFont(14),
                               QStringLiteral("color:rgba(255,255,255,0.5);"));
    title->setAlignment(Qt::AlignCenter);
    content->addWidget(title);
    QLabel *hint = plainLabel(
            tr("Click a song in the left sidebar to preview its slides here, then Add to Plan."),
            uiFont(11), QStringLiteral("color:rgba(255,255,255,0.35);"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setContentsMargins(32, 0, 32, 0);
    content->addWidget(hint);
    content->addStretch();
}

SongWorkspace::LiveView SongWorkspace::liveView() const
{
    LiveView view;
    view.blanked = m_engine->live().blank();
    if (const Cue *cue = m_engine->live().liveCue())
        view.cueId = cue->id;
    view.slideIndex = m_engine->live().slideIndex();
    if (!view.blanked && !view.cueId.isEmpty() && view.cueId == m_shownSongId) {
        const Slide shown = m_engine->live().displayedSlide();
        view.lines = shown.lines;
        view.sectionLabel = shown.sectionLabel;
    }
    return view;
}

bool SongWorkspace::isTileLive(const SongTile &tile, const LiveView &live) const
{
    if (live.blanked || live.cueId.isEmpty() || live.cueId != m_shownSongId)
        return false;
    if (tile.slideIndex != live.slideIndex)
        return false;
    return live.lines == tile.lines && live.sectionLabel == tile.sectionLabel;
}

void SongWorkspace::applyTileLiveState(const SongTile &tile, bool live)
{
    tile.card->setStyleSheet(
            QStringLiteral("QFrame#SongSlideTile{background:%1;border:%2px solid %3;"
                           "border-radius:%4px;}")
                    .arg(QStringLiteral("#1a1a1a"), QString::number(live ? 3 : 1),
                         live ? QStringLiteral("#c8102e") : QStringLiteral("#2a2a2a"),
                         QString::number(4)));
    QColor colour = tile.accentColor.isValid() ? tile.accentColor : QColor(Qt::black);
    colour.setAlphaF(live ? 1.0 : 0.75);
    tile.caption->setStyleSheet(
            QStringLiteral("#SongSlideCaption{background:%1;"
                           "border-bottom-left-radius:%2px;"
                           "border-bottom-right-radius:%2px;}")
                    .arg(colour.name(QColor::HexArgb), QString::number(live ? 1 : 3)));
    tile.thumbnail->setLive(live, false);
}

void SongWorkspace::updateLiveMarks()
{
    if (m_tiles.isEmpty())
        return;
    const LiveView live = liveView();
    for (const SongTile &tile : std::as_const(m_tiles)) {
        const bool now = isTileLive(tile, live);
        if (now != tile.thumbnail->isLive())
            applyTileLiveState(tile, now);
    }
}

} // namespace qiv
