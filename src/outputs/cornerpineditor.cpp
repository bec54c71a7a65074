#include "outputs/cornerpineditor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

const QColor accent(200, 16, 46);

} // namespace

CornerPinEditor::CornerPinEditor(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(180);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

void CornerPinEditor::setPin(const CornerPin &pin)
{
    m_pin = pin;
    update();
}

QPointF &CornerPinEditor::corner(int index)
{
    switch (index) {
    case 0:
        return m_pin.topLeft;
    case 1:
        return m_pin.topRight;
    case 2:
        return m_pin.bottomRight;
    default:
        return m_pin.bottomLeft;
    }
}

QRectF CornerPinEditor::pictureRect() const
{
    const double a = std::max(double(width()) - 22, 1.0);
    double h = a * 9 / 16;
    const double c = std::max(double(height()) - 22, 1.0);
    double w = a;
    if (h > c) {
        h = c;
        w = c * 16 / 9;
    }
    return {11 + (a - w) / 2, 11 + (c - h) / 2, w, h};
}

QPointF CornerPinEditor::toWidget(const QPointF &fraction) const
{
    const QRectF r = pictureRect();
    return {r.left() + r.width() * fraction.x(), r.top() + r.height() * fraction.y()};
}

QPointF CornerPinEditor::fromWidget(const QPointF &point) const
{
    const QRectF r = pictureRect();
    return {std::clamp((point.x() - r.left()) / r.width(), -0.25, 1.25),
            std::clamp((point.y() - r.top()) / r.height(), -0.25, 1.25)};
}

void CornerPinEditor::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    double best = 14;
    m_activeHandle = -1;
    for (int i = 0; i < 4; ++i) {
        const QPointF d = at - toWidget(corner(i));
        const double distance = std::hypot(d.x(), d.y());
        if (distance <= best) {
            m_activeHandle = i;
            best = distance;
        }
    }
    m_lastPos = at;
    if (m_activeHandle >= 0)
        update();
}

void CornerPinEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (m_activeHandle < 0)
        return;
    const QPointF at = event->position();
    QPointF &held = corner(m_activeHandle);
    const QPointF target = event->modifiers().testFlag(Qt::ShiftModifier)
                                   ? toWidget(held) + (at - m_lastPos) * 0.25
                                   : at;
    held = fromWidget(target);
    m_lastPos = at;
    update();
    Q_EMIT pinChanged(m_pin);
}

void CornerPinEditor::mouseReleaseEvent(QMouseEvent *)
{
    if (m_activeHandle < 0)
        return;
    m_activeHandle = -1;
    update();
    Q_EMIT pinChanged(m_pin);
}

void CornerPinEditor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 40), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(pictureRect());

    QPolygonF quad;
    for (int i = 0; i < 4; ++i)
        quad << toWidget(corner(i));
    QColor fill = accent;
    fill.setAlpha(46);
    painter.setBrush(fill);
    painter.setPen(QPen(accent, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPolygon(quad, Qt::OddEvenFill);

    painter.setBrush(accent);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (const QPointF &point : std::as_const(quad))
        painter.drawEllipse(point, 7, 7);
}

} // namespace qiv
