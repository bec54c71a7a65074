#pragma once

// The process-wide queue of CEA-608 caption pairs the live captions fill and every encode of
// the stream takes, in the same order, at its own pace.

#include "speech/streamcaptionstyle.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace qiv {

// One caption character: a basic byte, a special (0x11) or an extended (0x12, 0x13) code
// whose fallback byte goes first for decoders without the extended set.
struct Cea608Code
{
    enum Kind : uint8_t { basic, special, extended };
    Kind kind = basic;
    uint8_t first = 0;
    uint8_t second = 0;
    uint8_t fallback = 0;

    bool operator==(const Cea608Code &) const = default;
};

// Roll-up caption state of data channel 1; pairs hold the first byte in the low 8 bits,
// without parity.
struct Cea608Encoder
{
    std::deque<uint16_t> pending;
    int column = 0;
    bool shown = false;
    uint8_t halfPair = 0;
    bool hasHalfPair = false;
    int rollUpRows = 2;

    // Erases the display (twice, a control code) when captions may be on screen.
    void clear();
    void queueErase();
    // Encodes one caption line (UTF-8) as roll-up captions of at most 32 columns a row; the
    // caller holds the feed's lock.
    void queueStreamCaptions(const QByteArray &text);
    void queueCarriageReturn();

private:
    void queuePair(uint8_t first, uint8_t second);
    void flushHalfPair();
    void queueControl(uint8_t second);
    void queueCode(const Cea608Code &code);
};

std::vector<Cea608Code> captionCodesForWord(const std::u32string &word);
std::optional<Cea608Code> cea608CodeFor(char32_t c);
uint8_t cea608FallbackChar(char32_t c);
// A Latin letter with an accent as its plain ASCII letter; anything else unchanged.
char32_t foldLatinAccent(char32_t c);
// Lenient: stray bytes are skipped, a sequence cut by the end stops the decoding.
std::u32string utf8ToUtf32(const QByteArray &bytes);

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
