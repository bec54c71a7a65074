#include "stream/engine/rtmpencode.h"

#include "speech/streamcaptionfeed.h"
#include "stream/engine/streamcaptions.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <QCoreApplication>

#include <chrono>
#include <climits>

namespace qiv {

namespace {

// Encodes far below a frame a second: never a live fallback.
constexpr const char *unwatchableEncoder = "libaom-av1";

AVCodecID codecIdOf(const QByteArray &codec)
{
    if (codec == "hevc")
        return AV_CODEC_ID_HEVC;
    if (codec == "av1")
        return AV_CODEC_ID_AV1;
    return AV_CODEC_ID_H264;
}

bool isH264Family(const QByteArray &name)
{
    return name.startsWith("h264") || name == "libx264" || name == "libopenh264";
}

bool isHevcFamily(const QByteArray &name)
{
    return name.startsWith("hevc") || name == "libx265";
}

int h264ProfileNumber(const QByteArray &profile)
{
    if (profile == "baseline")
        return FF_PROFILE_H264_CONSTRAINED_BASELINE;
    if (profile == "main")
        return FF_PROFILE_H264_MAIN;
    return FF_PROFILE_H264_HIGH;
}

QByteArray pick(const QByteArray &quality, const char *speed, const char *best,
                const char *otherwise)
{
    if (quality == "speed")
        return speed;
    if (quality == "quality")
        return best;
    return otherwise;
}

} // namespace

RtmpEncode::~RtmpEncode()
{
    StreamCaptionFeed::instance().forget(this);
    // SVT-AV1 blocks in its close unless it has seen a picture and the end of the stream.
    if (context && frame && lastPts < 0 && encoderName == "libsvtav1") {
        frame->pts = 0;
        avcodec_send_frame(context, frame);
    }
    if (context && packet && avcodec_send_frame(context, nullptr) >= 0) {
        while (avcodec_receive_packet(context, packet) >= 0)
            av_packet_unref(packet);
    }
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
}

bool RtmpEncode::convert(const QImage &picture, int sourceFormat, qint64 key)
{
    if (key != 0 && key == lastPictureKey)
        return true;
    if (!frame || picture.isNull())
        return false;
    if (!scaler || scalerFormat != sourceFormat || scalerWidth != picture.width()
        || scalerHeight != picture.height()) {
        sws_freeContext(scaler);
        scaler = sws_getContext(picture.width(), picture.height(), AVPixelFormat(sourceFormat),
                                encoding.width, encoding.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                nullptr, nullptr, nullptr);
        scalerFormat = sourceFormat;
        scalerWidth = picture.width();
        scalerHeight = picture.height();
        if (!scaler) {
            scalerFormat = -1;
            return false;
        }
    }
    if (av_frame_make_writable(frame) < 0)
        return false;
    const uint8_t *source[1] = {picture.constBits()};
    const int stride[1] = {int(picture.bytesPerLine())};
    if (sws_scale(scaler, source, stride, 0, picture.height(), frame->data, frame->linesize) <= 0)
        return false;
    lastPictureKey = key;
    return true;
}

bool allowsBFrames(const StreamEncodeSettings &encoding)
{
    const bool h264 = encoding.codec != "hevc" && encoding.codec != "av1";
    return encoding.bFrames && !(h264 && encoding.profile == "baseline");
}

QByteArrayList encoderCandidates(const StreamEncodeSettings &encoding)
{
    const QByteArray base = (encoding.codec == "hevc" || encoding.codec == "av1")
                                    ? encoding.codec
                                    : QByteArray("h264");
    const QByteArray &mode = encoding.encoder;
    if (mode == "nvenc" || mode == "amf" || mode == "qsv" || mode == "mf")
        return {base + '_' + mode};
    if (mode == "software") {
        if (base == "hevc")
            return {"libx265", "hevc_mf"};
        if (base == "av1")
            return {"libsvtav1"};
        return {"libx264", "libopenh264", "h264_mf"};
    }
    if (base == "hevc")
        return {"hevc_mf", "hevc_qsv", "hevc_nvenc", "hevc_amf", "libx265"};
    if (base == "av1")
        return {"av1_nvenc", "av1_qsv", "av1_amf", "av1_mf"};
    return {"libx264", "libopenh264", "h264_mf", "h264_qsv", "h264_nvenc", "h264_amf"};
}

EncoderOptionSet encoderOptionsFor(const QByteArray &name, const StreamEncodeSettings &encoding)
{
    EncoderOptionSet set;
    set.vbr = encoding.rateControl == "vbr";
    set.bFrames = allowsBFrames(encoding) ? 2 : 0;
    const bool h264 = isH264Family(name);
    const bool hevc = isHevcFamily(name);
    const QByteArray profile = h264 ? encoding.profile : QByteArray("main");
    const QByteArray &quality = encoding.quality;
    auto add = [&set](const char *key, const QByteArray &value) {
        set.options.append({QByteArray(key), value});
    };
    if (name.endsWith("_nvenc")) {
        add("preset", pick(quality, "p2", "p6", "p4"));
        add("rc", set.vbr ? "vbr" : "cbr");
        if (h264 || hevc)
            add("profile", profile);
        add("forced-idr", "1");
    } else if (name.endsWith("_amf")) {
        add("quality",
            name == "av1_amf" ? pick(quality, "speed", "high_quality", "balanced") : quality);
        add("rc", set.vbr ? "vbr_peak" : "cbr");
        if (h264)
            add("profile",
                encoding.profile == "baseline" ? QByteArray("constrained_baseline") : profile);
        else
            add("profile", "main");
    } else if (name.endsWith("_qsv")) {
        add("preset", pick(quality, "veryfast", "slower", "medium"));
        add("profile", profile);
    } else if (name.endsWith("_mf")) {
        add("rate_control", set.vbr ? "u_vbr" : "cbr");
        add("scenario", "live_streaming");
        if (encoding.encoder == "mf")
            add("hw_encoding", "1");
        else if (encoding.encoder == "software")
            add("hw_encoding", "0");
        set.profileNumber = h264 ? h264ProfileNumber(encoding.profile) : FF_PROFILE_HEVC_MAIN;
    } else if (name == "libx264" || name == "libx265") {
        add("preset", pick(quality, "superfast", "medium", "veryfast"));
        if (!allowsBFrames(encoding))
            add("tune", "zerolatency");
        if (name == "libx264") {
            if (!set.vbr)
                add("nal-hrd", "cbr");
            add("profile", encoding.profile);
        }
    } else if (name == "libopenh264") {
        add("rc_mode", "bitrate");
        set.profileNumber = h264ProfileNumber(encoding.profile);
        set.bFrames = 0;
    } else if (name == "libsvtav1") {
        add("preset", pick(quality, "12", "8", "10"));
        add("svtav1-params", "pred-struct=1:rc=2:rtc=1");
        set.vbr = false;
        set.noRateLimits = true;
        set.bFrames = 0;
    }
    return set;
}

bool configureVideoEncoder(AVCodecContext *context, const AVCodec *encoder,
                           const StreamEncodeSettings &encoding, int fps)
{
    if (!context || !encoder)
        return false;
    fps = qMax(fps, 1);
    const EncoderOptionSet set = encoderOptionsFor(QByteArray(encoder->name), encoding);
    context->width = encoding.width;
    context->height = encoding.height;
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    context->time_base = AVRational{1, fps};
    context->framerate = AVRational{fps, 1};
    context->thread_count = 0;
    const qint64 kbps = encoding.bitrateKbps;
    context->bit_rate = kbps * 1000;
    if (set.noRateLimits) {
        context->rc_max_rate = 0;
        context->rc_min_rate = 0;
        context->rc_buffer_size = 0;
    } else {
        context->rc_max_rate = set.vbr ? kbps * 1500 : kbps * 1000;
        context->rc_min_rate = set.vbr ? 0 : kbps * 1000;
        context->rc_buffer_size = int(qMin<qint64>(context->rc_max_rate, INT_MAX));
    }
    const int gop = fps * qMax(encoding.keyframeSeconds, 1);
    context->gop_size = gop;
    context->keyint_min = gop;
    context->max_b_frames = set.bFrames;
    const bool hasPrivate = encoder->priv_class != nullptr;
    if (hasPrivate) {
        for (const auto &[key, value] : set.options) {
            if (av_opt_find(context->priv_data, key.constData(), nullptr, 0, 0))
                av_opt_set(context->priv_data, key.constData(), value.constData(), 0);
        }
    }
    if (set.profileNumber >= 0
        && !(hasPrivate && av_opt_find(context->priv_data, "profile", nullptr, 0, 0)))
        context->profile = set.profileNumber;
    context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    return avcodec_open2(context, encoder, nullptr) >= 0;
}

bool probeEncoder(const AVCodec *encoder, const StreamEncodeSettings &encoding, int fps)
{
    if (!encoder)
        return false;
    if (QByteArray(encoder->name).startsWith("lib"))
        return true;
    AVCodecContext *context = avcodec_alloc_context3(encoder);
    AVFrame *frame = av_frame_alloc();
    AVPacket *packet = av_packet_alloc();
    bool passed = false;
    if (context && frame && packet && configureVideoEncoder(context, encoder, encoding, fps)) {
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = encoding.width;
        frame->height = encoding.height;
        if (av_frame_get_buffer(frame, 32) >= 0) {
            for (int y = 0; y < frame->height; ++y)
                memset(frame->data[0] + y * frame->linesize[0], 16, size_t(frame->width));
            for (int plane = 1; plane < 3; ++plane)
                for (int y = 0; y < (frame->height + 1) / 2; ++y)
                    memset(frame->data[plane] + y * frame->linesize[plane], 128,
                           size_t((frame->width + 1) / 2));
            frame->pts = 0;
            frame->pict_type = AV_PICTURE_TYPE_I;
            const int sent = avcodec_send_frame(context, frame);
            avcodec_send_frame(context, nullptr);
            int received = 0;
            while ((received = avcodec_receive_packet(context, packet)) >= 0)
                av_packet_unref(packet);
            passed = (sent >= 0 || sent == AVERROR(EAGAIN))
                     && (received == AVERROR_EOF || received == AVERROR(EAGAIN));
        }
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&context);
    return passed;
}

std::shared_ptr<RtmpEncode> makeEncode(const StreamEncodeSettings &encoding, int fps,
                                       QString *error)
{
    QList<const AVCodec *> candidates;
    for (const QByteArray &name : encoderCandidates(encoding)) {
        if (const AVCodec *codec = avcodec_find_encoder_by_name(name.constData()))
            candidates.append(codec);
    }
    if (encoding.encoder == "auto" || encoding.encoder == "hardware") {
        const AVCodec *fallback = avcodec_find_encoder(codecIdOf(encoding.codec));
        if (fallback && !candidates.contains(fallback)
            && qstrcmp(fallback->name, unwatchableEncoder) != 0)
            candidates.append(fallback);
    }
    auto encode = std::make_shared<RtmpEncode>(encoding);
    for (const AVCodec *codec : candidates) {
        if (!probeEncoder(codec, encoding, fps))
            continue;
        AVCodecContext *context = avcodec_alloc_context3(codec);
        if (context && configureVideoEncoder(context, codec, encoding, fps)) {
            encode->context = context;
            encode->encoderName = codec->name;
            break;
        }
        avcodec_free_context(&context);
    }
    if (!encode->context) {
        if (error)
            *error = QCoreApplication::translate("qiv::RtmpStreamOutput",
                                                 "no %1 encoder opened on this PC (%2)")
                             .arg(QString::fromLatin1(encoding.codec),
                                  QString::fromLatin1(encoding.encoder));
        return {};
    }
    encode->frame = av_frame_alloc();
    encode->packet = av_packet_alloc();
    if (!encode->frame || !encode->packet)
        return {};
    encode->frame->format = AV_PIX_FMT_YUV420P;
    encode->frame->width = encoding.width;
    encode->frame->height = encoding.height;
    if (av_frame_get_buffer(encode->frame, 32) < 0)
        return {};
    encode->keyframeRequested = true;
    return encode;
}

QByteArray encoderNameFor(const StreamEncodeSettings &encoding, int fps)
{
    const auto encode = makeEncode(encoding, fps, nullptr);
    return encode ? encode->encoderName : QByteArray();
}

std::pair<QImage, int> programPictureFormat(const QImage &picture)
{
    switch (picture.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return {picture, AV_PIX_FMT_BGRA};
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        return {picture, AV_PIX_FMT_RGBA};
    default:
        return {picture.convertToFormat(QImage::Format_RGBA8888), AV_PIX_FMT_RGBA};
    }
}

std::optional<double> measureEncodeSpeed(const StreamEncodeSettings &encoding, int fps, int count,
                                         std::function<QImage(int)> pictureSource)
{
    const auto encode = makeEncode(encoding, fps, nullptr);
    if (!encode || count < 1 || !pictureSource)
        return std::nullopt;
    const auto began = std::chrono::steady_clock::now();
    auto drain = [&encode] {
        while (avcodec_receive_packet(encode->context, encode->packet) >= 0)
            av_packet_unref(encode->packet);
    };
    for (int i = 0; i < count; ++i) {
        const auto [picture, format] = programPictureFormat(pictureSource(i));
        if (!encode->convert(picture, format, 0))
            return std::nullopt;
        encode->frame->pts = i;
        if (avcodec_send_frame(encode->context, encode->frame) < 0)
            return std::nullopt;
        drain();
    }
    avcodec_send_frame(encode->context, nullptr);
    drain();
    const double elapsed
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (elapsed <= 0)
        return std::nullopt;
    return count / elapsed;
}

WhipAudioEncoder::~WhipAudioEncoder()
{
    swr_free(&resampler);
    if (fifo)
        av_audio_fifo_free(fifo);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
}

std::unique_ptr<WhipAudioEncoder> makeWhipAudioEncoder(int sampleRate, int channels)
{
    if (sampleRate < 1 || channels < 1)
        return {};
    auto whip = std::make_unique<WhipAudioEncoder>();
    whip->channels = qMin(channels, 2);
    whip->inputChannels = channels;
    for (const char *name : {"libopus", "opus"}) {
        const AVCodec *codec = avcodec_find_encoder_by_name(name);
        if (!codec)
            continue;
        AVCodecContext *context = avcodec_alloc_context3(codec);
        if (!context)
            continue;
        const bool lib = qstrcmp(name, "libopus") == 0;
        context->sample_rate = 48000;
        context->bit_rate = 128000;
        av_channel_layout_default(&context->ch_layout, whip->channels);
        context->sample_fmt = lib ? AV_SAMPLE_FMT_FLT : AV_SAMPLE_FMT_FLTP;
        if (!lib)
            context->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
        context->time_base = AVRational{1, 48000};
        if (avcodec_open2(context, codec, nullptr) >= 0) {
            whip->context = context;
            break;
        }
        avcodec_free_context(&context);
    }
    if (!whip->context)
        return {};
    AVChannelLayout input;
    av_channel_layout_default(&input, channels);
    const bool resamplerMade = swr_alloc_set_opts2(&whip->resampler, &whip->context->ch_layout,
                                                   whip->context->sample_fmt, 48000, &input,
                                                   AV_SAMPLE_FMT_S16, sampleRate, 0, nullptr)
                                       >= 0
                               && swr_init(whip->resampler) >= 0;
    av_channel_layout_uninit(&input);
    if (!resamplerMade)
        return {};
    whip->fifo = av_audio_fifo_alloc(whip->context->sample_fmt, whip->channels, 48000);
    whip->frame = av_frame_alloc();
    whip->packet = av_packet_alloc();
    if (!whip->fifo || !whip->frame || !whip->packet)
        return {};
    whip->frame->nb_samples = whip->context->frame_size > 0 ? whip->context->frame_size : 960;
    whip->frame->format = whip->context->sample_fmt;
    whip->frame->sample_rate = 48000;
    if (av_channel_layout_copy(&whip->frame->ch_layout, &whip->context->ch_layout) < 0
        || av_frame_get_buffer(whip->frame, 0) < 0)
        return {};
    return whip;
}

} // namespace qiv
