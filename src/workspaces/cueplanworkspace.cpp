#include "workspaces/cueplanworkspace.h"

#include "engine/revozoruvengine.h"
#include "engine/servicescheduler.h"
#include "model/labelcase.h"
#include "model/sectionlabels.h"
#include "render/mediastill.h"
#include "render/renderfonts.h"
#include "render/widgets/slidecanvaswidget.h"
#include "ui/columncountpill.h"
#include "ui/elidelabel.h"
#include "ui/fitrow.h"
#include "ui/fonts.h"
#include "ui/gridcolumns.h"
#include "ui/icons.h"
#include "ui/labels.h"
#include "workspaces/panelhelpers.h"
#include "workspaces/slidetables.h"
#include "workspaces/slidethumbwidget.h"

#include <QActionGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace qiv {

namespace {

const QColor accent(200, 16, 46);
const QString accentName = QStringLiteral("#c8102e");
const QString accentHoverName = QStringLiteral("#e8183a");
const QString ruleName = QStringLiteral("#2a2a2a");

QFrame *rule()
{
    auto *line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:%1;").arg(ruleName));
    return line;
}

QString shortcutText(const char *keys)
{
    return shortcutLabel(
            QKeySequence(QString::fromLatin1(keys)).toString(QKeySequence::PortableText));
}

QToolButton *runButton(const QString &text, const char *objectName, int pixelSize)
{
    auto *button = new QToolButton;
    button->setObjectName(QString::fromLatin1(objectName));
    button->setText(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(monoFont(pixelSize, 1));
    return button;
}

QLabel *pictureLabel(const QPixmap &pixmap)
{
    auto *label = new QLabel;
    label->setPixmap(pixmap);
    label->setStyleSheet(QStringLiteral("background:transparent;"));
    return label;
}

// The slides of a cue in playing order; none for a missing cue.
QList<Slide> playedSlides(const Cue *cue)
{
    return cue ? LiveModel::slidesForCue(*cue) : QList<Slide>();
}

Slide blankSlide()
{
    Slide slide;
    slide.kind = SlideKind::blank;
    return slide;
}

} // namespace

void RunTile::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && onClick)
        onClick();
}

