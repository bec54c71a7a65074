#pragma once

#include "model/slide.h"

#include <QPixmap>

namespace qiv {

class RevozoruvEngine;

// The still picture of an image or video slide, scaled down to fit a boxSize square with
// its aspect ratio kept (a smaller picture is not enlarged): an image slide's own file, a video slide's thumbnail from the first
// media asset whose file is the slide's. Null for other slides, a missing or unreadable
// file, or a video without a thumbnail.
QPixmap slideMediaStill(const RevozoruvEngine *engine, const Slide &slide, int boxSize);

} // namespace qiv
