#pragma once

#include <QStringList>

namespace qiv {

// Registers the bundled Geist and Geist Mono faces (":/fonts/...") with the
// application font database. Safe to call more than once; needs a
// QGuiApplication. Returns the families that were registered.
QStringList registerBuiltInFonts();

// The bundled font resources, regular faces first.
QStringList builtInFontResources();

} // namespace qiv
