// Lower thirds: the banner library, showing and hiding, and content lower thirds.

#include "engine/revozoruvengine.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

constexpr qint64 dayMs = 86'400'000;

// When the banner goes out by itself; none without an auto-hide time above zero.
std::optional<qint64> autoHideAtMs(const LowerThird &lt, qint64 shownAtMs)
{
    if (!lt.autoHideSeconds || !(*lt.autoHideSeconds > 0))
        return std::nullopt;
    return shownAtMs + qint64(std::trunc(*lt.autoHideSeconds * 1000.0));
}

} // namespace

void RevozoruvEngine::loadLowerThirds()
{
    m_lowerThirds.clear();
    QString text = m_store.getJson(QStringLiteral("lowerThirds"));
    bool fromSetting = false;
    if (text.isEmpty()) {
        text = QSettings().value(QStringLiteral("lowerThirds")).toString();
        fromSetting = true;
    }
    m_lowerThirds = lowerThirdsFromStoredText(text.toUtf8());
    if (fromSetting && !m_lowerThirds.isEmpty())
        saveLowerThirds();
}

void RevozoruvEngine::saveLowerThirds()
{
    m_store.putJson(QStringLiteral("lowerThirds"),
                    QString::fromUtf8(lowerThirdsToStoredText(m_lowerThirds)));
}

void RevozoruvEngine::backfillLowerThirdCues()
{
    if (!m_store.isOpen()
        || m_store.getJson(QStringLiteral("lowerThirdCuesBackfilled")) == QLatin1String("true"))
        return;
    const QList<LowerThird> library = m_lowerThirds;
    for (const LowerThird &lt : library) {
        const bool referred = std::any_of(m_presentation.cues.cbegin(), m_presentation.cues.cend(),
                                          [&](const Cue &c) { return c.lowerThirdRef == lt.id; });
        if (!referred)
            appendCue(lowerThirdCue(lt));
    }
    m_store.putJson(QStringLiteral("lowerThirdCuesBackfilled"), QStringLiteral("true"));
}

const LowerThird *RevozoruvEngine::findLowerThird(const QString &id) const
{
    if (id.isEmpty())
        return nullptr;
    for (const LowerThird &lt : m_lowerThirds) {
        if (lt.id == id)
            return &lt;
    }
    return nullptr;
}

Cue RevozoruvEngine::lowerThirdCue(const LowerThird &lowerThird)
{
    Cue cue;
    cue.id = QStringLiteral("lt-") + newId().left(8);
    cue.title = lowerThird.title;
    cue.kind = CueKind::lowerThird;
    Slide slide;
    slide.kind = SlideKind::blank;
    cue.slides = {slide};
    cue.lowerThirdRef = lowerThird.id;
    return cue;
}

void RevozoruvEngine::saveLowerThird(const LowerThird &lowerThird)
{
    assertGuiThread();
    auto it = std::find_if(m_lowerThirds.begin(), m_lowerThirds.end(),
                           [&](const LowerThird &lt) { return lt.id == lowerThird.id; });
    if (it == m_lowerThirds.end()) {
        m_lowerThirds.append(lowerThird);
        saveLowerThirds();
        Q_EMIT lowerThirdsChanged();
        const bool referred
                = std::any_of(m_presentation.cues.cbegin(), m_presentation.cues.cend(),
                              [&](const Cue &c) { return c.lowerThirdRef == lowerThird.id; });
        if (!referred)
            appendCue(lowerThirdCue(lowerThird));
        return;
    }
    *it = lowerThird;
    bool retitled = false;
    for (Cue &cue : m_presentation.cues) {
        if (cue.lowerThirdRef == lowerThird.id && cue.title != lowerThird.title) {
            cue.title = lowerThird.title;
            retitled = true;
        }
    }
    saveLowerThirds();
    if (retitled) {
        savePlan();
        Q_EMIT presentationChanged();
    }
    Q_EMIT lowerThirdsChanged();
    if (m_showingLowerThirdId == lowerThird.id) {
        // A changed auto-hide time counts from when the banner was shown.
        armLowerThirdAutoHide();
        Q_EMIT lowerThirdStateChanged();
    }
}

void RevozoruvEngine::deleteLowerThird(const QString &id)
{
    assertGuiThread();
    if (!id.isEmpty() && m_showingLowerThirdId == id)
        hideLowerThird();
    QStringList cueIds;
    for (const Cue &cue : std::as_const(m_presentation.cues)) {
        if (!id.isEmpty() && cue.lowerThirdRef == id)
            cueIds.append(cue.id);
    }
    for (const QString &cueId : std::as_const(cueIds))
        removeCue(cueId);
    const auto it = std::find_if(m_lowerThirds.cbegin(), m_lowerThirds.cend(),
                                 [&](const LowerThird &lt) { return lt.id == id; });
    if (it != m_lowerThirds.cend())
        m_lowerThirds.erase(it);
    saveLowerThirds();
    Q_EMIT lowerThirdsChanged();
}

