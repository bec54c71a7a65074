#pragma once

// A lower third as a group of placed objects: which layout draws it, how its
// colour tokens and placeholders are filled, how texts are fitted, shapes
// sized around them, and the whole group placed above the bottom edge.

#include "engine/lowerthird.h"
#include "model/theme.h"
#include "render/objectgroup.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QSizeF>
#include <QString>

#include <optional>

namespace qiv {

// The theme's layout named by the template, else the preset of that id, else
// the theme's first plain lower-third layout, else the preset of the style.
ThemeLayout resolveLowerThirdLayout(const LowerThird &lowerThird,
                                    const QList<ThemeLayout> &layouts);
// A plain lower-third layout: role "lowerThird" and no content kind.
bool isPlainLowerThirdLayout(const ThemeLayout &layout);

// "{{title}}" and "{{subtitle}}" as stored.
QMap<QString, QString> lowerThirdPlaceholders(const LowerThird &lowerThird);
// The colour of "{{accent}}", "{{text}}", "{{textDim}}" or "{{panel}}"; none for other text.
std::optional<QColor> lowerThirdTokenColor(const QString &token, const LowerThird &style);
// Resolves and clears the colour tokens and applies the style's font sizes.
ThemeObject applyLowerThirdStyle(const ThemeObject &object, const LowerThird &style);
// Replaces the keys in ascending order, each in the result of the one before; trimmed.
QString substitutePlaceholders(const QString &text, const QMap<QString, QString> &placeholders);
// Lines of a measured text: its height over the height of one line, at least 1.
int countTextLines(const ThemeObject &object, const QSizeF &measured, const TextMeasurer &measure);

ObjectGroup placeLayoutObjects(const ThemeLayout &layout, const LowerThird &style,
                               const QMap<QString, QString> &placeholders,
                               const TextMeasurer &measure);
ObjectGroup placeLowerThird(const ThemeLayout &layout, const LowerThird &lowerThird,
                            const TextMeasurer &measure);

} // namespace qiv
