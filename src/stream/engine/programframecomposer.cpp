#include "stream/engine/programframecomposer.h"

#include "render/background.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QPainter>

namespace qiv {

QRect ProgramFrameComposer::drawnBounds(const QImage &image)
{
    if (image.isNull())
        return QRect();
    if (!image.hasAlphaChannel()
        || (image.format() != QImage::Format_ARGB32
            && image.format() != QImage::Format_ARGB32_Premultiplied))
        return image.rect();
    int left = image.width(), right = -1, top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        int first = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] > 0xFFFFFFu) {
                first = x;
                break;
            }
        }
        if (first < 0)
            continue;
        int last = first;
        for (int x = image.width() - 1; x > first; --x) {
            if (row[x] > 0xFFFFFFu) {
                last = x;
                break;
            }
        }
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0)
            top = y;
        bottom = y;
    }
    if (top < 0)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage ProgramFrameComposer::compose(const ProgramLayers &layers, bool withAlpha, qint64 timeMs,
                                     QSize size)
{
    QMutexLocker locker(&m_mutex);
    QElapsedTimer stopwatch;
    stopwatch.start();

    const qint64 baseKey = layers.base.isNull() ? 0 : layers.base.cacheKey();
    const bool drawCamera = !withAlpha && !layers.camera.isNull();
    const qint64 cameraKey = drawCamera ? layers.camera.cacheKey() : 0;
    const bool drawMedia = !drawCamera && !layers.media.isNull();
    const qint64 mediaKey = drawMedia ? layers.media.cacheKey() : 0;
    const bool drawObjects
            = !layers.overlayObjects.isEmpty() && !layers.overlayObjects.allGoneAt(timeMs);
    const int generation = drawObjects ? layers.overlayGeneration : 0;
    const qint64 objectTime
            = drawObjects ? (layers.overlayObjects.isAnimatingAt(timeMs) ? timeMs : -2) : -1;

    Slot &slot = withAlpha ? m_alpha : m_normal;
    if (slot.valid && slot.baseKey == baseKey && slot.cameraKey == cameraKey
        && slot.mediaKey == mediaKey && slot.overlayGeneration == generation && slot.overlayTimeMs == objectTime
        && slot.size == size) {
        ++m_stats.repeated;
        return slot.frame;
    }

    QPoint offset;
    bool coversAll = false;
    if (drawCamera) {
        if (m_scaledCamera.isNull() || m_scaledCameraKey != cameraKey
            || m_scaledCameraSize != size) {
            QElapsedTimer scaleWatch;
            scaleWatch.start();
            m_scaledCamera = layers.camera.scaled(size, Qt::KeepAspectRatioByExpanding,
                                                  Qt::SmoothTransformation);
            m_scaledCameraKey = cameraKey;
            m_scaledCameraSize = size;
            ++m_stats.cameraScaled;
            m_stats.cameraScaleMs += scaleWatch.nsecsElapsed() / 1e6;
        }
        offset = QPoint((size.width() - m_scaledCamera.width()) / 2,
                        (size.height() - m_scaledCamera.height()) / 2);
        coversAll = !m_scaledCamera.hasAlphaChannel() && offset.x() <= 0 && offset.y() <= 0
                    && m_scaledCamera.width() + offset.x() >= size.width()
                    && m_scaledCamera.height() + offset.y() >= size.height();
    }

    QRectF mediaRect;
    if (drawMedia) {
        mediaRect = mediaTargetRect(QSizeF(layers.media.size()), QRectF(QPointF(0, 0), QSizeF(size)),
                                    layers.mediaFit);
        coversAll = !layers.media.hasAlphaChannel() && mediaRect.left() <= 0
                    && mediaRect.top() <= 0 && mediaRect.right() >= size.width()
                    && mediaRect.bottom() >= size.height();
    }

    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    if (!((drawCamera || drawMedia) && coversAll))
        canvas.fill(withAlpha ? Qt::transparent : Qt::black);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (drawCamera)
            painter.drawImage(offset, m_scaledCamera);
        if (drawMedia) {
            painter.save();
            painter.setClipRect(QRect(QPoint(0, 0), size));
            if (mediaRect == QRectF(QPointF(0, 0), QSizeF(layers.media.size())))
                painter.drawImage(QPoint(0, 0), layers.media);
            else
                painter.drawImage(mediaRect, layers.media);
            painter.restore();
            ++m_stats.mediaFrames;
        }
        if (!layers.base.isNull()) {
            if (baseKey != m_boundsKey) {
                m_bounds = drawnBounds(layers.base);
                m_boundsKey = baseKey;
            }
            if (!m_bounds.isEmpty())
                painter.drawImage(m_bounds.topLeft(), layers.base, m_bounds);
        }
        if (drawObjects)
            paintAnimatedObjects(painter, QRectF(QPointF(0, 0), QSizeF(size)),
                                 layers.overlayObjects, timeMs);
    }
    ++m_stats.composed;
    m_stats.composeMs += stopwatch.nsecsElapsed() / 1e6;

    slot = {true, baseKey, cameraKey, mediaKey, generation, objectTime, size, canvas};
    return canvas;
}

ProgramFrameComposer::Stats ProgramFrameComposer::takeStats()
{
    QMutexLocker locker(&m_mutex);
    const Stats stats = m_stats;
    m_stats = Stats();
    return stats;
}

} // namespace qiv
