#pragma once

// Reading an outside file whole, the way every import reader does: only
// regular files (a FIFO, socket or device named like a song never blocks the
// reader) and nothing over maxImportFileBytes.

#include <QByteArray>
#include <QString>

namespace qiv {

inline constexpr qint64 maxImportFileBytes = 64 * 1024 * 1024;

enum class ImportFileRead { Ok, Unreadable, TooLarge };

// The whole content of a regular file of at most maxImportFileBytes.
ImportFileRead readImportFile(const QString &path, QByteArray *bytes);

// "%1 is too large to import (over 64 MiB)." with the file name.
QString importFileTooLargeMessage(const QString &path);

} // namespace qiv
