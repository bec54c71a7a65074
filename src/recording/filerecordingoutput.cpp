#include "recording/filerecordingoutput.h"

#include "recording/encodedvideofeed.h"
#include "recording/fragmentedfile.h"
#include "recording/recordingjournal.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>

#include <chrono>
#include <cmath>

#include <fcntl.h>
#include <unistd.h>

namespace qiv {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("qiv::FileRecordingOutput", text);
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

bool isProRes(RecordingCodec codec)
{
    return codec == RecordingCodec::ProRes422 || codec == RecordingCodec::ProRes4444;
}

QList<const char *> encoderCandidates(RecordingCodec codec)
{
    switch (codec) {
    case RecordingCodec::H264:
        return {"libx264",   "libopenh264",       "h264_mf", "h264_qsv",
                "h264_nvenc", "h264_videotoolbox", "h264_amf"};
    case RecordingCodec::HEVC:
        return {"libx265",    "hevc_mf",           "hevc_qsv",
                "hevc_nvenc", "hevc_videotoolbox", "hevc_amf"};
    case RecordingCodec::ProRes422:
    case RecordingCodec::ProRes4444:
        return {"prores_ks"};
    }
    return {};
}

QList<AVPixelFormat> pixelFormats(RecordingCodec codec)
{
    switch (codec) {
    case RecordingCodec::ProRes422:
        return {AV_PIX_FMT_YUV422P10LE};
    case RecordingCodec::ProRes4444:
        return {AV_PIX_FMT_YUVA444P10LE};
    default:
        return {AV_PIX_FMT_YUV420P, AV_PIX_FMT_NV12};
    }
}

const char *codecKey(RecordingCodec codec)
{
    switch (codec) {
    case RecordingCodec::H264:
        return "H264";
    case RecordingCodec::HEVC:
        return "HEVC";
    case RecordingCodec::ProRes422:
        return "PRORES422";
    case RecordingCodec::ProRes4444:
        return "PRORES4444";
    }
    return "";
}

// A fragment at least every second, so a file cut short keeps all but its last seconds.
constexpr const char *kFragmentMicroseconds = "1000000";
// Packets wait for the other streams at most this long before they are written.
constexpr int64_t kInterleaveMicroseconds = 1000000;
constexpr int kSyncSeconds = 2;

// The FFmpeg layout of a picture's bytes, or none when it has to be converted first.
int sourceFormatOf(const QImage &picture)
{
    switch (picture.format()) {
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB32:
        return Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? AV_PIX_FMT_BGRA : AV_PIX_FMT_ARGB;
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
    case QImage::Format_RGBX8888:
        return AV_PIX_FMT_RGBA;
    default:
        return AV_PIX_FMT_NONE;
    }
}

} // namespace

bool hasRecordingEncoder(RecordingCodec codec)
{
    for (const char *name : encoderCandidates(codec)) {
        if (avcodec_find_encoder_by_name(name))
            return true;
    }
    return false;
}

std::unique_ptr<RecordingOutput> makeFileRecordingOutput()
{
    return std::make_unique<FileRecordingOutput>();
}

FileRecordingOutput::~FileRecordingOutput()
{
    bool running = false;
    {
        QMutexLocker locker(&m_mutex);
        running = m_recording;
    }
    if (running)
        finish(nullptr);
    stopThreads();
    QMutexLocker locker(&m_mutex);
    closeAll();
    std::lock_guard frames(m_convertLock);
    for (AVFrame *frame : m_freeFrames)
        av_frame_free(&frame);
    m_freeFrames.clear();
    av_frame_free(&m_lastConverted);
    sws_freeContext(m_scaler);
    m_scaler = nullptr;
}

bool FileRecordingOutput::takesEncodedVideo() const
{
    QMutexLocker locker(&m_mutex);
    return m_recording && m_feed && !m_feed->ended();
}

bool FileRecordingOutput::holdsPicture() const
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_framesEncoded > 0)
            return true;
        if (m_feed)
            return m_feed->hadKeyFrame();
    }
    std::lock_guard convert(m_convertLock);
    return m_lastQueuedPts >= 0;
}

