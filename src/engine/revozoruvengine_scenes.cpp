// Scene groups with recall and undo, stream-control requests, and the assistant's
// plan insertions.

#include "engine/revozoruvengine.h"

namespace qiv {

void RevozoruvEngine::loadSceneGroups()
{
    // Does nothing yet: the stored "sceneGroups" are read with the scene-group operations.
}

} // namespace qiv
