/*
 * Picks an output device that the router still lists and attaches the player's output only while
 * there is one. With none, the player is left without an output and its sound depends on the late
 * server being available. The single instance holds one flag, so that silent playback is announced
 * once until sound becomes possible again.
 */
#include "audio/playeraudioroute.h"

#include "audio/audiorouter.h"
#include "audio/latesoundserver.h"

#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace qiv {

PlayerAudioRoute *PlayerAudioRoute::instance()
{
    static PlayerAudioRoute *route = new PlayerAudioRoute;
    return route;
}

PlayerAudioRoute::PlayerAudioRoute()
{
    // The signal also covers changes that leave nothing playable; those keep the flag, so the
    // notice is not repeated.
    connect(AudioRouter::instance(), &AudioRouter::devicesChanged, this, [this] {
        if (!playableDevice().isNull())
            m_told = false;
    });
    connect(LateSoundServer::instance(), &LateSoundServer::availableChanged, this,
            [this](bool available) {
                if (available)
                    m_told = false;
            });
}

QAudioDevice PlayerAudioRoute::playableDevice()
{
    AudioRouter *router = AudioRouter::instance();
    QAudioDevice device = router->outputDevice(AudioRouter::frontOfHouse);
    if (device.isNull())
        device = QMediaDevices::defaultAudioOutput();
    // The default can name a device the server no longer has; only a listed one opens.
    if (device.isNull() || router->findOutputDevice(device.id()).isNull())
        return QAudioDevice();
    return device;
}

bool PlayerAudioRoute::route(QMediaPlayer *player, QAudioOutput *output)
{
    const QAudioDevice device = playableDevice();
    if (device.isNull()) {
        if (player->audioOutput())
            player->setAudioOutput(nullptr);
        // The player's tap takes the sound to a server that came up after Qt looked for one.
        return LateSoundServer::instance()->isAvailable();
    }
    // The device is set before the output is attached, so the player does not start on an old one.
    // Both steps are skipped when nothing differs, which makes repeated calls cheap.
    if (output->device() != device)
        output->setDevice(device);
    if (player->audioOutput() != output)
        player->setAudioOutput(output);
    return true;
}

void PlayerAudioRoute::notePlayback(bool hasSound)
{
    if (hasSound) {
        m_told = false;
        return;
    }
    if (m_told)
        return;
    m_told = true;
    qWarning("audio: no sound output device -- media plays without sound");
    Q_EMIT soundUnavailable();
}

} // namespace qiv
