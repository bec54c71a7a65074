#pragma once

#include "detection/lyrics/lyrictext.h"
#include "engine/presentation.h"
#include "model/libraryentry.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace qiv {

// Tuning values of a LyricScorer; copied whole.
struct LyricScorerSettings
{
    double historySeconds = 16.0;
    double minScore = 10.0;
    double leadRatio = 1.6;
    qint32 newSongStreak = 2;
    double strongScore = 12.0;
    double strongRatio = 2.0;
    qint32 currentSongStreak = 3;
    double currentSongRatio = 2.5;
    double planBoost = 2.0;
    double rarityOffset = 1.5;
};

// One compiled song lesson: heard words and word pairs that do or do not belong to a song.
struct LessonRule
{
    QSet<QString> words;
    QSet<QString> pairs;
    double weight = 0.0;
    qint32 count = 0;
};

// The compiled song lessons with the weights they were compiled and are applied with.
struct LessonTables
{
    QHash<QString, QList<LessonRule>> positiveRules;
    QHash<QString, QList<LessonRule>> negativeRules;
    QHash<QString, QStringList> phraseCorrections;
    double halfLifeDays = 56.0;
    double sameTextCap = 1.0;
    double songRuleCap = 2.0;
    double boostCap = 4.0;
    double penaltyCap = 10.0;
    double penaltyCoverage = 0.5;
    qint32 minRuleWords = 2;
    double minLessonWeight = 0.05;
    double phraseWeight = 1.0;
    qint32 lessonCount = 0;

    // `base` (lyric word -> heard phrases) with the learned phrase corrections added: for each
    // word the base's phrases, then the learned ones it does not list yet.
    QHash<QString, QStringList> mergedSoundsLike(const QHash<QString, QStringList> &base) const;
};

// One indexed song. cueIndex >= 0 is a running-order cue; -2 or less the library entry at
// position -2 - cueIndex. Its words and word pairs are in the scorer's index.
struct LyricSong
{
    qint32 cueIndex = -1;
    qint32 wordCount = 0; // distinct words
    double lengthFactor = 1.0;
    QString key;
};

// Result of LyricScorer::placeInSong.
struct SongPlacement
{
    enum class Verdict : int { none = 0, hold = 1, confirm = 2 };
    using enum Verdict;

    Verdict verdict = none;
    qint32 cueIndex = -1;
    qint32 topCueIndex = -1;
    double topScore = 0.0;
    double runnerUpScore = 0.0;
    double lead = 0.0;
    QList<QPair<qint32, double>> top;
};

// Tells which song is being sung from the words heard in the last seconds: the song cues of
// the running order and the library songs that are not in it, scored by word rarity, length,
// word pairs, near misses and song lessons. Not thread-safe.
class LyricScorer
{
public:
    struct HeardLine
    {
        QDateTime time;
        QStringList words;
    };

    LyricScorer();
    // `table` is not owned; null takes the built-in table.
    explicit LyricScorer(const LyricScorerSettings &settings,
                         const WordFrequencyTable *table = nullptr);

    void rebuild(const Presentation &presentation, const QList<LibraryEntry> &library);
    void rebuild(const QList<Cue> &runningOrder, const QList<LibraryEntry> &library);
    // Takes over the index of `built`, a copy of this scorer rebuilt on another thread, as if
    // rebuild had run here: history, plan, preferences and lessons stay this scorer's.
    void adoptIndex(LyricScorer &&built);
    // Lets the index and its caches go, as if nothing had been indexed; the settings, lessons,
    // plan and preferences stay.
    void dropIndex();
    void applyLessons(const LessonTables &tables);
    double wordWeight(const QString &word);

    void hear(const QString &line, const QDateTime &time);
    SongPlacement placeInSong(int currentCue, const QDateTime &now, double ratio, int expectedCue);
    void reset();
    QString songKeyOf(int cueIndex) const;
    QList<int> cueIndicesOf(const QString &key) const;
    // Fills planCues with the cue indices of the given song keys; -999 alone when none is indexed.
    void setPlanSongs(const QStringList &keys);

    const LyricScorerSettings &settings() const { return m_settings; }
    const LessonTables &lessons() const { return m_lessons; }
    const WordFrequencyTable *wordTable() const { return m_wordTable; }
    const QList<LyricSong> &indexedSongs() const { return m_indexedSongs; }
    // The distinct words and word pairs ("word word") of the indexed song at `position`.
    QSet<QString> songWords(int position) const;
    QSet<QString> songPairs(int position) const;
    // The number of indexed songs that contain the word.
    int songCount(const QString &word) const;
    // Changes whenever the lyrics the last rebuild indexed changed (and only then, but for
    // hash collisions).
    size_t contentFingerprint() const { return m_contentFingerprint; }
    const QHash<int, QList<LessonRule>> &positiveBySong() const { return m_positiveBySong; }
    const QHash<int, QList<LessonRule>> &negativeBySong() const { return m_negativeBySong; }
    const QList<HeardLine> &history() const { return m_history; }
    int streakSong() const { return m_streakSong; }
    int streakCount() const { return m_streakCount; }

