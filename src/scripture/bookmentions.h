#pragma once

// The books a heard line names without a chapter or verse ("the gospel of Mark", "in Acts"),
// the words of a heard line as the book-name look-ups compare them, and the table from
// spoken book names to canonical books.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qiv {

// The runs of letters and digits of normalizeSpokenReference(line), in order.
QStringList spokenWords(const QString &line);

// The canonical English names of the books the line mentions. A name that is also an
// everyday word ("mark", "acts") counts only after a lead word ("of", "in") or before a cue
// word ("says", "gospel").
QSet<QString> mentionedBooks(const QString &line);

// Normalised spoken book name (at least three units, no Han, Hangul or Arabic letters) ->
// the canonical books it may stand for. Built on first use.
const QHash<QString, QSet<QString>> &bookMentionLexicon();

// Fills an empty map with the lexicon; used by the first bookMentionLexicon().
void buildBookMentionLexicon(QHash<QString, QSet<QString>> &map);

// Normalised one-word book names that are also everyday words.
const QSet<QString> &commonWordBookNames();
// Words that, just before an everyday-word name, make it a book.
const QSet<QString> &mentionLeadWords();
// Words that, just after an everyday-word name, make it a book.
const QSet<QString> &mentionCueWords();

} // namespace qiv
