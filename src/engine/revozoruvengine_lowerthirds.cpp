// Lower thirds: the banner library, showing and hiding, and content lower thirds.

#include "engine/revozoruvengine.h"

namespace qiv {

void RevozoruvEngine::loadLowerThirds()
{
    // Does nothing yet: the lower-third library is read with the lower-third operations.
}

void RevozoruvEngine::backfillLowerThirdCues()
{
    // Does nothing yet: the one-time lower-third cue backfill.
}

void RevozoruvEngine::followLiveForLowerThirds()
{
    // Does nothing yet: automatic and content lower thirds follow the live slide here.
}

void RevozoruvEngine::showLowerThirdOfCue(const Cue &cue)
{
    Q_UNUSED(cue);
    // Does nothing yet: a lower-third cue shows its banner here.
}

void RevozoruvEngine::hideShowingLowerThird()
{
    // Does nothing yet: takes the showing banner down.
}

void RevozoruvEngine::lowerThirdAutoHideStep()
{
    // Does nothing yet: the automatic hiding of a banner.
}

} // namespace qiv
