#include "detection/lyrics/lyricscorer.h"

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

const WordFrequencyTable *builtinWordTable()
{
    static const WordFrequencyTable table = loadWordFrequency();
    return &table;
}

// The pool's string equal to `text` (added when new), so that the songs of a library share
// one copy of each word and word pair; `text` itself without a pool.
QString interned(QSet<QString> *pool, QString text)
{
    return pool ? *pool->insert(std::move(text)) : text;
}

void addLineWords(const QString &line, QSet<QString> &words, QSet<QString> &pairs,
                  QSet<QString> *pool)
{
    QStringList lw = lyricWords(line);
    for (QString &w : lw) {
        w = interned(pool, std::move(w));
        words.insert(w);
    }
    for (qsizetype i = 0; i + 1 < lw.size(); ++i)
        pairs.insert(interned(pool, lw.at(i) + QLatin1Char(' ') + lw.at(i + 1)));
}

void addSlideWords(const QList<Slide> &slides, QSet<QString> &words, QSet<QString> &pairs,
                   QSet<QString> *pool = nullptr)
{
    for (const Slide &slide : slides) {
        if (slide.kind != SlideKind::text || slide.disabled)
            continue;
        for (const QString &line : slide.lines)
            addLineWords(line, words, pairs, pool);
    }
}

// Changes whenever the text a library song's slides are built from changes.
size_t songFingerprint(const LibraryEntry &entry)
{
    size_t seed = qHash(entry.rev);
    seed = qHashMulti(seed, entry.arrangement);
    for (const SongSection &section : entry.sections)
        seed = qHashMulti(seed, section.id, section.lines);
    return seed;
}

double pairWeight(LyricScorer &scorer, const QString &pair)
{
    const qsizetype blank = pair.indexOf(QLatin1Char(' '));
    const QString left = pair.left(blank);
    const QString right = pair.mid(blank + 1);
    return (scorer.wordWeight(right) + scorer.wordWeight(left)) * 0.5;
}

} // namespace

LyricScorer::LyricScorer()
    : LyricScorer(LyricScorerSettings())
{ }

LyricScorer::LyricScorer(const LyricScorerSettings &settings, const WordFrequencyTable *table)
    : m_settings(settings)
    , m_wordTable(table ? table : builtinWordTable())
{ }

void LyricScorer::rebuild(const Presentation &presentation, const QList<LibraryEntry> &library)
{
    rebuild(presentation.cues, library);
}

