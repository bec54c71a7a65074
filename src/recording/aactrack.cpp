#include "recording/aactrack.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <QtGlobal>

namespace qiv {

int openAacEncoder(AVCodecContext *encoder, const AVCodec *codec)
{
    AVDictionary *options = nullptr;
    if (encoder->bit_rate >= 96000)
        av_dict_set(&options, "aac_coder", "fast", 0);
    const int opened = avcodec_open2(encoder, codec, &options);
    av_dict_free(&options);
    return opened;
}

bool drainEncoderPackets(AVCodecContext *encoder, AVPacket *packet, AVStream *stream,
                         AVFormatContext *muxer)
{
    bool written = true;
    while (avcodec_receive_packet(encoder, packet) >= 0) {
        // Each picture lasts one frame: a fragment's last picture keeps its length.
        if (packet->duration <= 0 && encoder->codec_type == AVMEDIA_TYPE_VIDEO
            && encoder->framerate.num > 0)
            packet->duration = av_rescale_q(1, av_inv_q(encoder->framerate), encoder->time_base);
        av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (av_interleaved_write_frame(muxer, packet) < 0)
            written = false;
        av_packet_unref(packet);
    }
    return written;
}

AacTrack::Opened AacTrack::open(AVFormatContext *muxer, const RecordingEncoderConfig &config)
{
    close();
    const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec)
        return Opened::noEncoder;
    encoder = avcodec_alloc_context3(codec);
    if (!encoder)
        return Opened::encoderFailed;
    channels = config.audioChannels;
    encoder->sample_rate = config.audioSampleRate;
    encoder->bit_rate = config.audioBitrate;
    encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&encoder->ch_layout, channels);
    encoder->time_base = AVRational{1, config.audioSampleRate};
    if (muxer->oformat->flags & AVFMT_GLOBALHEADER)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (openAacEncoder(encoder, codec) < 0) {
        avcodec_free_context(&encoder);
        return Opened::encoderFailed;
    }

    stream = avformat_new_stream(muxer, nullptr);
    if (!stream || avcodec_parameters_from_context(stream->codecpar, encoder) < 0)
        return Opened::setupFailed;
    stream->time_base = AVRational{1, config.audioSampleRate};

    if (swr_alloc_set_opts2(&resampler, &encoder->ch_layout, AV_SAMPLE_FMT_FLTP,
                            config.audioSampleRate, &encoder->ch_layout, AV_SAMPLE_FMT_S16,
                            config.audioSampleRate, 0, nullptr)
            < 0
        || swr_init(resampler) < 0)
        return Opened::setupFailed;

    frame = av_frame_alloc();
    packet = av_packet_alloc();
    if (!frame || !packet)
        return Opened::setupFailed;
    frame->format = AV_SAMPLE_FMT_FLTP;
    frame->nb_samples = encoder->frame_size > 0 ? encoder->frame_size : 1024;
    frame->sample_rate = config.audioSampleRate;
    if (av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout) < 0
        || av_frame_get_buffer(frame, 0) < 0)
        return Opened::setupFailed;
    queue.clear();
    samplesEncoded = 0;
    return Opened::ok;
}

void AacTrack::append(const qint16 *samples, int frames)
{
    queue.insert(queue.end(), samples, samples + qsizetype(frames) * channels);
}

void AacTrack::shiftStart(qint64 frames)
{
    const qint64 samples = frames * channels;
    if (samples >= 0)
        queue.erase(queue.begin(),
                    queue.begin() + ptrdiff_t(std::min<qint64>(samples, qint64(queue.size()))));
    else
        queue.insert(queue.begin(), size_t(-samples), qint16(0));
}

bool AacTrack::encodeQueued(AVFormatContext *muxer, const char *name)
{
    if (!isOpen())
        return true;
    bool written = true;
    const int frameSize = frame->nb_samples;
    const size_t wanted = size_t(frameSize) * size_t(channels);
    while (queue.size() >= wanted) {
        const uint8_t *in[1] = {reinterpret_cast<const uint8_t *>(queue.data())};
        const bool converted = av_frame_make_writable(frame) >= 0
                               && swr_convert(resampler, frame->data, frameSize, in, frameSize)
                                      == frameSize;
        // The frame's samples leave the queue either way, so a failure never repeats.
        queue.erase(queue.begin(), queue.begin() + qsizetype(wanted));
        if (!converted) {
            qWarning("recording: dropped %d samples of the %s audio (frame not writable or not resampled)",
                     frameSize, name);
            continue;
        }
        frame->pts = samplesEncoded;
        samplesEncoded += frameSize;
        if (avcodec_send_frame(encoder, frame) >= 0 && !drainEncoderPackets(encoder, packet, stream, muxer))
            written = false;
    }
    return written;
}

bool AacTrack::flush(AVFormatContext *muxer)
{
    if (!isOpen())
        return true;
    avcodec_send_frame(encoder, nullptr);
    return drainEncoderPackets(encoder, packet, stream, muxer);
}

void AacTrack::close()
{
    if (resampler)
        swr_free(&resampler);
    if (frame)
        av_frame_free(&frame);
    if (packet)
        av_packet_free(&packet);
    if (encoder)
        avcodec_free_context(&encoder);
    stream = nullptr;
    queue.clear();
    samplesEncoded = 0;
}

} // namespace qiv
