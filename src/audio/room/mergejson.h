#pragma once

#include <QJsonObject>

namespace qiv {

// Inserts every key of `source` that `target` lacks; keys `target` has keep their values.
// The venue file's writers put their unknown keys back with it.
void mergeMissingJsonKeys(QJsonObject &target, const QJsonObject &source);

} // namespace qiv
