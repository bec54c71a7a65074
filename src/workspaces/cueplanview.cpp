#include "workspaces/cueplanview.h"

#include "workspaces/cueplanmodel.h"
#include "workspaces/cuerowdelegate.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

namespace qiv {

namespace {

const QString cuePrefix = QStringLiteral("cue:");

} // namespace

CuePlanView::CuePlanView(QWidget *parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("CuePlanList"));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setLayoutMode(QListView::SinglePass);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setCursor(Qt::PointingHandCursor);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QListView#CuePlanList{background:#080808;border:none;}"));
    setItemDelegate(new CueRowDelegate(this));
    setModel(new CuePlanModel(this));
    connect(model(), &QAbstractItemModel::rowsInserted, this, &CuePlanView::applyFolding);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &CuePlanView::applyFolding);
    connect(model(), &QAbstractItemModel::modelReset, this, &CuePlanView::applyFolding);
}

CuePlanModel *CuePlanView::cueModel() const
{
    return static_cast<CuePlanModel *>(model());
}

bool CuePlanView::isCueRow(int row) const
{
    const CuePlanModel *m = cueModel();
    return row >= 0 && row < m->rowCount() && m->item(row).kind == CuePlanItem::Kind::cue;
}

void CuePlanView::applyFolding()
{
    const CuePlanModel *m = cueModel();
    bool folded = false;
    for (int row = 0; row < m->rowCount(); ++row) {
        const CuePlanItem &item = m->item(row);
        if (item.kind == CuePlanItem::Kind::heading)
            folded = item.folded;
        else if (row == 0 || m->item(row - 1).planId != item.planId)
            folded = false; // a section without a heading
        const bool hide = item.kind != CuePlanItem::Kind::heading && folded;
        if (isRowHidden(row) != hide)
            setRowHidden(row, hide);
    }
    updateContentHeight();
}

void CuePlanView::updateContentHeight()
{
    const CuePlanModel *m = cueModel();
    int height = 0;
    for (int row = 0; row < m->rowCount(); ++row) {
        if (!isRowHidden(row))
            height += CueRowDelegate::lineHeight(m->item(row));
    }
    if (height == m_contentHeight)
        return;
    m_contentHeight = height;
    setFixedHeight(height);
    updateGeometry();
}

QSize CuePlanView::sizeHint() const
{
    return QSize(QListView::sizeHint().width(), m_contentHeight);
}

QSize CuePlanView::minimumSizeHint() const
{
    return QSize(QListView::minimumSizeHint().width(), m_contentHeight);
}

QRect CuePlanView::deleteButtonRect(int row) const
{
    if (!isCueRow(row))
        return {};
    return CueRowDelegate::deleteButtonRect(visualRect(model()->index(row, 0)), layoutDirection());
}

QString CuePlanView::dragText(const QString &cueId)
{
    return cuePrefix + cueId;
}

QString CuePlanView::draggedCueId(const QDropEvent *event)
{
    // Only a cue plan of this program starts drags with itself as their source.
    if (!qobject_cast<CuePlanView *>(event->source()))
        return QString();
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasText())
        return QString();
    const QString text = data->text();
    if (!text.startsWith(cuePrefix))
        return QString();
    return text.mid(cuePrefix.size());
}

void CuePlanView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    m_pressed = indexAt(pos);
    m_pressPosition = pos;
    m_pressedOnDelete = m_pressed.isValid() && deleteButtonRect(m_pressed.row()).contains(pos);
}

void CuePlanView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a press of its own, as on a button.
    mousePressEvent(event);
}

void CuePlanView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!(event->buttons() & Qt::LeftButton) || !m_pressed.isValid() || m_pressedOnDelete
        || !isCueRow(m_pressed.row())
        || (event->position().toPoint() - m_pressPosition).manhattanLength()
                   < QApplication::startDragDistance())
        return;
    const QString cueId = cueModel()->item(m_pressed.row()).cueId;
    m_pressed = QPersistentModelIndex();
    auto *drag = new QDrag(this);
    auto *data = new QMimeData;
    data->setText(dragText(cueId));
    drag->setMimeData(data);
    // A drop on this list changes the plan inside exec(); the model then changes its rows,
    // and nothing here refers to the row it started from.
    QPointer<CuePlanView> guard(this);
    drag->exec(Qt::MoveAction);
    if (guard)
        setDropLine(-1, false);
}

void CuePlanView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_pressed.isValid())
        return;
    const int pressed = m_pressed.row();
    const bool onDelete = m_pressedOnDelete;
    m_pressed = QPersistentModelIndex();
    const QPoint pos = event->position().toPoint();
    // A click is a press and a release on the same row (or on the same button).
    if (indexAt(pos).row() != pressed)
        return;
    if (onDelete) {
        if (deleteButtonRect(pressed).contains(pos))
            Q_EMIT deleteClicked(pressed);
        return;
    }
    switch (cueModel()->item(pressed).kind) {
    case CuePlanItem::Kind::cue:
        Q_EMIT rowClicked(pressed, event->modifiers());
        break;
    case CuePlanItem::Kind::heading:
        Q_EMIT headingClicked(pressed);
        break;
    case CuePlanItem::Kind::hint:
        break;
    }
}

