/*
 * Recognises which song is being sung from lines of heard words. rebuild indexes the plan's songs
 * and the library's songs as sorted word and pair ids, hear collects recent lines, and placeInSong
 * ranks the songs and decides whether to hold, confirm or wait. Song positions run through the
 * plan's songs first and the library's after them. Caches, lessons and the streak refer to these
 * positions, so every change of the index has to clear or rebuild them.
 */
#include "detection/lyrics/lyricscorer.h"

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

// Loaded on the first call and kept until the program ends, so scorers can hold the plain pointer.
const WordFrequencyTable *builtinWordTable()
{
    static const WordFrequencyTable table = loadWordFrequency();
    return &table;
}

// A song's words as ids (`id` gives them, or -1 to leave a word out), ascending and distinct,
// and the pairs of words that follow each other in a line.
template<typename IdOf>
void songTerms(const QList<Slide> &slides, IdOf id, std::vector<quint32> &words,
               std::vector<quint64> &pairs, int wordBits)
{
    // Two ids share one 64-bit pair, the left word above the right one. A word whose id needs more
    // than wordBits bits still counts as a word but enters no pair.
    const qint64 pairLimit = qint64(1) << wordBits;
    for (const Slide &slide : slides) {
        if (slide.kind != SlideKind::text || slide.disabled)
            continue;
        for (const QString &line : slide.lines) {
            // Starts anew in each line, so no pair joins the end of a line to the start of the
            // next.
            qint64 previous = -1;
            for (const QString &w : lyricWords(line)) {
                const qint64 current = id(w);
                if (current >= 0)
                    words.push_back(quint32(current));
                if (previous >= 0 && current >= 0 && previous < pairLimit && current < pairLimit)
                    pairs.push_back((quint64(previous) << wordBits) | quint64(current));
                // A word that was left out passes on -1 and breaks the chain: its neighbours do
                // not become a pair.
                previous = current;
            }
        }
    }
    // Later steps rely on the ascending order: hasWord searches it by halves and sameSong walks
    // two lists in step.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
}

// Changes whenever the text a library song's slides are built from changes.
size_t songFingerprint(const LibraryEntry &entry)
{
    // Each hash seeds the next, so the order of the sections counts as well as their text.
    size_t seed = qHash(entry.rev);
    seed = qHashMulti(seed, entry.arrangement);
    for (const SongSection &section : entry.sections)
        seed = qHashMulti(seed, section.id, section.lines);
    return seed;
}

// The mean of both word weights; 4 and 2 give 3. A filler word weighs 0, so a pair with one counts
// half of its other word. The two words must be separated by a blank.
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

// The table is held by pointer and must outlive the scorer; without one the built-in table is
// used.
LyricScorer::LyricScorer(const LyricScorerSettings &settings, const WordFrequencyTable *table)
    : m_settings(settings)
    , m_wordTable(table ? table : builtinWordTable())
{ }

void LyricScorer::rebuild(const Presentation &presentation, const QList<LibraryEntry> &library)
{
    rebuild(presentation.cues, library);
}

