/*
 * Turns stored song lessons into weighted word clusters per song and a table of misheard phrases.
 * compileSongLessons weighs each lesson by age and source, drops weak or short ones and caps what
 * one service adds to a song; only then are the lessons clustered, under a second cap for the
 * whole song. Positive lessons that are not untouched also go, with their capped weights, to
 * deriveSoundsLikeLessons, which aligns them with the lines songLinesByKey collected. No function
 * here keeps state between calls.
 */
#include "detection/learning/lessoncompilation.h"

#include "detection/learning/lyricwordfolding.h"
#include "detection/lyrics/lyrictext.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace qiv {

namespace {

// The factor is multiplied with the age decay, so an operator's correction counts as much as ten
// untouched lessons of the same age.
double sourceWeight(LessonSource source)
{
    switch (source) {
    case LessonSource::operatorCorrection:
    case LessonSource::typedCorrection:
        return 1.0;
    case LessonSource::acceptedSuggestion:
    case LessonSource::slideCorrection:
        return 0.5;
    case LessonSource::untouched:
        break;
    }
    return 0.1;
}

// A lesson that passed the weight and length tests. The words stay in spoken order because the
// pairs are built from neighbours; the weight is scaled down later if its service exceeds the cap.
struct Kept
{
    SongLesson lesson;
    QStringList words;
    double weight = 0.0;
};

// Shared words divided by all distinct words: {a, b, c} and {b, c, d} share 2 of 4 and give 0.5,
// just enough to join a cluster. Two empty sets give 0 rather than a division by zero.
double jaccard(const QSet<QString> &a, const QSet<QString> &b)
{
    const QSet<QString> &small = a.size() <= b.size() ? a : b;
    const QSet<QString> &large = a.size() <= b.size() ? b : a;
    qsizetype shared = 0;
    for (const QString &w : small)
        shared += large.contains(w) ? 1 : 0;
    const qsizetype united = a.size() + b.size() - shared;
    return united > 0 ? double(shared) / double(united) : 0.0;
}

QHash<QString, QList<LessonCluster>> clustersOf(const QList<Kept> &kept, bool negative,
                                                double songCap)
{
    QHash<QString, QList<LessonCluster>> table;
    for (const Kept &k : kept) {
        if (k.lesson.negative != negative)
            continue;
        const QSet<QString> words(k.words.cbegin(), k.words.cend());
        QList<LessonCluster> &clusters = table[k.lesson.songKey];
        // A lesson joins the first cluster that is close enough, not the closest. Joining widens
        // the cluster's words, so the grouping depends on the order of the lessons.
        auto found = std::find_if(clusters.begin(), clusters.end(), [&](const LessonCluster &c) {
            return jaccard(c.words, words) >= 0.5;
        });
        if (found != clusters.end()) {
            found->words.unite(words);
            found->pairs.unite(wordPairs(k.words));
            found->weight += k.weight;
            ++found->count;
        } else {
            clusters.append({words, wordPairs(k.words), k.weight, 1});
        }
    }
    for (QList<LessonCluster> &clusters : table) {
        double sum = 0.0;
        for (const LessonCluster &c : std::as_const(clusters))
            sum += c.weight;
        // Scaling keeps the proportions: weights 2 and 4 under a cap of 3 become 1 and 2.
        if (sum > songCap) {
            for (LessonCluster &c : clusters)
                c.weight *= songCap / sum;
        }
    }
    return table;
}

void appendEnabledLines(QStringList &lines, const QList<Slide> &slides)
{
    for (const Slide &slide : slides) {
        if (slide.kind == SlideKind::text && !slide.disabled)
            lines.append(slide.lines);
    }
}

} // namespace

// Neighbouring words joined by a space, so "amazing grace how" gives "amazing grace" and "grace
// how". Fewer than two words give an empty set.
QSet<QString> wordPairs(const QStringList &words)
{
    QSet<QString> pairs;
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        pairs.insert(words.at(i) + QLatin1Char(' ') + words.at(i + 1));
    return pairs;
}

// Heard text and song lines must both pass through here, since the alignment compares folded words
// for equality.
QStringList soundsLikeWords(const QString &text)
{
    QStringList words = splitLyricWords(text);
    for (QString &w : words)
        w = foldWord(w);
    return words;
}

