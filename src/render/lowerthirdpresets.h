#pragma once

// The twelve lower-third designs the program carries: complete lower-third
// layouts that refer only to "{{title}}", "{{subtitle}}" and the colour tokens.

#include "engine/lowerthird.h"
#include "model/theme.h"

#include <QList>
#include <QString>

#include <optional>

namespace qiv {

// The catalogue in menu order, built once and then the same for the process.
const QList<ThemeLayout> &builtinLowerThirdPresets();
// Exact, case-sensitive id match.
std::optional<ThemeLayout> findLowerThirdPreset(const QString &id);
// "preset." + the style's name; an unknown style counts as classicBar.
ThemeLayout presetForLowerThirdStyle(LowerThirdStyle style);
bool isLowerThirdPresetId(const QString &id);
// A copy with a new "lt-" id, the given name (the source's when empty) and
// the lower-third role.
ThemeLayout copyAsLowerThirdLayout(const ThemeLayout &layout, const QString &name);

} // namespace qiv
