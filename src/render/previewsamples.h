#pragma once

// Sample content for previewing a lower-third layout before anything is live;
// a second sample of each kind lets the preview play a content change.

#include "model/contentfields.h"

#include "model/theme.h"

#include <QString>

namespace qiv {

// The lyric sample for "lyrics", else the scripture sample.
ContentFields sampleContentFields(const QString &kind, bool second);
// Compare samples for a compare layout (at most four columns), else the
// sample of the layout's content kind ("lyrics" when it has none).
ContentFields samplePreviewFields(const ThemeLayout &layout, bool second);

} // namespace qiv
