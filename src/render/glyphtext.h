#pragma once

// Text drawing that lays a text out as QPainter::drawText(rect, flags, text)
// does and, for large glyphs, blits FreeType's glyph pictures: Qt's raster
// engine fills glyphs above 64 pixels from their outlines on every call, which
// costs ten times as much.

#include <QRectF>
#include <QString>

class QPainter;

namespace qiv {

// The same as painter.drawText(rect, flags, text) for the flags the renderer
// uses (horizontal and vertical alignment, word wrap); clipped to `rect`.
void drawTextInRect(QPainter &painter, const QRectF &rect, int flags, const QString &text);

} // namespace qiv