// Builds the index in an order that matters: first the library part, because its word ids come
// first, then the plan's songs on top of it, then the length factors over both. Positions and ids
// from before the call are void afterwards.
void LyricScorer::rebuild(const QList<Cue> &runningOrder, const QList<LibraryEntry> &library)
{
    QSet<QString> runningIds;
    for (const Cue &cue : runningOrder)
        runningIds.insert(cue.id);

    // The library part of the index stays as it is while the library songs did not change.
    QList<LibrarySignature> signature;
    QList<const LibraryEntry *> entries;
    size_t content = 0;
    for (int p = 0; p < library.size(); ++p) {
        const LibraryEntry &entry = library.at(p);
        // A library song that is also in the running order is left out here, so it is not ranked
        // twice.
        if (entry.kind == CueKind::song && !runningIds.contains(entry.id)) {
            // Library songs get negative cue indices from -2 downwards: entry 0 is -2 and entry 3
            // is -5. The value -1 stays free to mean no cue.
            signature.append({-2 - p, entry.id, songFingerprint(entry)});
            entries.append(&entry);
        }
    }
    if (!m_libraryPart || m_libraryPart->signature != signature)
        rebuildLibraryPart(signature, entries);
    const LibraryPart &part = *m_libraryPart;

    // The plan's songs are indexed beside the library part, with ids of their own for the
    // words the library does not have.
    QHash<QString, quint32> planIds;
    QStringList planWords;
    // Plan words missing from the library are numbered after its last id: with 5000 library words
    // the first new one gets 5000. wordOf separates the two lists at the same border.
    const auto planId = [&](const QString &w) -> qint64 {
        const auto known = part.ids.constFind(w);
        if (known != part.ids.constEnd())
            return *known;
        const auto it = planIds.constFind(w);
        if (it != planIds.constEnd())
            return *it;
        const quint32 id = quint32(part.words.size() + planWords.size());
        planIds.insert(w, id);
        planWords.append(w);
        return id;
    };
    QList<LyricSong> songs;
    std::vector<std::vector<quint32>> songWords;
    std::vector<std::vector<quint64>> songPairs;
    for (int i = 0; i < runningOrder.size(); ++i) {
        const Cue &cue = runningOrder.at(i);
        if (cue.kind != CueKind::song)
            continue;
        content = qHashMulti(content, i, cue.id);
        for (const Slide &slide : cue.slides) {
            if (slide.kind == SlideKind::text && !slide.disabled)
                content = qHashMulti(content, slide.lines);
        }
        std::vector<quint32> words;
        std::vector<quint64> pairs;
        songTerms(cue.slides, planId, words, pairs, pairWordBits);
        // Songs without words are not indexed, so positions here do not match positions in the
        // running order; cueIndex leads back.
        if (words.empty())
            continue;
        LyricSong song;
        song.cueIndex = i;
        song.key = cue.id;
        song.wordCount = qint32(words.size());
        songs.append(std::move(song));
        songWords.push_back(std::move(words));
        songPairs.push_back(std::move(pairs));
    }
    const int planSongs = int(songs.size());
    for (const LibrarySignature &sig : std::as_const(signature))
        content = qHashMulti(content, sig.cueIndex, sig.key, sig.fingerprint);
    // Passing the library's terms keeps words that library songs already offer out of the plan's
    // near-word buckets, so nearWords does not find them twice.
    m_planTerms = layOut(std::move(songWords), std::move(songPairs),
                         quint32(part.words.size() + planWords.size()), &part.terms, part.words,
                         planWords);
    m_planIds = std::move(planIds);
    m_planWords = std::move(planWords);
    m_libraryFirst = planSongs;
    songs.append(part.songs);

    double average = 1.0;
    // The table's average length goes first; without it the mean of the indexed songs serves, and
    // 1 when there are none.
    if (m_wordTable && m_wordTable->averageWords > 0) {
        average = m_wordTable->averageWords;
    } else if (!songs.isEmpty()) {
        double total = 0;
        for (const LyricSong &song : std::as_const(songs))
            total += double(song.wordCount);
        average = total / double(songs.size());
    }
    // The BM25 length term for a word that occurs once. A song of average length gets 2.2 / 2.2 =
    // 1, one twice as long 2.2 / 3.1, about 0.71, and one half as long 2.2 / 1.75, about 1.26.
    // Long songs thus do not win merely by having more words.
    for (LyricSong &song : songs)
        song.lengthFactor = 2.2 / ((double(song.wordCount) / average * 0.75 + 0.25) * 1.2 + 1.0);

    m_indexedSongs = std::move(songs);
    m_contentFingerprint = qHashMulti(content, planSongs, signature.size());
    // Near words and weights depend on which songs exist, and the other two on song positions, so
    // none of them outlives the old index.
    m_nearWordCache.clear();
    m_weightCache.clear();
    m_sameSongCache.clear();
    m_streakSong = -1;
    m_streakCount = 0;
    attachLessons();
}

// Takes over an index that another scorer has built, which leaves that scorer's index emptied.
// Settings, heard lines, plan cues and lessons of this scorer stay; the lessons are attached again
// because they are looked up by position.
void LyricScorer::adoptIndex(LyricScorer &&built)
{
    m_indexedSongs = std::move(built.m_indexedSongs);
    m_planTerms = std::move(built.m_planTerms);
    m_planIds = std::move(built.m_planIds);
    m_planWords = std::move(built.m_planWords);
    m_libraryPart = std::move(built.m_libraryPart);
    m_libraryFirst = built.m_libraryFirst;
    m_contentFingerprint = built.m_contentFingerprint;
    m_nearWordCache.clear();
    m_weightCache.clear();
    m_sameSongCache.clear();
    m_streakSong = -1;
    m_streakCount = 0;
    attachLessons();
}

// Adopts the index of a fresh, empty scorer. Unlike adoptIndex it also forgets the heard lines.
// The lessons are kept and attach again once songs are indexed.
void LyricScorer::dropIndex()
{
    adoptIndex(LyricScorer(m_settings, m_wordTable));
    m_sheet = {};
    m_sheetUsed = {};
    m_sheetTouched = {};
    m_history.clear();
}

// The postings of a word lie between two neighbouring starts. An id past the table counts 0, which
// is the normal case for a plan-only word asked of the library.
int LyricScorer::TermPart::songsWith(quint32 word) const
{
    return word + 1 < postingStart.size() ? int(postingStart[word + 1] - postingStart[word]) : 0;
}

