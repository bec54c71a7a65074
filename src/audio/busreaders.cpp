/*
 * Fills the blocks that audio sinks pull. Cue readers take decoded sound from a PcmBuffer at an
 * atomic read position, which a pull loads, advances and stores back for the GUI thread to see.
 * Player readers take a block from a PlayerSoundRing and return as many whole frames as were asked
 * for. Apart from PcmReader, which passes bytes through, the readers write float frames of
 * map.channels samples, so byte counts are converted between source frames and output frames of
 * channels * 4 bytes.
 */
#include "audio/busreaders.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qiv {

namespace {

// 100 ms at 48 kHz in float samples: 4800 frames * 4 bytes = 19200 for each channel, so a stereo
// bus reports 38400.
constexpr qint64 playerReadyBytesPerChannel = 19200;

} // namespace

PcmReader::PcmReader(std::shared_ptr<PcmBuffer> buffer, qint64 startBytes, bool tapArmed,
                     const QAudioFormat &format, QObject *parent)
    : BusReader(parent)
    , m_buffer(std::move(buffer))
    , m_pos(startBytes)
    , m_tapArmed(tapArmed)
    , m_tapFormat(format)
{ }

qint64 PcmReader::readData(char *data, qint64 maxSize)
{
    qint64 p = m_pos.load();
    // A reader that has fallen behind the trim base skips forward to it instead of asking for
    // earlier bytes.
    p = std::max(p, m_buffer->trimBase());
    const qint64 n = m_buffer->read(p, data, maxSize);
    m_pos.store(p + n);
    if (m_tapArmed && n > 0)
        feedFohTap(data, n, m_tapFormat);
    return n;
}

qint64 PcmReader::bytesAvailable() const
{
    // The limit keeps a position beyond the end of the decoded data from lowering the count.
    return QIODevice::bytesAvailable() + std::max<qint64>(m_buffer->total() - m_pos.load(), 0);
}

FrameReader::FrameReader(std::shared_ptr<PcmBuffer> buffer, const QAudioFormat &decoded,
                         const BusChannelMap &map, qint64 cursor, QObject *parent)
    : BusReader(parent)
    , m_buffer(std::move(buffer))
    , m_kind(sampleKindFor(decoded.sampleFormat()))
    , m_sourceChannels(std::max(decoded.channelCount(), 1))
    , m_sourceFrameBytes(sourceFrameBytes(decoded))
    , m_map(map)
    , m_cursor(cursor)
{ }

// The cursor is negative while a delay reaches back before the first frame; callers then see 0.
qint64 FrameReader::position() const
{
    return std::max<qint64>(m_cursor.load() * m_sourceFrameBytes, 0);
}

qint64 FrameReader::sourceBytesFor(qint64 outputBytes) const
{
    // Dividing first drops a partial frame. With two output channels and 4-byte source frames, 800
    // output bytes are 100 frames and so 400 source bytes.
    return outputBytes / (qint64(m_map.channels) * 4) * m_sourceFrameBytes;
}

qint64 FrameReader::bytesAvailable() const
{
    // A negative cursor adds its delay frames to the count: 100 decoded frames with the cursor at
    // -20 give 120.
    const qint64 frames = std::max<qint64>(m_buffer->total() / m_sourceFrameBytes - m_cursor.load(), 0);
    return frames * m_map.channels * 4 + QIODevice::bytesAvailable();
}

// The delay is made by starting the cursor earlier. With 4-byte source frames, start byte 4000 and
// a delay of 480 frames, the cursor starts at 1000 - 480 = 520. It may start below 0.
ZoneReader::ZoneReader(std::shared_ptr<PcmBuffer> buffer, const QAudioFormat &decoded,
                       const BusChannelMap &map, float gain, qint64 delayFrames,
                       qint64 startBytes, bool tapArmed, QObject *parent)
    : FrameReader(std::move(buffer), decoded, map, startBytes / sourceFrameBytes(decoded) - delayFrames,
                  parent)
    , m_delay(delayFrames)
    , m_gain(gain)
    , m_sampleRate(decoded.sampleRate() > 0 ? decoded.sampleRate() : 48000)
    , m_tapArmed(tapArmed)
    , m_tapFormat(decoded)
{ }

qint64 ZoneReader::delayedPosition() const
{
    // Adding the delay back puts buses with different delays on one timeline: cursor 520 plus
    // delay 480 is frame 1000, the frame the bus was started at.
    return std::max<qint64>((m_cursor.load() + m_delay.load()) * m_sourceFrameBytes, 0);
}

