#pragma once

// The network program feed's picture: what the audience sees, at 1920 x 1080.

#include "model/slide.h"
#include "model/theme.h"

#include <QImage>
#include <QRect>
#include <QString>

namespace qiv {

struct ProgramPictureParts
{
    // The blank flag without the cleared case: the picture stays black under the overlays.
    bool blankedToBlack = false;
    Slide slide;
    Theme theme;
    // The live media layer's latest frame, null for none.
    QImage mediaFrame;
    ScalingMode mediaFit = ScalingMode::fill;
    // The stream caption line, empty for none.
    QString caption;
};

// Where a media frame of the size lands: the whole picture when stretched, else scaled keeping
// its aspect, inside it when fitted and covering it otherwise, centred.
QRect programMediaTarget(const QSize &frameSize, ScalingMode fit);

// Black, the media frame or the theme's background, the slide's output rendering, then the
// logo bug and the caption box.
QImage renderProgramPicture(const ProgramPictureParts &parts);

} // namespace qiv
