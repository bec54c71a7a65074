#pragma once

#include "model/clock.h"

#include <QByteArray>
#include <QList>
#include <QMediaDevices>
#include <QObject>

namespace qiv {

// Tells when the list of audio inputs or the default input changed. Qt 6.4 does not emit
// QMediaDevices::audioInputsChanged with PulseAudio, so while active the list is also compared
// with the previous one every pollMs.
class AudioInputsMonitor : public QObject
{
    Q_OBJECT

public:
    explicit AudioInputsMonitor(QObject *parent = nullptr, int pollMs = 500);

    void setActive(bool active);
    // The clock of the comparison every pollMs; the system clock unless set.
    void setClock(Clock &clock);

Q_SIGNALS:
    void audioInputsChanged();

private:
    static QList<QByteArray> snapshot();
    void check();

    QMediaDevices m_devices;
    ClockTimer m_poll{Clock::system()};
    QList<QByteArray> m_last;
};

} // namespace qiv
