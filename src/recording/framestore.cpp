/*
 * Keeps the latest picture of each output and the time it was last stamped, in milliseconds since
 * the store was made. One mutex guards both maps, so a picture and its time are replaced together.
 */
#include "recording/framestore.h"

#include <QMutexLocker>

namespace qiv {

FrameStore::FrameStore()
{
    m_clock.start();
}

FrameStore &FrameStore::instance()
{
    static FrameStore store;
    return store;
}

qint64 FrameStore::elapsedMs() const
{
    return m_clock.elapsed();
}

// Renews the time alone; a picture stored earlier stays.
void FrameStore::stamp(const QString &outputId)
{
    QMutexLocker locker(&m_mutex);
    m_stamps.insert(outputId, m_clock.elapsed());
}

void FrameStore::store(const QString &outputId, const QImage &frame)
{
    QMutexLocker locker(&m_mutex);
    m_frames.insert(outputId, frame);
    m_stamps.insert(outputId, m_clock.elapsed());
}

QImage FrameStore::frame(const QString &outputId) const
{
    QMutexLocker locker(&m_mutex);
    // An unknown id gives a null image.
    return m_frames.value(outputId);
}

std::optional<qint64> FrameStore::stampMs(const QString &outputId) const
{
    QMutexLocker locker(&m_mutex);
    const auto it = m_stamps.constFind(outputId);
    if (it == m_stamps.constEnd())
        return std::nullopt;
    return it.value();
}

} // namespace qiv
