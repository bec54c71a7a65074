// Screens and outputs, their names and ids, looks, stage layouts, their loading and
// migration, and the record of output changes.

#include "engine/revozoruvengine.h"

namespace qiv {

void RevozoruvEngine::saveScreens()
{
    // Does nothing yet: writes "screens" and "outputs".
}

void RevozoruvEngine::loadScreensAndLooks()
{
    // Does nothing yet: reads looks, stage layouts, screens and outputs with their migrations.
}

void RevozoruvEngine::noteLiveChange()
{
    // Does nothing yet: the output change record follows liveChanged here.
}

void RevozoruvEngine::noteBackgroundMediaChange()
{
    // Does nothing yet: the output change record follows backgroundMediaChanged here.
}

} // namespace qiv
