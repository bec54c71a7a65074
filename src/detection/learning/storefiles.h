#pragma once

// What the detection stores share about their files: moving a file that cannot be read aside
// before anything overwrites it, and reading stored numbers that may be out of range.

#include <QDateTime>
#include <QJsonValue>
#include <QString>

namespace qiv {

// Renames (or, failing that, copies) `path` to "<path>.damaged-<UTC time of stamp>", with a
// number added when that name is taken, and logs one warning naming `area`. True when the file
// is out of the way (or was never there); false when it is still in place.
bool setDamagedFileAside(const QString &path, const QDateTime &stamp, const char *area);

// A JSON number that is a whole number in [least, most]; otherwise `fallback`.
int storedInt(const QJsonValue &value, int fallback, int least, int most);

} // namespace qiv
