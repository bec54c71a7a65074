#pragma once

#include <QStringList>

class QApplication;

namespace qiv {

// Fonts, the application font, the style sheet and the opaque-menu filter.
void applyTheme(QApplication &application);

// Registers every font file of the user fonts folder.
void loadUserFonts();

// The per-user fonts folder ("<data folder>/Fonts"); empty without a data folder.
QString userFontsDir();
const QStringList &userFontSuffixes();

// Copies a font file into the user fonts folder and registers it. Returns its
// families, empty on any failure; a font already there is only replaced by
// one that loads.
QStringList installUserFont(const QString &path);

} // namespace qiv