qint64 ZoneReader::readData(char *data, qint64 maxSize)
{
    // The exchange leaves -1, which means nothing is pending, so a request is applied once. Moving
    // the cursor by the old delay minus the new keeps delayedPosition() unchanged: going from 480
    // to 960 moves the cursor from 1000 to 520, and both sums are 1480.
    const qint64 d = m_pendingDelay.exchange(-1);
    if (d >= 0 && d != m_delay.load()) {
        m_cursor.fetch_add(m_delay.load() - d);
        m_delay.store(d);
    }
    m_mailbox.refresh(m_cascade, m_sampleRate);
    const qint64 frames = maxSize / (qint64(m_map.channels) * 4);
    if (frames <= 0)
        return 0;
    if (qint64(m_work.size()) < frames * m_map.channels)
        m_work.resize(size_t(frames * m_map.channels));
    qint64 cursor = m_cursor.load();
    const qint64 c0 = cursor;
    // readMapped advances the local cursor, while c0 keeps the block's first frame for the tap
    // below.
    const qint64 written = m_buffer->readMapped(cursor, m_kind, m_sourceChannels, m_map,
                                                m_gain.load(), m_work.data(), frames, &m_cascade);
    m_cursor.store(cursor);
    // The tap gets the decoded source bytes of the frames just consumed, read a second time,
    // because m_work already holds mapped output with this zone's gain. A block that starts before
    // frame 0 is not tapped.
    if (m_tapArmed && c0 >= 0 && cursor > c0) {
        const qint64 bytes = (cursor - c0) * m_sourceFrameBytes;
        if (qint64(m_tapBuffer.size()) < bytes)
            m_tapBuffer.resize(size_t(bytes));
        const qint64 got = m_buffer->read(c0 * m_sourceFrameBytes, m_tapBuffer.data(), bytes);
        if (got > 0)
            feedFohTap(m_tapBuffer.data(), got, m_tapFormat);
    }
    // Fewer frames than requested may have been written, so the size follows written and stale
    // samples in m_work are not copied.
    const qint64 bytes = written * m_map.channels * 4;
    std::memcpy(data, m_work.data(), size_t(bytes));
    return bytes;
}

BinauralReader::BinauralReader(std::shared_ptr<PcmBuffer> buffer, const QAudioFormat &decoded,
                               const BusChannelMap &map, bool singleSource, double azimuth,
                               qint64 startBytes, QObject *parent)
    : FrameReader(std::move(buffer), decoded, map, startBytes / sourceFrameBytes(decoded), parent)
    , m_single(singleSource)
    , m_azimuth(azimuth)
{
    m_renderer.init(hrirForRate(decoded.sampleRate()),
                    singleSource ? BinauralRenderer::single : BinauralRenderer::pair, azimuth);
}

qint64 BinauralReader::readData(char *data, qint64 maxSize)
{
    // The azimuth matters only for a single source; a stereo pair ignores setAzimuth().
    if (m_single)
        m_renderer.setTargetAzimuth(m_azimuth.load());
    const qint64 frames = maxSize / (qint64(m_map.channels) * 4);
    if (frames <= 0)
        return 0;
    // Two samples per frame, one for each ear, whatever the number of output channels;
    // mapStereoFrames spreads them afterwards.
    if (qint64(m_work.size()) < frames * 2)
        m_work.resize(size_t(frames * 2));
    qint64 cursor = m_cursor.load();
    const qint64 rendered = m_renderer.renderFromBuffer(*m_buffer, cursor, m_kind, m_sourceChannels,
                                                        m_work.data(), int(frames));
    m_cursor.store(cursor);
    mapStereoFrames(m_work.data(), int(rendered), m_map, reinterpret_cast<float *>(data));
    return rendered * m_map.channels * 4;
}

PlayerBusReader::PlayerBusReader(std::shared_ptr<zones::PlayerSoundRing> ring,
                                 const BusChannelMap &map, QObject *parent)
    : QIODevice(parent)
    , m_ring(std::move(ring))
    , m_map(map)
{ }

qint64 PlayerBusReader::bytesAvailable() const
{
    return m_map.channels * playerReadyBytesPerChannel + QIODevice::bytesAvailable();
}

PlayerZoneReader::PlayerZoneReader(std::shared_ptr<zones::PlayerSoundRing> ring,
                                   const BusChannelMap &map, float gain, QObject *parent)
    : PlayerBusReader(std::move(ring), map, parent)
    , m_gain(gain)
{ }

qint64 PlayerZoneReader::readData(char *data, qint64 maxSize)
{
    const qint64 frames = maxSize / (qint64(m_map.channels) * 4);
    if (frames < 1)
        return 0;
    const int n = int(frames);
    m_left.resize(size_t(n));
    m_right.resize(size_t(n));
    m_ring->mix(m_left.data(), m_right.data(), n);
    m_mailbox.refresh(m_cascade, 48000);
    m_cascade.processBlock(m_left.data(), m_right.data(), n);
    m_out.resize(size_t(n) * size_t(m_map.channels));
    // Loaded once, so the gain stays the same throughout a block even if the GUI thread changes it
    // meanwhile.
    const float gain = m_gain.load();
    for (int i = 0; i < n; ++i)
        mapStereoFrame(m_left[size_t(i)], m_right[size_t(i)], m_map, gain,
                       m_out.data() + qint64(i) * m_map.channels);
    const qint64 bytes = frames * m_map.channels * 4;
    std::memcpy(data, m_out.data(), size_t(bytes));
    return bytes;
}

