#include "engine/cuetiminglog.h"

namespace qiv {

void CueTimingLog::start(const QString &cueId, qint64 t)
{
    seconds.clear();
    currentCueId.clear();
    currentSinceMs = 0;
    startedAtMs = t;
    running = true;
    if (!cueId.isEmpty()) {
        currentCueId = cueId;
        currentSinceMs = t;
    }
}

void CueTimingLog::advance(const QString &cueId, qint64 t)
{
    if (!running || cueId == currentCueId)
        return;
    closeCurrent(t);
    currentCueId = cueId;
    currentSinceMs = cueId.isEmpty() ? 0 : t;
}

void CueTimingLog::closeCurrent(qint64 t)
{
    if (!currentCueId.isEmpty())
        seconds[currentCueId] += (t - currentSinceMs) / 1000.0;
    currentCueId.clear();
    currentSinceMs = 0;
}

void CueTimingLog::stop(qint64 t)
{
    closeCurrent(t);
    running = false;
}

double CueTimingLog::secondsFor(const QString &cueId, qint64 now) const
{
    double total = seconds.value(cueId, 0.0);
    if (running && !cueId.isEmpty() && cueId == currentCueId)
        total += (now - currentSinceMs) / 1000.0;
    return total;
}

} // namespace qiv
