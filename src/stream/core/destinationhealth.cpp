/*
 * Judges one stream destination from short histories of bytes and frames. Samples are noted as
 * they come and trimmed to 30 seconds, a reconnect empties them, and the verdict is worked out
 * from them on request without changing anything. The caller passes the time to each step, so they
 * must share one clock.
 */
#include "stream/core/destinationhealth.h"

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

constexpr double historySeconds = 30;

template<typename Sample>
void dropOld(QList<Sample> &samples, double now)
{
    samples.removeIf([now](const Sample &s) { return now - s.time > historySeconds; });
}

} // namespace

QString destinationStateWord(StreamDestinationState state)
{
    switch (state) {
    case StreamDestinationState::live:
        return QStringLiteral("live");
    case StreamDestinationState::congested:
        return QStringLiteral("behind");
    case StreamDestinationState::reconnecting:
        return QStringLiteral("reconnecting");
    case StreamDestinationState::failed:
        return QStringLiteral("failed");
    case StreamDestinationState::connecting:
        break;
    }
    return QStringLiteral("connecting");
}

void DestinationHealth::reset(double now)
{
    ++reconnects;
    down = false;
    behind = false;
    startedAt = now;
    lastReconnectAt = now;
    // The silence is now counted from the new start; an old stamp could report "not sending" at
    // once.
    lastDataAt.reset();
    byteSamples.clear();
    frameSamples.clear();
}

void DestinationHealth::noteBytes(qint64 bytes, double now)
{
    byteSamples.append({now, bytes});
    dropOld(byteSamples, now);
    // An empty sample still pulls the average rate down but does not count as a sign of life.
    if (bytes > 0)
        lastDataAt = now;
}

void DestinationHealth::noteFrames(qint64 sent, qint64 dropped, qint64 droppedHere, double now)
{
    // Local drops are held between 0 and the sample's drops. The inner max keeps the bounds in
    // order for a negative count, as std::clamp requires.
    frameSamples.append({now, sent, dropped, std::clamp<qint64>(droppedHere, 0, std::max<qint64>(dropped, 0))});
    dropOld(frameSamples, now);
    droppedTotal += int(dropped);
}

DestinationVerdict DestinationHealth::verdict(double now) const
{
    DestinationVerdict result;
    result.targetKbps = targetKbps;
    result.droppedTotal = droppedTotal;
    result.reconnects = reconnects;

    qint64 bytes = 0;
    int count = 0;
    for (const ByteSample &s : byteSamples) {
        if (now - s.time <= 5) {
            bytes += s.bytes;
            ++count;
        }
    }
    // Each sample counts as one second, so five samples of 750000 bytes give 6000 kbps. Without
    // samples the rate stays unset and cannot be called slow.
    if (count > 0)
        result.measuredKbps = int(std::lround(double(bytes) / count * 8 / 1000));

    qint64 sent = 0, dropped = 0, here = 0;
    for (const FrameSample &s : frameSamples) {
        if (now - s.time <= 10) {
            sent += s.sent;
            dropped += s.dropped;
            here += s.droppedHere;
        }
    }
    // Rounded to one decimal before the test below, so 2.04 percent becomes 2.0 and raises no
    // warning.
    if (sent + dropped > 0)
        result.dropPercent = std::round(double(dropped) * 100 / double(sent + dropped) * 10) / 10;
    if (dropped > 0)
        result.localDropShare = double(here) / double(dropped);

    // The first match wins. Silence and a slow rate get five seconds after the start; at a target
    // of 6000 kbps, slow means below 3600.
    const double quietSince = lastDataAt.value_or(startedAt);
    if (down)
        result.reason = StreamIssue::connectionLost;
    else if (behind)
        result.reason = StreamIssue::cantKeepUp;
    else if (now - quietSince >= 5)
        result.reason = StreamIssue::notSending;
    else if (result.measuredKbps && now - startedAt >= 5
             && *result.measuredKbps < 0.6 * targetKbps)
        result.reason = StreamIssue::slowUpload;
    else if (result.dropPercent > 2)
        result.reason = StreamIssue::droppingFrames;
    else if (lastReconnectAt && now - *lastReconnectAt <= 60)
        result.reason = StreamIssue::reconnected;
    // Relies on the numeric order of the reasons: those up to notSending are problems, later ones
    // warnings.
    if (result.reason)
        result.level = (*result.reason <= StreamIssue::notSending) ? StreamHealthLevel::problem
                                                                   : StreamHealthLevel::warning;
    return result;
}

} // namespace qiv