void LyricScorer::rebuild(const QList<Cue> &runningOrder, const QList<LibraryEntry> &library)
{
    QSet<QString> runningIds;
    QList<LyricSong> songs;
    size_t content = 0;
    for (int i = 0; i < runningOrder.size(); ++i) {
        const Cue &cue = runningOrder.at(i);
        runningIds.insert(cue.id);
        if (cue.kind != CueKind::song)
            continue;
        content = qHashMulti(content, i, cue.id);
        for (const Slide &slide : cue.slides) {
            if (slide.kind == SlideKind::text && !slide.disabled)
                content = qHashMulti(content, slide.lines);
        }
        LyricSong song;
        song.cueIndex = i;
        song.key = cue.id;
        addSlideWords(cue.slides, song.words, song.pairs);
        if (!song.words.isEmpty())
            songs.append(std::move(song));
    }
    const int planSongs = int(songs.size());

    // The library part of the index stays as it is while neither the library songs nor the
    // number of songs before them changed.
    QList<LibrarySignature> signature;
    QList<const LibraryEntry *> entries;
    for (int p = 0; p < library.size(); ++p) {
        const LibraryEntry &entry = library.at(p);
        if (entry.kind == CueKind::song && !runningIds.contains(entry.id)) {
            signature.append({-2 - p, entry.id, songFingerprint(entry)});
            content = qHashMulti(content, signature.last().cueIndex, signature.last().key,
                                 signature.last().fingerprint);
            entries.append(&entry);
        }
    }
    if (m_libraryPart.offset != planSongs || m_libraryPart.signature != signature) {
        if (m_libraryPart.offset != planSongs || !updateLibraryPart(signature, entries))
            rebuildLibraryPart(planSongs, signature, entries);
    }

    // The plan's songs are indexed beside the library part, which is never copied.
    QHash<QString, int> counts;
    QHash<int, QStringList> byLength;
    QHash<QString, QList<int>> wordPostings;
    QHash<QString, QList<int>> pairPostings;
    for (int i = 0; i < planSongs; ++i) {
        for (const QString &w : songs.at(i).words) {
            if (++counts[w] == 1 && !m_libraryPart.counts.contains(w))
                byLength[int(w.size())].append(w);
            wordPostings[w].append(i);
        }
        for (const QString &p : songs.at(i).pairs)
            pairPostings[p].append(i);
    }
    songs.append(m_libraryPart.songs);

    double average = 1.0;
    if (m_wordTable && m_wordTable->averageWords > 0) {
        average = m_wordTable->averageWords;
    } else if (!songs.isEmpty()) {
        double total = 0;
        for (const LyricSong &song : std::as_const(songs))
            total += double(song.words.size());
        average = total / double(songs.size());
    }
    for (LyricSong &song : songs)
        song.lengthFactor = 2.2 / ((double(song.words.size()) / average * 0.75 + 0.25) * 1.2 + 1.0);

    m_indexedSongs = std::move(songs);
    m_planCounts = std::move(counts);
    m_planWordsByLength = std::move(byLength);
    m_planWordPostings = std::move(wordPostings);
    m_planPairPostings = std::move(pairPostings);
    m_contentFingerprint = qHashMulti(content, planSongs, signature.size());
    m_nearWordCache.clear();
    m_weightCache.clear();
    m_sameSongCache.clear();
    m_streakSong = -1;
    m_streakCount = 0;
    attachLessons();
}

void LyricScorer::adoptIndex(LyricScorer &&built)
{
    m_indexedSongs = std::move(built.m_indexedSongs);
    m_planCounts = std::move(built.m_planCounts);
    m_planWordsByLength = std::move(built.m_planWordsByLength);
    m_planWordPostings = std::move(built.m_planWordPostings);
    m_planPairPostings = std::move(built.m_planPairPostings);
    m_contentFingerprint = built.m_contentFingerprint;
    m_libraryWords = std::move(built.m_libraryWords);
    m_libraryPart = std::move(built.m_libraryPart);
    m_nearWordCache.clear();
    m_weightCache.clear();
    m_sameSongCache.clear();
    m_streakSong = -1;
    m_streakCount = 0;
    attachLessons();
}

int LyricScorer::songCount(const QString &word) const
{
    return m_planCounts.value(word, 0) + m_libraryPart.counts.value(word, 0);
}

template<typename Visit>
void LyricScorer::forEachPosting(const QHash<QString, QList<int>> &plan,
                                 const QHash<QString, QList<int>> &library, const QString &key,
                                 Visit visit) const
{
    for (const auto *postings : {&plan, &library}) {
        const auto it = postings->constFind(key);
        if (it == postings->constEnd())
            continue;
        for (int song : it.value())
            visit(song);
    }
}

