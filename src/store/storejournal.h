#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qiv {

// What a write-ahead journal ("qiv.db-wal") holds beyond what SQLite applies when it opens the
// library. SQLite applies every frame up to the last commit whose checksum chain holds; what
// follows is either a write that never reached its commit (it failed, or the file was cut in
// it) or frames of an earlier, longer write that a later commit overwrote the start of. Only
// the first is a change the library may lack; SQLite ignores both.
struct JournalTail
{
    enum class State {
        // SQLite applies all of it, or nothing it leaves out is a later change.
        Applied,
        // Whole frames of a write after the last commit, from applied to frameEnd.
        Unfinished,
        // A header SQLite will not read, in front of frames: whatever they held is lost.
        Unreadable,
    };
    State state = State::Applied;
    qint64 applied = 0; // the end of the last commit SQLite applies
    qint64 frameEnd = 0; // the end of the last whole frame of the unfinished write
};

JournalTail readJournalTail(const QByteArray &wal);

// The songs and values that the unfinished write of a journal held and the library, as SQLite
// applies the journal, lacks: a song it holds in no version or an older one, a value it holds
// otherwise. Worked out on copies in memory of the database file with the journal applied
// twice, to its last commit and through the unfinished write; rows on pages that cannot be
// read are left out.
struct LostSaves
{
    // False when the library is too large to be read twice in memory: what it lacks is unknown.
    bool known = true;
    QStringList songTitles; // in the order of the songs' ids
    QStringList valueKeys;
    bool isEmpty() const { return songTitles.isEmpty() && valueKeys.isEmpty(); }
};

LostSaves savesLostInUnfinishedWrite(const QString &databasePath, const QByteArray &wal,
                                     const JournalTail &tail);

} // namespace qiv
