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
    qint64 frameEnd = 0; // the end of the last whole frame past it whose checksum chain holds
    qint64 pageSize = 0;
};

// databasePageSize, when given, lets the frames behind a header damaged in its first bytes (its
// salts and checksum whole) be read all the same: SQLite applies none of them, and they are what
// the library lacks.
JournalTail readJournalTail(const QByteArray &wal, qint64 databasePageSize = 0);

// The songs and values that the frames of a journal past what SQLite applies held (an
// unfinished write, or all of a journal whose header is damaged) and the library, as SQLite
// applies the journal, lacks: a song it holds in no version or an older one, a value it holds
// otherwise. Worked out on copies in memory of the database file with the journal applied
// twice, to what SQLite applies and through those frames; rows on pages that cannot be read are
// left out.
struct LostSaves
{
    // False when the library is too large to be read twice in memory: what it lacks is unknown.
    bool known = true;
    QStringList songTitles; // in the order of the songs' ids
    QStringList valueKeys;
    bool isEmpty() const { return songTitles.isEmpty() && valueKeys.isEmpty(); }
};

LostSaves savesLostInJournal(const QString &databasePath, const QByteArray &wal,
                             const JournalTail &tail);

} // namespace qiv
