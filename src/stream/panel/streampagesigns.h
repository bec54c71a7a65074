#pragma once

#include "speech/streamcaptionstyle.h"
#include "stream/core/streamdestinations.h"
#include "stream/engine/streamstatus.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>

namespace qiv {

// What the sidebar's small signs summarise, gathered by the panel once a second.
struct PageSignInput
{
    // The live destinations' rows (main then vertical); empty off air.
    QList<StreamDestinationHealth> statuses;
    // The panel's destination list, for the grey dots off air.
    QList<StreamDestinationEntry> destinations;
    bool muted = false;
    double loudness = std::nan(""); // LUFS; not finite while it cannot be computed yet
    int height = 720;
    int fps = 30;
    bool recording = false;
    CaptionTarget captionTarget = CaptionTarget::off;
    StreamCaptionStyle captionStyle = StreamCaptionStyle::burnedIn;
    bool verticalOnAir = false;
    bool testMode = false;
    int delaySeconds = 0;
};

// The seven signs in page order, as rich text (empty where nothing applies). Every text
// that reaches a sign is escaped.
QStringList pageSignTexts(const PageSignInput &input);

// A status's grade colour as #rrggbb: red when failed or in trouble, amber while connecting,
// reconnecting, warned or lowered, else green.
QString destinationGradeColour(const StreamDestinationHealth &status);

} // namespace qiv
