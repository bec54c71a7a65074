#pragma once

// The reference parser: finds every book name followed by a chapter (and
// perhaps a verse or a range) in one line of heard or typed text.

#include "scripture/biblereference.h"
#include "scripture/chapterverse.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

namespace qiv {

// Every reference named in `text`, longest book name first, each once; empty
// when it names none. When `verseCounts` is given, a reference whose verse the
// chapter does not have is left out (a verse of 0 always is).
QList<BibleReference> parseBibleReferences(const QString &text,
                                           const VerseCountLookup &verseCounts = {});
// The same for typed or printed text: also the abbreviations of written references ("Jn 3:16",
// "1 Sam. 3", "Ps 23"), and a book's own name or abbreviation with a chapter alone ("Job 38").
// A name that is an everyday word still counts only before a number.
QList<BibleReference> parseWrittenReferences(const QString &text,
                                             const VerseCountLookup &verseCounts = {});
// The same findings with the position of each book name.
QList<ReferenceHit> scanReferenceHits(const QString &text,
                                      const VerseCountLookup &verseCounts = {});
// One scan of `text` (no extra-language rewrite).
QList<ReferenceHit> scanReferences(const QString &text, const VerseCountLookup &verseCounts = {});

// The reading made to fit the book's chapters (a run-together "316" becomes
// 3:16), or nothing; a verse below 1 gives nothing.
std::optional<ChapterVerse> fitChapterToBook(const ChapterVerse &reading, const QString &book);
// A number said without a separator split into (chapter, verse).
std::optional<std::pair<int, int>> splitChapterVerseNumber(int number, const QString &book);

// The number a recogniser gives for a teen or a ty said (sixteen heard as sixty, eighty as
// eighteen), for 13 to 19 and 30 to 90; nothing for any other.
std::optional<int> teenTyTwin(int number);
// A heard reading beyond its book or chapter read again with teen and ty numbers swapped: the
// reading with the fewest swaps that fits, when exactly one does. Nothing when the reading
// fits as heard or no single reading fits. Verses are checked only with `verseCounts`; with
// `chapterFixed` only the verses may be swapped.
std::optional<ChapterVerse> fitTeenTyTwins(const ChapterVerse &reading, const QString &book,
                                           const VerseCountLookup &verseCounts,
                                           bool chapterFixed = false);
// The readings of a heard one with a ninety taken for the twenty that a recogniser gives as
// ninety (a chapter, verse or end verse of 90 to 99 read as 20 to 29) that fit the book and
// chapter. A twenty heard stands: the recogniser is not known to hear ninety as twenty.
QList<ChapterVerse> twentiesHeardAsNinety(const ChapterVerse &reading, const QString &book,
                                          const VerseCountLookup &verseCounts);
// A numbered book named without its number, or with it misheard ("verse corinthians thirteen
// verse four"): that chapter and verse in each numbered book of the name that has them, in
// number order. Empty when the text names no such book with a chapter and a verse. "John"
// alone is the gospel's.
QList<BibleReference> numberlessBookReadings(const QString &text,
                                             const VerseCountLookup &verseCounts = {});

// Book names that are also everyday words; a match on one counts only when a
// verse follows.
const QSet<QString> &ambiguousBookWords();
const QSet<QString> &verseRequiredAliases();

} // namespace qiv
