#pragma once

// Colours of a draft's theme as plain channel values.

#include "assistant/draft.h"

#include <QList>
#include <QRectF>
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

struct Hsl
{
    double hue = 0; // degrees
    double saturation = 0;
    double lightness = 0;
};
Hsl toHsl(RgbF colour);
// The accent's hue turned by -30 degrees, a little less saturated.
RgbF accentNeighbour(RgbF accent);

// One shape of a decoration, in pixels of the 1920 x 1080 canvas.
struct DecorationPiece
{
    enum class ColourRole { Accent = 0, AccentNeighbour = 1, Foreground = 2 };

    QString label;
    QString shapePath; // "rect" or "ellipse"
    QRectF rect; // may reach outside the canvas
    ColourRole colourRole = ColourRole::Accent;
    double opacity = 1.0;
    double rotation = 0; // degrees
    bool countsAlone = false; // counts by itself among the backdrop colours
    std::optional<int> overlapGroup; // a group counts as one stacked backdrop
};

// Shared and read-only; empty for none.
const QList<DecorationPiece> &decorationPieces(Decoration decoration);
// What the decoration lays over one backdrop at the given strength.
QList<RgbF> decorationBackdrops(Decoration decoration, RgbF backdrop, RgbF accent, RgbF foreground,
                                double strength);
// The colours the words of a slide may stand on: the background (and its
// gradient's far end), then what the decoration lays over each.
QList<RgbF> backdropColours(BackgroundStyle style, RgbF background, RgbF accent, Decoration decoration,
                            RgbF foreground, double strength);
// The strongest of 1.0, 0.8 ... 0 at which the decoration keeps the
// foreground as readable as the bare background (up to 4.5).
double decorationStrength(Decoration decoration, BackgroundStyle style, RgbF background, RgbF accent,
                          RgbF foreground);

} // namespace qiv::askqiv
