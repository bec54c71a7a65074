#include "stream/engine/streamhealthsteps.h"

#include <algorithm>
#include <cmath>

namespace qiv {

void DynamicBitrate::begin(int startKbps, int delaySeconds)
{
    on = true;
    holdSeconds = std::max(delaySeconds, 0) + 3;
    ceilingKbps = std::max(startKbps, 1);
    floorKbps = std::min(std::max(int(std::lround(startKbps * 0.25)), 500), ceilingKbps);
    currentKbps = ceilingKbps;
    lastDecreaseAt.reset();
    calmSince.reset();
}

std::optional<int> DynamicBitrate::step(double backlog, double now)
{
    std::optional<int> next;
    if (backlog >= 0.8) {
        calmSince.reset();
        if ((!lastDecreaseAt || now - *lastDecreaseAt >= holdSeconds) && currentKbps > floorKbps) {
            next = std::max(floorKbps,
                            currentKbps - std::max(1, int(std::lround(ceilingKbps * 0.15))));
            lastDecreaseAt = now;
        }
    } else if (backlog > 0.25) {
        calmSince.reset();
    } else if (currentKbps < ceilingKbps) {
        if (!calmSince)
            calmSince = now;
        if (now - *calmSince >= 15) {
            next = std::min(ceilingKbps,
                            currentKbps + std::max(1, int(std::lround(ceilingKbps * 0.1))));
            calmSince = now;
        }
    } else {
        calmSince.reset();
    }
    if (next)
        currentKbps = *next;
    return next;
}

void FrameRateOfferTracker::reset(int framesPerSecond, int pictureHeight)
{
    *this = FrameRateOfferTracker();
    fps = framesPerSecond;
    height = pictureHeight;
}

bool FrameRateOfferTracker::tick(double now, int pushed, int missed)
{
    if (!firstTickAt)
        firstTickAt = now;
    if (now - *firstTickAt >= 3) {
        samples.append({now, pushed, missed});
        samples.removeIf([now](const Sample &s) { return now - s.time > 10; });
    }
    if (!samples.isEmpty() && now - samples.first().time + 1 >= 5) {
        qint64 sumPushed = 0, sumMissed = 0;
        for (const Sample &s : samples) {
            sumPushed += s.pushed;
            sumMissed += s.missed;
        }
        if (sumPushed + sumMissed > 0) {
            const double ratio = double(sumPushed) / double(sumPushed + sumMissed);
            const int makes = int(std::lround(fps * ratio));
            if (ratio < 0.95 && makes > 32) {
                offer = {fps, makes, height, 30};
                valid = true;
            } else if (valid && makes > 32) {
                offer.makesFps = makes;
            }
        }
    }
    const bool changed = (!valid || !announced) ? valid != announced : !(offer == announcedOffer);
    if (!changed)
        return false;
    announcedOffer = offer;
    announced = valid;
    return true;
}

} // namespace qiv
