#pragma once

#include "detection/lyrics/lyricctc.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

namespace qiv {

// The outcome of one chunk: which song leads, and whether that settles it.
struct LyricSoundVerdict
{
    int candidate = -1;
    double score = 0.0;
    double runnerUp = 0.0;
    bool fire = false;
    bool valid = false;
};

// Turns chunk scores into a song decision and one song's slide scores into slide evidence.
struct LyricSoundConfirmation
{
    bool confirmSongs = true;
    bool followSlides = true;

    int historyChunks = 2;
    double minScore = 30.0;
    double minMargin = 10.0;
    int streakNeeded = 1;
    double planBonus = 10.0;
    double slideScale = 60.0;
    double slideFloor = 45.0;
    double slideCap = 1.0;

    // planKeys: the ids of the running order's cues.
    LyricSoundVerdict update(const LyricScoreChunk &chunk, const QSet<QString> &planKeys);
    void reset();
    QMap<int, double> slideEvidence(const QList<double> &slideScores) const;

private:
    QList<QList<double>> m_history;
    int m_generation = 0;
    bool m_hasGeneration = false;
    int m_bestGroup = -1;
    int m_streak = 0;
    bool m_confirmed = false;
};

} // namespace qiv
