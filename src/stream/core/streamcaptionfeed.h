#pragma once

// The process-wide queue of CEA-608 caption pairs the live captions fill and every encode of
// the stream takes, in the same order, at its own pace.

#include "stream/core/streamcaptionstyle.h"

#include <QHash>
#include <QMutex>

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace qiv {

// Roll-up caption state of data channel 1; pairs hold the first byte in the low 8 bits,
// without parity.
struct Cea608Encoder
{
    std::deque<uint16_t> pending;
    int column = 0;
    bool shown = false;
    uint8_t halfPair = 0;
    bool hasHalfPair = false;

    // Erases the display (twice, a control code) when captions may be on screen.
    void clear();
    void queueErase();
};

class StreamCaptionFeed
{
public:
    static StreamCaptionFeed &instance();
    // The feed's monotonic clock in nanoseconds; lastTextNs is read on it.
    static qint64 nowNs();

    // Closed captions go to the stream when "v3/captions" is "stream" or "both" and the
    // stream caption style is closed; switching them off erases the display.
    void updateEnabled();
    // Under the lock: for tests and the caption text side.
    void setEnabledLocked(bool enabled);
    bool isActive();
    // The next pair for the encode (parity applied) and whether it was due.
    std::array<uint8_t, 2> nextPair(const void *encode, qint64 nowNs, double timeoutSeconds);
    // The caption payload for one video frame of the encode; none when captions are idle.
    std::optional<std::vector<uint8_t>> ccDataForFrame(const void *encode, double ptsSeconds,
                                                       double fps);
    void forget(const void *encode);

    // The caption text side queues pairs into encoder under lock and notes the time.
    QMutex lock;
    Cea608Encoder encoder;
    qint64 lastTextNs = 0;
    bool textShown = false;
    bool enabled = false;

private:
    StreamCaptionFeed() = default;
    void trim();

    struct Slot
    {
        bool seen = false;
        qint64 last = 0;
    };

    std::deque<std::array<uint8_t, 2>> history;
    qint64 historyBase = 0;
    QHash<const void *, qint64> cursors;
    QHash<const void *, Slot> frameSlots;
};

uint8_t cea608Parity(uint8_t byte);
// The triplets of one frame: the pair (or an invalid filler) then n - 1 padding triplets.
std::vector<uint8_t> ccDataTriplets(std::array<uint8_t, 2> pair, bool valid, int n);
// The ATSC A/53 user data carrying the triplets (at most 31).
std::vector<uint8_t> captionPayload(const std::vector<uint8_t> &triplets);

} // namespace qiv
