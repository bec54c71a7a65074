#pragma once

// A large library made up on the spot: songs of several sections of lyric lines drawn from a
// small vocabulary, so that searches hit many songs the way a real library's do.

#include "model/libraryentry.h"

#include <QList>
#include <QString>

namespace qiv::test {

// `count` songs of `linesPerSong` lines (six to a section); every third has an artist. The
// same arguments give the same titles and lyrics.
QList<LibraryEntry> generatedSongs(int count, int linesPerSong = 30);

// Writes the generated songs into the library database at `databasePath` in one transaction
// (with the sqlite3 program); the database must exist, and no engine may have it open.
bool storeGeneratedSongs(const QString &databasePath, int count, int linesPerSong = 30);

} // namespace qiv::test
