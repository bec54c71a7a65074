#pragma once

// The values the content lower thirds share with the animated object renderer
// and the lower-third placement: a banner's style record, placed objects and
// their group, the phase of a moving group and one element to paint. Kept
// here with exactly the renderer's names and fields until those components
// are part of this library; then this header gives way to theirs.

#include "model/objectmotion.h"
#include "model/theme.h"
#include "render/placedobject.h"

#include <QList>
#include <QMap>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

namespace qiv {

// A lower third's look as the placement reads it (a stand-in for the engine's
// lower-third record until the placement joins this library).
struct LowerThirdLook
{
    QString id;
    QString title;
    QString subtitle;
    QString accentHex;
    QString textColorHex;
    int style = 0; // 0 classicBar
    TextAlignment horizontalAlignment = TextAlignment::center;
    double backgroundOpacity = 0.8;
    double bottomOffsetFraction = 0.055;
    std::optional<double> titleFontSize;
    std::optional<double> subtitleFontSize;
    QString templateID;
    std::optional<double> autoHideSeconds;
};

// The placed objects of one layout with their timing summary.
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

// Places a layout's visible objects with a lower third's colours and a
// placeholder map; provided by the lower-third placement.
ObjectGroup placeLayoutObjects(const ThemeLayout &layout, const LowerThirdLook &style,
                               const QMap<QString, QString> &placeholders,
                               const TextMeasurer &measure);

} // namespace qiv
