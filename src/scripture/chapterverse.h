#pragma once

// The chapter, verse and range grammar: what follows a book name ("3:16",
// "chapter three verse sixteen", "3 desde el 16 hasta el 18", "3章16节"), and
// the word-level readers that lines without a book use too.

#include "scripture/spokennumbers.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv {

// A chapter with an optional verse and end verse (the end only together with
// a verse and only when greater than it).
struct ChapterVerse
{
    int chapter = 0;
    std::optional<int> verse;
    std::optional<int> endVerse;

    bool operator==(const ChapterVerse &other) const = default;
};

// Reads the normalised text that follows a book name; `book` is the canonical
// name of that book. The first of ten forms that reads something decides.
std::optional<ChapterVerse> readChapterVerseAfterBook(const QString &text, const QString &book);

// The forms, each on the text after a book.
std::optional<ChapterVerse> readHanHangulChapterVerse(const QString &text);
std::optional<ChapterVerse> readChapterAndVerseWords(const QString &text);
std::optional<ChapterVerse> readSingleChapterVerse(const QString &text);
std::optional<ChapterVerse> readSpokenChapterVerse(const QString &text);
std::optional<ChapterVerse> readChapterAfterChapterWord(const QString &text);
std::optional<ChapterVerse> readSpokenChapterOnly(const QString &text);

// The end verse of a range whose first verse `first` was read up to `from`.
std::optional<NumberAt> readRangeEnd(const QStringList &words, int from, int first,
                                     const QSet<QString> &markers);
// A whole phrase read as one number ("twenty one", "3", "3rd").
std::optional<int> parseNumberPhrase(const QString &text);
// Index of the first word from `from` on that is neither a filler nor an
// article standing before a number.
int skipFillerWords(const QStringList &words, int from);
// Whether a number follows from `from` on, past fillers and verse words.
bool numberFollows(const QStringList &words, int from);
// An article read as a number ("um", "dos") where no other number follows;
// "um" only after a Portuguese or Spanish chapter or verse word (`context`).
std::optional<int> readArticleNumber(const QStringList &words, int at, const QString &context);
std::optional<int> articleNumberValue(const QString &word);

// The word lists, normalised.
const QStringList &chapterMarkerWords();
const QStringList &baseVerseMarkerWords();
const QStringList &verseMarkerWords();
const QSet<QString> &referenceFillerWords();
// The same lists as sets, for membership tests.
const QSet<QString> &chapterMarkerWordSet();
const QSet<QString> &baseVerseMarkerWordSet();
const QSet<QString> &verseMarkerWordSet();

} // namespace qiv
