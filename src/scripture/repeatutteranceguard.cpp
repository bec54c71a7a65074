/*
 * Places command phrases on the audio clock and filters out those that were already acted on.
 * timeHeardPhrases() converts word positions to seconds with the finest timing the line offers,
 * and newHeardPhrases() compares the resulting groups with the guard, returns the indices of new
 * phrases and records them. The guard is the state carried between calls, so lines should be
 * passed in the order they were heard. Timed phrases also update the text and time that the
 * untimed branch compares against.
 */
#include "scripture/repeatutteranceguard.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

// Seconds of slack when pairing a group with an acted span: the span may end this much before the
// group starts, or start up to kAfterTolerance after the group ends.
constexpr double kBeforeTolerance = 0.25;
constexpr double kAfterTolerance = 1.0;
// If the latest acted span ends more than this many seconds after a new group, the audio clock is
// taken to have restarted.
constexpr double kClockJump = 10.0;
constexpr double kMemory = 30.0;
constexpr qint64 kUntimedRepeatMs = 6000;

double latestEnd(const QList<ActedSpan> &acted)
{
    // The -1 stands for an empty list; newHeardPhrases() tests for it with latest >= 0.
    double latest = -1;
    for (const ActedSpan &span : acted)
        latest = std::max(latest, span.end);
    return latest;
}

int segmentWordCount(const QString &text)
{
    static const QRegularExpression separator(QStringLiteral("[^\\p{L}\\p{N}']+"));
    const qsizetype words = text.toLower().split(separator, Qt::SkipEmptyParts).size();
    // At least 1, even for a segment without words, because timeHeardPhrases() divides by this
    // count.
    return int(std::max<qsizetype>(words, 1));
}

} // namespace

QList<TimedPhraseGroup> timeHeardPhrases(const QList<HeardPhrase> &phrases, int wordCount,
                                         const LineTiming &timing)
{
    QList<TimedPhraseGroup> groups;
    if (phrases.isEmpty())
        return groups;
    // Avoids a division by zero for an empty line.
    const double c = wordCount > 1 ? double(wordCount) : 1.0;
    const auto lineShare = [c](int x) { return std::clamp(double(x), 0.0, c) / c; };
    const std::optional<double> lineReach
            = timing.end >= 0 ? std::optional<double>(timing.end) : std::nullopt;

    if (!timing.words.isEmpty()) {
        const qsizetype n = timing.words.size();
        for (const HeardPhrase &phrase : phrases) {
            // The line and its timing may hold different numbers of words, so positions are scaled
            // by share and rounded outwards. Words 2 to 5 of a 10-word line with 20 timed words
            // give first = floor(0.2 * 20) = 4 and last = ceil(0.5 * 20) - 1 = 9.
            const double lastRaw = std::ceil(lineShare(phrase.endWord) * double(n)) - 1;
            const qsizetype last = qsizetype(std::clamp(lastRaw, 0.0, double(n - 1)));
            const double firstRaw = std::floor(lineShare(phrase.firstWord) * double(n));
            // Capped at last, so the group cannot start on a later word than it ends on.
            const qsizetype first = qsizetype(std::clamp(firstRaw, 0.0, double(last)));
            TimedPhraseGroup group;
            group.tags = {phrase.tag};
            group.start = timing.words.at(first).start;
            group.end = timing.words.at(last).end;
            group.wordEnds = {timing.words.at(last).end};
            group.reach = lineReach;
            groups.append(group);
        }
        return groups;
    }

    if (!timing.segments.isEmpty()) {
        QList<int> counts;
        counts.reserve(timing.segments.size());
        int total = 0;
        for (const TimedText &segment : timing.segments) {
            counts.append(segmentWordCount(segment.text));
            total += counts.last();
        }
        qsizetype previousSegment = -1;
        for (const HeardPhrase &phrase : phrases) {
            // The phrase end on the scale of all segment words. With segments of 4 and 6 words and
            // a phrase ending at word 7 of 10, pos is 7: the second segment holds it at fraction
            // (7 - 4) / 6 = 0.5, so a segment from 10 s to 14 s gives 12 s.
            const double pos = lineShare(phrase.endWord) * double(total);
            qsizetype k = -1;
            double endTime = 0;
            int before = 0;
            for (qsizetype i = 0; i < counts.size(); ++i) {
                // The small margin absorbs rounding, so a phrase ending exactly on a segment's
                // edge stays in that segment.
                if (double(before + counts.at(i)) >= pos - 1e-9) {
                    k = i;
                    const double fraction
                            = std::clamp((pos - double(before)) / double(counts.at(i)), 0.0, 1.0);
                    const TimedText &segment = timing.segments.at(i);
                    endTime = segment.start + (segment.end - segment.start) * fraction;
                    break;
                }
                before += counts.at(i);
            }
            if (k < 0) {
                k = timing.segments.size() - 1;
                endTime = timing.segments.at(k).end;
            }
            // Neighbouring phrases in one segment share its start and end, so they form one group
            // and are told apart by their number and wordEnds.
            if (k == previousSegment && !groups.isEmpty()) {
                groups.last().tags.append(phrase.tag);
                groups.last().wordEnds.append(endTime);
            } else {
                TimedPhraseGroup group;
                group.tags = {phrase.tag};
                group.start = timing.segments.at(k).start;
                group.end = timing.segments.at(k).end;
                group.wordEnds = {endTime};
                group.reach = lineReach;
                groups.append(group);
            }
            previousSegment = k;
        }
        return groups;
    }

    // With neither words nor segments, all phrases share one group. If the line has no end either,
    // group.end stays absent, which selects the untimed branch of newHeardPhrases().
    TimedPhraseGroup group;
    for (const HeardPhrase &phrase : phrases)
        group.tags.append(phrase.tag);
    if (timing.end >= 0) {
        const double h = timing.end;
        // A missing start, or one after the end, collapses the group to the single moment h.
        const double s = timing.start >= 0 ? std::min(timing.start, h) : h;
        group.start = s;
        group.end = h;
        group.reach = h;
        for (const HeardPhrase &phrase : phrases)
            group.wordEnds.append(s + (h - s) * lineShare(phrase.endWord));
    }
    groups.append(group);
    return groups;
}