CuePlanWorkspace::CuePlanWorkspace(RevozoruvEngine *engine, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_runningOrder(&engine->runningOrder())
    , m_live(&engine->live())
{
    setObjectName(QStringLiteral("CenterStage"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#CenterStage{background:%1;}").arg(QStringLiteral("#0f0f0f")));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Run bar.
    auto *bar = new QWidget;
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 8, 16, 8);
    barRow->setSpacing(12);
    m_goOnAir = runButton(tr("GO ON AIR"), "GoOnAir", 12);
    m_goOnAir->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_goOnAir->setIcon(icon(QStringLiteral("dot.radiowaves.left.and.right"), Qt::white, 13));
    m_goOnAir->setIconSize(QSize(13, 13));
    m_goOnAir->setToolTip(tr("Take the order of service live from the top (%1)")
                                  .arg(shortcutText("Ctrl+Shift+G")));
    m_goOnAir->setStyleSheet(
            QStringLiteral("QToolButton#GoOnAir{background:%1;color:white;border:none;"
                           "border-radius:6px;padding:6px 14px;} "
                           "QToolButton#GoOnAir:hover{background:%2;}")
                    .arg(accentName, accentHoverName));
    m_hold = runButton(tr("HOLD"), "MenuPill", 11);
    m_hold->setToolTip(tr("Hold / resume — suspends auto-advance (%1)")
                               .arg(shortcutText("Ctrl+Shift+P")));
    m_next = runButton(tr("NEXT"), "MenuPill", 11);
    m_end = runButton(tr("END SERVICE"), "MenuPill", 11);
    m_end->setToolTip(tr("Clear the live output, back to pre-service (%1)")
                              .arg(shortcutText("Ctrl+Shift+X")));
    barRow->addWidget(m_goOnAir);
    barRow->addWidget(m_hold);
    barRow->addWidget(m_next);
    barRow->addWidget(m_end);

    // Timing block.
    m_timing = new QWidget;
    auto *timingColumn = new QVBoxLayout(m_timing);
    timingColumn->setContentsMargins(0, 0, 0, 0);
    timingColumn->setSpacing(1);
    auto *timingRow = new QHBoxLayout;
    timingRow->setContentsMargins(0, 0, 0, 0);
    timingRow->setSpacing(8);
    m_itemTime = new QLabel;
    m_itemTime->setFont(monoFont(12));
    m_itemTime->setToolTip(tr("This item's time so far, against its planned length"));
    m_showTime = new QLabel;
    m_showTime->setFont(monoFont(10));
    m_showTime->setToolTip(tr("The show against its plan: items that ran over or under, and "
                              "this one once it passes its planned length"));
    m_outlook = new QLabel;
    m_outlook->setFont(monoFont(9, 1));
    m_outlook->setToolTip(tr("When the show ends if every remaining item runs to plan"));
    timingRow->addWidget(m_itemTime);
    timingRow->addWidget(m_showTime);
    timingRow->addStretch();
    timingColumn->addLayout(timingRow);
    timingColumn->addWidget(m_outlook);
    m_timingTimer = new QTimer(this);
    m_timingTimer->setInterval(1000);
    connect(m_timingTimer, &QTimer::timeout, this, &CuePlanWorkspace::refreshTimingStrip);
    barRow->addWidget(m_timing);

    m_summary = new QLabel;
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setFont(uiFont(12));
    m_summary->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.6);"));
    barRow->addWidget(m_summary);
    barRow->addStretch();

    // Schedule button.
    m_schedule = runButton(tr("Schedule…"), "MenuPill", 10);
    m_schedule->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_schedule->setIcon(icon(QStringLiteral("calendar.badge.clock"), QColor(255, 255, 255, 178), 12));
    m_schedule->setIconSize(QSize(12, 12));
    m_schedule->setToolTip(tr("Schedule an automatic On Air start"));
    barRow->addWidget(m_schedule);
    outer->addWidget(bar);
    outer->addWidget(rule());

    // Now strip.
    m_nowStrip = new QWidget;
    auto *stripRow = new QHBoxLayout(m_nowStrip);
    stripRow->setContentsMargins(0, 12, 0, 12);
    stripRow->setSpacing(16);
    stripRow->addStretch();
    QFrame *nowFrame = nullptr;
    stripRow->addWidget(makeStripTile(tr("PREV"), false, &m_prevCanvas, &m_prevFrame));
    stripRow->addWidget(makeStripTile(tr("NOW"), true, &m_nowCanvas, &nowFrame));
    stripRow->addWidget(makeStripTile(tr("NEXT"), false, &m_nextCanvas, &m_nextFrame));
    stripRow->addStretch();
    for (QFrame *frame : {m_prevFrame, m_nextFrame}) {
        frame->installEventFilter(this);
        frame->setCursor(Qt::PointingHandCursor);
    }
    m_nowStrip->hide();
    outer->addWidget(m_nowStrip);
    outer->addWidget(rule());

    // Run sheet header with the status pill.
    auto *sheetHeader = new QWidget;
    auto *sheetRow = new QHBoxLayout(sheetHeader);
    sheetRow->setContentsMargins(24, 16, 24, 12);
    sheetRow->setSpacing(8);
    sheetRow->addWidget(pictureLabel(iconPixmap(QStringLiteral("list.bullet.rectangle"), accent, 13)));
    sheetRow->addWidget(monoLabel(tr("RUN SHEET"), 11, 2, QColor(255, 255, 255, 140), false));
    sheetRow->addStretch();
    m_pill = new QWidget;
    auto *pillRow = new QHBoxLayout(m_pill);
    pillRow->setContentsMargins(8, 3, 8, 3);
    pillRow->setSpacing(4);
    m_pillDot = new QLabel(QStringLiteral("●"));
    m_pillWord = monoLabel(QString(), 9, 1, Qt::white, false);
    pillRow->addWidget(m_pillDot);
    pillRow->addWidget(m_pillWord);
    sheetRow->addWidget(m_pill);
    outer->addWidget(sheetHeader);

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    m_content = new QWidget;
    scroll->setWidget(m_content);
    outer->addWidget(scroll, 1);
    outer->addWidget(rule());

    // Next-up bar.
    m_nextUp = new QWidget;
    m_nextUp->setAttribute(Qt::WA_StyledBackground, true);
    m_nextUp->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#080808")));
    auto *nextRow = new QHBoxLayout(m_nextUp);
    nextRow->setContentsMargins(24, 12, 24, 12);
    nextRow->setSpacing(12);
    m_nextUpHeading = monoLabel(tr("NEXT UP"), 11, 2, accent, false);
    m_nextUpHeading->setObjectName(QStringLiteral("NextUpHeading"));
    m_nextUpText = new QLabel;
    m_nextUpText->setTextFormat(Qt::PlainText);
    m_nextUpText->setFont(uiFont(14));
    m_nextUpText->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.75);"));
    nextRow->addWidget(m_nextUpHeading);
    nextRow->addWidget(m_nextUpText);
    nextRow->addStretch();
    m_nextUp->hide();
    outer->addWidget(m_nextUp);

    connect(m_goOnAir, &QToolButton::clicked, m_engine, &RevozoruvEngine::startService);
    connect(m_hold, &QToolButton::clicked, m_engine, &RevozoruvEngine::togglePauseService);
    connect(m_next, &QToolButton::clicked, m_live, &LiveModel::nextOrStepVerse);
    connect(m_end, &QToolButton::clicked, m_engine, &RevozoruvEngine::endService);
    connect(m_engine, &RevozoruvEngine::serviceStateChanged, this, &CuePlanWorkspace::syncRunBar);
    connect(m_live, &LiveModel::liveChangedAfterOutputs, this, &CuePlanWorkspace::rebuild);
    connect(m_engine, &RevozoruvEngine::themeChanged, this, &CuePlanWorkspace::rebuild);
    connect(m_runningOrder, &RunningOrderModel::presentationChanged, this,
            &CuePlanWorkspace::rebuild);
    connect(&m_engine->mediaModel(), &MediaLibraryModel::mediaChanged, this, [this] {
        m_stills.clear();
        m_sheetKey.clear();
        rebuild();
    });
    connect(GridColumns::instance(), &GridColumns::songColumnsChanged, this,
            [this] { QTimer::singleShot(0, this, &CuePlanWorkspace::rebuild); });

    auto *scheduleTimer = new QTimer(m_schedule);
    scheduleTimer->setInterval(1000);
    connect(scheduleTimer, &QTimer::timeout, this, &CuePlanWorkspace::refreshScheduleButton);
    scheduleTimer->start();
    connect(ServiceScheduler::instance(), &ServiceScheduler::scheduleChanged, m_schedule,
            [this] { refreshScheduleButton(); });
    connect(m_runningOrder, &RunningOrderModel::presentationChanged, m_schedule,
            [this] { refreshScheduleButton(); });
    refreshScheduleButton();
    connect(m_schedule, &QToolButton::clicked, this, &CuePlanWorkspace::scheduleButtonClicked);

    syncRunBar();
    rebuild();
}

