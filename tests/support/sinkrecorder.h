#pragma once

// Records what reaches a sink of the test sound server, through parec on its monitor.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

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
    ~SinkRecorder() { finish(); }
    bool started() { return m_parec.waitForStarted(5000); }
    qsizetype size()
    {
        m_data += m_parec.readAllStandardOutput();
        return m_data.size();
    }
    // Every sample recorded so far, the channels interleaved.
    QList<float> samples()
    {
        m_data += m_parec.readAllStandardOutput();
        QList<float> out(m_data.size() / qsizetype(sizeof(float)));
        // An empty list has no storage to copy into.
        if (!out.isEmpty())
            std::memcpy(out.data(), m_data.constData(), size_t(out.size()) * sizeof(float));
        return out;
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
    // Ends the recording; what parec had written stays readable.
    void finish()
    {
        if (m_parec.state() == QProcess::NotRunning)
            return;
        m_data += m_parec.readAllStandardOutput();
        m_parec.terminate();
        m_parec.waitForFinished(3000);
        m_data += m_parec.readAllStandardOutput();
    }

private:
    QProcess m_parec;
    QByteArray m_data;
    int m_channels;
};

} // namespace qiv::test
