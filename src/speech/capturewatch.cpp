/*
 * Follows a capture through the moments its back-end notes, opening and audio, and through a poll
 * that measures the time since. A loss is signalled once and stays in force until audio arrives
 * while watching; rebuilds are requested through the event loop, at most one pending at a time.
 * `arm` and `disarm` bound the watch.
 */
#include "speech/capturewatch.h"

#include <QTimer>

namespace qiv {

CaptureWatch::CaptureWatch(const Settings &settings, QObject *parent)
    : CaptureWatch(settings, Clock::system(), parent)
{ }

CaptureWatch::CaptureWatch(const Settings &settings, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
    , m_pollTimer(clock, settings.pollMs, false, [this] { poll(); })
    , m_settleTimer(clock, settings.settleMs, true, [this] {
        // The watch may have been disarmed while the timer ran.
        if (m_watching)
            Q_EMIT devicesSettled();
    })
{ }

void CaptureWatch::arm()
{
    m_watching = true;
    m_lost = false;
    announceRecovery = false;
    m_rebuildScheduled = false;
    // A rebuild still waiting in the event loop carries the old number and does nothing.
    ++m_rebuildToken;
    // The moments of opening and last audio are left alone, so `noteOpened` may come before `arm`.
    m_armedAtMs = m_clock.monotonicMs();
    m_pollTimer.start();
}

void CaptureWatch::disarm()
{
    m_watching = false;
    m_lost = false;
    announceRecovery = false;
    m_rebuildScheduled = false;
    ++m_rebuildToken;
    m_pollTimer.stop();
    m_settleTimer.stop();
    // -1 means no such moment, so the poll measures no silence until the next opening.
    m_lastAudioAtMs = -1;
    m_openedAtMs = -1;
}

void CaptureWatch::noteOpened()
{
    m_openedAtMs = m_clock.monotonicMs();
    // The opening counts as audio for the silence limit: with 8000 ms, an input opened at 10000 is
    // not called silent before 18000. The flag below keeps `isHearingAudio` false meanwhile.
    m_lastAudioAtMs = m_openedAtMs;
    m_audioSinceOpen = false;
}

void CaptureWatch::noteAudio()
{
    m_lastAudioAtMs = m_clock.monotonicMs();
    m_audioSinceOpen = true;
    if (m_watching && (m_lost || announceRecovery)) {
        m_lost = false;
        announceRecovery = false;
        Q_EMIT recovered();
    }
}

bool CaptureWatch::isHearingAudio() const
{
    return m_audioSinceOpen && m_lastAudioAtMs >= 0 && since(m_lastAudioAtMs) < m_settings.aliveMs;
}

void CaptureWatch::reportLost(const QString &why)
{
    if (!m_watching || m_lost)
        return;
    m_lost = true;
    announceRecovery = false;
    Q_EMIT lost(why);
}

void CaptureWatch::inputFailed(const QString &why)
{
    if (!m_watching)
        return;
    // Silent when the loss is already known; the rebuild is still requested.
    reportLost(why);
    scheduleRebuild(why);
}

void CaptureWatch::scheduleRebuild(const QString &why)
{
    if (m_rebuildScheduled)
        return;
    m_rebuildScheduled = true;
    const int token = ++m_rebuildToken;
    // Deferred, so that the rebuild does not run inside the call that reported the failure.
    QTimer::singleShot(0, this, [this, why, token] {
        if (token != m_rebuildToken)
            return; // disarmed or re-armed meanwhile
        m_rebuildScheduled = false;
        if (m_watching)
            Q_EMIT rebuild(why);
    });
}

void CaptureWatch::poll()
{
    if (!m_watching)
        return;
    if (!m_lost) {
        if (m_lastAudioAtMs >= 0 && since(m_lastAudioAtMs) >= m_settings.silenceMs) {
            const QString why = QStringLiteral("no audio from the input for %1s")
                                        .arg(since(m_lastAudioAtMs) / 1000);
            reportLost(why);
            scheduleRebuild(why);
        }
        return;
    }
    if (!m_audioSinceOpen) {
        // An input opened less than one poll ago gets time to deliver before it is rebuilt again.
        if (m_openedAtMs >= 0 && since(m_openedAtMs) < m_settings.pollMs)
            return;
        scheduleRebuild(QStringLiteral("retrying the audio input"));
    }
}

void CaptureWatch::onInputsChanged()
{
    if (!m_watching)
        return;
    // Changes just after arming are ignored, but not during a loss, when a new device may bring
    // the audio back.
    if (!m_lost && m_armedAtMs >= 0 && since(m_armedAtMs) < m_settings.quietAfterStartMs)
        return;
    m_settleTimer.start();
}

} // namespace qiv