bool LyricScorer::TermPart::hasWord(int song, quint32 word) const
{
    return std::binary_search(words.begin() + wordStart[size_t(song)],
                              words.begin() + wordStart[size_t(song) + 1], word);
}

// The pairs of all songs lie in one sorted list, each with its song number in the low bits, so one
// search answers for pair and song together.
bool LyricScorer::TermPart::hasPair(int song, quint64 pair) const
{
    return std::binary_search(pairs.begin(), pairs.end(), (pair << pairSongBits) | quint64(song));
}

// Packs the word and pair lists of songs into flat arrays and consumes the input. Each song's
// words must already be ascending and distinct, and every id must lie below wordIds.
LyricScorer::TermPart LyricScorer::layOut(std::vector<std::vector<quint32>> &&songWords,
                                          std::vector<std::vector<quint64>> &&songPairs,
                                          quint32 wordIds, const TermPart *lengthsExcept,
                                          const QStringList &libraryWords,
                                          const QStringList &planWords)
{
    TermPart part;
    size_t wordTotal = 0;
    size_t pairTotal = 0;
    for (size_t i = 0; i < songWords.size(); ++i) {
        wordTotal += songWords[i].size();
        pairTotal += songPairs[i].size();
    }
    part.wordStart.reserve(songWords.size() + 1);
    part.words.reserve(wordTotal);
    part.pairs.reserve(pairTotal);
    part.postingStart.assign(size_t(wordIds) + 1, 0);
    for (size_t i = 0; i < songWords.size(); ++i) {
        for (const quint32 w : songWords[i]) {
            part.words.push_back(w);
            // Counts one place further on, so that the running sum below turns counts into starts:
            // two songs with word 0, none with word 1 and one with word 2 give 0, 2, 0, 1 and then
            // 0, 2, 2, 3.
            ++part.postingStart[size_t(w) + 1];
        }
        part.wordStart.push_back(quint32(part.words.size()));
        for (const quint64 pair : songPairs[i])
            part.pairs.push_back((pair << pairSongBits) | quint64(i));
        // Swapping with an empty vector frees the song's memory at once, so the whole input does
        // not exist twice.
        std::vector<quint32>().swap(songWords[i]);
        std::vector<quint64>().swap(songPairs[i]);
    }
    std::sort(part.pairs.begin(), part.pairs.end());
    for (size_t w = 1; w < part.postingStart.size(); ++w)
        part.postingStart[w] += part.postingStart[w - 1];
    part.postings.resize(part.words.size());
    // The next free slot of each word. Songs are visited in ascending order, so the postings of
    // each word are ascending too.
    std::vector<quint32> fill(part.postingStart.begin(), part.postingStart.end() - 1);
    for (int song = 0; song < part.songs(); ++song) {
        for (quint32 k = part.wordStart[size_t(song)]; k < part.wordStart[size_t(song) + 1]; ++k)
            part.postings[fill[part.words[k]]++] = quint32(song);
    }
    // The near-word candidates: the words some song has, and of the plan only those the
    // library has no song with.
    for (quint32 w = 0; w < wordIds; ++w) {
        if (part.songsWith(w) == 0 || (lengthsExcept && lengthsExcept->songsWith(w) > 0))
            continue;
        const QString &text = qsizetype(w) < libraryWords.size()
                                      ? libraryWords.at(w)
                                      : planWords.at(qsizetype(w) - libraryWords.size());
        // Grouped by length because nearWords needs just three neighbouring lengths.
        part.byLength[int(text.size())].push_back(w);
    }
    return part;
}