QWidget *CuePlanWorkspace::makeStripTile(const QString &caption, bool live,
                                         SlideCanvasWidget **canvas, QFrame **frame)
{
    auto *tile = new QWidget;
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("NowStripFrame"));
    box->setFixedSize(128, 72);
    // Scoped to the frame: the badge is a QFrame too.
    box->setStyleSheet(QStringLiteral("QFrame#NowStripFrame{border:%1px solid %2;border-radius:4px;"
                                      "background:%3;}")
                               .arg(live ? 2 : 1)
                               .arg(live ? accentName : ruleName, QStringLiteral("#0f0f0f")));
    auto *inner = new QVBoxLayout(box);
    inner->setContentsMargins(0, 0, 0, 0);
    auto *slideCanvas = new SlideCanvasWidget;
    // Scaled down to the frame, never cropped by it.
    slideCanvas->setMinimumSize(1, 1);
    slideCanvas->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    slideCanvas->setTheme(m_engine->themeModel().activeTheme());
    slideCanvas->setDeferredPictures(true);
    inner->addWidget(slideCanvas);
    if (live) {
        auto *badge = new QLabel(tr("LIVE"), box);
        badge->setFont(monoFont(8, 1));
        badge->setStyleSheet(QStringLiteral("color:white;background:%1;border-radius:3px;"
                                            "padding:1px 4px;")
                                     .arg(accentName));
        badge->adjustSize();
        badge->move(5, 5);
        badge->raise();
    }
    column->addWidget(box, 0, Qt::AlignHCenter);
    column->addWidget(monoLabel(caption, 8, 1.5, QColor(255, 255, 255, live ? 230 : 102), false), 0,
                      Qt::AlignHCenter);
    *canvas = slideCanvas;
    *frame = box;
    return tile;
}

