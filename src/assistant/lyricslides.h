#pragma once

// Pasted song words made into a song draft on this computer, without the model.

#include "assistant/draft.h"

#include <QString>

#include <optional>
#include <utility>

namespace qiv::askqiv {

// The paste's first paragraph as a title when it is one line that names no
// section and does not recur in the words; else no title.
std::pair<QString, QString> splitLyricsTitle(const QString &paste);
// "2 lines per slide", "1 line each slide": the number, when at least 1.
std::optional<int> linesPerSlideRequest(const QString &request);
// A song draft of lyrics slides of at most four lines; none without a lyric line.
std::optional<Draft> lyricsToSlides(const QString &paste, std::optional<int> linesPerSlide);

} // namespace qiv::askqiv
