#include "engine/servicetiming.h"

#include "engine/revozoruvengine.h"

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

double tenths(double value)
{
    return std::round(value * 10.0) / 10.0; // half away from zero
}

} // namespace

ServiceTiming computeServiceTiming(const QList<ServiceTimingCue> &cues,
                                   const QHash<QString, double> &secondsById,
                                   const std::optional<ServiceTimingCurrent> &current,
                                   const ServiceTimingStart &start, qint64 nowMs)
{
    ServiceTiming timing;
    double over = 0;
    double remaining = 0;
    bool passed = false;
    timing.rows.reserve(cues.size());
    for (const ServiceTimingCue &cue : cues) {
        const bool isCurrent = current && current->cueId == cue.cueId;
        const double recorded = secondsById.value(cue.cueId, 0.0);
        double actual = recorded;
        bool hasRun = false;
        if (isCurrent) {
            actual = double(nowMs - current->sinceMs) / 1000.0 + recorded;
            passed = true;
            if (cue.plannedSeconds > 0) {
                over += std::max(actual - cue.plannedSeconds, 0.0);
                timing.currentRemainingSeconds = tenths(cue.plannedSeconds - actual);
                remaining += std::max(cue.plannedSeconds - actual, 0.0);
            }
        } else {
            hasRun = recorded > 0;
            if (hasRun) {
                if (cue.plannedSeconds > 0)
                    over += actual - cue.plannedSeconds;
            } else if (cue.plannedSeconds > 0 && (passed || !current)) {
                remaining += cue.plannedSeconds;
            }
        }
        timing.rows.append({cue.cueId, cue.plannedSeconds, tenths(actual), isCurrent, hasRun});
    }
    if (start.running) {
        timing.elapsedSeconds = double(nowMs - start.startedAtMs) / 1000.0;
        timing.endsAtMs = nowMs + qint64(std::llround(remaining * 1000.0));
    }
    timing.overUnderSeconds = tenths(over);
    return timing;
}

ServiceTiming RevozoruvEngine::serviceTiming(qint64 nowMs) const
{
    QList<ServiceTimingCue> cues;
    cues.reserve(m_presentation.cues.size());
    for (const Cue &cue : m_presentation.cues)
        cues.append({cue.id, cue.plannedSeconds});
    std::optional<ServiceTimingCurrent> current;
    if (!m_cueTimingLog.currentCueId.isEmpty())
        current = ServiceTimingCurrent{m_cueTimingLog.currentCueId, m_cueTimingLog.currentSinceMs};
    return computeServiceTiming(cues, m_cueTimingLog.seconds, current,
                                {m_cueTimingLog.startedAtMs, m_cueTimingLog.running}, nowMs);
}

} // namespace qiv
