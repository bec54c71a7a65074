#include "stream/engine/rtmpdestination.h"

#include "stream/core/streamsettings.h"
#include "stream/engine/ingestprobe.h"
#include "stream/engine/rtmpencode.h"
#include "stream/engine/srtprobe.h"
#include "stream/engine/streamsecretlog.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/mathematics.h>
#include <libavutil/mem.h>
}

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>

#include <QDateTime>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace qiv {

namespace {

constexpr qint64 minSendBufferBytes = 65536;
constexpr int openTimeoutMs = 20000;
constexpr int writeTimeoutMs = 15000;
constexpr int drainMs = 2000;
constexpr int congestionShownMs = 5000;
constexpr double congestionSeconds = 3.0;
constexpr int failedOpensBeforeFailover = 3;
// An SRT open that failed this long after it began timed out: nobody answered.
constexpr qint64 srtTimedOutMs = 9000;

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv::RtmpDestination", text);
}

void freePacket(AVPacket *packet)
{
    av_packet_free(&packet);
}

} // namespace

qint64 steadyNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
}

RtmpDestination::RtmpDestination(QString name, QByteArray url, std::shared_ptr<RtmpEncode> encode,
                                 AVCodecContext *audioContext, int audioBitrate,
                                 const StreamTarget &target, Clock &clock)
    : m_clock(&clock)
    , m_name(std::move(name))
    , m_destinationId(target.destinationId)
    , m_url(std::move(url))
    , m_encode(std::move(encode))
    , m_audioContext(audioContext)
    , m_audioBitrate(qMax(audioBitrate, 0))
    , m_streamId(target.streamId)
    , m_passphrase(target.passphrase)
    , m_latencyMs(target.latencyMs)
    , m_bearerToken(target.bearerToken)
    , m_isBackupIngest(target.isBackupIngest)
{
#ifndef Q_OS_WIN
    // The local test's "NUL" is the Windows name of the null device; here the test stream is
    // thrown away on /dev/null instead of filling a file named NUL in the working folder.
    if (m_url.compare("NUL", Qt::CaseInsensitive) == 0)
        m_url = QByteArrayLiteral("/dev/null");
#endif
    const QByteArray lower = m_url.toLower();
    m_isSrt = lower.startsWith("srt://");
    m_isWhip = lower.startsWith("https://") || lower.startsWith("http://");
    m_isRtmps = lower.startsWith("rtmps://");
    if (!m_isSrt && !m_isWhip)
        m_backupUrlBytes = target.backupUrl.toUtf8();
    m_hasBackup = !m_backupUrlBytes.isEmpty();
    m_onBackup = m_isBackupIngest;
}

RtmpDestination::~RtmpDestination()
{
    m_tearingDown = true;
    {
        std::lock_guard locker(m_lock);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_sender.joinable())
        m_sender.join();
    closeOutput();
    clearQueue();
}

int RtmpDestination::interruptCallback(void *opaque)
{
    auto *destination = static_cast<RtmpDestination *>(opaque);
    if (destination->m_tearingDown || destination->m_closingForFailover)
        return 1;
    const qint64 now = steadyNowMs();
    const qint64 deadline = destination->m_drainDeadlineMs;
    if (deadline != 0 && now > deadline) {
        destination->m_drainTimedOut = true;
        return 1;
    }
    const qint64 started = destination->m_ioStartedMs;
    if (started != 0 && now - started > destination->m_ioTimeoutMs)
        return 1;
    return 0;
}

void RtmpDestination::closeOutput()
{
    if (!m_context)
        return;
    if (m_context->pb && !(m_context->oformat->flags & AVFMT_NOFILE))
        avio_closep(&m_context->pb);
    avformat_free_context(m_context);
    m_context = nullptr;
    m_videoStream = nullptr;
    m_audioStream = nullptr;
}

void RtmpDestination::closeForFailover()
{
    m_closingForFailover = true;
    closeOutput();
    m_closingForFailover = false;
}

