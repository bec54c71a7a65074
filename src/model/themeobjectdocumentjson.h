#pragma once

// The document form of a theme object: nested "type", "frame", "typography",
// "stroke", "shadow", "build", "motion", "fit" and "textFit" members, colours
// as colour text and the object's opacity folded into its colours' alpha.

#include "model/theme.h"

#include <QJsonObject>

namespace qiv {

QJsonObject themeObjectToDocumentJson(const ThemeObject &object);
ThemeObject themeObjectFromDocumentJson(const QJsonObject &object);
// The style's name; empty for none and values outside the enumeration.
QString buildStyleDocumentName(BuildStyle style);

} // namespace qiv
