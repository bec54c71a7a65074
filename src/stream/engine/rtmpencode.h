#pragma once

// One shared video encode of the live stream, the choice and configuration of FFmpeg's video
// encoders, and the Opus encoder for WHIP destinations.

#include "stream/core/streamencodesettings.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

struct AVCodec;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;
struct SwrContext;
struct AVAudioFifo;

namespace qiv {

// One video encoder fed once per picture, shared by every destination with its encoding.
struct RtmpEncode
{
    explicit RtmpEncode(const StreamEncodeSettings &settings)
        : encoding(settings)
    { }
    ~RtmpEncode();
    RtmpEncode(const RtmpEncode &) = delete;
    RtmpEncode &operator=(const RtmpEncode &) = delete;

    // Scales the picture (BGRA or RGBA bytes) into the frame unless key is the last one.
    bool convert(const QImage &picture, int sourceFormat, qint64 key);

    StreamEncodeSettings encoding;
    AVCodecContext *context = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
    SwsContext *scaler = nullptr;
    int scalerFormat = -1;
    int scalerWidth = 0;
    int scalerHeight = 0;
    QByteArray encoderName;
    qint64 lastPts = -1;
    qint64 lastPictureKey = 0;
    std::atomic<bool> keyframeRequested{true};
    std::deque<std::pair<qint64, double>> frameTimes;
};

struct EncoderOptionSet
{
    QList<QPair<QByteArray, QByteArray>> options;
    int bFrames = 0;
    int profileNumber = -1;
    bool vbr = false;
    bool noRateLimits = false;
};

// B-frames asked for and not H.264 baseline.
bool allowsBFrames(const StreamEncodeSettings &encoding);
QByteArrayList encoderCandidates(const StreamEncodeSettings &encoding);
EncoderOptionSet encoderOptionsFor(const QByteArray &encoderName,
                                   const StreamEncodeSettings &encoding);
bool configureVideoEncoder(AVCodecContext *context, const AVCodec *encoder,
                           const StreamEncodeSettings &encoding, int fps);
bool probeEncoder(const AVCodec *encoder, const StreamEncodeSettings &encoding, int fps);
std::shared_ptr<RtmpEncode> makeEncode(const StreamEncodeSettings &encoding, int fps,
                                       QString *error);
// The encoder that opens for the encoding; empty when none does.
QByteArray encoderNameFor(const StreamEncodeSettings &encoding, int fps);
// Frames a second this PC encodes the encoding at.
std::optional<double> measureEncodeSpeed(const StreamEncodeSettings &encoding, int fps, int count,
                                         std::function<QImage(int)> pictureSource);

// The picture in a 32-bit layout and its FFmpeg pixel format (BGRA or RGBA).
std::pair<QImage, int> programPictureFormat(const QImage &picture);

// The Opus encoder WHIP destinations get, fed from the same program audio.
struct WhipAudioEncoder
{
    WhipAudioEncoder() = default;
    ~WhipAudioEncoder();
    WhipAudioEncoder(const WhipAudioEncoder &) = delete;
    WhipAudioEncoder &operator=(const WhipAudioEncoder &) = delete;

    AVCodecContext *context = nullptr;
    SwrContext *resampler = nullptr;
    AVAudioFifo *fifo = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
    qint64 samplesEncoded = 0;
    int channels = 0;
    int inputChannels = 0;
};

std::unique_ptr<WhipAudioEncoder> makeWhipAudioEncoder(int sampleRate, int channels);

} // namespace qiv