bool FileRecordingOutput::start(const RecordingEncoderConfig &config, const QString &path,
                                QString *error)
{
    QMutexLocker locker(&m_mutex);
    if (m_recording) {
        setError(error, tr("already recording"));
        return false;
    }
    closeAll();
    m_config = config;
    m_path = path;
    m_lastVideoPts = -1;
    m_framesEncoded = 0;
    m_framesDropped = 0;
    m_writeFailed = false;
    m_keptMs = -1;
    m_encoderName.clear();
    m_sharedOffset.reset();
    m_soundWaits = bool(m_feed);
    m_soundWaitedFrames = 0;
    m_leadMs = 0;
    {
        std::lock_guard convert(m_convertLock);
        m_lastQueuedPts = -1;
    }

    const QByteArray suffix = config.containerSuffix().toLatin1();
    const QByteArray fileName = QFile::encodeName(path);
    if (avformat_alloc_output_context2(&m_muxer, nullptr, suffix.constData(), fileName.constData())
            < 0
        || !m_muxer) {
        m_muxer = nullptr;
        setError(error, tr("couldn't set up the file"));
        return false;
    }
    m_muxer->max_interleave_delta = kInterleaveMicroseconds;
    // Each fragment leaves the muxer's buffer as soon as it is written.
    m_muxer->flush_packets = 1;

    QString text;
    const bool video = m_feed ? openSharedVideo(&text) : openVideoEncoder(&text);
    if (!video || !openAudioEncoder(&text)) {
        if (text.isEmpty())
            text = tr("the encoder did not open");
        setError(error, text);
        closeAll();
        return false;
    }
    m_chapters.clear();

    if (m_separateTracks && m_audio.stream)
        m_tracks.open(m_muxer, m_audio.stream, m_config, nullptr);

    if (avio_open(&m_muxer->pb, fileName.constData(), AVIO_FLAG_WRITE) < 0) {
        setError(error, tr("couldn't write to %1").arg(path));
        closeAll();
        return false;
    }

    // Both containers are written in fragments, each readable on its own: a file cut short
    // by a crash or a power cut plays up to its last fragment. ProRes pictures are all key
    // frames, so its fragments go by time alone.
    AVDictionary *options = nullptr;
    av_dict_set(&options, "movflags",
                suffix == "mp4" ? "+frag_keyframe+empty_moov+default_base_moof"
                                : "+empty_moov+default_base_moof",
                0);
    av_dict_set(&options, "frag_duration", kFragmentMicroseconds, 0);
    const int header = avformat_write_header(m_muxer, &options);
    av_dict_free(&options);
    if (header < 0) {
        setError(error, tr("couldn't start the file"));
        closeAll();
        QFile::remove(path);
        return false;
    }
    // Room for the chapters right after the header: a file cut short by a full drive gets
    // them there, with no copy.
    writeChapterRoom(m_muxer->pb);
    if (m_muxer->pb->error < 0) {
        setError(error, tr("couldn't start the file"));
        closeAll();
        QFile::remove(path);
        return false;
    }
    m_startedAt = QDateTime::currentDateTimeUtc();
    writeRecordingJournal({m_path, m_startedAt, {}});
    m_syncFd = ::open(fileName.constData(), O_RDONLY | O_CLOEXEC);
    m_recording = true;
    startThreads();
    return true;
}

void FileRecordingOutput::startThreads()
{
    {
        std::lock_guard queue(m_queueLock);
        m_stopping = false;
    }
    {
        std::lock_guard sync(m_syncLock);
        m_syncStop = false;
    }
    m_accepting = !m_feed;
    m_worker = std::thread([this] { m_feed ? sharedLoop() : encodeLoop(); });
    m_syncer = std::thread([this] { syncLoop(); });
}

void FileRecordingOutput::stopThreads()
{
    m_accepting = false;
    {
        std::lock_guard queue(m_queueLock);
        m_stopping = true;
    }
    m_queueWake.notify_all();
    m_roomWake.notify_all();
    if (m_feed)
        m_feed->end();
    if (m_worker.joinable())
        m_worker.join();
    {
        std::lock_guard sync(m_syncLock);
        m_syncStop = true;
    }
    m_syncWake.notify_all();
    if (m_syncer.joinable())
        m_syncer.join();
}

