#pragma once

// Stand-ins for the content lower-third helpers of the slide renderer, used by the
// engine until the renderer provides them: the engine calls only these, so switching
// to the renderer's own functions touches this file and its source alone.

#include "model/theme.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace qiv::enginefallback {

inline constexpr QLatin1String staticLowerThirdThemeId{"lower-third-static"};
inline constexpr QLatin1String animatedLowerThirdThemeId{"lower-third-animated"};

// Splits one line into two halves near its middle, preferring a sentence break, then a
// comma or dash, then the space nearest the middle; nothing when no split is possible.
std::optional<std::pair<QString, QString>> splitLineInTwo(const QString &text);

// A theme that presents songs and verses as lower thirds, content lower thirds on.
Theme builtinLowerThirdTheme(const QString &id, const QString &name, bool animated);

// The built-in lower-third themes whose ids are not in themes: static first, then animated.
QList<Theme> missingBuiltinLowerThirdThemes(const QList<Theme> &themes, const QString &staticName,
                                            const QString &animatedName);

} // namespace qiv::enginefallback
