/*
 * Does the colour arithmetic of a slide theme and holds the fixed shape tables its decorations are
 * made of. Hex text becomes RgbF channels, which are mixed, turned into hue, saturation and
 * lightness and back, and judged by contrast ratio. decorationStrength sits on top:
 * backdropColours collects the colours words may stand on, using decorationBackdrops to lay the
 * pieces over each start colour, and lowestContrast picks the worst of them. The only lasting
 * state is the piece tables and the hex pattern, built on first use and then only read.
 */
#include "assistant/draftcolour.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace qiv::askqiv {

std::optional<RgbF> parseHexColour(const QString &text)
{
    QString hex = text.trimmed();
    if (hex.startsWith(QLatin1Char('#')))
        hex.remove(0, 1);
    // Each short digit is doubled, so "fa0" becomes "ffaa00". Three characters that are not hex
    // digits are doubled too and then refused by the pattern below.
    if (hex.size() == 3)
        hex = QString(hex[0]) + hex[0] + hex[1] + hex[1] + hex[2] + hex[2];
    // The pattern fixes the length as well as the digits; toUInt alone would accept "FFFF" and its
    // digits would land in the wrong channels.
    static const QRegularExpression sixDigits(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (!sixDigits.match(hex).hasMatch())
        return std::nullopt;
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // The top byte is red and the lowest blue: FFAA00 gives 1, about 0.667 and 0.
    return clampRgb(((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0);
}

QString hexColour(RgbF colour)
{
    auto channel = [](double c) {
        // Rounds to the nearest byte, so 0.5 gives 127.5, then 128, written "80". The clamp keeps
        // a channel outside 0..1 from needing a sign or a third digit.
        const int byte = std::clamp(int(std::lround(c * 255.0)), 0, 255);
        // The zero fill keeps small values two digits wide: 10 becomes "0A".
        return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    };
    return QLatin1Char('#') + channel(colour.r) + channel(colour.g) + channel(colour.b);
}

RgbF clampRgb(double r, double g, double b)
{
    return {std::clamp(r, 0.0, 1.0), std::clamp(g, 0.0, 1.0), std::clamp(b, 0.0, 1.0)};
}

double relativeLuminance(RgbF colour)
{
    // Undoes the sRGB transfer curve, because the weights below hold for linear light. They add up
    // to 1, so black gives 0 and white gives 1.
    auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double contrastRatio(RgbF a, RgbF b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the divisor above zero for black and bounds the ratio to 1..21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double lowestContrast(RgbF colour, const QList<RgbF> &backdrops)
{
    // Starts from the highest possible ratio, black on white: 1.05 / 0.05 = 21. With no backdrops
    // it stays there, so a minimum up to 21 counts as met.
    double lowest = 21.0;
    for (const RgbF &backdrop : backdrops)
        lowest = std::min(lowest, contrastRatio(colour, backdrop));
    return lowest;
}

// Keeps a colour that already passes; otherwise walks in steps of 5% towards white or black and
// returns the first mix that passes, which stays closest to the original. When no step passes, the
// end colour comes back although it misses the minimum, as happens when the backdrops hold both
// black and white.
RgbF ensureContrast(RgbF colour, const QList<RgbF> &backdrops, double minimum)
{
    if (lowestContrast(colour, backdrops) >= minimum)
        return colour;
    const RgbF white{1, 1, 1};
    const RgbF black{0, 0, 0};
    // The end is chosen by its worst backdrop, with white winning a tie. On a white backdrop white
    // scores 1 and black 21, so the walk goes towards black.
    const RgbF target = lowestContrast(white, backdrops) >= lowestContrast(black, backdrops) ? white : black;
    for (int i = 1; i <= 20; ++i) {
        const RgbF candidate = mixColour(colour, target, i / 20.0);
        if (lowestContrast(candidate, backdrops) >= minimum)
            return candidate;
    }
    return target;
}

RgbF mixColour(RgbF from, RgbF to, double t)
{
    // Linear per channel: t = 0 gives from and t = 1 gives to. This doubles as painting to over
    // from with opacity t, which is how the decoration code uses it.
    return clampRgb(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t);
}

Hsl toHsl(RgbF c)
{
    const double max = std::max({c.r, c.g, c.b});
    const double min = std::min({c.r, c.g, c.b});
    Hsl hsl;
    hsl.lightness = (max + min) / 2;
    // A grey keeps hue and saturation at 0. Leaving here also keeps d from being zero in the
    // divisions below.
    if (max == min)
        return hsl;
    const double d = max - min;
    hsl.saturation = hsl.lightness > 0.5 ? d / (2 - max - min) : d / (max + min);
    double h = 0;
    // Adding 6 keeps hues just below red positive. For (1, 0, 0.5), d is 1 and h is -0.5 + 6 =
    // 5.5, which makes 330 degrees.
    if (max == c.r)
        h = (c.g - c.b) / d + (c.g < c.b ? 6 : 0);
    else if (max == c.g)
        h = (c.b - c.r) / d + 2;
    else
        h = (c.r - c.g) / d + 4;
    hsl.hue = 60 * h;
    return hsl;
}

namespace {

// The inverse of toHsl, for a hue in 0..360 degrees. p and q are the lowest and highest channel
// and average to the lightness: lightness 0.5 with saturation 0.85 gives q = 0.925 and p = 0.075.
RgbF fromHsl(const Hsl &hsl)
{
    const double l = hsl.lightness;
    const double s = hsl.saturation;
    if (s == 0)
        return clampRgb(l, l, l);
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    const double h = hsl.hue / 360.0;
    // Each channel reads the same ramp, shifted by a third of the circle: up from p, flat at q,
    // down again, flat at p. One wrap each way is enough because t lies between -1/3 and 4/3.
    auto channel = [p, q](double t) {
        if (t < 0)
            t += 1;
        if (t > 1)
            t -= 1;
        if (t < 1.0 / 6)
            return p + (q - p) * 6 * t;
        if (t < 1.0 / 2)
            return q;
        if (t < 2.0 / 3)
            return p + (q - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    return clampRgb(channel(h + 1.0 / 3), channel(h), channel(h - 1.0 / 3));
}

using Role = DecorationPiece::ColourRole;

// Fills one table row. With the defaults a piece neither counts alone nor has a group, and
// decorationBackdrops then leaves it out of the contrast check.
DecorationPiece piece(const char *label, const char *shape, QRectF rect, Role role, double opacity,
                      double rotation = 0, bool countsAlone = false, std::optional<int> group = {})
{
    return DecorationPiece{QString::fromLatin1(label), QString::fromLatin1(shape), rect, role, opacity,
                           rotation, countsAlone, group};
}

// Two nested outlines, c pixels in from the canvas edge and t thick, with a dot on each corner of
// the inner one. None of these pieces counts as a backdrop, so a frame keeps full strength
// whatever the colours.
QList<DecorationPiece> framePieces()
{
    QList<DecorationPiece> pieces;
    for (const auto &[c, t, opacity] : {std::tuple{34.0, 5.0, 0.9}, std::tuple{50.0, 2.0, 0.55}}) {
        pieces.append(piece("Frame", "rect", QRectF(c, c, 1920 - 2 * c, t), Role::Accent, opacity));
        pieces.append(piece("Frame", "rect", QRectF(c, 1080 - c - t, 1920 - 2 * c, t), Role::Accent, opacity));
        pieces.append(piece("Frame", "rect", QRectF(c, c, t, 1080 - 2 * c), Role::Accent, opacity));
        pieces.append(piece("Frame", "rect", QRectF(1920 - c - t, c, t, 1080 - 2 * c), Role::Accent, opacity));
    }
    // The inner lines cover 50 to 52 and, on the right, 1868 to 1870, so their corners centre on
    // 51 and 1869. Changing the inner inset or thickness means moving these too.
    for (const auto &[x, y] : {std::pair{51.0, 51.0}, std::pair{1869.0, 51.0}, std::pair{51.0, 1029.0},
                               std::pair{1869.0, 1029.0}})
        pieces.append(piece("Frame", "ellipse", QRectF(x - 7, y - 7, 14, 14), Role::Accent, 0.9));
    return pieces;
}

QList<DecorationPiece> cornerPieces()
{
    // One bar or square with its position for both sides. The right and bottom values mirror the
    // left and top ones including the size: 1920 - 44 - 190 = 1686 and 1080 - 44 - 6 = 1030.
    struct Row
    {
        double left, right, top, bottom, width, height, opacity, rotation;
    };
    const Row rows[] = {
        {44, 1686, 44, 1030, 190, 6, 0.9, 0}, {44, 1870, 44, 846, 6, 190, 0.9, 0},
        {64, 1746, 64, 1014, 110, 2, 0.6, 0}, {64, 1854, 64, 906, 2, 110, 0.6, 0},
        {84, 1820, 84, 980, 16, 16, 0.9, 45},
    };
    QList<DecorationPiece> pieces;
    for (const auto &[leftCorner, topCorner] :
         {std::pair{true, true}, std::pair{false, true}, std::pair{true, false}, std::pair{false, false}}) {
        for (const Row &row : rows) {
            const QRectF rect(leftCorner ? row.left : row.right, topCorner ? row.top : row.bottom, row.width,
                              row.height);
            pieces.append(piece("Corner", "rect", rect, Role::Accent, row.opacity, row.rotation));
        }
    }
    return pieces;
}

// Two triangles of 21 dots in opposite corners, shrinking away from the corner: size 33 at c + k =
// 0 and 13 at c + k = 5. Neighbours are 36 pixels apart, so dots do not overlap, and each one
// counts alone as a backdrop.
QList<DecorationPiece> patternPieces()
{
    QList<DecorationPiece> pieces;
    for (const bool topLeft : {true, false}) {
        for (int c = 0; c <= 5; ++c) {
            for (int k = 0; k <= 5 - c; ++k) {
                const double size = (1 - (c + k) / 7.0) * 28 + 5;
                const double x = topLeft ? 30 + 36 * c : 1920 - (30 + 36 * c);
                const double y = topLeft ? 30 + 36 * k : 1080 - (30 + 36 * k);
                pieces.append(piece("Dot", "ellipse", QRectF(x - size / 2, y - size / 2, size, size),
                                    topLeft ? Role::Accent : Role::AccentNeighbour, 0.42, 0, true));
            }
        }
    }
    return pieces;
}

// The two faint foreground circles have a group each, so words may stand on them and they enter
// the contrast check. The opaque pieces have none and are left out of it.
QList<DecorationPiece> shapePieces()
{
    return {
        piece("Shape", "ellipse", QRectF(1350, -340, 900, 900), Role::Foreground, 0.07, 0, false, 1),
        piece("Shape", "ellipse", QRectF(-110, 710, 560, 560), Role::Foreground, 0.06, 0, false, 2),
        piece("Shape", "ellipse", QRectF(1750, -170, 340, 340), Role::Accent, 1.0),
        piece("Shape", "ellipse", QRectF(-150, 930, 300, 300), Role::AccentNeighbour, 1.0),
        piece("Shape", "rect", QRectF(96, 996, 54, 54), Role::Accent, 1.0, 45),
        piece("Shape", "rect", QRectF(1640, 1026, 140, 8), Role::Accent, 1.0),
        piece("Shape", "ellipse", QRectF(1809, 1017, 26, 26), Role::Accent, 1.0),
    };
}

// Three clusters of overlapping washes, one group for each corner used. Group numbers need to
// differ only within one decoration, since decorationBackdrops looks at a single table.
QList<DecorationPiece> watercolourPieces()
{
    auto wash = [](double x, double y, double w, double h, Role role, double opacity, double rotation, int group) {
        return piece("Watercolour", "ellipse", QRectF(x, y, w, h), role, opacity, rotation, false, group);
    };
    return {
        wash(-290, -220, 820, 560, Role::AccentNeighbour, 0.18, -12, 3),
        wash(-240, -80, 560, 520, Role::Accent, 0.16, 20, 3),
        wash(-10, -170, 480, 300, Role::Accent, 0.14, -6, 3),
        wash(-90, -90, 300, 260, Role::AccentNeighbour, 0.16, 0, 3),
        wash(1350, 730, 900, 600, Role::Accent, 0.18, 14, 4),
        wash(1640, 600, 520, 560, Role::AccentNeighbour, 0.16, -18, 4),
        wash(1320, 960, 560, 300, Role::AccentNeighbour, 0.14, 8, 4),
        wash(1690, 900, 340, 280, Role::Accent, 0.16, 0, 4),
        wash(1570, -100, 420, 240, Role::Accent, 0.14, 10, 5),
        wash(1750, -40, 260, 220, Role::AccentNeighbour, 0.14, 0, 5),
    };
}

RgbF pieceColour(const DecorationPiece &piece, RgbF accent, RgbF foreground)
{
    switch (piece.colourRole) {
    case Role::AccentNeighbour:
        return accentNeighbour(accent);
    case Role::Foreground:
        return foreground;
    case Role::Accent:
        break;
    }
    return accent;
}

} // namespace

RgbF accentNeighbour(RgbF accent)
{
    Hsl hsl = toHsl(accent);
    // Adding 360 keeps the argument of fmod positive, because fmod keeps the sign: hue 10 gives
    // 340 and hue 200 gives 170. A grey accent has no saturation and comes out as the same grey.
    hsl.hue = std::fmod(hsl.hue - 30 + 360, 360.0);
    hsl.saturation *= 0.85;
    return fromHsl(hsl);
}

// The first call builds all the tables, whichever decoration it asks for. The returned reference
// stays valid until the program ends.
const QList<DecorationPiece> &decorationPieces(Decoration decoration)
{
    static const QList<DecorationPiece> none;
    static const QList<DecorationPiece> frame = framePieces();
    static const QList<DecorationPiece> corners = cornerPieces();
    static const QList<DecorationPiece> pattern = patternPieces();
    static const QList<DecorationPiece> shapes = shapePieces();
    static const QList<DecorationPiece> watercolour = watercolourPieces();
    switch (decoration) {
    case Decoration::Frame:
        return frame;
    case Decoration::Corners:
        return corners;
    case Decoration::Pattern:
        return pattern;
    case Decoration::Shapes:
        return shapes;
    case Decoration::Watercolour:
        return watercolour;
    case Decoration::None:
        break;
    }
    return none;
}

// Returns every marked piece laid over the backdrop by itself, then one colour per group with all
// its pieces laid over each other. Watercolour gives 10 + 3 colours, frame and corners an empty
// list. The backdrop itself is not included; backdropColours adds it.
QList<RgbF> decorationBackdrops(Decoration decoration, RgbF backdrop, RgbF accent, RgbF foreground,
                                double strength)
{
    QList<RgbF> colours;
    QList<int> groups;
    const QList<DecorationPiece> &pieces = decorationPieces(decoration);
    for (const DecorationPiece &piece : pieces) {
        if (!piece.countsAlone && !piece.overlapGroup)
            continue;
        colours.append(mixColour(backdrop, pieceColour(piece, accent, foreground), strength * piece.opacity));
        if (piece.overlapGroup && !groups.contains(*piece.overlapGroup))
            groups.append(*piece.overlapGroup);
    }
    // Stacks come out by rising group number, not in the order the pieces name them.
    std::sort(groups.begin(), groups.end());
    for (const int group : groups) {
        RgbF stacked = backdrop;
        for (const DecorationPiece &piece : pieces) {
            // The pieces mix in table order, each over the result so far, as when painted. At
            // strength 1 the first watercolour group leaves 0.82 * 0.84 * 0.86 * 0.84, about half,
            // of the backdrop, far more tint than a single wash gives.
            if (piece.overlapGroup == group)
                stacked = mixColour(stacked, pieceColour(piece, accent, foreground), strength * piece.opacity);
        }
        colours.append(stacked);
    }
    return colours;
}

QList<RgbF> backdropColours(BackgroundStyle style, RgbF background, RgbF accent, Decoration decoration,
                            RgbF foreground, double strength)
{
    QList<RgbF> starts{background};
    // The far end of the gradient counts as a second background, so decorations are tried over
    // both ends. A watercolour on a gradient gives 2 + 2 * 13 = 28 colours.
    if (style == BackgroundStyle::Gradient)
        starts.append(mixColour(background, accent, 0.35));
    QList<RgbF> colours = starts;
    for (const RgbF &start : starts)
        colours.append(decorationBackdrops(decoration, start, accent, foreground, strength));
    return colours;
}

double decorationStrength(Decoration decoration, BackgroundStyle style, RgbF background, RgbF accent,
                          RgbF foreground)
{
    if (decoration == Decoration::None)
        return 1.0;
    // At strength 0 each mix returns its start colour, so this is the ratio on the bare
    // background.
    const double base = lowestContrast(foreground, backdropColours(style, background, accent, decoration, foreground, 0));
    // A base of 7.2 may drop to 4.5, while a base of 3.1 may not drop at all. The small allowance
    // keeps rounding from refusing a strength that leaves the ratio unchanged.
    const double target = std::min(base, 4.5) - 1e-9;
    // Strongest first, so the first hit is the answer. Strength 0 repeats the base calculation and
    // therefore passes at the latest.
    for (const double strength : {1.0, 0.8, 0.6, 0.4, 0.2, 0.0}) {
        if (lowestContrast(foreground, backdropColours(style, background, accent, decoration, foreground, strength))
            >= target)
            return strength;
    }
    return 0.0;
}

} // namespace qiv::askqiv
