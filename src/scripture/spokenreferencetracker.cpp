/*
 * Turns a stream of short transcript lines into reported Bible references. Each fed line is
 * normalised, trimmed of words that repeat the line before, and added to a window of recent lines
 * whose joined words are scanned for references. A hit that says more than the last report is
 * given out; failing that, the new line alone is completed from the last reference. The window,
 * the last reference and its time carry over between calls, so lines need to be fed in the order
 * they were heard.
 */
#include "scripture/spokenreferencetracker.h"

#include "scripture/bookmentions.h"
#include "scripture/contextreference.h"
#include "scripture/referencescan.h"
#include "scripture/spokentext.h"

#include <QRegularExpression>

#include <algorithm>

namespace qiv {

namespace {

// A pause longer than this forgets everything, the last reference included; a pause of exactly
// five seconds does not.
constexpr double gapResetSeconds = 5.0;
constexpr double windowSeconds = 15.0;
constexpr int longestRepeat = 6;

const QRegularExpression &whiteSpacePattern()
{
    static const QRegularExpression re(QStringLiteral("\\s+"));
    return re;
}

// `earlier` lies more than `seconds` before `now`; a later time never does.
bool olderThan(const QDateTime &earlier, const QDateTime &now, double seconds)
{
    return earlier.msecsTo(now) / 1000.0 > seconds;
}

// Keeps only the lower-cased letters and digits, so "Three," and "three" compare equal. A word of
// pure punctuation gives an empty key.
QString wordKey(const QString &word)
{
    QString key;
    for (const QChar c : word.toLower()) {
        if (c.isLetterOrNumber())
            key.append(c);
    }
    return key;
}

} // namespace

// After "john chapter three", the line "chapter three verse" gives 2: three words do not line up,
// but the last two of the one equal the first two of the other.
int overlapWordCount(const QStringList &previousWords, const QStringList &newWords)
{
    // Only the last words of the one and the first of the other can repeat.
    QStringList previous;
    for (const QString &word :
         previousWords.mid(std::max<qsizetype>(0, previousWords.size() - longestRepeat)))
        previous.append(wordKey(word));
    QStringList next;
    for (const QString &word : newWords.mid(0, longestRepeat))
        next.append(wordKey(word));
    const int most
            = static_cast<int>(std::min<qsizetype>({longestRepeat, previous.size(), next.size()}));
    // Longest run first, so that "holy holy" said again counts as two repeated words and not one.
    for (int k = most; k >= 1; --k) {
        bool same = true;
        // Empty keys equal each other, so a run made of punctuation alone must not count as a
        // repeat.
        bool anyWord = false;
        for (int i = 0; i < k && same; ++i) {
            same = previous.at(previous.size() - k + i) == next.at(i);
            anyWord = anyWord || !next.at(i).isEmpty();
        }
        if (same && anyWord)
            return k;
    }
    return 0;
}

// John 3 is coarser than John 3:16, and John 3:16 is coarser than John 3:16-18. Equal references
// are not coarser than each other, and neither are two different verses.
bool isCoarserMention(const BibleReference &a, const BibleReference &b)
{
    if (a.book != b.book || a.chapter != b.chapter || !b.verse)
        return false;
    if (!a.verse)
        return true;
    return a.verse == b.verse && !a.endVerse && b.endVerse.has_value();
}

void SpokenReferenceTracker::reset()
{
    // The reference and its time are cleared together, because the one is only meaningful with the
    // other; verseCounts belongs to the owner and stays.
    window.clear();
    lastReference.reset();
    lastTime = QDateTime();
}

std::optional<SpokenReferenceTracker::Found> SpokenReferenceTracker::feed(const QString &line,
                                                                          const QDateTime &now)
{
    const QString normalised = normalizeSpokenReference(line);
    const QStringList words = normalised.split(whiteSpacePattern(), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return std::nullopt;

    // This comes before the new line is added, since the pause is measured from the newest line
    // already held.
    if (!window.isEmpty() && olderThan(window.back().time, now, gapResetSeconds))
        reset();
    window.removeIf(
            [&](const HeardLine &heard) { return olderThan(heard.time, now, windowSeconds); });
    if (!window.isEmpty()) {
        const int repeated = overlapWordCount(window.back().words, words);
        // A line that repeats entirely is still stored, without words, so that its time counts
        // when the next pause is measured.
        window.append(HeardLine{words.mid(repeated), now});
    } else {
        window.append(HeardLine{words, now});
    }

    QStringList all;
    for (const HeardLine &heard : std::as_const(window))
        all += heard.words;
    // Scanning the joined words lets "john chapter three" and a following "verse sixteen" be read
    // as one reference.
    const QList<ReferenceHit> hits = scanReferenceHits(all.join(QLatin1Char(' ')), verseCounts);
    const ReferenceHit *candidate = nullptr;
    for (const ReferenceHit &hit : hits) {
        // The hit furthest along in the text was spoken last, so it wins over older ones still in
        // the window.
        if (!candidate || hit.position > candidate->position)
            candidate = &hit;
    }

    if (!lastReference) {
        if (!candidate)
            return std::nullopt;
        lastReference = candidate->reference;
        lastTime = now;
        return Found{candidate->reference, std::nullopt};
    }

    const BibleReference last = *lastReference;
    // A hit that equals the last reference or is coarser comes from words already reported, so it
    // does not end the call; the line may still name a new verse for the completion below.
    if (candidate && !(candidate->reference == last)
        && !isCoarserMention(candidate->reference, last)) {
        const BibleReference &found = candidate->reference;
        // When the line gives a different chapter without naming a book, nothing is reported and
        // the last reference stays as it was.
        if (found.book == last.book && found.chapter != last.chapter) {
            const QStringList lineWords = splitReferenceWords(normalised);
            const std::optional<int> chapter = readSpokenChapter(lineWords);
            if (chapter && *chapter != last.chapter && !mentionsBookName(lineWords, normalised))
                return std::nullopt;
        }
        std::optional<BibleReference> completes;
        // John 3 followed by John 3:16 builds on John 3, and John 3:16 followed by 3:16-18 builds
        // on 3:16. John 3:17 after 3:16 is a reference of its own, so completes stays empty.
        if (found.book == last.book && found.chapter == last.chapter && found.verse
            && (!last.verse || (last.verse == found.verse && !last.endVerse && found.endVerse)))
            completes = last;
        lastReference = found;
        lastTime = now;
        return Found{found, completes};
    }

    if (!lastTime.isValid() || olderThan(lastTime, now, windowSeconds))
        return std::nullopt;
    // Another book named since the last reference: a verse now is that book's, whose chapter
    // went unheard, not one of the last reference's chapter.
    for (const HeardLine &heard : std::as_const(window)) {
        // The line that gave the last reference carries this very time, so it and those before it
        // are left out.
        if (heard.time <= lastTime)
            continue;
        const QSet<QString> books = mentionedBooks(heard.words.join(QLatin1Char(' ')));
        if (!books.isEmpty() && !books.contains(last.book))
            return std::nullopt;
    }
    // Only the new line is completed, not the window, whose older words could bring back a verse
    // already reported.
    const std::optional<BibleReference> completed
            = completeReferenceFromContext(line, last, verseCounts);
    if (!completed || !completed->verse || *completed == last || isCoarserMention(*completed, last))
        return std::nullopt;
    lastReference = completed;
    lastTime = now;
    const QString windowText = all.join(QLatin1Char(' '));
    return Found{*completed, last, mentionsBookName(splitReferenceWords(windowText), windowText)};
}

} // namespace qiv