void RtmpDestination::clearQueue()
{
    std::deque<QueuedPacket> dropped;
    {
        std::lock_guard locker(m_lock);
        dropped.swap(m_queue);
        m_queuedBytes = 0;
    }
    for (QueuedPacket &queued : dropped)
        freePacket(queued.packet);
}

StreamFailure RtmpDestination::classifyOpen(int result, const FfmpegLogCapture &log,
                                            bool header) const
{
    if (header) {
        // The muxer refuses a codec its container cannot carry before anything is sent.
        if (log.contains("not compatible") || log.contains("not supported")
            || log.contains("Unsupported codec"))
            return StreamFailure::codecRefused;
        return m_isSrt ? StreamFailure::other : StreamFailure::keyRefused;
    }
    if (result == AVERROR(ECONNREFUSED))
        return StreamFailure::refusedConnection;
    if (log.contains("Failed to resolve hostname") || log.contains("Name or service not known"))
        return StreamFailure::addressNotFound;
    if (m_isSrt) {
        // FFmpeg reports every SRT failure as an I/O error; only the time tells a timeout.
        if (steadyNowMs() - m_openStartedMs >= srtTimedOutMs)
            return StreamFailure::noAnswer;
        return StreamFailure::other;
    }
    // Connected and shaken hands, then refused: the publish (the key) or the application.
    if (log.contains("Sending publish command") || log.contains("Server error"))
        return StreamFailure::keyRefused;
    if (result == AVERROR(ETIMEDOUT) || result == AVERROR(EHOSTUNREACH)
        || result == AVERROR(ENETUNREACH) || result == AVERROR(ENETDOWN)
        || result == AVERROR_EXIT || log.contains("Cannot read RTMP handshake response"))
        return StreamFailure::noAnswer;
    return StreamFailure::other;
}

QString RtmpDestination::openErrorText(StreamFailure failure, bool header) const
{
    if (header && failure == StreamFailure::keyRefused && !m_isWhip)
        return tr("the server refused the stream — check the stream key");
    if (failure == StreamFailure::other && header)
        return m_isWhip ? tr("the WHIP server refused the stream or the WebRTC connection "
                             "failed — check the address and token")
                        : tr("the server refused the stream");
    return streamFailureText(failure, m_isSrt);
}