void FileRecordingOutput::encodeLoop()
{
    for (;;) {
        AVFrame *frame = nullptr;
        {
            std::unique_lock queue(m_queueLock);
            m_queueWake.wait(queue, [this] { return !m_queued.empty() || m_stopping; });
            // Pictures already queued are encoded before the thread ends.
            if (m_queued.empty())
                return;
            frame = m_queued.front();
            m_queued.pop_front();
        }
        m_roomWake.notify_all();
        {
            QMutexLocker locker(&m_mutex);
            if (m_recording && !m_writeFailed && m_videoEncoder
                && avcodec_send_frame(m_videoEncoder, frame) >= 0) {
                ++m_framesEncoded;
                m_lastVideoPts = std::max(m_lastVideoPts, qint64(frame->pts));
                noteWrite(drainEncoderPackets(m_videoEncoder, m_videoPacket, m_videoStream,
                                              m_muxer));
            }
        }
        releaseFrame(frame);
    }
}

void FileRecordingOutput::sharedLoop()
{
    const std::shared_ptr<EncodedVideoFeed> feed = m_feed;
    for (;;) {
        const std::deque<AVPacket *> packets = feed->take(100);
        if (!packets.empty()) {
            QMutexLocker locker(&m_mutex);
            for (AVPacket *packet : packets) {
                if (m_recording)
                    writeSharedPacket(packet);
            }
        }
        for (AVPacket *packet : packets) {
            AVPacket *owned = packet;
            av_packet_free(&owned);
        }
        std::lock_guard queue(m_queueLock);
        if (packets.empty() && (m_stopping || feed->ended()))
            return;
    }
}

void FileRecordingOutput::writeSharedPacket(AVPacket *packet)
{
    if (m_writeFailed)
        return;
    const qint64 dts = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
    if (dts == AV_NOPTS_VALUE)
        return;
    if (!m_sharedOffset)
        startAtFirstKeyFrame(dts);
    if (packet->pts != AV_NOPTS_VALUE)
        packet->pts -= *m_sharedOffset;
    if (packet->dts != AV_NOPTS_VALUE)
        packet->dts -= *m_sharedOffset;
    const qint64 pts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
    if (pts < 0)
        return;
    m_lastVideoPts = std::max(m_lastVideoPts, pts);
    ++m_framesEncoded;
    if (packet->duration <= 0)
        packet->duration = std::max<qint64>(
                1, qint64(m_feed->timeBaseDen()) / (qint64(m_feed->timeBaseNum()) * m_feed->fps()));
    av_packet_rescale_ts(packet, AVRational{m_feed->timeBaseNum(), m_feed->timeBaseDen()},
                         m_videoStream->time_base);
    packet->stream_index = m_videoStream->index;
    packet->pos = -1;
    noteWrite(av_interleaved_write_frame(m_muxer, packet) >= 0);
}

void FileRecordingOutput::startAtFirstKeyFrame(qint64 dts)
{
    m_sharedOffset = dts;
    const qint64 leadTicks = dts - m_feed->startPts();
    m_leadMs = leadTicks * 1000 * m_feed->timeBaseNum() / m_feed->timeBaseDen();
    // The sound from the start to the key frame goes; a key frame a moment before the start
    // (still in the encoder then) gets silence before the sound.
    const qint64 rate = m_config.audioSampleRate > 0 ? m_config.audioSampleRate : 48000;
    const qint64 leadFrames = leadTicks * rate * m_feed->timeBaseNum() / m_feed->timeBaseDen()
                              - m_soundWaitedFrames;
    m_soundWaits = false;
    if (m_audio.isOpen()) {
        m_audio.shiftStart(leadFrames);
        noteWrite(m_audio.encodeQueued(m_muxer, "program"));
    }
    m_tracks.shiftStart(leadFrames);
    noteWrite(m_tracks.push(m_muxer, nullptr, nullptr, 0));
    for (RecordingChapterMark &mark : m_chapters)
        mark.seconds = std::max(0.0, mark.seconds - double(m_leadMs) / 1000.0);
    if (!m_chapters.isEmpty()) {
        std::lock_guard sync(m_syncLock);
        m_journalChapters = m_chapters;
        m_journalDirty = true;
    }
}

