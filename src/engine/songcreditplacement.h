#pragma once

#include <QString>

namespace qiv {

// Which slides of a song carry its credit line; kept by name in "song/creditPlacement".
enum class SongCreditPlacement : int {
    firstSlide = 0,
    lastSlide = 1,
    firstAndLast = 2,
    everySlide = 3,
    none = 4,
};

QString songCreditPlacementName(SongCreditPlacement placement);
// firstSlide for an empty or unknown name.
SongCreditPlacement songCreditPlacementFromName(const QString &name);

} // namespace qiv
