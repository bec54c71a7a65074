#pragma once

// The placed objects of one layout with their timing summary, the phase of
// such a group at a moment, and one element to paint in its own phase.

#include "model/objectmotion.h"
#include "model/theme.h"
#include "render/placedobject.h"

#include <QList>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

namespace qiv {

struct ObjectGroup
{
    QString layoutId;
    QList<PlacedObject> objects; // drawing order
    double inSeconds = 0;
    double outSeconds = 0;
    double loopSeconds = 0;
    double originX = 0.5;
    double originY = 0.5;
    bool overflows = false;

    // The phase at `nowMs` of a group that starts entering at `startMs` and,
    // when `endMs` is set, starts exiting then.
    MotionPhase phaseAt(qint64 nowMs, qint64 startMs, std::optional<qint64> endMs) const;
    // Entering and exiting always move; shown moves only with a loop.
    bool isAnimating(const MotionPhase &phase) const;
};

// One object to paint in its own phase.
struct ObjectElement
{
    QString key;
    PlacedObject placed;
    MotionPhase phase;
};

// Size in design pixels of `text` set in `object`'s font, wrapped at `maxWidth`.
using TextMeasurer
        = std::function<QSizeF(const ThemeObject &object, const QString &text, double maxWidth)>;

} // namespace qiv