void FileRecordingOutput::syncLoop()
{
    std::unique_lock sync(m_syncLock);
    while (!m_syncStop) {
        m_syncWake.wait_for(sync, std::chrono::seconds(kSyncSeconds),
                            [this] { return m_syncStop || m_journalDirty; });
        if (m_journalDirty) {
            const QList<RecordingChapterMark> chapters = m_journalChapters;
            m_journalDirty = false;
            sync.unlock();
            writeRecordingJournal({m_path, m_startedAt, chapters});
            sync.lock();
        }
        if (m_syncFd >= 0 && !m_syncStop) {
            // What the fragments wrote reaches the disk, not only the system's cache.
            sync.unlock();
            ::fdatasync(m_syncFd);
            sync.lock();
        }
    }
}

AVFrame *FileRecordingOutput::takeFreeFrame()
{
    if (!m_freeFrames.empty()) {
        AVFrame *frame = m_freeFrames.back();
        m_freeFrames.pop_back();
        return frame;
    }
    AVFrame *frame = av_frame_alloc();
    if (!frame)
        return nullptr;
    frame->format = m_pixelFormat;
    frame->width = m_config.width;
    frame->height = m_config.height;
    if (av_frame_get_buffer(frame, 32) < 0)
        av_frame_free(&frame);
    return frame;
}

void FileRecordingOutput::releaseFrame(AVFrame *frame)
{
    std::lock_guard convert(m_convertLock);
    if (frame && frame->format == m_pixelFormat && frame->width == m_config.width
        && frame->height == m_config.height && m_freeFrames.size() < size_t(maxQueuedFrames) + 2)
        m_freeFrames.push_back(frame);
    else
        av_frame_free(&frame);
}

bool FileRecordingOutput::openVideoEncoder(QString *error)
{
    const RecordingCodec codec = m_config.codec;
    for (const char *name : encoderCandidates(codec)) {
        const AVCodec *encoder = avcodec_find_encoder_by_name(name);
        if (!encoder)
            continue;
        for (AVPixelFormat format : pixelFormats(codec)) {
            AVCodecContext *context = avcodec_alloc_context3(encoder);
            if (!context)
                continue;
            context->width = m_config.width;
            context->height = m_config.height;
            context->time_base = AVRational{1, m_config.fps};
            context->framerate = AVRational{m_config.fps, 1};
            context->pix_fmt = format;
            context->thread_count = 0;
            if (m_config.videoBitrate) {
                const int64_t bitrate = *m_config.videoBitrate;
                context->bit_rate = bitrate;
                context->rc_max_rate = bitrate * 3 / 2;
                context->rc_buffer_size = int(bitrate * 2);
            }
            if (m_config.keyframeInterval)
                context->gop_size = *m_config.keyframeInterval;
            context->max_b_frames = 0;
            if (m_muxer->oformat->flags & AVFMT_GLOBALHEADER)
                context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
            if (isProRes(codec)) {
                av_opt_set(context->priv_data, "profile",
                           codec == RecordingCodec::ProRes4444 ? "4" : "2", 0);
                av_opt_set(context->priv_data, "vendor", "apl0", 0);
            } else {
                av_opt_set(context->priv_data, "preset", "veryfast", 0);
            }
            if (avcodec_open2(context, encoder, nullptr) < 0) {
                avcodec_free_context(&context);
                continue;
            }
            m_videoEncoder = context;
            m_encoderName = name;
            m_pixelFormat = format;
            break;
        }
        if (m_videoEncoder)
            break;
    }
    if (!m_videoEncoder) {
        setError(error, tr("no %1 encoder opened in this build").arg(QLatin1String(codecKey(codec))));
        return false;
    }

    m_videoStream = avformat_new_stream(m_muxer, nullptr);
    if (!m_videoStream
        || avcodec_parameters_from_context(m_videoStream->codecpar, m_videoEncoder) < 0) {
        setError(error, tr("video setup failed"));
        return false;
    }
    m_videoStream->time_base = m_videoEncoder->time_base;
    m_videoStream->avg_frame_rate = AVRational{m_config.fps, 1};
    if (codec == RecordingCodec::HEVC)
        m_videoStream->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');

    m_videoPacket = av_packet_alloc();
    if (!m_videoPacket)
        return false;
    std::lock_guard convert(m_convertLock);
    AVFrame *first = takeFreeFrame();
    if (!first)
        return false;
    m_freeFrames.push_back(first);
    return true;
}

