#pragma once

#include "model/slide.h"

#include <QString>

namespace qiv {

// The engine's background layer; an empty source means no background.
struct BackgroundMedia
{
    enum class Kind : int { image = 0, video = 1 };

    QString source;
    Kind kind = Kind::image;
    ScalingMode scaling = ScalingMode::fill;
    bool loops = true;
    bool muted = true;

    friend bool operator==(const BackgroundMedia &, const BackgroundMedia &) = default;
};

} // namespace qiv
