/*
 * Returns the index of an equivalent cue, or appends the cue and returns the last index.
 */
#include "engine/revozoruvengine.h"

namespace qiv {

int RevozoruvEngine::findOrAppendCue(const Cue &cue)
{
    assertGuiThread();
    const int existing = findEquivalentCue(cue);
    if (existing >= 0)
        return existing;
    appendCue(cue);
    return int(m_presentation.cues.size()) - 1;
}

} // namespace qiv
