// The service run state: start (or resume), pause and end, with the cue timing log.

#include "engine/revozoruvengine.h"

namespace qiv {

void RevozoruvEngine::startService()
{
    assertGuiThread();
    if (m_serviceState == 1 || m_presentation.cues.isEmpty())
        return;
    if (m_serviceState == 2) {
        // Held: resume; the timing log keeps every item's recorded time.
        togglePauseService();
        return;
    }
    goLive(0, 0);
    m_serviceState = 1;
    // The log runs before the state is announced, so that its watchers see it running.
    const Cue *cue = liveCue();
    m_cueTimingLog.start(cue ? cue->id : QString(), clock());
    Q_EMIT serviceStateChanged();
    restartAutoAdvance();
}

void RevozoruvEngine::togglePauseService()
{
    assertGuiThread();
    if (m_serviceState == 0)
        return;
    m_serviceState = m_serviceState == 2 ? 1 : 2;
    Q_EMIT serviceStateChanged();
    restartAutoAdvance();
}

void RevozoruvEngine::endService()
{
    assertGuiThread();
    m_cueTimingLog.stop(clock());
    clear();
    m_serviceState = 0;
    Q_EMIT serviceStateChanged();
    restartAutoAdvance();
}

} // namespace qiv
