#pragma once

// The interface fonts as the renderer uses them. The renderer links no widget
// code, so it keeps its own copies of the shell's font choices.

#include <QFont>

namespace qiv {

// "Geist" semibold (weight 600) at a pixel size.
QFont uiFontSemibold(int pixelSize);

namespace render {

// "Geist" at a pixel size.
QFont uiFont(int pixelSize);
// "Geist Mono" with absolute letter spacing, or "Geist" without it when the
// interface language is written right to left.
QFont monoFont(int pixelSize, int letterSpacing = 0);
// "prefs/language" (or the system locale when it is empty) is Arabic, Persian
// or Urdu.
bool isRightToLeftUiLanguage();

} // namespace render
} // namespace qiv
