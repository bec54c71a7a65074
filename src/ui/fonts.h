#pragma once

#include <QFont>
#include <QLocale>
#include <QString>

namespace qiv {

// The interface font: "Geist" at a pixel size.
QFont uiFont(int pixelSize);

// "Geist Mono" with a monospace hint, or the uiFont face without letter
// spacing when the interface language is written right to left.
QFont monoFont(int pixelSize);
// As above, with absolute letter spacing in pixels (none right to left).
QFont monoFont(int pixelSize, qreal letterSpacing);

// Fonts for the letters Geist lacks (Arabic, Chinese, Japanese, Korean): Debian's Noto fonts,
// found through fontconfig, as glyph fallbacks of "Geist" and "Geist Mono", with the Han
// shapes of `language` first; for Hausa, DejaVu's hooked letters.
void addInterfaceFontFallbacks(const QString &language);

// True when "prefs/language" (or, when it is empty, the system locale) names
// Arabic, Persian or Urdu.
bool isRightToLeftUiLanguage();
bool isRightToLeftUiLanguage(const QString &setting, const QLocale &system);

} // namespace qiv
