#pragma once

// The store form of themes: flat objects with every field under its own name
// and colours as "#aarrggbb" (alpha first). Readers never fail.

#include "model/theme.h"

#include <QColor>
#include <QJsonObject>
#include <QJsonValue>

namespace qiv {

QJsonObject themeToJson(const Theme &theme);
Theme themeFromJson(const QJsonObject &object);
QJsonObject themeObjectToJson(const ThemeObject &object);
ThemeObject themeObjectFromJson(const QJsonObject &object);

// "#aarrggbb" in lower case.
QString storeColorName(const QColor &color);
// A colour name in the syntax of QColor (alpha first for eight digits); the
// fallback for an unparsable name, an empty text or a value of another type.
QColor storeColorFromJson(const QJsonValue &value, const QColor &fallback);

} // namespace qiv
