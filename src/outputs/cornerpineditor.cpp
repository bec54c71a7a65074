#include "outputs/cornerpineditor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

constexpr qreal kPickRadius = 14;
constexpr qreal kMargin = 16;

} // namespace

CornerPinEditor::CornerPinEditor(QWidget *parent)
    : QWidget(parent)
{
    setMinimumHeight(180);
    setMouseTracking(false);
    setCursor(Qt::CrossCursor);
}

void CornerPinEditor::setPin(const CornerPin &pin)
{
    m_pin = pin;
    update();
}

QRectF CornerPinEditor::frameRect() const
{
    const QRectF area = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    qreal w = area.width();
    qreal h = w * 9 / 16;
    if (h > area.height()) {
        h = area.height();
        w = h * 16 / 9;
    }
    return QRectF(area.center().x() - w / 2, area.center().y() - h / 2, w, h);
}

QPointF *CornerPinEditor::corner(int index)
{
    switch (index) {
    case 0:
        return &m_pin.topLeft;
    case 1:
        return &m_pin.topRight;
    case 2:
        return &m_pin.bottomRight;
    default:
        return &m_pin.bottomLeft;
    }
}

QPointF CornerPinEditor::cornerAt(int index) const
{
    return *const_cast<CornerPinEditor *>(this)->corner(index);
}

QPointF CornerPinEditor::toWidget(const QPointF &fraction) const
{
    const QRectF frame = frameRect();
    return {frame.left() + fraction.x() * frame.width(),
            frame.top() + fraction.y() * frame.height()};
}

void CornerPinEditor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = frameRect();
    p.fillRect(rect(), QColor(0x0D, 0x0D, 0x0D));
    p.setPen(QPen(QColor(255, 255, 255, 60), 1, Qt::DashLine));
    p.drawRect(frame);
    QPainterPath quad;
    quad.moveTo(toWidget(m_pin.topLeft));
    quad.lineTo(toWidget(m_pin.topRight));
    quad.lineTo(toWidget(m_pin.bottomRight));
    quad.lineTo(toWidget(m_pin.bottomLeft));
    quad.closeSubpath();
    p.setPen(QPen(QColor(0xC8, 0x10, 0x2E), 2));
    p.setBrush(QColor(0xC8, 0x10, 0x2E, 40));
    p.drawPath(quad);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i == m_dragged ? QColor(0xC8, 0x10, 0x2E) : QColor(Qt::white));
        p.setPen(Qt::NoPen);
        p.drawEllipse(toWidget(cornerAt(i)), 6, 6);
    }
}

void CornerPinEditor::mousePressEvent(QMouseEvent *event)
{
    m_dragged = -1;
    qreal best = kPickRadius;
    for (int i = 0; i < 4; ++i) {
        const QPointF d = toWidget(cornerAt(i)) - event->position();
        const qreal distance = std::hypot(d.x(), d.y());
        if (distance <= best) {
            best = distance;
            m_dragged = i;
        }
    }
    m_lastPointer = event->position();
    update();
}

void CornerPinEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragged < 0)
        return;
    const QRectF frame = frameRect();
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    QPointF delta = event->position() - m_lastPointer;
    m_lastPointer = event->position();
    if (event->modifiers() & Qt::ShiftModifier)
        delta /= 4;
    QPointF *c = corner(m_dragged);
    // Handles may leave the picture a little, for projectors that overshoot.
    c->setX(std::clamp(c->x() + delta.x() / frame.width(), -0.5, 1.5));
    c->setY(std::clamp(c->y() + delta.y() / frame.height(), -0.5, 1.5));
    update();
    emit pinChanged(m_pin);
}

void CornerPinEditor::mouseReleaseEvent(QMouseEvent *)
{
    if (m_dragged < 0)
        return;
    m_dragged = -1;
    update();
    emit pinChanged(m_pin);
}

} // namespace qiv
