#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QTimer;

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

    const Settings m_settings;
    QTimer *m_pollTimer = nullptr;
    QTimer *m_settleTimer = nullptr;
    QElapsedTimer m_armedClock;
    QElapsedTimer m_lastAudioClock;
    QElapsedTimer m_openClock;
    bool m_watching = false;
    bool m_lost = false;
    bool m_audioSinceOpen = false;
    bool m_rebuildScheduled = false;
    int m_rebuildToken = 0;
};

} // namespace qiv
