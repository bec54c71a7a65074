/*
 * Paints the objects of each animated group that is visible at a given time, as filled boxes with
 * centred text, scaled from a 1920 by 1080 layout to whatever rectangle the caller gives.
 */
#include "outputs/interimpainters.h"

#include "outputs/overlaypainters.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace qiv::interim {

void paintAnimatedObjects(QPainter &painter, const QRectF &target, const AnimatedObjects &objects,
                          qint64 nowMs)
{
    if (target.isEmpty())
        return;
    const double sx = target.width() / 1920.0;
    const double sy = target.height() / 1080.0;
    for (const AnimatedObjectState &state : objects.states()) {
        const double opacity = state.opacityAt(nowMs);
        if (opacity <= 0)
            continue;
        // The group's list is copied so the sort leaves the shared state alone; a stable sort
        // keeps objects of equal zIndex in list order, so the later one is painted on top.
        QList<ThemeObject> ordered = state.group.objects;
        std::stable_sort(
                ordered.begin(), ordered.end(),
                [](const ThemeObject &a, const ThemeObject &b) { return a.zIndex < b.zIndex; });
        for (const ThemeObject &object : std::as_const(ordered)) {
            if (!object.visible)
                continue;
            // Object rectangles are fractions of the picture: x 0.5 on a target 1280 wide is 0.5 *
            // 1920 * (1280 / 1920) = 640 from its left edge.
            const QRectF rect(target.left() + object.rect.x() * 1920 * sx,
                              target.top() + object.rect.y() * 1080 * sy,
                              object.rect.width() * 1920 * sx, object.rect.height() * 1080 * sy);
            painter.save();
            // Group and object opacity multiply: 0.5 and 0.8 paint at 0.4.
            painter.setOpacity(opacity * object.opacity);
            if (object.fillColor.alpha() > 0)
                painter.fillRect(rect, object.fillColor);
            if (object.kind == ThemeObjectKind::text && !object.text.isEmpty()) {
                QFont font = overlayFont(object.fontSize, sy, object.bold ? 700 : 400);
                if (!object.fontFamily.isEmpty())
                    font.setFamily(object.fontFamily);
                font.setItalic(object.italic);
                painter.setFont(font);
                painter.setPen(object.color);
                painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap,
                                 object.allCaps ? object.text.toUpper() : object.text);
            }
            painter.restore();
        }
    }
}

} // namespace qiv::interim