bool LyricScorer::updateLibraryPart(const QList<LibrarySignature> &signature,
                                    const QList<const LibraryEntry *> &entries)
{
    // Only the text of some songs changed: those songs are re-read and their words moved in
    // the postings. Any other change (songs added, removed, moved, emptied) rebuilds.
    LibraryPart &part = m_libraryPart;
    if (part.signature.size() != signature.size())
        return false;
    for (qsizetype i = 0; i < signature.size(); ++i) {
        if (part.signature.at(i).cueIndex != signature.at(i).cueIndex
            || part.signature.at(i).key != signature.at(i).key)
            return false;
    }
    struct Change
    {
        qsizetype candidate;
        QSet<QString> words;
        QSet<QString> pairs;
    };
    QList<Change> changes;
    for (qsizetype i = 0; i < signature.size(); ++i) {
        if (part.signature.at(i).fingerprint == signature.at(i).fingerprint)
            continue;
        Change change{i, {}, {}};
        addSlideWords(entries.at(i)->effectiveSlides(), change.words, change.pairs);
        if (part.positions.at(i) < 0 || change.words.isEmpty())
            return false;
        changes.append(std::move(change));
    }

    auto insertSorted = [](QList<int> &list, int position) {
        list.insert(std::lower_bound(list.begin(), list.end(), position) - list.begin(), position);
    };
    for (const Change &change : std::as_const(changes)) {
        const int position = part.positions.at(change.candidate);
        LyricSong &song = part.songs[position - part.offset];
        for (const QString &w : std::as_const(song.words)) {
            if (change.words.contains(w))
                continue;
            if (--part.counts[w] == 0) {
                part.counts.remove(w);
                part.byLength[int(w.size())].removeOne(w);
            }
            QList<int> &list = part.wordPostings[w];
            list.removeOne(position);
            if (list.isEmpty())
                part.wordPostings.remove(w);
        }
        for (const QString &w : change.words) {
            if (song.words.contains(w))
                continue;
            if (++part.counts[w] == 1)
                part.byLength[int(w.size())].append(w);
            insertSorted(part.wordPostings[w], position);
        }
        for (const QString &p : std::as_const(song.pairs)) {
            if (change.pairs.contains(p))
                continue;
            QList<int> &list = part.pairPostings[p];
            list.removeOne(position);
            if (list.isEmpty())
                part.pairPostings.remove(p);
        }
        for (const QString &p : change.pairs) {
            if (!song.pairs.contains(p))
                insertSorted(part.pairPostings[p], position);
        }
        song.words = change.words;
        song.pairs = change.pairs;
        m_libraryWords.insert(song.key,
                              {signature.at(change.candidate).fingerprint, song.words, song.pairs});
    }
    part.signature = signature;
    return true;
}

void LyricScorer::rebuildLibraryPart(int offset, const QList<LibrarySignature> &signature,
                                     const QList<const LibraryEntry *> &entries)
{
    LibraryPart part;
    part.offset = offset;
    part.signature = signature;
    QHash<QString, CachedSongWords> libraryWords;
    libraryWords.reserve(entries.size());
    QSet<QString> strings;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const LibrarySignature &sig = signature.at(i);
        LyricSong song;
        song.cueIndex = sig.cueIndex;
        song.key = sig.key;
        const auto cached = m_libraryWords.constFind(sig.key);
        if (cached != m_libraryWords.constEnd() && cached->fingerprint == sig.fingerprint) {
            song.words = cached->words;
            song.pairs = cached->pairs;
        } else {
            addSlideWords(entries.at(i)->effectiveSlides(), song.words, song.pairs, &strings);
        }
        libraryWords.insert(sig.key, {sig.fingerprint, song.words, song.pairs});
        if (song.words.isEmpty()) {
            part.positions.append(-1);
            continue;
        }
        const int position = offset + int(part.songs.size());
        part.positions.append(position);
        for (const QString &w : std::as_const(song.words)) {
            if (++part.counts[w] == 1)
                part.byLength[int(w.size())].append(w);
            part.wordPostings[w].append(position);
        }
        for (const QString &p : std::as_const(song.pairs))
            part.pairPostings[p].append(position);
        part.songs.append(std::move(song));
    }
    m_libraryPart = std::move(part);
    m_libraryWords = std::move(libraryWords);
}

QHash<QString, QStringList> LessonTables::mergedSoundsLike(
        const QHash<QString, QStringList> &base) const
{
    QHash<QString, QStringList> merged = base;
    for (auto it = phraseCorrections.cbegin(); it != phraseCorrections.cend(); ++it) {
        QStringList &phrases = merged[it.key()];
        for (const QString &phrase : it.value()) {
            if (!phrases.contains(phrase))
                phrases.append(phrase);
        }
    }
    return merged;
}