bool CuePlanWorkspace::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && (watched == m_prevFrame || watched == m_nextFrame)) {
        if (watched == m_prevFrame)
            m_live->previous();
        else
            m_live->next();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CuePlanWorkspace::syncRunBar()
{
    const ServiceState state = m_engine->serviceState();
    const bool started = state != ServiceState::idle;
    m_goOnAir->setVisible(!started);
    m_hold->setVisible(started);
    m_next->setVisible(started);
    m_end->setVisible(started);
    m_hold->setText(state == ServiceState::paused ? tr("RESUME") : tr("HOLD"));
    const bool timing = started && m_engine->cueTimingLog().running;
    m_timing->setVisible(timing);
    if (timing) {
        refreshTimingStrip();
        m_timingTimer->start();
    } else {
        m_timingTimer->stop();
    }
}

QString CuePlanWorkspace::cueKindIconName(int kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("music.note");
    case 1:
        return QStringLiteral("book.closed");
    case 2:
        return QStringLiteral("photo");
    case 8:
        return QStringLiteral("hands.sparkles");
    case 9:
        return QStringLiteral("dollarsign.circle");
    case 10:
        return QStringLiteral("timer");
    default:
        return QStringLiteral("rectangle.on.rectangle");
    }
}

QString CuePlanWorkspace::slideSummaryText(const Slide &slide)
{
    switch (slide.kind) {
    case SlideKind::text:
        return slide.lines.join(QLatin1Char(' '));
    case SlideKind::scripture:
        return slide.verses.join(QLatin1Char(' '));
    case SlideKind::image:
        return tr("Image");
    case SlideKind::video:
        return tr("Video");
    default:
        return tr("(blank)");
    }
}

QPixmap CuePlanWorkspace::mediaStill(const Slide &slide)
{
    const QString key = QString::number(int(slide.kind)) + QLatin1Char('|') + slide.source;
    const auto found = m_stills.constFind(key);
    if (found != m_stills.constEnd())
        return *found;
    const QPixmap still = slideMediaStill(m_engine, slide, 160);
    m_stills.insert(key, still);
    return still;
}

