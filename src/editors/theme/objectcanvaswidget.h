#pragma once

// The 16:9 editing surface of a design: positioned objects painted with
// sample content over the design's background, selected, moved and resized
// with the mouse; in lower-third mode the design placed as a lower third,
// optionally looping its entrance, hold and exit.

#include "editors/theme/canvasobject.h"
#include "model/slide.h"
#include "model/theme.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace qiv {

struct ObjectGroup;

class ObjectCanvasWidget : public QWidget
{
    Q_OBJECT
public:
    // -2 none, -1 move, 0..7 the handle being dragged.
    enum DragMode : int { dragNone = -2, dragMove = -1 };

    explicit ObjectCanvasWidget(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width * 9 / 16; }

    void setObjects(const QList<CanvasObject> &objects);
    const QList<CanvasObject> &objects() const { return m_objects; }
    CanvasObject *objectAt(int index);
    CanvasObject *selectedObject();
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    void addObject(int kind);
    void removeObjects(const QSet<QString> &ids);
    void deleteSelected();
    int maxZIndex() const;
    int minZIndex() const;

    void setLowerThirdMode(bool on);
    bool lowerThirdMode() const { return m_lowerThirdMode; }
    void setLowerThirdContent(const QString &content,
                              const std::optional<ContentLowerThirdSettings> &settings);
    void setPreviewPlaying(bool playing);
    bool previewPlaying() const { return m_previewPlaying; }

    // Geometry in widget coordinates.
    QRectF canvasRect() const;
    QRectF toWidgetRect(const QRectF &fraction) const;
    // The object's rectangle as shown (placed, in lower-third mode); empty out of range.
    QRectF objectFrame(int index) const;
    static QList<QRectF> handleRects(const QRectF &rect);
    static QList<QRectF> handleHitRects(const QRectF &rect);

    // What the objects are filled with: a text slide with lyric lines, a
    // reference, a translation and a verse, or, for designs that use the
    // template fields, the sample fields as its lines.
    static Slide sampleSlide(const QList<ThemeObject> &objects);
    static QMap<QString, QString> sampleFields();

    bool showGuides = false;
    bool showRulers = false;

    // The background of the design; the owner writes them and calls update().
    QColor backgroundColor{8, 8, 8};
    BackgroundMode backgroundMode = BackgroundMode::solid;
    QColor backgroundEndColor{0, 0, 0};
    double gradientAngle = 90;
    QString backgroundImagePath;
    BackgroundFit backgroundFit = BackgroundFit::fill;
    double backgroundDim = 0;
    QImage backgroundImage; // cleared by the owner whenever the path changes

Q_SIGNALS:
    void selectionChanged(int index);
    void objectsChanged();
    void committed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void paintBackground(QPainter &painter, const QRectF &canvas);
    void paintNormal(QPainter &painter, const QRectF &canvas);
    void paintLowerThird(QPainter &painter, const QRectF &canvas);
    void paintSelection(QPainter &painter, const QRectF &frame, bool locked, bool handles,
                        bool dotted);
    ThemeLayout previewLayout() const;
    ObjectGroup placePreview(bool second) const;
    void updateHoverCursor(const QPointF &point);

    QList<CanvasObject> m_objects;
    int m_selected = -1;
    int m_dragMode = dragNone;
    QPointF m_pressPos;
    QRectF m_pressRect;
    bool m_moved = false;
    bool m_lowerThirdMode = false;
    bool m_previewPlaying = false;
    QString m_lowerThirdContent;
    std::optional<ContentLowerThirdSettings> m_lowerThirdSettings;
    qint64 m_previewStart = 0;
    QTimer m_previewTimer;
};

} // namespace qiv
