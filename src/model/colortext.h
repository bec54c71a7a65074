#pragma once

// Colour text used across the program: "#RRGGBB", or "#RRGGBBAA" with alpha
// last when the colour is not opaque.

#include <QColor>
#include <QString>

namespace qiv {

// Six or eight hex digits after an optional "#", white space around ignored;
// anything else gives `fallback`.
QColor colorFromHex(const QString &text, const QColor &fallback);
// Upper-case "#RRGGBB", with "AA" appended when alpha is not 255.
QString colorToHex(const QColor &color);
// A copy with its alpha multiplied by `factor` when the factor is below 1.
QColor scaleAlpha(const QColor &color, double factor);
// Begins with "{{" and ends with "}}".
bool isPlaceholderToken(const QString &text);

} // namespace qiv
