/*
 * Scores how well the letter probabilities of an audio chunk fit the lyrics of many songs. Texts
 * become label ids, and buildCtcIndex lays the ids of all candidates end to end as alignment
 * states, with one range of states per candidate. scoreChunkLines then aligns every range with the
 * chunk, and aligns the best songs and the focus songs again with slides kept apart. The index and
 * the probabilities must come from the same label set, because label ids are used directly as
 * columns of a frame.
 */
#include "detection/lyrics/lyricctc.h"

#include "detection/lyrics/lyrictext.h"

#include <QChar>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>

namespace qiv {

namespace {

// Stands for a forbidden transition or a score never reached. It is finite, so bonuses and frame
// scores can be added to it without special cases, and it still loses against ordinary scores in
// every maximum.
constexpr float impossible = -1e9f;

// Shared by all indexes of the process. The first index built gets 1, so the default generation 0
// means that none was built.
std::atomic<int> &indexGeneration()
{
    static std::atomic<int> counter{0};
    return counter;
}

bool isWordBreak(char32_t c)
{
    if (QChar::isSpace(c))
        return true;
    if (c >= 128)
        return false;
    static constexpr char breaks[] = "-/,.;:!?\"()[]";
    // The array ends with a null character; leaving it out keeps U+0000 from counting as a word
    // break.
    for (const char b : breaks)
        if (b != 0 && char32_t(b) == c)
            return true;
    return false;
}

} // namespace

// Derives what the scorer needs from the raw vocabulary. A delimiter that the vocabulary lacks
// falls back to the blank id. The size is the largest id plus one and not the number of entries,
// since ids may have gaps.
LyricModelLabels makeLyricModelLabels(const QHash<QString, int> &ids, int blank,
                                      const QString &delimiter)
{
    LyricModelLabels labels;
    labels.ids = ids;
    labels.blank = blank;
    labels.wordDelimiter = ids.value(delimiter, blank);
    int largest = -1;
    int upper = 0;
    int lower = 0;
    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        largest = std::max(largest, it.value());
        const QList<uint> points = it.key().toUcs4();
        if (points.size() != 1)
            continue;
        // Only labels of one character vote on the case, so longer tokens have no say. With A, B
        // and the apostrophe, upper becomes 2 and lower stays 0, which selects upper case; a tie
        // selects lower case.
        if (it.key() != it.key().toLower())
            ++upper;
        if (it.key() != it.key().toUpper())
            ++lower;
    }
    labels.size = ids.isEmpty() ? 1 : largest + 1;
    labels.upperCase = lower < upper;
    return labels;
}

// Tries the character in the model's case first, then its base letter without accents, and last
// the plain apostrophe for its typographic forms. The exact form goes first so that a model with
// its own label for an accented letter uses it.
int LyricModelLabels::idForCodePoint(char32_t c) const
{
    const QString one = QString::fromUcs4(&c, 1);
    const QString cased = upperCase ? one.toUpper() : one.toLower();
    if (!ids.isEmpty()) {
        const auto it = ids.constFind(cased);
        if (it != ids.constEnd())
            return it.value();
    }
    QList<uint> kept;
    for (const uint p : cased.normalized(QString::NormalizationForm_KD).toUcs4())
        if (QChar::combiningClass(char32_t(p)) == 0)
            kept.append(p);
    // "é" without a label of its own leaves "e" here. A character that breaks up into several
    // letters, such as a ligature, has no single label and is not matched.
    if (kept.size() == 1) {
        const char32_t base = kept.first();
        const auto it = ids.constFind(QString::fromUcs4(&base, 1));
        if (it != ids.constEnd())
            return it.value();
    }
    if (c == 0x2019 || c == 0x60) {
        const auto it = ids.constFind(QStringLiteral("'"));
        if (it != ids.constEnd())
            return it.value();
    }
    return -1;
}

// Composing the text first joins a letter and a separate accent into one character where Unicode
// has one; otherwise a label for "é" would be missed. "Holy, holy" gives one delimiter for the
// comma and blank together. Characters without a label vanish and do not split the word.
QList<int> normaliseForCtc(const LyricModelLabels &labels, const QString &text)
{
    QList<int> out;
    for (const uint p : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        const char32_t c = p;
        if (isWordBreak(c)) {
            if (!out.isEmpty() && out.last() != labels.wordDelimiter)
                out.append(labels.wordDelimiter);
            continue;
        }
        const int id = labels.idForCodePoint(c);
        if (id >= 0)
            out.append(id);
    }
    while (!out.isEmpty() && out.last() == labels.wordDelimiter)
        out.removeLast();
    return out;
}

