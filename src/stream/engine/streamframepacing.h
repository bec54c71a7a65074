#pragma once

#include "recording/frameslots.h"

#include <QString>

#include <atomic>
#include <optional>

namespace qiv {

// The stream pump's frame slots and their counts. Slots passed over are counted as missed,
// never sent late. fps, lastSlot, count and missedSinceLog belong to the pump thread; pushed
// and missed are exchanged with 0 by the health tick.
struct StreamFramePacing : FrameSlots
{
    static constexpr int logEvery = 1800;

    qint64 count = 0;
    int missedSinceLog = 0;
    std::atomic<int> pushed{0};
    std::atomic<int> missed{0};

    void reset(int framesPerSecond)
    {
        fps = framesPerSecond < 1 ? 30 : framesPerSecond;
        lastSlot = -1;
        count = 0;
        missedSinceLog = 0;
        pushed = 0;
        missed = 0;
    }
    // Notes a sent slot; the log line every 1800th frame.
    std::optional<QString> record(qint64 slot);
};

} // namespace qiv
