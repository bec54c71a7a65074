#pragma once

// Colours of a draft's theme as plain channel values.

#include "assistant/draft.h"

#include <QList>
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

double relativeLuminance(RgbF colour);
double contrastRatio(RgbF a, RgbF b);
// The smallest contrast ratio against the backdrops; 21 for none.
double lowestContrast(RgbF colour, const QList<RgbF> &backdrops);
// The colour moved towards white or black until it reaches the minimum ratio.
RgbF ensureContrast(RgbF colour, const QList<RgbF> &backdrops, double minimum);
RgbF mixColour(RgbF from, RgbF to, double t);
// The colours the words of a slide may stand on: the background (and its
// gradient's far end), then what the decoration lays over them.
QList<RgbF> backdropColours(BackgroundStyle style, RgbF background, RgbF accent, Decoration decoration,
                            RgbF foreground, double strength);

} // namespace qiv::askqiv
