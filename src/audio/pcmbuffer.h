#pragma once

#include <QAudioFormat>
#include <QByteArray>

#include <deque>
#include <functional>
#include <mutex>

namespace qiv {

class ToneCascade;

// How a converting reader reads source samples.
enum class SampleKind : int { uint8 = 0, int16 = 1, int32 = 2, float32 = 3 };

SampleKind sampleKindFor(QAudioFormat::SampleFormat format);
int bytesPerSample(SampleKind kind);
// One stored sample as float: UInt8 (x - 128) / 128, Int16 x / 32768, Int32 x / 2^31.
float sampleToFloat(const char *sample, SampleKind kind);
// Source bytes per frame of a decoded format, at least 1.
int sourceFrameBytes(const QAudioFormat &format);
// Sample rate above 0, channels above 0 and a known sample format.
bool isValidDecodedFormat(const QAudioFormat &format);

// The output frame of a converting reader: channels per frame, and where the signal goes
// (first channel, 1 for a mono sum or 2 for a stereo pair).
struct BusChannelMap
{
    int channels = 2;
    int first = 0;
    int count = 2;

    friend bool operator==(const BusChannelMap &, const BusChannelMap &) = default;
};

void mapStereoFrame(float left, float right, const BusChannelMap &map, float gain, float *frame);
// Interleaved stereo float frames onto map.channels-wide frames, without gain.
void mapStereoFrames(const float *stereo, int frames, const BusChannelMap &map, float *out);

// The decoded audio of one cue feed, shared by the feed and its readers. The GUI thread
// appends and trims; the readers read on the audio threads. One mutex guards everything.
class PcmBuffer
{
public:
    void append(const QByteArray &data);
    // Copies from byte pos on; 0 when pos is outside [trimBase, total).
    qint64 read(qint64 pos, char *dst, qint64 len) const;
    qint64 trimBase() const;
    qint64 total() const;
    bool finished() const;
    void setFinished();
    // Drops whole chunks that end at or before the byte offset.
    void trimBefore(qint64 offset);

    // The converting read of a zone reader: frames from cursor (which may be negative or
    // behind the trim base: silence) converted, mapped and scaled into out. Returns the
    // frames written; advances cursor.
    qint64 readMapped(qint64 &cursor, SampleKind kind, int sourceChannels,
                      const BusChannelMap &map, float gain, float *out, qint64 frames,
                      ToneCascade *toneCascade) const;

private:
    struct Chunk
    {
        qint64 start = 0;
        QByteArray data;
    };
    qint64 readLocked(qint64 pos, char *dst, qint64 len) const;

    mutable std::mutex m_mutex;
    std::deque<Chunk> m_chunks;
    qint64 m_trimBase = 0;
    qint64 m_total = 0;
    bool m_finished = false;
    mutable std::vector<char> m_scratch;
};

// The process-wide front-of-house tap: the program audio mix receives the main cue audio
// played on "foh" through it, on the thread that pulls the reader; it must not block.
using FohTap = std::function<void(const char *data, qint64 bytes, const QAudioFormat &format)>;
void feedFohTap(const char *data, qint64 bytes, const QAudioFormat &format);
void installFohTap(FohTap tap);

} // namespace qiv
