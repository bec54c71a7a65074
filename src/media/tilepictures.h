#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>

namespace qiv {

// The pictures behind the media tray's tiles: each file is decoded once, scaled down to
// the largest tile, on a worker thread, and kept in a bounded cache keyed by path, size
// and modification time. GUI thread, except the decoding.
class TilePictures : public QObject
{
    Q_OBJECT

public:
    explicit TilePictures(QSize largest, QObject *parent = nullptr);
    ~TilePictures() override;

    // The cached picture; a null image while it is being read (loaded follows) or when the
    // file cannot be decoded.
    QImage picture(const QString &path);
    // The picture fitted into size (smooth), kept for the last size asked: rebuilds at the
    // same tile size do not scale again.
    QImage fitted(const QString &path, QSize size);
    void setCostLimit(qint64 bytes) { m_cache.setMaxCost(qsizetype(bytes / 1024)); }
    // Waits for the reads in progress (tests and benchmarks).
    void waitForDone() { m_pool.waitForDone(); }

    static constexpr qint64 defaultCostLimit = 64LL * 1024 * 1024;

Q_SIGNALS:
    void loaded(const QString &path);

private:
    QString keyFor(const QString &path) const;
    void store(const QString &key, const QString &path, const QImage &image);

    QSize m_largest;
    QThreadPool m_pool;
    QCache<QString, QImage> m_cache;
    QSize m_fittedSize;
    QCache<QString, QImage> m_fitted;
    QSet<QString> m_pending;
    QSet<QString> m_failed;
};

} // namespace qiv
