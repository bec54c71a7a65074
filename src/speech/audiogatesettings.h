#pragma once

namespace qiv {

// The audio gate every decode window passes before it is transcribed.
struct AudioGateSettings
{
    bool vadEnabled = true;
    float silenceFloor = 0.005f;
    float bypassCeiling = 0.02f;
    float variabilityThreshold = 0.25f;
};

} // namespace qiv
