#pragma once

// Phrases in a heard English line that move the reading relative to the passage in hand
// ("the next chapter", "go back two verses", "skip three verses"), and where such a move
// leads from a book, chapter and verse.

#include "scripture/biblereference.h"

#include <QList>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace qiv::RelativeScriptureReference {

enum class Unit : std::int32_t { Verse = 0, Chapter = 1 };

struct Move
{
    Unit unit = Unit::Verse;
    int delta = 0; // positive forward, negative back
};

// One phrase shape: its pattern, the unit of its moves and the units per counted item.
struct Rule
{
    QRegularExpression pattern;
    Unit unit = Unit::Verse;
    int delta = 1;
    bool countFromGroup = false; // the count is capture group 1, else 1
};

// A move found in a line, in words of the prepared line.
struct Occurrence
{
    Move move;
    int firstWord = 0;
    int endWord = 0;
    int wordCount = 0;
};

// Whether a verse exists in the Bible text the caller uses.
using VerseExists = std::function<bool(const QString &book, int chapter, int verse)>;

// The line normalised, "to/too verses" read as "two verses"; empty when the line holds
// nothing to scan or a phrase that only quotes the verse on screen.
QString prepare(const QString &line);

// The 22 rules in priority order: an earlier rule's match keeps its text from later ones.
const QList<Rule> &rules();

// The move a match of the rule stands for; nothing when its count cannot be read or is 0.
std::optional<Move> moveFromMatch(const Rule &rule, const QRegularExpressionMatch &match);

// Every move of the line, in line order.
QList<Occurrence> parse(const QString &line);

// The reference the move leads to from book, chapter and verse, when `exists` accepts it:
// a chapter move gives a whole chapter (its verse 1 must exist), a verse move a verse of the
// same chapter.
std::optional<BibleReference> apply(const Move &move, const QString &book, int chapter, int verse,
                                    const VerseExists &exists);

} // namespace qiv::RelativeScriptureReference
