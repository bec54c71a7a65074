#pragma once

#include <QFont>
#include <QLocale>
#include <QString>

namespace qiv {

// The interface font: "Geist" at a pixel size.
QFont uiFont(int pixelSize);

// The label font with tracking: "Geist Mono" with letter spacing, or "Geist"
// without it when the interface language is written right to left.
QFont monoFont(int pixelSize, int letterSpacing = 0);

// True when "prefs/language" (or, when it is empty, the system locale) names
// Arabic, Persian or Urdu.
bool isRightToLeftUiLanguage();
bool isRightToLeftUiLanguage(const QString &setting, const QLocale &system);

} // namespace qiv
