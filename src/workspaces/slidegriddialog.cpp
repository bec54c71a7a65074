/*
 * Shows the slides of one cue as clickable tiles and takes the clicked one live. The constructor
 * reads the cue, its slides and the theme once, so later edits do not appear in an open dialog.
 * relayoutTiles arranges the same tiles anew whenever the column pill changes. takeLive searches
 * for the cue and slide by id at the time of the click, so it does not depend on positions seen at
 * opening. Without an engine or a matching cue the grid is empty.
 */
#include "workspaces/slidegriddialog.h"

#include "engine/revozoruvengine.h"
#include "model/labelcase.h"
#include "model/sectionlabels.h"
#include "render/widgets/slidecanvaswidget.h"
#include "ui/columncountpill.h"
#include "ui/fonts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace qiv {

namespace {

QFrame *gridDivider()
{
    auto *line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:%1;").arg(QStringLiteral("#2a2a2a")));
    return line;
}

} // namespace

SlideGridDialog::SlideGridDialog(RevozoruvEngine *engine, const QString &cueId, QWidget *parent)
    : QDialog(parent), m_engine(engine), m_cueId(cueId)
{
    setWindowTitle(tr("Slide Grid"));
    setMinimumSize(900, 620);
    setStyleSheet(QStringLiteral("QDialog{background:%1;}").arg(QStringLiteral("#080808")));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Null when the id is unknown; the title then falls back to the dialog's name and the slide
    // list is empty.
    const Cue *cue = m_engine ? m_engine->runningOrder().find(cueId) : nullptr;
    if (m_engine) {
        const QList<Cue> &cues = m_engine->runningOrder().cues();
        for (int i = 0; i < cues.size(); ++i) {
            if (cues.at(i).id == cueId) {
                // takeLive uses this only to tell whether the cue was found at opening; the index
                // itself is looked up again there.
                m_cueIndex = i;
                break;
            }
        }
    }
    const QList<Slide> slides = cue ? cue->slides : QList<Slide>();

    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("RightPanel"));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(24, 16, 24, 12);
    auto *title = new QLabel(cue ? cue->title : tr("Slide Grid"));
    title->setTextFormat(Qt::PlainText);
    QFont titleFont(QStringLiteral("Geist"));
    titleFont.setPixelSize(20);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color:white;"));
    headerRow->addWidget(title);
    headerRow->addSpacing(8);
    auto *count = new QLabel(tr("%n slide(s)", nullptr, int(slides.size())));
    count->setObjectName(QStringLiteral("SlideGridCount"));
    count->setFont(monoFont(10, 1));
    count->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.4);"));
    headerRow->addWidget(count);
    headerRow->addStretch();
    m_pill = new ColumnCountPill(1, 6);
    // Set before the signal is connected, so the first arrangement comes from the direct
    // relayoutTiles call below.
    m_pill->setValue(3);
    headerRow->addWidget(m_pill);
    layout->addWidget(header);
    layout->addWidget(gridDivider());

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("RightPanel"));
    m_grid = new QGridLayout(body);
    m_grid->setContentsMargins(24, 24, 24, 24);
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(16);
    const Theme theme = m_engine ? m_engine->themeModel().activeTheme() : Theme();
    for (int i = 0; i < slides.size(); ++i) {
        const Slide &slide = slides.at(i);
        auto *tile = new QToolButton;
        tile->setObjectName(QStringLiteral("SlideTile"));
        tile->setCursor(Qt::PointingHandCursor);
        tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // A tool button works out its size from its own icon and text and ignores the layout
        // placed inside it, so the height must be given. Canvas 150, margins 12 and spacing 6 make
        // 168, which leaves 28 pixels for the label.
        tile->setMinimumHeight(196);
        tile->setStyleSheet(QStringLiteral("QToolButton#SlideTile{background:transparent;"
                                           "border:1px solid %1;border-radius:8px;padding:6px;}"
                                           "QToolButton#SlideTile:hover{border-color:%2;}")
                                    .arg(QStringLiteral("#2a2a2a"), QStringLiteral("#c8102e")));
        auto *tileLayout = new QVBoxLayout(tile);
        tileLayout->setContentsMargins(6, 6, 6, 6);
        tileLayout->setSpacing(6);
        auto *canvas = new SlideCanvasWidget;
        canvas->setTheme(theme);
        canvas->setSlide(slide);
        canvas->setFixedHeight(150);
        // Lets the mouse through to the tile; otherwise the canvas covering most of it could take
        // the click.
        canvas->setAttribute(Qt::WA_TransparentForMouseEvents);
        tileLayout->addWidget(canvas);
        auto *label
                = new QLabel(slide.sectionLabel.isEmpty() ? tr("Slide %1").arg(i + 1)
                                                          : shownSectionLabel(slide.sectionLabel));
        label->setTextFormat(Qt::PlainText);
        label->setFont(monoFont(9, 1));
        label->setStyleSheet(
                QStringLiteral("color:rgba(255,255,255,0.6);background:transparent;"));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        tileLayout->addWidget(label);
        // The id is copied because slide refers to a list that ends with the constructor.
        const QString slideId = slide.id;
        connect(tile, &QToolButton::clicked, this, [this, slideId] { takeLive(slideId); });
        m_tiles.append(tile);
    }
    relayoutTiles(m_pill->value());
    connect(m_pill, &ColumnCountPill::valueChanged, this, &SlideGridDialog::relayoutTiles);
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);
    layout->addWidget(gridDivider());

    auto *footer = new QWidget;
    footer->setObjectName(QStringLiteral("RightPanel"));
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(24, 12, 24, 12);
    auto *hint = new QLabel(tr("Click a slide to take it live."));
    hint->setFont(monoFont(9, 1));
    hint->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.4);"));
    footerRow->addWidget(hint);
    footerRow->addStretch();
    auto *done = new QPushButton(tr("Done"));
    done->setObjectName(QStringLiteral("Primary"));
    done->setCursor(Qt::PointingHandCursor);
    done->setStyleSheet(QStringLiteral("QPushButton#Primary{background:%1;color:white;"
                                       "border:none;border-radius:8px;padding:6px 18px;}")
                                .arg(QStringLiteral("#c8102e")));
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    footerRow->addWidget(done);
    layout->addWidget(footer);
}