void CuePlanWorkspace::rebuild()
{
    const QList<Cue> &cues = m_runningOrder->cues();
    // Summary.
    const int n = int(cues.size());
    int autoCount = 0;
    qint64 planned = 0;
    for (const Cue &cue : cues) {
        if (cue.autoAdvanceSeconds > 0)
            ++autoCount;
        if (cue.plannedSeconds > 0)
            planned += cue.plannedSeconds;
    }
    QString summary;
    if (n == 0)
        summary = tr("No items in the order of service yet");
    else if (autoCount == 0)
        summary = tr("%n item(s)", nullptr, int(n));
    else
        summary = tr("%n item(s) · %1 auto-advance", nullptr, int(n)).arg(autoCount);
    if (planned >= 1)
        summary += QStringLiteral(" · ") + tr("%1 planned").arg(formatClock(double(planned)));
    m_summary->setText(summary);

    const Cue *live = m_live->liveCue();
    const int liveSlide = m_live->slideIndex();
    const QList<Slide> slides = playedSlides(live);
    // What Right puts up: a slide of the live cue, the next cue, or the verse a reading steps
    // on to.
    const std::optional<NextStep> ahead = live ? m_live->nextStep() : std::nullopt;

    // Now strip.
    if (live) {
        for (SlideCanvasWidget *canvas : {m_prevCanvas, m_nowCanvas, m_nextCanvas})
            canvas->setTheme(m_engine->themeModel().activeTheme());
        m_nowCanvas->setSlide(m_live->displayedSlide());
        m_prevCanvas->setSlide(liveSlide >= 1 && liveSlide - 1 < slides.size()
                                       ? slides.at(liveSlide - 1)
                                       : blankSlide());
        m_nextCanvas->setSlide(ahead && ahead->slide ? *ahead->slide : blankSlide());
    }
    m_nowStrip->setVisible(live != nullptr);

    // Next-up bar.
    if (live) {
        QString heading;
        QString text;
        if (ahead && ahead->slide) {
            if (!ahead->sameCue)
                heading = upperCaseLabel(ahead->cue.title);
            text = slideSummaryText(*ahead->slide);
        }
        if (heading.isEmpty() && text.isEmpty()) {
            m_nextUpHeading->setText(tr("NEXT UP"));
            m_nextUpText->setText(tr("End of plan"));
            m_nextUpText->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.4);"));
        } else {
            m_nextUpHeading->setText(heading.isEmpty() ? tr("NEXT UP") : heading);
            m_nextUpText->setText(text);
            m_nextUpText->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.75);"));
        }
    }
    m_nextUp->setVisible(live != nullptr);

    // Status pill.
    QString word;
    QColor colour;
    if (m_live->blank()) {
        word = tr("BLANKED");
        colour = QColor(245, 158, 11);
    } else if (live) {
        word = tr("LIVE");
        colour = QColor(34, 197, 94);
    } else {
        word = tr("IDLE");
        colour = QColor(255, 255, 255, 102);
    }
    m_pillWord->setText(word);
    m_pillDot->setStyleSheet(
            QStringLiteral("color:%1;font-size:9px;").arg(colour.name(QColor::HexArgb)));
    QColor pillBack = colour;
    pillBack.setAlpha(46);
    m_pill->setStyleSheet(QStringLiteral("background:%1;border-radius:9px;")
                                  .arg(pillBack.name(QColor::HexArgb)));

    // Content. With the same slides and columns only the tiles whose live mark moved are
    // built again.
    if (live) {
        const int columns = GridColumns::songColumns();
        const QByteArray key
                = (live->id + QLatin1Char('|') + live->title).toUtf8() + '|'
                  + QByteArray::number(int(live->kind)) + '|' + QByteArray::number(columns) + '|'
                  + slideListKey(slides, m_engine->themeModel().themeById(live->themeID));
        if (key == m_sheetKey && m_grid && m_tiles.size() == slides.size()) {
            for (int i : {m_sheetLive, liveSlide}) {
                if (i < 0 || i >= m_tiles.size())
                    continue;
                QWidget *old = m_tiles.at(i);
                m_grid->removeWidget(old);
                old->hide();
                old->deleteLater();
                QWidget *tile = buildRunTile(slides.at(i), i, i == liveSlide, live->themeID);
                m_grid->addWidget(tile, i / columns, i % columns);
                m_tiles[i] = tile;
            }
            m_sheetLive = liveSlide;
            return;
        }
        m_sheetKey = key;
    } else {
        m_sheetKey.clear();
    }
    m_sheetLive = liveSlide;
    m_tiles.clear();
    m_grid = nullptr;
    if (QLayout *old = m_content->layout()) {
        clearLayout(old);
        delete old;
    }
    auto *layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    if (live) {
        const int columns = GridColumns::songColumns();
        auto *header = new FitRow;
        header->setObjectName(QStringLiteral("SlideGridHeader"));
        auto *headerRow = new QHBoxLayout(header);
        headerRow->setContentsMargins(0, 0, 0, 0);
        headerRow->setSpacing(8);
        headerRow->addWidget(pictureLabel(iconPixmap(cueKindIconName(int(live->kind)), accent, 15)));
        auto *title = new ElideLabel(upperCaseLabel(live->title));
        title->setTextFormat(Qt::PlainText);
        title->setFont(uiFontSemibold(18));
        title->setStyleSheet(QStringLiteral("color:white;"));
        headerRow->addWidget(title);
        QLabel *count = monoLabel(QStringLiteral("%1 %2").arg(slides.size()).arg(
                                          live->kind == CueKind::song ? QStringLiteral("sections")
                                                                      : QStringLiteral("slides")),
                                  11, 0, QColor(255, 255, 255, 115), false);
        count->setObjectName(QStringLiteral("RunSheetCount"));
        headerRow->addWidget(count);
        header->addHideable(count);
        headerRow->addStretch();
        auto *pill = new ColumnCountPill(2, 8);
        pill->setValue(columns);
        connect(pill, &ColumnCountPill::valueChanged, this,
                [](int value) { GridColumns::setSongColumns(value); });
        headerRow->addWidget(pill);
        layout->addWidget(header);

        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(12);
        for (int c = 0; c < columns; ++c)
            grid->setColumnStretch(c, 1);
        for (int i = 0; i < slides.size(); ++i) {
            QWidget *tile = buildRunTile(slides.at(i), i, i == liveSlide, live->themeID);
            grid->addWidget(tile, i / columns, i % columns);
            m_tiles.append(tile);
        }
        layout->addLayout(grid);
        m_grid = grid;
    } else {
        auto *card = new QWidget;
        card->setObjectName(QStringLiteral("RunSheetEmpty"));
        card->setAttribute(Qt::WA_StyledBackground, true);
        card->setStyleSheet(QStringLiteral("#RunSheetEmpty{background:rgba(26,26,26,0.5);border-radius:8px;}"));
        auto *cardColumn = new QVBoxLayout(card);
        cardColumn->setContentsMargins(24, 24, 24, 24);
        cardColumn->setSpacing(12);
        cardColumn->addWidget(pictureLabel(iconPixmap(QStringLiteral("play.rectangle"),
                                                      QColor(255, 255, 255, 64), 28)));
        auto *heading = new QLabel(tr("Nothing live yet"));
        heading->setFont(uiFontSemibold(22));
        heading->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.75);"));
        cardColumn->addWidget(heading);
        auto *note = new QLabel(tr("Click a cue in the sidebar to go live, drop one in from the "
                                   "Library workspace, or use \"Add Cue\" at the bottom of the rail "
                                   "to create one."));
        note->setWordWrap(true);
        note->setFont(uiFont(13));
        note->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.45);"));
        cardColumn->addWidget(note);
        layout->addWidget(card);
    }
    layout->addStretch();
}

