// The service run state: start (or resume), pause and end, with the cue timing log.

#include "engine/revozoruvengine.h"

namespace qiv {

void RevozoruvEngine::startService()
{
    assertGuiThread();
    if (m_serviceState == ServiceState::running || m_presentation.cues.isEmpty())
        return;
    if (m_serviceState == ServiceState::paused) {
        // Held: resume; the timing log keeps every item's recorded time.
        togglePauseService();
        return;
    }
    m_live.goLive(0, 0);
    m_serviceState = ServiceState::running;
    // The log runs before the state is announced, so that its watchers see it running.
    const Cue *cue = m_live.liveCue();
    m_cueTimingLog.start(cue ? cue->id : QString(), clock());
    Q_EMIT serviceStateChanged();
    m_live.restartAutoAdvance();
}

void RevozoruvEngine::togglePauseService()
{
    assertGuiThread();
    if (m_serviceState == ServiceState::idle)
        return;
    m_serviceState = m_serviceState == ServiceState::paused ? ServiceState::running
                                                              : ServiceState::paused;
    Q_EMIT serviceStateChanged();
    m_live.restartAutoAdvance();
}

void RevozoruvEngine::endService()
{
    assertGuiThread();
    m_cueTimingLog.stop(clock());
    clear();
    m_serviceState = ServiceState::idle;
    Q_EMIT serviceStateChanged();
    m_live.restartAutoAdvance();
}

} // namespace qiv
