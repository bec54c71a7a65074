#pragma once

#include <QString>

namespace qiv {

// Writes every file below `sourceFolder` (hidden files and folders left out)
// into a new stored-only archive at `zipPath`. The file that was at `zipPath`
// is replaced only when the new archive is complete. Returns false with a short
// English message in `error` on failure.
bool writeZip(const QString &sourceFolder, const QString &zipPath, QString *error = nullptr);

} // namespace qiv
