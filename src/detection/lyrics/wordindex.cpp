/*
 * Finds the slides whose words best fit a piece of heard text. build turns the cues and the
 * learned lines into a flat list of entries, which the const queries scan from start to end.
 * Whole-slide queries compare word sets and use learned entries too, while line queries go through
 * scoreLines and see only text slides. The free functions below work without the index: they pick
 * among matches, count shared words or held lines, and classify a jump. Entries refer to cues and
 * slides by position, so build must run again after the cues change.
 */
#include "detection/lyrics/wordindex.h"

#include "detection/lyrics/lyrictext.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qiv {

namespace {

// Cues of other kinds get no entries at all, not even from learned lines.
bool indexedKind(CueKind kind)
{
    return kind == CueKind::song || kind == CueKind::scripture || kind == CueKind::custom
           || kind == CueKind::presentation;
}

QSet<QString> toSet(const QStringList &words)
{
    return QSet<QString>(words.cbegin(), words.cend());
}

// The raw whole-slide score of an entry, or -1 when it does not take part.
double wholeSlideRaw(const QSet<QString> &heard, const WordIndexEntry &entry)
{
    const QSet<QString> words = toSet(entry.words);
    int h = 0;
    for (const QString &w : heard) {
        if (words.contains(w))
            ++h;
    }
    // A slide with more than three distinct words needs three hits; a shorter one needs only one.
    if (h < 1 || (h < 3 && words.size() > 3))
        return -1.0;
    // Twice the shared words over the sum of both set sizes: 3 shared words between 4 heard and 6
    // on the slide give 6 / 10 = 0.6. A learned entry would get 0.7, and a perfect one 1.1, which
    // the callers cap after ranking.
    double raw = 2.0 * h / double(words.size() + heard.size());
    if (entry.learned)
        raw += 0.1;
    return raw;
}

bool passesFilter(const WordIndexEntry &entry, int cueFilter)
{
    return cueFilter < 0 || entry.cueIndex == cueFilter;
}

} // namespace

// Replaces the old entries. Each cue's slides come first, then its learned lines, and this order
// decides ties in the queries.
void WordIndex::build(const QList<Cue> &cues, const QList<LearnedLine> &learned)
{
    m_entries.clear();
    for (int i = 0; i < cues.size(); ++i) {
        const Cue &cue = cues.at(i);
        if (!indexedKind(cue.kind))
            continue;
        const bool isSong = cue.kind == CueKind::song;
        for (int j = 0; j < cue.slides.size(); ++j) {
            const Slide &slide = cue.slides.at(j);
            // Stays empty for slides that are neither text nor scripture.
            QString text;
            if (slide.kind == SlideKind::text)
                text = slide.lines.join(QLatin1Char(' '));
            else if (slide.kind == SlideKind::scripture)
                text = slide.verses.join(QLatin1Char(' '));
            const QStringList words = matchTokens(text);
            if (words.isEmpty())
                continue;
            WordIndexEntry entry;
            entry.cueIndex = i;
            entry.slideIndex = j;
            entry.words = words;
            entry.isSong = isSong;
            if (slide.kind == SlideKind::text) {
                // A line without tokens still adds an empty list here, which scoreLines skips.
                for (const QString &line : slide.lines)
                    entry.lineWords.append(matchTokens(line));
            }
            m_entries.append(std::move(entry));
        }
        for (const LearnedLine &line : learned) {
            // A learned line can outlive the slide it was taught for, so a position outside the
            // cue's present slides is ignored.
            if (line.cueID != cue.id || line.slideIndex < 0 || line.slideIndex >= cue.slides.size())
                continue;
            const QStringList words = matchTokens(line.text);
            if (words.isEmpty())
                continue;
            WordIndexEntry entry;
            entry.cueIndex = i;
            entry.slideIndex = line.slideIndex;
            entry.words = words;
            entry.isSong = isSong;
            // lineWords stays empty, which keeps learned entries out of the line scores.
            entry.learned = true;
            m_entries.append(std::move(entry));
        }
    }
}

