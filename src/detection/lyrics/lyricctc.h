#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace qiv {

// The letter vocabulary of the lyric sound model.
struct LyricModelLabels
{
    QHash<QString, int> ids;
    int blank = 0;
    int wordDelimiter = 0;
    int size = 1;
    bool upperCase = false;

    // The label id of one character, or -1.
    int idForCodePoint(char32_t c) const;
};

LyricModelLabels makeLyricModelLabels(const QHash<QString, int> &ids, int blank,
                                      const QString &delimiter);
// The label ids of a text: letters, one delimiter per word break, none at either end.
QList<int> normaliseForCtc(const LyricModelLabels &labels, const QString &text);

// One song the audio may be: its key and its slides, each a list of lines.
struct LyricSoundCandidate
{
    QString key;
    QList<QStringList> slides;
};

// The CTC states of every candidate's letters, slide by slide; never changed once built.
struct LyricCTCIndex
{
    QStringList keys;
    QList<int> groups;
    QList<int> slideCounts;
    QList<QPair<int, int>> ranges;
    std::vector<int> labels;
    std::vector<float> letterWeight;
    std::vector<bool> canAdvance;
    std::vector<bool> canSkip;
    std::vector<int> slideOfState;
    int generation = 0;
    // The largest label id of any state, -1 without states.
    int largestLabel = -1;

    int stateCount() const { return int(labels.size()); }
};

LyricCTCIndex buildCtcIndex(const QList<LyricSoundCandidate> &candidates,
                            const LyricModelLabels &labels);

struct CtcAlignment
{
    std::vector<float> best;
    std::vector<float> tail;
};

// Local CTC alignment of frames x letters log-probabilities (frame-major) over the states
// [first, end) of the index.
CtcAlignment ctcAlign(const std::vector<float> &logp, int frames, int letters,
                      const LyricCTCIndex &index, int first, int end, float bonus, int tailFrames,
                      bool slideBounded);

struct LyricSoundScoring
{
    float letterBonus = 3.0f;
    double tailSeconds = 2.5;
    double chunkSeconds = 5.0;
    int topK = 12;
};

// The scores of one audio chunk.
struct LyricScoreChunk
{
    QStringList keys;
    QList<int> groups;
    QList<double> best;
    QHash<QString, QList<double>> slideTail;
    int generation = 0;
};

// Scores a chunk against every candidate, and slide by slide over the chunk's tail for the best
// candidates and the focus keys. A chunk whose letters do not fit the index is left unscored.
LyricScoreChunk scoreChunkLines(const LyricSoundScoring &scoring, const std::vector<float> &logp,
                                int frames, int letters, const LyricCTCIndex &index,
                                const QSet<QString> &focusKeys);

} // namespace qiv
