/*
 * Finds navigation phrases in a spoken English line and turns them into verse or chapter steps.
 * parse() sends the line through prepare(), tries the patterns of rules() in table order, reads
 * counts with moveFromMatch() and returns the surviving moves in line order. apply() is a separate
 * step: it takes one move and a current position and asks the caller's existence test whether the
 * target is there. Nothing is remembered between calls except the rule table and a pattern, both
 * built on first use.
 */
#include "scripture/relativereference.h"

#include "scripture/spokennumbers.h"
#include "scripture/spokentext.h"
#include "scripture/versestep.h"

#include <algorithm>
#include <limits>

namespace qiv::RelativeScriptureReference {

namespace {

// The sole capturing group in the counted patterns, which is why moveFromMatch() can read group 1.
// Other groups added to those patterns must stay non-capturing, or the count would come from the
// wrong text.
const QString kCount = QStringLiteral(
        "(\\d{1,2}|a|an|one|two|three|four|five|six|seven|eight|nine|ten)");

Rule rule(const QString &pattern, Unit unit, int delta, bool countFromGroup = false)
{
    return Rule{QRegularExpression(pattern), unit, delta, countFromGroup};
}

// A half-open character range in the prepared text; parse() uses it for the overlap test and then
// converts it to word positions.
struct Span
{
    qsizetype start = 0;
    qsizetype end = 0;
    Move move;
};

} // namespace

const QList<Rule> &rules()
{
    static const QList<Rule> table = [] {
        const Unit V = Unit::Verse;
        const Unit C = Unit::Chapter;
        QList<Rule> r;
        // The delta is the step per counted item, so "back three chapters" gives 3 * -1 = -3. The
        // lookahead keeps "the next chapter of ..." from counting as a step. "Next three verses"
        // and "three more verses" have no capturing group on purpose of the table's flag: they
        // move on by 1, not by 3.
        r << rule(QStringLiteral("\\b(?:the )?(?:next|following) chapter\\b(?! (?:of|in)\\b)"), C,
                  1)
          << rule(QStringLiteral("\\bchapter (?:after|following) (?:that|this|it)\\b"), C, 1)
          << rule(QStringLiteral("\\b(?:the )?(?:previous|preceding) chapter\\b"), C, -1)
          << rule(QStringLiteral("\\bchapter before (?:that|this|it)\\b"), C, -1)
          << rule(QStringLiteral("\\bback ") + kCount + QStringLiteral(" chapters?\\b"), C, -1,
                  true)
          << rule(QStringLiteral("\\b") + kCount + QStringLiteral(" chapters? (?:back|earlier)\\b"),
                  C, -1, true)
          << rule(QStringLiteral("\\bback ") + kCount + QStringLiteral(" verses?\\b"), V, -1, true)
          << rule(QStringLiteral("\\b") + kCount
                          + QStringLiteral(
                                  " verses? (?:back|earlier|before (?:that|this|it))\\b"),
                  V, -1, true)
          << rule(QStringLiteral("\\b(?:the )?(?:previous|preceding) verse\\b"), V, -1)
          << rule(QStringLiteral("\\bverse (?:before|preceding) (?:that|this|it)\\b"), V, -1)
          << rule(QStringLiteral("\\b(?:forward|ahead) ") + kCount + QStringLiteral(" verses?\\b"),
                  V, 1, true)
          << rule(QStringLiteral("\\b") + kCount
                          + QStringLiteral(
                                  " verses? (?:later|ahead|further|after (?:that|this|it))\\b"),
                  V, 1, true)
          << rule(QStringLiteral("\\b(?:go|move|come|drop|look) up ") + kCount
                          + QStringLiteral(" verses?\\b"),
                  V, -1, true)
          << rule(QStringLiteral("\\b(?:go|move|come|drop|look|scroll) down ") + kCount
                          + QStringLiteral(" verses?\\b"),
                  V, 1, true)
          << rule(QStringLiteral("\\b(?:go|move|come|drop) ") + kCount
                          + QStringLiteral(" verses? down\\b"),
                  V, 1, true)
          << rule(QStringLiteral("\\bskip(?: over| down)? ") + kCount
                          + QStringLiteral(" verses?\\b"),
                  V, 1, true)
          << rule(QStringLiteral("\\bjump(?: ahead| forward| down)? ") + kCount
                          + QStringLiteral(" verses?\\b"),
                  V, 1, true)
          << rule(QStringLiteral("\\bverse after next\\b"), V, 2)
          << rule(QStringLiteral("\\b(?:the )?(?:next|following) "
                                 "(?:\\d{1,2}|two|three|four|five|six|seven|eight|nine|ten|few|"
                                 "couple of) verses\\b"),
                  V, 1)
          << rule(QStringLiteral("\\b(?:\\d{1,2}|a|one|two|three|four|five|six|seven|eight|nine|"
                                 "ten|a few|a couple) more verses?\\b"),
                  V, 1)
          << rule(QStringLiteral("\\b(?:the )?(?:next|following) verse\\b"), V, 1)
          << rule(QStringLiteral("\\bverse (?:after|following) (?:that|this|it)\\b"), V, 1);
        return r;
    }();
    return table;
}

QString prepare(const QString &line)
{
    // A number after the phrase marks a real target, so "to verses 3" stays as it is, while "go
    // back to verses" becomes "go back two verses" and can match a counted rule.
    static const QRegularExpression toVerses(QStringLiteral(
            "\\b(?:to|too) verses\\b(?! (?:\\d|one|two|three|four|five|six|seven|eight|nine|ten)"
            "\\b)"));
    QString text = normalizeVerseStepText(line);
    if (text.isEmpty())
        return QString();
    text.replace(toVerses, QStringLiteral("two verses"));
    // One same-verse phrase empties the whole line, so a move spoken in that line is dropped as
    // well.
    return containsAnyPhrase(text, sameVersePhrases()) ? QString() : text;
}

std::optional<Move> moveFromMatch(const Rule &rule, const QRegularExpressionMatch &match)
{
    int count = 1;
    if (rule.countFromGroup) {
        const QString word = match.captured(1);
        // The articles are resolved here and do not go through the number reader.
        if (word == QLatin1String("a") || word == QLatin1String("an")) {
            count = 1;
        } else {
            const std::optional<NumberAt> number = readSpokenNumberAt(QStringList{word}, 0);
            // A count such as "0" ends here, so a counted match cannot produce a move of zero.
            if (!number || number->value < 1)
                return std::nullopt;
            count = number->value;
        }
    }
    // The patterns admit at most two digits or "ten", so with the table's deltas the product stays
    // far inside int.
    return Move{rule.unit, count * rule.delta};
}

QList<Occurrence> parse(const QString &line)
{
    const QString text = prepare(line);
    QList<Occurrence> result;
    if (text.isEmpty())
        return result;
    QList<Span> accepted;
    // Going through the rules in table order is what gives earlier ones priority. In "skip three
    // verses ahead" the "three verses ahead" rule claims its text first; the later "skip three
    // verses" match overlaps it and is dropped, so the line moves by 3 once.
    for (const Rule &rule : rules()) {
        QRegularExpressionMatchIterator it = rule.pattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const qsizetype start = match.capturedStart(0);
            const qsizetype end = match.capturedEnd(0);
            const bool overlaps = std::any_of(accepted.cbegin(), accepted.cend(),
                                              [&](const Span &span) {
                                                  // Both ranges are half-open, so phrases that merely
                                                  // touch do not overlap.
                                                  return start < span.end && span.start < end;
                                              });
            if (overlaps)
                continue;
            // A match without a readable count is not recorded, which leaves its text free for
            // later rules.
            if (const std::optional<Move> move = moveFromMatch(rule, match))
                accepted.append(Span{start, end, *move});
        }
    }
    // Spans were collected by rule, not by position. They do not overlap, so their starts differ
    // and the order is unambiguous.
    std::sort(accepted.begin(), accepted.end(),
              [](const Span &a, const Span &b) { return a.start < b.start; });
    const int wordCount = countSpaceWords(text);
    const QStringView view(text);
    for (const Span &span : std::as_const(accepted)) {
        // Character offsets become word counts of the text before and up to the phrase: in "now
        // skip three verses" the phrase has firstWord 1 and endWord 4.
        result.append(Occurrence{span.move, countSpaceWords(view.left(span.start)),
                                 countSpaceWords(view.left(span.end)), wordCount});
    }
    return result;
}

