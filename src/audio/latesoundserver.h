#pragma once

#include "model/clock.h"

#include <QObject>
#include <QString>

#include <memory>

namespace qiv {

class LateSoundStreamWorker;

// A sound server that came up after the program. Qt Multimedia looks for the PulseAudio server
// once, when it starts, and never again, so its players stay silent when the server starts
// later (a projector PC whose audio comes up late). When no server answered at start, this
// asks every two seconds, off the GUI thread, whether one now plays; while one does, the media
// players send their decoded sound (their taps) to it through libpulse (LateSoundStream).
// Process-wide; GUI thread only.
class LateSoundServer : public QObject
{
    Q_OBJECT

public:
    static LateSoundServer *instance();
    ~LateSoundServer() override;

    // A server that Qt Multimedia does not know of plays sound now.
    bool isAvailable() const { return m_available; }

    // Whether a sound server answers on this machine now (blocks up to about a second).
    static bool serverAnswers();
    // Whether the server can open a playback stream now (blocks up to about a second).
    static bool serverPlays();

    // A stream could not be written any more (the server went away): ask again at once.
    void noteStreamFailed();
    // The clock of the asking every two seconds; the system clock unless set.
    void setClock(Clock &clock);

Q_SIGNALS:
    void availableChanged(bool available);

private:
    LateSoundServer();
    void probe();
    void setAvailable(bool available);

    bool m_watching = false; // no server answered at start
    bool m_probing = false;
    bool m_available = false;
    ClockTimer m_timer{Clock::system()};
};

// One player's sound on the late server: 48 kHz stereo float blocks, written on a thread of
// its own ("qiv-late-sound") with about 150 ms of latency. Blocks that would queue up beyond
// half a second are dropped, oldest first, so the sound never lags the picture.
class LateSoundStream
{
public:
    explicit LateSoundStream(const QString &name);
    ~LateSoundStream();

    // Interleaved stereo samples, scaled by volume.
    void write(const float *samples, int frames, float volume);

private:
    std::unique_ptr<LateSoundStreamWorker> m_worker;
};

} // namespace qiv
