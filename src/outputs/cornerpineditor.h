#pragma once

#include "engine/screenmodel.h"

#include <QWidget>

namespace qiv {

// Four draggable corner handles over a 16:9 frame; corners are fractions of the picture.
// Shift held moves a handle at a quarter of the pointer's speed.
class CornerPinEditor : public QWidget
{
    Q_OBJECT
public:
    explicit CornerPinEditor(QWidget *parent = nullptr);

    CornerPin pin() const { return m_pin; }
    // Repaints without signalling.
    void setPin(const CornerPin &pin);
    // The 16:9 frame the corners are drawn in, in widget pixels.
    QRectF frameRect() const;

signals:
    // On every step of a drag and once more on release.
    void pinChanged(const CornerPin &pin);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointF *corner(int index);
    QPointF cornerAt(int index) const;
    QPointF toWidget(const QPointF &fraction) const;

    CornerPin m_pin;
    int m_dragged = -1;
    QPointF m_lastPointer;
};

} // namespace qiv
