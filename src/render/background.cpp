/*
 * Works out where a picture lands inside a rectangle and paints a theme's backdrop. The painting
 * function branches on the theme's background mode; its image branch translates the theme's fit
 * into a scaling mode and asks the geometry function for the draw rectangle. That rectangle may
 * overhang the target, so the drawing is clipped.
 */
#include "render/background.h"

#include "render/imagecache.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace qiv {

QRectF mediaTargetRect(const QSizeF &size, const QRectF &rect, ScalingMode fit)
{
    // An empty picture or a flat rect would put zero under one of the ratios below.
    if (size.isEmpty() || rect.height() <= 0)
        return rect;
    const double a = size.width() / size.height();
    const double b = rect.width() / rect.height();
    auto fullWidth = [&] {
        const double height = rect.width() / a;
        return QRectF(rect.left(), rect.top() + (rect.height() - height) / 2, rect.width(), height);
    };
    auto fullHeight = [&] {
        const double width = rect.height() * a;
        return QRectF(rect.left() + (rect.width() - width) / 2, rect.top(), width, rect.height());
    };
    switch (fit) {
    case ScalingMode::stretch:
        return rect;
    case ScalingMode::fit:
        // A 1600 x 900 picture in a 400 x 300 rect has a = 1.78 and b = 1.33: fit takes the full
        // width and a height of 225, starting 37.5 down, while cover takes the full height and a
        // width of 533, starting 67 left of the rect.
        return a > b ? fullWidth() : fullHeight();
    default:
        return a > b ? fullHeight() : fullWidth();
    }
}

void paintThemeBackground(QPainter &painter, const QRectF &target, const Theme &theme)
{
    switch (theme.backgroundMode) {
    case BackgroundMode::gradient: {
        const double angle = theme.gradientAngle * std::numbers::pi / 180;
        // Half the diagonal is the farthest any corner lies from the centre, so at no angle does
        // the target extend past the ends of the gradient axis.
        const double radius = std::hypot(target.width(), target.height()) / 2;
        const QPointF d(std::cos(angle) * radius, std::sin(angle) * radius);
        QLinearGradient gradient(target.center() - d, target.center() + d);
        gradient.setColorAt(0, theme.background);
        gradient.setColorAt(1, theme.gradientEnd);
        painter.fillRect(target, gradient);
        return;
    }
    case BackgroundMode::image: {
        // Painted first because it stays visible when the path is empty, the picture is null, or a
        // fitted picture leaves bars.
        painter.fillRect(target, theme.background);
        if (theme.backgroundImagePath.isEmpty())
            return;
        const QImage picture = loadImageCached(theme.backgroundImagePath);
        if (picture.isNull())
            return;
        ScalingMode fit = ScalingMode::fill;
        if (theme.backgroundFit == BackgroundFit::fit)
            fit = ScalingMode::fit;
        else if (theme.backgroundFit == BackgroundFit::stretch)
            fit = ScalingMode::stretch;
        painter.save();
        // Intersecting keeps whatever clip the caller has set; the restore below removes this one
        // again.
        painter.setClipRect(target, Qt::IntersectClip);
        painter.drawImage(mediaTargetRect(picture.size(), target, fit), picture);
        painter.restore();
        if (theme.backgroundDim > 0) {
            // Dims the whole target, bars included. A dim of 0.5 gives alpha 127, and values above
            // 1 are held at opaque black.
            const int alpha = int(255 * std::clamp(theme.backgroundDim, 0.0, 1.0));
            painter.fillRect(target, QColor(0, 0, 0, alpha));
        }
        return;
    }
    case BackgroundMode::transparent:
        return;
    default:
        painter.fillRect(target, theme.background);
    }
}

} // namespace qiv
