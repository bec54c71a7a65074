#pragma once

#include "detection/songid/songbank.h" // IdentifyTrace

namespace qiv {

// The best slide match of one heard line; a cue index below 0 means none.
struct LyricMatch
{
    int cueIndex = -1;
    int slideIndex = 0;
    double confidence = 0;
};

} // namespace qiv
