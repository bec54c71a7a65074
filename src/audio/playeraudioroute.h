#pragma once

#include <QAudioDevice>
#include <QObject>

class QAudioOutput;
class QMediaPlayer;

namespace qiv {

// The one place that gives the media players (the two live media layers and the audio playout)
// their sound output. Qt's FFmpeg player crashes in its audio thread when its output cannot
// open (no sound server, or a server without an output device), so a player gets an output
// only while the front-of-house device, or the system default in its place, is connected;
// otherwise it plays without sound and takes the output back when a device appears. A sound
// server that comes up after Qt looked for one is never seen by Qt: the players then send their
// decoded sound to it themselves (LateSoundServer).
// Process-wide; GUI thread only.
class PlayerAudioRoute : public QObject
{
    Q_OBJECT

public:
    static PlayerAudioRoute *instance();

    // The device the players' sound goes to, or a null device when none is connected.
    static QAudioDevice playableDevice();

    // Sets the output's device and attaches it to the player, or detaches it when no device is
    // connected. Returns whether the player has sound.
    static bool route(QMediaPlayer *player, QAudioOutput *output);

    // A player starts media: while it has no sound, the first start since a device was last
    // connected emits soundUnavailable.
    void notePlayback(bool hasSound);

Q_SIGNALS:
    // Media plays without sound because no output device is connected (once per spell).
    void soundUnavailable();

private:
    PlayerAudioRoute();

    bool m_told = false;
};

} // namespace qiv
