#pragma once

#include <QList>
#include <QString>

namespace qiv {

struct Cue;

// The slide start times learned for a song, with the slide each start belongs to.
struct LearnedTimings
{
    QList<double> starts; // seconds
    QList<int> slides;
};

// "t:" and the folded words of the cue's title, or the cue's id when the title folds to nothing.
QString learnedTimingSongKey(const Cue &cue);
// The timings stored under the key in the settings; empty lists when none. When the lists
// differ in length, the slides become 0, 1, 2, … (one per start).
LearnedTimings loadLearnedTimings(const QString &key);
void saveLearnedTimings(const QString &key, const LearnedTimings &timings);

} // namespace qiv
