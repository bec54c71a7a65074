#pragma once

// File trees made at test time for folder walks and imports.

#include <QByteArray>
#include <QString>

namespace qiv::test {

// Writes the file, creating the folders above it; true when every byte was written.
bool writeTreeFile(const QString &path, const QByteArray &content = QByteArray("x"));

} // namespace qiv::test
