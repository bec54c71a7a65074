#include "audio/playersoundqueue.h"

#include <algorithm>

namespace qiv {

void PlayerSoundQueue::push(const QString &source, const float *frames, qint64 frameCount)
{
    if (!frames || frameCount <= 0)
        return;
    std::lock_guard lock(m_mutex);
    std::vector<float> &queue = m_frames[source];
    queue.insert(queue.end(), frames, frames + frameCount * 2);
}

std::vector<float> PlayerSoundQueue::take(const QString &source, qint64 maxFrames)
{
    std::lock_guard lock(m_mutex);
    auto it = m_frames.find(source);
    if (it == m_frames.end())
        return {};
    std::vector<float> &queue = it.value();
    const qint64 available = qint64(queue.size() / 2);
    const qint64 n = maxFrames < 0 ? available : std::min(available, maxFrames);
    std::vector<float> out(queue.begin(), queue.begin() + n * 2);
    queue.erase(queue.begin(), queue.begin() + n * 2);
    return out;
}

qint64 PlayerSoundQueue::queuedFrames(const QString &source) const
{
    std::lock_guard lock(m_mutex);
    return qint64(m_frames.value(source).size() / 2);
}

void PlayerSoundQueue::clear()
{
    std::lock_guard lock(m_mutex);
    m_frames.clear();
}

} // namespace qiv