void LyricScorer::applyLessons(const LessonTables &tables)
{
    m_lessons = tables;
    attachLessons();
}

void LyricScorer::attachLessons()
{
    m_positiveBySong.clear();
    m_negativeBySong.clear();
    if (m_lessons.positiveRules.isEmpty() && m_lessons.negativeRules.isEmpty())
        return;
    for (int i = 0; i < m_indexedSongs.size(); ++i) {
        const QString &key = m_indexedSongs.at(i).key;
        const auto pos = m_lessons.positiveRules.constFind(key);
        if (pos != m_lessons.positiveRules.constEnd())
            m_positiveBySong.insert(i, pos.value());
        const auto neg = m_lessons.negativeRules.constFind(key);
        if (neg != m_lessons.negativeRules.constEnd())
            m_negativeBySong.insert(i, neg.value());
    }
}

double LyricScorer::wordWeight(const QString &word)
{
    const auto cached = m_weightCache.constFind(word);
    if (cached != m_weightCache.constEnd())
        return cached.value();
    double weight = 0.0;
    if (!isFillerWord(word)) {
        const double n = double(m_indexedSongs.size());
        const double s = m_wordTable ? double(m_wordTable->songs) : 0.0;
        const double t = m_wordTable ? double(m_wordTable->df.value(word, 0)) : 0.0;
        const double c = double(songCount(word));
        weight = std::max(0.0, std::log((n + s) / (t + c + 1.0)) - m_settings.rarityOffset);
        if (!std::isfinite(weight))
            weight = 0.0;
    }
    m_weightCache.insert(word, weight);
    return weight;
}

void LyricScorer::hear(const QString &line, const QDateTime &time)
{
    const QStringList words = lyricWords(line);
    if (words.isEmpty())
        return;
    m_history.append({time, words});
    const qint64 window = qint64(m_settings.historySeconds * 1000.0);
    m_history.removeIf([&](const HeardLine &entry) { return entry.time.msecsTo(time) > window; });
}

bool LyricScorer::inPlan(const LyricSong &song) const
{
    return planCues.isEmpty() ? song.cueIndex >= 0 : planCues.contains(song.cueIndex);
}

