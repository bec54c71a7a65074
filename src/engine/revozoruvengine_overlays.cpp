// Quick screen, targeted clear, holding screen, presenter countdown and output lanes.

#include "engine/revozoruvengine.h"

#include <QDateTime>

namespace qiv {

void RevozoruvEngine::showQuickScreen(const QString &message, int mode)
{
    assertGuiThread();
    const QString text = message.trimmed();
    if (text.isEmpty())
        return;
    m_quickScreenActive = true;
    m_quickScreenMessage = text;
    m_quickScreenMode = mode;
    Q_EMIT quickScreenChanged();
    if (m_blank)
        announceLiveChange();
    restartAutoAdvance();
}

void RevozoruvEngine::dismissQuickScreen()
{
    assertGuiThread();
    if (!m_quickScreenActive)
        return;
    m_quickScreenActive = false;
    m_quickScreenMessage.clear();
    m_quickScreenMode = 1;
    Q_EMIT quickScreenChanged();
    if (m_blank)
        announceLiveChange();
    restartAutoAdvance();
}

void RevozoruvEngine::clearTargeted(int target)
{
    assertGuiThread();
    if (target == 0) {
        clear();
        return;
    }
    if (target != 1 && target != 2)
        return;
    if (target == 1)
        m_audienceCleared = true;
    else
        m_stageCleared = true;
    if (m_blank && m_clearTarget == target)
        m_blank = false;

    if (m_quickScreenActive) {
        // The quick screen goes where the clear reaches: only there, it is dismissed; on
        // both sides, it stays on the other one.
        const int onlyHere = target == 1 ? 2 : 1;
        if (m_quickScreenMode == onlyHere) {
            dismissQuickScreen();
        } else if (m_quickScreenMode == 0) {
            m_quickScreenMode = target == 1 ? 1 : 2;
            Q_EMIT quickScreenChanged();
        }
    }

    bool hadBackground = false;
    if (target == 1) {
        hadBackground = !m_backgroundMedia.source.isEmpty();
        m_backgroundMedia = BackgroundMedia();
    }
    announceLiveChange();
    if (target == 1) {
        if (hadBackground)
            Q_EMIT backgroundMediaChanged();
        hideShowingLowerThird();
    }
}

void RevozoruvEngine::setHoldingScreen(const HoldingScreen &screen)
{
    assertGuiThread();
    if (m_holdingScreen && *m_holdingScreen == screen)
        return;
    m_holdingScreen = screen;
    Q_EMIT holdingScreenChanged();
}

void RevozoruvEngine::clearHoldingScreen()
{
    assertGuiThread();
    if (!m_holdingScreen)
        return;
    m_holdingScreen.reset();
    Q_EMIT holdingScreenChanged();
}

void RevozoruvEngine::startCountdown(int seconds, int mode, const QString &label)
{
    assertGuiThread();
    if (seconds <= 0)
        return;
    m_countdownActive = true;
    m_countdownDeadline = QDateTime::currentDateTime().addSecs(seconds);
    m_countdownMode = mode;
    m_countdownLabel = label;
    Q_EMIT timersChanged();
}

void RevozoruvEngine::stopCountdown()
{
    assertGuiThread();
    m_countdownActive = false;
    m_countdownDeadline = QDateTime();
    m_countdownMode = 1;
    m_countdownLabel.clear();
    Q_EMIT timersChanged();
}

LaneState RevozoruvEngine::laneState(Lane l) const
{
    return m_lanes.value(l);
}

void RevozoruvEngine::toggleLaneMute(Lane l)
{
    assertGuiThread();
    LaneState state = laneState(l);
    state.muted = !state.muted;
    if (state.any())
        m_lanes.insert(l, state);
    else
        m_lanes.remove(l);
    Q_EMIT lanesChanged();
}

void RevozoruvEngine::toggleLaneSolo(Lane l)
{
    assertGuiThread();
    LaneState state = laneState(l);
    state.soloed = !state.soloed;
    if (state.any())
        m_lanes.insert(l, state);
    else
        m_lanes.remove(l);
    Q_EMIT lanesChanged();
}

bool RevozoruvEngine::isLaneLive(Lane l) const
{
    const Cue *cue = liveCue();
    if (!cue)
        return false;
    const int lane = static_cast<int>(l);
    if (cue->targetLanes) {
        if (!cue->targetLanes->contains(static_cast<OutputRole>(lane)))
            return false;
    } else if (lane != 0 && lane != 1) {
        return false;
    }
    if (m_blank && (lane == 0 || lane == 1))
        return false;
    const LaneState state = laneState(l);
    if (state.muted || state.bypassed)
        return false;
    if (!state.soloed) {
        for (const LaneState &other : m_lanes) {
            if (other.soloed)
                return false;
        }
    }
    return true;
}

QHash<QString, QSet<QString>> &RevozoruvEngine::clearedLayersByScreen()
{
    static QHash<QString, QSet<QString>> cleared;
    return cleared;
}

} // namespace qiv