bool FileRecordingOutput::openSharedVideo(QString *error)
{
    const AVCodecParameters *params = m_feed->parameters();
    m_videoStream = avformat_new_stream(m_muxer, nullptr);
    if (!params || !m_videoStream || avcodec_parameters_copy(m_videoStream->codecpar, params) < 0) {
        setError(error, tr("video setup failed"));
        return false;
    }
    m_videoStream->codecpar->codec_tag = 0;
    if (params->codec_id == AV_CODEC_ID_HEVC)
        m_videoStream->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
    m_videoStream->time_base = AVRational{m_feed->timeBaseNum(), m_feed->timeBaseDen()};
    m_videoStream->avg_frame_rate = AVRational{m_feed->fps(), 1};
    m_config.fps = m_feed->fps();
    m_encoderName = QByteArrayLiteral("stream");
    return true;
}

bool FileRecordingOutput::openAudioEncoder(QString *error)
{
    if (m_config.audioChannels < 1)
        return true;
    switch (m_audio.open(m_muxer, m_config)) {
    case AacTrack::Opened::ok:
        return true;
    case AacTrack::Opened::noEncoder:
        setError(error, tr("no AAC encoder in this build"));
        return false;
    case AacTrack::Opened::encoderFailed:
        setError(error, tr("the AAC encoder did not open"));
        return false;
    case AacTrack::Opened::setupFailed:
        return false;
    }
    return false;
}

void FileRecordingOutput::noteWrite(bool written)
{
    if (!written && !m_writeFailed) {
        m_writeFailed = true;
        qWarning("recording: a write to %s failed", qUtf8Printable(m_path));
    }
}

void FileRecordingOutput::pushVideo(const QImage &picture, qint64 ms)
{
    if (picture.isNull() || !m_accepting)
        return;
    // Converted here, encoded on the file's own thread: one scaling pass from the picture's
    // bytes straight to the encoder's format and size (stretched when the aspect differs).
    QImage source = picture;
    int format = sourceFormatOf(source);
    const bool keepsAlpha = m_pixelFormat == AV_PIX_FMT_YUVA444P10LE;
    if (format == AV_PIX_FMT_NONE
        || (keepsAlpha && source.format() == QImage::Format_ARGB32_Premultiplied)) {
        source = picture.convertToFormat(QImage::Format_ARGB32);
        format = sourceFormatOf(source);
    }
    AVFrame *frame = nullptr;
    {
        std::lock_guard convert(m_convertLock);
        if (!m_accepting || m_pixelFormat < 0)
            return;
        if (!m_scaler || m_scalerSource[0] != format || m_scalerSource[1] != source.width()
            || m_scalerSource[2] != source.height()) {
            sws_freeContext(m_scaler);
            m_scaler = sws_getContext(source.width(), source.height(), AVPixelFormat(format),
                                      m_config.width, m_config.height,
                                      AVPixelFormat(m_pixelFormat), SWS_BILINEAR, nullptr,
                                      nullptr, nullptr);
            m_scalerSource[0] = format;
            m_scalerSource[1] = source.width();
            m_scalerSource[2] = source.height();
        }
        const qint64 key = picture.cacheKey();
        if (key != 0 && key == m_lastPictureKey && m_lastConverted) {
            // The same picture again (a slide standing still): its converted frame once more.
            frame = av_frame_clone(m_lastConverted);
        } else {
            frame = m_scaler ? takeFreeFrame() : nullptr;
            if (frame && av_frame_make_writable(frame) < 0)
                av_frame_free(&frame);
            if (!frame)
                return;
            const uint8_t *planes[1] = {source.constBits()};
            const int stride[1] = {int(source.bytesPerLine())};
            sws_scale(m_scaler, planes, stride, 0, source.height(), frame->data, frame->linesize);
            av_frame_free(&m_lastConverted);
            m_lastConverted = av_frame_clone(frame);
            m_lastPictureKey = m_lastConverted ? key : 0;
        }
        if (!frame)
            return;
        qint64 pts = std::llround(double(std::max<qint64>(ms, 0)) * m_config.fps / 1000.0);
        if (pts <= m_lastQueuedPts)
            pts = m_lastQueuedPts + 1;
        m_lastQueuedPts = pts;
        frame->pts = pts;
    }
    {
        // A picture waits for room while the encoder catches up (the caller's next tick comes
        // late and takes a later time stamp); one that still finds none is let go.
        std::unique_lock queue(m_queueLock);
        m_roomWake.wait_for(queue, std::chrono::milliseconds(maxQueueWaitMs), [this] {
            return m_stopping || int(m_queued.size()) < maxQueuedFrames;
        });
        if (!m_stopping && int(m_queued.size()) < maxQueuedFrames) {
            m_queued.push_back(frame);
            frame = nullptr;
        }
    }
    if (frame) {
        ++m_framesDropped;
        releaseFrame(frame);
        return;
    }
    m_queueWake.notify_one();
}