QList<int> newHeardPhrases(RepeatUtteranceGuard &guard, const QList<TimedPhraseGroup> &groups,
                           const QString &positionKey, const QDateTime &now)
{
    QList<int> result;
    // Indices of acted spans already paired or added in this call, so one span cannot cancel two
    // phrases.
    QSet<qsizetype> used;
    int offset = 0;
    for (const TimedPhraseGroup &group : groups) {
        const int n = int(group.tags.size());
        if (n == 0)
            continue;
        if (group.end) {
            const double e = *group.end;
            const double s0 = std::min(group.start.value_or(e), e);
            const double latest = latestEnd(guard.acted);
            if (latest >= 0 && latest > e + kClockJump) {
                guard.acted.clear();
                // These are indices into the list just cleared, so both must be emptied together.
                used.clear();
            }
            int matched = 0;
            for (qsizetype i = 0; i < guard.acted.size() && matched < n; ++i) {
                if (used.contains(i))
                    continue;
                const ActedSpan &span = guard.acted.at(i);
                // The reach test separates new audio from a second decoding. A span of 10 to 11 s
                // with reach 12 matches a group starting at 10.9, but with reach 11 a group
                // starting at 11.1 is new although it lies within the tolerance.
                if (span.end >= s0 - kBeforeTolerance && span.start <= e + kAfterTolerance
                    && span.reach > s0) {
                    used.insert(i);
                    ++matched;
                }
            }
            // Tags are not compared here: the first matched phrases count as repeats and the rest
            // as new. With three tags and one match, the second and third are let through.
            for (int i = matched; i < n; ++i) {
                const double tEnd = i < group.wordEnds.size()
                                            ? group.wordEnds.at(i)
                                            : s0 + (e - s0) * double(i + 1) / double(n);
                double tStart = s0;
                if (i > 0) {
                    tStart = i - 1 < group.wordEnds.size() ? group.wordEnds.at(i - 1)
                                                           : s0 + (e - s0) * double(i) / double(n);
                }
                ActedSpan span;
                // Clamped into the group with start <= end, since wordEnds may be out of step with
                // the group's own times.
                span.end = std::min(std::max(tEnd, s0), e);
                span.start = std::min(std::max(tStart, s0), span.end);
                span.reach = std::max(group.reach.value_or(e), e);
                guard.acted.append(span);
                used.insert(guard.acted.size() - 1);
                result.append(offset + i);
                guard.lastText = group.tags.at(i);
            }
            if (matched < n) {
                guard.lastTime = now;
                guard.positionAfterMove.clear();
            }
        } else {
            for (int i = 0; i < n; ++i) {
                const QString &tag = group.tags.at(i);
                const bool repeat = guard.lastTime.isValid() && tag == guard.lastText
                                    && guard.lastTime.msecsTo(now) < kUntimedRepeatMs;
                // A quick repeat passes only if both position keys are known and differ, meaning
                // the position has changed since the last move.
                const bool heldBack = repeat
                                      && (guard.positionAfterMove.isEmpty()
                                          || positionKey.isEmpty()
                                          || guard.positionAfterMove == positionKey);
                if (heldBack)
                    continue;
                result.append(offset + i);
                // Updated inside the loop, so the same tag directly after one let through in this
                // line is held back: no time has passed and the key was just cleared.
                guard.lastText = tag;
                guard.lastTime = now;
                guard.positionAfterMove.clear();
            }
        }
        offset += n;
    }
    const double latest = latestEnd(guard.acted);
    // Done after the loop, because removing spans earlier would shift the indices held in used.
    guard.acted.removeIf([latest](const ActedSpan &span) { return span.end < latest - kMemory; });
    return result;
}

} // namespace qiv
