/*
 * Decodes a player's source a second time, on a worker thread, and releases each block when the
 * player's position comes near it. The player's signals update the path, start position and clock
 * anchor under the worker's mutex, then wake the thread. Each restart raises a generation number,
 * and the worker and the tap's thread both compare it to discard blocks decoded for an earlier
 * state. Finished blocks return to the tap's thread as queued calls and leave through the signal.
 */
#include "audio/playeraudiotap.h"

#include <QMediaPlayer>
#include <QMetaObject>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace qiv {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate = 48000;

// One open file: demuxer, audio decoder and resampler to 48 kHz stereo float.
struct Decoder
{
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    SwrContext *swr = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *frame = nullptr;
    int stream = -1;
    bool eof = false;

    ~Decoder() { close(); }

    // Works on a partly opened decoder and may be repeated: the FFmpeg free functions accept null
    // and reset the pointers they are given.
    void close()
    {
        swr_free(&swr);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        av_packet_free(&packet);
        av_frame_free(&frame);
        stream = -1;
        eof = false;
    }

    // A failed open leaves behind what it had allocated; the next open or the destructor releases
    // it.
    bool open(const QString &path)
    {
        close();
        const QByteArray name = path.toUtf8();
        if (avformat_open_input(&format, name.constData(), nullptr, nullptr) < 0)
            return false;
        if (avformat_find_stream_info(format, nullptr) < 0)
            return false;
        const AVCodec *decoder = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder)
            return false;
        codec = avcodec_alloc_context3(decoder);
        if (!codec || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0
            || avcodec_open2(codec, decoder, nullptr) < 0)
            return false;
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        // Some streams give only a channel count. The resampler needs real channel positions to
        // mix to stereo, so the default layout for that count is filled in, for example left and
        // right for 2.
        if (codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&codec->ch_layout, codec->ch_layout.nb_channels);
        if (swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_FLT, kRate, &codec->ch_layout,
                                codec->sample_fmt, codec->sample_rate, 0, nullptr)
                    < 0
            || swr_init(swr) < 0)
            return false;
        packet = av_packet_alloc();
        frame = av_frame_alloc();
        return packet && frame;
    }

    // Needs a successful open. Stream -1 makes the timestamp count in microseconds, hence ms *
    // 1000. The backward flag lands at or before the target, and run() cuts off the surplus.
    // Flushing the codec and restarting the resampler removes sound held from the old position.
    void seek(qint64 ms)
    {
        eof = false;
        av_seek_frame(format, -1, ms * 1000, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(codec);
        swr_close(swr);
        swr_init(swr);
    }

    // Decodes the next frame into 48 kHz stereo float; startMs is its presentation time.
    // Returns false at the end of the file or on an error.
    bool next(QByteArray *samples, qint64 *startMs)
    {
        while (!eof) {
            // The decoder is emptied before it is fed: a packet is read only when it answers
            // EAGAIN, since one packet can yield several frames or none.
            const int got = avcodec_receive_frame(codec, frame);
            if (got == 0) {
                const AVRational base = format->streams[stream]->time_base;
                // Stream ticks become milliseconds: 96000 ticks at a time base of 1/48000 give
                // 2000. A frame without a timestamp reports -1.
                const qint64 pts = frame->best_effort_timestamp;
                *startMs
                        = pts == AV_NOPTS_VALUE ? -1 : av_rescale_q(pts, base, AVRational{1, 1000});
                // This is an upper bound that includes samples the resampler still holds, so the
                // array is sized for it first and cut to the converted count afterwards.
                const int capacity = swr_get_out_samples(swr, frame->nb_samples);
                samples->resize(qsizetype(capacity) * 2 * qsizetype(sizeof(float)));
                auto *out = reinterpret_cast<uint8_t *>(samples->data());
                const int frames = swr_convert(swr, &out, capacity,
                                               const_cast<const uint8_t **>(frame->extended_data),
                                               frame->nb_samples);
                av_frame_unref(frame);
                if (frames <= 0)
                    continue;
                samples->resize(qsizetype(frames) * 2 * qsizetype(sizeof(float)));
                return true;
            }
            if (got != AVERROR(EAGAIN)) {
                eof = true;
                break;
            }
            const int read = av_read_frame(format, packet);
            // At the end of the input a null packet starts draining: the frames still inside the
            // decoder come out first, and only its end-of-file answer then sets eof.
            if (read < 0) {
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream)
                avcodec_send_packet(codec, packet);
            av_packet_unref(packet);
        }
        return false;
    }
};

} // namespace

