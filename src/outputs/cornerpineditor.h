#pragma once

#include "engine/screenmodel.h"

#include <QPointF>
#include <QRectF>
#include <QWidget>

namespace qiv {

// Sets an output's corner pin: a 16:9 frame for the picture and four handles where its corners
// land. Dragging moves a corner; Shift makes the drag four times finer.
class CornerPinEditor : public QWidget
{
    Q_OBJECT

public:
    explicit CornerPinEditor(QWidget *parent = nullptr);

    void setPin(const CornerPin &pin);
    CornerPin pin() const { return m_pin; }
    int activeHandle() const { return m_activeHandle; }

    QRectF pictureRect() const;
    QPointF toWidget(const QPointF &fraction) const;
    QPointF fromWidget(const QPointF &point) const;

Q_SIGNALS:
    void pinChanged(const qiv::CornerPin &pin);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointF &corner(int index);

    CornerPin m_pin;
    int m_activeHandle = -1;
    QPointF m_lastPos;
};

} // namespace qiv

Q_DECLARE_METATYPE(qiv::CornerPin)
