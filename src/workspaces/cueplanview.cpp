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
    return CueRowDelegate::deleteButtonRect(visualRect(model()->index(row, 0)));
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
        setDropRow(-1);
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
        break;
    }
    return std::nullopt;
}

std::optional<CueDrop> CuePlanView::dropTarget(const QDropEvent *event) const
{
    return dropOnRow(draggedCueId(event), indexAt(event->position().toPoint()).row());
}

void CuePlanView::setDropRow(int row)
{
    if (row == m_dropRow)
        return;
    const int old = m_dropRow;
    m_dropRow = row;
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
    event->acceptProposedAction();
    dragMoveEvent(event);
}

void CuePlanView::dragMoveEvent(QDragMoveEvent *event)
{
    const std::optional<CueDrop> drop = dropTarget(event);
    setDropRow(drop && !drop->beforeCueId.isEmpty()
                       ? indexAt(event->position().toPoint()).row()
                       : -1);
    if (!drop)
        event->ignore();
    else
        event->acceptProposedAction();
}

void CuePlanView::dragLeaveEvent(QDragLeaveEvent *event)
{
    setDropRow(-1);
    event->accept();
}

void CuePlanView::dropEvent(QDropEvent *event)
{
    setDropRow(-1);
    const std::optional<CueDrop> drop = dropTarget(event);
    if (!drop) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT cueDropped(draggedCueId(event), drop->planId, drop->beforeCueId);
}

void CuePlanView::wheelEvent(QWheelEvent *event)
{
    // The list never scrolls itself: the scroll area around it does.
    event->ignore();
}

} // namespace qiv