bool RtmpDestination::open(QString *error)
{
    closeOutput();
    m_openFailure = StreamFailure::other;
    m_openPermanent = true;
    m_openStartedMs = steadyNowMs();
    const QByteArray &url = m_usingBackup ? m_backupUrlBytes : m_url;
    const char *muxer = m_isSrt ? "mpegts" : (m_isWhip ? "whip" : "flv");
    const QString noSrt = tr("this build's FFmpeg has no SRT (it needs rebuilding with libsrt)");
    if (avformat_alloc_output_context2(&m_context, nullptr, muxer, url.constData()) < 0
        || !m_context) {
        m_context = nullptr;
        if (m_isSrt && !avio_find_protocol_name(url.constData()))
            *error = noSrt;
        else if (m_isWhip)
            *error = tr("this build's FFmpeg has no WHIP (it needs rebuilding with the whip "
                        "muxer)");
        else
            *error = tr("couldn't set up the stream");
        return false;
    }
    m_context->interrupt_callback = AVIOInterruptCB{&RtmpDestination::interruptCallback, this};

    std::shared_ptr<RtmpEncode> encode;
    {
        std::lock_guard locker(m_lock);
        m_parameterSetsChanged = false;
        encode = m_encode;
    }
    m_videoStream = avformat_new_stream(m_context, nullptr);
    if (!m_videoStream || !encode || !encode->context
        || avcodec_parameters_from_context(m_videoStream->codecpar, encode->context) < 0) {
        *error = tr("video setup failed");
        return false;
    }
    m_videoStream->time_base = encode->context->time_base;
    if (m_audioContext) {
        m_audioStream = avformat_new_stream(m_context, nullptr);
        if (!m_audioStream
            || avcodec_parameters_from_context(m_audioStream->codecpar, m_audioContext) < 0) {
            *error = tr("audio setup failed");
            return false;
        }
        m_audioStream->time_base = m_audioContext->time_base;
    }
    m_openPermanent = false;

    m_ioTimeoutMs = m_openTimeoutMs;
    m_ioStartedMs = steadyNowMs();
    AVDictionary *options = nullptr;
    if (m_isSrt) {
        av_dict_set(&options, "mode", "caller", 0);
        av_dict_set(&options, "transtype", "live", 0);
        if (!m_streamId.isEmpty())
            av_dict_set(&options, "streamid", m_streamId.toUtf8().constData(), 0);
        if (!m_passphrase.isEmpty())
            av_dict_set(&options, "passphrase", m_passphrase.toUtf8().constData(), 0);
        av_dict_set(&options, "latency", QByteArray::number(qint64(m_latencyMs) * 1000).constData(),
                    0);
        av_dict_set(&options, "connect_timeout", "10000", 0);
        av_dict_set(&options, "rw_timeout", "10000000", 0);
    } else if (m_isWhip) {
        if (!m_bearerToken.isEmpty())
            av_dict_set(&options, "authorization", m_bearerToken.toUtf8().constData(), 0);
        av_dict_set(&options, "handshake_timeout", "10000", 0);
    } else {
        av_dict_set(&options, "rw_timeout", "10000000", 0);
        // What the system holds unsent for a slow link stays near half a second of the stream:
        // beyond it a write waits, so the send queue (and its congestion rule) sees the backlog
        // and what counts as sent is what the link carried.
        const qint64 bitsPerSecond
                = (encode->encoding.bitrateKbps > 0 ? qint64(encode->encoding.bitrateKbps) * 1000
                                                    : 0)
                  + m_audioBitrate;
        const qint64 sendBuffer = std::max<qint64>(minSendBufferBytes, bitsPerSecond / 8 / 2);
        av_dict_set(&options, "send_buffer_size", QByteArray::number(sendBuffer).constData(), 0);
        // The server's certificate is checked, so the key only reaches the real ingest.
        if (m_isRtmps || url.toLower().startsWith("rtmps://")) {
            av_dict_set(&options, "tls_verify", "1", 0);
            const QString caFile = streamTlsCaFile();
            if (!caFile.isEmpty())
                av_dict_set(&options, "ca_file", caFile.toUtf8().constData(), 0);
        }
    }

    FfmpegLogCapture log;
    if (!(m_context->oformat->flags & AVFMT_NOFILE)) {
        const int opened = avio_open2(&m_context->pb, url.constData(), AVIO_FLAG_WRITE,
                                      &m_context->interrupt_callback, &options);
        av_dict_free(&options);
        if (opened < 0) {
            m_ioStartedMs = 0;
            if (m_isSrt && opened == AVERROR_PROTOCOL_NOT_FOUND) {
                m_openPermanent = true;
                *error = noSrt;
                return false;
            }
            m_openFailure = classifyOpen(opened, log, false);
            *error = openErrorText(m_openFailure, false);
            return false;
        }
    }
    const int header = avformat_write_header(m_context, &options);
    av_dict_free(&options);
    if (header < 0) {
        m_ioStartedMs = 0;
        m_openFailure = m_isWhip ? StreamFailure::other : classifyOpen(header, log, true);
        m_openPermanent = m_openFailure == StreamFailure::codecRefused;
        *error = openErrorText(m_openFailure, true);
        return false;
    }
    m_ioStartedMs = 0;
    m_startOffsetMs = -1;
    m_openFailure = StreamFailure::none;
    return true;
}

void RtmpDestination::logFailover()
{
    m_onBackup = m_isBackupIngest || m_usingBackup;
    qInfo().noquote() << QStringLiteral("stream: %1 %2 server not answering — trying the %3")
                                 .arg(m_name,
                                      m_usingBackup ? QStringLiteral("primary")
                                                    : QStringLiteral("backup"),
                                      m_usingBackup ? QStringLiteral("backup")
                                                    : QStringLiteral("primary"));
}