QWidget *CuePlanWorkspace::buildRunTile(const Slide &slide, int index, bool live,
                                        const QString &themeId)
{
    auto *tile = new RunTile;
    tile->setObjectName(QStringLiteral("RunTile"));
    tile->setProperty("live", live);
    tile->setProperty("index", index);
    tile->setCursor(Qt::PointingHandCursor);
    tile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    tile->setMinimumHeight(128);
    const int border = live ? 3 : 1;
    tile->setStyleSheet(QStringLiteral("QFrame#RunTile{background:%1;border:%2px solid %3;"
                                       "border-radius:%4px;}")
                                .arg(live ? QStringLiteral("rgba(200,16,46,0.28)")
                                          : QStringLiteral("#1a1a1a"))
                                .arg(border)
                                .arg(live ? accentName : ruleName)
                                .arg(8));
    const QColor section = slideSectionColor(slide.sectionLabel);
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *band = new QFrame;
    band->setFixedWidth(4);
    band->setStyleSheet(QStringLiteral("background:%1;border-top-left-radius:%2px;"
                                       "border-bottom-left-radius:%2px;")
                                .arg(section.name())
                                .arg(8 - border));
    row->addWidget(band);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    body->setSpacing(6);
    row->addLayout(body, 1);

    auto *first = new QHBoxLayout;
    first->setSpacing(6);
    first->addWidget(monoLabel(QString::number(index + 1), 10, 0, QColor(255, 255, 255, 128), false));
    auto *dot = new QLabel;
    dot->setFixedSize(6, 6);
    dot->setStyleSheet(QStringLiteral("background:%1;border-radius:3px;").arg(section.name()));
    first->addWidget(dot);
    if (!slide.sectionLabel.isEmpty()) {
        QLabel *label = monoLabel(upperCaseLabel(shownSectionLabel(slide.sectionLabel)), 10, 1,
                                  section, false);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        first->addWidget(label, 1);
    } else {
        first->addStretch();
    }
    if (live) {
        QLabel *badge = monoLabel(tr("LIVE"), 9, 0, Qt::white, false);
        badge->setStyleSheet(QStringLiteral("color:white;background:%1;border-radius:7px;"
                                            "padding:1px 5px;")
                                     .arg(accentName));
        badge->setMinimumWidth(badge->sizeHint().width());
        first->addWidget(badge);
    }
    body->addLayout(first);

    if (slide.kind == SlideKind::image || slide.kind == SlideKind::video) {
        auto *media = new QLabel;
        media->setObjectName(QStringLiteral("RunTileMedia"));
        media->setWordWrap(true);
        QFont font(QStringLiteral("Geist"));
        font.setPixelSize(13);
        font.setStyleHint(QFont::SansSerif);
        media->setFont(font);
        media->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.85);background:transparent;"));
        media->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const QPixmap still = mediaStill(slide);
        if (still.isNull()) {
            media->setTextFormat(Qt::PlainText);
            media->setText(slideSummaryText(slide));
        } else {
            media->setPixmap(still);
        }
        body->addWidget(media, 1);
    } else {
        auto *thumb = new SlideThumbWidget(slide, m_engine->themeModel().themeById(themeId));
        thumb->setCornerRadius(4);
        body->addWidget(thumb, 1);
        tile->setToolTip(plainTextToolTip(slideSummaryText(slide)));
    }

    tile->onClick = [this, index] { m_live->goLive(m_live->cueIndex(), index); };
    tile->setContextMenuPolicy(Qt::CustomContextMenu);
    const QString slideId = slide.id;
    const QString trigger = slide.playlistTrigger;
    connect(tile, &QWidget::customContextMenuRequested, this,
            [this, tile, slideId, trigger](const QPoint &pos) {
                const QPoint global = tile->mapToGlobal(pos);
                QTimer::singleShot(0, this, [this, slideId, trigger, global] {
                    showSlidePlaylistMenu(slideId, trigger, global);
                });
            });
    return tile;
}

