#pragma once

#include <QtGlobal>

#include <cmath>

namespace qiv {

// A pump's frame slots: slot = floor(fps x elapsed + 0.25), so a tick a little early still
// takes its slot. A tick whose slot was taken already (a timer that ticks a little faster than
// the rate) is passed over, so that the pictures keep the clock's time.
struct FrameSlots
{
    int fps = 30;
    qint64 lastSlot = -1;

    qint64 slotAt(double seconds) const
    {
        return qint64(std::floor(double(fps < 1 ? 30 : fps) * seconds + 0.25));
    }
    bool taken(qint64 slot) const { return lastSlot >= slot; }
    // The slot's time in milliseconds.
    qint64 msOf(qint64 slot) const
    {
        return std::llround(double(slot) * 1000.0 / double(fps < 1 ? 30 : fps));
    }
};

} // namespace qiv
