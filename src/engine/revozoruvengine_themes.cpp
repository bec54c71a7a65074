// The theme library (ThemeModel), and a theme made active taking the look off.

#include "engine/revozoruvengine.h"

namespace qiv {

QList<Theme> RevozoruvEngine::builtinThemes()
{
    return ThemeModel::builtinThemes();
}

void RevozoruvEngine::upsertTheme(const Theme &theme)
{
    assertGuiThread();
    m_themeModel.upsert(theme);
}

void RevozoruvEngine::makeThemeActive(const Theme &theme)
{
    assertGuiThread();
    m_themeModel.makeActive(theme);
}

void RevozoruvEngine::removeTheme(const QString &id)
{
    assertGuiThread();
    m_themeModel.remove(id);
}

void RevozoruvEngine::setActiveTheme(const QString &id)
{
    assertGuiThread();
    if (!m_themeModel.setActive(id))
        return;
    m_lookModel.giveWayToTheme();
    m_themeModel.announceActiveChange();
}

const Theme &RevozoruvEngine::themeById(const QString &id) const
{
    return m_themeModel.themeById(id);
}

void RevozoruvEngine::seedLowerThirdThemes()
{
    m_themeModel.seedLowerThirdThemes(tr("Lower Third — Static"), tr("Lower Third — Animated"));
}

} // namespace qiv