void FileRecordingOutput::pushAudio(const qint16 *samples, int frames)
{
    if (!samples || frames <= 0)
        return;
    QMutexLocker locker(&m_mutex);
    if (!m_recording || m_writeFailed || !m_audio.isOpen())
        return;
    m_audio.append(samples, frames);
    if (m_soundWaits) {
        // Waiting for the stream's key frame holds at most the feed's own queue of sound.
        const qint64 rate = m_config.audioSampleRate > 0 ? m_config.audioSampleRate : 48000;
        const qint64 kept = rate * EncodedVideoFeed::maxQueued / std::max(m_feed->fps(), 1);
        const qint64 over = qint64(m_audio.queue.size()) / std::max(m_audio.channels, 1) - kept;
        if (over > 0) {
            m_audio.shiftStart(over);
            m_tracks.shiftStart(over);
            m_soundWaitedFrames += over;
        }
        return;
    }
    noteWrite(m_audio.encodeQueued(m_muxer, "program"));
}

void FileRecordingOutput::pushTrackAudio(const qint16 *microphone, const qint16 *application,
                                         int frames)
{
    QMutexLocker locker(&m_mutex);
    if (!m_recording || m_writeFailed)
        return;
    noteWrite(m_tracks.push(m_muxer, microphone, application, frames, !m_soundWaits));
}

void FileRecordingOutput::addChapter(const QString &title, qint64 ms)
{
    QMutexLocker locker(&m_mutex);
    if (!m_recording)
        return;
    m_chapters.append({double(std::max<qint64>(ms - m_leadMs, 0)) / 1000.0, title});
    // The journal learns of it on the disk thread, never on the caller's.
    {
        std::lock_guard sync(m_syncLock);
        m_journalChapters = m_chapters;
        m_journalDirty = true;
    }
    m_syncWake.notify_all();
}

QList<RecordingChapterMark> FileRecordingOutput::chapterMarks() const
{
    QMutexLocker locker(&m_mutex);
    return recordingChapterMarks(m_chapters);
}

QByteArray FileRecordingOutput::encoderName() const
{
    QMutexLocker locker(&m_mutex);
    return m_encoderName;
}

qint64 FileRecordingOutput::framesEncoded() const
{
    QMutexLocker locker(&m_mutex);
    return m_framesEncoded;
}

