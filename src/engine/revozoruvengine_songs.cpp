// Songs and song cues, the previewed song and the song credit line.

#include "engine/idindex.h"
#include "engine/revozoruvengine.h"
#include "engine/runningordermodel.h"

#include "model/ids.h"

#include <QSettings>
#include <QStringList>

namespace qiv {

QString songCreditPlacementName(SongCreditPlacement placement)
{
    switch (placement) {
    case SongCreditPlacement::firstSlide:
        break;
    case SongCreditPlacement::lastSlide:
        return QStringLiteral("lastSlide");
    case SongCreditPlacement::firstAndLast:
        return QStringLiteral("firstAndLast");
    case SongCreditPlacement::everySlide:
        return QStringLiteral("everySlide");
    case SongCreditPlacement::none:
        return QStringLiteral("none");
    }
    return QStringLiteral("firstSlide");
}

SongCreditPlacement songCreditPlacementFromName(const QString &name)
{
    for (SongCreditPlacement placement :
         {SongCreditPlacement::lastSlide, SongCreditPlacement::firstAndLast,
          SongCreditPlacement::everySlide, SongCreditPlacement::none}) {
        if (name == songCreditPlacementName(placement))
            return placement;
    }
    return SongCreditPlacement::firstSlide;
}

QString RevozoruvEngine::songCreditLine(const QString &title, const QString &artist,
                                        const QString &copyright, const QString &ccli)
{
    const QString a = artist.trimmed();
    const QString c = copyright.trimmed();
    const QString number = ccli.trimmed();
    if (a.isEmpty() && c.isEmpty())
        return {};
    QStringList parts;
    parts.append(a.isEmpty() ? title : title + QStringLiteral(" — ") + a);
    if (!c.isEmpty())
        parts.append(c);
    if (!number.isEmpty())
        parts.append(QStringLiteral("CCLI Song # ") + number);
    return parts.join(QStringLiteral(" · "));
}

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

// A non-empty id that is already taken gets a new one: appending under it would give
// memory two entries while the songs table keeps one row, overwriting the first song.
LibraryEntry RevozoruvEngine::addSong(LibraryEntry entry)
{
    assertGuiThread();
    if (entry.id.isEmpty() || findSong(entry.id)) {
        if (!entry.id.isEmpty())
            qInfo("engine: a song was added under an id already in use; it gets a new id");
        entry.id = newId();
    }
    entry.rev = 1;
    m_songs.append(entry);
    songAppended();
    m_store.saveSong(entry);
    announceLibraryChange();
    return entry;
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
    const qsizetype at = songPosition(entry.id);
    if (at >= 0) {
        m_songs[at] = entry;
    } else {
        m_songs.append(entry);
        songAppended();
    }
    m_store.saveSong(entry);

    bool cueChanged = false;
    bool liveTouched = false;
    for (int i = 0; i < m_presentation.cues.size(); ++i) {
        Cue &cue = m_presentation.cues[i];
        if (cue.id != entry.id)
            continue;
        cue.title = entry.title;
        cue.slides = entry.effectiveSlides();
        cueChanged = true;
        liveTouched = liveTouched || i == liveCueIndex();
    }
    if (cueChanged) {
        m_runningOrder->saveAndAnnounce();
        if (liveTouched)
            announceLiveChange();
    }
    announceLibraryChange();
    Q_EMIT songChanged(entry.id);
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
    const LibraryEntry *stored = findSong(id);
    if (!stored || stored->rev != expectedRevision)
        return false;
    m_songs.removeIf([&](const LibraryEntry &e) { return e.id == id; });
    songsChanged();
    m_store.deleteSong(id);
    if (m_previewedSongId == id)
        setPreviewedSong(QString());
    announceLibraryChange();
    return true;
}

void RevozoruvEngine::addSongToPlan(const QString &id)
{
    assertGuiThread();
    const LibraryEntry *entry = findSong(id);
    if (!entry || findCue(id))
        return;
    m_presentation.cues.append(cueFromLibraryEntry(*entry));
    cueAppended();
    announcePlanChange();
}

void RevozoruvEngine::reserveSongsAndCues(qsizetype count)
{
    assertGuiThread();
    if (count <= 0)
        return;
    const qsizetype songs = m_songs.size() + count;
    idindex::reserveFor(m_songs, songs);
    idindex::reserveFor(m_songIndexById, songs);
    m_runningOrder->reserve(count);
    m_store.reserveCueTexts(count);
}

void RevozoruvEngine::addSongToService(int libraryIndex)
{
    assertGuiThread();
    if (libraryIndex < 0 || libraryIndex >= m_songs.size())
        return;
    const LibraryEntry &entry = m_songs.at(libraryIndex);
    if (findCue(entry.id))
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
        goLive(index, slideIndex);
}

void RevozoruvEngine::setPreviewedSong(const QString &id)
{
    assertGuiThread();
    if (id == m_previewedSongId)
        return;
    m_previewedSongId = id;
    Q_EMIT previewedSongChanged();
}

void RevozoruvEngine::setSongCreditPlacement(SongCreditPlacement placement)
{
    assertGuiThread();
    if (placement == m_songCreditPlacement)
        return;
    m_songCreditPlacement = placement;
    QSettings().setValue(QStringLiteral("song/creditPlacement"),
                         songCreditPlacementName(placement));
    Q_EMIT songCreditPlacementChanged();
}

} // namespace qiv
