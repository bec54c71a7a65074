/*
 * Builds text slides whose other fields keep their declared defaults.
 */
#include "model/slide.h"

namespace qiv {

Slide Slide::fromLines(const QStringList &lines, const QString &label)
{
    Slide slide;
    slide.lines = lines;
    slide.sectionLabel = label;
    return slide;
}

} // namespace qiv
