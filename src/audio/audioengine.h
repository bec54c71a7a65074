#pragma once

#include "audio/playersoundqueue.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

namespace qiv {

// The program's own sound: cue playback and the player buses (room zones, headphone feeds)
// that carry the players' sound. GUI thread, except where a function says otherwise.
//
// Built so far: the player-sound path. Cue playback, routing plans, zones and headphones are
// not here yet; stopAll() has nothing to stop until cue playback exists.
class AudioEngine : public QObject
{
    Q_OBJECT

public:
    static AudioEngine *instance();

    // Stops every cue sound the engine plays and drops pending ones.
    void stopAll();

    // Whether any player bus needs the players' sound.
    bool wantsPlayerSound() const { return !m_playerBuses.isEmpty(); }
    // Queues interleaved stereo float frames under source on every active player bus; the
    // samples are scaled by max(gain, 0) when gain is below 0.999. Nothing for no data or
    // no active bus.
    void pushPlayerSound(const QString &source, const float *frames, qint64 frameCount, float gain);

    // A player bus opens its queue here when it starts and closes it when it stops; the
    // first open and the last close announce playerSoundWanted.
    std::shared_ptr<PlayerSoundQueue> openPlayerBus(const QString &busKey);
    void closePlayerBus(const QString &busKey);

    // Not private so that tests can build their own engine beside the process-wide one.
    explicit AudioEngine(QObject *parent = nullptr);

Q_SIGNALS:
    void playerSoundWanted(bool wanted);

private:
    QMap<QString, std::shared_ptr<PlayerSoundQueue>> m_playerBuses;
};

} // namespace qiv
