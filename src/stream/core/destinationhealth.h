#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace qiv {

// Where a stream destination stands (stored as the number).
enum class StreamDestinationState : int {
    connecting = 0,
    live = 1,
    congested = 2, // live, its send queue flushed for congestion less than 5 s ago
    reconnecting = 3,
    failed = 4,
};

// The phone's word for it: "live", "behind", "reconnecting", "failed", or "connecting".
QString destinationStateWord(StreamDestinationState state);

// Why a destination is not fine, from the most pressing to the least.
enum class StreamIssue : int {
    connectionLost = 0,
    cantKeepUp = 1,
    notSending = 2,
    slowUpload = 3,
    droppingFrames = 4,
    lowBandwidth = 5,
    reconnected = 6,
};

// How a destination is doing (stored as the number).
enum class StreamHealthLevel : int {
    healthy = 0,
    warning = 1,
    problem = 2,
};

// What one destination's last seconds say: healthy, a warning or a problem, with the reason,
// the measured rate and the drops.
struct DestinationVerdict
{
    StreamHealthLevel level = StreamHealthLevel::healthy;
    std::optional<int> measuredKbps;
    int targetKbps = 0;
    double dropPercent = 0;
    double localDropShare = 0;
    int droppedTotal = 0;
    int reconnects = 0;
    std::optional<StreamIssue> reason;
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