// Each candidate with L labels gets 2L + 1 states: a blank before every label and one at the end.
// The slides "ab" and "c" give the labels a, b, delimiter, c and so nine states. The arrays for
// states run in parallel, as do keys, ranges, groups and slide counts for candidates.
LyricCTCIndex buildCtcIndex(const QList<LyricSoundCandidate> &candidates,
                            const LyricModelLabels &labels)
{
    LyricCTCIndex index;
    // A guess of the states per candidate that spares regrowth while filling; larger candidates
    // still fit.
    const size_t reserve = size_t(candidates.size()) * 1600;
    index.labels.reserve(reserve);
    index.letterWeight.reserve(reserve);
    index.canAdvance.reserve(reserve);
    index.canSkip.reserve(reserve);
    index.slideOfState.reserve(reserve);

    const auto addState = [&index](int label, float weight, int slide, bool advance, bool skip) {
        index.labels.push_back(label);
        index.letterWeight.push_back(weight);
        index.canAdvance.push_back(advance);
        index.canSkip.push_back(skip);
        index.slideOfState.push_back(slide);
        index.largestLabel = std::max(index.largestLabel, label);
    };

    QList<QPair<int, int>> pairs;
    for (const LyricSoundCandidate &candidate : candidates) {
        pairs.clear();
        for (int i = 0; i < candidate.slides.size(); ++i) {
            const QList<int> ids
                    = normaliseForCtc(labels, candidate.slides.at(i).join(QLatin1Char(' ')));
            if (ids.isEmpty())
                continue;
            // The delimiter between two slides belongs to the later slide, as does the blank in
            // front of it. The slide boundary of the alignment therefore lies before that blank.
            if (!pairs.isEmpty() && pairs.last().first != labels.wordDelimiter)
                pairs.append({labels.wordDelimiter, i});
            for (const int id : ids)
                pairs.append({id, i});
        }
        const int first = index.stateCount();
        if (!pairs.isEmpty()) {
            for (int f = 0; f < pairs.size(); ++f) {
                const auto [label, slide] = pairs.at(f);
                // Blanks carry no letter bonus, and the first one has nothing to advance from.
                addState(labels.blank, 0.0f, slide, f != 0, false);
                // A label may be reached straight from the previous label, past the blank between
                // them, only when the two differ. In CTC a repeated letter without a blank reads
                // as one letter, so "ll" must pass through the blank.
                addState(label, 1.0f, slide, true, f >= 1 && label != pairs.at(f - 1).first);
            }
            addState(labels.blank, 0.0f, pairs.last().second, true, false);
        }
        // A candidate without usable letters still gets an empty range, so positions stay the same
        // in all candidate lists.
        index.ranges.append({first, index.stateCount()});
        index.keys.append(candidate.key);
        index.slideCounts.append(int(candidate.slides.size()));
    }

    // Near-duplicate songs: word sets with a Jaccard similarity of one half or more, counted
    // through postings of word numbers so a large library stays cheap.
    const int n = int(candidates.size());
    QHash<QString, int> wordNumbers;
    QList<QList<int>> words(n);
    QList<QList<int>> postings;
    for (int c = 0; c < n; ++c) {
        QStringList all;
        for (const QStringList &slide : candidates.at(c).slides)
            all.append(slide.join(QLatin1Char(' ')));
        QSet<int> set;
        for (const QString &w : lyricWords(all.join(QLatin1Char(' ')))) {
            auto it = wordNumbers.constFind(w);
            if (it == wordNumbers.constEnd()) {
                // The size is taken before the word goes in, so numbers are dense from 0 and match
                // the positions in postings.
                it = wordNumbers.insert(w, int(wordNumbers.size()));
                postings.append(QList<int>());
            }
            set.insert(it.value());
        }
        words[c] = QList<int>(set.cbegin(), set.cend());
    }
    index.groups.resize(n);
    std::vector<int> shared(size_t(std::max(n, 1)), 0);
    for (int g = 0; g < n; ++g) {
        index.groups[g] = g;
        const int gSize = int(words.at(g).size());
        if (gSize > 0) {
            // Postings hold only songs before g, because g adds itself at the end of its turn.
            // Clearing the first g counters is therefore enough.
            std::fill(shared.begin(), shared.begin() + g, 0);
            for (const int w : words.at(g))
                for (const int j : postings.at(w))
                    ++shared[size_t(j)];
            for (int j = 0; j < g; ++j) {
                const int jSize = int(words.at(j).size());
                if (jSize == 0)
                    continue;
                const int smaller = jSize < gSize ? jSize : gSize;
                const int larger = jSize < gSize ? gSize : jSize;
                // Even full overlap cannot reach one half here: 10 words against 21 give at most
                // 10 / 21, about 0.48.
                if (2 * smaller < larger)
                    continue;
                const int both = shared[size_t(j)];
                if (double(both) / double(smaller + larger - both) >= 0.5) {
                    // Takes the group of the first similar earlier song, so groups chain. If song
                    // 1 joined song 0 and song 2 resembles just song 1, song 2 also lands in group
                    // 0. Sizes 12 and 15 with 9 shared words give 9 / 18 and just qualify.
                    index.groups[g] = index.groups.at(j);
                    break;
                }
            }
        }
        for (const int w : words.at(g))
            postings[w].append(g);
    }

    index.generation = ++indexGeneration();
    return index;
}

