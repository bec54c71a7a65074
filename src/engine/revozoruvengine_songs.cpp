// Song cues: songs filed in and removed from the library (SongLibraryModel), with the
// running-order cues that follow them.

#include "engine/revozoruvengine.h"
#include "engine/runningordermodel.h"

namespace qiv {

Cue cueFromLibraryEntry(const LibraryEntry &entry)
{
    Cue cue;
    cue.id = entry.id;
    cue.title = entry.title;
    cue.kind = entry.kind;
    cue.themeID = entry.themeID;
    cue.slides = entry.effectiveSlides();
    return cue;
}

const LibraryEntry *RevozoruvEngine::findSong(const QString &id) const
{
    return m_songLibrary.find(id);
}

LibraryEntry RevozoruvEngine::addSong(LibraryEntry entry)
{
    assertGuiThread();
    return m_songLibrary.add(std::move(entry));
}

void RevozoruvEngine::saveSong(const LibraryEntry &entry)
{
    assertGuiThread();
    const LibraryEntry *stored = findSong(entry.id);
    if (!stored) {
        addSong(entry);
        return;
    }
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
    const LibraryEntry *stored = findSong(id);
    if (!stored)
        return false;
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
    storeSong(next);
    out = next;
    return true;
}

bool RevozoruvEngine::deleteSong(const QString &id, qint32 expectedRevision)
{
    assertGuiThread();
    return m_songLibrary.remove(id, expectedRevision);
}

void RevozoruvEngine::addSongToPlan(const QString &id)
{
    assertGuiThread();
    const LibraryEntry *entry = findSong(id);
    if (!entry || m_runningOrder->find(id))
        return;
    m_presentation.cues.append(cueFromLibraryEntry(*entry));
    cueAppended();
    announcePlanChange();
}

void RevozoruvEngine::reserveSongs(qsizetype count)
{
    assertGuiThread();
    if (count <= 0)
        return;
    m_songLibrary.reserve(count);
}

void RevozoruvEngine::addSongToService(int libraryIndex)
{
    assertGuiThread();
    if (libraryIndex < 0 || libraryIndex >= songs().size())
        return;
    const LibraryEntry &entry = songs().at(libraryIndex);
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
    const int index = cueIndex(id);
    if (index >= 0)
        m_live.goLive(index, slideIndex);
}

void RevozoruvEngine::setPreviewedSong(const QString &id)
{
    assertGuiThread();
    m_songLibrary.setPreviewed(id);
}

void RevozoruvEngine::setSongCreditPlacement(SongCreditPlacement placement)
{
    assertGuiThread();
    m_songLibrary.setCreditPlacement(placement);
}

} // namespace qiv
