#pragma once

#include "engine/songcreditplacement.h"
#include "model/libraryentry.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace qiv {

class Store;

// The song library: the songs and presentations kept in the store's songs table, with an
// index of them by id, the song being previewed, where songs carry their credit line (the
// setting "song/creditPlacement") and the library batch that holds back the announcement.
// The running-order cues of a song are the engine's: where storing a song changes them, the
// engine brings them in line before the library announces. GUI thread.
class SongLibraryModel : public QObject
{
    Q_OBJECT

public:
    // Reads the credit placement from the settings.
    explicit SongLibraryModel(Store &store, QObject *parent = nullptr);

    const QList<LibraryEntry> &songs() const { return m_songs; }
    // The first song with the id; null for none.
    const LibraryEntry *find(const QString &id) const;
    // Reads the songs from the open store.
    void load();

    // Files the entry at revision 1 under its id, or under a new one when the id is empty or
    // taken (appending under a taken id would give memory two songs while the table keeps
    // one, overwriting the first); writes it and announces the library. The entry as filed.
    LibraryEntry add(LibraryEntry entry);
    // Replaces the song with the same id or appends it, and writes it; announces nothing,
    // so that the engine can first bring the song's cues in line (then announceStored).
    void put(const LibraryEntry &entry);
    // announceChange() and then songChanged(id).
    void announceStored(const QString &id);
    // Removes the song when it is at that revision; false otherwise.
    bool remove(const QString &id, qint32 expectedRevision);
    // Removes every song with the id from memory and the store, and announces the library;
    // the previewed song is cleared when it goes.
    void discard(const QString &id);
    // Room for count more songs in the list and the index.
    void reserve(qsizetype count);
    // Songs written to the file only after the operation that stored them: songChanged for
    // each, then the library.
    void noteWritten(const QStringList &ids);

    // The library batch: while it is open, announcing only marks the change pending.
    bool batchOpen() const { return m_batchOpen; }
    void setBatchOpen(bool open) { m_batchOpen = open; }
    bool changePending() const { return m_changePending; }
    void setChangePending(bool pending) { m_changePending = pending; }
    // libraryChanged, or the change marked pending inside a batch.
    void announceChange();

    QString previewedId() const { return m_previewedId; }
    void setPreviewed(const QString &id);

    SongCreditPlacement creditPlacement() const { return m_creditPlacement; }
    // Kept in the settings.
    void setCreditPlacement(SongCreditPlacement placement);
    // "title — artist · copyright · CCLI Song # n", the empty parts left out; empty without
    // an artist and a copyright.
    static QString creditLine(const QString &title, const QString &artist, const QString &copyright,
                              const QString &ccli);

Q_SIGNALS:
    void libraryChanged();
    void songChanged(const QString &id);
    void previewedSongChanged();
    void creditPlacementChanged();

private:
    // The engine edits a song in place where a slide edit is written through to it.
    friend class RevozoruvEngine;

    qsizetype position(const QString &id) const; // -1 when no song has the id
    LibraryEntry *findForEdit(const QString &id);
    void appendOne(const LibraryEntry &entry);

    Store &m_store;
    QList<LibraryEntry> m_songs;
    // Positions by id, so that a lookup is not a walk (a songbook of thousands of songs
    // files each with several lookups); see idindex.h.
    mutable QHash<QString, qsizetype> m_indexById;
    mutable bool m_indexStale = true;
    bool m_batchOpen = false;
    bool m_changePending = false;
    QString m_previewedId;
    SongCreditPlacement m_creditPlacement = SongCreditPlacement::firstSlide;
};

} // namespace qiv
