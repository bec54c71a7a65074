#pragma once

// The lyric and script files of tests/import/fixtures, and the same text written
// the ways other programs save it: UTF-8 with or without a byte order mark,
// UTF-16 with a byte order mark ("Unicode text"), Windows-1252 ("ANSI").

#include <QByteArray>
#include <QString>

namespace qiv::test::songfiles {

enum class Saved { Utf8, Utf8Bom, Utf16LeBom, Utf16BeBom, Windows1252 };

// The folder of the fixture files in the source tree (QIV_TEST_SOURCE_DIR, which
// every test gets from CTest).
QString folder();
// The UTF-8 text of one fixture file; empty when it is missing.
QString text(const QString &fileName);
// The text as a file saved that way, with Windows line ends unless Utf8.
// Windows1252 leaves out nothing the fixtures use (every character has a byte).
QByteArray saved(const QString &text, Saved how);
// "utf-8", "utf-8 bom", "utf-16le", "utf-16be", "windows-1252".
const char *savedName(Saved how);
// The n-th of a library of ChordPro files as churches keep them: the song's details, a tab
// block in every fourth, verse and chorus markers in every second, chords and markup in the
// lines.
QByteArray churchChordPro(int n);

} // namespace qiv::test::songfiles