// The signature and the entries run in parallel. Songs match the old part by key and fingerprint,
// not by cue index, so a library that merely shifted is laid out anew without reading its texts
// again.
void LyricScorer::rebuildLibraryPart(const QList<LibrarySignature> &signature,
                                     const QList<const LibraryEntry *> &entries)
{
    // The songs whose text is unchanged keep their words and pairs from the last part (and
    // its word ids): only changed and new songs are read.
    const LibraryPart *old = m_libraryPart.get();
    QHash<QString, int> oldSong; // key -> song of the old part with the same text
    std::vector<std::vector<quint64>> oldPairs;
    if (old) {
        for (qsizetype i = 0; i < old->signature.size(); ++i) {
            // A song without words has no position in the old part, so there is nothing to take
            // over.
            if (old->positions.at(i) >= 0)
                oldSong.insert(old->signature.at(i).key, int(i));
        }
    }
    auto part = std::make_shared<LibraryPart>();
    part->signature = signature;
    std::vector<int> reuse(size_t(entries.size()), -1);
    qsizetype reused = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const auto it = oldSong.constFind(signature.at(i).key);
        if (it != oldSong.constEnd() && old->signature.at(*it).fingerprint == signature.at(i).fingerprint) {
            reuse[size_t(i)] = old->positions.at(*it);
            ++reused;
        }
    }
    // Reused songs carry old word ids, so the whole old word list comes along, including words
    // that no song uses now; those have no postings. With nothing reused the numbering starts from
    // scratch.
    if (reused > 0) {
        part->ids = old->ids;
        part->words = old->words;
        oldPairs.resize(size_t(old->terms.songs()));
        // Sorts the common pair list back into one list per song in a single run. The source is
        // ordered by pair, so each song's list comes out ascending as well.
        for (const quint64 key : old->terms.pairs)
            oldPairs[size_t(key & ((quint64(1) << pairSongBits) - 1))].push_back(key >> pairSongBits);
    }
    const auto id = [&](const QString &w) -> qint64 {
        const auto it = part->ids.constFind(w);
        if (it != part->ids.constEnd())
            return *it;
        const quint32 next = quint32(part->words.size());
        part->ids.insert(w, next);
        part->words.append(w);
        return next;
    };
    std::vector<std::vector<quint32>> songWords;
    std::vector<std::vector<quint64>> songPairs;
    songWords.reserve(size_t(entries.size()));
    songPairs.reserve(size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const LibrarySignature &sig = signature.at(i);
        std::vector<quint32> words;
        std::vector<quint64> pairs;
        if (const int from = reuse[size_t(i)]; from >= 0) {
            words.assign(old->terms.words.begin() + old->terms.wordStart[size_t(from)],
                         old->terms.words.begin() + old->terms.wordStart[size_t(from) + 1]);
            pairs = std::move(oldPairs[size_t(from)]);
        } else {
            songTerms(entries.at(i)->effectiveSlides(), id, words, pairs, pairWordBits);
        }
        if (words.empty()) {
            // Keeps positions in step with the signature, with -1 for a song that has no words.
            part->positions.append(-1);
            continue;
        }
        part->positions.append(int(part->songs.size()));
        LyricSong song;
        song.cueIndex = sig.cueIndex;
        song.key = sig.key;
        song.wordCount = qint32(words.size());
        part->songs.append(std::move(song));
        songWords.push_back(std::move(words));
        songPairs.push_back(std::move(pairs));
    }
    // Frees the old pairs that were not taken over before the new layout needs its memory.
    oldPairs = {};
    part->terms = layOut(std::move(songWords), std::move(songPairs), quint32(part->words.size()),
                         nullptr, part->words, {});
    // Comes last because the old part is read through a plain pointer until here.
    m_libraryPart = std::move(part);
}

// Library ids take precedence, as they do when the plan is indexed. A word that neither list knows
// gives -1.
qint64 LyricScorer::idOf(const QString &word) const
{
    if (m_libraryPart) {
        const auto it = m_libraryPart->ids.constFind(word);
        if (it != m_libraryPart->ids.constEnd())
            return *it;
    }
    const auto it = m_planIds.constFind(word);
    return it != m_planIds.constEnd() ? qint64(*it) : -1;
}

// The id must come from the present index; an unknown id is not caught here.
const QString &LyricScorer::wordOf(quint32 id) const
{
    const qsizetype library = m_libraryPart ? m_libraryPart->words.size() : 0;
    return qsizetype(id) < library ? m_libraryPart->words.at(id)
                                   : m_planWords.at(qsizetype(id) - library);
}

// Gives -1 without a blank, for an unknown word and for an id too large to pack, the same limit
// songTerms keeps. Such a pair can be in no song.
qint64 LyricScorer::pairIdOf(const QString &pair) const
{
    const qsizetype blank = pair.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return -1;
    const qint64 left = idOf(pair.left(blank));
    const qint64 right = idOf(pair.mid(blank + 1));
    const qint64 limit = qint64(1) << pairWordBits;
    if (left < 0 || right < 0 || left >= limit || right >= limit)
        return -1;
    return qint64(pairOf(quint32(left), quint32(right)));
}

// Translates a position in the joint song list into a part and a song within it: with 12 plan
// songs, position 15 is song 3 of the library part.
const LyricScorer::TermPart &LyricScorer::partOf(int position, int *song) const
{
    if (position < m_libraryFirst || !m_libraryPart) {
        *song = position;
        return m_planTerms;
    }
    *song = position - m_libraryFirst;
    return m_libraryPart->terms;
}

int LyricScorer::songCount(const QString &word) const
{
    const qint64 id = idOf(word);
    if (id < 0)
        return 0;
    // Both parts share one numbering, so one id can be counted in each and the counts added.
    return m_planTerms.songsWith(quint32(id))
           + (m_libraryPart ? m_libraryPart->terms.songsWith(quint32(id)) : 0);
}

