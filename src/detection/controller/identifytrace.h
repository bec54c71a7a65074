#pragma once

#include <QString>

namespace qiv {

// What one acoustic identification attempt saw; the song recogniser reports it.
struct IdentifyTrace
{
    int landmarks = 0;
    int best = 0;
    int runnerUp = 0;
    double concentration = 0;
    QString verdict;
};

// The best slide match of one heard line; a cue index below 0 means none.
struct LyricMatch
{
    int cueIndex = -1;
    int slideIndex = 0;
    double confidence = 0;
};

} // namespace qiv