void CuePlanView::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && cueModel()->item(index.row()).kind != CuePlanItem::Kind::hint)
        Q_EMIT menuRequested(index.row(), event->globalPos());
}

namespace {

// An empty unassigned section is its heading alone, which then takes a drop into the section.
bool isEmptyUnassignedHeading(const CuePlanItem &item)
{
    return item.kind == CuePlanItem::Kind::heading && item.planId.isEmpty() && item.count == 0;
}

} // namespace

std::optional<CueDrop> CuePlanView::dropOnRow(const QString &cueId, int row) const
{
    if (cueId.isEmpty() || row < 0 || row >= model()->rowCount())
        return std::nullopt;
    const CuePlanItem &item = cueModel()->item(row);
    switch (item.kind) {
    case CuePlanItem::Kind::hint:
        return CueDrop{item.planId, QString()};
    case CuePlanItem::Kind::cue:
        // A release over a row of the dragged cue itself changes nothing.
        if (item.cueId == cueId)
            return std::nullopt;
        return CueDrop{item.planId, item.cueId};
    case CuePlanItem::Kind::heading:
        if (isEmptyUnassignedHeading(item))
            return CueDrop{QString(), QString()};
        break;
    }
    return std::nullopt;
}

int CuePlanView::neighbourCueRow(int row, int step) const
{
    const CuePlanModel *m = cueModel();
    const QString planId = m->item(row).planId;
    for (int other = row + step; other >= 0 && other < m->rowCount(); other += step) {
        if (isRowHidden(other))
            continue;
        const CuePlanItem &item = m->item(other);
        return item.kind == CuePlanItem::Kind::cue && item.planId == planId ? other : -1;
    }
    return -1;
}

std::optional<CuePlanView::DropPlace> CuePlanView::dropAt(const QString &cueId,
                                                          const QPoint &pos) const
{
    const int row = indexAt(pos).row();
    if (cueId.isEmpty() || row < 0)
        return std::nullopt;
    const CuePlanItem &item = cueModel()->item(row);
    if (item.kind == CuePlanItem::Kind::hint)
        return DropPlace{CueDrop{item.planId, QString()}, row, false};
    if (isEmptyUnassignedHeading(item))
        return DropPlace{CueDrop{QString(), QString()}, row, true};
    if (item.kind != CuePlanItem::Kind::cue)
        return std::nullopt;
    const QRect rect = visualRect(model()->index(row, 0));
    const bool below = pos.y() - rect.top() >= rect.height() / 2;
    const int above = below ? row : neighbourCueRow(row, -1);
    const int after = below ? neighbourCueRow(row, 1) : row;
    const auto isDragged = [&](int r) { return r >= 0 && cueModel()->item(r).cueId == cueId; };
    if (isDragged(above) || isDragged(after))
        return std::nullopt;
    return DropPlace{CueDrop{item.planId, after >= 0 ? cueModel()->item(after).cueId : QString()},
                     row, below};
}

std::optional<CuePlanView::DropPlace> CuePlanView::dropTarget(const QDropEvent *event) const
{
    return dropAt(draggedCueId(event), event->position().toPoint());
}

void CuePlanView::setDropLine(int row, bool below)
{
    if (row == m_dropRow && below == m_dropBelow)
        return;
    const int old = m_dropRow;
    m_dropRow = row;
    m_dropBelow = below;
    for (int changed : {old, row}) {
        if (changed >= 0 && changed < model()->rowCount())
            viewport()->update(visualRect(model()->index(changed, 0)));
    }
}

void CuePlanView::dragEnterEvent(QDragEnterEvent *event)
{
    if (draggedCueId(event).isEmpty()) {
        event->ignore();
        return;
    }
    // A drag of a row enters the list over that row, where it takes nothing: the list takes
    // the drag all the same (a refused enter would refuse the whole drag), and each position
    // is answered as the pointer moves.
    event->acceptProposedAction();
    showDropLine(dropTarget(event));
}

void CuePlanView::dragMoveEvent(QDragMoveEvent *event)
{
    const std::optional<DropPlace> place = dropTarget(event);
    showDropLine(place);
    if (!place)
        event->ignore();
    else
        event->acceptProposedAction();
}

void CuePlanView::showDropLine(const std::optional<DropPlace> &place)
{
    // A hint says itself where the cue goes; cue rows show the line at the gap, an empty
    // unassigned section under its heading.
    if (place && cueModel()->item(place->row).kind != CuePlanItem::Kind::hint)
        setDropLine(place->row, place->below);
    else
        setDropLine(-1, false);
}

void CuePlanView::dragLeaveEvent(QDragLeaveEvent *event)
{
    setDropLine(-1, false);
    event->accept();
}

void CuePlanView::dropEvent(QDropEvent *event)
{
    setDropLine(-1, false);
    const std::optional<DropPlace> place = dropTarget(event);
    if (!place) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT cueDropped(draggedCueId(event), place->drop.planId, place->drop.beforeCueId);
}

void CuePlanView::wheelEvent(QWheelEvent *event)
{
    // The list never scrolls itself: the scroll area around it does.
    event->ignore();
}

} // namespace qiv