BinauralPlayerReader::BinauralPlayerReader(std::shared_ptr<zones::PlayerSoundRing> ring,
                                           std::shared_ptr<TestVoiceBox> voice,
                                           const BusChannelMap &map, QObject *parent)
    : PlayerBusReader(std::move(ring), map, parent)
    , m_box(std::move(voice))
    , m_set(hrirForRate(48000))
{
    m_pair.init(m_set);
    m_voiceConvolver.init(m_set, 0);
    m_postEq.setBands(m_set->postEq, m_set->rate);
}

// New samples replace the current voice at once, and clearing the history keeps the old voice's
// tail out of the new one. A null result asks for a stop, which starts a fade only if the voice is
// still playing and not fading already, so a repeated stop does not restart the fade.
void BinauralPlayerReader::takeTestVoice()
{
    TestVoiceBox::Samples samples;
    if (!m_box->take(m_generation, samples))
        return;
    if (samples) {
        m_voice = std::move(samples);
        m_voiceIndex = 0;
        m_fade = -1;
        m_voiceConvolver.clearHistory();
    } else if (m_voice && m_voiceIndex < qint64(m_voice->size()) && m_fade < 0) {
        m_fade = fadeSamples;
    }
}

qint64 BinauralPlayerReader::readData(char *data, qint64 maxSize)
{
    const qint64 frames = maxSize / (qint64(m_map.channels) * 4);
    if (frames < 1)
        return 0;
    const int n = int(frames);
    m_left.resize(size_t(n));
    m_right.resize(size_t(n));
    m_ring->mix(m_left.data(), m_right.data(), n);
    // Zeroed for each block because the players' pair and the test voice are both rendered into
    // the same ear buffers.
    m_earLeft.assign(size_t(n), 0.0f);
    m_earRight.assign(size_t(n), 0.0f);
    m_pair.process(m_left.data(), m_right.data(), n, 1.0f, m_earLeft.data(), m_earRight.data());

    takeTestVoice();
    const double azimuth = m_box->azimuth();
    // The finite check comes first because std::clamp would let NaN through.
    m_voiceConvolver.targetAzimuth = std::isfinite(azimuth) ? std::clamp(azimuth, -180.0, 180.0) : 0.0;
    if (m_voice && m_voiceIndex >= qint64(m_voice->size())) {
        m_voice.reset();
    } else if (m_voice) {
        // The zero fill pads the end of the voice: with n = 480 and 100 samples left, 380 zeros
        // follow.
        m_block.assign(size_t(n), 0.0f);
        const qint64 copy = std::min<qint64>(n, qint64(m_voice->size()) - m_voiceIndex);
        const float *src = m_voice->data() + m_voiceIndex;
        bool finished = false;
        for (qint64 i = 0; i < copy; ++i) {
            float s = src[i];
            if (m_fade >= 0) {
                // The factor runs from 240/240 down to 1/240, one step per sample, so the fade
                // takes 240 samples, 5 ms at 48 kHz. It can continue over several pulls because
                // m_fade keeps its value.
                s *= float(std::max(m_fade, 0)) / float(fadeSamples);
                if (m_fade > 0)
                    --m_fade;
                if (m_fade == 0) {
                    finished = true;
                    m_block[size_t(i)] = s;
                    break;
                }
            }
            m_block[size_t(i)] = s;
        }
        // A finished fade jumps to the end, so that the next pull releases the voice instead of
        // playing the rest.
        m_voiceIndex = finished ? qint64(m_voice->size()) : m_voiceIndex + copy;
        m_voiceConvolver.process(m_block.data(), n, m_set->singleGain, m_earLeft.data(),
                                 m_earRight.data());
    }
    // Runs after both renders so that the players' sound and the voice get the same equalisation.
    m_postEq.processBlock(m_earLeft.data(), m_earRight.data(), n);
    m_stereo.resize(size_t(n) * 2);
    for (int k = 0; k < n; ++k) {
        m_stereo[size_t(2 * k)] = m_earLeft[size_t(k)];
        m_stereo[size_t(2 * k + 1)] = m_earRight[size_t(k)];
    }
    mapStereoFrames(m_stereo.data(), n, m_map, reinterpret_cast<float *>(data));
    return frames * m_map.channels * 4;
}

} // namespace qiv
