#pragma once

#include "import/pcoclient.h"
#include "model/cue.h"

#include <QHash>
#include <QList>
#include <QString>

namespace qiv {
class RevozoruvEngine;
}

// The items of a Planning Center plan as cues of the running order.
namespace qiv::pco {

// song, media and custom by item type; else by words of the title.
CueKind cueKindFor(const Item &item);
// The section label of an item's title slide.
QString sectionLabelFor(CueKind kind);
// A song with lyrics gets one slide per lyric section; anything else one title slide.
Cue itemToCue(const Item &item, const QString &lyrics);
// Appends the items in sequence order and saves them as a plan named planName; the number of
// cues appended.
int importPlanItems(RevozoruvEngine *engine, QList<Item> items,
                    const QHash<QString, QString> &lyrics, const QString &planName);

} // namespace qiv::pco