template<typename Visit>
void LyricScorer::forEachSongWith(quint32 word, Visit visit) const
{
    const auto visitPart = [&](const TermPart &part, int first) {
        // Plan-only words lie beyond the library's table, so the range has to be checked before
        // the starts are read.
        if (word + 1 >= part.postingStart.size())
            return;
        for (quint32 k = part.postingStart[word]; k < part.postingStart[word + 1]; ++k)
            visit(first + int(part.postings[k]));
    };
    visitPart(m_planTerms, 0);
    if (m_libraryPart)
        visitPart(m_libraryPart->terms, m_libraryFirst);
}

template<typename Visit>
void LyricScorer::forEachSongWithPair(quint64 pair, Visit visit) const
{
    const quint64 songMask = (quint64(1) << pairSongBits) - 1;
    const auto visitPart = [&](const TermPart &part, int first) {
        // Song 0 has the smallest key of a pair, so the search lands on the first song with it,
        // and the others follow directly.
        auto it = std::lower_bound(part.pairs.begin(), part.pairs.end(), pair << pairSongBits);
        for (; it != part.pairs.end() && (*it >> pairSongBits) == pair; ++it)
            visit(first + int(*it & songMask));
    };
    visitPart(m_planTerms, 0);
    if (m_libraryPart)
        visitPart(m_libraryPart->terms, m_libraryFirst);
}

// An unknown word is in no song. The position has to be a valid one of the present index.
bool LyricScorer::songHas(int position, const QString &word) const
{
    const qint64 id = idOf(word);
    int song = 0;
    const TermPart &part = partOf(position, &song);
    return id >= 0 && part.hasWord(song, quint32(id));
}

bool LyricScorer::songHasPair(int position, const QString &pair) const
{
    const qint64 id = pairIdOf(pair);
    int song = 0;
    const TermPart &part = partOf(position, &song);
    return id >= 0 && part.hasPair(song, quint64(id));
}

QSet<QString> LyricScorer::songWords(int position) const
{
    QSet<QString> out;
    int song = 0;
    const TermPart &part = partOf(position, &song);
    for (quint32 k = part.wordStart[size_t(song)]; k < part.wordStart[size_t(song) + 1]; ++k)
        out.insert(wordOf(part.words[k]));
    return out;
}

// Pairs are sorted by pair and not by song, so this reads all pairs of the part to collect those
// of one song. Single questions go through songHasPair, which searches instead.
QSet<QString> LyricScorer::songPairs(int position) const
{
    QSet<QString> out;
    int song = 0;
    const TermPart &part = partOf(position, &song);
    const quint64 songMask = (quint64(1) << pairSongBits) - 1;
    const quint64 wordMask = (quint64(1) << pairWordBits) - 1;
    for (const quint64 key : part.pairs) {
        if (int(key & songMask) != song)
            continue;
        const quint64 pair = key >> pairSongBits;
        out.insert(wordOf(quint32(pair >> pairWordBits)) + QLatin1Char(' ')
                   + wordOf(quint32(pair & wordMask)));
    }
    return out;
}

// The base phrases keep their order and place; corrections are added behind them unless already
// present.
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

// Turns rules stored by song key into rules by song position, so ranking needs no key lookups. It
// has to run after every change of the songs or the lessons. Several songs with one key all get
// its rules.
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
        // The rarer a word, the higher its weight. With 200 indexed songs and 9800 in the table, a
        // word in 9 and 90 of them gives ln(10000 / 100), about 4.6, less the offset. The 1 keeps
        // the divisor above zero for words no song has, and common words stop at 0.
        weight = std::max(0.0, std::log((n + s) / (t + c + 1.0)) - m_settings.rarityOffset);
        if (!std::isfinite(weight))
            weight = 0.0;
    }
    m_weightCache.insert(word, weight);
    return weight;
}

// Lines without words are dropped. The window is measured back from the time of the new line, so
// old lines leave only when another one with words arrives; placeInSong therefore checks the age
// again.
void LyricScorer::hear(const QString &line, const QDateTime &time)
{
    const QStringList words = lyricWords(line);
    if (words.isEmpty())
        return;
    m_history.append({time, words});
    const qint64 window = qint64(m_settings.historySeconds * 1000.0);
    m_history.removeIf([&](const HeardLine &entry) { return entry.time.msecsTo(time) > window; });
}

// Without chosen plan cues every song of the running order counts, since library songs have
// negative indices. Once planCues is filled, it alone decides.
bool LyricScorer::inPlan(const LyricSong &song) const
{
    return planCues.isEmpty() ? song.cueIndex >= 0 : planCues.contains(song.cueIndex);
}