void RtmpDestination::connect()
{
    for (;;) {
        QString error;
        if (open(&error)) {
            m_failuresOnServer = 0;
            m_state = StreamDestinationState::live;
            return;
        }
        StreamFailure failure = m_openFailure;
        // FFmpeg does not say why an SRT receiver turned the caller away: ask it once more.
        if (m_isSrt && failure == StreamFailure::other && !m_tearingDown) {
            const SrtProbeResult probe = probeSrt(QString::fromUtf8(m_url), m_streamId,
                                                  m_passphrase, m_latencyMs, srtDiagnosisMs);
            if (probe.available && !probe.connected && probe.failure != StreamFailure::none
                && probe.failure != StreamFailure::other) {
                failure = probe.failure;
                error = streamFailureText(failure, true);
            }
        }
        if (m_hasBackup) {
            closeForFailover();
            if (++m_failuresOnServer >= 1) {
                m_usingBackup = !m_usingBackup;
                m_failuresOnServer = 0;
                ++m_failovers;
                if (m_failovers < 2) {
                    logFailover();
                    continue;
                }
            }
        }
        closeOutput();
        if (!m_tearingDown)
            qWarning().noquote() << QStringLiteral("stream: %1 couldn't connect — %2")
                                            .arg(redactSecrets(m_name), error);
        std::lock_guard locker(m_lock);
        m_message = error;
        m_failure = failure;
        m_retryable = !m_openPermanent;
        // Nobody answered, or the connection was turned away: tried again on its own. A key or
        // passphrase the server refused waits for the operator's retry.
        m_retriesOnItsOwn = m_retryable && failure != StreamFailure::keyRefused
                            && failure != StreamFailure::passphraseWrong;
        m_state = StreamDestinationState::failed;
        return;
    }
}

void RtmpDestination::failWith(const QString &text, StreamFailure failure)
{
    qWarning().noquote() << QStringLiteral("stream: %1 couldn't start — %2")
                                    .arg(redactSecrets(m_name), text);
    std::lock_guard locker(m_lock);
    m_message = text;
    m_failure = failure;
    m_state = StreamDestinationState::failed;
}

void RtmpDestination::startConnecting()
{
    {
        // The stream may be running by the time this one connects: it joins at a key frame.
        std::lock_guard locker(m_lock);
        m_waitForKeyframe = true;
    }
    m_senderRunning = true;
    m_sender = std::thread([this] {
        const qint64 startedAt = m_clock->monotonicMs();
        const qint64 startedAtWall = m_clock->wallNow().toMSecsSinceEpoch();
        connect();
        bool connected = m_state != StreamDestinationState::failed;
        if (!connected) {
            // A failed start is tried again once the stream runs; a start that fails as a
            // whole ends the destination instead.
            {
                std::unique_lock locker(m_lock);
                m_wake.wait(locker, [this] { return m_retryArmed || m_stopping; });
                if (m_stopping || !m_retriesOnItsOwn) {
                    m_senderRunning = false;
                    return;
                }
            }
            // Down since Go live: it never was on air.
            beginRetrying(startedAtWall);
            connected = retryUntilBack(startedAt);
        } else {
            std::shared_ptr<RtmpEncode> encode;
            {
                std::lock_guard locker(m_lock);
                encode = m_encode;
            }
            if (encode)
                encode->keyframeRequested = true;
        }
        if (connected)
            sendLoop();
        m_senderRunning = false;
    });
}

void RtmpDestination::armRetry()
{
    {
        std::lock_guard locker(m_lock);
        m_retryArmed = true;
    }
    m_wake.notify_all();
}

void RtmpDestination::beginRetrying(qint64 downSinceMs)
{
    {
        std::lock_guard locker(m_lock);
        m_attemptError = m_message;
        m_attemptFailure = m_failure;
        m_waitForKeyframe = true;
    }
    m_downSinceMs = downSinceMs;
    m_reconnectAttempt = 1;
    m_state = StreamDestinationState::reconnecting;
    qInfo().noquote() << QStringLiteral("stream: %1 will be tried again").arg(redactSecrets(m_name));
}

