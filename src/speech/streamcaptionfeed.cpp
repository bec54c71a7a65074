#include "speech/streamcaptionfeed.h"

#include <QElapsedTimer>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

constexpr qsizetype historyLimit = 300;
constexpr uint16_t eraseDisplayed = 0x2C14;

} // namespace

void Cea608Encoder::queueErase()
{
    pending.clear();
    hasHalfPair = false;
    pending.push_back(eraseDisplayed);
    pending.push_back(eraseDisplayed);
    shown = false;
    column = 0;
}

void Cea608Encoder::clear()
{
    if (shown)
        queueErase();
}

StreamCaptionFeed &StreamCaptionFeed::instance()
{
    static StreamCaptionFeed *feed = new StreamCaptionFeed;
    return *feed;
}

qint64 StreamCaptionFeed::nowNs()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.nsecsElapsed();
}

void StreamCaptionFeed::updateEnabled()
{
    const CaptionTarget target
            = parseCaptionTarget(QSettings().value(captionSettingKey()).toString());
    const bool wanted = (target == CaptionTarget::stream || target == CaptionTarget::both)
                        && streamCaptionStyle() == StreamCaptionStyle::closed;
    QMutexLocker locker(&lock);
    setEnabledLocked(wanted);
}

void StreamCaptionFeed::setEnabledLocked(bool wanted)
{
    if (!wanted && enabled)
        encoder.clear();
    enabled = wanted;
}

bool StreamCaptionFeed::isActive()
{
    QMutexLocker locker(&lock);
    return enabled || encoder.hasHalfPair || !encoder.pending.empty();
}

std::array<uint8_t, 2> StreamCaptionFeed::nextPair(const void *encode, qint64 nowNs,
                                                   double timeoutSeconds)
{
    QMutexLocker locker(&lock);
    const qint64 end = historyBase + qint64(history.size());
    qint64 cursor = cursors.value(encode, end);
    if (cursor < end - historyLimit)
        cursor = end - historyLimit;
    if (cursor < historyBase)
        cursor = historyBase;
    if (cursor == end) {
        if (textShown && double(nowNs - lastTextNs) / 1e9 > timeoutSeconds && encoder.shown) {
            encoder.queueErase();
            textShown = false;
        }
        std::array<uint8_t, 2> pair{0x80, 0x80};
        if (!encoder.pending.empty()) {
            const uint16_t value = encoder.pending.front();
            encoder.pending.pop_front();
            pair = {cea608Parity(uint8_t(value & 0xFF)), cea608Parity(uint8_t(value >> 8))};
        }
        history.push_back(pair);
    }
    const std::array<uint8_t, 2> result = history.at(size_t(cursor - historyBase));
    cursors.insert(encode, cursor + 1);
    trim();
    return result;
}

std::optional<std::vector<uint8_t>> StreamCaptionFeed::ccDataForFrame(const void *encode,
                                                                      double ptsSeconds, double fps)
{
    if (!isActive())
        return std::nullopt;
    bool due = false;
    {
        QMutexLocker locker(&lock);
        Slot &slot = frameSlots[encode];
        const qint64 current = qint64(std::floor(ptsSeconds * 30.0));
        if (!slot.seen || current > slot.last) {
            due = true;
            slot.seen = true;
            slot.last = current;
        }
    }
    std::array<uint8_t, 2> pair{0x80, 0x80};
    if (due)
        pair = nextPair(encode, nowNs(), 4.0);
    int n = 20;
    if (std::isfinite(fps) && fps > 0)
        n = std::clamp(int(std::lround(600.0 / fps)), 1, 31);
    return captionPayload(ccDataTriplets(pair, due, n));
}

void StreamCaptionFeed::forget(const void *encode)
{
    QMutexLocker locker(&lock);
    cursors.remove(encode);
    frameSlots.remove(encode);
    trim();
}

void StreamCaptionFeed::trim()
{
    const qint64 end = historyBase + qint64(history.size());
    qint64 base = end;
    for (auto it = cursors.cbegin(); it != cursors.cend(); ++it)
        base = std::min(base, it.value());
    base = std::max(base, end - historyLimit);
    while (historyBase < base && !history.empty()) {
        history.pop_front();
        ++historyBase;
    }
}

uint8_t cea608Parity(uint8_t byte)
{
    const uint8_t low = byte & 0x7F;
    int ones = 0;
    for (int bit = 0; bit < 7; ++bit)
        ones += (low >> bit) & 1;
    return (ones % 2 == 0) ? uint8_t(low | 0x80) : low;
}

std::vector<uint8_t> ccDataTriplets(std::array<uint8_t, 2> pair, bool valid, int n)
{
    std::vector<uint8_t> bytes;
    if (valid)
        bytes = {0xFC, pair[0], pair[1]};
    else
        bytes = {0xFD, 0x80, 0x80};
    for (int i = 1; i < std::max(n, 1); ++i)
        bytes.insert(bytes.end(), {0xFA, 0x00, 0x00});
    return bytes;
}

std::vector<uint8_t> captionPayload(const std::vector<uint8_t> &triplets)
{
    const size_t count = std::min<size_t>(triplets.size() / 3, 31);
    std::vector<uint8_t> bytes;
    bytes.reserve(11 + count * 3);
    for (const uint8_t header : {0xB5, 0x00, 0x31, 0x47, 0x41, 0x39, 0x34, 0x03})
        bytes.push_back(header);
    bytes.push_back(uint8_t(0x40 | count));
    bytes.push_back(0xFF);
    for (size_t i = 0; i < count * 3; ++i)
        bytes.push_back(triplets[i]);
    bytes.push_back(0xFF);
    return bytes;
}

} // namespace qiv