// Shared between the tap (GUI thread) and its decoding thread; guarded by mutex.
class PlayerAudioTapWorker
{
public:
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
    quint64 generation = 0; // raised by every new source, seek or loop
    QString path;
    qint64 startMs = 0;
    qint64 anchorMs = 0; // player position at anchorTime
    Clock::time_point anchorTime = Clock::now();
    bool playing = false;
    // Called by run() with the mutex held, so it must neither lock the mutex nor block; the
    // constructor installs one that only posts an event.
    std::function<void(quint64, const QAudioBuffer &)> deliver;
    std::thread thread;

    // Player position now, as far as the worker can tell; caller holds the mutex.
    qint64 positionNow() const
    {
        if (!playing)
            return anchorMs;
        // Between reports the position runs on with the clock, but not far: a player that
        // stalls (loading, a busy machine) holds the tap too.
        const qint64 elapsed
                = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - anchorTime)
                          .count();
        // With an anchor of 1000 ms and 400 ms elapsed this gives 1250, not 1400.
        return anchorMs + std::min<qint64>(elapsed, PlayerAudioTap::maxExtrapolationMs);
    }

    void run()
    {
        pthread_setname_np(pthread_self(), "qiv-playout-tap");
        Decoder decoder;
        quint64 openedGeneration = 0;
        bool opened = false;
        std::unique_lock lock(mutex);
        while (!stop) {
            // A seek takes this path as well as a new source, so the file is opened afresh for
            // every generation. The values are copied first because the opening runs unlocked,
            // which keeps the GUI thread from waiting on file access. The continue checks again
            // for a generation raised meanwhile.
            if (generation != openedGeneration) {
                openedGeneration = generation;
                const QString file = path;
                const qint64 from = startMs;
                lock.unlock();
                opened = !file.isEmpty() && decoder.open(file);
                if (opened && from > 0)
                    decoder.seek(from);
                lock.lock();
                continue;
            }
            // Nothing is left to decode until the generation changes. Other notifications merely
            // go round the loop and come back here.
            if (!opened || decoder.eof) {
                wake.wait(lock);
                continue;
            }
            // Decoding also runs unlocked, so the source or position may change during it; the
            // comparison after relocking throws such a block away.
            lock.unlock();
            QByteArray samples;
            qint64 frameStart = -1;
            const bool got = decoder.next(&samples, &frameStart);
            lock.lock();
            if (!got || generation != openedGeneration)
                continue;
            // Drop what lies before the position a seek asked for.
            const qint64 frames = samples.size() / qsizetype(2 * sizeof(float));
            if (frameStart >= 0 && frameStart < startMs) {
                // With startMs 2000, a block of 1024 frames starting at 1990 loses 10 * 48000 /
                // 1000 = 480 frames; the other 544 are then stamped 2000. A block wholly before
                // startMs is skipped.
                const qint64 skip = std::min<qint64>(frames, (startMs - frameStart) * kRate / 1000);
                if (skip >= frames)
                    continue;
                samples.remove(0, skip * qsizetype(2 * sizeof(float)));
                frameStart = startMs;
            }
            if (frameStart < 0)
                frameStart = startMs;
            // Keep pace: hand the block over once the player is within leadMs of it.
            while (!stop && generation == openedGeneration
                   && (!playing || frameStart > positionNow() + PlayerAudioTap::leadMs)) {
                // While playing, the position advances with the clock and nobody notifies, so the
                // wait is timed: a block at 5000 with the player at 4870 waits 30 ms. The 50 ms
                // limit makes it look again at a moved anchor. When not playing, only a
                // notification can help.
                if (playing)
                    wake.wait_for(lock, std::chrono::milliseconds(std::clamp<qint64>(
                                                frameStart - positionNow() - PlayerAudioTap::leadMs,
                                                1, 50)));
                else
                    wake.wait(lock);
            }
            if (stop || generation != openedGeneration)
                continue;
            const QAudioBuffer buffer(samples, PlayerAudioTap::format(), frameStart * 1000);
            deliver(generation, buffer);
        }
    }
};

