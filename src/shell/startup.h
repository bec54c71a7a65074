#pragma once

#include <QStringList>

namespace qiv {

class ShellWindow;

// Absolute paths of the existing files and folders of a known import kind
// among the arguments (the first, the program, is skipped), in order.
QStringList commandLineFiles(const QStringList &arguments);
// The "qiv://" links among the arguments, unchanged, in order.
QStringList commandLineLinks(const QStringList &arguments);

// Opens files and links from this start or from another one: sign-in links go
// to the Planning Center hub (and bring the window forward), other "qiv://"
// links are ignored, and the paths are opened together.
void openHandedOverItems(ShellWindow *window, const QStringList &items);

// True when the environment variable is exactly "1".
bool environmentSwitchOn(const char *name);

// "render/software", read before the application object exists.
bool softwareRenderingRequested();
// Selects software OpenGL; must run before the application object exists.
void useSoftwareRendering();

// Moves old settings to their current keys and drops retired ones.
void migrateSettings();

// The interface language of this start ("prefs/language", else the system's): installs the
// program's and Qt's translators from the folder beside the program and sets the layout
// direction. Returns the language's code.
QString installInterfaceLanguage();

} // namespace qiv
