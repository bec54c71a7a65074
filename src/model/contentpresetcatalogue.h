#pragma once

// Builders of the preset lists; callers use the shared lists of contentpresets.h.

#include "model/theme.h"

#include <QList>

namespace qiv {

QList<ThemeLayout> buildLyricsContentPresets();
QList<ThemeLayout> buildScriptureContentPresets();

} // namespace qiv