std::optional<BibleReference> apply(const Move &move, const QString &book, int chapter, int verse,
                                    const VerseExists &exists)
{
    if (move.delta == 0 || book.isEmpty() || chapter < 1)
        return std::nullopt;
    BibleReference target;
    target.book = book;
    if (move.unit == Unit::Chapter) {
        // Widened before adding, so a chapter or verse near the int limit cannot overflow ahead of
        // the range check.
        const qint64 next = qint64(chapter) + move.delta;
        if (next < 1 || next > std::numeric_limits<int>::max())
            return std::nullopt;
        // An empty std::function would throw when called, so a missing test counts as "does not
        // exist".
        if (!exists || !exists(book, int(next), 1))
            return std::nullopt;
        target.chapter = int(next);
        return target;
    }
    // Checked after the chapter branch, so a chapter move also works from a position that has no
    // verse.
    if (verse < 1)
        return std::nullopt;
    const qint64 next = qint64(verse) + move.delta;
    if (next < 1 || next > std::numeric_limits<int>::max())
        return std::nullopt;
    // Verse moves do not carry into a neighbouring chapter: from verse 3 a delta of -5 gives -2
    // and was refused above, and a step past the last verse fails this test.
    if (!exists || !exists(book, chapter, int(next)))
        return std::nullopt;
    target.chapter = chapter;
    target.verse = int(next);
    return target;
}

} // namespace qiv::RelativeScriptureReference
