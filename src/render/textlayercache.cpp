/*
 * Keeps rendered text as images in device pixels and blits them on later paints. A key's first
 * paint only records it as seen; the next one draws into a transparent image, crops it to its ink
 * and stores it, evicting the least recently used layers when the cost limit would be exceeded.
 * Layers, index, cost and seen keys share one mutex, which is released while `draw` runs, so
 * another thread may build the same layer meanwhile.
 */
#include "render/textlayercache.h"

#include <QHash>
#include <QMutex>
#include <QPaintEngine>
#include <QPainter>
#include <QSet>

#include <cmath>
#include <deque>
#include <list>

namespace qiv {

namespace {

struct TextLayer
{
    QString key;
    QImage image;
    QPoint offset; // from the anchor's device pixel
    qint64 cost = 0;
};

// Most recently used at the back.
struct TextLayerCache
{
    QMutex mutex;
    std::list<TextLayer> layers;
    // Holds iterators into `layers`, which stay valid when a std::list is spliced or other entries
    // are erased.
    QHash<QString, std::list<TextLayer>::iterator> index;
    qint64 cost = 0;
    // Keys painted once without a layer, oldest first.
    QSet<QString> seen;
    std::deque<QString> seenOrder;

    // The caller must hold the mutex. The index entry goes first, since its key is read from the
    // list node.
    void remove(std::list<TextLayer>::iterator it)
    {
        cost -= it->cost;
        index.remove(it->key);
        layers.erase(it);
    }
};

TextLayerCache &textLayerCache()
{
    static TextLayerCache cache;
    return cache;
}

// Smallest rectangle around the pixels that are not fully transparent, or an empty one if there
// are none. Reads 32-bit pixels, so the image must have such a format.
QRect inkRect(const QImage &image)
{
    const int width = image.width();
    const int height = image.height();
    int left = width, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int first = 0;
        while (first < width && !line[first])
            ++first;
        if (first == width)
            continue;
        // Needs no bounds check: this row has a non-zero pixel at `first`.
        int last = width - 1;
        while (!line[last])
            --last;
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

void paintThroughTextLayer(QPainter &painter, const QString &key, const QPointF &anchor,
                           const std::function<QRectF()> &bounds,
                           const std::function<void(QPainter &)> &draw)
{
    const QTransform world = painter.worldTransform();
    const bool layered = painter.paintEngine()
                         && painter.paintEngine()->type() == QPaintEngine::Raster
                         && painter.opacity() >= 1
                         && painter.compositionMode() == QPainter::CompositionMode_SourceOver
                         && world.type() <= QTransform::TxScale;
    if (!layered) {
        draw(painter);
        return;
    }
    const QPointF device = world.map(anchor);
    // The whole pixel and the fraction are split, so text moved by whole pixels reuses its layer.
    // At x = 100.25 the base is 100 and the key gets 0.25 * 64 = 16. Font and pen are not added
    // here, so `key` must tell apart everything that changes what `draw` paints.
    const QPoint base(int(std::floor(device.x())), int(std::floor(device.y())));
    const QString fullKey = key + u'|' + QString::number(world.m11(), 'g', 10) + u'|'
                            + QString::number(world.m22(), 'g', 10) + u'|'
                            + QString::number(std::round((device.x() - base.x()) * 64)) + u'|'
                            + QString::number(std::round((device.y() - base.y()) * 64)) + u'|'
                            + QString::number(int(painter.renderHints()));

    TextLayerCache &cache = textLayerCache();
    QImage image;
    QPoint offset;
    {
        const QMutexLocker lock(&cache.mutex);
        const auto found = cache.index.constFind(fullKey);
        if (found != cache.index.constEnd()) {
            // Moves the hit to the back, the end that is evicted last.
            cache.layers.splice(cache.layers.end(), cache.layers, found.value());
            // QImage shares its data, so this copy stays valid after the lock is released, even if
            // the layer is evicted.
            image = cache.layers.back().image;
            offset = cache.layers.back().offset;
        }
    }
    if (image.isNull()) {
        // A text painted for the first time is painted directly: most texts
        // are shown for many frames, but the first frame of a new slide should
        // not wait for a layer.
        bool first = false;
        {
            const QMutexLocker lock(&cache.mutex);
            // Keys stay in `seen` after their layer is made, so an evicted layer is rebuilt at the
            // next paint as long as its key is remembered.
            if (!cache.seen.contains(fullKey)) {
                first = true;
                cache.seen.insert(fullKey);
                cache.seenOrder.push_back(fullKey);
                while (cache.seenOrder.size() > textLayerSeenCapacity) {
                    cache.seen.remove(cache.seenOrder.front());
                    cache.seenOrder.pop_front();
                }
            }
        }
        if (first) {
            draw(painter);
            return;
        }
        // The extra pixel on each side leaves room for smoothed edges.
        const QRect area = world.mapRect(bounds()).toAlignedRect().adjusted(-1, -1, 1, 1);
        if (area.isEmpty())
            return;
        QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            QPainter layerPainter(&layer);
            layerPainter.setRenderHints(painter.renderHints());
            // Applies the painter's own transform, then moves the area's corner to the image's
            // origin. Hints, font and pen are copied because a new QPainter starts with defaults.
            layerPainter.setTransform(world * QTransform::fromTranslate(-area.x(), -area.y()));
            layerPainter.setFont(painter.font());
            layerPainter.setPen(painter.pen());
            draw(layerPainter);
        }
        const QRect ink = inkRect(layer);
        image = ink.isEmpty() ? QImage() : layer.copy(ink);
        // With the area at (300, 200), ink at (4, 6) and base (310, 210) the offset is (-6, -4).
        offset = area.topLeft() + ink.topLeft() - base;
        const qint64 cost = image.sizeInBytes() / 1024 + 1;
        // A layer costing more than the whole limit is still painted below but not kept.
        if (cost <= textLayerCacheCostLimit) {
            const QMutexLocker lock(&cache.mutex);
            const auto existing = cache.index.constFind(fullKey);
            if (existing != cache.index.constEnd())
                cache.remove(existing.value());
            while (!cache.layers.empty() && cache.cost + cost > textLayerCacheCostLimit)
                cache.remove(cache.layers.begin());
            cache.layers.push_back({fullKey, image, offset, cost});
            cache.index.insert(fullKey, std::prev(cache.layers.end()));
            cache.cost += cost;
        }
        if (image.isNull())
            return;
    }
    painter.save();
    // The layer is already in device pixels, so the scale must not be applied again.
    painter.resetTransform();
    painter.drawImage(base + offset, image);
    painter.restore();
}

QStringList textLayerCacheKeys()
{
    TextLayerCache &cache = textLayerCache();
    const QMutexLocker lock(&cache.mutex);
    QStringList keys;
    for (const TextLayer &layer : cache.layers)
        keys.append(layer.key);
    return keys;
}

void clearTextLayerCache()
{
    TextLayerCache &cache = textLayerCache();
    const QMutexLocker lock(&cache.mutex);
    cache.layers.clear();
    cache.index.clear();
    cache.cost = 0;
    // Forgetting the seen keys makes the next paint of each text a direct one again.
    cache.seen.clear();
    cache.seenOrder.clear();
}

} // namespace qiv