namespace {

// Each frame's letter scores against its most likely letter: frames x letters, frame-major.
std::vector<float> letterScores(const std::vector<float> &logp, int frames, int letters)
{
    // The best letter of each frame becomes 0 and the others negative: -0.1 and -2.1 turn into 0
    // and -2. A frame can thus only cost score, and gains come from the letter bonus alone.
    std::vector<float> g(size_t(frames) * size_t(letters));
    for (int t = 0; t < frames; ++t) {
        const float *row = logp.data() + size_t(t) * size_t(letters);
        const float m = *std::max_element(row, row + letters);
        float *out = g.data() + size_t(t) * size_t(letters);
        for (int v = 0; v < letters; ++v)
            out[v] = row[v] - m;
    }
    return g;
}

// The alignment of one range of states over every frame. The range's working arrays stay in
// the cache for the whole chunk, which is what keeps a large index fast.
void alignRange(const float *g, int frames, int letters, const LyricCTCIndex &index, int first,
                int end, float bonus, int tailFrames, bool slideBounded, float *__restrict best,
                float *__restrict tail)
{
    const int n = end - first;
    const size_t states = static_cast<size_t>(n);
    std::vector<float> S(states), A(states), K(states), prev(states), cur(states), e(states);
    std::vector<int> label(states);
    for (int k = 0; k < n; ++k) {
        const size_t s = size_t(first + k);
        // The bonus is paid on entering a letter, not for each frame spent in it. With a bonus of
        // 3, entering a letter that scores -0.5 adds 2.5, and staying there adds at most 0.
        S[size_t(k)] = bonus * index.letterWeight[s];
        float advance = index.canAdvance[s] ? S[size_t(k)] : impossible;
        float skip = index.canSkip[s] ? S[size_t(k)] : impossible;
        // With bounded slides a path may not carry its score from one slide into the next; each
        // slide has to earn its own.
        if (slideBounded && k > 0 && index.slideOfState[s - 1] != index.slideOfState[s]) {
            advance = impossible;
            skip = impossible;
        }
        // The skip also has to be closed when the boundary lies one state earlier, or a path would
        // jump over the first blank of the new slide.
        if (slideBounded && k > 1 && index.slideOfState[s - 2] != index.slideOfState[s - 1])
            skip = impossible;
        A[size_t(k)] = advance;
        K[size_t(k)] = skip;
        label[size_t(k)] = index.labels[s];
    }
    // The first two states have no predecessors inside the range.
    A[0] = impossible;
    K[0] = impossible;
    if (n > 1)
        K[1] = impossible;
    for (int k = 0; k < n; ++k)
        best[k] = impossible;
    if (tail)
        for (int k = 0; k < n; ++k)
            tail[k] = impossible;

    const float *__restrict sp = S.data();
    const float *__restrict ap = A.data();
    const float *__restrict kp = K.data();
    const int *__restrict lp = label.data();
    float *__restrict ep = e.data();
    for (int t = 0; t < frames; ++t) {
        const float *__restrict row = g + size_t(t) * size_t(letters);
        for (int k = 0; k < n; ++k)
            ep[k] = row[lp[k]];
        float *__restrict a = cur.data();
        const float *__restrict p = prev.data();
        if (t == 0) {
            for (int k = 0; k < n; ++k)
                a[k] = sp[k] + ep[k];
        } else {
            // Every frame offers a fresh start in any state, which is what makes the alignment
            // local: a chunk may begin in the middle of a song. The first two states are handled
            // apart so that the loop below can look two states back unchecked.
            a[0] = std::max(sp[0], p[0]) + ep[0];
            if (n > 1)
                a[1] = std::max(std::max(sp[1], p[1]), p[0] + ap[1]) + ep[1];
            for (int k = 2; k < n; ++k) {
                const float stay = std::max(sp[k], p[k]);
                const float step = std::max(p[k - 1] + ap[k], p[k - 2] + kp[k]);
                a[k] = std::max(stay, step) + ep[k];
            }
        }
        for (int k = 0; k < n; ++k)
            best[k] = std::max(best[k], a[k]);
        // A tail at least as long as the chunk covers all frames.
        if (tail && t >= frames - tailFrames)
            for (int k = 0; k < n; ++k)
                tail[k] = std::max(tail[k], a[k]);
        // The finished frame becomes the predecessor; the other array is overwritten completely in
        // the next round.
        std::swap(prev, cur);
    }
}

// Label ids are read as letter positions: an index made for other labels is never read
// outside a frame.
bool labelsFit(const LyricCTCIndex &index, int first, int end, int letters)
{
    for (int s = first; s < end; ++s)
        if (index.labels[size_t(s)] < 0 || index.labels[size_t(s)] >= letters)
            return false;
    return true;
}

} // namespace

