#pragma once

#include <QString>

#include <atomic>
#include <optional>

namespace qiv {

// The pump's frame slots: slot = floor(fps x elapsed + 0.25). Slots passed over are counted
// as missed, never sent late. fps, lastSlot, count and missedSinceLog belong to the pump
// thread; pushed and missed are exchanged with 0 by the health tick.
struct StreamFramePacing
{
    static constexpr int logEvery = 1800;

    int fps = 30;
    qint64 lastSlot = -1;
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
    qint64 slotAt(double seconds) const;
    // Notes a sent slot; the log line every 1800th frame.
    std::optional<QString> record(qint64 slot);
};

} // namespace qiv