void SlideGridDialog::relayoutTiles(int columns)
{
    // Guards the divisions below against zero.
    columns = std::max(columns, 1);
    // Takes the tiles out of the layout only; they stay children of the body and are placed again
    // below.
    for (QToolButton *tile : std::as_const(m_tiles))
        m_grid->removeWidget(tile);
    // The grid remembers stretches of columns no longer used. Going from 6 columns to 3, columns 3
    // to 5 would keep their share of the width and squeeze the tiles. Up to 7 covers the pill's
    // range of 1 to 6.
    for (int c = 0; c <= 7; ++c)
        m_grid->setColumnStretch(c, 0);
    // Setting a stretch past the last row adds a row: read the count once.
    const int rows = m_grid->rowCount();
    for (int r = 0; r <= rows; ++r)
        m_grid->setRowStretch(r, 0);
    for (int c = 0; c < columns; ++c)
        m_grid->setColumnStretch(c, 1);
    // Fills row by row: with 3 columns, tile 4 lands in row 1, column 1.
    for (int i = 0; i < m_tiles.size(); ++i)
        m_grid->addWidget(m_tiles.at(i), i / columns, i % columns);
    // Rounds up to the first row below the tiles and gives it the spare height, which keeps them
    // at the top. Seven tiles in 3 columns fill rows 0 to 2, and (7 + 2) / 3 = 3 is the empty row.
    m_grid->setRowStretch((int(m_tiles.size()) + columns - 1) / columns, 1);
}

void SlideGridDialog::takeLive(const QString &slideId)
{
    if (!m_engine || m_cueIndex < 0)
        return;
    // The running order may have moved since the dialog opened: find the cue again.
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    int index = -1;
    for (int i = 0; i < cues.size(); ++i) {
        if (cues.at(i).id == m_cueId) {
            index = i;
            break;
        }
    }
    // The cue has been removed since the dialog opened, so the click does nothing.
    if (index < 0)
        return;
    // goLive counts positions in the list the live model plays, so the slide is searched there and
    // not by its tile number. If ids repeat, the first match goes live; if none matches, nothing
    // happens. The dialog stays open either way.
    const QList<Slide> played = LiveModel::slidesForCue(cues.at(index));
    for (int position = 0; position < played.size(); ++position) {
        if (played.at(position).id == slideId) {
            m_engine->live().goLive(index, position);
            return;
        }
    }
}

} // namespace qiv
