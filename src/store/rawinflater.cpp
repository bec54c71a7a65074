#include "store/rawinflater.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace qiv {

namespace {

constexpr int maxCodeBits = 15;
constexpr int fastBits = 10;
constexpr qsizetype windowSize = 32768;
constexpr qsizetype flushSize = 256 * 1024;
constexpr qsizetype inputChunk = 64 * 1024;
constexpr int maxMatch = 258;

constexpr std::array<quint16, 29> lengthBase{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<quint8, 29> lengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<quint16, 30> distanceBase{
        1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<quint8, 30> distanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                               6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr std::array<quint8, 19> codeLengthOrder{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                 11, 4,  12, 3, 13, 2, 14, 1, 15};

// A canonical Huffman code: counts per length and symbols in code order, plus a
// table that resolves codes of up to `fastBits` bits in one look.
struct Huffman
{
    std::array<quint16, 1 << fastBits> fast{}; // (length << 9) | symbol, 0 = longer code
    std::array<quint16, maxCodeBits + 1> count{};
    std::array<quint16, 288> symbol{};
    int codes = 0;

    // Returns 0 for a complete code, > 0 when incomplete, < 0 when over-subscribed.
    int build(const quint8 *lengths, int n)
    {
        count.fill(0);
        fast.fill(0);
        codes = 0;
        for (int s = 0; s < n; ++s)
            ++count[lengths[s]];
        codes = n - count[0];
        count[0] = 0;
        if (codes == 0)
            return 0;
        int left = 1;
        for (int len = 1; len <= maxCodeBits; ++len) {
            left <<= 1;
            left -= count[len];
            if (left < 0)
                return left;
        }
        std::array<quint16, maxCodeBits + 2> offset{};
        for (int len = 1; len <= maxCodeBits; ++len)
            offset[len + 1] = quint16(offset[len] + count[len]);
        std::array<quint16, maxCodeBits + 1> nextCode{};
        int code = 0;
        for (int len = 1; len <= maxCodeBits; ++len) {
            code = (code + count[len - 1]) << 1;
            nextCode[len] = quint16(code);
        }
        for (int s = 0; s < n; ++s) {
            const int len = lengths[s];
            if (len == 0)
                continue;
            symbol[offset[len]++] = quint16(s);
            const int c = nextCode[len]++;
            if (len <= fastBits) {
                int reversed = 0;
                for (int b = 0; b < len; ++b)
                    reversed |= ((c >> b) & 1) << (len - 1 - b);
                for (int fill = reversed; fill < (1 << fastBits); fill += 1 << len)
                    fast[fill] = quint16((len << 9) | s);
            }
        }
        return left;
    }
};

struct FixedCodes
{
    Huffman literal;
    Huffman distance;
    FixedCodes()
    {
        std::array<quint8, 288> lengths{};
        for (int s = 0; s < 288; ++s)
            lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
        literal.build(lengths.data(), 288);
        std::array<quint8, 30> distances{};
        distances.fill(5);
        distance.build(distances.data(), 30);
    }
};

// Built on first use; the initialisation of a function-local static is thread-safe.
const FixedCodes &fixedCodes()
{
    static const FixedCodes codes;
    return codes;
}

} // namespace

struct RawInflater::Private
{
    Source source;
    Sink sink;
    quint64 limit = 0;

    QByteArrayView memory;
    bool fromMemory = false;
    std::vector<char> inputBuffer;
    const uchar *in = nullptr;
    const uchar *inEnd = nullptr;
    quint64 taken = 0; // bytes moved from the input into the bit buffer
    bool sourceEnded = false;
    bool readFailed = false;

    quint64 bits = 0;
    int bitCount = 0;

    std::vector<uchar> out;
    qsizetype pos = 0; // write position in `out`
    qsizetype flushed = 0; // `out` before this has gone to the sink
    quint64 base = 0; // bytes produced before out[0]
    bool sinkFailed = false;

    Huffman dynamicLiteral;
    Huffman dynamicDistance;

    quint64 produced() const { return base + quint64(pos); }

    bool nextChunk()
    {
        if (sourceEnded)
            return false;
        if (fromMemory) {
            sourceEnded = true;
            return false;
        }
        const qint64 n = source(inputBuffer.data(), qint64(inputBuffer.size()));
        if (n <= 0) {
            sourceEnded = true;
            readFailed = n < 0;
            return false;
        }
        in = reinterpret_cast<const uchar *>(inputBuffer.data());
        inEnd = in + n;
        return true;
    }

    void refill()
    {
        if (inEnd - in >= 8) {
            const quint64 word = qFromLittleEndian<quint64>(in);
            bits |= word << bitCount;
            const int bytes = (63 - bitCount) >> 3;
            in += bytes;
            taken += quint64(bytes);
            bitCount |= 56;
            return;
        }
        while (bitCount <= 56) {
            if (in == inEnd && !nextChunk())
                return;
            bits |= quint64(*in++) << bitCount;
            taken += 1;
            bitCount += 8;
        }
    }

    bool need(int n)
    {
        if (bitCount < n)
            refill();
        return bitCount >= n;
    }

    quint32 take(int n)
    {
        const quint32 v = quint32(bits & ((quint64(1) << n) - 1));
        bits >>= n;
        bitCount -= n;
        return v;
    }

    // Decodes one symbol; -1 when no code matches, -2 when the input ran out.
    int decode(const Huffman &h)
    {
        if (bitCount < maxCodeBits)
            refill();
        const quint16 entry = h.fast[bits & ((1u << fastBits) - 1)];
        if (entry != 0) {
            const int len = entry >> 9;
            if (len > bitCount)
                return -2;
            bits >>= len;
            bitCount -= len;
            return entry & 0x1FF;
        }
        // Longer codes: canonical decoding one bit at a time.
        int code = 0;
        int first = 0;
        int index = 0;
        for (int len = 1; len <= maxCodeBits; ++len) {
            if (len > bitCount)
                return -2;
            code |= int((bits >> (len - 1)) & 1);
            const int count = h.count[len];
            if (code - count < first) {
                bits >>= len;
                bitCount -= len;
                return h.symbol[index + (code - first)];
            }
            index += count;
            first += count;
            first <<= 1;
            code <<= 1;
        }
        return -1;
    }

    // Makes room for `n` more output bytes, handing finished output to the sink
    // and keeping the last window for back references.
    bool room(qsizetype n)
    {
        if (pos + n <= qsizetype(out.size()))
            return true;
        if (!flush())
            return false;
        const qsizetype keep = qMin(pos, windowSize);
        std::memmove(out.data(), out.data() + pos - keep, size_t(keep));
        base += quint64(pos - keep);
        pos = keep;
        flushed = keep;
        return true;
    }

    bool flush()
    {
        if (pos > flushed) {
            if (!sink(reinterpret_cast<const char *>(out.data() + flushed), pos - flushed)) {
                sinkFailed = true;
                return false;
            }
            flushed = pos;
        }
        return true;
    }

    Status stored()
    {
        take(bitCount & 7);
        if (!need(32))
            return Status::InputEnded;
        const quint32 len = take(16);
        const quint32 nlen = take(16);
        if (len != (~nlen & 0xFFFF))
            return Status::BadData;
        if (produced() + len > limit)
            return Status::OutputLimit;
        quint32 left = len;
        while (left > 0 && bitCount >= 8) {
            if (!room(1))
                return Status::WriteFailed;
            out[size_t(pos++)] = uchar(take(8));
            --left;
        }
        // The bit buffer is empty now but may hold look-ahead copies of the bytes
        // copied below.
        if (left > 0)
            bits = 0;
        while (left > 0) {
            if (in == inEnd && !nextChunk())
                return readFailed ? Status::ReadFailed : Status::InputEnded;
            if (!room(1))
                return Status::WriteFailed;
            const qsizetype space = qsizetype(out.size()) - pos;
            const qsizetype n = std::min({qsizetype(left), qsizetype(inEnd - in), space});
            std::memcpy(out.data() + pos, in, size_t(n));
            pos += n;
            in += n;
            taken += quint64(n);
            left -= quint32(n);
        }
        return Status::Done;
    }

    Status codes(const Huffman &literal, const Huffman &distance)
    {
        for (;;) {
            int symbol = decode(literal);
            if (symbol < 0)
                return symbol == -2 ? endStatus() : Status::BadData;
            if (symbol < 256) {
                if (produced() >= limit)
                    return Status::OutputLimit;
                if (pos == qsizetype(out.size()) && !room(1))
                    return Status::WriteFailed;
                out[size_t(pos++)] = uchar(symbol);
                continue;
            }
            if (symbol == 256)
                return Status::Done;
            symbol -= 257;
            if (symbol >= 29)
                return Status::BadData;
            if (!need(lengthExtra[size_t(symbol)]))
                return endStatus();
            const int length = lengthBase[size_t(symbol)] + int(take(lengthExtra[size_t(symbol)]));
            const int dsym = decode(distance);
            if (dsym < 0)
                return dsym == -2 ? endStatus() : Status::BadData;
            if (dsym >= 30)
                return Status::BadData;
            if (!need(distanceExtra[size_t(dsym)]))
                return endStatus();
            const quint64 dist = distanceBase[size_t(dsym)] + take(distanceExtra[size_t(dsym)]);
            if (dist > produced())
                return Status::BadData;
            if (produced() + quint64(length) > limit)
                return Status::OutputLimit;
            if (!room(maxMatch + 8))
                return Status::WriteFailed;
            uchar *dst = out.data() + pos;
            const uchar *src = dst - dist;
            if (dist >= 8) {
                // Non-overlapping 8-byte steps give the same bytes as a byte copy.
                for (int i = 0; i < length; i += 8)
                    std::memcpy(dst + i, src + i, 8);
            } else {
                for (int i = 0; i < length; ++i)
                    dst[i] = src[i];
            }
            pos += length;
        }
    }

    Status endStatus() const { return readFailed ? Status::ReadFailed : Status::InputEnded; }

    // Over-subscribed codes fail, and so do incomplete ones except a single
    // one-bit code.
    static bool acceptable(const Huffman &h, int left)
    {
        return left == 0 || (left > 0 && h.codes == 1 && h.count[1] == 1);
    }

    Status dynamicBlock()
    {
        if (!need(14))
            return endStatus();
        const int nlen = int(take(5)) + 257;
        const int ndist = int(take(5)) + 1;
        const int ncode = int(take(4)) + 4;
        if (nlen > 286 || ndist > 30)
            return Status::BadData;
        std::array<quint8, 320> lengths{};
        for (int i = 0; i < ncode; ++i) {
            if (!need(3))
                return endStatus();
            lengths[codeLengthOrder[size_t(i)]] = quint8(take(3));
        }
        Huffman lencode;
        if (lencode.build(lengths.data(), 19) != 0)
            return Status::BadData;
        lengths.fill(0);
        int index = 0;
        while (index < nlen + ndist) {
            int symbol = decode(lencode);
            if (symbol < 0)
                return symbol == -2 ? endStatus() : Status::BadData;
            if (symbol < 16) {
                lengths[size_t(index++)] = quint8(symbol);
                continue;
            }
            int value = 0;
            int repeat = 0;
            if (symbol == 16) {
                if (index == 0)
                    return Status::BadData;
                value = lengths[size_t(index - 1)];
                if (!need(2))
                    return endStatus();
                repeat = 3 + int(take(2));
            } else if (symbol == 17) {
                if (!need(3))
                    return endStatus();
                repeat = 3 + int(take(3));
            } else {
                if (!need(7))
                    return endStatus();
                repeat = 11 + int(take(7));
            }
            if (index + repeat > nlen + ndist)
                return Status::BadData;
            while (repeat-- > 0)
                lengths[size_t(index++)] = quint8(value);
        }
        if (lengths[256] == 0)
            return Status::BadData;
        if (!acceptable(dynamicLiteral, dynamicLiteral.build(lengths.data(), nlen))
            || !acceptable(dynamicDistance, dynamicDistance.build(lengths.data() + nlen, ndist)))
            return Status::BadData;
        return codes(dynamicLiteral, dynamicDistance);
    }

    Status run()
    {
        bool last = false;
        while (!last) {
            if (!need(3))
                return endStatus();
            last = take(1) != 0;
            const quint32 type = take(2);
            Status status = Status::BadData;
            if (type == 0) {
                status = stored();
            } else if (type == 1) {
                const FixedCodes &fixed = fixedCodes();
                status = codes(fixed.literal, fixed.distance);
            } else if (type == 2) {
                status = dynamicBlock();
            }
            if (sinkFailed)
                return Status::WriteFailed;
            if (status != Status::Done)
                return status;
        }
        return flush() ? Status::Done : Status::WriteFailed;
    }
};

RawInflater::RawInflater(Source source, Sink sink, quint64 outputLimit)
    : d(std::make_unique<Private>())
{
    d->source = std::move(source);
    d->sink = std::move(sink);
    d->limit = outputLimit;
    d->inputBuffer.resize(size_t(inputChunk));
    d->out.resize(size_t(windowSize + flushSize));
}

RawInflater::RawInflater(QByteArrayView input, Sink sink, quint64 outputLimit)
    : d(std::make_unique<Private>())
{
    d->memory = input;
    d->fromMemory = true;
    d->in = reinterpret_cast<const uchar *>(input.data());
    d->inEnd = d->in + input.size();
    d->sink = std::move(sink);
    d->limit = outputLimit;
    d->out.resize(size_t(windowSize + flushSize));
}

RawInflater::~RawInflater() = default;

RawInflater::Status RawInflater::run()
{
    return d->run();
}

quint64 RawInflater::produced() const
{
    return d->produced();
}

quint64 RawInflater::consumed() const
{
    return d->taken - quint64(d->bitCount / 8);
}

} // namespace qiv
