#pragma once

#include "store/zipentry.h"

#include <QList>
#include <QString>

class QIODevice;

namespace qiv {

// Reads the central directory of the archive on an open, readable, seekable
// device into `entries`, in directory order. On failure returns false and,
// when `error` is given, a short English message.
bool readZipDirectory(QIODevice *device, QList<ZipEntry> &entries, QString *error = nullptr);

} // namespace qiv
