// The running order's edits that move what is live, and the façade of RunningOrderModel.

#include "engine/revozoruvengine.h"
#include "engine/runningordermodel.h"
#include "model/contentfields.h"
#include "model/ids.h"

#include <functional>

namespace qiv {

namespace {

// The index a cue at `from` moves to in the running order to stand just before the cue at
// `anchor`.
int placeBefore(int from, int anchor)
{
    return from < anchor ? anchor - 1 : anchor;
}

// The index a cue at `from` moves to so that it stands among the cues of a plan as it does
// in the plan's list (at `at`): before the next listed cue of the running order, else after
// the previous one; -1 when no other listed cue is in the running order.
int placeAmongListed(const QStringList &listed, qsizetype at, int from,
                     const std::function<int(const QString &)> &indexOf)
{
    if (from < 0)
        return -1;
    for (qsizetype i = at + 1; i < listed.size(); ++i) {
        const int next = indexOf(listed.at(i));
        if (next >= 0 && next != from)
            return placeBefore(from, next);
    }
    for (qsizetype i = at - 1; i >= 0; --i) {
        const int previous = indexOf(listed.at(i));
        if (previous >= 0 && previous != from)
            return from < previous ? previous : previous + 1;
    }
    return -1;
}

// Where a slide stands in a playing list: its id and which of its plays it is (an
// arrangement may play the same slide more than once).
struct PlayingPlace
{
    QString slideId;
    int occurrence = 0;
};

PlayingPlace placeAt(const QList<Slide> &playing, int position)
{
    if (position < 0 || position >= playing.size())
        return {};
    PlayingPlace place{playing.at(position).id, 0};
    for (int i = 0; i < position; ++i) {
        if (playing.at(i).id == place.slideId)
            ++place.occurrence;
    }
    return place;
}

// The live position in a new playing order: the same play of the live slide, else its first
// play, so the screens stay on the slide they showed; the old position, kept inside the list,
// when the new order does not play it.
int followed(const QList<Slide> &playing, const PlayingPlace &place, int position)
{
    int first = -1;
    int seen = 0;
    for (int i = 0; !place.slideId.isEmpty() && i < playing.size(); ++i) {
        if (playing.at(i).id != place.slideId)
            continue;
        if (seen++ == place.occurrence)
            return i;
        if (first < 0)
            first = i;
    }
    if (first >= 0)
        return first;
    return playing.isEmpty() ? 0 : qBound(0, position, int(playing.size()) - 1);
}

} // namespace

int RevozoruvEngine::cueIndex(const QString &cueId) const
{
    return m_runningOrder->indexOf(cueId);
}

void RevozoruvEngine::cuesReordered()
{
    m_runningOrder->noteReordered();
}

void RevozoruvEngine::cueAppended()
{
    m_runningOrder->noteAppended();
}

QString RevozoruvEngine::liveCueId() const
{
    const Cue *cue = m_live.liveCue();
    return cue ? cue->id : QString();
}

void RevozoruvEngine::refindLiveCue(const QString &liveId)
{
    if (liveId.isEmpty())
        return;
    m_live.setCueIndex(cueIndex(liveId));
    if (m_live.cueIndex() < 0)
        m_live.setSlideIndex(0);
}

void RevozoruvEngine::replaceCue(const Cue &cue)
{
    assertGuiThread();
    const int index = cueIndex(cue.id);
    if (index < 0)
        return;
    m_presentation.cues[index] = cue;
    // Fewer slides played (some removed or disabled): the live one stays inside the cue.
    if (index == m_live.cueIndex())
        m_live.clampSlide();
    m_runningOrder->saveAndAnnounce();
    if (index == m_live.cueIndex())
        m_live.announce();
}

void RevozoruvEngine::removeCue(const QString &cueId)
{
    assertGuiThread();
    const int index = cueIndex(cueId);
    if (index < 0)
        return;
    const bool wasLive = index == m_live.cueIndex();
    m_presentation.cues.removeAt(index);
    cuesReordered();
    if (wasLive) {
        m_live.setCueIndex(-1);
        m_live.setSlideIndex(0);
    } else if (index < m_live.cueIndex()) {
        m_live.setCueIndex(m_live.cueIndex() - 1);
    }
    m_runningOrder->saveAndAnnounce();
    if (wasLive)
        m_live.announce();
}

void RevozoruvEngine::removeCuesWhere(const std::function<bool(const Cue &)> &predicate)
{
    assertGuiThread();
    QSet<QString> removed;
    for (const Cue &cue : std::as_const(m_presentation.cues)) {
        if (predicate(cue))
            removed.insert(cue.id);
    }
    if (removed.isEmpty())
        return;
    const QString liveId = liveCueId();
    const bool liveGone = !liveId.isEmpty() && removed.contains(liveId);
    m_presentation.cues.removeIf([&](const Cue &cue) { return removed.contains(cue.id); });
    cuesReordered();
    for (ServiceTemplate &plan : m_presentation.serviceTemplates)
        plan.cueIDs.removeIf([&](const QString &id) { return removed.contains(id); });
    if (liveGone) {
        m_live.setCueIndex(-1);
        m_live.setSlideIndex(0);
    } else {
        refindLiveCue(liveId);
    }
    m_runningOrder->saveAndAnnounce();
    if (liveGone)
        m_live.announce();
}

void RevozoruvEngine::moveCue(int from, int to)
{
    assertGuiThread();
    const int n = int(m_presentation.cues.size());
    if (from < 0 || from >= n || to < 0 || to >= n || from == to)
        return;
    const QString liveId = liveCueId();
    m_runningOrder->move(from, to);
    refindLiveCue(liveId);
    m_runningOrder->saveAndAnnounce();
}

void RevozoruvEngine::moveCueInPlan(const QString &cueId, const QString &templateId,
                                    const QString &anchorId)
{
    assertGuiThread();
    if (cueId.isEmpty() || cueId == anchorId)
        return;
    for (ServiceTemplate &plan : m_presentation.serviceTemplates)
        plan.cueIDs.removeAll(cueId);
    const int from = cueIndex(cueId);
    const int last = int(m_presentation.cues.size()) - 1;
    int to = -1;
    if (templateId.isEmpty()) {
        const int anchor = anchorId.isEmpty() ? -1 : cueIndex(anchorId);
        to = anchor < 0 ? last : placeBefore(from, anchor);
    } else {
        for (ServiceTemplate &plan : m_presentation.serviceTemplates) {
            if (plan.id != templateId)
                continue;
            qsizetype at = anchorId.isEmpty() ? -1 : plan.cueIDs.indexOf(anchorId);
            if (at < 0)
                at = plan.cueIDs.size();
            plan.cueIDs.insert(at, cueId);
            // The running order follows the plan, so that the keys, the remote and the stage
            // display take the cues in the order the plan shows.
            to = placeAmongListed(plan.cueIDs, at, from,
                                  [this](const QString &id) { return cueIndex(id); });
            break;
        }
    }
    if (from >= 0 && to >= 0 && to != from) {
        const QString liveId = liveCueId();
        m_runningOrder->move(from, to);
        refindLiveCue(liveId);
    }
    m_runningOrder->saveAndAnnounce();
}

void RevozoruvEngine::duplicateCue(const QString &cueId)
{
    assertGuiThread();
    const int index = cueIndex(cueId);
    if (index < 0)
        return;
    Cue copy = m_presentation.cues.at(index);
    copy.id = newId();
    copy.title += QStringLiteral(" (copy)");
    m_presentation.cues.insert(index + 1, std::move(copy));
    cuesReordered();
    if (m_live.cueIndex() > index)
        m_live.setCueIndex(m_live.cueIndex() + 1);
    m_runningOrder->saveAndAnnounce();
}

void RevozoruvEngine::setCueArrangement(const QString &cueId, const QString &arrangementId)
{
    assertGuiThread();
    const int index = cueIndex(cueId);
    if (index < 0)
        return;
    const bool live = index == m_live.cueIndex();
    const PlayingPlace before
            = live ? placeAt(LiveModel::slidesForCue(m_presentation.cues.at(index)),
                             m_live.slideIndex())
                   : PlayingPlace();
    m_presentation.cues[index].activeArrangementId = arrangementId;
    if (live)
        m_live.setSlideIndex(followed(LiveModel::slidesForCue(m_presentation.cues.at(index)),
                                      before, m_live.slideIndex()));
    m_runningOrder->saveAndAnnounce();
    if (live) {
        m_live.announce();
        m_live.restartAutoAdvance();
    }
}

void RevozoruvEngine::saveCueArrangement(const QString &cueId, const CueArrangement &arrangement)
{
    assertGuiThread();
    const int index = cueIndex(cueId);
    if (index < 0)
        return;
    const bool live = index == m_live.cueIndex();
    const PlayingPlace before
            = live ? placeAt(LiveModel::slidesForCue(m_presentation.cues.at(index)),
                             m_live.slideIndex())
                   : PlayingPlace();
    QList<CueArrangement> &arrangements = m_presentation.cues[index].arrangements;
    auto it = std::find_if(arrangements.begin(), arrangements.end(),
                           [&](const CueArrangement &a) { return a.id == arrangement.id; });
    if (it != arrangements.end())
        *it = arrangement;
    else
        arrangements.append(arrangement);
    if (live)
        m_live.setSlideIndex(followed(LiveModel::slidesForCue(m_presentation.cues.at(index)),
                                      before, m_live.slideIndex()));
    m_runningOrder->saveAndAnnounce();
    if (live)
        m_live.announce();
}

void RevozoruvEngine::deleteCueArrangement(const QString &cueId, const QString &arrangementId)
{
    assertGuiThread();
    const int index = cueIndex(cueId);
    if (index < 0)
        return;
    Cue &cue = m_presentation.cues[index];
    auto it = std::find_if(cue.arrangements.begin(), cue.arrangements.end(),
                           [&](const CueArrangement &a) { return a.id == arrangementId; });
    if (it == cue.arrangements.end())
        return;
    cue.arrangements.erase(it);
    if (cue.activeArrangementId == arrangementId) {
        cue.activeArrangementId.clear();
        if (index == m_live.cueIndex()) {
            m_live.setSlideIndex(0);
            m_live.announce();
        }
    }
    m_runningOrder->saveAndAnnounce();
}

void RevozoruvEngine::setSlideLayout(const QString &cueId, int slideIndex, const QString &layoutId)
{
    assertGuiThread();
    const int index = cueIndex(cueId);
    if (index < 0 || slideIndex < 0 || slideIndex >= m_presentation.cues.at(index).slides.size())
        return;
    const QString layout = layoutId.trimmed();
    Slide &slide = m_presentation.cues[index].slides[slideIndex];
    if (slide.layout == layout)
        return;
    slide.layout = layout;
    m_runningOrder->saveAndAnnounce();
    if (index == m_live.cueIndex())
        m_live.announce();
}

// The library entry of a cue gets the edit only while the cue's slides still stand for
// it one to one: the same number of slides as the song's play order (or the
// presentation's slides) and, for a song, the same section label at that place. After a
// split or a changed arrangement only the cue changes, so that no other section is
// overwritten.
void RevozoruvEngine::writeSlideThrough(const Cue &before, int slideIndex,
                                        const std::function<void(SongSection &)> &editSection,
                                        const std::function<void(Slide &)> &editSlide)
{
    LibraryEntry *entry = m_songLibrary.findForEdit(before.id);
    if (!entry)
        return;
    if (entry->kind == CueKind::presentation) {
        if (slideIndex >= entry->slides.size() || entry->slides.size() != before.slides.size())
            return;
        editSlide(entry->slides[slideIndex]);
    } else {
        const QStringList order = entry->playOrder();
        if (slideIndex >= order.size() || order.size() != before.slides.size())
            return;
        auto section
                = std::find_if(entry->sections.begin(), entry->sections.end(),
                               [&](const SongSection &s) { return s.id == order.at(slideIndex); });
        // A cue slide whose label was emptied by an earlier edit still stands for its section.
        const QString label = before.slides.at(slideIndex).sectionLabel;
        if (section == entry->sections.end() || (!label.isEmpty() && section->label != label)) {
            qInfo("engine: slide edit kept in the cue; it no longer matches its song section");
            return;
        }
        editSection(*section);
    }
    entry->rev += 1;
    m_store.saveSong(*entry);
    announceLibraryChange();
}

void RevozoruvEngine::setSlideNotes(const QString &cueId, int slideIndex, const QString &notes)
{
    assertGuiThread();
    const int index = cueIndex(cueId);
    if (index < 0 || slideIndex < 0 || slideIndex >= m_presentation.cues.at(index).slides.size())
        return;
    const Cue before = m_presentation.cues.at(index);
    const QString trimmed = notes.trimmed();
    m_presentation.cues[index].slides[slideIndex].notes = trimmed;
    m_runningOrder->save();
    writeSlideThrough(
            before, slideIndex, [&](SongSection &section) { section.notes = trimmed; },
            [&](Slide &slide) { slide.notes = trimmed; });
    m_runningOrder->announce();
    if (index == m_live.cueIndex())
        m_live.announce();
}

void RevozoruvEngine::setSlideText(const QString &cueId, int slideIndex, const QStringList &lines,
                                   const QString &sectionLabel, const std::optional<QString> &notes)
{
    assertGuiThread();
    const int index = cueIndex(cueId);
    if (index < 0 || slideIndex < 0 || slideIndex >= m_presentation.cues.at(index).slides.size())
        return;
    const Cue before = m_presentation.cues.at(index);
    const std::optional<QString> trimmed
            = notes ? std::optional<QString>(notes->trimmed()) : std::nullopt;
    Slide &slide = m_presentation.cues[index].slides[slideIndex];
    slide.kind = SlideKind::text;
    slide.lines = lines;
    slide.sectionLabel = sectionLabel;
    if (trimmed)
        slide.notes = *trimmed;
    m_runningOrder->save();
    writeSlideThrough(
            before, slideIndex,
            [&](SongSection &section) {
                section.lines = lines;
                if (!sectionLabel.isEmpty())
                    section.label = sectionLabel;
                if (trimmed)
                    section.notes = *trimmed;
            },
            [&](Slide &entrySlide) {
                entrySlide.kind = SlideKind::text;
                entrySlide.lines = lines;
                entrySlide.sectionLabel = sectionLabel;
                if (trimmed)
                    entrySlide.notes = *trimmed;
            });
    m_runningOrder->announce();
    if (index == m_live.cueIndex())
        m_live.announce();
}

void RevozoruvEngine::splitSlide(const QString &cueId, const QString &slideId)
{
    assertGuiThread();
    const int index = cueIndex(cueId);
    if (index < 0)
        return;
    QList<Slide> &slides = m_presentation.cues[index].slides;
    auto it = std::find_if(slides.begin(), slides.end(),
                           [&](const Slide &s) { return s.id == slideId; });
    if (it == slides.end() || (it->kind != SlideKind::text && it->kind != SlideKind::scripture))
        return;
    const bool text = it->kind == SlideKind::text;
    QStringList entries;
    for (const QString &entry : text ? it->lines : it->verses) {
        if (!entry.trimmed().isEmpty())
            entries.append(entry);
    }
    QStringList first;
    QStringList second;
    if (entries.size() >= 2) {
        const qsizetype keep = (entries.size() + 1) / 2;
        first = entries.mid(0, keep);
        second = entries.mid(keep);
    } else if (entries.size() == 1) {
        const auto halves = splitLineInTwo(entries.first());
        if (!halves)
            return;
        first = {halves->first};
        second = {halves->second};
    } else {
        return;
    }
    Slide tail = *it;
    tail.id = newId();
    (text ? it->lines : it->verses) = first;
    (text ? tail.lines : tail.verses) = second;
    const qsizetype position = it - slides.begin();
    slides.insert(position + 1, std::move(tail));
    if (index == m_live.cueIndex())
        m_live.clampSlide();
    m_runningOrder->saveAndAnnounce();
}

void RevozoruvEngine::presentScripture(const QString &reference, const QString &translation,
                                       const QStringList &verses)
{
    assertGuiThread();
    Cue cue;
    cue.kind = CueKind::scripture;
    cue.title = reference;
    Slide slide;
    slide.kind = SlideKind::scripture;
    slide.reference = reference;
    slide.translation = translation;
    slide.verses = verses;
    cue.slides.append(slide);
    int index = m_runningOrder->findEquivalent(cue);
    if (index < 0) {
        m_runningOrder->append(cue);
        index = int(m_presentation.cues.size()) - 1;
    }
    m_live.goLive(index, 0);
}

int RevozoruvEngine::insertScriptureCue(Cue cue)
{
    assertGuiThread();
    if (cue.id.isEmpty())
        cue.id = newId();
    cue.kind = CueKind::scripture;
    const int existing = m_runningOrder->findEquivalent(cue);
    if (existing >= 0)
        return existing;
    QSet<QString> ids;
    for (const Cue &c : std::as_const(m_presentation.cues))
        ids.insert(c.id);
    if (ids.contains(cue.id))
        cue.id = RunningOrderModel::renewCueId(cue.id, ids);
    const int index = m_live.liveCue() ? m_live.cueIndex() + 1 : int(m_presentation.cues.size());
    m_presentation.cues.insert(index, std::move(cue));
    cuesReordered();
    m_runningOrder->saveAndAnnounce();
    return index;
}

// --- Plans ------------------------------------------------------------------------------

void RevozoruvEngine::assignCueToServiceTemplate(const QString &cueId, const QString &templateId)
{
    assertGuiThread();
    // Filed at the end of the plan, the cue plays after the plan's last cue.
    if (!templateId.isEmpty() && !cueId.isEmpty()) {
        moveCueInPlan(cueId, templateId, QString());
        return;
    }
    for (ServiceTemplate &plan : m_presentation.serviceTemplates)
        plan.cueIDs.removeAll(cueId);
    m_runningOrder->saveAndAnnounce();
}

void RevozoruvEngine::applyServiceTemplate(const QString &templateId)
{
    assertGuiThread();
    const ServiceTemplate *plan = nullptr;
    for (const ServiceTemplate &candidate : std::as_const(m_presentation.serviceTemplates)) {
        if (candidate.id == templateId) {
            plan = &candidate;
            break;
        }
    }
    if (!plan)
        return;
    const int live = m_live.cueIndex();
    const QList<Cue> &cues = m_presentation.cues;
    QList<int> remaining;
    for (int i = 0; i < cues.size(); ++i)
        remaining.append(i);
    QList<int> result;
    for (const QString &id : plan->cueIDs) {
        for (qsizetype r = 0; r < remaining.size(); ++r) {
            if (cues.at(remaining.at(r)).id == id) {
                result.append(remaining.takeAt(r));
                break;
            }
        }
    }
    result.append(remaining);
    QList<Cue> ordered;
    ordered.reserve(cues.size());
    for (int index : std::as_const(result))
        ordered.append(cues.at(index));
    m_presentation.cues = std::move(ordered);
    cuesReordered();
    if (live >= 0 && live < result.size())
        m_live.setCueIndex(int(result.indexOf(live)));
    m_runningOrder->saveAndAnnounce();
}

} // namespace qiv
