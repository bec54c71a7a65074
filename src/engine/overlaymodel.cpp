/*
 * Keeps the state drawn over the slides and answers whether a lane carries output. Setters store
 * the new state first and then emit their signal, so a slot reads the new values. Lane toggles go
 * through one setter that keeps the table sparse, and isLaneLive reads that table together with
 * the cue and blank flag its caller passes in.
 */
#include "engine/overlaymodel.h"

namespace qiv {

OverlayModel::OverlayModel(QObject *parent)
    : QObject(parent)
{ }

bool OverlayModel::showQuickScreen(const QString &message, MessageRoute mode)
{
    const QString text = message.trimmed();
    if (text.isEmpty())
        return false;
    m_quickScreenActive = true;
    m_quickScreenMessage = text;
    m_quickScreenMode = mode;
    Q_EMIT quickScreenChanged();
    return true;
}

bool OverlayModel::dismissQuickScreen()
{
    if (!m_quickScreenActive)
        return false;
    m_quickScreenActive = false;
    m_quickScreenMessage.clear();
    m_quickScreenMode = MessageRoute::stage;
    Q_EMIT quickScreenChanged();
    return true;
}

void OverlayModel::setQuickScreenMode(MessageRoute mode)
{
    m_quickScreenMode = mode;
    Q_EMIT quickScreenChanged();
}

bool OverlayModel::restoreQuickScreen(bool active, const QString &message, MessageRoute mode)
{
    // An active snapshot with a blank message returns false and leaves a quick screen that is
    // already up as it was.
    return active ? showQuickScreen(message, mode) : dismissQuickScreen();
}

void OverlayModel::setHoldingScreen(const HoldingScreen &screen)
{
    if (m_holdingScreen && *m_holdingScreen == screen)
        return;
    m_holdingScreen = screen;
    Q_EMIT holdingScreenChanged();
}

void OverlayModel::clearHoldingScreen()
{
    if (!m_holdingScreen)
        return;
    m_holdingScreen.reset();
    Q_EMIT holdingScreenChanged();
}

void OverlayModel::startCountdown(int seconds, MessageRoute mode, const QString &label)
{
    if (seconds <= 0)
        return;
    m_countdown.running = true;
    // An absolute end time, so nothing here ticks: 90 seconds started at 10:00:00 gives 10:01:30.
    // Starting again overwrites the running countdown.
    m_countdown.deadline = m_clock->wallNow().toLocalTime().addSecs(seconds);
    m_countdown.mode = mode;
    m_countdown.label = label;
    Q_EMIT countdownChanged();
}

void OverlayModel::stopCountdown()
{
    m_countdown = Countdown();
    Q_EMIT countdownChanged();
}

void OverlayModel::setLaneState(Lane l, const LaneState &state)
{
    // Lanes with no switch on are dropped; laneState gives the default for a missing entry.
    if (state.any())
        m_lanes.insert(l, state);
    else
        m_lanes.remove(l);
    Q_EMIT lanesChanged();
}

void OverlayModel::toggleLaneMute(Lane l)
{
    LaneState state = laneState(l);
    state.muted = !state.muted;
    setLaneState(l, state);
}

void OverlayModel::toggleLaneSolo(Lane l)
{
    LaneState state = laneState(l);
    state.soloed = !state.soloed;
    setLaneState(l, state);
}

void OverlayModel::setLanes(const QHash<Lane, LaneState> &lanes)
{
    if (lanes == m_lanes)
        return;
    m_lanes = lanes;
    Q_EMIT lanesChanged();
}

bool OverlayModel::isLaneLive(Lane l, const Cue *liveCue, bool blank) const
{
    if (!liveCue)
        return false;
    const int lane = static_cast<int>(l);
    if (liveCue->targetLanes) {
        // The cast relies on Lane and OutputRole sharing their numbers. A list that is set but
        // empty makes no lane live.
        if (!liveCue->targetLanes->contains(static_cast<OutputRole>(lane)))
            return false;
    } else if (lane != 0 && lane != 1) {
        return false;
    }
    // Blanking silences lanes 0 and 1 only; a cue aimed at lane 2 stays live there.
    if (blank && (lane == 0 || lane == 1))
        return false;
    const LaneState state = laneState(l);
    // Tested before solo, so a lane both muted and soloed stays off.
    if (state.muted || state.bypassed)
        return false;
    if (!state.soloed) {
        // One soloed lane silences those not soloed, even when it is itself muted.
        for (const LaneState &other : m_lanes) {
            if (other.soloed)
                return false;
        }
    }
    return true;
}

QHash<QString, QSet<QString>> &clearedLayersByScreen()
{
    // Built on the first call; callers share and edit this one table.
    static QHash<QString, QSet<QString>> cleared;
    return cleared;
}

} // namespace qiv
