#pragma once

#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QWidget>

namespace qiv {

class StageLayoutEditor;

// The floor plan of the editor's room model, stage at the top: zones as rectangles, speakers
// as dots, the listener as a marker. A click selects a zone; a drag moves a zone, a speaker
// or the listener and reaches the room model once, on release.
class VenueFloorplanCanvas : public QWidget
{
public:
    explicit VenueFloorplanCanvas(StageLayoutEditor *editor);

    double pixelsPerMeter() const;

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum DragKind : int { none = 0, zone = 1, speaker = 2, listener = 3 };

    bool hitListener(QPointF point) const;
    bool speakerAt(QPointF point, QString &zoneId, int &index) const;
    QString zoneAt(QPointF point) const;

    StageLayoutEditor *m_editor = nullptr;
    int m_dragKind = none;
    QString m_dragZoneId;
    int m_dragSpeakerIndex = -1;
    QPointF m_pressPos;
    QPointF m_dragDelta;
    QPixmap m_background;
    bool m_rightToLeft = false;
};

} // namespace qiv
