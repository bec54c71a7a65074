#pragma once

// The names, colours and icons the Edit workspace gives cues and slides.

#include "model/cue.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>

namespace qiv {

struct LabelColor
{
    QString name;  // shown as it is
    QString value; // stored as it is: "#FF3B30"
};

// Red, Orange, Yellow, Green, Teal, Blue, Purple; built once, shared by the process.
const QList<LabelColor> &labelColors();
// A filled circle of the colour on transparent; an invalid colour draws white at alpha 90.
QPixmap colorDotPixmap(const QColor &colour, int size);
// The keyword colour of a section label (sectionKeywordColor), the accent #C8102E for
// a label without one. The run view's section label colour is this function.
QColor slideSectionColor(const QString &label);
// The Edit workspace's icon of a cue kind ("rectangle.dashed" for custom and unknown kinds).
QString cueKindIconName(CueKind kind);

} // namespace qiv
