#pragma once

#include "engine/screenmodel.h"

namespace qiv {

// The output's corner pin is the engine's value type (with its JSON reader); compared exactly.
inline bool isIdentity(const CornerPin &pin)
{
    return pin.topLeft.x() == 0 && pin.topLeft.y() == 0 && pin.topRight.x() == 1
           && pin.topRight.y() == 0 && pin.bottomRight.x() == 1 && pin.bottomRight.y() == 1
           && pin.bottomLeft.x() == 0 && pin.bottomLeft.y() == 1;
}

} // namespace qiv
