#pragma once

#include "recording/recordingoutput.h"

#include <QString>

#include <vector>

struct AVCodec;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwrContext;

namespace qiv {

// Opens an AAC encoder set up by the caller. At 96 kb/s and above FFmpeg's fast coder: it
// sounds as good as its default two-loop search there at a third of the work on speech and
// music.
int openAacEncoder(AVCodecContext *encoder, const AVCodec *codec);

// Receives every packet the encoder has ready and writes it interleaved into the muxer.
// False when a write failed (the packet is lost; the caller remembers it).
bool drainEncoderPackets(AVCodecContext *encoder, AVPacket *packet, AVStream *stream,
                         AVFormatContext *muxer);

// One AAC stream of a recording file: encoder, stream, resampler from interleaved signed
// 16-bit samples to the encoder's planar float, a reusable frame and packet, and the samples
// waiting for a whole encoder frame.
struct AacTrack
{
    enum class Opened { ok, noEncoder, encoderFailed, setupFailed };

    AVCodecContext *encoder = nullptr;
    AVStream *stream = nullptr;
    SwrContext *resampler = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
    std::vector<qint16> queue;
    qint64 samplesEncoded = 0; // per channel; the next frame's time stamp
    int channels = 0;

    AacTrack() = default;
    AacTrack(const AacTrack &) = delete;
    AacTrack &operator=(const AacTrack &) = delete;
    ~AacTrack() { close(); }

    bool isOpen() const { return encoder != nullptr; }
    Opened open(AVFormatContext *muxer, const RecordingEncoderConfig &config);
    void append(const qint16 *samples, int frames);
    // Moves the queue's start: drops that many frames from its front, or puts that many
    // silent frames before it when negative.
    void shiftStart(qint64 frames);
    // Encodes every whole frame in the queue. A frame that cannot be made writable or
    // resampled is dropped with one log line. False when a packet write failed.
    bool encodeQueued(AVFormatContext *muxer, const char *name);
    // Sends the end of stream and writes the remaining packets. False when a write failed.
    bool flush(AVFormatContext *muxer);
    void close();
};

} // namespace qiv
