// The live state's part in the overlays: the quick screen over a blank, the targeted clear,
// and the lanes of the live cue. The overlays themselves are OverlayModel's.

#include "engine/revozoruvengine.h"

namespace qiv {

void RevozoruvEngine::showQuickScreen(const QString &message, MessageRoute mode)
{
    assertGuiThread();
    if (!m_overlays.showQuickScreen(message, mode))
        return;
    if (m_live.blank())
        m_live.announce();
    m_live.restartAutoAdvance();
}

void RevozoruvEngine::dismissQuickScreen()
{
    assertGuiThread();
    if (!m_overlays.dismissQuickScreen())
        return;
    if (m_live.blank())
        m_live.announce();
    m_live.restartAutoAdvance();
}

void RevozoruvEngine::clearTargeted(ClearTarget target)
{
    assertGuiThread();
    if (target == ClearTarget::all) {
        clear();
        return;
    }
    if (target != ClearTarget::audience && target != ClearTarget::stage)
        return;
    const bool audience = target == ClearTarget::audience;
    m_live.clearSide(target);

    if (m_overlays.quickScreenActive()) {
        // The quick screen goes where the clear reaches: only there, it is dismissed; on
        // both sides, it stays on the other one.
        const MessageRoute onlyHere = audience ? MessageRoute::audience : MessageRoute::stage;
        if (m_overlays.quickScreenMode() == onlyHere)
            dismissQuickScreen();
        else if (m_overlays.quickScreenMode() == MessageRoute::all)
            m_overlays.setQuickScreenMode(audience ? MessageRoute::stage : MessageRoute::audience);
    }

    bool hadBackground = false;
    if (audience)
        hadBackground = m_mediaModel.takeBackgroundOff();
    m_live.announce();
    if (audience) {
        if (hadBackground)
            m_mediaModel.announceBackground();
        m_lowerThirdModel.hide();
    }
}

bool RevozoruvEngine::isLaneLive(Lane l) const
{
    return m_overlays.isLaneLive(l, m_live.liveCue(), m_live.blank());
}

} // namespace qiv
