/*
 * Words a cue's timing for its row, and shows one cue as a flat button that can be dragged onto
 * another row. apply() stores a CueRowState and refills the layout from it; paintEvent() later
 * reads the stored state for the live bar and outline. A drag carries the cue id as prefixed text;
 * the receiving row checks its source and prefix, then passes both cue ids and its own plan id to
 * the move function set by its owner. The row changes no plan data itself: moving and deleting are
 * left to that function and to the deleteRequested signal.
 */
#include "workspaces/cuerowwidget.h"

#include "engine/cuetiminglog.h"
#include "ui/fonts.h"
#include "ui/icons.h"
#include "workspaces/cueplansidebar.h"
#include "workspaces/panelhelpers.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace qiv {

namespace {

const QColor liveRed(0xC8, 0x10, 0x2E);

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

} // namespace

// Lengths of zero or less count as absent. The result depends on whether this cue is being timed
// right now, whether a measured length exists, and whether there is a plan to compare it with.
std::optional<CueRowTiming> cueRowTiming(const Cue &cue, const CueTimingLog &log)
{
    const double planned = cue.plannedSeconds;
    const double measured = log.seconds.value(cue.id, 0.0);
    if (!(planned > 0) && !(measured > 0))
        return std::nullopt;
    // While the log is timing this cue, its stored length is passed over: with 290 s stored and
    // 300 s planned the row shows only the clock for 300, in red.
    const bool timed = log.running && log.currentCueId == cue.id;
    const bool hasMeasured = !timed && measured > 0;
    const QString ranTip = CuePlanSidebar::tr("How long this item ran, against its planned length");
    if (!hasMeasured) {
        return CueRowTiming{formatClock(planned), timed ? QColor(200, 16, 46, 230) : white(102),
                            CuePlanSidebar::tr("Planned length in the rundown")};
    }
    // With less than a second planned there is nothing useful to compare with, so 75 s measured
    // against 0 planned shows the measured clock alone, in the neutral colour.
    if (planned < 1)
        return CueRowTiming{formatClock(measured), white(115), ranTip};
    // Five seconds either way are tolerated. Against 300 planned, 306 turns red, 294 turns green,
    // and 295 to 305 inclusive stay neutral.
    const double over = measured - planned;
    const QColor colour = over > 5    ? QColor(200, 16, 46, 230)
                          : over < -5 ? QColor(76, 217, 100, 204)
                                      : white(115);
    return CueRowTiming{formatClock(measured) + QStringLiteral(" / ") + formatClock(planned),
                        colour, ranTip};
}

CueRowWidget::CueRowWidget(const QString &cueId, const QString &planId, QWidget *parent)
    : QToolButton(parent)
    , m_cueId(cueId)
    , m_planId(planId)
{
    setObjectName(QStringLiteral("CueRow2"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAcceptDrops(true);
    // The layout starts empty. apply() casts layout() to QHBoxLayout without a check, so it must
    // exist from here on and keep this type.
    new QHBoxLayout(this);
}

// Rebuilds unconditionally; comparing with the old state to spare the work is up to the caller.
void CueRowWidget::apply(const CueRowState &state)
{
    m_state = state;
    const bool live = state.live;
    QString background = QStringLiteral("transparent");
    QString hover = QStringLiteral("rgba(255,255,255,0.05)");
    // Live wins over current, and its hover colour equals its background, so a live row looks the
    // same under the mouse.
    if (live)
        background = hover = QStringLiteral("rgba(200,16,46,0.32)");
    else if (state.current)
        background = QStringLiteral("rgba(0,122,255,0.22)");
    setStyleSheet(QStringLiteral("QToolButton#CueRow2{border:none;border-radius:4px;"
                                 "text-align:left;background:%1;}"
                                 "QToolButton#CueRow2:hover{background:%2;}")
                          .arg(background, hover));

    auto *row = static_cast<QHBoxLayout *>(layout());
    clearLayout(row);
    row->setContentsMargins(live ? 10 : 8, 4, 8, 4);
    row->setSpacing(6);

    row->addWidget(state.selected ? iconLabel(QStringLiteral("checkmark"), QColor(0, 122, 255), 12)
                                  : iconLabel(QStringLiteral("chevron.right"), white(64), 12));

    // The index counts from zero: 0 shows as "01", and the default of -1 as "00".
    QLabel *position
            = monoLabel(QString::asprintf("%02d", state.index + 1), 9, 0, white(89), false);
    position->setFixedWidth(18);
    position->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(position);

    row->addWidget(iconLabel(cueKindIcon(state.kind), live ? liveRed : white(140), 13));

    auto *title = new QLabel;
    // Set before the text, so a title holding markup is shown literally.
    title->setTextFormat(Qt::PlainText);
    title->setText(state.title);
    title->setFont(uiFont(12));
    title->setStyleSheet(QStringLiteral("color:rgba(255,255,255,%1);")
                                 .arg(live ? QStringLiteral("1.0") : QStringLiteral("0.9")));
    row->addWidget(title, 1);

    if (!state.operatorNote.isEmpty()) {
        QLabel *note = iconLabel(QStringLiteral("note.text"), white(140), 11);
        note->setToolTip(plainTextToolTip(state.operatorNote));
        row->addWidget(note);
    }

    if (state.timing) {
        QLabel *timing = monoLabel(state.timing->text, 9, 0, state.timing->colour, false);
        timing->setToolTip(state.timing->toolTip);
        row->addWidget(timing);
    }

    row->addWidget(monoLabel(QString::number(state.slideCount), 9, 0, white(77), false));

    if (live) {
        QLabel *badge = monoLabel(CuePlanSidebar::tr("LIVE"), 9, 0, Qt::white, false);
        QFont font = badge->font();
        font.setWeight(QFont::Bold);
        badge->setFont(font);
        badge->setStyleSheet(
                QStringLiteral("color:white;background:%1;border-radius:7px;padding:1px 4px;")
                        .arg(liveRed.name()));
        row->addWidget(badge);
    }

    auto *remove = new QToolButton;
    remove->setObjectName(QStringLiteral("CueRowDelete"));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    remove->setIcon(qiv::icon(QStringLiteral("trash"), white(110), 12));
    remove->setIconSize(QSize(12, 12));
    remove->setToolTip(CuePlanSidebar::tr("Delete this cue"));
    const QString id = m_cueId;
    // The id is captured by value. The row only reports the wish and stays as it is until the
    // receiver acts.
    connect(remove, &QToolButton::clicked, this, [this, id] { Q_EMIT deleteRequested(id); });
    row->addWidget(remove);
    // The refilled layout may ask for another height, so the parent layout has to query sizeHint()
    // again.
    updateGeometry();
    update();
}

// Only the height is taken from the layout; the width may stay the button's own because the row
// expands horizontally.
QSize CueRowWidget::sizeHint() const
{
    QSize size = QToolButton::sizeHint();
    if (layout())
        size.setHeight(std::max(size.height(), layout()->sizeHint().height()));
    return size;
}

QSize CueRowWidget::minimumSizeHint() const
{
    QSize size = QToolButton::minimumSizeHint();
    if (layout())
        size.setHeight(std::max(size.height(), layout()->minimumSize().height()));
    return size;
}

namespace {

// Written by dragText() and stripped by draggedCueId(): "cue:a1" gives back "a1". A bare "cue:"
// gives an empty id, which the drag handlers refuse.
const QString cuePrefix = QStringLiteral("cue:");

} // namespace

QString CueRowWidget::dragText(const QString &cueId)
{
    return cuePrefix + cueId;
}

QString CueRowWidget::draggedCueId(const QDropEvent *event)
{
    // Only rows of this program start drags with a row as their source.
    if (!qobject_cast<CueRowWidget *>(event->source()))
        return QString();
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasText())
        return QString();
    const QString text = data->text();
    if (!text.startsWith(cuePrefix))
        return QString();
    return text.mid(cuePrefix.size());
}

void CueRowWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPosition = event->position().toPoint();
    QToolButton::mousePressEvent(event);
}

void CueRowWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Small movements remain part of a click. With a start distance of 10, moving 6 across and 3
    // down is still a click, 6 and 4 starts the drag.
    if (!(event->buttons() & Qt::LeftButton)
        || (event->position().toPoint() - m_pressPosition).manhattanLength()
                   < QApplication::startDragDistance()) {
        QToolButton::mouseMoveEvent(event);
        return;
    }
    auto *drag = new QDrag(this);
    auto *data = new QMimeData;
    data->setText(dragText(m_cueId));
    drag->setMimeData(data);
    // The drag takes over the mouse, so the button would not see the release and would stay drawn
    // as pressed.
    setDown(false);
    // A drop on this list rebuilds it inside exec(); the replaced rows, this one too, are
    // only hidden and deleted later, so nothing here is touched after the drag.
    drag->exec(Qt::MoveAction);
}

void CueRowWidget::dragEnterEvent(QDragEnterEvent *event)
{
    const QString id = draggedCueId(event);
    if (id.isEmpty() || id == m_cueId) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_dropHighlight = true;
    update();
}

void CueRowWidget::dragMoveEvent(QDragMoveEvent *event)
{
    // Move events are answered separately from the enter event, so the same test is repeated to
    // refuse a row dragged over itself.
    const QString id = draggedCueId(event);
    if (id.isEmpty() || id == m_cueId) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void CueRowWidget::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_dropHighlight = false;
    update();
    QToolButton::dragLeaveEvent(event);
}

void CueRowWidget::dropEvent(QDropEvent *event)
{
    // No leave event follows a drop, so the highlight has to be cleared here, before the early
    // returns.
    m_dropHighlight = false;
    update();
    const QString id = draggedCueId(event);
    if (id.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (id == m_cueId || !m_move)
        return;
    // The move rebuilds the list: this row is hidden and deleted later, never at once.
    const MoveFunction move = m_move;
    // Called through the local copy, so the callable stays alive even if the rebuild replaces or
    // destroys m_move.
    move(id, m_cueId, m_planId);
}

void CueRowWidget::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    // This painter ends with the block, before the one below begins: a widget takes one active
    // painter at a time.
    if (m_dropHighlight) {
        QPainter marker(this);
        marker.fillRect(QRect(0, 0, width(), 2), liveRed);
    }
    if (!m_state.live)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QPainterPath clip;
    clip.addRoundedRect(bounds, 4, 4);
    painter.save();
    // The clip rounds the bar's corners with the row; restore() lifts it again before the outline
    // is drawn.
    painter.setClipPath(clip);
    painter.fillRect(QRectF(bounds.left(), bounds.top(), 4, bounds.height()), liveRed);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(liveRed, 1.5));
    // A 1.5 px pen reaches 0.75 px to each side of its path, so this inset keeps the stroke inside
    // the widget.
    painter.drawRoundedRect(bounds.adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
}

} // namespace qiv
