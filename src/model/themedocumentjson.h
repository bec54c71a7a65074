#pragma once

// The document form of themes: what theme packages carry. Every layout holds
// its theme's background; the theme's own objects travel as the "Lyrics"
// layout's objects.

#include "model/theme.h"

#include <QJsonObject>

namespace qiv {

QJsonObject themeToDocumentJson(const Theme &theme);
Theme themeFromDocumentJson(const QJsonObject &object);
QJsonObject themeLayoutToDocumentJson(const ThemeLayout &layout, const Theme &theme);
QJsonObject textStyleToDocumentJson(const Theme &theme);
QJsonObject scriptureStyleToDocumentJson(const Theme &theme);
// Changes only the background fields of `theme`.
void backgroundFromDocumentJson(const QJsonObject &object, Theme &theme);
QJsonObject backgroundToDocumentJson(const Theme &theme, bool transparentOnly);
// "horizontal", "vertical" or "diagonal" for a gradient angle in degrees.
QString gradientDirectionName(double angle);

} // namespace qiv
