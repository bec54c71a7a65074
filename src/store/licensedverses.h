#pragma once

#include "model/slide.h"

#include <QList>

namespace qiv {

// A copy in which licensed scripture slides carry one placeholder line in place
// of their verses, so their text never leaves the program.
QList<Slide> withoutLicensedVerses(const QList<Slide> &slides);

} // namespace qiv
