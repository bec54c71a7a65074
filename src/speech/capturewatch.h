#pragma once

#include "model/clock.h"

#include <QObject>
#include <QString>

namespace qiv {

// Watchdog of a capturing back-end: notices when audio stops arriving or the device list
// changes, reports the loss once, and asks the back-end to rebuild its capture. GUI thread only.
class CaptureWatch : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        int silenceMs = 8000;
        int pollMs = 2000;
        int settleMs = 1500;
        int quietAfterStartMs = 2000;
        int aliveMs = 1000;
    };

    explicit CaptureWatch(const Settings &settings, QObject *parent = nullptr);
    CaptureWatch(const Settings &settings, Clock &clock, QObject *parent = nullptr);

    void arm();
    void disarm();
    void noteOpened();
    void noteAudio();
    bool isHearingAudio() const;
    void reportLost(const QString &why);
    void inputFailed(const QString &why);
    void scheduleRebuild(const QString &why);

    bool isWatching() const { return m_watching; }
    bool isLost() const { return m_lost; }

    // Set by the back-end when it reopened onto the chosen input after running on the fallback:
    // the next audio announces the recovery.
    bool announceRecovery = false;

public Q_SLOTS:
    void onInputsChanged();

Q_SIGNALS:
    void lost(QString why);
    void recovered();
    void rebuild(QString why);
    void devicesSettled();

private:
    void poll();
    // Milliseconds from momentMs to now on the watch's clock.
    qint64 since(qint64 momentMs) const { return m_clock.monotonicMs() - momentMs; }

    const Settings m_settings;
    Clock &m_clock;
    ClockTimer m_pollTimer;
    ClockTimer m_settleTimer;
    qint64 m_armedAtMs = -1;
    qint64 m_lastAudioAtMs = -1;
    qint64 m_openedAtMs = -1;
    bool m_watching = false;
    bool m_lost = false;
    bool m_audioSinceOpen = false;
    bool m_rebuildScheduled = false;
    int m_rebuildToken = 0;
};

} // namespace qiv
