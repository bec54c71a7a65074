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
        const qsizetype chunk = 960 * 4;
        if (m_pcm.size() < chunk)
            return;
        if (m_fd < 0)
            m_fd = ::open(m_fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_at + chunk > m_pcm.size())
            m_at = 0;
        if (m_fd >= 0 && ::write(m_fd, m_pcm.constData() + m_at, size_t(chunk)) < 0
            && errno != EAGAIN) {
            ::close(m_fd);
            m_fd = -1;
        }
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

bool soxTone(int hz, double seconds, const QString &output, bool raw)
{
    QStringList arguments{QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
                          QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"),
                          QStringLiteral("16"), QStringLiteral("-e"), QStringLiteral("signed")};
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
    return energy > 0 ? (a * a + b * b - c * a * b) / (energy * count / 2) : 0;
}

} // namespace qiv::test
