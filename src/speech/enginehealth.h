#pragma once

namespace qiv {

// What a transcriber gathered since it was last asked; reported only when activity is not zero.
struct EngineHealth
{
    double rtf = 0;
    int drops = 0;
    int emptyFinals = 0;
    int reconnects = 0;
    int activity = 0;
};

} // namespace qiv
