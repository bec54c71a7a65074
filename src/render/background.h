#pragma once

// The theme background of previews and the fit of pictures into rectangles.

#include "model/slide.h"
#include "model/theme.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace qiv {

// Where a picture of `size` is drawn for `rect` under `fit`; cover for fill,
// tile and blurFill. Callers clip to `rect`.
QRectF mediaTargetRect(const QSizeF &size, const QRectF &rect, ScalingMode fit);
void paintThemeBackground(QPainter &painter, const QRectF &target, const Theme &theme);

} // namespace qiv
