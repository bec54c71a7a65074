#pragma once

// Pictures of painted text, so that a repaint of unchanged text costs one
// image blit. Qt's raster engine fills text above 64 pixels from glyph outlines
// on every paint, which is far slower than an output frame may take.

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

namespace qiv {

inline constexpr qint64 textLayerCacheCostLimit = 65536; // KiB

// Paints what `draw` paints on `painter`. When the painter is a raster painter
// at full opacity, source-over and without rotation, the result is painted once
// into a cached layer keyed by `key`, the painter's scale and the sub-pixel
// position of `anchor`, and blitted; `bounds` gives (in the painter's
// coordinates) the area that `draw` may touch. Otherwise `draw` paints directly.
void paintThroughTextLayer(QPainter &painter, const QString &key, const QPointF &anchor,
                           const std::function<QRectF()> &bounds,
                           const std::function<void(QPainter &)> &draw);

QStringList textLayerCacheKeys();
void clearTextLayerCache();

} // namespace qiv