void CuePlanWorkspace::showSlidePlaylistMenu(const QString &slideId, const QString &currentTrigger,
                                             const QPoint &globalPos)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("SlidePlaylistMenu"));
    QMenu *sub = menu.addMenu(tr("Start Media Playlist"));
    auto *group = new QActionGroup(sub);
    QAction *none = sub->addAction(tr("None"));
    none->setCheckable(true);
    none->setChecked(currentTrigger.isEmpty());
    group->addAction(none);
    connect(none, &QAction::triggered, this,
            [this, slideId] { m_runningOrder->setSlidePlaylistTrigger(slideId, QString()); });
    bool first = true;
    for (const MediaPlaylist &node : m_engine->mediaModel().playlists()) {
        if (node.kind == MediaPlaylistKind::folder)
            continue;
        if (first)
            sub->addSeparator();
        first = false;
        QAction *action = sub->addAction(menuText(node.name));
        action->setCheckable(true);
        action->setChecked(node.id == currentTrigger);
        group->addAction(action);
        const QString nodeId = node.id;
        connect(action, &QAction::triggered, this, [this, slideId, nodeId] {
            m_runningOrder->setSlidePlaylistTrigger(slideId, nodeId);
        });
    }
    menu.exec(globalPos);
}

void CuePlanWorkspace::refreshTimingStrip()
{
    if (!m_timing->isVisible())
        return;
    const qint64 nowMs = m_engine->clock();
    const ServiceTiming timing = m_engine->serviceTiming(nowMs);
    const ServiceTimingRow *current = nullptr;
    for (const ServiceTimingRow &row : timing.rows) {
        if (row.isCurrent) {
            current = &row;
            break;
        }
    }
    if (!current) {
        m_itemTime->hide();
    } else {
        m_itemTime->show();
        m_itemTime->setText(current->plannedSeconds < 1
                                    ? formatClock(current->actualSeconds)
                                    : QStringLiteral("%1 / %2").arg(
                                              formatClock(current->actualSeconds),
                                              formatClock(current->plannedSeconds)));
        const bool over = current->plannedSeconds > 0
                          && current->actualSeconds > current->plannedSeconds;
        setStyleSheetWhenChanged(m_itemTime, QStringLiteral("color:%1;").arg(
                over ? accentName : QStringLiteral("rgba(255,255,255,0.85)")));
    }

    const double o = timing.overUnderSeconds;
    QString text;
    QString colour;
    QString back;
    if (std::fabs(o) < 5) {
        text = tr("ON TIME");
        colour = QStringLiteral("rgba(255,255,255,0.6)");
        back = QStringLiteral("rgba(0,0,0,0.3)");
    } else {
        const double r = std::round(o);
        if (r > 0) {
            text = QStringLiteral("+") + formatClock(r);
            colour = QStringLiteral("white");
            back = accentName;
        } else {
            text = QStringLiteral("\u2212") + formatClock(r);
            colour = QStringLiteral("rgba(0,0,0,0.85)");
            back = QStringLiteral("rgba(76,217,100,0.85)");
        }
    }
    m_showTime->setText(text);
    setStyleSheetWhenChanged(
            m_showTime,
            QStringLiteral("color:%1;background:%2;border-radius:9px;padding:2px 8px;")
                    .arg(colour, back));

    QStringList parts;
    const bool overBy = timing.currentRemainingSeconds && *timing.currentRemainingSeconds < 0;
    if (timing.currentRemainingSeconds)
        parts.append(overBy ? tr("OVER BY %1").arg(formatClock(-*timing.currentRemainingSeconds))
                            : tr("NEXT IN %1").arg(formatClock(*timing.currentRemainingSeconds)));
    if (timing.endsAtMs)
        parts.append(tr("ENDS %1").arg(QLocale().toString(
                QDateTime::fromMSecsSinceEpoch(*timing.endsAtMs).time(), QLocale::ShortFormat)));
    parts.append(tr("ELAPSED %1").arg(formatClock(timing.elapsedSeconds)));
    m_outlook->setText(parts.join(QStringLiteral(" · ")));
    setStyleSheetWhenChanged(m_outlook, QStringLiteral("color:%1;").arg(
            overBy ? accentName : QStringLiteral("rgba(255,255,255,0.5)")));
}