// Makes one decision from the lines heard within the window. Each call counts towards the streak,
// so calling it more often confirms sooner. When nothing is decided the result keeps its default
// verdict, though the scores are filled in as soon as there is a ranking.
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
    // Silence breaks a streak. Past this point the ranking has at least one entry, so reading the
    // first is valid.
    if (words.isEmpty() || m_indexedSongs.isEmpty()) {
        m_streakSong = -1;
        m_streakCount = 0;
        return result;
    }
    const Ranking ranking = rankSongs(words, expectedCue);
    const int g = ranking.first().first;
    const double h = ranking.first().second;
    // The runner-up is the best song that is really another one. A second copy of the top song
    // would otherwise score almost the same and deny it any lead.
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
    // A ratio of 0 or less means the setting applies. While an indexed song is current, the lead
    // must reach at least currentSongRatio.
    double c = ratio > 0 ? ratio : m_settings.leadRatio;
    if (m >= 0)
        c = std::max(c, m_settings.currentSongRatio);
    const LyricSong &topSong = m_indexedSongs.at(g);
    double floor = m_settings.minScore;
    // The expected cue of the plan may pass with a lower score, but it still needs the same lead
    // over the runner-up.
    if (expectedCue >= 0 && topSong.cueIndex == expectedCue && inPlan(topSong) && preferExpected)
        floor = std::min(floor, expectedMinScore);
    // With a score of 12 against 8, a ratio of 1.4 asks for 11.2 and is met, while 1.6 asks for
    // 12.8 and is not. The tiny minimum lets a song without a rival meet the ratio.
    const bool wins = h >= floor && h >= std::max(1e-9, l) * c;

    result.topCueIndex = topSong.cueIndex;
    result.topScore = h;
    result.runnerUpScore = l;
    // The share of the top score in both scores: 12 against 8 gives 0.6, and no rival gives 1.
    result.lead = h > 0 ? h / (std::max(0.0, l) + h) : 0.0;
    for (qsizetype i = 0; i < ranking.size() && i < 3; ++i)
        result.top.append({m_indexedSongs.at(ranking.at(i).first).cueIndex, ranking.at(i).second});

    // Holding needs only the plain minimum score and no lead, and it comes before the test for a
    // win. The current song thus stays even when another one is close behind, and any streak
    // towards a change ends.
    if (m >= 0 && (g == m || sameSong(g, m)) && h >= m_settings.minScore) {
        m_streakSong = -1;
        m_streakCount = 0;
        result.verdict = SongPlacement::hold;
        result.cueIndex = currentCue;
        return result;
    }
    if (!wins) {
        m_streakSong = -1;
        m_streakCount = 0;
        return result;
    }
    // A copy of the same song continues the streak, so a switch between the plan's and the
    // library's version does not start the count again.
    if (m_streakSong == -1)
        m_streakCount = 1;
    else if (m_streakSong == g || sameSong(m_streakSong, g))
        ++m_streakCount;
    else
        m_streakCount = 1;
    m_streakSong = g;

    // Leaving a current song takes its own number of wins in a row. Without one, a high score with
    // a clear lead is confirmed on the first win.
    int needed = m_settings.newSongStreak;
    if (m >= 0)
        needed = m_settings.currentSongStreak;
    else if (h >= m_settings.strongScore && h >= std::max(1e-9, l) * m_settings.strongRatio)
        needed = 1;
    if (m_streakCount < needed)
        return result;

    // The streak is used up, so the next confirmation has to be earned from the start.
    m_streakSong = -1;
    m_streakCount = 0;
    result.verdict = SongPlacement::confirm;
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
    // Heard words run on across line ends here, while the index pairs words within a line only. A
    // pair over a line end therefore counts just where a song has both words side by side in one
    // line.
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        heardPairs.insert(words.at(i) + QLatin1Char(' ') + words.at(i + 1));

    // Dense sums over the indexed songs, with the songs touched in the order first touched.
    const size_t songCount = size_t(m_indexedSongs.size());
    m_sheet.assign(songCount, 0.0);
    m_sheetUsed.assign(songCount, 0);
    m_sheetTouched.clear();
    const auto add = [this](int song, double value) {
        // A separate mark is needed because a sum of 0 does not tell whether the song was touched:
        // filler words add 0.
        if (!m_sheetUsed[size_t(song)]) {
            m_sheetUsed[size_t(song)] = 1;
            m_sheetTouched.push_back(song);
        }
        m_sheet[size_t(song)] += value;
    };
    QSet<int> credited;
    for (const QString &w : heard) {
        const double b = wordWeight(w);
        if (const qint64 id = idOf(w); id >= 0)
            forEachSongWith(quint32(id), [&](int song) { add(song, b); });
        // A longer word that no song contains may be misheard, so songs with a word one edit away
        // get 60 % of its weight: 5 becomes 3. Each song is credited once per heard word, however
        // many of its words are near.
        if (w.size() >= 5 && this->songCount(w) == 0) {
            credited.clear();
            for (const QString &v : nearWords(w)) {
                const qint64 id = idOf(v);
                if (id < 0)
                    continue;
                forEachSongWith(quint32(id), [&](int song) {
                    if (credited.contains(song))
                        return;
                    credited.insert(song);
                    add(song, b * 0.6);
                });
            }
        }
    }
    for (const QString &p : heardPairs) {
        const qint64 id = pairIdOf(p);
        if (id < 0)
            continue;
        // Worked out only when the first song with the pair turns up; -1 marks it as still open,
        // since real weights are not negative.
        double weight = -1.0;
        forEachSongWithPair(quint64(id), [&](int song) {
            if (weight < 0)
                weight = pairWeight(*this, p);
            add(song, weight);
        });
    }
    const QHash<int, double> adjust = lessonAdjustments(heard, heardPairs);
    for (auto it = adjust.cbegin(); it != adjust.cend(); ++it) {
        // A penalty can bring a song down to 0 but not below, and it does not bring in a song that
        // nothing else touched. A boost can.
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
            // The expected cue gets the larger of both boosts, not their product.
            if (expectedCue >= 0 && song.cueIndex == expectedCue && preferExpected)
                factor = std::max(expectedBoost, m_settings.planBoost);
        }
        ranking.append({index, song.lengthFactor * m_sheet[size_t(index)] * factor});
    }
    const auto higher = [](const auto &a, const auto &b) {
        // Equal scores go to the lower position, so plan songs come before library songs and the
        // result does not depend on hash order.
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    };
    // Only the head is read: the top song, the first other song after it and the top three.
    constexpr qsizetype head = 8;
    if (ranking.size() > head) {
        std::partial_sort(ranking.begin(), ranking.begin() + head, ranking.end(), higher);
        // If the first eight are all copies of the top song, the runner-up lies further down and
        // placeInSong would miss it. In that case the whole list is sorted.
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
    // placeInSong reads the first entry without asking, so an index with songs yields one even
    // when no word matched.
    if (ranking.isEmpty() && !m_indexedSongs.isEmpty())
        ranking.append({0, 0.0});
    return ranking;
}

