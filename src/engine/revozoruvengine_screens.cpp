// Screens and outputs, looks and stage layouts (LookModel), what the live cue and the themes
// make of them per screen, and the record of output changes.

#include "engine/revozoruvengine.h"

#include <cmath>

namespace qiv {

// --- Screens, looks and stage layouts ----------------------------------------------------

void RevozoruvEngine::removeLook(const QString &id)
{
    // The look is removed for good here, and themeChanged goes out without asking the model
    // whether anything changed, unlike in setActiveLook() and takeLookOff().
    assertGuiThread();
    m_lookModel.removeLook(id);
    Q_EMIT themeChanged();
}

void RevozoruvEngine::setActiveLook(const QString &id)
{
    assertGuiThread();
    if (m_lookModel.setActiveLook(id))
        Q_EMIT themeChanged();
}

void RevozoruvEngine::setActiveLookId(const QString &id)
{
    assertGuiThread();
    m_lookModel.setActiveLookId(id);
    Q_EMIT themeChanged();
}

bool RevozoruvEngine::makeLookLive(const QString &id)
{
    assertGuiThread();
    // The hook can refuse a look: false then leaves the active look as it was and sends no signal.
    // An empty id is passed on without asking the hook.
    if (!id.isEmpty() && m_preShowHook && !m_preShowHook(PreShowKind::look))
        return false;
    setActiveLookId(id);
    return true;
}

void RevozoruvEngine::takeLookOff()
{
    assertGuiThread();
    if (m_lookModel.takeLookOff())
        Q_EMIT themeChanged();
}

QString RevozoruvEngine::liveCueLookId() const
{
    const Cue *cue = m_live.liveCue();
    return cue ? cue->lookID : QString();
}

QList<Look> RevozoruvEngine::currentLooks() const
{
    return m_lookModel.currentLooks(liveCueLookId());
}

QSet<LayerKind> RevozoruvEngine::visibleLayersForScreen(const QString &screenId) const
{
    return m_lookModel.visibleLayersForScreen(screenId, liveCueLookId());
}

QString RevozoruvEngine::themeIdForScreen(const QString &screenId) const
{
    // The first theme id found wins. In each candidate look the screen's own theme goes before the
    // look's global one; after the looks come the live cue's theme, the active theme and the first
    // in the library. A look with global theme T1 that assigns T2 to this screen gives T2 here,
    // and T1 on a screen it has no assignment for. With nothing found the id is empty.
    const QString lookId = liveCueLookId();
    for (const Look &look :
         lookCandidates(m_lookModel.currentLooks(lookId), lookId, m_lookModel.activeLookId())) {
        const auto it = look.screenAssignments.constFind(screenId);
        // An assignment may carry no theme of its own, so finding one is not enough to stop here.
        if (it != look.screenAssignments.constEnd() && !it->themeID.isEmpty())
            return it->themeID;
        if (!look.globalThemeID.isEmpty())
            return look.globalThemeID;
    }
    if (const Cue *cue = m_live.liveCue(); cue && !cue->themeID.isEmpty())
        return cue->themeID;
    const Theme &active = m_themeModel.activeTheme();
    if (!active.id.isEmpty())
        return active.id;
    const QList<Theme> &themes = m_themeModel.themes();
    return themes.isEmpty() ? QString() : themes.first().id;
}

Theme RevozoruvEngine::themeForScreen(const QString &screenId) const
{
    const QString id = themeIdForScreen(screenId);
    for (const Theme &theme : m_themeModel.themes()) {
        if (theme.id == id)
            return theme;
    }
    // Reached when no library theme has the id, as when a look still names a theme that is gone.
    return m_themeModel.activeTheme();
}

// --- Output change record --------------------------------------------------------------

OutputSnapshot RevozoruvEngine::outputSnapshot() const
{
    OutputSnapshot snapshot;
    // Without a live cue the cue fields keep their defaults, and noteLiveChange() reads the empty
    // cueId as nothing live. The blank is recorded either way.
    if (const Cue *cue = m_live.liveCue()) {
        snapshot.cueId = cue->id;
        snapshot.slideIndex = m_live.slideIndex();
        snapshot.slideId = m_live.liveSlide().id;
        snapshot.cueKind = cue->kind;
        snapshot.cueTransition = cue->transition;
    }
    snapshot.blanked = m_live.coversAudienceWithBlank();
    return snapshot;
}

void RevozoruvEngine::noteLiveChange()
{
    // A copy, because the next line overwrites the member. The snapshot is renewed even when the
    // function then returns early, so the cue kind and transition in it stay current for a later
    // exit from the cue.
    const OutputSnapshot old = m_outputSnapshot;
    m_outputSnapshot = outputSnapshot();
    const OutputSnapshot &now = m_outputSnapshot;
    OutputChange change;
    // Position is compared before the blank, so a step to another slide that also lifts the blank
    // counts as content. The slide id catches a different slide standing at the same index.
    if (now.cueId == old.cueId && now.slideIndex == old.slideIndex && now.slideId == old.slideId) {
        if (now.blanked == old.blanked)
            return;
        change.kind = OutputChangeKind::blank;
    } else {
        change.kind = OutputChangeKind::content;
        if (!now.cueId.isEmpty()) {
            change.cueKind = now.cueKind;
            change.cueTransition = now.cueTransition;
        } else {
            change.cueKind = old.cueKind;
            change.cueTransition = old.cueTransition;
            // Leaving a cue blends by the cue being left, as it stands now.
            for (const Cue &cue : m_presentation.cues) {
                // A cue that has left the running order is not found, and the kind and transition
                // from the old snapshot stand.
                if (!old.cueId.isEmpty() && cue.id == old.cueId) {
                    change.cueKind = cue.kind;
                    change.cueTransition = cue.transition;
                    break;
                }
            }
        }
    }
    // The serial rises by one with every recorded change, so two changes within the same
    // millisecond still differ.
    change.serial = m_outputChange.serial + 1;
    change.atMs = clock();
    m_outputChange = change;
}

void RevozoruvEngine::noteBackgroundMediaChange()
{
    // A content or blank change that is still blending keeps its record, because replacing it
    // would swap its duration and start time in mid-blend. A change of kind none or
    // backgroundMedia is replaced at once.
    if (m_outputChange.kind == OutputChangeKind::content
        || m_outputChange.kind == OutputChangeKind::blank) {
        // The empty screen id measures the blend on the base layer set instead of one screen's
        // layers.
        const int d = transitionDurationMs(QString(), false);
        double p = 1;
        if (d > 0)
            p = std::clamp(double(clock() - m_outputChange.atMs) / d, 0.0, 1.0);
        // Cubic ease in and out, reaching 1 at the end of the blend. For a blend of 180 ms, 90 ms
        // after the change p is 0.5 and e is 0.5, so the media change is not recorded. A zero
        // duration leaves p at 1 and passes.
        const double e = p < 0.5 ? 4 * p * p * p : 1 - std::pow(2 - 2 * p, 3) / 2;
        if (e < 1)
            return;
    }
    OutputChange change;
    change.kind = OutputChangeKind::backgroundMedia;
    change.serial = m_outputChange.serial + 1;
    change.atMs = clock();
    m_outputChange = change;
}

int RevozoruvEngine::transitionDurationMs(const QString &screenId, bool monitor) const
{
    switch (m_outputChange.kind) {
    case OutputChangeKind::none:
        return 0;
    case OutputChangeKind::blank:
        return 120;
    case OutputChangeKind::content: {
        if (monitor)
            return m_outputChange.cueKind ? 180 : 0;
        const QSet<LayerKind> layers
                = screenId.isEmpty() ? baseLayerSet() : visibleLayersForScreen(screenId);
        const bool mediaShowing = mediaLayerShowing(layers, std::nullopt,
                                                    !effectiveBackgroundMedia().source.isEmpty());
        const auto kind = m_outputChange.cueKind;
        // An output cuts for songs, scripture, a showing media layer and changes without a cue
        // kind; the cue's own transition is read for the other kinds alone.
        if (!kind || *kind == CueKind::song || *kind == CueKind::scripture || mediaShowing)
            return 0;
        const auto &transition = m_outputChange.cueTransition;
        if (!transition)
            return 180;
        // A negative stored duration becomes 0, which is a cut. Styles other than crossfade also
        // give 0.
        if (transition->style == CueTransition::crossfade)
            return std::max(0, int(transition->durationMs));
        return 0;
    }
    case OutputChangeKind::backgroundMedia: {
        if (monitor)
            return 0;
        // The media layer's transition comes from the look resolved for this screen, so the same
        // media change can fade on one screen and cut on another. No look means a cut, as does a
        // look without an entry for the layer.
        const auto resolved = m_lookModel.resolveForScreen(screenId, liveCueLookId());
        if (!resolved)
            return 0;
        switch (resolved->assignment.layerTransition.value(LayerKind::media,
                                                           LayerTransition::cut)) {
        case LayerTransition::fade:
            return 250;
        case LayerTransition::crossfade:
            return 500;
        case LayerTransition::slideUp:
        case LayerTransition::slideDown:
            return 300;
        case LayerTransition::cut:
            break;
        }
        return 0;
    }
    }
    return 0;
}

} // namespace qiv
