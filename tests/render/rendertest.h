/*
 * Reduces a QImage to a few facts a test can compare: how many pixels are covered, the box they
 * fill, and the colour of one pixel.
 */
#pragma once

// Probes for rendered pictures.

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>

namespace qiv::test {

// Pixels of `image` inside `area` (the whole image when empty) whose alpha
// exceeds `threshold`.
inline int alphaCount(const QImage &image, QRect area = {}, int threshold = 0)
{
    if (area.isEmpty())
        area = image.rect();
    // An area wholly outside the image becomes empty here, and the loops then count 0.
    area &= image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Reads raw 32-bit pixels without converting, so the image must use a format such as
        // ARGB32_Premultiplied.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(line[x]) > threshold)
                ++count;
        }
    }
    return count;
}

// The bounding box of the pixels that differ from `ground` by more than
// `tolerance` in any channel.
inline QRect inkBounds(const QImage &image, QColor ground = Qt::transparent, int tolerance = 8)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb base = ground.rgba();
    // The ground is premultiplied like the converted image, since the channels are compared
    // directly.
    const QRgb premultiplied = qPremultiply(base);
    // The box starts inside out, so the first hit sets all four sides; right stays -1 if nothing
    // differs.
    int left = argb.width(), top = argb.height(), right = -1, bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = line[x];
            const int d = std::max({std::abs(qRed(p) - qRed(premultiplied)),
                                    std::abs(qGreen(p) - qGreen(premultiplied)),
                                    std::abs(qBlue(p) - qBlue(premultiplied)),
                                    std::abs(qAlpha(p) - qAlpha(premultiplied))});
            if (d > tolerance) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    // Both corners are inclusive: columns 120 to 359 give a width of 240.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

inline QColor pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

} // namespace qiv::test
