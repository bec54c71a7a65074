/*
 * Turns mouse input on a painted list into signals that carry an entry id, and sizes the list to
 * its rows. The mouse handlers do not call the base class, so Qt's own selection and dragging stay
 * out of it. A press remembers its row and whether it hit the "+" button, and the release decides
 * which signal goes out. The rectangles of box and button come from the delegate, so hit tests
 * follow what is painted.
 */
#include "workspaces/librarylistview.h"

#include "workspaces/librarylistmodel.h"
#include "workspaces/libraryrowdelegate.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace qiv {

LibraryListView::LibraryListView(QWidget *parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("LibraryListScroll"));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setLayoutMode(QListView::SinglePass);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(false);
    setMaximumHeight(280);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    viewport()->setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QListView#LibraryListScroll{background:#080808;border:none;}"));
    setItemDelegate(new LibraryRowDelegate(this));
}

void LibraryListView::setContentHeight(int height)
{
    if (height == m_contentHeight)
        return;
    m_contentHeight = height;
    updateGeometry();
}

QSize LibraryListView::sizeHint() const
{
    QSize hint = QListView::sizeHint();
    // With 500 of content, no frame and a font 15 high this gives min(500, 360) = 360, which the
    // maximum height of 280 then caps.
    hint.setHeight(std::min(m_contentHeight + 2 * frameWidth(), 24 * fontMetrics().height()));
    return hint;
}

QSize LibraryListView::minimumSizeHint() const
{
    // A minimum of zero lets the layout squeeze the list; the rows scroll then.
    return QSize(QListView::minimumSizeHint().width(), 0);
}

QRect LibraryListView::addButtonRect(int row) const
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return {};
    const QRect item = visualRect(model()->index(row, 0));
    return LibraryRowDelegate::addButtonRect(
            LibraryRowDelegate::boxRect(item, row, model()->rowCount()));
}

void LibraryListView::updateGeometries()
{
    // Runs first, as the base class may set the scroll step itself.
    QListView::updateGeometries();
    // The wheel moves the rows as far as it moved the scroll area they were in.
    verticalScrollBar()->setSingleStep(20);
}

bool LibraryListView::onAddButton(const QModelIndex &index, const QPoint &pos) const
{
    return index.isValid() && addButtonRect(index.row()).contains(pos);
}

QString LibraryListView::idAt(const QModelIndex &index) const
{
    return index.isValid() ? index.data(LibraryListModel::IdRole).toString() : QString();
}

void LibraryListView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    // Only the row's box counts, not the list's margins around it.
    if (index.isValid()
        && !LibraryRowDelegate::boxRect(visualRect(index), index.row(), model()->rowCount())
                    .contains(event->position().toPoint())) {
        // Forgets the row, so that the release of this press is no click.
        m_pressed = QPersistentModelIndex();
        event->accept();
        return;
    }
    // The persistent index turns invalid when the model is reset, so a release after the rows were
    // replaced does nothing.
    m_pressed = index;
    m_pressedOnAdd = onAddButton(index, event->position().toPoint());
    event->accept();
}

void LibraryListView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept(); // no drag selection and no drag of rows
}

void LibraryListView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed.isValid()) {
        event->accept();
        return;
    }
    const QModelIndex pressed = m_pressed;
    // Used up before a signal goes out: one press gives at most one click.
    m_pressed = QPersistentModelIndex();
    const QPoint pos = event->position().toPoint();
    const QModelIndex released = indexAt(pos);
    event->accept();
    // A click is a press and a release on the same row (or on the same button).
    if (released != pressed)
        return;
    const QString id = idAt(released);
    // A press on the button that is released elsewhere on the row does nothing; a press beside it
    // that ends on it still counts as a row click.
    if (m_pressedOnAdd) {
        if (onAddButton(released, pos))
            Q_EMIT addClicked(id);
        return;
    }
    Q_EMIT rowClicked(id);
}

void LibraryListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    event->accept();
    if (!index.isValid())
        return;
    if (event->button() == Qt::LeftButton && onAddButton(index, pos)) {
        // The button takes the second click as a click of its own.
        m_pressed = index;
        m_pressedOnAdd = true;
        return;
    }
    // Keeps the release that follows the double click from sending another rowClicked.
    m_pressed = QPersistentModelIndex();
    Q_EMIT rowDoubleClicked(idAt(index));
}

void LibraryListView::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    event->accept();
    if (index.isValid())
        Q_EMIT menuRequested(idAt(index), event->globalPos());
}

} // namespace qiv
