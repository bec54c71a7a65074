#include "media/tilepictures.h"

#include <QFile>
#include <QImageReader>

#include <sys/stat.h>

namespace qiv {

TilePictures::TilePictures(QSize largest, QObject *parent)
    : QObject(parent)
    , m_largest(largest)
{
    m_pool.setMaxThreadCount(2);
    m_pool.setObjectName(QStringLiteral("qiv-tiles"));
    setCostLimit(defaultCostLimit);
    // Pictures at the current tile size: a fraction of the full cache.
    m_fitted.setMaxCost(qsizetype(defaultCostLimit / 4 / 1024));
}

TilePictures::~TilePictures()
{
    m_pool.clear();
    m_pool.waitForDone();
}

QString TilePictures::keyFor(const QString &path) const
{
    // stat directly: QFileInfo's times go through local-time conversion, slow for thousands.
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return path;
    return path + QLatin1Char('|') + QString::number(qint64(st.st_size)) + QLatin1Char('|')
        + QString::number(qint64(st.st_mtim.tv_sec)) + QLatin1Char('.')
        + QString::number(qint64(st.st_mtim.tv_nsec));
}

QImage TilePictures::picture(const QString &path)
{
    const QString key = keyFor(path);
    if (const QImage *cached = m_cache.object(key))
        return *cached;
    if (m_pending.contains(key) || m_failed.contains(key))
        return {};
    m_pending.insert(key);
    const QSize largest = m_largest;
    m_pool.start([this, key, path, largest] {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        if (size.isValid() && (size.width() > largest.width() || size.height() > largest.height()))
            reader.setScaledSize(size.scaled(largest, Qt::KeepAspectRatio));
        QImage image = reader.read();
        if (!image.isNull()
            && (image.width() > largest.width() || image.height() > largest.height()))
            image = image.scaled(largest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QMetaObject::invokeMethod(this, [this, key, path, image] { store(key, path, image); },
                                  Qt::QueuedConnection);
    });
    return {};
}

QImage TilePictures::fitted(const QString &path, QSize size)
{
    if (size != m_fittedSize) {
        m_fitted.clear();
        m_fittedSize = size;
    }
    const QString key = keyFor(path);
    if (const QImage *cached = m_fitted.object(key))
        return *cached;
    const QImage full = picture(path);
    if (full.isNull())
        return {};
    QImage scaled = full.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_fitted.insert(key, new QImage(scaled), qMax<qsizetype>(1, scaled.sizeInBytes() / 1024));
    return scaled;
}

void TilePictures::store(const QString &key, const QString &path, const QImage &image)
{
    m_pending.remove(key);
    if (image.isNull()) {
        m_failed.insert(key);
        return;
    }
    m_cache.insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes() / 1024));
    Q_EMIT loaded(path);
}

} // namespace qiv
