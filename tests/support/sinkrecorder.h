#pragma once

// Records what reaches a sink of the test sound server, through parec on its monitor.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace qiv::test {

class SinkRecorder
{
public:
    // Float frames at 48 kHz; channelMap names the channels in order ("" for the server's
    // default map of that many channels).
    SinkRecorder(const QString &sink, int channels, const QString &channelMap = QString())
        : m_channels(channels)
    {
        QStringList arguments{QStringLiteral("-d"), sink + QStringLiteral(".monitor"),
                              QStringLiteral("--raw"), QStringLiteral("--format=float32le"),
                              QStringLiteral("--rate=48000"),
                              QStringLiteral("--channels=%1").arg(channels),
                              QStringLiteral("--latency-msec=20")};
        if (!channelMap.isEmpty())
            arguments << QStringLiteral("--channel-map=") + channelMap;
        m_parec.start(QStringLiteral("parec"), arguments);
    }
    ~SinkRecorder()
    {
        m_parec.terminate();
        m_parec.waitForFinished(3000);
    }
    bool started() { return m_parec.waitForStarted(5000); }
    qsizetype size()
    {
        m_data += m_parec.readAllStandardOutput();
        return m_data.size();
    }
    // The peak of one channel over everything recorded so far.
    float peak(int channel)
    {
        m_data += m_parec.readAllStandardOutput();
        const auto *s = reinterpret_cast<const float *>(m_data.constData());
        const qsizetype frames = m_data.size() / (4 * m_channels);
        float p = 0;
        for (qsizetype i = 0; i < frames; ++i)
            p = std::max(p, std::abs(s[i * m_channels + channel]));
        return p;
    }

private:
    QProcess m_parec;
    QByteArray m_data;
    int m_channels;
};

} // namespace qiv::test
