/*
 * Reports changed audio inputs from Qt's signal and from a timed comparison of device ids; both
 * update the same remembered list, so a change the signal announced is not announced again by the
 * next comparison.
 */
#include "speech/audioinputsmonitor.h"

#include <QAudioDevice>

namespace qiv {

AudioInputsMonitor::AudioInputsMonitor(QObject *parent, int pollMs)
    : QObject(parent)
{
    m_poll.setInterval(pollMs);
    m_poll.callOnTimeout([this] { check(); });
    connect(&m_devices, &QMediaDevices::audioInputsChanged, this, [this] {
        m_last = snapshot();
        Q_EMIT audioInputsChanged();
    });
}

void AudioInputsMonitor::setActive(bool active)
{
    if (active == m_poll.isActive())
        return;
    if (active) {
        // Taken afresh, so that changes made while the poll was off do not count as new ones.
        m_last = snapshot();
        m_poll.start();
    } else {
        m_poll.stop();
    }
}

void AudioInputsMonitor::setClock(Clock &clock)
{
    const bool running = m_poll.isActive();
    m_poll.setClock(clock);
    if (running)
        m_poll.start();
}

// The default input first, then every input's id.
QList<QByteArray> AudioInputsMonitor::snapshot()
{
    // A changed default alone alters the list: inputs A and B give A,A,B, and B,A,B once B is the
    // default.
    QList<QByteArray> ids{QMediaDevices::defaultAudioInput().id()};
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    for (const QAudioDevice &d : inputs)
        ids.append(d.id());
    return ids;
}

void AudioInputsMonitor::check()
{
    QList<QByteArray> now = snapshot();
    if (now == m_last)
        return;
    m_last = std::move(now);
    Q_EMIT audioInputsChanged();
}

} // namespace qiv
