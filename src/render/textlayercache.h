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
// Texts remembered as painted once; the second paint makes the layer.
inline constexpr int textLayerSeenCapacity = 1024;

// Paints what `draw` paints on `painter`. When the painter is a raster painter
// at full opacity, source-over and without rotation, the second paint of the
// same text puts the result into a cached layer keyed by `key`, the painter's
// scale and the sub-pixel position of `anchor`, and later paints blit it;
// `bounds` gives (in the painter's coordinates) the area that `draw` may touch.
// Otherwise, and on the first paint, `draw` paints directly.
void paintThroughTextLayer(QPainter &painter, const QString &key, const QPointF &anchor,
                           const std::function<QRectF()> &bounds,
                           const std::function<void(QPainter &)> &draw);

QStringList textLayerCacheKeys();
void clearTextLayerCache();

} // namespace qiv