    QSet<int> planCues;
    bool preferExpected = true;
    double expectedBoost = 2.0;
    double expectedMinScore = 6.0;

private:
    using Ranking = QList<QPair<int, double>>;

    // The words and word pairs of a run of indexed songs in flat arrays; songs are counted
    // from the run's first. Word ids are the scorer's.
    struct TermPart
    {
        std::vector<quint32> wordStart{0}; // per song, where its words start; one more at the end
        std::vector<quint32> words; // per song, its distinct word ids, ascending
        std::vector<quint32> postingStart{0}; // per word id, where its songs start; one more
        std::vector<quint32> postings; // per word id, the songs that have it, ascending
        std::vector<quint64> pairs; // ascending: pair key above, song in the low bits
        QHash<int, std::vector<quint32>> byLength; // near-word candidates by length

        int songs() const { return int(wordStart.size()) - 1; }
        int songsWith(quint32 word) const;
        bool hasWord(int song, quint32 word) const;
        bool hasPair(int song, quint64 pair) const;
    };

    // One library candidate as the last rebuild saw it.
    struct LibrarySignature
    {
        qint32 cueIndex = -1;
        QString key;
        size_t fingerprint = 0;
        bool operator==(const LibrarySignature &o) const
        {
            return cueIndex == o.cueIndex && fingerprint == o.fingerprint && key == o.key;
        }
    };
    // The library songs' share of the index, shared by the copies of the scorer and never
    // changed once built; it owns the word ids, which the plan's words extend.
    struct LibraryPart
    {
        QList<LibrarySignature> signature;
        QList<int> positions; // per signature entry: its song in `songs`, -1 when not indexed
        QList<LyricSong> songs;
        QHash<QString, quint32> ids;
        QStringList words; // by id
        TermPart terms;
    };

    static constexpr int pairWordBits = 21;
    static constexpr int pairSongBits = 64 - 2 * pairWordBits;
    static quint64 pairOf(quint32 left, quint32 right)
    {
        return (quint64(left) << pairWordBits) | right;
    }
    // The songs' words and pairs (each ascending and distinct) laid out as a part.
    static TermPart layOut(std::vector<std::vector<quint32>> &&songWords,
                           std::vector<std::vector<quint64>> &&songPairs, quint32 wordIds,
                           const TermPart *lengthsExcept, const QStringList &libraryWords,
                           const QStringList &planWords);
    void rebuildLibraryPart(const QList<LibrarySignature> &signature,
                            const QList<const LibraryEntry *> &entries);
    // The id of a word of the index, or -1.
    qint64 idOf(const QString &word) const;
    const QString &wordOf(quint32 id) const;
    qint64 pairIdOf(const QString &pair) const;
    // The part holding the song at `position`, and the song's place in it.
    const TermPart &partOf(int position, int *song) const;
    template<typename Visit>
    void forEachSongWith(quint32 word, Visit visit) const;
    template<typename Visit>
    void forEachSongWithPair(quint64 pair, Visit visit) const;
    bool songHas(int position, const QString &word) const;
    bool songHasPair(int position, const QString &pair) const;
    void attachLessons();
    bool inPlan(const LyricSong &song) const;
    Ranking rankSongs(const QStringList &words, int expectedCue);
    // What the song lessons add to (or take from) each song's score for these heard words.
    QHash<int, double> lessonAdjustments(const QSet<QString> &heard, const QSet<QString> &heardPairs);
    QStringList nearWords(const QString &word);
    bool sameSong(int a, int b) const;

    // rankSongs' scratch sheet, kept between calls.
    std::vector<double> m_sheet;
    std::vector<char> m_sheetUsed;
    std::vector<int> m_sheetTouched;
    LessonTables m_lessons;
    QHash<int, QList<LessonRule>> m_positiveBySong;
    QHash<int, QList<LessonRule>> m_negativeBySong;
    LyricScorerSettings m_settings;
    const WordFrequencyTable *m_wordTable = nullptr;
    QList<LyricSong> m_indexedSongs;
    // The plan's songs come first, then the library part's.
    TermPart m_planTerms;
    QHash<QString, quint32> m_planIds; // plan words the library part has no id for
    QStringList m_planWords; // by id less the library part's count of words
    std::shared_ptr<const LibraryPart> m_libraryPart;
    int m_libraryFirst = 0;
    size_t m_contentFingerprint = 0;
    QHash<QString, QStringList> m_nearWordCache;
    QHash<QString, double> m_weightCache;
    mutable QHash<quint64, bool> m_sameSongCache; // by the pair of song positions, smaller first
    QList<HeardLine> m_history;
    int m_streakSong = -1;
    int m_streakCount = 0;
};

// Whether two words are at most one inserted, deleted or changed character apart.
bool oneEditApart(const QString &a, const QString &b);
// The least lead over the runner-up that goes with a match confidence.
double confidenceToVoteRatio(double confidence);

} // namespace qiv
