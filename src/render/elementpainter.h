#pragma once

// One element of an animated object state: a placed theme object drawn with
// its motion transform in the 1920 x 1080 design space.

#include "model/objectmotion.h"
#include "model/theme.h"
#include "render/placedobject.h"

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace qiv {

// `origin` is the group's origin in fractions of the canvas.
void paintElement(QPainter &painter, const PlacedObject &placed, const MotionTransform &transform,
                  const MotionPhase &phase, const QPointF &origin);
void paintElementBody(QPainter &painter, const PlacedObject &placed, const QRectF &rect,
                      const MotionPhase &phase);
void paintObjectText(QPainter &painter, const ThemeObject &object, const QRectF &rect,
                     const QString &text);
// Unit by unit; the units are those of TextAnimation::units, so timing and
// painting agree (words end only at ASCII white space, so a no-break space
// joins two words).
void paintAnimatedText(QPainter &painter, const ThemeObject &object, const QRectF &rect,
                       const QString &text, const TextAnimation &animation, double seconds);
void paintShape(QPainter &painter, const ThemeObject &object, const QRectF &rect);
QPainterPath objectShapePath(const ThemeObject &object, const QRectF &rect);
QFont objectFont(const ThemeObject &object);
QSizeF measureObjectText(const ThemeObject &object, const QString &text, double width);
// Top-aligned, word-wrapped flags of the object's alignment.
int objectTextFlags(const ThemeObject &object);

} // namespace qiv
