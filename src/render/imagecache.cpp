#include "render/imagecache.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QUrl>

#include <list>
#include <unordered_map>

namespace qiv {

namespace {

struct CacheEntry
{
    QString key;
    QImage image;
    qint64 cost = 0;
};

// Most recently used at the back.
struct ImageCache
{
    QMutex mutex;
    std::list<CacheEntry> entries;
    QHash<QString, std::list<CacheEntry>::iterator> index;
    qint64 cost = 0;

    void remove(std::list<CacheEntry>::iterator it)
    {
        cost -= it->cost;
        index.remove(it->key);
        entries.erase(it);
    }
};

ImageCache &imageCache()
{
    static ImageCache cache;
    return cache;
}

} // namespace

QImage readOrientedImage(const QString &path, int maxSide)
{
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The size as stored, before the orientation: fitting into a square does not mind.
    const QSize stored = reader.size();
    if (stored.isValid() && (stored.width() > maxSide || stored.height() > maxSide))
        reader.setScaledSize(stored.scaled(maxSide, maxSide, Qt::KeepAspectRatio));
    return reader.read();
}

QImage loadImageCached(const QString &source)
{
    const QString path = localPathFromSource(source);
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    const QString key = path + u'|' + QString::number(info.lastModified().toMSecsSinceEpoch());
    ImageCache &cache = imageCache();
    {
        const QMutexLocker lock(&cache.mutex);
        const auto found = cache.index.constFind(key);
        if (found != cache.index.constEnd()) {
            cache.entries.splice(cache.entries.end(), cache.entries, found.value());
            return cache.entries.back().image;
        }
    }
    QImage image = readOrientedImage(path, imageCacheMaxSide);
    if (image.isNull())
        return {};
    if (image.width() > imageCacheMaxSide || image.height() > imageCacheMaxSide)
        image = image.scaled(imageCacheMaxSide, imageCacheMaxSide, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    const qint64 cost = image.sizeInBytes() / 1024 + 1;
    if (cost > imageCacheCostLimit)
        return image;
    const QMutexLocker lock(&cache.mutex);
    const auto existing = cache.index.constFind(key);
    if (existing != cache.index.constEnd())
        cache.remove(existing.value());
    while (!cache.entries.empty() && cache.cost + cost > imageCacheCostLimit)
        cache.remove(cache.entries.begin());
    cache.entries.push_back({key, image, cost});
    cache.index.insert(key, std::prev(cache.entries.end()));
    cache.cost += cost;
    return image;
}

QStringList imageCacheKeys()
{
    ImageCache &cache = imageCache();
    const QMutexLocker lock(&cache.mutex);
    QStringList keys;
    for (const CacheEntry &entry : cache.entries)
        keys.append(entry.key);
    return keys;
}

qint64 imageCacheCost()
{
    ImageCache &cache = imageCache();
    const QMutexLocker lock(&cache.mutex);
    return cache.cost;
}

void clearImageCache()
{
    ImageCache &cache = imageCache();
    const QMutexLocker lock(&cache.mutex);
    cache.entries.clear();
    cache.index.clear();
    cache.cost = 0;
}

} // namespace qiv
