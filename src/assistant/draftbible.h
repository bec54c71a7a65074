#pragma once

// How the assistant writes the Bible references it shows.

#include "detection/scripture/biblereference.h"

#include <QString>

namespace qiv::askqiv {

// "John 3", "John 3:16" or "John 3:16-18" (no range when the end verse is the verse).
QString referenceText(const BibleReference &reference);

} // namespace qiv::askqiv
