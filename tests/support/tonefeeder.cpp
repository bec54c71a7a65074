/*
 * Feeds 48 kHz stereo 16-bit sound into FIFOs, makes such tones with sox and measures how much of
 * one frequency a stretch of samples holds. ToneFeeder runs on its thread's event loop and keeps
 * time with a timer, whether or not a reader takes the bytes. BlockFeeder writes from a thread of
 * its own and shares two atomics with its owner: the stop flag and the time of the first delivery.
 */
#include "support/tonefeeder.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cerrno>
#include <cmath>
#include <numbers>

#include <fcntl.h>
#include <unistd.h>

namespace qiv::test {

ToneFeeder::ToneFeeder(const QString &fifo, QByteArray pcm)
    : m_fifo(QFile::encodeName(fifo))
    , m_pcm(std::move(pcm))
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // 20 ms at 48000 frames a second are 960 frames of 4 bytes, 3840 bytes.
        const qsizetype chunk = 960 * 4;
        if (m_pcm.size() < chunk)
            return;
        // Opening a FIFO for writing without blocking fails while nobody reads it, so later ticks
        // try again.
        if (m_fd < 0)
            m_fd = ::open(m_fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        // A tail shorter than a chunk is skipped: of 10000 bytes the chunks at 0 and 3840 play,
        // then 7680 wraps to 0.
        if (m_at + chunk > m_pcm.size())
            m_at = 0;
        if (m_fd >= 0 && ::write(m_fd, m_pcm.constData() + m_at, size_t(chunk)) < 0
            && errno != EAGAIN) {
            ::close(m_fd);
            m_fd = -1;
        }
        // The position moves on even when nothing was written, so played() follows time, not
        // delivery.
        m_at += chunk;
        m_played += chunk;
    });
    m_timer.start();
}

ToneFeeder::~ToneFeeder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

BlockFeeder::BlockFeeder(const QString &fifo, QByteArray block)
    : m_thread([this, path = QFile::encodeName(fifo), block = std::move(block)] {
          // Without blocking, so that the feeder always ends with the test.
          const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          if (fd < 0)
              return;
          // A second is 192000 bytes, so a block of 384000 lasts 2000000 microseconds.
          const auto length = std::chrono::microseconds(qint64(block.size()) * 1000000 / (48000 * 4));
          auto next = std::chrono::steady_clock::now();
          while (m_running) {
              qsizetype at = 0;
              while (at < block.size() && m_running) {
                  const ssize_t n = ::write(fd, block.constData() + at, size_t(block.size() - at));
                  if (n > 0)
                      at += n;
                  else if (n < 0 && errno == EAGAIN)
                      std::this_thread::sleep_for(std::chrono::milliseconds(2));
                  else
                      break;
              }
              if (at < block.size())
                  break;
              if (m_first == 0)
                  m_first = std::chrono::steady_clock::now().time_since_epoch().count();
              // Counted from the last planned start, so the time spent writing adds no drift.
              next += length;
              while (m_running && std::chrono::steady_clock::now() < next)
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
          ::close(fd);
      })
{
}

BlockFeeder::~BlockFeeder()
{
    m_running = false;
    m_thread.join();
}

std::optional<std::chrono::steady_clock::time_point> BlockFeeder::firstDelivered() const
{
    const auto first = m_first.load();
    if (first == 0)
        return std::nullopt;
    return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(first));
}

bool soxTone(int hz, double seconds, const QString &output, bool raw)
{
    QStringList arguments{QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
                          QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"),
                          QStringLiteral("16"), QStringLiteral("-e"), QStringLiteral("signed")};
    // sox applies format options to the file named after them, so they stand before the output.
    if (raw)
        arguments << QStringLiteral("-t") << QStringLiteral("raw");
    arguments << output << QStringLiteral("synth") << QString::number(seconds)
              << QStringLiteral("sine") << QString::number(hz) << QStringLiteral("vol")
              << QStringLiteral("0.4");
    QProcess p;
    p.start(QStringLiteral("sox"), arguments);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

double goertzelPower(const float *samples, int count, double hz, double rate)
{
    const double c = 2 * std::cos(2 * std::numbers::pi * hz / rate);
    double a = 0, b = 0, energy = 0;
    for (int i = 0; i < count; ++i) {
        const double y = samples[i] + c * a - b;
        b = a;
        a = y;
        energy += double(samples[i]) * samples[i];
    }
    // A sine of amplitude A over N samples gives (A*N/2)^2 above and (A^2*N/2)*(N/2) below, hence
    // 1. Silence gives 0 instead of a division by zero.
    return energy > 0 ? (a * a + b * b - c * a * b) / (energy * count / 2) : 0;
}

} // namespace qiv::test
