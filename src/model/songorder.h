#pragma once

// A song's sections in the order they play.

#include "model/libraryentry.h"

#include <QList>

namespace qiv {

// The sections in play order: the arrangement's, else every section once; an
// arrangement id that names no section is left out. Linear in both.
QList<const SongSection *> sectionsInPlayOrder(const LibraryEntry &entry);

} // namespace qiv
