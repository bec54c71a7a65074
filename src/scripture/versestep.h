#pragma once

// Requests, in a heard English line, to move the reading on screen one verse on ("read on",
// "next verse") or back ("previous verse"), told apart from phrases that only quote the verse
// on screen ("the verse says"), which never move it.

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace qiv {

enum class VerseStep : std::int32_t { None = 0, Next = 1, Previous = 2 };

// One occurrence of a verse-step phrase, in words of the normalised line (a word cut by the
// phrase's start or end counts).
struct VerseStepOccurrence
{
    VerseStep step = VerseStep::None;
    int firstWord = 0; // words before the phrase
    int endWord = 0;   // words up to the end of the phrase
    int wordCount = 0; // words of the whole line
};

// Lower case, typographic apostrophes folded, every other character that is neither letter,
// digit nor apostrophe a space, "lets " made "let's ", white space simplified.
QString normalizeVerseStepText(const QString &line);

// Same-verse phrases win over previous-verse phrases, which win over next-verse phrases.
// Phrases are found as plain substrings, also across word edges.
VerseStep classifyVerseStep(const QString &line);

// Every non-overlapping occurrence, in order, of the first phrase of the winning list that
// the line holds.
QList<VerseStepOccurrence> verseStepOccurrences(const QString &line);

const QStringList &nextVersePhrases();
const QStringList &previousVersePhrases();
const QStringList &sameVersePhrases();

// Words of `text` split at spaces, empty parts dropped.
int countSpaceWords(QStringView text);

} // namespace qiv
