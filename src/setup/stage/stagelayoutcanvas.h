#pragma once

#include "engine/stagelayout.h"

#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QWidget>

namespace qiv {

// The editing surface of a stage layout: the layout letterboxed with sample content,
// click to select (Ctrl toggles a multi-selection), drag to move, corner handles to resize.
// It edits its own copy of the layout.
class StageLayoutCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit StageLayoutCanvas(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // A copy that shares no storage with the canvas, so pointers from selectedObject stay
    // valid while others hold the copy.
    StageLayout stageLayout() const;
    // Replaces the layout; no object is current and the multi-selection is empty.
    void setStageLayout(const StageLayout &layout);
    int selectedIndex() const { return m_current; }
    void setSelectedIndex(int index);
    // The current object inside the layout, or null.
    StageObject *selectedObject();
    QSet<int> multiSelection() const { return m_multi; }
    void addObject(const StageObject &object);
    // Removes the multi-selection, or the current object when there is none.
    void removeSelected();

    QRectF frameRect() const;
    QRectF objectRect(const StageObject &object) const;
    QPointF toLayoutPoint(const QPointF &point) const;
    // The corner handle (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right) of the
    // current object within 10 px of point; -1 for none.
    int handleAt(const QPointF &point) const;
    // The topmost object under point; -1 for none.
    int objectAt(const QPointF &point) const;

Q_SIGNALS:
    void selectionChanged(int index);
    void changed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    StageLayout m_layout;
    int m_current = -1;
    QSet<int> m_multi;
    bool m_dragging = false;
    int m_handle = -1;
    QPointF m_press;
    QRectF m_startFrame;
    bool m_moved = false;
};

} // namespace qiv
