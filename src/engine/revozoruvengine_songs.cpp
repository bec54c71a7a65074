// Song cues: songs filed in and removed from the library (SongLibraryModel), with the
// running-order cues that follow them.

#include "engine/revozoruvengine.h"
#include "engine/runningordermodel.h"

namespace qiv {

Cue cueFromLibraryEntry(const LibraryEntry &entry)
{
    // The cue takes the entry's own id. That shared id is how storeSong() finds the cues to
    // refresh and how the add methods see that a song is already in the plan.
    Cue cue;
    cue.id = entry.id;
    cue.title = entry.title;
    cue.kind = entry.kind;
    cue.themeID = entry.themeID;
    cue.slides = entry.effectiveSlides();
    return cue;
}

void RevozoruvEngine::saveSong(const LibraryEntry &entry)
{
    assertGuiThread();
    const LibraryEntry *stored = m_songLibrary.find(entry.id);
    if (!stored) {
        m_songLibrary.add(entry);
        return;
    }
    // The revision counts on from the stored entry, whatever the caller's copy says: with 4 stored
    // and 2 passed in, 5 is written.
    LibraryEntry next = entry;
    next.rev = stored->rev + 1;
    storeSong(next);
}

void RevozoruvEngine::storeSong(const LibraryEntry &entry)
{
    assertGuiThread();
    m_songLibrary.put(entry);

    bool cueChanged = false;
    bool liveTouched = false;
    // The loop runs to the end, so each cue with the id is refreshed. Only title and slides are
    // copied; the cue's theme, transition and operator note stay as they are.
    for (int i = 0; i < m_presentation.cues.size(); ++i) {
        Cue &cue = m_presentation.cues[i];
        if (cue.id != entry.id)
            continue;
        cue.title = entry.title;
        cue.slides = entry.effectiveSlides();
        cueChanged = true;
        liveTouched = liveTouched || i == m_live.cueIndex();
    }
    if (cueChanged) {
        // A song shortened while it is live keeps its live slide inside it: the last one when
        // the slide that was live is gone.
        if (liveTouched)
            m_live.clampSlide();
        // The order matters: the live slide is clamped before listeners hear of the shorter cue,
        // and the library announces the song last, when the cues already match it.
        m_runningOrder->saveAndAnnounce();
        if (liveTouched)
            m_live.announce();
    }
    m_songLibrary.announceStored(entry.id);
}

bool RevozoruvEngine::patchSong(const QString &id, qint32 expectedRevision,
                                const LibraryEntry &patch, LibraryEntry &out)
{
    assertGuiThread();
    const LibraryEntry *stored = m_songLibrary.find(id);
    if (!stored)
        return false;
    // Two failures look alike in the return value: an unknown id leaves out untouched, while a
    // revision mismatch fills it with the stored entry, so the caller can see what it collided
    // with.
    if (stored->rev != expectedRevision) {
        out = *stored;
        return false;
    }
    LibraryEntry next = *stored;
    if (!patch.title.isEmpty())
        next.title = patch.title;
    if (!patch.ccli.isEmpty())
        next.ccli = patch.ccli;
    if (!patch.copyright.isEmpty())
        next.copyright = patch.copyright;
    if (!patch.sections.isEmpty())
        next.sections = patch.sections;
    next.artist = patch.artist;
    next.arrangement = patch.arrangement;
    next.rev = stored->rev + 1;
    // storeSong() writes the revision it is given, so it is raised before the call. A patch made
    // against revision 3 is stored, and handed back in out, as 4.
    storeSong(next);
    out = next;
    return true;
}

void RevozoruvEngine::addSongToPlan(const QString &id)
{
    assertGuiThread();
    const LibraryEntry *entry = m_songLibrary.find(id);
    // A song has at most one cue by this path; a second call for the same id changes nothing.
    if (!entry || m_runningOrder->find(id))
        return;
    m_presentation.cues.append(cueFromLibraryEntry(*entry));
    cueAppended();
    announcePlanChange();
}

void RevozoruvEngine::addSongToService(int libraryIndex)
{
    assertGuiThread();
    if (libraryIndex < 0 || libraryIndex >= m_songLibrary.songs().size())
        return;
    const LibraryEntry &entry = m_songLibrary.songs().at(libraryIndex);
    if (m_runningOrder->find(entry.id))
        return;
    m_presentation.cues.append(cueFromLibraryEntry(entry));
    cueAppended();
    announcePlanChange();
}

void RevozoruvEngine::addSongToPlanAndGoLive(const QString &id, int slideIndex)
{
    assertGuiThread();
    addSongToPlan(id);
    // Looked up again because addSongToPlan() returns nothing and may have found the song already
    // there. An id unknown to both library and plan gives a negative index, and the live position
    // stays.
    const int index = cueIndex(id);
    if (index >= 0)
        m_live.goLive(index, slideIndex);
}

} // namespace qiv
