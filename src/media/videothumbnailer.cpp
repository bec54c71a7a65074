/*
 * Makes still pictures of videos on one worker thread. enqueue adds a request and wakes run, which
 * takes requests in order and hands each to serve; serve opens the file through Container, lets
 * decodeStill pick a frame, writes it, and posts ready to the object's own thread. m_mutex guards
 * the queue, m_currentId and m_stopping, while m_abort and the timeout are atomics because the
 * worker reads them without it. One Deadline per request reaches both FFmpeg and readPacket, so
 * the timeout and the destructor can interrupt either.
 */
#include "media/videothumbnailer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace qiv {

namespace {

using Clock = std::chrono::steady_clock;

// The deadline of one request and the thumbnailer's stop flag, seen by FFmpeg's interrupt
// callback and by the reader below.
struct Deadline
{
    Clock::time_point until;
    // Points at the thumbnailer's m_abort; passed reads it without a null test, so it has to be
    // set before use.
    const std::atomic<bool> *abort = nullptr;

    bool passed() const { return Clock::now() >= until || abort->load(); }
};

int interruptCallback(void *opaque)
{
    return static_cast<const Deadline *>(opaque)->passed() ? 1 : 0;
}

// Reads the file through a non-blocking descriptor so that a pipe or FIFO that never
// delivers data cannot hold the worker past the deadline.
struct FileSource
{
    int fd = -1;
    Deadline *deadline = nullptr;
};

int readPacket(void *opaque, uint8_t *buffer, int size)
{
    auto *source = static_cast<FileSource *>(opaque);
    // Goes round only while there is nothing to read yet; data, end of file and other errors
    // return at once. Each wait is at most 50 ms, which bounds how late a stop is noticed.
    for (;;) {
        const ssize_t n = ::read(source->fd, buffer, size_t(size));
        if (n > 0)
            return int(n);
        if (n == 0)
            return AVERROR_EOF;
        if (errno != EAGAIN && errno != EINTR)
            return AVERROR(errno);
        if (source->deadline->passed())
            return AVERROR_EXIT;
        pollfd p{source->fd, POLLIN, 0};
        ::poll(&p, 1, 50);
    }
}

int64_t seekPacket(void *opaque, int64_t offset, int whence)
{
    auto *source = static_cast<FileSource *>(opaque);
    // FFmpeg asks for the size this way instead of seeking; -1 for anything but a regular file
    // says that it is unknown.
    if (whence == AVSEEK_SIZE) {
        struct stat st;
        if (::fstat(source->fd, &st) != 0 || !S_ISREG(st.st_mode))
            return -1;
        return st.st_size;
    }
    const off_t r = ::lseek(source->fd, off_t(offset), whence & ~AVSEEK_FORCE);
    return r < 0 ? AVERROR(errno) : int64_t(r);
}

// An opened container with its reader; frees everything on destruction.
struct Container
{
    // io keeps this member's address and format the deadline's, so a Container must not move after
    // open, and the deadline must outlive it.
    FileSource source;
    AVIOContext *io = nullptr;
    AVFormatContext *format = nullptr;

    ~Container()
    {
        // The format goes first because it still refers to io, which custom I/O leaves to us. The
        // buffer is freed through io->buffer, as FFmpeg may have replaced the one given in open.
        if (format)
            avformat_close_input(&format);
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        if (source.fd >= 0)
            ::close(source.fd);
    }

    bool open(const QString &path, Deadline *deadline)
    {
        // O_NONBLOCK matters for the open itself too: without it, a FIFO that has no writer would
        // block here, where no deadline is looked at.
        source.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (source.fd < 0)
            return false;
        source.deadline = deadline;
        constexpr int bufferSize = 64 * 1024;
        auto *buffer = static_cast<uint8_t *>(av_malloc(bufferSize));
        if (!buffer)
            return false;
        io = avio_alloc_context(buffer, bufferSize, 0, &source, readPacket, nullptr, seekPacket);
        if (!io) {
            av_free(buffer);
            return false;
        }
        format = avformat_alloc_context();
        if (!format)
            return false;
        format->pb = io;
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        format->interrupt_callback.callback = interruptCallback;
        format->interrupt_callback.opaque = deadline;
        if (avformat_open_input(&format, nullptr, nullptr, nullptr) < 0) {
            format = nullptr; // freed by avformat_open_input on failure
            return false;
        }
        return true;
    }

    qint64 durationMs() const
    {
        if (!format || format->duration == AV_NOPTS_VALUE || format->duration <= 0)
            return 0;
        return format->duration / (AV_TIME_BASE / 1000);
    }
};

QImage frameToImage(const AVFrame *frame)
{
    if (frame->width <= 0 || frame->height <= 0)
        return {};
    SwsContext *sws = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format),
                                     frame->width, frame->height, AV_PIX_FMT_RGB24,
                                     SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!sws)
        return {};
    QImage image(frame->width, frame->height, QImage::Format_RGB888);
    uint8_t *dst[4] = {image.bits(), nullptr, nullptr, nullptr};
    // The stride comes from the image since QImage pads rows to four bytes: 5 pixels take 15
    // bytes, but the row is 16.
    int dstStride[4] = {int(image.bytesPerLine()), 0, 0, 0};
    sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
    sws_freeContext(sws);
    return image;
}

