#pragma once

// A small hand-made Bible translation for tests: a few chapters at the edges
// of books and chapters, with known texts and one missing verse.
//
// Chapters (verses): Genesis 1 (31), 2 (25), 50 (26); Exodus 1 (22);
// Psalms 23 (6); Malachi 4 (6); Matthew 1 (25); John 3 (36), 4 (54), 9 (41),
// 10 (42); Acts 8 (40, verse 37 missing); Jude 1 (25); Revelation 22 (21).
// Every verse reads "Small Bible Book C:V." except a few real ones
// (Genesis 1:1, Psalms 23:1, John 3:16, John 9:5, John 10:11, Revelation 22:21).

#include <QList>
#include <QString>

namespace qiv::test {

// The three JSON forms of a translation file.
enum class SmallBibleForm {
    books, // {"books": [...]} with the small Bible's books by name
    verses, // {"verses": [...]} in reverse order
    bareArray, // [...] of all 66 books without names, by position
};

struct SmallBibleChapter
{
    QString book;
    int chapter = 0;
    int verses = 0;
};

const QList<SmallBibleChapter> &smallBibleChapters();

// The text of a verse of the small Bible; empty for Acts 8:37 and for verses it lacks.
QString smallBibleVerse(const QString &book, int chapter, int verse);

// Number of non-empty verses of the small Bible.
int smallBibleVerseCount();

// Writes the small Bible into folder/fileName (folder made when missing);
// returns the file's path.
QString writeSmallBible(const QString &folder, const QString &fileName,
                        SmallBibleForm form = SmallBibleForm::books);

} // namespace qiv::test
