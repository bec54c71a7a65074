#include "audio/pcmbuffer.h"

#include "audio/tonefilter.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace qiv {

SampleKind sampleKindFor(QAudioFormat::SampleFormat format)
{
    switch (format) {
    case QAudioFormat::UInt8: return SampleKind::uint8;
    case QAudioFormat::Int16: return SampleKind::int16;
    case QAudioFormat::Int32: return SampleKind::int32;
    default: return SampleKind::float32;
    }
}

int bytesPerSample(SampleKind kind)
{
    switch (kind) {
    case SampleKind::uint8: return 1;
    case SampleKind::int16: return 2;
    default: return 4;
    }
}

float sampleToFloat(const char *sample, SampleKind kind)
{
    switch (kind) {
    case SampleKind::uint8:
        return (float(quint8(*sample)) - 128.0f) / 128.0f;
    case SampleKind::int16: {
        qint16 v;
        std::memcpy(&v, sample, 2);
        return float(v) / 32768.0f;
    }
    case SampleKind::int32: {
        qint32 v;
        std::memcpy(&v, sample, 4);
        return float(double(v) / 2147483648.0);
    }
    case SampleKind::float32: {
        float v;
        std::memcpy(&v, sample, 4);
        return v;
    }
    }
    return 0;
}

int sourceFrameBytes(const QAudioFormat &format)
{
    const int channels = std::max(format.channelCount(), 1);
    int bytes = 0;
    switch (format.sampleFormat()) {
    case QAudioFormat::UInt8: bytes = channels; break;
    case QAudioFormat::Int16: bytes = 2 * channels; break;
    case QAudioFormat::Int32:
    case QAudioFormat::Float: bytes = 4 * channels; break;
    default: break;
    }
    return std::max(bytes, 1);
}

bool isValidDecodedFormat(const QAudioFormat &format)
{
    return format.sampleRate() > 0 && format.channelCount() > 0
            && format.sampleFormat() != QAudioFormat::Unknown;
}

void mapStereoFrame(float left, float right, const BusChannelMap &map, float gain, float *frame)
{
    std::fill(frame, frame + map.channels, 0.0f);
    if (map.first < 0 || map.first >= map.channels)
        return;
    if (map.count == 1) {
        frame[map.first] = (left + right) * 0.5f * gain;
    } else {
        frame[map.first] = left * gain;
        if (map.first + 1 < map.channels)
            frame[map.first + 1] = right * gain;
    }
}

void mapStereoFrames(const float *stereo, int frames, const BusChannelMap &map, float *out)
{
    if (map == BusChannelMap{}) {
        std::memcpy(out, stereo, size_t(frames) * 2 * sizeof(float));
        return;
    }
    for (int i = 0; i < frames; ++i)
        mapStereoFrame(stereo[2 * i], stereo[2 * i + 1], map, 1.0f, out + qint64(i) * map.channels);
}

void PcmBuffer::append(const QByteArray &data)
{
    if (data.isEmpty())
        return;
    std::lock_guard lock(m_mutex);
    m_chunks.push_back(Chunk{m_total, data});
    m_total += data.size();
}

qint64 PcmBuffer::readLocked(qint64 pos, char *dst, qint64 len) const
{
    if (!dst || len <= 0 || pos < m_trimBase || pos >= m_total || m_chunks.empty())
        return 0;
    auto it = std::upper_bound(m_chunks.begin(), m_chunks.end(), pos,
                               [](qint64 p, const Chunk &c) { return p < c.start; });
    if (it == m_chunks.begin())
        return 0;
    --it;
    qint64 copied = 0;
    qint64 offset = pos - it->start;
    for (; it != m_chunks.end() && copied < len; ++it) {
        const qint64 n = std::min<qint64>(len - copied, it->data.size() - offset);
        if (n > 0) {
            std::memcpy(dst + copied, it->data.constData() + offset, size_t(n));
            copied += n;
        }
        offset = 0;
    }
    return copied;
}

qint64 PcmBuffer::read(qint64 pos, char *dst, qint64 len) const
{
    std::lock_guard lock(m_mutex);
    return readLocked(pos, dst, len);
}

qint64 PcmBuffer::trimBase() const
{
    std::lock_guard lock(m_mutex);
    return m_trimBase;
}

qint64 PcmBuffer::total() const
{
    std::lock_guard lock(m_mutex);
    return m_total;
}

bool PcmBuffer::finished() const
{
    std::lock_guard lock(m_mutex);
    return m_finished;
}

void PcmBuffer::setFinished()
{
    std::lock_guard lock(m_mutex);
    m_finished = true;
}

void PcmBuffer::trimBefore(qint64 offset)
{
    std::lock_guard lock(m_mutex);
    while (!m_chunks.empty()) {
        const Chunk &oldest = m_chunks.front();
        const qint64 end = oldest.start + oldest.data.size();
        if (end > offset)
            break;
        m_trimBase = end;
        m_chunks.pop_front();
    }
}

qint64 PcmBuffer::readMapped(qint64 &cursor, SampleKind kind, int sourceChannels,
                             const BusChannelMap &map, float gain, float *out, qint64 frames,
                             ToneCascade *toneCascade) const
{
    if (sourceChannels <= 0 || frames <= 0 || map.channels <= 0)
        return 0;
    const int sampleBytes = bytesPerSample(kind);
    const qint64 frameBytes = qint64(sampleBytes) * sourceChannels;
    std::lock_guard lock(m_mutex);
    const qint64 lead = std::max<qint64>((m_trimBase + frameBytes - 1) / frameBytes, 0);
    qint64 silent = 0;
    if (cursor < lead) {
        silent = std::min(frames, lead - cursor);
        std::fill(out, out + silent * map.channels, 0.0f);
        cursor += silent;
        if (silent >= frames)
            return silent;
    }
    const qint64 want = (frames - silent) * frameBytes;
    m_scratch.assign(size_t(want), 0);
    const qint64 got = readLocked(cursor * frameBytes, m_scratch.data(), want) / frameBytes;
    for (qint64 i = 0; i < got; ++i) {
        const char *frame = m_scratch.data() + i * frameBytes;
        float left = sampleToFloat(frame, kind);
        float right = sourceChannels < 2 ? left : sampleToFloat(frame + sampleBytes, kind);
        if (toneCascade)
            toneCascade->processFrame(left, right);
        mapStereoFrame(left, right, map, gain, out + (silent + i) * map.channels);
    }
    cursor += got;
    return silent + got;
}

namespace {

std::mutex &tapMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<FohTap> &heldTap()
{
    static std::shared_ptr<FohTap> tap;
    return tap;
}

} // namespace

void installFohTap(FohTap tap)
{
    std::shared_ptr<FohTap> next = tap ? std::make_shared<FohTap>(std::move(tap)) : nullptr;
    std::lock_guard lock(tapMutex());
    heldTap().swap(next);
}

void feedFohTap(const char *data, qint64 bytes, const QAudioFormat &format)
{
    std::shared_ptr<FohTap> tap;
    {
        std::lock_guard lock(tapMutex());
        tap = heldTap();
    }
    if (tap && *tap)
        (*tap)(data, bytes, format);
}

} // namespace qiv