void RevozoruvEngine::makeShowingLowerThirdOutgoing(qint64 hiddenAtMs)
{
    if (const LowerThird *lt = findLowerThird(m_showingLowerThirdId)) {
        m_outgoingLowerThird = *lt;
        m_lowerThirdHiddenAtMs = hiddenAtMs;
    }
}

void RevozoruvEngine::showLowerThird(const QString &id)
{
    assertGuiThread();
    if (!findLowerThird(id))
        return;
    if (m_showingLowerThirdId == id)
        return;
    const qint64 now = clock();
    if (!m_showingLowerThirdId.isEmpty())
        makeShowingLowerThirdOutgoing(now);
    m_showingLowerThirdId = id;
    m_lowerThirdShownAtMs = now;
    armLowerThirdAutoHide();
    Q_EMIT lowerThirdStateChanged();
}

void RevozoruvEngine::hideLowerThird()
{
    assertGuiThread();
    if (m_showingLowerThirdId.isEmpty())
        return;
    qint64 hiddenAt = clock();
    if (const LowerThird *lt = findLowerThird(m_showingLowerThirdId)) {
        if (const auto due = autoHideAtMs(*lt, m_lowerThirdShownAtMs))
            hiddenAt = std::min(hiddenAt, *due);
    }
    makeShowingLowerThirdOutgoing(hiddenAt);
    m_showingLowerThirdId.clear();
    m_lowerThirdAutoHideTimer.stop();
    Q_EMIT lowerThirdStateChanged();
}

void RevozoruvEngine::armLowerThirdAutoHide()
{
    m_lowerThirdAutoHideTimer.stop();
    const LowerThird *lt = findLowerThird(m_showingLowerThirdId);
    if (!lt)
        return;
    const auto due = autoHideAtMs(*lt, m_lowerThirdShownAtMs);
    if (!due)
        return;
    m_lowerThirdAutoHideTimer.start(int(qBound<qint64>(0, *due - clock(), dayMs)));
}

void RevozoruvEngine::lowerThirdAutoHideStep()
{
    const LowerThird *lt = findLowerThird(m_showingLowerThirdId);
    const auto due = lt ? autoHideAtMs(*lt, m_lowerThirdShownAtMs) : std::nullopt;
    if (due && clock() >= *due)
        hideLowerThird();
    else
        armLowerThirdAutoHide();
}

void RevozoruvEngine::showLowerThirdOfCue(const Cue &cue)
{
    showLowerThird(cue.lowerThirdRef);
}

void RevozoruvEngine::hideShowingLowerThird()
{
    hideLowerThird();
}

// --- Content lower third ------------------------------------------------------------

std::optional<ContentFields> RevozoruvEngine::dueContent() const
{
    const Cue *cue = liveCue();
    if (!cue || m_audienceCleared || coversAudienceWithBlank())
        return std::nullopt;
    return slideContentFields(liveSlide(), cue->kind);
}

void RevozoruvEngine::followLiveForLowerThirds()
{
    syncContentLowerThird();
}

bool RevozoruvEngine::syncContentLowerThird()
{
    const std::optional<ContentFields> due = dueContent();
    if (due == m_currentContent)
        return m_currentContent.has_value();
    const qint64 now = clock();
    if (m_currentContent && due && due->kind == m_currentContent->kind) {
        m_previousContent = m_currentContent;
        m_contentChangedAtMs = now;
        m_currentContent = due;
    } else if (m_currentContent) {
        m_outgoingContent = m_currentContent;
        m_contentHiddenAtMs = now;
        m_currentContent = due;
        m_contentShownAtMs = due ? now : 0;
        m_previousContent.reset();
        m_contentChangedAtMs = 0;
    } else {
        m_currentContent = due;
        m_contentShownAtMs = now;
        m_previousContent.reset();
        m_contentChangedAtMs = 0;
    }
    Q_EMIT lowerThirdStateChanged();
    return m_currentContent.has_value();
}

bool RevozoruvEngine::showsContentLowerThird(const QString &screenId) const
{
    const Theme theme = themeForScreen(screenId);
    if (!theme.contentLowerThirds || !theme.contentLowerThirds->enabled)
        return false;
    const Cue *cue = liveCue();
    return cue && slideContentFields(liveSlide(), cue->kind).has_value();
}

} // namespace qiv
