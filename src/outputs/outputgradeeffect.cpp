#include "outputs/outputgradeeffect.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <pthread.h>

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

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
    const bool sliceActive = m_slice && m_slice->isValid();
    const bool grade = m_grade && !isIdentity(*m_grade);
    const bool pin = m_cornerPin && !isIdentity(*m_cornerPin);
    // Nothing to change: the picture is painted straight through, without a copy of it.
    if (!sliceActive && !grade && !pin) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    if (pixmap.isNull())
        return;
    // The painter works in device coordinates like the pixmap.
    painter->save();
    painter->setWorldTransform(QTransform());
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
    // Brightness and contrast act on each channel alone, so they and the luma weights go into
    // tables; the products are the same doubles the per-pixel formula would compute.
    std::array<double, 256> step;
    std::array<double, 256> red;
    std::array<double, 256> green;
    std::array<double, 256> blue;
    for (int v = 0; v < 256; ++v) {
        step[v] = (v + 255 * grade.brightness - 127.5) * grade.contrast + 127.5;
        red[v] = 0.299 * step[v];
        green[v] = 0.587 * step[v];
        blue[v] = 0.114 * step[v];
    }
    const double s = grade.saturation;
    const auto channel = [s](double value, double luma) {
        const double graded = std::clamp((value - luma) * s + luma, 0.0, 255.0);
        return static_cast<QRgb>(graded + 0.5);
    };
    const int width = image.width();
    // Taken once here: scanLine() would touch the image's shared state from every thread.
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto gradeRows = [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            QRgb lastIn = 0;
            QRgb lastOut = 0;
            bool haveLast = false;
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = line[x];
                // Neighbouring pixels are often equal.
                if (haveLast && pixel == lastIn) {
                    line[x] = lastOut;
                    continue;
                }
                const int r = qRed(pixel);
                const int g = qGreen(pixel);
                const int b = qBlue(pixel);
                const double luma = red[r] + green[g] + blue[b];
                const QRgb out = (pixel & 0xff000000u) | (channel(step[r], luma) << 16)
                                 | (channel(step[g], luma) << 8) | channel(step[b], luma);
                line[x] = out;
                lastIn = pixel;
                lastOut = out;
                haveLast = true;
            }
        }
    };
    const int height = image.height();
    // A full-HD picture is graded in bands on a few helper threads, joined before returning.
    const int bands = qint64(width) * height >= 512 * 512
                              ? int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u))
                              : 1;
    std::vector<std::thread> helpers;
    for (int band = 1; band < bands; ++band) {
        helpers.emplace_back([&, band] {
            pthread_setname_np(pthread_self(), "qiv-grade");
            gradeRows(height * band / bands, height * (band + 1) / bands);
        });
    }
    gradeRows(0, height / bands);
    for (std::thread &helper : helpers)
        helper.join();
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
