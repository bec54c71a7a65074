// The FFmpeg decoding behind SongBank::decodeFile, for file types the media backend cannot read.

#include "detection/songid/songbank.h"

#include <QCoreApplication>
#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace qiv {

namespace {

// Looks texts up under the class's translation context, since a free function has no tr() of its
// own.
QString tr(const char *text)
{
    return QCoreApplication::translate("qiv::SongBank", text);
}

// Every FFmpeg object of one decoding, freed together.
struct FfmpegFile
{
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    SwrContext *swr = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *frame = nullptr;

    // Each of these calls accepts a pointer that is still null, so decoding may return early at
    // any stage and still release exactly what it had created.
    ~FfmpegFile()
    {
        swr_free(&swr);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        av_packet_free(&packet);
        av_frame_free(&frame);
    }
};

} // namespace

// Leaves either samples with their rate or, on failure, an empty vector and rate 0. Packets of one
// audio stream pass through the decoder and then the resampler, which appends mono floats to
// samples.
bool SongBank::decodeFileWithFfmpeg(const QString &path, std::vector<float> &samples, int &rate,
                                    QString *error)
{
    samples.clear();
    rate = 0;
    auto fail = [&](const QString &text) {
        samples.clear();
        rate = 0;
        if (error)
            *error = text;
        return false;
    };
    FfmpegFile f;
    // FFmpeg takes UTF-8 names, and an absolute path keeps a relative name containing a colon from
    // being read as a protocol prefix.
    const QByteArray name = QFileInfo(path).absoluteFilePath().toUtf8();
    if (avformat_open_input(&f.format, name.constData(), nullptr, nullptr) < 0
        || avformat_find_stream_info(f.format, nullptr) < 0)
        return fail(tr("That file could not be decoded."));
    const AVCodec *decoder = nullptr;
    const int stream = av_find_best_stream(f.format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder)
        return fail(tr("That file holds no audio QIV can read."));
    f.codec = avcodec_alloc_context3(decoder);
    if (!f.codec || avcodec_parameters_to_context(f.codec, f.format->streams[stream]->codecpar) < 0
        || avcodec_open2(f.codec, decoder, nullptr) < 0 || f.codec->sample_rate <= 0)
        return fail(tr("This file's audio is in a format this build does not handle."));
    // Some files give only a channel count. The mixdown needs to know which channels they are, so
    // the default layout for that count is filled in, for example stereo for 2.
    if (f.codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&f.codec->ch_layout, f.codec->ch_layout.nb_channels);
    // Mono float at the file's own rate: the fingerprint resamples to 8 kHz itself.
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    rate = f.codec->sample_rate;
    if (swr_alloc_set_opts2(&f.swr, &mono, AV_SAMPLE_FMT_FLT, rate, &f.codec->ch_layout,
                            f.codec->sample_fmt, rate, 0, nullptr)
                < 0
        || swr_init(f.swr) < 0)
        return fail(tr("This file's audio is in a format this build does not handle."));
    f.packet = av_packet_alloc();
    f.frame = av_frame_alloc();
    if (!f.packet || !f.frame)
        return fail(tr("That file could not be decoded."));

    bool damaged = false;
    // One packet may yield no frame, one or several, so this reads until the decoder wants more
    // input or has ended. A real error only sets the flag; samples already gathered stay.
    auto drain = [&]() {
        while (true) {
            const int got = avcodec_receive_frame(f.codec, f.frame);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return;
            if (got < 0) {
                damaged = true;
                return;
            }
            // The capacity is an upper bound: samples grows by it, then shrinks to what was
            // written. With 4096 samples present, a capacity of 1056 and 1024 converted, the size
            // goes to 5152 and back to 5120.
            const int capacity = swr_get_out_samples(f.swr, f.frame->nb_samples);
            const size_t at = samples.size();
            samples.resize(at + size_t(std::max(0, capacity)));
            auto *out = reinterpret_cast<uint8_t *>(samples.data() + at);
            const int frames
                    = swr_convert(f.swr, &out, capacity, const_cast<const uint8_t **>(f.frame->extended_data),
                                  f.frame->nb_samples);
            samples.resize(at + size_t(std::max(0, frames)));
            av_frame_unref(f.frame);
        }
    };
    // Packets of other streams, and those the decoder refuses, are skipped. Each packet is
    // unreferenced before the next read reuses it.
    while (av_read_frame(f.format, f.packet) >= 0) {
        if (f.packet->stream_index == stream && avcodec_send_packet(f.codec, f.packet) >= 0)
            drain();
        av_packet_unref(f.packet);
    }
    // A null packet tells the decoder that input has ended, so it hands out the frames it was
    // still holding back.
    avcodec_send_packet(f.codec, nullptr);
    drain();
    // Damage matters only when nothing was decoded; a partly readable file counts as a success.
    if (samples.empty())
        return fail(damaged ? tr("That file could not be decoded.") : tr("That file holds no audio QIV can read."));
    return true;
}

} // namespace qiv
