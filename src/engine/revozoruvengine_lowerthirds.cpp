// Lower thirds as the running order and the live slide see them: the cues that fire banners,
// and the content lower third that the live slide brings. The rest is LowerThirdModel's.

#include "engine/revozoruvengine.h"
#include "engine/runningordermodel.h"

#include <algorithm>

namespace qiv {

void RevozoruvEngine::backfillLowerThirdCues()
{
    if (!m_store.isOpen()
        || m_store.getJson(QStringLiteral("lowerThirdCuesBackfilled")) == QLatin1String("true"))
        return;
    const QList<LowerThird> library = m_lowerThirdModel.lowerThirds();
    for (const LowerThird &lt : library) {
        const bool referred = std::any_of(m_presentation.cues.cbegin(), m_presentation.cues.cend(),
                                          [&](const Cue &c) { return c.lowerThirdRef == lt.id; });
        if (!referred)
            m_runningOrder->append(lowerThirdCue(lt));
    }
    m_store.putJson(QStringLiteral("lowerThirdCuesBackfilled"), QStringLiteral("true"));
}

void RevozoruvEngine::saveLowerThird(const LowerThird &lowerThird)
{
    assertGuiThread();
    const QList<LowerThird> &library = m_lowerThirdModel.lowerThirds();
    if (std::none_of(library.cbegin(), library.cend(),
                     [&](const LowerThird &lt) { return lt.id == lowerThird.id; })) {
        m_lowerThirdModel.store(lowerThird);
        m_lowerThirdModel.announceLibraryChange();
        const bool referred
                = std::any_of(m_presentation.cues.cbegin(), m_presentation.cues.cend(),
                              [&](const Cue &c) { return c.lowerThirdRef == lowerThird.id; });
        if (!referred)
            m_runningOrder->append(lowerThirdCue(lowerThird));
        return;
    }
    bool retitled = false;
    for (Cue &cue : m_presentation.cues) {
        if (cue.lowerThirdRef == lowerThird.id && cue.title != lowerThird.title) {
            cue.title = lowerThird.title;
            retitled = true;
        }
    }
    m_lowerThirdModel.store(lowerThird);
    if (retitled) {
        m_runningOrder->saveAndAnnounce();
    }
    m_lowerThirdModel.announceLibraryChange();
    m_lowerThirdModel.refreshShowing(lowerThird.id);
}

void RevozoruvEngine::deleteLowerThird(const QString &id)
{
    assertGuiThread();
    if (!id.isEmpty() && m_lowerThirdModel.showingId() == id)
        m_lowerThirdModel.hide();
    QStringList cueIds;
    for (const Cue &cue : std::as_const(m_presentation.cues)) {
        if (!id.isEmpty() && cue.lowerThirdRef == id)
            cueIds.append(cue.id);
    }
    for (const QString &cueId : std::as_const(cueIds))
        removeCue(cueId);
    m_lowerThirdModel.remove(id);
}

// --- Content lower third ------------------------------------------------------------

std::optional<ContentFields> RevozoruvEngine::dueContent() const
{
    const Cue *cue = m_live.liveCue();
    if (!cue || m_live.audienceCleared() || m_live.coversAudienceWithBlank())
        return std::nullopt;
    return slideContentFields(m_live.liveSlide(), cue->kind);
}

void RevozoruvEngine::followLiveForLowerThirds()
{
    syncContentLowerThird();
}

bool RevozoruvEngine::syncContentLowerThird()
{
    return m_lowerThirdModel.syncContent(dueContent());
}

bool RevozoruvEngine::showsContentLowerThird(const QString &screenId) const
{
    const Theme theme = themeForScreen(screenId);
    if (!theme.contentLowerThirds || !theme.contentLowerThirds->enabled)
        return false;
    const Cue *cue = m_live.liveCue();
    return cue && slideContentFields(m_live.liveSlide(), cue->kind).has_value();
}

} // namespace qiv
