#pragma once

#include <QJsonObject>

namespace qiv {

// Colour correction of one output; taken as stored, without clamping.
struct ColorAdjustments
{
    double brightness = 0;
    double saturation = 1;
    double contrast = 1;

    bool isIdentity() const { return brightness == 0 && saturation == 1 && contrast == 1; }
    // Reads the "colorAdjustments" object of an output.
    static ColorAdjustments fromJson(const QJsonObject &object);
};

} // namespace qiv