bool RtmpDestination::retryNow()
{
    std::unique_lock locker(m_lock);
    if (m_stopping || !m_retryArmed)
        return false;
    const StreamDestinationState state = m_state;
    if (state == StreamDestinationState::reconnecting) {
        m_retryNow = true;
        return true;
    }
    if (state != StreamDestinationState::failed || !m_retryable || m_senderRunning)
        return false;
    locker.unlock();
    // The sender thread ended when the destination failed: a new one tries, then sends.
    if (m_sender.joinable())
        m_sender.join();
    qInfo().noquote() << QStringLiteral("stream: %1 retried by the operator")
                                 .arg(redactSecrets(m_name));
    beginRetrying(m_clock->wallNow().toMSecsSinceEpoch());
    m_retryNow = true;
    m_senderRunning = true;
    m_sender = std::thread([this] {
        if (retryUntilBack(m_clock->monotonicMs()))
            sendLoop();
        m_senderRunning = false;
    });
    return true;
}

bool RtmpDestination::stoppingNow() const
{
    std::lock_guard locker(m_lock);
    return m_stopping;
}

StreamDestinationState RtmpDestination::reportedState() const
{
    const StreamDestinationState state = m_state;
    if (state == StreamDestinationState::live && steadyNowMs() - m_lastFlushMs < congestionShownMs)
        return StreamDestinationState::congested;
    return state;
}

bool RtmpDestination::uses(const RtmpEncode *encode) const
{
    std::lock_guard locker(m_lock);
    return m_encode.get() == encode || m_pendingEncode.get() == encode;
}

std::shared_ptr<RtmpEncode> RtmpDestination::currentEncode() const
{
    std::lock_guard locker(m_lock);
    return m_encode;
}

std::shared_ptr<RtmpEncode> RtmpDestination::pendingOrCurrentEncode() const
{
    std::lock_guard locker(m_lock);
    return m_pendingEncode ? m_pendingEncode : m_encode;
}

void RtmpDestination::flushQueueLocked()
{
    for (QueuedPacket &queued : m_queue) {
        if (queued.video)
            ++m_framesDropped;
        if (queued.switched)
            m_parameterSetsChanged = true;
        freePacket(queued.packet);
    }
    m_queue.clear();
    m_queuedBytes = 0;
    m_waitForKeyframe = true;
    m_lastFlushMs = steadyNowMs();
    if (m_encode)
        m_encode->keyframeRequested = true;
}

void RtmpDestination::enqueue(AVPacket *packet, bool video,
                              const std::shared_ptr<RtmpEncode> &encode)
{
    if (!packet)
        return;
    {
        std::lock_guard locker(m_lock);
        const StreamDestinationState state = reportedState();
        if (m_stopping || state == StreamDestinationState::connecting
            || state == StreamDestinationState::reconnecting
            || state == StreamDestinationState::failed) {
            if (video)
                ++m_framesDropped;
            freePacket(packet);
            return;
        }
        bool switched = false;
        const bool key = packet->flags & AV_PKT_FLAG_KEY;
        if (video && encode && encode == m_pendingEncode) {
            if (!key) {
                freePacket(packet);
                return;
            }
            if (packet->dts != AV_NOPTS_VALUE && m_lastVideoDts && packet->dts <= *m_lastVideoDts) {
                m_pendingEncode->keyframeRequested = true;
                freePacket(packet);
                return;
            }
            m_encode = m_pendingEncode;
            m_pendingEncode.reset();
            switched = true;
        } else if (video && encode != m_encode) {
            freePacket(packet);
            return;
        }
        if (m_waitForKeyframe) {
            if (!(video && key)) {
                if (video)
                    ++m_framesDropped;
                freePacket(packet);
                return;
            }
            m_waitForKeyframe = false;
        }
        m_queuedBytes += packet->size;
        if (video)
            m_lastVideoDts = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
        m_queue.push_back(QueuedPacket{packet, video, video ? m_encode : nullptr, switched});
        const qint64 rate = qMax<qint64>(
                (m_encode ? qint64(m_encode->encoding.bitrateKbps) * 1000 : 0) + m_audioBitrate, 1);
        if (double(m_queuedBytes) * 8.0 / double(rate) > congestionSeconds)
            flushQueueLocked();
    }
    m_wake.notify_one();
}

