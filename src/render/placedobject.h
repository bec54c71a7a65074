#pragma once

#include "model/theme.h"

#include <QRectF>
#include <QString>

namespace qiv {

// A theme object placed for painting: its resolved text and its rectangle in
// fractions of the canvas.
struct PlacedObject
{
    ThemeObject object;
    QString text;
    QRectF rect;
};

} // namespace qiv
