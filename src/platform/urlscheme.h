#pragma once

#include <QString>

namespace qiv {

// Registers this program as the handler of "qiv://" links for the current
// user: a desktop entry with x-scheme-handler/qiv, made the default in the
// user's mimeapps.list. True when both were written. An installed program
// writes nothing: its installed desktop entry already answers the scheme.
bool registerUrlScheme();
// The same for the program at `executable`.
bool registerUrlScheme(const QString &executable);

// The desktop entry an installed program at `programDir` came with (in the
// prefix's share/applications), or empty for a program run from its build tree.
QString installedDesktopEntry(const QString &programDir);

// The id the desktop knows the running program's windows by: the installed
// entry's, else the entry registerUrlScheme writes.
QString desktopEntryId();

// The desktop entry's text for a program at `executable`.
QString urlSchemeDesktopEntry(const QString &executable);

} // namespace qiv
