// Quick screen, targeted clear, holding screen, presenter countdown and output lanes.

#include "engine/revozoruvengine.h"

namespace qiv {

void RevozoruvEngine::toggleLaneMute(Lane l)
{
    Q_UNUSED(l);
    // Does nothing yet: inverts the lane's mute switch.
}

void RevozoruvEngine::toggleLaneSolo(Lane l)
{
    Q_UNUSED(l);
    // Does nothing yet: inverts the lane's solo switch.
}

} // namespace qiv
