#pragma once

#include <QString>

namespace qiv {

// Registers this program as the handler of "qiv://" links for the current
// user: a desktop entry with x-scheme-handler/qiv, made the default in the
// user's mimeapps.list. True when both were written.
bool registerUrlScheme();

// The desktop entry's text for a program at `executable`.
QString urlSchemeDesktopEntry(const QString &executable);

} // namespace qiv
