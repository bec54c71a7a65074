#pragma once

// The vertical 9:16 picture: camera crop, the slide text laid out again in a portrait box, a
// dark band behind text over the camera, and the landscape overlays in a band ending at 80 %.

#include "model/slide.h"
#include "model/theme.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace qiv {

struct VerticalFrame
{
    QImage camera; // null: no camera
    double cropPosition = 0.5;
    const Slide *slide = nullptr; // null: no slide text
    const Theme *theme = nullptr;
    QImage overlay; // 16:9, props painted in
    QImage text;    // null: rendered on the spot
};

constexpr double verticalAspect = 0.5625;

QImage composeVerticalFrame(const VerticalFrame &frame, const QSize &size);
// The crop of the picture at the horizontal position (0 … 1) with aspect = width / height.
QRectF verticalCropRect(const QSizeF &picture, double position, double aspect);
// The crop position that centres the crop on the clicked fraction of the width.
double cropPositionForPoint(double fraction, const QSizeF &picture, double aspect);
QRectF verticalTextRect(const QSizeF &size);
// The slide's text without background, laid out for the portrait box and enlarged.
QImage renderVerticalText(const Slide &slide, const Theme &theme, const QSize &size);

} // namespace qiv