bool RtmpDestination::sendPacket(QueuedPacket &queued)
{
    AVPacket *packet = queued.packet;
    const AVCodecContext *codec
            = queued.video ? (queued.encode ? queued.encode->context : nullptr) : m_audioContext;
    bool newParameters = false;
    if (queued.video) {
        if (queued.switched) {
            newParameters = true;
        } else {
            std::lock_guard locker(m_lock);
            newParameters = m_parameterSetsChanged;
            m_parameterSetsChanged = false;
        }
    }
    if (newParameters && codec && codec->extradata_size > 0) {
        if (m_isSrt && m_videoStream) {
            av_freep(&m_videoStream->codecpar->extradata);
            m_videoStream->codecpar->extradata = static_cast<uint8_t *>(
                    av_mallocz(size_t(codec->extradata_size) + AV_INPUT_BUFFER_PADDING_SIZE));
            if (m_videoStream->codecpar->extradata) {
                std::memcpy(m_videoStream->codecpar->extradata, codec->extradata,
                            size_t(codec->extradata_size));
                m_videoStream->codecpar->extradata_size = codec->extradata_size;
            } else {
                m_videoStream->codecpar->extradata_size = 0;
            }
        } else if (uint8_t *side = av_packet_new_side_data(packet, AV_PKT_DATA_NEW_EXTRADATA,
                                                           size_t(codec->extradata_size))) {
            std::memcpy(side, codec->extradata, size_t(codec->extradata_size));
        }
    }
    AVStream *stream = queued.video ? m_videoStream : m_audioStream;
    if (!stream || !codec || !m_context)
        return true;
    const AVRational timeBase = codec->time_base;
    const qint64 stamp = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
    const qint64 ms = av_rescale_q(stamp, timeBase, AVRational{1, 1000});
    if (m_startOffsetMs < 0) {
        if (!queued.video)
            return true;
        m_startOffsetMs = ms;
    }
    const qint64 offset = av_rescale_q(m_startOffsetMs, AVRational{1, 1000}, timeBase);
    if (packet->pts != AV_NOPTS_VALUE)
        packet->pts -= offset;
    if (packet->dts != AV_NOPTS_VALUE)
        packet->dts -= offset;
    if ((packet->pts != AV_NOPTS_VALUE && packet->pts < 0)
        || (packet->dts != AV_NOPTS_VALUE && packet->dts < 0))
        return true;
    av_packet_rescale_ts(packet, timeBase, stream->time_base);
    packet->stream_index = stream->index;
    const int size = packet->size;
    m_ioTimeoutMs = writeTimeoutMs;
    m_ioStartedMs = steadyNowMs();
    const int written = av_interleaved_write_frame(m_context, packet);
    m_ioStartedMs = 0;
    if (written < 0)
        return false;
    if (m_bytesSent == 0)
        m_firstSentMs = m_clock->wallNow().toMSecsSinceEpoch();
    m_bytesSent += size;
    if (queued.video)
        ++m_framesSent;
    return true;
}

void RtmpDestination::sendLoop()
{
    for (;;) {
        QueuedPacket queued;
        {
            std::unique_lock locker(m_lock);
            m_wake.wait(locker, [this] { return !m_queue.empty() || m_stopping; });
            if (m_queue.empty())
                return;
            queued = std::move(m_queue.front());
            m_queue.pop_front();
            m_queuedBytes -= queued.packet->size;
        }
        const bool sent = sendPacket(queued);
        freePacket(queued.packet);
        queued.encode.reset();
        if (sent)
            continue;
        {
            std::lock_guard locker(m_lock);
            if (m_stopping)
                return;
        }
        if (!reconnect())
            return;
    }
}

