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
// position -2 - cueIndex.
struct LyricSong
{
    qint32 cueIndex = -1;
    QSet<QString> words;
    QSet<QString> pairs;
    double lengthFactor = 1.0;
    QString key;
};

// Result of LyricScorer::placeInSong.
struct SongPlacement
{
    qint32 verdict = 0; // 0 none, 1 hold, 2 confirm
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

    // The words and pairs of a library song, kept across rebuilds while its text is unchanged.
    struct CachedSongWords
    {
        size_t fingerprint = 0;
        QSet<QString> words;
        QSet<QString> pairs;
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
    // The library songs' share of the index, positions counted from `offset`.
    struct LibraryPart
    {
        int offset = -1;
        QList<LibrarySignature> signature;
        QList<int> positions; // per signature entry: its song's position, -1 when not indexed
        QList<LyricSong> songs;
        QHash<QString, int> counts;
        QHash<int, QStringList> byLength;
        QHash<QString, QList<int>> wordPostings;
        QHash<QString, QList<int>> pairPostings;
    };

    template<typename Visit>
    void forEachPosting(const QHash<QString, QList<int>> &plan,
                        const QHash<QString, QList<int>> &library, const QString &key,
                        Visit visit) const;
    bool updateLibraryPart(const QList<LibrarySignature> &signature,
                           const QList<const LibraryEntry *> &entries);
    void rebuildLibraryPart(int offset, const QList<LibrarySignature> &signature,
                            const QList<const LibraryEntry *> &entries);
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
    QHash<QString, int> m_planCounts;
    QHash<int, QStringList> m_planWordsByLength; // plan words the library does not have
    QHash<QString, QList<int>> m_planWordPostings;
    QHash<QString, QList<int>> m_planPairPostings;
    size_t m_contentFingerprint = 0;
    QHash<QString, QStringList> m_nearWordCache;
    QHash<QString, double> m_weightCache;
    mutable QHash<quint64, bool> m_sameSongCache; // by the pair of song positions, smaller first
    QList<HeardLine> m_history;
    int m_streakSong = -1;
    int m_streakCount = 0;
    QHash<QString, CachedSongWords> m_libraryWords;
    LibraryPart m_libraryPart;
};

// Whether two words are at most one inserted, deleted or changed character apart.
bool oneEditApart(const QString &a, const QString &b);
// The least lead over the runner-up that goes with a match confidence.
double confidenceToVoteRatio(double confidence);

} // namespace qiv
