#pragma once

#include "model/cue.h"
#include "scripture/biblereference.h"

namespace qiv {

class BibleService;

// A scripture cue with one slide holding the reference's verses in the
// service's current translation. Verses the translation lacks are left out.
Cue scriptureCueForReference(const BibleReference &reference, BibleService &bible);

} // namespace qiv