// Returns the length of the longest common subsequence and appends the stretches that differ
// between matches. Heard "amazing grays how sweet" against "amazing grace how sweet" matches 3
// words and gives one span, "grays" for "grace". Without a match, or with null spans, only the
// number is returned.
int alignWordSpans(const QStringList &heard, const QStringList &line, QList<WordSpan> *spans)
{
    const qsizetype n = heard.size();
    const qsizetype m = line.size();
    // suffix[i][j]: the common subsequence of heard[i..] and line[j..].
    std::vector<int> suffix(size_t((n + 1) * (m + 1)), 0);
    // The extra row and column stay 0, so i + 1 and j + 1 are valid at the ends. The table is
    // filled backwards because each cell needs its later neighbours.
    auto at = [&](qsizetype i, qsizetype j) -> int & { return suffix[size_t(i * (m + 1) + j)]; };
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j)
            at(i, j) = heard.at(i) == line.at(j) ? at(i + 1, j + 1) + 1
                                                 : std::max(at(i + 1, j), at(i, j + 1));
    }
    const int matched = at(0, 0);
    if (!spans || matched == 0)
        return matched;
    QStringList heardSide;
    QStringList lineSide;
    auto flush = [&] {
        if (!heardSide.isEmpty() || !lineSide.isEmpty())
            spans->append({heardSide, lineSide});
        heardSide.clear();
        lineSide.clear();
    };
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n && j < m) {
        if (heard.at(i) == line.at(j)) {
            // A match closes the open stretch, so a span never reaches across an equal word.
            flush();
            ++i;
            ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            // On a tie the heard word is passed over first. Both sides gather in the same span
            // until the next match, which pairs a replaced word with what was heard for it.
            heardSide.append(heard.at(i++));
        } else {
            lineSide.append(line.at(j++));
        }
    }
    // One list has run out; what is left of the other belongs to the last span.
    while (i < n)
        heardSide.append(heard.at(i++));
    while (j < m)
        lineSide.append(line.at(j++));
    flush();
    return matched;
}

// A null `only` takes every song. Cues win over the library, and the first cue of an id wins over
// later ones. A song without enabled text lines still gets an entry, with an empty list.
QHash<QString, QStringList> songLinesByKey(const QList<Cue> &cues,
                                           const QList<LibraryEntry> &library,
                                           const QSet<QString> *only)
{
    QHash<QString, QStringList> table;
    QSet<QString> cueIds;
    for (const Cue &cue : cues) {
        // Noted before the kind test, so a cue of any kind hides the library entry with the same
        // id.
        cueIds.insert(cue.id);
        if (cue.kind != CueKind::song || table.contains(cue.id) || (only && !only->contains(cue.id)))
            continue;
        appendEnabledLines(table[cue.id], cue.slides);
    }
    for (const LibraryEntry &entry : library) {
        if (entry.kind != CueKind::song || cueIds.contains(entry.id) || table.contains(entry.id)
            || (only && !only->contains(entry.id)))
            continue;
        appendEnabledLines(table[entry.id], entry.effectiveSlides());
    }
    return table;
}

SoundsLikeTable deriveSoundsLikeLessons(const QList<QPair<SongLesson, double>> &lessons,
                                        const QHash<QString, QStringList> &linesByKey,
                                        const SongLessonParams &params)
{
    struct SongWords
    {
        QSet<QString> vocabulary;
        QList<QStringList> lines;
    };
    // Each song's lines are folded once, at its first lesson, and reused for the later ones.
    QHash<QString, SongWords> songs;
    QMap<QString, QMap<QString, double>> totals; // line word -> heard phrase -> weight
    for (const auto &[lesson, weight] : lessons) {
        const auto lines = linesByKey.constFind(lesson.songKey);
        if (lines == linesByKey.constEnd())
            continue;
        auto song = songs.find(lesson.songKey);
        if (song == songs.end()) {
            SongWords made;
            for (const QString &text : lines.value()) {
                const QStringList words = soundsLikeWords(text);
                for (const QString &w : words)
                    made.vocabulary.insert(w);
                // Lines under three words are not aligned, but their words still count as
                // vocabulary.
                if (words.size() >= 3)
                    made.lines.append(words);
            }
            song = songs.insert(lesson.songKey, made);
        }
        const QStringList heard = soundsLikeWords(lesson.heard);
        if (heard.size() < 3 || song->lines.isEmpty())
            continue;
        int best = 1;
        QList<QPair<QString, QString>> candidates;
        for (const QStringList &line : std::as_const(song->lines)) {
            QList<WordSpan> spans;
            const int n = alignWordSpans(heard, line, &spans);
            // A line needs at least two matched words and strictly more than the best so far, so
            // the earliest of equally good lines supplies the candidates.
            if (n < 2 || n <= best)
                continue;
            best = n;
            candidates.clear();
            for (const WordSpan &span : std::as_const(spans)) {
                // Only a single line word heard as one to three words is a usable replacement.
                if (span.second.size() != 1 || span.first.isEmpty() || span.first.size() > 3)
                    continue;
                const QString &word = span.second.first();
                if (word.size() <= 3 || isFillerWord(word) || isStopWord(word))
                    continue;
                const QString phrase = span.first.join(QLatin1Char(' '));
                if (phrase == word)
                    continue;
                // A single heard word that the song itself contains may be a correct hearing of
                // another place, so it is not taken as a mishearing.
                if (span.first.size() == 1 && song->vocabulary.contains(phrase))
                    continue;
                if (std::all_of(span.first.cbegin(), span.first.cend(), isStopWord))
                    continue;
                candidates.append({word, phrase});
            }
        }
        for (const auto &[word, phrase] : std::as_const(candidates))
            totals[word][phrase] += weight;
    }
    SoundsLikeTable table;
    for (auto word = totals.cbegin(); word != totals.cend(); ++word) {
        QStringList phrases;
        for (auto phrase = word->cbegin(); phrase != word->cend(); ++phrase) {
            // The slack absorbs rounding: ten weights of 0.1 add up to slightly less than 1.0 and
            // would otherwise miss a minimum of 1.0.
            if (phrase.value() >= params.minSoundsLikeWeight - 1e-9)
                phrases.append(phrase.key());
        }
        if (!phrases.isEmpty())
            table.insert(word.key(), phrases); // QMap keys come sorted
    }
    return table;
}

