#include "audio/audioengine.h"

#include <algorithm>
#include <vector>

namespace qiv {

AudioEngine::AudioEngine(QObject *parent)
    : QObject(parent)
{ }

AudioEngine *AudioEngine::instance()
{
    static AudioEngine engine;
    return &engine;
}

void AudioEngine::stopAll()
{
    // No cue playback yet: nothing plays and nothing is pending.
}

void AudioEngine::pushPlayerSound(const QString &source, const float *frames, qint64 frameCount,
                                  float gain)
{
    if (!frames || frameCount <= 0 || m_playerBuses.isEmpty())
        return;
    const float *data = frames;
    std::vector<float> scaled;
    if (gain < 0.999f) {
        const float g = std::max(gain, 0.0f);
        scaled.assign(frames, frames + frameCount * 2);
        for (float &sample : scaled)
            sample *= g;
        data = scaled.data();
    }
    for (const std::shared_ptr<PlayerSoundQueue> &queue : std::as_const(m_playerBuses))
        queue->push(source, data, frameCount);
}

std::shared_ptr<PlayerSoundQueue> AudioEngine::openPlayerBus(const QString &busKey)
{
    auto it = m_playerBuses.find(busKey);
    if (it != m_playerBuses.end())
        return it.value();
    const bool first = m_playerBuses.isEmpty();
    auto queue = std::make_shared<PlayerSoundQueue>();
    m_playerBuses.insert(busKey, queue);
    if (first)
        Q_EMIT playerSoundWanted(true);
    return queue;
}

void AudioEngine::closePlayerBus(const QString &busKey)
{
    if (m_playerBuses.remove(busKey) > 0 && m_playerBuses.isEmpty())
        Q_EMIT playerSoundWanted(false);
}

} // namespace qiv