bool RtmpDestination::reconnect()
{
    m_reconnectAttempt = 1;
    m_downSinceMs = m_clock->wallNow().toMSecsSinceEpoch();
    const qint64 downAt = m_clock->monotonicMs();
    {
        std::lock_guard locker(m_lock);
        m_attemptError = streamFailureText(StreamFailure::connectionDropped);
        m_attemptFailure = StreamFailure::connectionDropped;
    }
    m_state = StreamDestinationState::reconnecting;
    qWarning().noquote() << QStringLiteral("stream: %1 lost its connection — reconnecting")
                                    .arg(redactSecrets(m_name));
    clearQueue();
    {
        std::lock_guard locker(m_lock);
        m_waitForKeyframe = true;
    }
    closeForFailover();
    return retryUntilBack(downAt);
}

bool RtmpDestination::waitBeforeAttempt(int pauseMs)
{
    const qint64 until = m_clock->monotonicMs() + pauseMs;
    m_nextAttemptAtMs = until;
    StreamFailure last;
    {
        std::lock_guard locker(m_lock);
        last = m_attemptFailure;
    }
    // Only a server that did not answer is watched for; one that answered and refused is
    // asked again on the pacing alone.
    const bool probing = last == StreamFailure::noAnswer || last == StreamFailure::refusedConnection
                         || last == StreamFailure::connectionDropped
                         || last == StreamFailure::addressNotFound
                         || (m_isSrt && last == StreamFailure::other);
    // After an attempt a probe began, a probe must first see the server silent again, so a
    // server that answers probes but refuses the stream is not asked every second.
    bool seenSilent = !m_attemptAfterProbe;
    m_attemptAfterProbe = false;
    const QByteArray &url = m_usingBackup ? m_backupUrlBytes : m_url;
    auto interrupted = [this] { return m_retryNow || stoppingNow(); };
    for (;;) {
        const qint64 left = until - m_clock->monotonicMs();
        if (left <= 0)
            break;
        if (!m_clock->sleepFor(probing ? std::min<qint64>(left, probeIntervalMs) : left,
                               interrupted)) {
            if (stoppingNow())
                return false;
            m_retryNow = false;
            break;
        }
        if (!probing || until - m_clock->monotonicMs() <= 0)
            continue;
        if (!ingestAnswers(url, probeTimeoutMs)) {
            seenSilent = true;
        } else if (seenSilent) {
            qInfo().noquote() << QStringLiteral("stream: %1 answers again — connecting now")
                                         .arg(redactSecrets(m_name));
            m_attemptAfterProbe = true;
            break;
        }
    }
    m_nextAttemptAtMs = 0;
    return !stoppingNow();
}