SongPlacement LyricScorer::placeInSong(int currentCue, const QDateTime &now, double ratio,
                                       int expectedCue)
{
    SongPlacement result;
    const qint64 window = qint64(m_settings.historySeconds * 1000.0);
    QStringList words;
    for (const HeardLine &entry : std::as_const(m_history)) {
        if (entry.time.msecsTo(now) <= window)
            words.append(entry.words);
    }
    if (words.isEmpty() || m_indexedSongs.isEmpty()) {
        m_streakSong = -1;
        m_streakCount = 0;
        return result;
    }
    const Ranking ranking = rankSongs(words, expectedCue);
    const int g = ranking.first().first;
    const double h = ranking.first().second;
    double l = 0.0;
    for (qsizetype i = 1; i < ranking.size(); ++i) {
        if (!sameSong(ranking.at(i).first, g)) {
            l = ranking.at(i).second;
            break;
        }
    }
    int m = -1;
    if (currentCue != -1) {
        for (int i = 0; i < m_indexedSongs.size(); ++i) {
            if (m_indexedSongs.at(i).cueIndex == currentCue) {
                m = i;
                break;
            }
        }
    }
    double c = ratio > 0 ? ratio : m_settings.leadRatio;
    if (m >= 0)
        c = std::max(c, m_settings.currentSongRatio);
    const LyricSong &topSong = m_indexedSongs.at(g);
    double floor = m_settings.minScore;
    if (expectedCue >= 0 && topSong.cueIndex == expectedCue && inPlan(topSong) && preferExpected)
        floor = std::min(floor, expectedMinScore);
    const bool wins = h >= floor && h >= std::max(1e-9, l) * c;

    result.topCueIndex = topSong.cueIndex;
    result.topScore = h;
    result.runnerUpScore = l;
    result.lead = h > 0 ? h / (std::max(0.0, l) + h) : 0.0;
    for (qsizetype i = 0; i < ranking.size() && i < 3; ++i)
        result.top.append({m_indexedSongs.at(ranking.at(i).first).cueIndex, ranking.at(i).second});

    if (m >= 0 && (g == m || sameSong(g, m)) && h >= m_settings.minScore) {
        m_streakSong = -1;
        m_streakCount = 0;
        result.verdict = 1;
        result.cueIndex = currentCue;
        return result;
    }
    if (!wins) {
        m_streakSong = -1;
        m_streakCount = 0;
        return result;
    }
    if (m_streakSong == -1)
        m_streakCount = 1;
    else if (m_streakSong == g || sameSong(m_streakSong, g))
        ++m_streakCount;
    else
        m_streakCount = 1;
    m_streakSong = g;

    int needed = m_settings.newSongStreak;
    if (m >= 0)
        needed = m_settings.currentSongStreak;
    else if (h >= m_settings.strongScore && h >= std::max(1e-9, l) * m_settings.strongRatio)
        needed = 1;
    if (m_streakCount < needed)
        return result;

    m_streakSong = -1;
    m_streakCount = 0;
    result.verdict = 2;
    result.cueIndex = topSong.cueIndex;
    if (!inPlan(topSong)) {
        // A library copy of a song of the plan confirms the plan's cue.
        for (int i = 0; i < m_indexedSongs.size(); ++i) {
            if (inPlan(m_indexedSongs.at(i)) && sameSong(i, g)) {
                result.cueIndex = m_indexedSongs.at(i).cueIndex;
                break;
            }
        }
    }
    return result;
}

LyricScorer::Ranking LyricScorer::rankSongs(const QStringList &words, int expectedCue)
{
    const QSet<QString> heard(words.cbegin(), words.cend());
    QSet<QString> heardPairs;
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        heardPairs.insert(words.at(i) + QLatin1Char(' ') + words.at(i + 1));

    // Dense sums over the indexed songs, with the songs touched in the order first touched.
    const size_t songCount = size_t(m_indexedSongs.size());
    m_sheet.assign(songCount, 0.0);
    m_sheetUsed.assign(songCount, 0);
    m_sheetTouched.clear();
    const auto add = [this](int song, double value) {
        if (!m_sheetUsed[size_t(song)]) {
            m_sheetUsed[size_t(song)] = 1;
            m_sheetTouched.push_back(song);
        }
        m_sheet[size_t(song)] += value;
    };
    QSet<int> credited;
    for (const QString &w : heard) {
        const double b = wordWeight(w);
        forEachPosting(m_planWordPostings, m_libraryPart.wordPostings, w,
                       [&](int song) { add(song, b); });
        if (w.size() >= 5 && this->songCount(w) == 0) {
            credited.clear();
            for (const QString &v : nearWords(w)) {
                forEachPosting(m_planWordPostings, m_libraryPart.wordPostings, v, [&](int song) {
                    if (credited.contains(song))
                        return;
                    credited.insert(song);
                    add(song, b * 0.6);
                });
            }
        }
    }
    for (const QString &p : heardPairs) {
        double weight = -1.0;
        forEachPosting(m_planPairPostings, m_libraryPart.pairPostings, p, [&](int song) {
            if (weight < 0)
                weight = pairWeight(*this, p);
            add(song, weight);
        });
    }
    const QHash<int, double> adjust = lessonAdjustments(heard, heardPairs);
    for (auto it = adjust.cbegin(); it != adjust.cend(); ++it) {
        if (m_sheetUsed[size_t(it.key())])
            m_sheet[size_t(it.key())] = std::max(0.0, m_sheet[size_t(it.key())] + it.value());
        else if (it.value() > 0)
            add(it.key(), it.value());
    }

    Ranking ranking;
    ranking.reserve(qsizetype(m_sheetTouched.size()));
    for (const int index : m_sheetTouched) {
        const LyricSong &song = m_indexedSongs.at(index);
        double factor = 1.0;
        if (inPlan(song)) {
            factor = m_settings.planBoost;
            if (expectedCue >= 0 && song.cueIndex == expectedCue && preferExpected)
                factor = std::max(expectedBoost, m_settings.planBoost);
        }
        ranking.append({index, song.lengthFactor * m_sheet[size_t(index)] * factor});
    }
    const auto higher = [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    };
    // Only the head is read: the top song, the first other song after it and the top three.
    constexpr qsizetype head = 8;
    if (ranking.size() > head) {
        std::partial_sort(ranking.begin(), ranking.begin() + head, ranking.end(), higher);
        bool other = false;
        for (qsizetype i = 1; i < head && !other; ++i)
            other = !sameSong(ranking.at(i).first, ranking.first().first);
        if (other)
            ranking.resize(head);
        else
            std::sort(ranking.begin(), ranking.end(), higher);
    } else {
        std::sort(ranking.begin(), ranking.end(), higher);
    }
    if (ranking.isEmpty() && !m_indexedSongs.isEmpty())
        ranking.append({0, 0.0});
    return ranking;
}