SlideMatch WordIndex::best(const QString &text, int cueFilter, bool excludeSongs) const
{
    const QSet<QString> heard = toSet(matchTokens(text));
    if (heard.isEmpty() || m_entries.isEmpty())
        return {};
    const WordIndexEntry *winner = nullptr;
    double top = 0.0;
    for (const WordIndexEntry &entry : m_entries) {
        if (!passesFilter(entry, cueFilter) || (excludeSongs && entry.isSong))
            continue;
        const double raw = wholeSlideRaw(heard, entry);
        // Starting from 0 with a strict comparison shuts out the -1 of entries that don't take
        // part and lets the earliest entry win a tie.
        if (raw > top) {
            top = raw;
            winner = &entry;
        }
    }
    if (!winner)
        return {};
    return {winner->cueIndex, winner->slideIndex, std::min(1.0, top)};
}

// Returns the entries within margin of the best raw score, highest first. A slide can appear more
// than once, through its own entry and its learned lines.
QList<SlideMatch> WordIndex::nearBest(const QString &text, double margin, int cueFilter) const
{
    const QSet<QString> heard = toSet(matchTokens(text));
    if (heard.isEmpty() || m_entries.isEmpty())
        return {};
    struct Candidate
    {
        const WordIndexEntry *entry;
        double raw;
    };
    QList<Candidate> candidates;
    double top = 0.0;
    for (const WordIndexEntry &entry : m_entries) {
        if (!passesFilter(entry, cueFilter))
            continue;
        const double raw = wholeSlideRaw(heard, entry);
        if (raw < 0)
            continue;
        candidates.append({&entry, raw});
        top = std::max(top, raw);
    }
    QList<Candidate> kept;
    for (const Candidate &c : std::as_const(candidates)) {
        // Compares uncapped scores, so a learned entry at 1.1 still ranks above a plain one at 1.0
        // although both are reported as 1.0.
        if (c.raw >= top - margin)
            kept.append(c);
    }
    // The stable sort leaves equal scores in entry order.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Candidate &a, const Candidate &b) { return a.raw > b.raw; });
    QList<SlideMatch> out;
    out.reserve(kept.size());
    for (const Candidate &c : std::as_const(kept))
        out.append({c.entry->cueIndex, c.entry->slideIndex, std::min(1.0, c.raw)});
    return out;
}

double scoreLines(const QStringList &heardWords, const QSet<QString> &heardSet,
                  const QList<QStringList> &lines)
{
    const qsizetype n = heardWords.size();
    double bestA = 0.0;
    double chosen = -1.0;
    bool anyChosen = false;
    for (const QStringList &line : lines) {
        if (line.isEmpty())
            continue;
        const QSet<QString> s = toSet(line);
        double a = 0.0;
        for (qsizetype i = 0; i < n; ++i) {
            // The newest heard word weighs 1.0 and each one before it 0.05 less, down to 0.1, so
            // the line sung last wins over one heard earlier in the same text.
            if (s.contains(heardWords.at(i)))
                a += std::max(0.1, 1.0 - 0.05 * double(n - 1 - i));
        }
        // The line is picked by its weighted sum alone; the score below is worked out only for a
        // new leader and may be lower than that of a line passed over.
        if (a > bestA) {
            bestA = a;
            anyChosen = true;
            // The cap is needed because a repeated heard word adds to the sum each time.
            const double coverage = std::min(1.0, a / std::max<double>(1.0, double(line.size())));
            int inLine = 0;
            for (const QString &w : heardSet) {
                if (s.contains(w))
                    ++inLine;
            }
            const double share = double(inLine) / std::max<double>(1.0, double(heardSet.size()));
            // Harmonic mean of how much of the line was heard and how much of the heard text lies
            // in the line. If the last 3 of 4 different heard words are in a line of 5, the sum is
            // 1 + 0.95 + 0.9 = 2.85, coverage 0.57 and share 0.75, which gives about 0.65.
            chosen = (coverage + share) > 0 ? 2.0 * coverage * share / (coverage + share) : 0.0;
        }
    }
    if (anyChosen && chosen >= 0.25)
        return chosen;
    return -1.0;
}

