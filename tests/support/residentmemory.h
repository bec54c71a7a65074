#pragma once

#include <QtGlobal>

namespace qiv::test {

// The process's resident memory in bytes (/proc/self/statm), 0 where it cannot be read.
qint64 residentBytes();

} // namespace qiv::test
