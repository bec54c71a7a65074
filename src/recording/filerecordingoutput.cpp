#include "recording/filerecordingoutput.h"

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

#include <cmath>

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
    QMutexLocker locker(&m_mutex);
    closeAll();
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
    m_writeFailed = false;
    m_encoderName.clear();

    const QByteArray suffix = config.containerSuffix().toLatin1();
    const QByteArray fileName = QFile::encodeName(path);
    if (avformat_alloc_output_context2(&m_muxer, nullptr, suffix.constData(), fileName.constData())
            < 0
        || !m_muxer) {
        m_muxer = nullptr;
        setError(error, tr("couldn't set up the file"));
        return false;
    }

    QString text;
    if (!openVideoEncoder(&text) || !openAudioEncoder(&text)) {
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

    AVDictionary *options = nullptr;
    if (suffix == "mp4") {
        av_dict_set(&options, "movflags", "+frag_keyframe+empty_moov+default_base_moof", 0);
        av_dict_set(&options, "min_frag_duration", "10000000", 0);
    }
    const int header = avformat_write_header(m_muxer, &options);
    av_dict_free(&options);
    if (header < 0) {
        setError(error, tr("couldn't start the file"));
        closeAll();
        QFile::remove(path);
        return false;
    }
    m_recording = true;
    return true;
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

    m_videoFrame = av_frame_alloc();
    m_videoPacket = av_packet_alloc();
    if (!m_videoFrame || !m_videoPacket)
        return false;
    m_videoFrame->format = m_pixelFormat;
    m_videoFrame->width = m_config.width;
    m_videoFrame->height = m_config.height;
    if (av_frame_get_buffer(m_videoFrame, 32) < 0)
        return false;
    m_scaler = sws_getContext(m_config.width, m_config.height, AV_PIX_FMT_RGBA, m_config.width,
                              m_config.height, AVPixelFormat(m_pixelFormat), SWS_BILINEAR,
                              nullptr, nullptr, nullptr);
    return m_scaler != nullptr;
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
    if (picture.isNull())
        return;
    QSize size;
    {
        QMutexLocker locker(&m_mutex);
        if (!m_recording)
            return;
        size = QSize(m_config.width, m_config.height);
    }
    QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    if (rgba.size() != size)
        rgba = rgba.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QMutexLocker locker(&m_mutex);
    if (!m_recording || rgba.size() != QSize(m_config.width, m_config.height))
        return;
    qint64 pts = std::llround(double(std::max<qint64>(ms, 0)) * m_config.fps / 1000.0);
    if (pts <= m_lastVideoPts)
        pts = m_lastVideoPts + 1;
    m_lastVideoPts = pts;

    if (av_frame_make_writable(m_videoFrame) < 0)
        return;
    const uint8_t *source[1] = {rgba.constBits()};
    const int stride[1] = {int(rgba.bytesPerLine())};
    sws_scale(m_scaler, source, stride, 0, m_config.height, m_videoFrame->data,
              m_videoFrame->linesize);
    m_videoFrame->pts = pts;
    if (avcodec_send_frame(m_videoEncoder, m_videoFrame) >= 0) {
        ++m_framesEncoded;
        noteWrite(drainEncoderPackets(m_videoEncoder, m_videoPacket, m_videoStream, m_muxer));
    }
}

void FileRecordingOutput::pushAudio(const qint16 *samples, int frames)
{
    if (!samples || frames <= 0)
        return;
    QMutexLocker locker(&m_mutex);
    if (!m_recording || !m_audio.isOpen())
        return;
    m_audio.append(samples, frames);
    noteWrite(m_audio.encodeQueued(m_muxer, "program"));
}

void FileRecordingOutput::pushTrackAudio(const qint16 *microphone, const qint16 *application,
                                         int frames)
{
    QMutexLocker locker(&m_mutex);
    if (!m_recording)
        return;
    noteWrite(m_tracks.push(m_muxer, microphone, application, frames));
}

void FileRecordingOutput::addChapter(const QString &title, qint64 ms)
{
    QMutexLocker locker(&m_mutex);
    if (m_recording)
        m_chapters.append({double(std::max<qint64>(ms, 0)) / 1000.0, title});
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
    QMutexLocker locker(&m_mutex);
    if (!m_recording)
        return false;
    m_recording = false;

    const QList<RecordingChapterMark> marks = recordingChapterMarks(m_chapters);
    const double duration = double(m_lastVideoPts + 1) / m_config.fps;
    const bool mp4 = m_config.containerSuffix() == QLatin1String("mp4");
    const bool anyPicture = m_framesEncoded > 0;
    bool trailerWritten = true;
    if (anyPicture) {
        avcodec_send_frame(m_videoEncoder, nullptr);
        noteWrite(drainEncoderPackets(m_videoEncoder, m_videoPacket, m_videoStream, m_muxer));
        m_audio.queue.clear();
        noteWrite(m_audio.flush(m_muxer));
        noteWrite(m_tracks.finish(m_muxer));
        if (!mp4)
            addMuxerChapters(m_muxer, marks, duration);
        trailerWritten = av_write_trailer(m_muxer) >= 0;
    }
    bool closed = true;
    if (m_muxer && m_muxer->pb)
        closed = avio_closep(&m_muxer->pb) >= 0;
    closeAll();

    if (!anyPicture) {
        QFile::remove(m_path);
        setError(error, tr("no picture reached the recorder"));
        return false;
    }
    // A file that lost packets on the way is damaged even when its trailer went out.
    if (!trailerWritten || !closed || m_writeFailed) {
        setError(error, tr("the file could not be finished (is the disk full?)"));
        return false;
    }
    if (mp4) {
        bool stranded = false;
        QString why;
        rewriteMp4WithChapters(m_path, marks, duration, &why, &stranded);
        if (stranded) {
            setError(error, why);
            return false;
        }
    }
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
    if (m_scaler) {
        sws_freeContext(m_scaler);
        m_scaler = nullptr;
    }
    if (m_videoFrame)
        av_frame_free(&m_videoFrame);
    if (m_videoPacket)
        av_packet_free(&m_videoPacket);
    if (m_videoEncoder)
        avcodec_free_context(&m_videoEncoder);
    m_audio.close();
    m_videoStream = nullptr;
    m_pixelFormat = -1;
}

} // namespace qiv