void CuePlanWorkspace::refreshScheduleButton()
{
    const std::optional<QDateTime> start = ServiceScheduler::scheduledStart();
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(m_engine->clock());
    if (start && *start > now) {
        const qint64 s = now.secsTo(*start);
        const QString countdown
                = s < 3600 ? QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'))
                           : QStringLiteral("%1h %2m").arg(s / 3600).arg((s % 3600) / 60, 2, 10,
                                                                          QLatin1Char('0'));
        const QString planId = ServiceScheduler::scheduledTemplate();
        QString planName;
        for (const ServiceTemplate &plan : m_runningOrder->presentation().serviceTemplates) {
            if (plan.id == planId) {
                planName = plan.name;
                break;
            }
        }
        QString text = tr("Auto-start in %1").arg(countdown);
        if (!planName.isEmpty())
            text += QStringLiteral("  ·  ") + upperCaseLabel(planName);
        m_schedule->setProperty("armed", true);
        m_schedule->setText(menuText(text));
        m_schedule->setToolTip(tr("Cancel scheduled auto-start"));
    } else {
        m_schedule->setProperty("armed", false);
        m_schedule->setText(tr("Schedule…"));
        m_schedule->setToolTip(tr("Schedule an automatic On Air start"));
    }
}

void CuePlanWorkspace::scheduleButtonClicked()
{
    if (m_schedule->property("armed").toBool()) {
        ServiceScheduler::clearSchedule();
        return;
    }
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ScheduleOnAirDialog"));
    dialog.setWindowTitle(tr("Schedule On Air"));
    dialog.setStyleSheet(QStringLiteral("QDialog{background:%1;}QLabel{color:white;}")
                                 .arg(QStringLiteral("#0f0f0f")));
    dialog.setFixedWidth(360);
    auto *column = new QVBoxLayout(&dialog);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(monoLabel(tr("SCHEDULE AUTO-START"), 11, 2, accent, false));
    auto *form = new QFormLayout;
    form->setSpacing(8);
    const QDateTime built = QDateTime::fromMSecsSinceEpoch(m_engine->clock());
    auto *edit = new QDateTimeEdit(built.addSecs(3600));
    edit->setObjectName(QStringLiteral("ScheduleStartAt"));
    edit->setCalendarPopup(true);
    edit->setMinimumDateTime(built);
    edit->setDisplayFormat(QStringLiteral("ddd d MMM  ·  h:mm AP"));
    edit->setFont(uiFont(13));
    edit->setStyleSheet(QStringLiteral("QDateTimeEdit{background:%1;color:white;border:1px solid %2;"
                                       "border-radius:4px;padding:6px 10px;}")
                                .arg(QStringLiteral("#1a1a1a"), ruleName));
    form->addRow(tr("Start at"), edit);
    QComboBox *plans = nullptr;
    const QList<ServiceTemplate> &templates = m_runningOrder->presentation().serviceTemplates;
    if (!templates.isEmpty()) {
        plans = new QComboBox;
        plans->setObjectName(QStringLiteral("SchedulePlan"));
        plans->addItem(tr("Current order"), QString());
        for (const ServiceTemplate &plan : templates)
            plans->addItem(plan.name, plan.id);
        plans->setCurrentIndex(1);
        form->addRow(tr("Plan"), plans);
    }
    column->addLayout(form);
    auto *note = new QLabel(tr("QIV will take this order of service On Air automatically at the "
                               "chosen time."));
    note->setWordWrap(true);
    note->setFont(uiFont(11));
    note->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.5);"));
    column->addWidget(note);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Set Auto-start"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    column->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QDateTime chosen = edit->dateTime();
    if (chosen <= QDateTime::fromMSecsSinceEpoch(m_engine->clock()))
        return;
    ServiceScheduler::setSchedule(chosen, plans ? plans->currentData().toString() : QString());
}

} // namespace qiv