// Works out what the learned rules add to or take from each song's raw sum. For each song the
// strongest boosting rule and the strongest penalising rule count; rules of one kind are not added
// up.
QHash<int, double> LyricScorer::lessonAdjustments(const QSet<QString> &heard,
                                                  const QSet<QString> &heardPairs)
{
    QHash<int, double> adjust;
    if (m_positiveBySong.isEmpty() && m_negativeBySong.isEmpty())
        return adjust;
    for (auto it = m_positiveBySong.cbegin(); it != m_positiveBySong.cend(); ++it) {
        const int song = it.key();
        const double lengthFactor = m_indexedSongs.at(song).lengthFactor;
        double best = 0.0;
        for (const LessonRule &rule : it.value()) {
            int t = 0;
            double sum = 0.0;
            for (const QString &w : rule.words) {
                // Words the song contains have already scored through the index, so only heard
                // words foreign to it count towards a boost.
                if (songHas(song, w))
                    continue;
                const double weight = heard.contains(w) ? wordWeight(w) : 0.0;
                if (weight > 0) {
                    ++t;
                    sum += weight;
                }
            }
            int n = 0;
            for (const QString &p : rule.pairs) {
                if (!heardPairs.contains(p) || songHasPair(song, p))
                    continue;
                const qsizetype blank = p.indexOf(QLatin1Char(' '));
                // When the song has both words, each has been credited already, even if they never
                // stand side by side.
                if (songHas(song, p.left(blank)) && songHas(song, p.mid(blank + 1)))
                    continue;
                ++n;
                sum += pairWeight(*this, p);
            }
            // One matching pair is enough; single words need the rule's minimum number.
            if (t >= m_lessons.minRuleWords || n > 0)
                best = std::max(best,
                                std::min(sum, m_lessons.boostCap) * std::min(rule.weight, 1.0));
        }
        // rankSongs multiplies by the length factor afterwards, so dividing here makes the boost
        // independent of song length: 6 at a factor of 0.75 becomes 8 and then 6 again.
        if (best > 0)
            adjust[it.key()] += best / std::max(1e-9, lengthFactor);
    }
    for (auto it = m_negativeBySong.cbegin(); it != m_negativeBySong.cend(); ++it) {
        const int song = it.key();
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
                    if (songHas(song, w))
                        inSong += u;
                }
            }
            // Coverage goes by weight, not by number: words weighing 4, 3 and 3 with the first two
            // heard give 7 / 10. Filler words were skipped and change nothing.
            if (total > 0 && heardCount >= m_lessons.minRuleWords
                && heardSum / total >= m_lessons.penaltyCoverage) {
                for (const QString &p : rule.pairs) {
                    if (heardPairs.contains(p) && songHasPair(song, p))
                        inSong += pairWeight(*this, p);
                }
                // The penalty takes back what the heard words of the rule earned in this song, up
                // to the cap. It is not divided by the length factor, so it shrinks with the rest
                // of a long song's sum.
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
    // One edit changes the length by at most one, so three buckets per part hold every possible
    // match.
    for (int length = int(word.size()) - 1; length <= int(word.size()) + 1; ++length) {
        const TermPart *library = m_libraryPart ? &m_libraryPart->terms : nullptr;
        const TermPart *plan = &m_planTerms;
        for (const TermPart *part : {library, plan}) {
            if (!part)
                continue;
            const auto bucket = part->byLength.constFind(length);
            if (bucket == part->byLength.constEnd())
                continue;
            for (const quint32 id : bucket.value()) {
                const QString &v = wordOf(id);
                if (oneEditApart(word, v))
                    near.append(v);
            }
        }
    }
    m_nearWordCache.insert(word, near);
    return near;
}

