#include "media/mediatraywidgets.h"

#include "media/mediatray.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace qiv {

void ClickRow::mousePressEvent(QMouseEvent *)
{
    Q_EMIT clicked();
}

void RenameEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (onEscape)
            onEscape();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void RailRow::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &p, this);
}

void RailRow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressPos = event->position().toPoint();
        m_pressed = true;
    }
}

void RailRow::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click && onClick)
        onClick();
}

void RailRow::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || dragText.isEmpty())
        return;
    if ((event->position().toPoint() - m_pressPos).manhattanLength()
        < QApplication::startDragDistance())
        return;
    m_pressed = false;
    auto *drag = new QDrag(tray ? static_cast<QObject *>(tray) : this);
    auto *mime = new QMimeData;
    mime->setText(dragText);
    drag->setMimeData(mime);
    drag->setPixmap(grab());
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void RailRow::contextMenuEvent(QContextMenuEvent *event)
{
    if (onContextMenu)
        onContextMenu(event->globalPos());
}

bool RailRow::acceptable(const QDropEvent *event) const
{
    if (!canAccept)
        return false;
    const bool own = tray && tray->isOwnDrag(event->source());
    if (!own && !(acceptsFiles && event->mimeData()->hasUrls()))
        return false;
    return canAccept(event->mimeData());
}

void RailRow::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptable(event)) {
        event->acceptProposedAction();
        if (onDropHighlight)
            onDropHighlight(true);
    } else {
        event->ignore();
    }
}

void RailRow::dragMoveEvent(QDragMoveEvent *event)
{
    if (acceptable(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void RailRow::dragLeaveEvent(QDragLeaveEvent *)
{
    if (onDropHighlight)
        onDropHighlight(false);
}

void RailRow::dropEvent(QDropEvent *event)
{
    if (onDropHighlight)
        onDropHighlight(false);
    if (onDrop && acceptable(event) && onDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

TrayGrip::TrayGrip(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(8);
    setCursor(Qt::SizeVerCursor);
}

void TrayGrip::mousePressEvent(QMouseEvent *event)
{
    m_pressY = event->globalPosition().y();
    m_dragging = true;
}

void TrayGrip::mouseReleaseEvent(QMouseEvent *)
{
    if (m_dragging && onRelease)
        onRelease();
    m_dragging = false;
}

void TrayGrip::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && onDrag)
        onDrag(int(event->globalPosition().y() - m_pressY));
}

void TrayGrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int mid = height() / 2;
    p.setPen(QColor(0x2a, 0x2a, 0x2a));
    p.drawLine(0, mid, width(), mid);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 71));
    p.drawRoundedRect(QRectF((width() - 44) / 2, mid - 2, 44, 4), 2, 2);
}

QAction *addCheckable(QMenu *menu, const QString &text, bool checked)
{
    QAction *action = menu->addAction(text);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

bool acceptsOutsideFiles(const QDropEvent *event)
{
    return event->mimeData()->hasUrls() && !event->source();
}

namespace {

// The grid's and the empty area's drag and drop handling, one body for both.
void answerOutsideFiles(QDragMoveEvent *event)
{
    if (acceptsOutsideFiles(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void dropUrls(QDropEvent *event, const std::function<bool(const QList<QUrl> &)> &onUrlsDropped)
{
    if (event->mimeData()->hasUrls() && onUrlsDropped && onUrlsDropped(event->mimeData()->urls()))
        event->acceptProposedAction();
    else
        event->ignore();
}

} // namespace

MediaGrid::MediaGrid(QWidget *parent)
    : QListWidget(parent)
{
}

void MediaGrid::dragEnterEvent(QDragEnterEvent *event)
{
    answerOutsideFiles(event);
}

void MediaGrid::dragMoveEvent(QDragMoveEvent *event)
{
    answerOutsideFiles(event);
}

void MediaGrid::dropEvent(QDropEvent *event)
{
    dropUrls(event, onUrlsDropped);
}

QStringList MediaGrid::mimeTypes() const
{
    return {QStringLiteral("text/plain"), QStringLiteral("text/uri-list")};
}

QMimeData *MediaGrid::mimeData(const QList<QListWidgetItem *> &items) const
{
    auto *mime = new QMimeData;
    if (items.isEmpty())
        return mime;
    const QListWidgetItem *item = items.contains(currentItem()) ? currentItem() : items.first();
    if (payloadFor)
        mime->setText(payloadFor(item));
    return mime;
}

Qt::DropActions MediaGrid::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

MediaDropArea::MediaDropArea(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MediaEmptyDropArea"));
    setAcceptDrops(true);
}

void MediaDropArea::dragEnterEvent(QDragEnterEvent *event)
{
    answerOutsideFiles(event);
}

void MediaDropArea::dragMoveEvent(QDragMoveEvent *event)
{
    answerOutsideFiles(event);
}

void MediaDropArea::dropEvent(QDropEvent *event)
{
    dropUrls(event, onUrlsDropped);
}

} // namespace qiv