bool FileRecordingOutput::finish(QString *error)
{
    {
        QMutexLocker locker(&m_mutex);
        if (!m_recording)
            return false;
    }
    // The pictures already converted are encoded first; nothing is taken afterwards.
    stopThreads();
    QMutexLocker locker(&m_mutex);
    if (!m_recording)
        return false;
    m_recording = false;

    const QList<RecordingChapterMark> marks = recordingChapterMarks(m_chapters);
    const double duration = double(m_lastVideoPts + 1) / m_config.fps;
    const bool mp4 = m_config.containerSuffix() == QLatin1String("mp4");
    const bool anyPicture = m_framesEncoded > 0;
    if (m_writeFailed) {
        // The drive took no more: the file ends at its last whole fragment, finished where
        // it lies (a copy would not fit), its chapters in the room after its header.
        if (m_muxer && m_muxer->pb)
            avio_closep(&m_muxer->pb);
        closeAll();
        double kept = 0;
        QString why;
        if (anyPicture && finishFragmentedInPlace(m_path, marks, &kept, &why)) {
            m_keptMs = std::llround(kept * 1000);
            removeRecordingJournal(m_path);
            qInfo("recording: %s kept up to its last whole fragment (%.1f s)",
                  qUtf8Printable(m_path), kept);
            return true;
        }
        // Not one whole fragment reached the drive: nothing in the file would play.
        QFile::remove(m_path);
        removeRecordingJournal(m_path);
        setError(error, anyPicture ? why : tr("no picture reached the recorder"));
        return false;
    }
    bool trailerWritten = true;
    if (anyPicture) {
        if (m_videoEncoder) {
            avcodec_send_frame(m_videoEncoder, nullptr);
            noteWrite(drainEncoderPackets(m_videoEncoder, m_videoPacket, m_videoStream, m_muxer));
        }
        m_audio.queue.clear();
        noteWrite(m_audio.flush(m_muxer));
        noteWrite(m_tracks.finish(m_muxer));
        trailerWritten = av_write_trailer(m_muxer) >= 0;
    }
    bool closed = true;
    if (m_muxer && m_muxer->pb)
        closed = avio_closep(&m_muxer->pb) >= 0;
    closeAll();

    if (!anyPicture) {
        QFile::remove(m_path);
        removeRecordingJournal(m_path);
        setError(error, tr("no picture reached the recorder"));
        return false;
    }
    // A file whose trailer or last packets did not fit ends at its last whole fragment.
    if (!trailerWritten || !closed || m_writeFailed) {
        double kept = 0;
        QString why;
        if (finishFragmentedInPlace(m_path, marks, &kept, &why)) {
            m_keptMs = std::llround(kept * 1000);
            removeRecordingJournal(m_path);
            return true;
        }
        setError(error, tr("the file could not be finished (is the disk full?)"));
        return false;
    }
    // The fragments become a regular file with its chapters (a MOV always: editors expect
    // one); a failed rewrite (no room for the copy) leaves the fragmented file, which plays as
    // it is, with its chapters written in place.
    bool stranded = false;
    QString why;
    if (!rewriteMp4WithChapters(m_path, marks, duration, &why, &stranded, !mp4)) {
        qWarning("recording: %s kept as it was written — %s", qUtf8Printable(m_path),
                 qUtf8Printable(why));
        if (!stranded && !marks.isEmpty())
            finishFragmentedInPlace(m_path, marks, nullptr, nullptr);
    }
    if (stranded) {
        setError(error, why);
        return false;
    }
    removeRecordingJournal(m_path);
    return true;
}

void FileRecordingOutput::closeAll()
{
    m_tracks.close();
    if (m_muxer) {
        if (m_muxer->pb)
            avio_closep(&m_muxer->pb);
        avformat_free_context(m_muxer);
        m_muxer = nullptr;
    }
    if (m_syncFd >= 0) {
        ::close(m_syncFd);
        m_syncFd = -1;
    }
    {
        std::lock_guard queue(m_queueLock);
        for (AVFrame *frame : m_queued)
            av_frame_free(&frame);
        m_queued.clear();
    }
    if (m_videoPacket)
        av_packet_free(&m_videoPacket);
    if (m_videoEncoder)
        avcodec_free_context(&m_videoEncoder);
    m_audio.close();
    m_videoStream = nullptr;
    std::lock_guard convert(m_convertLock);
    m_pixelFormat = -1;
    for (AVFrame *frame : m_freeFrames)
        av_frame_free(&frame);
    m_freeFrames.clear();
    av_frame_free(&m_lastConverted);
    m_lastPictureKey = 0;
}

} // namespace qiv
