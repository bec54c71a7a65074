/*
 * Draws a stage layout with StageLayoutRenderer and lets the mouse select, move and resize its
 * objects. Object frames are kept in layout units; painting and hit testing convert them to widget
 * pixels through the same frame rectangle, so what is clicked matches what is drawn. A press
 * records the start point and start frame, each move computes the new frame from those two, and
 * the release emits changed() if the pointer really moved. The selection is held as list indices,
 * so operations that replace the list or remove from it also reset the selection.
 */
#include "setup/stage/stagelayoutcanvas.h"

#include "detection/lyrics/script.h"
#include "outputs/stagelayoutrenderer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <memory>

namespace qiv {

namespace {

const QColor accentRed(200, 16, 46);

// The script a teleprompter object shows in the editor, built on the first paint.
const follow::TeleprompterView &sampleScriptView()
{
    // Built once and kept for the life of the program, so the address handed to the renderer stays
    // valid. The sample text is translated at that moment too and does not follow a later change
    // of language.
    static const follow::TeleprompterView view = [] {
        follow::TeleprompterView sample;
        sample.script = std::make_shared<const follow::Script>(follow::buildScript(
                QCoreApplication::translate(
                        "qiv::StageLayoutCanvas",
                        "Good evening everyone, and thank you for coming out tonight.\n\nOur "
                        "first speaker has spent twenty years studying the deep ocean floor.")));
        sample.position = 4.0;
        sample.live = true;
        return sample;
    }();
    return view;
}

// The order gives the handle numbers: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
// mouseMoveEvent() relies on it to decide which edges move.
QList<QPointF> corners(const QRectF &rect)
{
    return {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()};
}

} // namespace

StageLayoutCanvas::StageLayoutCanvas(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(300);
    setCursor(Qt::ArrowCursor);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Without this flag, layouts do not ask heightForWidth() and the canvas would not keep its
    // 16:9 shape.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize StageLayoutCanvas::sizeHint() const
{
    return {640, 360};
}

bool StageLayoutCanvas::hasHeightForWidth() const
{
    return true;
}

int StageLayoutCanvas::heightForWidth(int width) const
{
    // Whole-number division rounds down: 640 gives 360, 650 gives 365.
    return width * 9 / 16;
}

// Returns a copy with its own object list. Pointers from selectedObject() write straight into the
// canvas's list, so a copy still sharing that storage would change along with it. The copy is the
// one detached, which leaves the canvas's storage, and thus those pointers, in place.
StageLayout StageLayoutCanvas::stageLayout() const
{
    StageLayout copy = m_layout;
    copy.objects.detach();
    return copy;
}

// Replaces the layout and ends any selection or drag, since the old indices mean nothing in the
// new list. The detach keeps later edits from reaching the caller's layout. Only
// selectionChanged() is emitted, because loading is not an edit.
void StageLayoutCanvas::setStageLayout(const StageLayout &layout)
{
    m_layout = layout;
    m_layout.objects.detach();
    m_current = -1;
    m_multi.clear();
    m_dragging = false;
    m_handle = -1;
    update();
    Q_EMIT selectionChanged(-1);
}

// The index is stored unchecked; one outside the list acts as no selection, because
// selectedObject() and handleAt() test the range.
void StageLayoutCanvas::setSelectedIndex(int index)
{
    m_current = index;
    update();
    Q_EMIT selectionChanged(index);
}

// The pointer goes straight into the list and holds only until objects are added, removed or
// replaced.
StageObject *StageLayoutCanvas::selectedObject()
{
    if (m_current < 0 || m_current >= m_layout.objects.size())
        return nullptr;
    return &m_layout.objects[m_current];
}

void StageLayoutCanvas::addObject(const StageObject &object)
{
    m_layout.objects.append(object);
    m_current = int(m_layout.objects.size()) - 1;
    update();
    // Sent before changed(), so a listener can fetch the new object first; the append may have
    // moved the list and left older pointers stale.
    Q_EMIT selectionChanged(m_current);
    Q_EMIT changed();
}

// A multiple selection takes precedence; the current object is removed on its own only when that
// set is empty.
void StageLayoutCanvas::removeSelected()
{
    if (m_multi.isEmpty()) {
        if (!selectedObject())
            return;
        m_layout.objects.removeAt(m_current);
        m_current = -1;
        update();
        Q_EMIT selectionChanged(-1);
        Q_EMIT changed();
        return;
    }
    QList<int> indices(m_multi.cbegin(), m_multi.cend());
    // Highest index first, so that a removal does not shift those still to come. Removing 1 before
    // 3 would turn the old 3 into 2 and delete the wrong object.
    std::sort(indices.begin(), indices.end(), std::greater<int>());
    for (int index : indices) {
        if (index >= 0 && index < m_layout.objects.size())
            m_layout.objects.removeAt(index);
    }
    m_multi.clear();
    m_current = -1;
    Q_EMIT selectionChanged(-1);
    Q_EMIT changed();
    update();
}

QRectF StageLayoutCanvas::frameRect() const
{
    return StageLayoutRenderer::frameIn(QRectF(0, 0, width(), height()), m_layout);
}

// One scale serves both axes. With a frame 640 pixels wide for a 1920 layout it is 1/3, so an x of
// 300 lands 100 pixels from the frame's left edge.
QRectF StageLayoutCanvas::objectRect(const StageObject &object) const
{
    const QRectF frame = frameRect();
    const double scale = frame.width() / StageLayoutRenderer::layoutSize(m_layout).width();
    return {frame.left() + object.frame.x() * scale, frame.top() + object.frame.y() * scale,
            object.frame.width() * scale, object.frame.height() * scale};
}

// The reverse of objectRect(). Points outside the frame are not clamped, so a drag can continue
// beyond the edge of the canvas.
QPointF StageLayoutCanvas::toLayoutPoint(const QPointF &point) const
{
    const QRectF frame = frameRect();
    const QSizeF size = StageLayoutRenderer::layoutSize(m_layout);
    return {(point.x() - frame.left()) / frame.width() * size.width(),
            (point.y() - frame.top()) / frame.height() * size.height()};
}

int StageLayoutCanvas::handleAt(const QPointF &point) const
{
    if (m_current < 0 || m_current >= m_layout.objects.size())
        return -1;
    const QList<QPointF> points = corners(objectRect(m_layout.objects.at(m_current)));
    for (int i = 0; i < points.size(); ++i) {
        // The reach is 10 widget pixels, larger than the painted radius of 4, so a handle is easy
        // to grab at any scale.
        if (std::hypot(points.at(i).x() - point.x(), points.at(i).y() - point.y()) <= 10)
            return i;
    }
    return -1;
}

int StageLayoutCanvas::objectAt(const QPointF &point) const
{
    // Searched from the end, so where frames overlap the later object in the list gets the click.
    for (int i = int(m_layout.objects.size()) - 1; i >= 0; --i) {
        if (objectRect(m_layout.objects.at(i)).contains(point))
            return i;
    }
    return -1;
}

void StageLayoutCanvas::mousePressEvent(QMouseEvent *event)
{
    const QPointF position = event->position();
    const auto startDrag = [&](int handle) {
        m_dragging = true;
        m_moved = false;
        m_handle = handle;
        m_press = toLayoutPoint(position);
        m_startFrame = m_layout.objects.at(m_current).frame;
    };
    // Handles come before objects, because they reach outside the frame and may lie over a
    // neighbour that would otherwise take the click.
    const int handle = handleAt(position);
    if (handle >= 0) {
        startDrag(handle);
        return;
    }
    const int hit = objectAt(position);
    if ((event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && hit >= 0) {
        // Ctrl or Meta toggles the object in the set. It becomes the current object either way,
        // and no drag starts.
        if (m_multi.contains(hit))
            m_multi.remove(hit);
        else
            m_multi.insert(hit);
        m_current = hit;
        Q_EMIT selectionChanged(hit);
    } else {
        m_multi.clear();
        m_current = hit;
        Q_EMIT selectionChanged(hit);
        // Handle -1 means the whole object moves. A click on empty canvas has already cleared both
        // selections and starts nothing.
        if (hit >= 0)
            startDrag(-1);
    }
    update();
}

void StageLayoutCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF position = event->position();
    if (!m_dragging) {
        setCursor(handleAt(position) >= 0 ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
        return;
    }
    StageObject *object = selectedObject();
    if (!object)
        return;
    const QPointF point = toLayoutPoint(position);
    const double dx = point.x() - m_press.x();
    const double dy = point.y() - m_press.y();
    // Once the offset exceeds 2 layout units the drag counts as a change, and it stays one even if
    // the pointer returns to its start.
    if (!m_moved && std::abs(dx) + std::abs(dy) > 2)
        m_moved = true;
    // Starting from the frame at the press, not the present one, keeps the object under the
    // pointer after it has been held at an edge.
    QRectF frame = m_startFrame;
    if (m_handle < 0) {
        frame.translate(dx, dy);
        const double maxX = m_layout.canvasWidth - frame.width();
        const double maxY = m_layout.canvasHeight - frame.height();
        // A frame 400 wide on a 1920 canvas stops at 1520. For a frame wider than the canvas the
        // limit is negative, and the outer max puts it at 0.
        frame.moveLeft(std::max(0.0, std::min(frame.x(), maxX)));
        frame.moveTop(std::max(0.0, std::min(frame.y(), maxY)));
    } else {
        double left = m_startFrame.left();
        double top = m_startFrame.top();
        double right = m_startFrame.right();
        double bottom = m_startFrame.bottom();
        const bool movesLeft = m_handle == 0 || m_handle == 2;
        const bool movesTop = m_handle == 0 || m_handle == 1;
        (movesLeft ? left : right) += dx;
        (movesTop ? top : bottom) += dy;
        // Keeps at least 40 by 30 units by holding back the dragged edge while the opposite one
        // stays. With edges at 100 and 300, moving the left one by 180 would leave 20, so it stops
        // at 260.
        if (right - left < 40)
            (movesLeft ? left = right - 40 : right = left + 40);
        if (bottom - top < 30)
            (movesTop ? top = bottom - 30 : bottom = top + 30);
        frame = QRectF(QPointF(left, top), QPointF(right, bottom));
    }
    object->frame = frame;
    update();
}

void StageLayoutCanvas::mouseReleaseEvent(QMouseEvent *)
{
    // Read before the drag state is reset. A plain click changes no frame worth saving and so
    // emits nothing.
    const bool emitChange = m_dragging && m_moved;
    m_dragging = false;
    m_handle = -1;
    if (emitChange)
        Q_EMIT changed();
}

void StageLayoutCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // The layout is painted first, with sample content, so the outlines and handles below lie on
    // top of it.
    StageLayoutRenderer::paint(painter, frameRect(), m_layout, &StageLayoutRenderer::sampleText, {},
                               &sampleScriptView(), nullptr, 0);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < m_layout.objects.size(); ++i) {
        const QRectF box = objectRect(m_layout.objects.at(i));
        // Tested before the multiple selection, so an object in both gets the solid outline and
        // the handles.
        if (i == m_current) {
            painter.setPen(QPen(accentRed, 1.5));
            QColor fill = accentRed;
            fill.setAlpha(28);
            painter.setBrush(fill);
            painter.drawRect(box);
            painter.setPen(QPen(Qt::white, 1));
            painter.setBrush(accentRed);
            for (const QPointF &corner : corners(box))
                painter.drawEllipse(corner, 4, 4);
        } else if (m_multi.contains(i)) {
            painter.setPen(QPen(accentRed, 1.5, Qt::DashLine));
            QColor fill = accentRed;
            fill.setAlpha(20);
            painter.setBrush(fill);
            painter.drawRect(box);
        } else {
            painter.setPen(QPen(QColor(255, 255, 255, 40), 1));
            // The painter keeps its brush between rounds, so without this the fill of a selected
            // object would carry over to the next ones.
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
        }
    }
}

} // namespace qiv