QList<SlideMatch> WordIndex::lineScores(const QString &text, int cueFilter) const
{
    const QStringList heardWords = matchTokens(text);
    if (heardWords.isEmpty())
        return {};
    const QSet<QString> heardSet = toSet(heardWords);
    QList<SlideMatch> out;
    for (const WordIndexEntry &entry : m_entries) {
        // Scripture and learned entries have no line words and drop out here.
        if (!passesFilter(entry, cueFilter) || entry.lineWords.isEmpty())
            continue;
        const double score = scoreLines(heardWords, heardSet, entry.lineWords);
        if (score >= 0)
            out.append({entry.cueIndex, entry.slideIndex, score});
    }
    return out;
}

QList<SlideMatch> WordIndex::nearBestLines(const QString &text, double margin, int cueFilter) const
{
    const QList<SlideMatch> all = lineScores(text, cueFilter);
    double top = 0.0;
    for (const SlideMatch &m : all)
        top = std::max(top, m.score);
    QList<SlideMatch> kept;
    for (const SlideMatch &m : all) {
        if (m.score >= top - margin)
            kept.append(m);
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const SlideMatch &a, const SlideMatch &b) { return a.score > b.score; });
    return kept;
}

// The highest line score, with the earliest entry winning a tie.
SlideMatch WordIndex::bestCandidate(const QString &text, int cueFilter) const
{
    const QList<SlideMatch> all = lineScores(text, cueFilter);
    if (all.isEmpty())
        return {};
    SlideMatch held = all.first();
    for (const SlideMatch &m : all) {
        if (m.score > held.score)
            held = m;
    }
    return held;
}

// Scores the slides directly, for a list that need not be in an index. The given cueIndex is only
// copied into the results.
QList<SlideMatch> scoreSlidesOfCue(const QString &text, const QList<Slide> &slides, int cueIndex)
{
    const QStringList heardWords = matchTokens(text);
    if (heardWords.isEmpty())
        return {};
    const QSet<QString> heardSet = toSet(heardWords);
    QList<SlideMatch> out;
    for (int p = 0; p < slides.size(); ++p) {
        const Slide &slide = slides.at(p);
        if (slide.kind != SlideKind::text
            || matchTokens(slide.lines.join(QLatin1Char(' '))).isEmpty())
            continue;
        QList<QStringList> lines;
        for (const QString &line : slide.lines)
            lines.append(matchTokens(line));
        const double score = scoreLines(heardWords, heardSet, lines);
        if (score >= 0)
            out.append({cueIndex, p, score});
    }
    return out;
}

// The score counts last here, so matches should already be limited to near-best ones; otherwise a
// weak match close by beats a strong one further off.
SlideMatch preferNearestInCue(const SlideMatch &best, const QList<SlideMatch> &matches, int liveCue,
                              int liveSlide)
{
    // With no live slide, or a best match in another cue, there is nothing to measure distance
    // from.
    if (best.cueIndex < 0 || best.cueIndex != liveCue || liveSlide < 0)
        return best;
    const SlideMatch *held = nullptr;
    for (const SlideMatch &m : matches) {
        if (m.cueIndex != liveCue)
            continue;
        if (!held) {
            held = &m;
            continue;
        }
        const bool mAfter = m.slideIndex >= liveSlide;
        const bool rAfter = held->slideIndex >= liveSlide;
        const int mDistance = std::abs(m.slideIndex - liveSlide);
        const int rDistance = std::abs(held->slideIndex - liveSlide);
        // The side counts before the distance: with slide 5 live, a match on slide 8 beats one on
        // slide 4.
        if (mAfter != rAfter) {
            if (mAfter)
                held = &m;
        } else if (mDistance < rDistance) {
            held = &m;
        } else if (mDistance == rDistance && m.score > held->score) {
            // Same side and same distance means the same slide, so this picks the better of its
            // duplicate matches.
            held = &m;
        }
    }
    return held ? *held : best;
}

QString sectionLabelAt(const Cue &cue, int slideIndex)
{
    if (slideIndex < 0 || slideIndex >= cue.slides.size())
        return {};
    // Walks back to the nearest label, since a section's later slides may carry none. Slides that
    // aren't text are passed over and don't end the section.
    for (int i = slideIndex; i >= 0; --i) {
        const Slide &slide = cue.slides.at(i);
        if (slide.kind != SlideKind::text)
            continue;
        const QString label = slide.sectionLabel.trimmed();
        if (!label.isEmpty())
            return label;
    }
    return {};
}

