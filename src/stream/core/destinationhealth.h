#pragma once

#include <QList>

#include <optional>

namespace qiv {

// What one destination's last seconds say: healthy, a warning or a problem, with the reason,
// the measured rate and the drops.
struct DestinationVerdict
{
    int level = 0; // 0 healthy, 1 warning, 2 problem
    std::optional<int> measuredKbps;
    int targetKbps = 0;
    double dropPercent = 0;
    double localDropShare = 0;
    int droppedTotal = 0;
    int reconnects = 0;
    // 0 down, 1 behind, 2 not sending, 3 slow upload, 4 dropping frames, 6 reconnected.
    std::optional<int> reason;
};

// A destination's 30-second history of what was sent and dropped. Times are wall-clock
// seconds.
struct DestinationHealth
{
    struct ByteSample
    {
        double time = 0;
        qint64 bytes = 0;
    };
    struct FrameSample
    {
        double time = 0;
        qint64 sent = 0;
        qint64 dropped = 0;
        qint64 droppedHere = 0;
    };

    int targetKbps = 0;
    double startedAt = 0;
    QList<ByteSample> byteSamples;
    std::optional<double> lastDataAt;
    QList<FrameSample> frameSamples;
    int droppedTotal = 0;
    std::optional<double> lastReconnectAt;
    bool down = false;
    bool behind = false;
    int reconnects = 0;

    // The destination came back: counts it and starts the windows afresh.
    void reset(double now);
    void noteBytes(qint64 bytes, double now);
    void noteFrames(qint64 sent, qint64 dropped, qint64 droppedHere, double now);
    DestinationVerdict verdict(double now) const;
};

} // namespace qiv
