#pragma once

#include <QString>

namespace qiv {

// A new identifier: a random UUID in 36 lower-case characters, without braces.
QString newId();

} // namespace qiv
