#pragma once

#include "model/libraryentry.h"

#include <QList>

namespace qiv {

// The built-in public-domain hymns (":/detection/public-domain-hymns.json") as
// new library songs, read afresh with new ids on every call; empty when the
// resource is missing or damaged.
QList<LibraryEntry> loadHymnPack();

// The same from another JSON file of the pack's form.
QList<LibraryEntry> loadHymnPack(const QString &path);

} // namespace qiv