PlayerAudioTap::PlayerAudioTap(QMediaPlayer *player, QObject *parent)
    : QObject(parent)
    , m_player(player)
    , m_worker(std::make_unique<PlayerAudioTapWorker>())
{
    m_worker->deliver = [this](quint64 generation, const QAudioBuffer &buffer) {
        // Moves the block to the tap's thread. The generation travels along because the source may
        // change while the call is queued.
        QMetaObject::invokeMethod(
                this, [this, generation, buffer] { deliver(generation, buffer); },
                Qt::QueuedConnection);
    };
    // Started only after deliver is set, since the worker calls it without checking.
    m_worker->thread = std::thread([worker = m_worker.get()] { worker->run(); });
    connect(player, &QMediaPlayer::sourceChanged, this, &PlayerAudioTap::followSource);
    connect(player, &QMediaPlayer::positionChanged, this, &PlayerAudioTap::followPosition);
    connect(player, &QMediaPlayer::playbackStateChanged, this, &PlayerAudioTap::followState);
    // Picks up a source the player already had before the connections were made.
    followSource();
}

// The flag is set under the mutex so that the worker cannot miss it between its check and its
// wait. The join must come before the worker object is destroyed, as the thread uses its members
// to the end.
PlayerAudioTap::~PlayerAudioTap()
{
    {
        std::lock_guard lock(m_worker->mutex);
        m_worker->stop = true;
    }
    m_worker->wake.notify_all();
    m_worker->thread.join();
}

QAudioFormat PlayerAudioTap::format()
{
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(2);
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

void PlayerAudioTap::followSource()
{
    const QUrl source = m_player->source();
    {
        std::lock_guard lock(m_worker->mutex);
        ++m_worker->generation;
        m_worker->path = source.isLocalFile() ? source.toLocalFile() : source.toString();
        m_worker->startMs = m_player->position();
        m_worker->anchorMs = m_worker->startMs;
        m_worker->anchorTime = Clock::now();
        m_worker->playing = false;
    }
    m_lastPositionMs = m_player->position();
    m_worker->wake.notify_all();
}

void PlayerAudioTap::followPosition(qint64 positionMs)
{
    bool jumped = false;
    {
        std::lock_guard lock(m_worker->mutex);
        // Must be taken before the anchor is overwritten below. The prediction stops 250 ms after
        // the last report, so while playing, a report more than 750 ms beyond the previous one
        // counts as a jump, as does any step back of more than 50 ms.
        const qint64 expected = m_worker->positionNow();
        // A seek or a loop back to the start: decode again from the new position.
        jumped = positionMs < m_lastPositionMs - 50 || std::abs(positionMs - expected) > 500;
        m_worker->anchorMs = positionMs;
        m_worker->anchorTime = Clock::now();
        m_worker->playing = m_player->playbackState() == QMediaPlayer::PlayingState;
        if (jumped) {
            ++m_worker->generation;
            m_worker->startMs = positionMs;
        }
    }
    m_lastPositionMs = positionMs;
    m_worker->wake.notify_all();
}

void PlayerAudioTap::followState()
{
    const QMediaPlayer::PlaybackState state = m_player->playbackState();
    {
        std::lock_guard lock(m_worker->mutex);
        // The position is frozen while the old playing flag still holds; clearing the flag first
        // would lose the time run since the last report.
        m_worker->anchorMs = m_worker->positionNow();
        m_worker->anchorTime = Clock::now();
        // Playing counts from the first position report: the player may still be loading.
        if (state != QMediaPlayer::PlayingState)
            m_worker->playing = false;
        if (state == QMediaPlayer::StoppedState) {
            // A stopped player starts again from its beginning.
            ++m_worker->generation;
            m_worker->startMs = 0;
            m_worker->anchorMs = 0;
        }
    }
    // Without this, the first report after a stop would look like a step back and restart the
    // decoding once more.
    if (state == QMediaPlayer::StoppedState)
        m_lastPositionMs = 0;
    m_worker->wake.notify_all();
}

// Runs on the tap's thread. The lock is released before the signal, because a slot that seeks or
// stops the player can lead back into the follow functions, which take the same mutex.
void PlayerAudioTap::deliver(quint64 generation, const QAudioBuffer &buffer)
{
    {
        std::lock_guard lock(m_worker->mutex);
        if (generation != m_worker->generation)
            return;
    }
    Q_EMIT audioBufferReceived(buffer);
}

} // namespace qiv
