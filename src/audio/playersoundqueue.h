#pragma once

#include <QHash>
#include <QString>

#include <mutex>
#include <vector>

namespace qiv {

// The player sound waiting on one player bus (a room zone or a headphone feed): interleaved
// stereo float frames per source name. Filled on the GUI thread, drained by the bus's reader
// thread; each queue has its own lock.
class PlayerSoundQueue
{
public:
    void push(const QString &source, const float *frames, qint64 frameCount);
    // Takes up to maxFrames frames of source (all when maxFrames < 0).
    std::vector<float> take(const QString &source, qint64 maxFrames = -1);
    qint64 queuedFrames(const QString &source) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    QHash<QString, std::vector<float>> m_frames;
};

} // namespace qiv
