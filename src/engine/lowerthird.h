#pragma once

#include "model/ids.h"

#include <QString>

#include <optional>

namespace qiv {

enum class LowerThirdStyle : int {
    classicBar = 0,
    fullWidthBand = 1,
    nameBug = 2,
    centeredCard = 3
};

// A saved name banner.
struct LowerThird
{
    QString id;
    QString title;
    QString subtitle;
    QString accentHex;
    QString textColorHex;
    LowerThirdStyle style = LowerThirdStyle::classicBar;
    int horizontalAlignment = 0; // leading 0, center 1, trailing 2
    double backgroundOpacity = 0.8;
    double bottomOffsetFraction = 0.055;
    std::optional<double> titleFontSize;
    std::optional<double> subtitleFontSize;
    QString templateID;
    std::optional<double> autoHideSeconds;
};

} // namespace qiv