bool RtmpDestination::retryUntilBack(qint64 downAt)
{
    ReconnectPacing pacing;
    m_openTimeoutMs = retryOpenTimeoutMs;
    const auto restoreTimeout = qScopeGuard([this] { m_openTimeoutMs = openTimeoutMs; });
    for (int attempt = 1; attempt <= reconnectAttemptLimit; ++attempt) {
        m_reconnectAttempt = attempt;
        const int pauseMs = pacing.nextPauseMs(double(m_clock->monotonicMs() - downAt) / 1000.0);
        if (!waitBeforeAttempt(pauseMs))
            return false;
        for (;;) {
            QString error;
            if (open(&error)) {
                ++m_reconnects;
                m_failuresOnServer = 0;
                std::shared_ptr<RtmpEncode> encode;
                {
                    std::lock_guard locker(m_lock);
                    m_waitForKeyframe = true;
                    encode = m_encode;
                    m_attemptError.clear();
                    m_attemptFailure = StreamFailure::none;
                    m_message.clear();
                    m_failure = StreamFailure::none;
                }
                if (encode)
                    encode->keyframeRequested = true;
                m_reconnectAttempt = 0;
                m_downSinceMs = 0;
                m_state = StreamDestinationState::live;
                qInfo().noquote() << QStringLiteral("stream: %1 is back after %2 s")
                                             .arg(redactSecrets(m_name))
                                             .arg(double(m_clock->monotonicMs() - downAt)
                                                          / 1000.0,
                                                  0, 'f', 1);
                return true;
            }
            {
                std::lock_guard locker(m_lock);
                m_attemptError = error;
                m_attemptFailure = m_openFailure;
            }
            closeForFailover();
            if (m_hasBackup && ++m_failuresOnServer >= failedOpensBeforeFailover) {
                m_usingBackup = !m_usingBackup;
                m_failuresOnServer = 0;
                ++m_failovers;
                logFailover();
                if (stoppingNow())
                    return false;
                continue;
            }
            break;
        }
        if (stoppingNow())
            return false;
    }
    qWarning().noquote() << QStringLiteral("stream: %1 gave up reconnecting").arg(redactSecrets(m_name));
    std::lock_guard locker(m_lock);
    m_message = tr("reconnect gave up");
    if (!m_attemptError.isEmpty())
        m_message += QStringLiteral(" — ") + m_attemptError;
    m_failure = m_attemptFailure;
    m_retryable = true;
    m_state = StreamDestinationState::failed;
    return false;
}

void RtmpDestination::finish()
{
    // One still connecting has nothing to send: its connect ends now.
    if (m_state == StreamDestinationState::connecting)
        m_tearingDown = true;
    {
        std::lock_guard locker(m_lock);
        m_stopping = true;
        m_drainDeadlineMs = steadyNowMs() + drainMs;
    }
    m_wake.notify_all();
    if (m_sender.joinable())
        m_sender.join();
    if (m_context && m_state != StreamDestinationState::failed && !m_drainTimedOut)
        av_write_trailer(m_context);
    closeOutput();
    clearQueue();
}

StreamDestinationStatus RtmpDestination::status() const
{
    StreamDestinationStatus status;
    status.name = m_name;
    status.destinationId = m_destinationId;
    status.state = reportedState();
    status.bytesSent = m_bytesSent;
    status.firstSentMs = m_firstSentMs;
    status.framesSent = m_framesSent;
    status.framesDropped = m_framesDropped;
    status.reconnects = m_reconnects;
    if (status.state == StreamDestinationState::reconnecting) {
        status.reconnectAttempt = m_reconnectAttempt;
        status.reconnectAttempts = reconnectAttemptLimit;
        status.downSinceMs = m_downSinceMs;
        const qint64 next = m_nextAttemptAtMs;
        status.nextAttemptInMs = next > 0 ? std::max<qint64>(0, next - m_clock->monotonicMs()) : 0;
    }
    status.onBackup = m_onBackup;
    std::lock_guard locker(m_lock);
    status.message = m_message;
    if (status.state == StreamDestinationState::reconnecting) {
        status.attemptError = m_attemptError;
        status.failure = m_attemptFailure;
    } else if (status.state == StreamDestinationState::failed) {
        status.failure = m_failure;
    }
    status.canRetry = m_retryArmed && !m_stopping
                      && (status.state == StreamDestinationState::reconnecting
                          || (status.state == StreamDestinationState::failed && m_retryable
                              && !m_senderRunning));
    status.queuedBytes = m_queuedBytes;
    const auto &encode = m_pendingEncode ? m_pendingEncode : m_encode;
    status.bitrateKbps = encode ? encode->encoding.bitrateKbps : 0;
    return status;
}

void RtmpDestination::setPendingEncode(const std::shared_ptr<RtmpEncode> &encode)
{
    std::lock_guard locker(m_lock);
    if (encode == m_encode) {
        m_pendingEncode.reset();
        return;
    }
    m_pendingEncode = encode;
    if (encode)
        encode->keyframeRequested = true;
}

} // namespace qiv
