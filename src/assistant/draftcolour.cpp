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

} // namespace qiv::askqiv
