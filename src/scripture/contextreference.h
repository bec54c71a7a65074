#pragma once

// Chapters and verses named without a book ("verse sixteen", "four verse
// five"), read and completed from a context reference.

#include "scripture/biblereference.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace qiv {

// A verse (1 to 176) and an optional end verse.
using SpokenVerse = std::pair<int, std::optional<int>>;

// The verse after a verse word in a line that names no book.
std::optional<SpokenVerse> parseSpokenVerse(const QString &line);
// The line read in the book of `context` (and, for a bare verse, in its
// chapter), or nothing; a line that names a book gives nothing. When
// `verseCounts` is given, a verse the chapter does not have gives nothing.
std::optional<BibleReference> completeReferenceFromContext(const QString &line,
                                                           const BibleReference &context,
                                                           const VerseCountLookup &verseCounts
                                                           = {});
// The chapter named at the first chapter word of `words` (no bounds).
std::optional<int> readSpokenChapter(const QStringList &words);
// The chapter a line names without a book: after a chapter word, or the number just before
// the first verse word ("forty verse thirty one"); nothing for a line that names a book.
std::optional<int> chapterNamedWithoutBook(const QString &line);
// Whether a line names a book; `words` are its words, `text` its normalised text.
bool mentionsBookName(const QStringList &words, const QString &text);
// Where the first book name of a normalised text begins (its size when none does).
qsizetype firstBookNameAt(const QString &text);
// Every normalised book-name form (canonical and lexicon names), sorted.
const QStringList &plainBookNames();

} // namespace qiv
