#pragma once

#include <QByteArray>
#include <QList>
#include <QMediaDevices>
#include <QObject>
#include <QTimer>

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

Q_SIGNALS:
    void audioInputsChanged();

private:
    static QList<QByteArray> snapshot();
    void check();

    QMediaDevices m_devices;
    QTimer m_poll;
    QList<QByteArray> m_last;
};

} // namespace qiv
