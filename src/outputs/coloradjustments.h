#pragma once

#include "engine/screenmodel.h"

namespace qiv {

// The output's colour correction is the engine's value type (with its JSON reader).
inline bool isIdentity(const ColorAdjustments &grade)
{
    return grade.brightness == 0 && grade.saturation == 1 && grade.contrast == 1;
}

} // namespace qiv
