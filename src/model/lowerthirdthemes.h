#pragma once

// The two built-in themes that show songs and verses as lower thirds, their
// repair when a stored copy lost its content lower-third settings, and their
// seeding once per library.

#include "model/theme.h"

#include <QLatin1String>
#include <QList>
#include <QString>

namespace qiv {

// Library key recording that the built-in lower-third themes were seeded.
inline constexpr QLatin1String lowerThirdThemesSeededKey{"lowerThirdThemesSeeded"};

// A copy of a preset as a theme's own lower-third layout: a new "lt-" id, the
// given name (the preset's own when empty) and its content kind kept.
ThemeLayout adoptPresetLayout(const ThemeLayout &preset, const QString &name);
// The static or animated lower-third theme with fresh layout copies.
Theme builtinLowerThirdTheme(const QString &id, const QString &name, bool animated);
// The built-in lower-third themes `themes` lacks, static first.
QList<Theme> missingBuiltinLowerThirdThemes(const QList<Theme> &themes, const QString &staticName,
                                            const QString &animatedName);
// Rebuilds, keeping its name, every built-in lower-third theme whose content
// lower-third settings are absent; true when it rebuilt one.
bool refreshBuiltinLowerThirdThemes(QList<Theme> &themes);
// Seeding once per library: unless `seededRecord` (the text stored under
// lowerThirdThemesSeededKey) is "true", appends the missing built-in themes
// and sets the record to "true". True when it appended a theme; the caller
// saves the themes then, and stores the record whenever it changed.
bool seedBuiltinLowerThirdThemes(QList<Theme> &themes, QString &seededRecord,
                                 const QString &staticName, const QString &animatedName);

} // namespace qiv