CompiledSongLessons compileSongLessons(const QList<SongLesson> &lessons, const QList<Cue> &cues,
                                       const QList<LibraryEntry> &library, const QDateTime &now,
                                       const SongLessonParams &params)
{
    // Untouched lessons count only for songs that also have a positive lesson from another source.
    // The keys are gathered in a pass of their own so that the order of the lessons does not
    // matter.
    QSet<QString> backed;
    for (const SongLesson &lesson : lessons) {
        if (!lesson.negative && lesson.source != LessonSource::untouched)
            backed.insert(lesson.songKey);
    }
    QList<Kept> kept;
    for (const SongLesson &lesson : lessons) {
        if (lesson.source == LessonSource::untouched
            && (lesson.negative || !backed.contains(lesson.songKey)))
            continue;
        double ageDays = 0.0;
        // A lesson dated after `now` counts as new, as does one without a valid time.
        if (lesson.at.isValid() && now.isValid())
            ageDays = std::max<qint64>(0, lesson.at.msecsTo(now)) / 1000.0 / 86400.0;
        // With a half-life of 30 days, an accepted suggestion 60 days old weighs 0.25 * 0.5 =
        // 0.125.
        const double weight = std::pow(0.5, ageDays / params.halfLifeDays) * sourceWeight(lesson.source);
        if (params.minWeight > weight)
            continue;
        QStringList words = lessonWords(lesson.heard);
        if (words.size() < 2)
            continue;
        kept.append({lesson, std::move(words), weight});
    }

    using Group = std::tuple<QString, bool, QString>;
    // The sums must be complete before any weight changes, so that each lesson of a group shrinks
    // by the same factor. With a cap of 1.0, three lessons of 0.5 from one service sum to 1.5 and
    // drop to a third each. Positive and negative lessons are capped apart.
    QMap<Group, double> sums;
    for (const Kept &k : std::as_const(kept))
        sums[{k.lesson.songKey, k.lesson.negative, k.lesson.serviceID}] += k.weight;
    for (Kept &k : kept) {
        const double sum = sums.value({k.lesson.songKey, k.lesson.negative, k.lesson.serviceID});
        if (sum > params.serviceCap)
            k.weight *= params.serviceCap / sum;
    }

    CompiledSongLessons compiled;
    compiled.positiveRules = clustersOf(kept, false, params.songCap);
    compiled.negativeRules = clustersOf(kept, true, params.songCap);

    QList<QPair<SongLesson, double>> explicitLessons;
    QSet<QString> keys;
    for (const Kept &k : std::as_const(kept)) {
        if (!k.lesson.negative && k.lesson.source != LessonSource::untouched) {
            explicitLessons.append({k.lesson, k.weight});
            // The keys limit the line lookup to songs that have such a lesson.
            keys.insert(k.lesson.songKey);
        }
    }
    if (!explicitLessons.isEmpty())
        compiled.phraseCorrections = deriveSoundsLikeLessons(
                explicitLessons, songLinesByKey(cues, library, &keys), params);

    // The limits used here travel with the result, so its reader need not have the parameters.
    compiled.halfLifeDays = params.halfLifeDays;
    compiled.sameTextCap = params.serviceCap;
    compiled.songRuleCap = params.songCap;
    compiled.boostCap = params.positiveBonusCap;
    compiled.penaltyCap = params.negativePenaltyCap;
    compiled.penaltyCoverage = params.negativeMinCoverage;
    compiled.minRuleWords = params.minMatchedWords;
    compiled.minLessonWeight = params.minWeight;
    compiled.phraseWeight = params.minSoundsLikeWeight;
    // Counts the lessons that were kept, positive and negative, not those passed in.
    compiled.lessonCount = int(kept.size());
    return compiled;
}

} // namespace qiv