// Two entries count as one song when they share at least half of their joint words. Cue index and
// size settle many cases before the word lists are read, and the answer is cached.
bool LyricScorer::sameSong(int a, int b) const
{
    const LyricSong &x = m_indexedSongs.at(a);
    const LyricSong &y = m_indexedSongs.at(b);
    if (x.cueIndex == y.cueIndex)
        return true;
    // At most the smaller set is shared: below half the larger one, no overlap reaches 0.5.
    if (std::min(x.wordCount, y.wordCount) * 2 < std::max(x.wordCount, y.wordCount))
        return false;
    // Smaller position first, so both orders of the arguments find the same cache entry.
    const quint64 key = (quint64(quint32(std::min(a, b))) << 32) | quint32(std::max(a, b));
    const auto cached = m_sameSongCache.constFind(key);
    if (cached != m_sameSongCache.constEnd())
        return cached.value();
    int songA = 0;
    int songB = 0;
    const TermPart &partA = partOf(a, &songA);
    const TermPart &partB = partOf(b, &songB);
    auto i = partA.words.begin() + partA.wordStart[size_t(songA)];
    const auto iEnd = partA.words.begin() + partA.wordStart[size_t(songA) + 1];
    auto j = partB.words.begin() + partB.wordStart[size_t(songB)];
    const auto jEnd = partB.words.begin() + partB.wordStart[size_t(songB) + 1];
    int shared = 0;
    // Walks both ascending lists in step and counts equal ids. This works across the plan and the
    // library because both use one numbering.
    while (i != iEnd && j != jEnd) {
        if (*i < *j) {
            ++i;
        } else if (*j < *i) {
            ++j;
        } else {
            ++shared;
            ++i;
            ++j;
        }
    }
    const qsizetype united = x.wordCount + y.wordCount - shared;
    // Songs of 60 and 50 words with 40 in common have 70 together, and 40 / 70 is about 0.57: the
    // same song.
    const bool same = double(shared) / double(std::max<qsizetype>(1, united)) >= 0.5;
    m_sameSongCache.insert(key, same);
    return same;
}

// Forgets what was heard and the running streak; index, lessons and plan cues stay in force.
void LyricScorer::reset()
{
    m_history.clear();
    m_streakSong = -1;
    m_streakCount = 0;
}

// Empty for a cue that is not indexed, such as one that is no song or has no words.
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

// Resolves the keys against the present index, so it has to follow a rebuild. Keys without an
// indexed song are passed over.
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

// True for equal texts and for one replaced, added or missing character. Two swapped neighbours
// count as two changes and fail.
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
            // Only the longer text moves on, which treats its character as the extra one. For
            // "grace" and "grce" the "a" is skipped and the rest matches.
            ++i;
        }
    }
    // If nothing was skipped, one character of the longer text is left over, as the "s" in
    // "graces" against "grace", and that is the single edit.
    return true;
}

// Maps a confidence to a ratio through its odds: 0.5 gives 1.6 and 0.9 gives 14.4. Clamping keeps
// the divisor away from zero, and below about 0.45 the result stays at 1.3.
double confidenceToVoteRatio(double confidence)
{
    const double x = std::clamp(confidence, 0.2, 0.9);
    return std::max(x * 1.6 / (1.0 - x), 1.3);
}

} // namespace qiv