// Counts distinct content words, so a word sung several times counts once.
int sharedWordCount(const QString &heard, const Slide &slide)
{
    if (slide.kind != SlideKind::text)
        return 0;
    const QSet<QString> h = contentWords(heard);
    if (h.isEmpty())
        return 0;
    const QSet<QString> s = contentWords(slide.lines.join(QLatin1Char(' ')));
    int shared = 0;
    for (const QString &w : h) {
        if (s.contains(w))
            ++shared;
    }
    return shared;
}

bool namesLine(const LineInOrder &run)
{
    // The integer division rounds three fifths up: 7 words need 25 / 5 = 5, while lines of up to 6
    // words need the minimum of four. A line of three words can therefore never be named.
    return run.line >= 0 && run.words >= std::max(4, (run.lineWords * 3 + 4) / 5);
}

LineInOrder bestLineInOrder(const QStringList &heardTokens, const QStringList &lines)
{
    LineInOrder best;
    std::vector<int> row;
    for (int l = 0; l < lines.size(); ++l) {
        const QStringList words = matchTokens(lines.at(l));
        const qsizetype m = words.size();
        if (m == 0)
            continue;
        for (qsizetype from = 0; from < heardTokens.size(); ++from) {
            // A window that starts on a word foreign to the line gains nothing over one that
            // starts at the next matching word and reaches further.
            if (!words.contains(heardTokens.at(from)))
                continue;
            // Longest common subsequence of the line and the heard words from `from` on,
            // one heard word more at a time.
            row.assign(size_t(m) + 1, 0);
            const qsizetype to = std::min(heardTokens.size(), from + m + 2);
            for (qsizetype h = from; h < to; ++h) {
                // Holds the previous row's value at j - 1, which the single row has already
                // overwritten by the time it is needed.
                int diagonal = 0;
                for (qsizetype j = 1; j <= m; ++j) {
                    const int up = row[size_t(j)];
                    row[size_t(j)] = words.at(j - 1) == heardTokens.at(h)
                                             ? diagonal + 1
                                             : std::max(up, row[size_t(j - 1)]);
                    diagonal = up;
                }
            }
            // On a tie the earlier line stays.
            if (row[size_t(m)] > best.words) {
                best.words = row[size_t(m)];
                best.lineWords = int(m);
                best.line = l;
            }
        }
    }
    return best;
}

int heldLineCount(const QString &heard, const Slide &slide, double share)
{
    if (slide.kind != SlideKind::text)
        return 0;
    // The heard words still free, with their counts. Lines draw on them in slide order, so an
    // earlier line has first claim.
    QHash<QString, int> left;
    for (const QString &w : matchTokens(heard))
        ++left[w];
    QSet<QString> seen;
    int held = 0;
    for (const QString &line : slide.lines) {
        const QStringList words = matchTokens(line);
        const QString key = words.join(QLatin1Char(' '));
        // A line repeated on the slide counts once.
        if (words.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        // Words are only set aside here and leave the stock once the line holds, so a line that
        // fails takes nothing from those after it.
        QHash<QString, int> taken;
        int found = 0;
        for (const QString &w : words) {
            if (left.value(w) - taken.value(w) > 0) {
                ++taken[w];
                ++found;
            }
        }
        // With a share of 0.75, a line of 4 words needs 3 and a line of 5 needs 4, as 3 is below
        // 3.75.
        if (found < words.size() * share)
            continue;
        for (auto it = taken.cbegin(); it != taken.cend(); ++it)
            left[it.key()] -= it.value();
        ++held;
    }
    return held;
}

LyricJump lyricJumpKind(int liveSlide, int candidateSlide, double score, const QString &label,
                        int shared)
{
    if (candidateSlide == liveSlide)
        return LyricJump::live;
    // Tested before the label, so the following slide is next even when it opens a repeating
    // section.
    if (candidateSlide == liveSlide + 1)
        return LyricJump::next;
    if (isRepeatingSectionLabel(label) && score >= 0.75 && shared >= 3)
        return LyricJump::repeatingSection;
    return LyricJump::other;
}

} // namespace qiv
