// The theme library (ThemeModel), and a theme made active taking the look off.

#include "engine/revozoruvengine.h"

namespace qiv {

void RevozoruvEngine::setActiveTheme(const QString &id)
{
    assertGuiThread();
    if (!m_themeModel.setActive(id))
        return;
    m_lookModel.giveWayToTheme();
    m_themeModel.announceActiveChange();
}

void RevozoruvEngine::seedLowerThirdThemes()
{
    m_themeModel.seedLowerThirdThemes(tr("Lower Third — Static"), tr("Lower Third — Animated"));
}

} // namespace qiv
