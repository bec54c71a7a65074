#pragma once

#include <QString>

namespace qiv {

// Shows the file selected in the desktop's file manager (org.freedesktop.FileManager1
// ShowItems on the session bus); without one, opens the file's folder. Never waits for the
// file manager.
void revealInFileManager(const QString &path);

} // namespace qiv
