#include "outputs/outputgradeeffect.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <array>

namespace qiv {

OutputGradeEffect::OutputGradeEffect(QObject *parent)
    : QGraphicsEffect(parent)
{ }

void OutputGradeEffect::setColorAdjustments(const std::optional<ColorAdjustments> &grade)
{
    m_grade = grade;
    update();
}

void OutputGradeEffect::setCornerPin(const std::optional<CornerPin> &pin)
{
    m_cornerPin = pin;
    update();
}

void OutputGradeEffect::setWallSlice(const std::optional<SplitSlice> &slice)
{
    const bool wasActive = m_slice.has_value();
    m_slice = slice && slice->isValid() ? slice : std::nullopt;
    if (wasActive || m_slice)
        update();
}

void OutputGradeEffect::draw(QPainter *painter)
{
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    if (pixmap.isNull())
        return;
    const bool sliceActive = m_slice && m_slice->isValid();
    const bool grade = m_grade && !m_grade->isIdentity();
    const bool pin = m_cornerPin && !m_cornerPin->isIdentity();
    // The painter works in device coordinates like the pixmap.
    painter->save();
    painter->setWorldTransform(QTransform());
    if (!sliceActive && !grade && !pin) {
        painter->drawPixmap(offset, pixmap);
        painter->restore();
        return;
    }
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    if (grade)
        applyGrade(image, *m_grade);
    if (sliceActive)
        image = sliceFrame(image, *m_slice);
    if (pin)
        drawCornerPinned(painter, offset, image, *m_cornerPin);
    else
        painter->drawImage(offset, image);
    painter->restore();
}

void drawCornerPinned(QPainter *painter, const QPoint &offset, const QImage &image,
                      const CornerPin &pin)
{
    const double w = image.width();
    const double h = image.height();
    const QPolygonF source{QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)};
    const QPolygonF target{QPointF(w * pin.topLeft.x(), h * pin.topLeft.y()),
                           QPointF(w * pin.topRight.x(), h * pin.topRight.y()),
                           QPointF(w * pin.bottomRight.x(), h * pin.bottomRight.y()),
                           QPointF(w * pin.bottomLeft.x(), h * pin.bottomLeft.y())};
    QTransform transform;
    // A quad collapsed to a line or a point gives a singular map that would draw nothing.
    if (!QTransform::quadToQuad(source, target, transform) || !transform.isInvertible()) {
        painter->drawImage(offset, image);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->translate(offset);
    painter->setTransform(transform, true);
    painter->drawImage(QPointF(0, 0), image);
    painter->restore();
}

void applyGrade(QImage &image, const ColorAdjustments &grade)
{
    if (image.format() != QImage::Format_ARGB32)
        return;
    // Brightness and contrast act on each channel alone: one table for all three.
    std::array<double, 256> step;
    for (int v = 0; v < 256; ++v)
        step[v] = (v + 255 * grade.brightness - 127.5) * grade.contrast + 127.5;
    const double s = grade.saturation;
    const auto channel = [s](double value, double luma) {
        const double graded = std::clamp((value - luma) * s + luma, 0.0, 255.0);
        return static_cast<QRgb>(graded + 0.5);
    };
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            const double r = step[qRed(pixel)];
            const double g = step[qGreen(pixel)];
            const double b = step[qBlue(pixel)];
            const double luma = 0.299 * r + 0.587 * g + 0.114 * b;
            line[x] = (pixel & 0xff000000u) | (channel(r, luma) << 16) | (channel(g, luma) << 8)
                      | channel(b, luma);
        }
    }
}

QImage sliceFrame(const QImage &frame, const SplitSlice &slice)
{
    const int w = frame.width();
    const int h = frame.height();
    if (w <= 0 || h <= 0)
        return frame.copy();
    const int n = slice.count;
    const int i = slice.index;
    QRectF target;
    if (slice.axis == 0)
        target = QRectF(-i * double(w) - slice.panX * w * n, -slice.panY * h, double(w) * n, h);
    else
        target = QRectF(-slice.panX * w, -i * double(h) - slice.panY * h * n, w, double(h) * n);
    QImage out(w, h, QImage::Format_ARGB32);
    out.fill(Qt::black);
    {
        QPainter painter(&out);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(target, frame);
    }
    const bool hasNeighbour = i > 0 || i < n - 1;
    if (slice.edgeBlend > 0 && hasNeighbour) {
        const double g = std::clamp(slice.edgeBlend, 0.0, 0.3);
        QLinearGradient gradient(QPointF(0, 0), slice.axis == 0 ? QPointF(w, 0) : QPointF(0, h));
        const auto black = [](int alpha) { return QColor(0, 0, 0, alpha); };
        gradient.setColorAt(0, black(i > 0 ? 0 : 255));
        if (i > 0)
            gradient.setColorAt(g, black(255));
        if (i < n - 1)
            gradient.setColorAt(1 - g, black(255));
        gradient.setColorAt(1, black(i < n - 1 ? 0 : 255));
        QPainter painter(&out);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(out.rect(), gradient);
    }
    return out;
}

} // namespace qiv
