#pragma once

#include <QString>

namespace qiv {

// The program's version as the build names it ("3.0.0").
QString programVersion();

} // namespace qiv
