#pragma once

// A checked draft's slides made into the show's slides; a long Bible passage
// is spread over several.

#include "assistant/draft.h"
#include "model/slide.h"

#include <QList>
#include <QString>

#include <functional>

namespace qiv::askqiv {

using SlideIdMaker = std::function<QString()>;

// "askqiv-" and eight upper-case hex digits of a new UUID.
QString newAskSlideId();
QList<Slide> draftToSlides(const Draft &draft, const SlideIdMaker &newId);
QList<Slide> draftSlideToSlides(const Draft::Slide &slide, const SlideIdMaker &newId);
// The one plan slide before a passage is split.
Slide planSlideFor(const Draft::Slide &slide, const QString &id);

} // namespace qiv::askqiv