QHash<int, double> LyricScorer::lessonAdjustments(const QSet<QString> &heard,
                                                  const QSet<QString> &heardPairs)
{
    QHash<int, double> adjust;
    if (m_positiveBySong.isEmpty() && m_negativeBySong.isEmpty())
        return adjust;
    for (auto it = m_positiveBySong.cbegin(); it != m_positiveBySong.cend(); ++it) {
        const LyricSong &song = m_indexedSongs.at(it.key());
        double best = 0.0;
        for (const LessonRule &rule : it.value()) {
            int t = 0;
            double sum = 0.0;
            for (const QString &w : rule.words) {
                if (song.words.contains(w))
                    continue;
                const double weight = heard.contains(w) ? wordWeight(w) : 0.0;
                if (weight > 0) {
                    ++t;
                    sum += weight;
                }
            }
            int n = 0;
            for (const QString &p : rule.pairs) {
                if (!heardPairs.contains(p) || song.pairs.contains(p))
                    continue;
                const qsizetype blank = p.indexOf(QLatin1Char(' '));
                if (song.words.contains(p.left(blank)) && song.words.contains(p.mid(blank + 1)))
                    continue;
                ++n;
                sum += pairWeight(*this, p);
            }
            if (t >= m_lessons.minRuleWords || n > 0)
                best = std::max(best,
                                std::min(sum, m_lessons.boostCap) * std::min(rule.weight, 1.0));
        }
        if (best > 0)
            adjust[it.key()] += best / std::max(1e-9, song.lengthFactor);
    }
    for (auto it = m_negativeBySong.cbegin(); it != m_negativeBySong.cend(); ++it) {
        const LyricSong &song = m_indexedSongs.at(it.key());
        double best = 0.0;
        for (const LessonRule &rule : it.value()) {
            double total = 0.0;
            int heardCount = 0;
            double heardSum = 0.0;
            double inSong = 0.0;
            for (const QString &w : rule.words) {
                const double u = wordWeight(w);
                if (u <= 0)
                    continue;
                total += u;
                if (heard.contains(w)) {
                    ++heardCount;
                    heardSum += u;
                    if (song.words.contains(w))
                        inSong += u;
                }
            }
            if (total > 0 && heardCount >= m_lessons.minRuleWords
                && heardSum / total >= m_lessons.penaltyCoverage) {
                for (const QString &p : rule.pairs) {
                    if (heardPairs.contains(p) && song.pairs.contains(p))
                        inSong += pairWeight(*this, p);
                }
                best = std::max(best, std::min(inSong, m_lessons.penaltyCap)
                                              * std::min(rule.weight, 1.0));
            }
        }
        if (best > 0)
            adjust[it.key()] -= best;
    }
    return adjust;
}

