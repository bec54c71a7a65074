#include "stream/engine/rtmpstreamoutput.h"

#include "recording/aactrack.h"
#include "recording/encodedvideofeed.h"
#include "stream/engine/rtmpdestination.h"
#include "stream/engine/rtmpencode.h"
#include "stream/engine/streamcaptions.h"
#include "stream/engine/streamdelaybuffer.h"
#include "stream/engine/streamsecretlog.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

#include <QCoreApplication>
#include <QDebug>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>

namespace qiv {

namespace {

constexpr int frameTimesKept = 512;
// Destinations connected this long after the first start the stream with it.
constexpr int joinTogetherMs = 250;

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv::RtmpStreamOutput", text);
}

bool isWhipUrl(const QString &url)
{
    const QString lower = url.trimmed().toLower();
    return lower.startsWith(QLatin1String("https://"))
           || lower.startsWith(QLatin1String("http://"));
}

bool isRtmpUrl(const QString &url)
{
    const QString lower = url.trimmed().toLower();
    return lower.startsWith(QLatin1String("rtmp://"))
           || lower.startsWith(QLatin1String("rtmps://"));
}

bool sendsH264(const StreamEncodeSettings &encoding)
{
    return encoding.codec != "hevc" && encoding.codec != "av1";
}

QString lastPathSegment(const QString &url)
{
    return QUrl(url).path(QUrl::FullyDecoded).section(QLatin1Char('/'), -1);
}

} // namespace

std::unique_ptr<StreamOutput> makeRtmpStreamOutput()
{
    return std::make_unique<RtmpStreamOutput>();
}

RtmpStreamOutput::RtmpStreamOutput(Clock &clock)
    : m_clock(&clock)
{ }

RtmpStreamOutput::~RtmpStreamOutput()
{
    teardown();
}

