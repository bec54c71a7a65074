#pragma once

#include "model/cue.h"

#include <QList>
#include <QString>

namespace qiv {

// When each slide of a song begins, taught against a recording.
struct LearnedTimings
{
    QList<double> starts; // seconds from the start of the song, ascending
    QList<int> slides;    // slide index beginning at each start
};

// "t:" and the folded title, or the cue id when the title folds to nothing.
QString learnedTimingSongKey(const Cue &cue);
// "songTimings/<Base64 of the song key>".
QString learnedTimingSettingsKey(const QString &songKey);

LearnedTimings loadLearnedTimings(const QString &songKey);
void saveLearnedTimings(const QString &songKey, const LearnedTimings &timings);
void removeLearnedTimings(const QString &songKey);

// The slide that is current at the position (0.05 s early counts), or -1.
int slideAtTime(const LearnedTimings &timings, double seconds);

} // namespace qiv
