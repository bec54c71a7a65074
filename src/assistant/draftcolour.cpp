#include "assistant/draftcolour.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace qiv::askqiv {

std::optional<RgbF> parseHexColour(const QString &text)
{
    QString hex = text.trimmed();
    if (hex.startsWith(QLatin1Char('#')))
        hex.remove(0, 1);
    if (hex.size() == 3)
        hex = QString(hex[0]) + hex[0] + hex[1] + hex[1] + hex[2] + hex[2];
    static const QRegularExpression sixDigits(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (!sixDigits.match(hex).hasMatch())
        return std::nullopt;
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return clampRgb(((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0);
}

QString hexColour(RgbF colour)
{
    auto channel = [](double c) {
        const int byte = std::clamp(int(std::lround(c * 255.0)), 0, 255);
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
    auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double contrastRatio(RgbF a, RgbF b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double lowestContrast(RgbF colour, const QList<RgbF> &backdrops)
{
    double lowest = 21.0;
    for (const RgbF &backdrop : backdrops)
        lowest = std::min(lowest, contrastRatio(colour, backdrop));
    return lowest;
}

RgbF ensureContrast(RgbF colour, const QList<RgbF> &backdrops, double minimum)
{
    if (lowestContrast(colour, backdrops) >= minimum)
        return colour;
    const RgbF white{1, 1, 1};
    const RgbF black{0, 0, 0};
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
    return clampRgb(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t);
}

QList<RgbF> backdropColours(BackgroundStyle style, RgbF background, RgbF accent, Decoration decoration,
                            RgbF foreground, double strength)
{
    // The decoration's own backdrops join once its piece tables are built.
    Q_UNUSED(decoration);
    Q_UNUSED(foreground);
    Q_UNUSED(strength);
    QList<RgbF> colours{background};
    if (style == BackgroundStyle::Gradient)
        colours.append(mixColour(background, accent, 0.35));
    return colours;
}

} // namespace qiv::askqiv
