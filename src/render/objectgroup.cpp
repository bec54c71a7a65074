#include "render/objectgroup.h"

#include <algorithm>

namespace qiv {

MotionPhase ObjectGroup::phaseAt(qint64 nowMs, qint64 startMs, std::optional<qint64> endMs) const
{
    MotionPhase phase;
    if (endMs && nowMs >= *endMs) {
        const double s = double(nowMs - *endMs) / 1000.0;
        if (outSeconds > s) {
            phase.kind = MotionPhase::Kind::exiting;
            phase.seconds = s;
        } else {
            phase.kind = MotionPhase::Kind::gone;
            phase.seconds = s - outSeconds;
        }
        return phase;
    }
    const double s = double(std::max<qint64>(0, nowMs - startMs)) / 1000.0;
    if (inSeconds > s) {
        phase.kind = MotionPhase::Kind::entering;
        phase.seconds = s;
    } else {
        phase.kind = MotionPhase::Kind::shown;
        phase.seconds = s - inSeconds;
    }
    return phase;
}

bool ObjectGroup::isAnimating(const MotionPhase &phase) const
{
    switch (phase.kind) {
    case MotionPhase::Kind::entering:
    case MotionPhase::Kind::exiting:
        return true;
    case MotionPhase::Kind::shown:
        return loopSeconds > 0;
    case MotionPhase::Kind::gone:
        break;
    }
    return false;
}

} // namespace qiv
