#pragma once

#include <QString>

namespace qiv {

// The local file a media source names: "file:" URLs (any case, read tolerantly) become
// their local path, an empty source an empty path, anything else stays as it is.
QString localPathFromSource(const QString &source);

} // namespace qiv