QStringList LyricScorer::nearWords(const QString &word)
{
    const auto cached = m_nearWordCache.constFind(word);
    if (cached != m_nearWordCache.constEnd())
        return cached.value();
    QStringList near;
    for (int length = int(word.size()) - 1; length <= int(word.size()) + 1; ++length) {
        for (const auto *byLength : {&m_libraryPart.byLength, &m_planWordsByLength}) {
            const auto bucket = byLength->constFind(length);
            if (bucket == byLength->constEnd())
                continue;
            for (const QString &v : bucket.value()) {
                if (oneEditApart(word, v))
                    near.append(v);
            }
        }
    }
    m_nearWordCache.insert(word, near);
    return near;
}

bool LyricScorer::sameSong(int a, int b) const
{
    const LyricSong &x = m_indexedSongs.at(a);
    const LyricSong &y = m_indexedSongs.at(b);
    if (x.cueIndex == y.cueIndex)
        return true;
    // At most the smaller set is shared: below half the larger one, no overlap reaches 0.5.
    if (std::min(x.words.size(), y.words.size()) * 2 < std::max(x.words.size(), y.words.size()))
        return false;
    const quint64 key = (quint64(quint32(std::min(a, b))) << 32) | quint32(std::max(a, b));
    const auto cached = m_sameSongCache.constFind(key);
    if (cached != m_sameSongCache.constEnd())
        return cached.value();
    const QSet<QString> &small = x.words.size() <= y.words.size() ? x.words : y.words;
    const QSet<QString> &large = x.words.size() <= y.words.size() ? y.words : x.words;
    int shared = 0;
    for (const QString &w : small) {
        if (large.contains(w))
            ++shared;
    }
    const qsizetype united = x.words.size() + y.words.size() - shared;
    const bool same = double(shared) / double(std::max<qsizetype>(1, united)) >= 0.5;
    m_sameSongCache.insert(key, same);
    return same;
}

void LyricScorer::reset()
{
    m_history.clear();
    m_streakSong = -1;
    m_streakCount = 0;
}

QString LyricScorer::songKeyOf(int cueIndex) const
{
    for (const LyricSong &song : m_indexedSongs) {
        if (song.cueIndex == cueIndex)
            return song.key;
    }
    return {};
}

QList<int> LyricScorer::cueIndicesOf(const QString &key) const
{
    QList<int> out;
    for (const LyricSong &song : m_indexedSongs) {
        if (song.key == key)
            out.append(song.cueIndex);
    }
    return out;
}

void LyricScorer::setPlanSongs(const QStringList &keys)
{
    planCues.clear();
    for (const QString &key : keys) {
        for (int cueIndex : cueIndicesOf(key))
            planCues.insert(cueIndex);
    }
    if (planCues.isEmpty())
        planCues.insert(-999);
}

bool oneEditApart(const QString &a, const QString &b)
{
    const qsizetype la = a.size();
    const qsizetype lb = b.size();
    if (std::abs(la - lb) > 1)
        return false;
    if (la == lb) {
        int differences = 0;
        for (qsizetype i = 0; i < la; ++i) {
            if (a.at(i) != b.at(i) && ++differences > 1)
                return false;
        }
        return true;
    }
    const QString &longer = la > lb ? a : b;
    const QString &shorter = la > lb ? b : a;
    qsizetype i = 0;
    qsizetype j = 0;
    bool skipped = false;
    while (i < longer.size() && j < shorter.size()) {
        if (longer.at(i) == shorter.at(j)) {
            ++i;
            ++j;
        } else {
            if (skipped)
                return false;
            skipped = true;
            ++i;
        }
    }
    return true;
}

double confidenceToVoteRatio(double confidence)
{
    const double x = std::clamp(confidence, 0.2, 0.9);
    return std::max(x * 1.6 / (1.0 - x), 1.3);
}

} // namespace qiv
