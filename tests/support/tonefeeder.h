#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace qiv::test {

// Loops s16le stereo bytes into the FIFO of a PulseAudio pipe source, 20 ms every 20 ms.
class ToneFeeder : public QObject
{
public:
    ToneFeeder(const QString &fifo, QByteArray pcm);
    ~ToneFeeder() override;

    // Bytes of the sound gone by, counting each loop: where the listener is in it.
    qsizetype played() const { return m_played; }

private:
    QByteArray m_fifo;
    QByteArray m_pcm;
    qsizetype m_at = 0;
    qsizetype m_played = 0;
    QTimer m_timer;
    int m_fd = -1;
};

// Writes a whole block of s16le stereo bytes into the FIFO of a PulseAudio pipe source at once,
// then nothing for its length, from its own thread: an input that delivers in big blocks.
class BlockFeeder
{
public:
    BlockFeeder(const QString &fifo, QByteArray block);
    ~BlockFeeder();
    // When the first block was wholly taken by the pipe; none before.
    std::optional<std::chrono::steady_clock::time_point> firstDelivered() const;

private:
    std::atomic<bool> m_running{true};
    std::atomic<std::chrono::steady_clock::rep> m_first{0};
    std::thread m_thread;
};

// A 48 kHz stereo 16-bit sine made by sox at amplitude 0.4: a file named by its suffix, or raw
// s16le.
bool soxTone(int hz, double seconds, const QString &output, bool raw);
// The power of one frequency in count samples, relative to the stretch's energy (1 for a pure
// sine of that frequency over whole periods).
double goertzelPower(const float *samples, int count, double hz, double rate = 48000);

} // namespace qiv::test