// The first frame at or after targetMs (the last one decoded when the stream ends sooner).
QImage decodeStill(Container &container, qint64 targetMs, const Deadline &deadline)
{
    AVFormatContext *format = container.format;
    if (avformat_find_stream_info(format, nullptr) < 0)
        return {};
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0)
        return {};
    AVStream *stream = format->streams[index];
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return {};
    AVCodecContext *decoder = avcodec_alloc_context3(codec);
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    AVFrame *last = av_frame_alloc();
    QImage result;
    if (decoder && packet && frame && last
        && avcodec_parameters_to_context(decoder, stream->codecpar) >= 0
        && avcodec_open2(decoder, codec, nullptr) >= 0) {
        // Seeks to a point at or before the target, and the loop discards the frames in between. A
        // failed seek is ignored: decoding starts from wherever the reader stands.
        if (targetMs > 0)
            av_seek_frame(format, -1, targetMs * (AV_TIME_BASE / 1000), AVSEEK_FLAG_BACKWARD);
        // Frame times are in the stream's own units: 1000 ms is 90000 at a time base of 1/90000.
        const int64_t targetPts = av_rescale_q(targetMs, AVRational{1, 1000}, stream->time_base);
        bool haveLast = false;
        bool endOfFile = false;
        // Each turn asks for a frame first and feeds a packet only on EAGAIN, when the decoder has
        // room. Once the deadline passes the result stays null, even if last holds a frame.
        while (!deadline.passed()) {
            int r = avcodec_receive_frame(decoder, frame);
            if (r == 0) {
                const int64_t pts = frame->best_effort_timestamp;
                if (pts == AV_NOPTS_VALUE || pts >= targetPts) {
                    result = frameToImage(frame);
                    break;
                }
                // av_frame_move_ref overwrites its target without releasing it, hence the unref;
                // the pixels change hands without a copy.
                av_frame_unref(last);
                av_frame_move_ref(last, frame);
                haveLast = true;
                continue;
            }
            if (r == AVERROR_EOF) {
                if (haveLast)
                    result = frameToImage(last);
                break;
            }
            if (r != AVERROR(EAGAIN) || endOfFile)
                break;
            r = av_read_frame(format, packet);
            if (r < 0) {
                endOfFile = true;
                // The null packet starts draining: the decoder hands out the frames it still
                // holds, then reports AVERROR_EOF, where last is used.
                avcodec_send_packet(decoder, nullptr);
                continue;
            }
            if (packet->stream_index == index)
                avcodec_send_packet(decoder, packet);
            av_packet_unref(packet);
        }
    }
    av_frame_free(&last);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    return result;
}

bool writePng(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile replaces the target only on commit, so a failed write leaves no half-written PNG
    // that serve would take for fresh.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

VideoThumbnailer::VideoThumbnailer(QObject *parent)
    : QObject(parent)
{
    // Started in the body, when all members are built, because run uses the mutex, queue and
    // condition at once.
    m_worker = std::thread([this] {
        pthread_setname_np(pthread_self(), "qiv-thumbs");
        run();
    });
}

VideoThumbnailer::~VideoThumbnailer()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock so that run cannot miss the change between testing its condition and
        // going to sleep.
        m_stopping = true;
        m_queue.clear();
    }
    // Ends a request in progress through its Deadline; without it join could last until the
    // timeout.
    m_abort = true;
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

qint64 VideoThumbnailer::seekTargetMs(qint64 durationMs)
{
    return durationMs <= 0 ? 0 : std::min<qint64>(durationMs / 2, 1000);
}

bool VideoThumbnailer::enqueue(const QString &assetId, const QString &videoPath,
                               const QString &thumbPath)
{
    if (assetId.isEmpty() || videoPath.isEmpty())
        return false;
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping || assetId == m_currentId)
            return false;
        for (const ThumbnailRequest &queued : m_queue)
            if (queued.assetId == assetId)
                return false;
        m_queue.push_back({assetId, videoPath, thumbPath});
    }
    m_wake.notify_one();
    return true;
}

void VideoThumbnailer::run()
{
    for (;;) {
        ThumbnailRequest request;
        {
            std::unique_lock lock(m_mutex);
            m_currentId.clear();
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping)
                return;
            request = m_queue.front();
            m_queue.pop_front();
            // Set under the same lock as the pop, so enqueue finds the id either waiting or
            // current, with no gap for a duplicate.
            m_currentId = request.assetId;
        }
        serve(request);
    }
}

void VideoThumbnailer::serve(const ThumbnailRequest &request)
{
    const QFileInfo video(request.videoPath);
    if (!video.exists())
        return;
    // The timeout is read once here, so a change counts from the next request.
    Deadline deadline{Clock::now() + std::chrono::milliseconds(m_timeoutMs.load()), &m_abort};
    Container container;
    // Opened even when the PNG is fresh, since ready also reports the duration.
    if (!container.open(request.videoPath, &deadline))
        return;

    const QFileInfo thumb(request.thumbPath);
    qint64 duration = container.durationMs();
    bool written = false;
    if (thumb.exists() && thumb.lastModified() >= video.lastModified()) {
        written = true;
    } else {
        QImage still = decodeStill(container, seekTargetMs(duration), deadline);
        if (still.isNull() || deadline.passed())
            return;
        // Only shrinks: 1920x1080 becomes 640x360, while a still 320 wide keeps its size.
        if (still.width() > maxWidth)
            still = still.scaledToWidth(maxWidth, Qt::SmoothTransformation);
        written = writePng(still, request.thumbPath);
        // The stream analysis in decodeStill may have found a duration that was unknown after
        // opening.
        if (duration <= 0)
            duration = container.durationMs();
    }
    if (!written)
        return;
    // Queued on this object: dropped when it is gone, and emitted on its thread.
    QMetaObject::invokeMethod(
        this,
        [this, id = request.assetId, path = request.thumbPath, duration] {
            Q_EMIT ready(id, path, duration);
        },
        Qt::QueuedConnection);
}

} // namespace qiv
