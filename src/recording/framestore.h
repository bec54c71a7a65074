#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>

#include <optional>

namespace qiv {

// The latest published frame of every output and when it was last stamped, shared between the
// screen output publishers (GUI thread) and the recordings (any thread). Every access locks the
// one mutex.
class FrameStore
{
public:
    // Created on first use; its clock starts then.
    static FrameStore &instance();

    // Milliseconds of the store's clock.
    qint64 elapsedMs() const;

    // Stamps the output with the store clock.
    void stamp(const QString &outputId);
    // Keeps frame as the output's latest and stamps it.
    void store(const QString &outputId, const QImage &frame);

    // A null image for an unknown id.
    QImage frame(const QString &outputId) const;
    std::optional<qint64> stampMs(const QString &outputId) const;

    FrameStore(const FrameStore &) = delete;
    FrameStore &operator=(const FrameStore &) = delete;

private:
    FrameStore();

    mutable QMutex m_mutex;
    QHash<QString, QImage> m_frames;
    QHash<QString, qint64> m_stamps;
    QElapsedTimer m_clock;
};

} // namespace qiv
