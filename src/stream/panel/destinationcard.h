#pragma once

// What a destination card on the Destinations page says: the grade of a live status, the
// card's state text and colour, and the small outlined tags.

#include "stream/core/streamdestinations.h"
#include "stream/engine/streamstatus.h"

#include <QColor>
#include <QList>
#include <QString>

class QLabel;

namespace qiv {

// Red for a failed status or bad health, amber while connecting or reconnecting, for a
// warning or a lowered bitrate, else green.
QColor destinationGrade(const StreamDestinationHealth &status);

struct DestinationCardState
{
    QString text; // upper-cased
    QColor colour;
};

// The state of a card; status is the destination's main connection when the controllers
// list one.
DestinationCardState destinationCardState(const StreamDestinationEntry &entry,
                                          const StreamDestinationHealth *status, bool streaming,
                                          bool testMode);

// The destination's main and backup statuses, matched by its id.
struct DestinationStatusMatch
{
    const StreamDestinationHealth *main = nullptr;
    const StreamDestinationHealth *backup = nullptr;
};
DestinationStatusMatch matchDestinationStatus(const QString &id,
                                              const QList<StreamDestinationHealth> &statuses);

// "Bitrate lowered to %1 — its network can't take more. It goes back up on its own."
QString bitrateLoweredText(int kbps);

// A small outlined tag.
QLabel *destinationTag(const QString &text, const QColor &colour);

} // namespace qiv