bool RtmpStreamOutput::start(const StreamStartOptions &options)
{
    if (m_started)
        return true;
    if (m_abortStart)
        return false;
    m_fps = options.fps >= 1 ? options.fps : 30;
    m_firstTimestampMs = -1;
    m_repeat = 1;
    m_delaySeconds = std::isfinite(options.delaySeconds)
                             ? std::clamp(options.delaySeconds, 0.0, 60.0)
                             : 0.0;
    m_finishing = false;
    m_lastStatuses.clear();

    QStringList urls;
    for (const QString &url : QStringList{options.url} + options.extraUrls) {
        if (!url.isEmpty())
            urls.append(url);
    }
    if (urls.isEmpty())
        return false;

    // One encode per distinct encoding; an encoding that failed once is not tried again.
    QList<StreamEncodeSettings> encodings;
    QList<std::shared_ptr<RtmpEncode>> urlEncodes;
    QStringList urlErrors;
    QList<bool> notH264;
    for (qsizetype i = 0; i < urls.size(); ++i) {
        StreamEncodeSettings encoding;
        if (i < options.encodings.size()) {
            encoding = options.encodings.at(i);
        } else {
            encoding = options.encoding;
            encoding.width = options.width;
            encoding.height = options.height;
            encoding.bitrateKbps = options.bitrateKbps;
            if (options.keyframeSeconds >= 1)
                encoding.keyframeSeconds = options.keyframeSeconds;
        }
        if (isWhipUrl(urls.at(i))) {
            encoding.codec = "h264";
            encoding.bFrames = false;
        }
        encodings.append(encoding);
        // FLV here carries H.264 only: such a destination needs no encode at all.
        notH264.append(isRtmpUrl(urls.at(i)) && !sendsH264(encoding));
        std::shared_ptr<RtmpEncode> encode;
        QString error;
        if (!notH264.last()) {
            const auto shared
                    = std::find_if(m_encodes.cbegin(), m_encodes.cend(),
                                   [&](const auto &e) { return e->encoding == encoding; });
            if (shared != m_encodes.cend()) {
                encode = *shared;
            } else {
                qsizetype failedBefore = -1;
                for (qsizetype j = 0; j < i; ++j) {
                    if (!notH264.at(j) && !urlEncodes.at(j) && encodings.at(j) == encoding) {
                        failedBefore = j;
                        break;
                    }
                }
                if (failedBefore >= 0) {
                    error = urlErrors.at(failedBefore);
                } else {
                    encode = makeEncode(encoding, m_fps, &error);
                    if (encode) {
                        std::lock_guard locker(m_mutex);
                        m_encodes.append(encode);
                    }
                }
            }
        }
        urlEncodes.append(encode);
        urlErrors.append(error);
    }
    const auto nameOf = [&](qsizetype i) {
        return (i < options.names.size() && !options.names.at(i).isEmpty())
                       ? options.names.at(i)
                       : tr("Destination %1").arg(i + 1);
    };
    const QString codecText = tr("the destination does not accept this codec — RTMP here carries "
                                 "H.264 only; give this destination its own H.264 output");
    if (m_encodes.isEmpty()) {
        // Nothing to send with: every destination says why.
        QList<StreamDestinationStatus> failed;
        for (qsizetype i = 0; i < urls.size(); ++i) {
            StreamDestinationStatus status;
            status.name = nameOf(i);
            if (i < options.targets.size())
                status.destinationId = options.targets.at(i).destinationId;
            status.state = StreamDestinationState::failed;
            status.failure = notH264.at(i) ? StreamFailure::codecRefused : StreamFailure::other;
            status.message = notH264.at(i)
                                     ? codecText
                                     : tr("this PC couldn't start its encoder — %1").arg(urlErrors.at(i));
            qWarning().noquote() << QStringLiteral("stream: %1 couldn't start — %2")
                                            .arg(redactSecrets(status.name), status.message);
            failed.append(status);
        }
        teardown();
        m_lastStatuses = failed;
        return false;
    }

    {
        std::lock_guard locker(m_audioMutex);
        m_samples.clear();
        m_aacSamples = 0;
    }
    if (!openAudioEncoder(options)) {
        teardown();
        return false;
    }
    m_audioBitrate = m_aac ? options.audioKbps * 1000 : 0;

    const bool anyWhip = std::any_of(urls.cbegin(), urls.cend(), isWhipUrl);
    QString whipError;
    if (m_aac && anyWhip) {
        std::lock_guard locker(m_audioMutex);
        m_whip = makeWhipAudioEncoder(m_audioSampleRate, m_audioChannels);
        if (!m_whip)
            whipError = tr("this build's FFmpeg has no Opus encoder for WHIP");
    }

    QStringList secrets;
    for (const QString &url : urls) {
        if (!url.startsWith(QLatin1String("srt://"), Qt::CaseInsensitive)
            && url != QLatin1String("/dev/null"))
            secrets.append(lastPathSegment(url));
    }
    for (const StreamTarget &target : options.targets) {
        secrets << target.streamId << target.passphrase << target.bearerToken;
        if (!target.backupUrl.isEmpty())
            secrets.append(lastPathSegment(target.backupUrl));
    }
    registerSecrets(secrets);

    std::vector<std::unique_ptr<RtmpDestination>> destinations;
    std::vector<RtmpDestination *> toConnect;
    for (qsizetype i = 0; i < urls.size(); ++i) {
        const QString name = nameOf(i);
        const bool whip = isWhipUrl(urls.at(i));
        AVCodecContext *audio = whip ? (m_whip ? m_whip->context : nullptr) : m_aac;
        const StreamTarget target
                = i < options.targets.size() ? options.targets.at(i) : StreamTarget{};
        const auto &encode = urlEncodes.at(i) ? urlEncodes.at(i) : m_encodes.first();
        auto destination = std::make_unique<RtmpDestination>(name, urls.at(i).toUtf8(), encode,
                                                             audio, m_audioBitrate, target,
                                                             *m_clock);
        if (notH264.at(i))
            destination->failWith(codecText, StreamFailure::codecRefused);
        else if (!urlEncodes.at(i))
            destination->failWith(
                    tr("this PC couldn't start its encoder — %1").arg(urlErrors.at(i)));
        else if (whip && m_aac && !m_whip)
            destination->failWith(whipError);
        else
            toConnect.push_back(destination.get());
        destinations.push_back(std::move(destination));
    }

    {
        std::lock_guard locker(m_connectingLock);
        m_connecting = toConnect;
        if (m_abortStart) {
            for (RtmpDestination *destination : toConnect)
                destination->abortConnect();
        }
    }
    // Each destination connects on its own thread; the stream starts as soon as one is
    // connected, and the others join it when they connect or fail on their own.
    for (RtmpDestination *destination : toConnect)
        destination->startConnecting();
    const auto connected = [](const RtmpDestination *d) {
        const StreamDestinationState state = d->reportedState();
        return state == StreamDestinationState::live || state == StreamDestinationState::congested;
    };
    // Those that connect within a moment of the first begin with it, at the first picture.
    const auto stillConnecting = [&toConnect] {
        return std::any_of(toConnect.cbegin(), toConnect.cend(), [](const RtmpDestination *d) {
            return d->reportedState() == StreamDestinationState::connecting;
        });
    };
    std::optional<std::chrono::steady_clock::time_point> firstConnected;
    while (!m_abortStart && stillConnecting()) {
        const auto now = std::chrono::steady_clock::now();
        if (!firstConnected && std::any_of(toConnect.cbegin(), toConnect.cend(), connected))
            firstConnected = now;
        if (firstConnected && now - *firstConnected >= std::chrono::milliseconds(joinTogetherMs))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    {
        std::lock_guard locker(m_connectingLock);
        m_connecting.clear();
    }

    const bool anyLive = std::any_of(toConnect.cbegin(), toConnect.cend(), connected);
    {
        std::scoped_lock locker(m_mutex, m_audioMutex);
        m_destinations = std::move(destinations);
    }
    if (!anyLive || m_abortStart) {
        teardown();
        return false;
    }
    {
        std::lock_guard locker(m_mutex);
        pruneEncodes();
    }
    if (m_delaySeconds > 0) {
        {
            std::lock_guard locker(m_delayLock);
            m_delay = std::make_unique<StreamDelayBuffer>(m_delaySeconds);
        }
        qInfo().noquote()
                << QStringLiteral("stream: broadcast delay %1 s").arg(int(m_delaySeconds));
        m_releaseRunning = true;
        m_releaseThread = std::thread([this] {
            while (m_releaseRunning) {
                releaseDuePackets(m_clock->monotonicSeconds());
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    m_started = true;
    // Those that failed to connect try again while the stream runs.
    for (const auto &destination : m_destinations)
        destination->armRetry();
    return true;
}

bool RtmpStreamOutput::retryDestination(int index)
{
    if (!m_started || index < 0)
        return false;
    std::lock_guard locker(m_mutex);
    if (std::size_t(index) >= m_destinations.size())
        return false;
    return m_destinations[std::size_t(index)]->retryNow();
}

bool RtmpStreamOutput::openAudioEncoder(const StreamStartOptions &options)
{
    std::lock_guard locker(m_audioMutex);
    m_audioChannels = options.audioChannels;
    m_audioSampleRate = options.audioSampleRate >= 1 ? options.audioSampleRate : 48000;
    if (m_audioChannels < 1)
        return true;
    const AVCodec *codec = avcodec_find_encoder_by_name("aac");
    if (!codec)
        codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec)
        return false;
    m_aac = avcodec_alloc_context3(codec);
    if (!m_aac)
        return false;
    m_aac->sample_rate = m_audioSampleRate;
    av_channel_layout_default(&m_aac->ch_layout, m_audioChannels);
    m_aac->sample_fmt = AV_SAMPLE_FMT_FLTP;
    m_aac->bit_rate = qint64(options.audioKbps) * 1000;
    m_aac->time_base = AVRational{1, m_audioSampleRate};
    m_aac->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (openAacEncoder(m_aac, codec) < 0)
        return false;
    if (swr_alloc_set_opts2(&m_resampler, &m_aac->ch_layout, m_aac->sample_fmt, m_audioSampleRate,
                            &m_aac->ch_layout, AV_SAMPLE_FMT_S16, m_audioSampleRate, 0, nullptr)
                < 0
        || swr_init(m_resampler) < 0)
        return false;
    m_aacFrame = av_frame_alloc();
    m_aacPacket = av_packet_alloc();
    if (!m_aacFrame || !m_aacPacket)
        return false;
    m_aacFrame->nb_samples = m_aac->frame_size > 0 ? m_aac->frame_size : 1024;
    m_aacFrame->format = m_aac->sample_fmt;
    m_aacFrame->sample_rate = m_audioSampleRate;
    if (av_channel_layout_copy(&m_aacFrame->ch_layout, &m_aac->ch_layout) < 0
        || av_frame_get_buffer(m_aacFrame, 0) < 0)
        return false;
    m_audioOpen = true;
    return true;
}

void RtmpStreamOutput::freeAudio()
{
    std::lock_guard locker(m_audioMutex);
    m_audioOpen = false;
    swr_free(&m_resampler);
    av_frame_free(&m_aacFrame);
    av_packet_free(&m_aacPacket);
    avcodec_free_context(&m_aac);
    m_whip.reset();
    m_samples.clear();
    m_aacSamples = 0;
}

void RtmpStreamOutput::stopDelayThread()
{
    m_releaseRunning = false;
    if (m_releaseThread.joinable())
        m_releaseThread.join();
    std::lock_guard locker(m_delayLock);
    m_delay.reset();
}

void RtmpStreamOutput::teardown()
{
    m_started = false;
    stopDelayThread();
    std::vector<std::unique_ptr<RtmpDestination>> destinations;
    {
        std::scoped_lock locker(m_mutex, m_audioMutex);
        destinations.swap(m_destinations);
    }
    // What each destination ended with stays readable: a failed start says why per destination.
    QList<StreamDestinationStatus> last;
    for (const auto &destination : destinations)
        last.append(destination->status());
    if (!last.isEmpty())
        m_lastStatuses = last;
    destinations.clear();
    {
        std::lock_guard locker(m_mutex);
        endTapLocked();
        m_encodes.clear();
    }
    freeAudio();
}

void RtmpStreamOutput::drainEncoder(AVCodecContext *context, AVPacket *packet, bool video,
                                    const std::shared_ptr<RtmpEncode> &encode)
{
    while (avcodec_receive_packet(context, packet) >= 0) {
        if (video && encode->encoding.codec != "av1")
            embedCaptions(packet, context->time_base.num, context->time_base.den, m_fps,
                          encode->encoding.codec == "hevc", encode.get());
        // The recording sharing this encode gets it before any broadcast delay.
        if (video && m_tap && encode == m_tapEncode)
            m_tap->push(av_packet_clone(packet));
        routePacket(packet, video, video ? encode : nullptr, video ? nullptr : context);
        av_packet_unref(packet);
    }
}

void RtmpStreamOutput::drainVideoEncodes()
{
    for (const auto &encode : m_encodes) {
        avcodec_send_frame(encode->context, nullptr);
        drainEncoder(encode->context, encode->packet, true, encode);
    }
}

void RtmpStreamOutput::stop()
{
    {
        std::scoped_lock locker(m_mutex, m_audioMutex);
        if (m_encodes.isEmpty() && m_destinations.empty())
            return;
    }
    if (m_delaySeconds > 0) {
        m_finishing = true;
        stopDelayThread();
    }
    bool wasStarted = false;
    {
        std::lock_guard locker(m_mutex);
        wasStarted = m_started.exchange(false);
        if (wasStarted)
            drainVideoEncodes();
    }
    if (wasStarted) {
        std::lock_guard locker(m_audioMutex);
        if (m_aac) {
            avcodec_send_frame(m_aac, nullptr);
            while (avcodec_receive_packet(m_aac, m_aacPacket) >= 0) {
                routePacket(m_aacPacket, false, nullptr, nullptr);
                av_packet_unref(m_aacPacket);
            }
        }
        if (m_whip) {
            avcodec_send_frame(m_whip->context, nullptr);
            while (avcodec_receive_packet(m_whip->context, m_whip->packet) >= 0) {
                routePacket(m_whip->packet, false, nullptr, m_whip->context);
                av_packet_unref(m_whip->packet);
            }
        }
    }
    std::vector<std::thread> finishers;
    for (const auto &destination : m_destinations) {
        RtmpDestination *d = destination.get();
        finishers.emplace_back([d] { d->finish(); });
    }
    for (std::thread &thread : finishers)
        thread.join();
    teardown();
}

bool RtmpStreamOutput::isAlive() const
{
    if (!m_started)
        return false;
    return std::any_of(m_destinations.cbegin(), m_destinations.cend(), [](const auto &d) {
        return d->reportedState() != StreamDestinationState::failed;
    });
}

bool RtmpStreamOutput::isOpen() const
{
    return m_audioOpen;
}

QList<StreamDestinationStatus> RtmpStreamOutput::destinationStatus() const
{
    if (m_destinations.empty())
        return m_lastStatuses;
    QList<StreamDestinationStatus> list;
    for (const auto &destination : m_destinations)
        list.append(destination->status());
    return list;
}

int RtmpStreamOutput::encodeCount() const
{
    std::lock_guard locker(m_mutex);
    return int(m_encodes.size());
}

void RtmpStreamOutput::pushVideo(const QImage &picture, qint64 timestampMs)
{
    if (!m_started || m_finishing || picture.isNull())
        return;
    const auto [image, format] = programPictureFormat(picture);
    std::lock_guard locker(m_mutex);
    if (!m_started)
        return;
    if (m_firstTimestampMs < 0)
        m_firstTimestampMs = std::max<qint64>(timestampMs, 0);
    const int repeat = std::max(int(m_repeat), 1);
    const qint64 key = picture.cacheKey();

    // Encodes a destination is switching to go first, so their key frame comes soon.
    QList<std::shared_ptr<RtmpEncode>> order;
    for (const auto &encode : m_encodes) {
        const bool pending
                = std::any_of(m_destinations.cbegin(), m_destinations.cend(), [&](const auto &d) {
                      return d->pendingOrCurrentEncode() == encode && d->currentEncode() != encode;
                  });
        if (pending)
            order.append(encode);
    }
    for (const auto &encode : m_encodes) {
        if (!order.contains(encode))
            order.append(encode);
    }

    for (const auto &encode : order) {
        if (!encode->convert(image, format, key))
            continue;
        qint64 base = std::llround(double(std::max<qint64>(timestampMs - m_firstTimestampMs, 0))
                                   * m_fps / 1000.0);
        if (base <= encode->lastPts)
            base = encode->lastPts + 1;
        for (int i = 0; i < repeat; ++i) {
            AVFrame *frame = encode->frame;
            frame->pts = base + i;
            frame->pict_type = (i == 0 && encode->keyframeRequested.exchange(false))
                                       ? AV_PICTURE_TYPE_I
                                       : AV_PICTURE_TYPE_NONE;
            if (avcodec_send_frame(encode->context, frame) < 0)
                break;
            encode->lastPts = frame->pts;
            if (m_delaySeconds > 0) {
                encode->frameTimes.emplace_back(frame->pts, m_clock->monotonicSeconds());
                while (encode->frameTimes.size() > frameTimesKept)
                    encode->frameTimes.pop_front();
            }
            drainEncoder(encode->context, encode->packet, true, encode);
        }
    }
    if (m_encodes.size() >= 2)
        pruneEncodes();
}

bool RtmpStreamOutput::setFrameRate(int fps)
{
    std::lock_guard locker(m_mutex);
    if (!m_started || fps <= 0 || fps > m_fps || m_fps % fps != 0)
        return false;
    m_repeat = m_fps / fps;
    return true;
}

void RtmpStreamOutput::pushAudio(const qint16 *samples, int frames)
{
    if (!m_started || m_finishing || !m_audioOpen || !samples || frames <= 0)
        return;
    std::lock_guard locker(m_audioMutex);
    if (!m_started || !m_aac)
        return;
    const int channels = m_audioChannels;
    m_samples.insert(m_samples.end(), samples, samples + qsizetype(frames) * channels);
    const int frameSize = m_aacFrame->nb_samples;
    const size_t chunk = size_t(channels) * size_t(frameSize);
    size_t taken = 0;
    while (m_samples.size() - taken >= chunk) {
        const uint8_t *input[1] = {reinterpret_cast<const uint8_t *>(m_samples.data() + taken)};
        taken += chunk;
        // A frame that cannot be made writable or filled loses its samples; the next goes on.
        if (av_frame_make_writable(m_aacFrame) < 0
            || swr_convert(m_resampler, m_aacFrame->data, frameSize, input, frameSize) < 0)
            continue;
        m_aacFrame->pts = m_aacSamples;
        m_aacSamples += frameSize;
        if (avcodec_send_frame(m_aac, m_aacFrame) < 0)
            continue;
        while (avcodec_receive_packet(m_aac, m_aacPacket) >= 0) {
            routePacket(m_aacPacket, false, nullptr, nullptr);
            av_packet_unref(m_aacPacket);
        }
    }
    m_samples.erase(m_samples.begin(), m_samples.begin() + ptrdiff_t(taken));
    if (m_whip)
        encodeWhipAudio(samples, frames);
}

void RtmpStreamOutput::encodeWhipAudio(const qint16 *samples, int frames)
{
    WhipAudioEncoder &whip = *m_whip;
    const int outSamples = swr_get_out_samples(whip.resampler, frames);
    if (outSamples <= 0)
        return;
    uint8_t **converted = nullptr;
    if (av_samples_alloc_array_and_samples(&converted, nullptr, whip.channels, outSamples,
                                           whip.context->sample_fmt, 0)
        < 0)
        return;
    const uint8_t *input[1] = {reinterpret_cast<const uint8_t *>(samples)};
    const int made = swr_convert(whip.resampler, converted, outSamples, input, frames);
    if (made > 0)
        av_audio_fifo_write(whip.fifo, reinterpret_cast<void **>(converted), made);
    av_freep(&converted[0]);
    av_freep(&converted);
    const int frameSize = whip.frame->nb_samples;
    while (av_audio_fifo_size(whip.fifo) >= frameSize) {
        if (av_frame_make_writable(whip.frame) < 0) {
            av_audio_fifo_drain(whip.fifo, frameSize);
            continue;
        }
        av_audio_fifo_read(whip.fifo, reinterpret_cast<void **>(whip.frame->data), frameSize);
        whip.frame->pts = whip.samplesEncoded;
        whip.samplesEncoded += frameSize;
        if (avcodec_send_frame(whip.context, whip.frame) < 0)
            continue;
        while (avcodec_receive_packet(whip.context, whip.packet) >= 0) {
            routePacket(whip.packet, false, nullptr, whip.context);
            av_packet_unref(whip.packet);
        }
    }
}

void RtmpStreamOutput::routePacket(AVPacket *packet, bool video,
                                   const std::shared_ptr<RtmpEncode> &encode,
                                   AVCodecContext *audioContext)
{
    if (video && encode && encode->encoderName.endsWith("_mf") && encode->context->max_b_frames > 0
        && packet->dts != AV_NOPTS_VALUE)
        packet->dts -= encode->context->max_b_frames;
    if (m_delaySeconds <= 0) {
        sendToDestinations(packet, video, encode, audioContext);
        return;
    }
    if (m_finishing)
        return;
    std::lock_guard locker(m_delayLock);
    if (m_delay)
        m_delay->enter(packet, video, encode, audioContext, m_clock->monotonicSeconds(),
                       video && encode ? &encode->frameTimes : nullptr);
}

void RtmpStreamOutput::sendToDestinations(const AVPacket *packet, bool video,
                                          const std::shared_ptr<RtmpEncode> &encode,
                                          AVCodecContext *audioContext)
{
    AVCodecContext *audio = audioContext ? audioContext : m_aac;
    for (const auto &destination : m_destinations) {
        const bool takes = video ? destination->uses(encode.get())
                                 : (audio && destination->audioContext() == audio);
        if (!takes)
            continue;
        if (AVPacket *clone = av_packet_clone(packet))
            destination->enqueue(clone, video, encode);
    }
}

void RtmpStreamOutput::pruneEncodes()
{
    QList<std::shared_ptr<RtmpEncode>> kept;
    for (const auto &encode : m_encodes) {
        // An encode a recording shares stays while the recording takes it.
        const bool used
                = (m_tap && encode == m_tapEncode && !m_tap->ended())
                  || std::any_of(m_destinations.cbegin(), m_destinations.cend(),
                                 [&](const auto &d) {
                                     return d->reportedState() != StreamDestinationState::failed
                                            && d->uses(encode.get());
                                 });
        if (used)
            kept.append(encode);
    }
    m_encodes = kept;
}

void RtmpStreamOutput::endTapLocked()
{
    if (m_tap)
        m_tap->end();
    m_tap.reset();
    m_tapEncode.reset();
}

std::shared_ptr<EncodedVideoFeed> RtmpStreamOutput::tapVideo(int width, int height,
                                                             const QByteArray &codec, qint64 nowMs)
{
    std::lock_guard locker(m_mutex);
    if (!m_started || m_finishing || m_repeat > 1)
        return nullptr;
    std::shared_ptr<RtmpEncode> chosen;
    for (const auto &encode : m_encodes) {
        const StreamEncodeSettings &e = encode->encoding;
        if (e.width == width && e.height == height && e.codec == codec && encode->context) {
            // The first made of the matching encodes: the main stream's.
            chosen = encode;
            break;
        }
    }
    if (!chosen)
        return nullptr;
    AVCodecParameters *params = avcodec_parameters_alloc();
    if (!params || avcodec_parameters_from_context(params, chosen->context) < 0) {
        avcodec_parameters_free(&params);
        return nullptr;
    }
    const qint64 first = std::max<qint64>(m_firstTimestampMs, 0);
    const qint64 startPts = std::llround(double(std::max<qint64>(nowMs - first, 0)) * m_fps / 1000.0);
    auto feed = std::make_shared<EncodedVideoFeed>(params, chosen->context->time_base.num,
                                                   chosen->context->time_base.den, m_fps, startPts);
    avcodec_parameters_free(&params);
    endTapLocked();
    // The recording waits for the encode's next regular key frame: one forced now would
    // put an extra key frame into every destination's stream.
    m_tap = feed;
    m_tapEncode = chosen;
    return feed;
}

bool RtmpStreamOutput::setDestinationBitrate(int index, int kbps)
{
    if (!m_started || index < 0)
        return false;
    if (size_t(index) >= m_destinations.size() || kbps <= 0)
        return false;
    RtmpDestination *destination = m_destinations.at(size_t(index)).get();
    StreamEncodeSettings encoding = destination->pendingOrCurrentEncode()->encoding;
    if (encoding.bitrateKbps == kbps)
        return true;
    encoding.bitrateKbps = kbps;
    std::shared_ptr<RtmpEncode> chosen;
    {
        std::lock_guard locker(m_mutex);
        for (const auto &encode : m_encodes) {
            if (encode->encoding == encoding)
                chosen = encode;
        }
    }
    if (!chosen) {
        QString error;
        chosen = makeEncode(encoding, m_fps, &error);
        if (!chosen) {
            std::fprintf(stderr, "stream: %s could not get an encode at %d kb/s — %s\n",
                         redactSecrets(destination->name()).toLocal8Bit().constData(), kbps,
                         error.toLocal8Bit().constData());
            return false;
        }
        std::lock_guard locker(m_mutex);
        if (!m_started)
            return false;
        m_encodes.append(chosen);
    }
    std::lock_guard locker(m_mutex);
    destination->setPendingEncode(chosen);
    pruneEncodes();
    return true;
}

int RtmpStreamOutput::delayedPacketCount() const
{
    std::lock_guard locker(m_delayLock);
    return m_delay ? m_delay->count() : 0;
}

void RtmpStreamOutput::releaseDuePackets(double now)
{
    std::vector<DelayedPacket> due;
    {
        std::lock_guard locker(m_delayLock);
        if (m_delay)
            due = m_delay->takeDue(now);
    }
    for (DelayedPacket &entry : due) {
        sendToDestinations(entry.packet, entry.video, entry.encode, entry.audioContext);
        av_packet_free(&entry.packet);
    }
}

bool RtmpStreamOutput::finishAfterDelay()
{
    if (m_delaySeconds <= 0 || !m_started || m_finishing)
        return false;
    {
        std::lock_guard locker(m_mutex);
        drainVideoEncodes();
        m_finishing = true;
    }
    qInfo().noquote() << QStringLiteral("stream: stop asked — sending the last %1 s of the "
                                        "delay first")
                                 .arg(int(m_delaySeconds));
    return delayedPacketCount() > 0;
}

void RtmpStreamOutput::abortStart()
{
    m_abortStart = true;
    std::lock_guard locker(m_connectingLock);
    for (RtmpDestination *destination : m_connecting)
        destination->abortConnect();
}

bool RtmpStreamOutput::delayDrained() const
{
    return delayedPacketCount() == 0;
}

} // namespace qiv
