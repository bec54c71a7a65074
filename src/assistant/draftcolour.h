#pragma once

// Colours of a draft's theme as plain channel values.

#include <QString>

#include <optional>

namespace qiv::askqiv {

// Three channels, each meant to lie in 0..1.
struct RgbF
{
    double r = 0;
    double g = 0;
    double b = 0;
    bool operator==(const RgbF &) const = default;
};

// "#RRGGBB", "RRGGBB" or the three-digit short form, with white space around.
std::optional<RgbF> parseHexColour(const QString &text);
// # and six upper-case hex digits.
QString hexColour(RgbF colour);
RgbF clampRgb(double r, double g, double b);

} // namespace qiv::askqiv
