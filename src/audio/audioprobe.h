#pragma once

#include <QString>

namespace qiv {

// Why FFmpeg cannot decode sound from a local file; empty when it can. Reads the header only.
QString audioFileProblem(const QString &path);

} // namespace qiv