// Checks its input and returns empty lists when the range, the sizes or the labels do not fit. The
// results are counted from the start of the range, so entry 0 belongs to state first. The tail
// stays empty unless tailFrames is positive.
CtcAlignment ctcAlign(const std::vector<float> &logp, int frames, int letters,
                      const LyricCTCIndex &index, int first, int end, float bonus, int tailFrames,
                      bool slideBounded)
{
    CtcAlignment result;
    const int n = end - first;
    if (n <= 0 || frames <= 0 || letters <= 0 || first < 0 || end > index.stateCount()
        || logp.size() < size_t(frames) * size_t(letters) || !labelsFit(index, first, end, letters))
        return result;
    const std::vector<float> g = letterScores(logp, frames, letters);
    result.best.resize(size_t(n));
    if (tailFrames > 0)
        result.tail.resize(size_t(n));
    alignRange(g.data(), frames, letters, index, first, end, bonus, tailFrames, slideBounded,
               result.best.data(), tailFrames > 0 ? result.tail.data() : nullptr);
    return result;
}

// Works in two passes: an unbounded one that gives every candidate one score, then a slide-bounded
// one for a small selection. The second is limited because it is only needed where slides matter.
LyricScoreChunk scoreChunkLines(const LyricSoundScoring &scoring, const std::vector<float> &logp,
                                int frames, int letters, const LyricCTCIndex &index,
                                const QSet<QString> &focusKeys)
{
    LyricScoreChunk chunk;
    chunk.keys = index.keys;
    chunk.groups = index.groups;
    chunk.generation = index.generation;
    const int n = int(index.keys.size());
    // Filled before the checks, so an early return still gives one entry per key.
    chunk.best = QList<double>(n, double(impossible));
    if (frames <= 0 || letters <= 0 || logp.size() != size_t(frames) * size_t(letters)
        || index.largestLabel >= letters)
        return chunk;

    // The whole-chunk pass, candidate by candidate: no transition crosses from one
    // candidate's range into the next, so this is the pass over all states.
    const std::vector<float> g = letterScores(logp, frames, letters);
    std::vector<float> best;
    for (int c = 0; c < n; ++c) {
        const auto [first, end] = index.ranges.at(c);
        if (first >= end)
            continue;
        best.resize(size_t(end - first));
        alignRange(g.data(), frames, letters, index, first, end, scoring.letterBonus, 0, false,
                   best.data(), nullptr);
        chunk.best[c] = *std::max_element(best.begin(), best.end());
    }

    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps candidates with equal scores in index order, so the choice of the top
    // ones does not waver.
    std::stable_sort(order.begin(), order.end(),
                     [&chunk](int a, int b) { return chunk.best.at(a) > chunk.best.at(b); });
    const int top = std::min(n, scoring.topK);
    QList<int> selection(order.begin(), order.begin() + std::max(top, 0));
    QSet<int> selected(selection.cbegin(), selection.cend());
    // Focus songs join even when they score badly, each at most once.
    if (!focusKeys.isEmpty()) {
        for (int c = 0; c < n; ++c) {
            if (!selected.contains(c) && focusKeys.contains(index.keys.at(c))) {
                selection.append(c);
                selected.insert(c);
            }
        }
    }

    // A chunk of 5 s in 250 frames has frames of 0.02 s, so a tail of 2.5 s covers 125 of them.
    // The tail has at least one frame, and without a usable frame length it is the whole chunk.
    const double frameSeconds = scoring.chunkSeconds / double(frames);
    const int tailFrames
            = std::max(1, frameSeconds > 0 ? int(std::nearbyint(scoring.tailSeconds / frameSeconds))
                                           : frames);
    for (const int c : std::as_const(selection)) {
        QList<double> slides(index.slideCounts.at(c), double(impossible));
        const auto [first, end] = index.ranges.at(c);
        if (first < end) {
            best.resize(size_t(end - first));
            std::vector<float> tail(size_t(end - first));
            alignRange(g.data(), frames, letters, index, first, end, scoring.letterBonus,
                       tailFrames, true, best.data(), tail.data());
            // A slide scores as its best state within the tail. Slides without letters own no
            // state and keep the impossible score.
            for (size_t k = 0; k < tail.size(); ++k) {
                const int slide = index.slideOfState[size_t(first) + k];
                if (slide >= 0 && slide < slides.size())
                    slides[slide] = std::max(slides.at(slide), double(tail[k]));
            }
        }
        chunk.slideTail.insert(index.keys.at(c), slides);
    }
    return chunk;
}

} // namespace qiv
