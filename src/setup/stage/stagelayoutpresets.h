#pragma once

#include "engine/stagelayout.h"

#include <QList>

namespace qiv {

// "Classic NOW + NEXT", "Default", "Speaker View" and "Scripture Reader", in menu order.
QList<StageLayout> builtInStageLayoutPresets();
// "Voice Teleprompter", listed after the four above.
StageLayout voiceTeleprompterStageLayout();

} // namespace qiv
