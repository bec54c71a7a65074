// Scene groups: taking the live state into one, a recall and its undo (SceneModel keeps the
// groups, the undo stack and the stream request); and the assistant's plan insertions.

#include "engine/revozoruvengine.h"
#include "engine/runningordermodel.h"
#include "engine/scenemodel.h"

#include "model/songorder.h"

#include <algorithm>

namespace qiv {

namespace {

// Both halves work on the live presentation and leave something to undo with: a scene recall
// pushes a snapshot of the live state before it changes anything, and a plan insertion appends a
// record of what it created. Undoing takes the newest snapshot or record off its stack, so
// repeated undos run backwards in time. The scene undo writes old values back, while the insertion
// undo deletes what was added unless something still uses it. The entry points assert the GUI
// thread. Ids tie the steps together: cues, songs, themes and looks are looked up again when
// needed, since they may be gone by then.
constexpr int planInsertUndoDepth = 20;

// Two texts count as equal when these lists match: "  Amazing   Grace " becomes "amazing grace"
// and blank lines drop out. Line breaks still matter, so one line "a b" does not match the two
// lines "a" and "b".
QStringList normalizedLines(const QStringList &lines)
{
    QStringList result;
    for (const QString &line : lines) {
        const QString simple = line.simplified().toLower();
        if (!simple.isEmpty())
            result.append(simple);
    }
    return result;
}

QStringList songTextLines(const LibraryEntry &entry)
{
    QStringList lines;
    for (const SongSection *section : sectionsInPlayOrder(entry))
        lines += section->lines;
    return lines;
}

// Slides of other kinds are skipped, so a cue with added non-text slides can still match its
// song's text.
QStringList cueTextLines(const Cue &cue)
{
    QStringList lines;
    for (const Slide &slide : cue.slides) {
        if (slide.kind == SlideKind::text)
            lines += slide.lines;
    }
    return lines;
}

} // namespace

// --- Scene groups -------------------------------------------------------------------

QString RevozoruvEngine::captureSceneGroup(const QString &name)
{
    assertGuiThread();
    SceneGroup group;
    group.id = newId();
    group.name = name;

    // The order of appending is the order of replay in recallSceneGroup. The jump comes first and
    // the blank state after it, so the recorded blank state is set once the cue is already live.
    if (const Cue *cue = m_live.liveCue()) {
        SceneAction action;
        action.kind = SceneActionKind::jumpToCue;
        action.cueID = cue->id;
        action.slideIndex = m_live.slideIndex();
        group.actions.append(action);
    }
    // With no stage layouts at all, no layout action is recorded. An active id that is not in the
    // list falls back to the first layout, so the group does not store an id that is already
    // stale.
    if (const QList<StageLayout> &layouts = m_lookModel.stageLayouts(); !layouts.isEmpty()) {
        const QString activeId = m_lookModel.activeStageLayoutId();
        const bool known
                = std::any_of(layouts.cbegin(), layouts.cend(),
                              [&](const StageLayout &layout) { return layout.id == activeId; });
        SceneAction action;
        action.kind = SceneActionKind::applyStageLayout;
        action.targetID = known ? activeId : layouts.first().id;
        group.actions.append(action);
    }
    // A group holds a look or a theme, not both: the theme is recorded only when no look is
    // active.
    if (!m_lookModel.activeLookId().isEmpty()) {
        SceneAction action;
        action.kind = SceneActionKind::applyLook;
        action.targetID = m_lookModel.activeLookId();
        group.actions.append(action);
    } else if (!m_themeModel.activeTheme().id.isEmpty()) {
        SceneAction action;
        action.kind = SceneActionKind::applyTheme;
        action.targetID = m_themeModel.activeTheme().id;
        group.actions.append(action);
    }
    {
        // Recorded in either state, so a recall also lifts a blank that was off at capture time.
        SceneAction action;
        action.kind = m_live.blank() ? SceneActionKind::blank : SceneActionKind::clearBlank;
        group.actions.append(action);
    }
    // Lanes with no flag set are left out, so a missing lane action means the lane was neutral at
    // capture.
    for (auto it = m_overlays.lanes().cbegin(); it != m_overlays.lanes().cend(); ++it) {
        if (!it.value().any())
            continue;
        SceneAction action;
        action.kind = SceneActionKind::setLane;
        action.lane = OutputRole(int(it.key()));
        action.muted = it.value().muted;
        action.soloed = it.value().soloed;
        action.bypassed = it.value().bypassed;
        action.preview = it.value().preview;
        group.actions.append(action);
    }

    m_scenes->add(group);
    return group.id;
}

void RevozoruvEngine::recallSceneGroup(const QString &groupId)
{
    assertGuiThread();
    const SceneGroup *found = m_scenes->find(groupId);
    if (!found)
        return;
    // A copy: the actions below may change the list through listeners.
    const SceneGroup group = *found;

    // Filled before the first action runs, because the actions overwrite these same values. Each
    // recall of an existing group adds one snapshot, even if its actions end up changing nothing.
    SceneSnapshot snapshot;
    if (const Cue *cue = m_live.liveCue())
        snapshot.liveCueId = cue->id;
    snapshot.liveSlideIndex = m_live.slideIndex();
    snapshot.blank = m_live.blank();
    snapshot.activeLookId = m_lookModel.activeLookId();
    snapshot.activeThemeId = m_themeModel.activeTheme().id;
    snapshot.activeStageLayoutId = m_lookModel.activeStageLayoutId();
    snapshot.lanes = m_overlays.lanes();
    snapshot.quickScreenActive = m_overlays.quickScreenActive();
    snapshot.quickScreenMessage = m_overlays.quickScreenMessage();
    snapshot.quickScreenMode = m_overlays.quickScreenMode();
    m_scenes->pushSnapshot(snapshot);

    for (const SceneAction &action : group.actions) {
        switch (action.kind) {
        case SceneActionKind::jumpToCue: {
            // A cue deleted since the capture gives a negative index; the jump is then skipped and
            // the remaining actions still run.
            const int index = cueIndex(action.cueID);
            if (index >= 0)
                m_live.goLive(index, action.slideIndex);
            break;
        }
        case SceneActionKind::applyLook:
            // A look deleted since the capture is ignored, which keeps the current look active.
            if (std::any_of(m_lookModel.looks().cbegin(), m_lookModel.looks().cend(),
                            [&](const Look &look) { return look.id == action.targetID; }))
                setActiveLook(action.targetID);
            break;
        case SceneActionKind::applyTheme:
            setActiveTheme(action.targetID);
            break;
        case SceneActionKind::blank:
            m_live.setBlank(true);
            break;
        case SceneActionKind::clearBlank:
            m_live.setBlank(false);
            break;
        case SceneActionKind::applyStageLayout:
            m_lookModel.setActiveStageLayout(action.targetID);
            break;
        case SceneActionKind::quickScreen:
        case SceneActionKind::clearQuickScreen:
        case SceneActionKind::setLane:
            // Recorded for the operator; a recall leaves the quick screen and lanes alone.
            break;
        }
    }
    m_live.announce();
    m_scenes->announceUndoChange();

    // Sent last, after the scene is in place and announced. The snapshot holds nothing about the
    // stream, so undoSceneRecall does not take this request back.
    if (group.streamTrigger && !group.streamTrigger->actions.isEmpty())
        m_scenes->requestStreamControl(group.streamTrigger->actions,
                                       group.streamTrigger->confirm,
                                       StreamControlSource::Kind::macro, group.name);
}

void RevozoruvEngine::undoSceneRecall()
{
    assertGuiThread();
    const std::optional<SceneSnapshot> taken = m_scenes->takeSnapshot();
    if (!taken)
        return;
    const SceneSnapshot &snapshot = *taken;

    // A snapshot without a live cue, or one whose cue has since been removed, clears the slide
    // instead of leaving the recalled one up.
    const int index = snapshot.liveCueId.isEmpty() ? -1 : cueIndex(snapshot.liveCueId);
    if (index >= 0)
        m_live.goLive(index, snapshot.liveSlideIndex);
    else
        m_live.clearSlide();

    // An empty theme id means there is nothing to restore, whereas an empty look id below is
    // passed on, since "no look" is a state the recall may have replaced.
    if (!snapshot.activeThemeId.isEmpty()
        && snapshot.activeThemeId != m_themeModel.activeTheme().id)
        setActiveTheme(snapshot.activeThemeId);
    if (snapshot.activeLookId != m_lookModel.activeLookId())
        setActiveLook(snapshot.activeLookId);
    if (snapshot.activeStageLayoutId != m_lookModel.activeStageLayoutId())
        m_lookModel.setActiveStageLayout(snapshot.activeStageLayoutId);
    // A recall does not alter lanes, yet they are put back as they were, so lane changes made
    // between the recall and its undo are reverted too.
    m_overlays.setLanes(snapshot.lanes);

    if (m_overlays.restoreQuickScreen(snapshot.quickScreenActive, snapshot.quickScreenMessage,
                                      snapshot.quickScreenMode)) {
        if (m_live.blank())
            m_live.announce();
        m_live.restartAutoAdvance();
    }

    // Set after goLive or clearSlide so the snapshot's blank state is the one that stands when the
    // announcement goes out.
    m_live.setBlank(snapshot.blank);
    m_live.announce();
    m_scenes->announceUndoChange();
}

// --- Assistant plan insertion -------------------------------------------------------

const LibraryEntry *RevozoruvEngine::findSongByTitleAndLines(const QString &title,
                                                             const QStringList &lines) const
{
    const QString wantedTitle = title.simplified().toLower();
    const QStringList wantedLines = normalizedLines(lines);
    for (const LibraryEntry &entry : m_songLibrary.songs()) {
        if (entry.title.simplified().toLower() == wantedTitle
            && normalizedLines(songTextLines(entry)) == wantedLines)
            return &entry;
    }
    return nullptr;
}

// A draft entry counts only together with a draft cue. Theme, song and cue are handled in that
// order because each later one may take over an id settled earlier.
std::optional<RevozoruvEngine::PlanInsert> RevozoruvEngine::applyPlanInsert(
        const std::optional<Cue> &draftCue, const QString &anchorCueId,
        const std::optional<Theme> &draftTheme, const std::optional<LibraryEntry> &draftEntry)
{
    assertGuiThread();
    if (!draftCue && !draftTheme)
        return std::nullopt;

    PlanInsert record;
    std::optional<Cue> cue = draftCue;
    bool libraryCreated = false;

    if (draftTheme) {
        // A draft never replaces a theme of the operator's: a taken id gets a new one, and
        // the draft's cue and entry follow it.
        Theme theme = *draftTheme;
        const QString draftId = theme.id;
        const auto taken = [&](const QString &id) {
            return std::any_of(m_themeModel.themes().cbegin(), m_themeModel.themes().cend(),
                               [&](const Theme &t) { return t.id == id; });
        };
        if (theme.id.isEmpty() || taken(theme.id)) {
            do {
                theme.id = newId();
            } while (taken(theme.id));
            // Example: draft theme "t1" is taken and becomes "x9"; a cue pointing at "t1" now
            // points at "x9". An empty draft id is excluded, or a cue without a theme would be
            // given this one.
            if (cue && cue->themeID == draftId && !draftId.isEmpty())
                cue->themeID = theme.id;
        }
        m_themeModel.add(theme);
        record.createdThemeId = theme.id;
        if (!cue)
            record.label = theme.name;
    }

    if (cue && draftEntry) {
        LibraryEntry entry = *draftEntry;
        if (draftTheme && entry.themeID == draftTheme->id && !entry.themeID.isEmpty())
            entry.themeID = record.createdThemeId;
        // An empty or already used id is replaced first, so put adds an entry and does not
        // overwrite an existing song. Setting createdSongId marks the entry as one the undo may
        // delete; a reused song sets songId alone.
        const auto fileEntry = [&] {
            if (entry.id.isEmpty() || m_songLibrary.find(entry.id))
                entry.id = newId();
            entry.rev = 1;
            m_songLibrary.put(entry);
            libraryCreated = true;
            record.createdSongId = entry.id;
            record.songId = entry.id;
        };
        const auto idUnused = [&](const QString &id) {
            return std::none_of(m_presentation.cues.cbegin(), m_presentation.cues.cend(),
                                [&](const Cue &c) { return c.id == id; });
        };
        if (cue->kind == CueKind::song) {
            const QStringList lines = songTextLines(entry);
            if (const LibraryEntry *found = findSongByTitleAndLines(entry.title, lines))
                record.songId = found->id;
            else
                fileEntry();
            // The cue takes the song's id only if its text still equals the song's and no other
            // cue has that id. A shortened or reworded cue keeps its own id.
            if (idUnused(record.songId)
                && normalizedLines(cueTextLines(*cue)) == normalizedLines(lines))
                cue->id = record.songId;
        } else if (cue->kind == CueKind::presentation && entry.kind != CueKind::song) {
            fileEntry();
            if (idUnused(record.songId))
                cue->id = record.songId;
        }
    }

    if (cue) {
        if (cue->id.isEmpty())
            cue->id = newId();
        // Cue ids must stay unique in the presentation, since cueIndex and the undo find cues by
        // id.
        QSet<QString> ids;
        for (const Cue &existing : std::as_const(m_presentation.cues))
            ids.insert(existing.id);
        if (ids.contains(cue->id))
            cue->id = RunningOrderModel::renewCueId(cue->id, ids);
        const int anchor = anchorCueId.isEmpty() ? -1 : cueIndex(anchorCueId);
        const int position = anchor < 0 ? int(m_presentation.cues.size()) : anchor + 1;
        // Keeps the live index on the same cue. With the anchor at 2 the new cue goes to 3: a live
        // cue at 3 moves to 4, one at 2 stays. An empty or unknown anchor appends at the end.
        if (m_live.cueIndex() >= position)
            m_live.setCueIndex(m_live.cueIndex() + 1);
        record.cueId = cue->id;
        record.label = cue->title;
        m_presentation.cues.insert(position, *cue);
        cuesReordered();
        m_runningOrder->save();
    }

    // Announcements wait until theme, song and cue are all stored, so listeners called here find
    // the ids they refer to.
    if (draftTheme)
        m_themeModel.announceListChange();
    if (libraryCreated)
        announceLibraryChange();
    if (cue)
        m_runningOrder->announce();

    m_planInserts.append(record);
    // At the 21st insertion the oldest record is dropped; what it added stays but can no longer be
    // undone.
    while (m_planInserts.size() > planInsertUndoDepth)
        m_planInserts.removeFirst();
    return record;
}

bool RevozoruvEngine::undoPlanInsert()
{
    assertGuiThread();
    if (m_planInserts.isEmpty())
        return false;
    const PlanInsert record = m_planInserts.takeLast();

    // The cue goes first so that it does not count as a user of its own song and theme in the
    // checks below.
    if (!record.cueId.isEmpty())
        removeCuesWhere([&](const Cue &cue) { return cue.id == record.cueId; });

    const auto cueCarries = [&](const QString &id) {
        return std::any_of(m_presentation.cues.cbegin(), m_presentation.cues.cend(),
                           [&](const Cue &cue) { return cue.id == id; });
    };
    // The song stays if another cue carries its id. Discarding it before the theme check matters,
    // as its themeID would otherwise keep the theme in use.
    if (!record.createdSongId.isEmpty() && !cueCarries(record.createdSongId)
        && m_songLibrary.find(record.createdSongId)) {
        m_songLibrary.discard(record.createdSongId);
    }

    if (!record.createdThemeId.isEmpty()) {
        const QString &id = record.createdThemeId;
        // Active theme, cues, songs and looks, including their screen assignments, can each hold
        // the id; one hit keeps the theme.
        bool used = m_themeModel.activeTheme().id == id;
        used = used
               || std::any_of(m_presentation.cues.cbegin(), m_presentation.cues.cend(),
                              [&](const Cue &cue) { return cue.themeID == id; });
        used = used
               || std::any_of(m_songLibrary.songs().cbegin(), m_songLibrary.songs().cend(),
                              [&](const LibraryEntry &e) { return e.themeID == id; });
        for (const Look &look : m_lookModel.looks()) {
            if (used)
                break;
            used = look.globalThemeID == id;
            for (const LookScreenAssignment &assignment : look.screenAssignments)
                used = used || assignment.themeID == id;
        }
        if (!used)
            m_themeModel.discard(id);
    }
    // True means a record was consumed, even when the song or theme was kept.
    return true;
}

} // namespace qiv
