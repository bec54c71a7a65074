#pragma once

#include "recording/aactrack.h"
#include "recording/recordingoutput.h"
#include "recording/recordingtracks.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace qiv {

class EncodedVideoFeed;

// One MP4 (H.264, HEVC) or MOV (ProRes) file with an AAC program-audio stream, optional
// separate tracks and chapter marks. The file is written fragmented (a fragment at least every
// second, handed to the disk every two seconds), so a crash or a power cut loses only its last
// seconds; a journal in the application data folder names it until it is finished, and
// finishing rewrites it as a regular file with its chapters. Pictures are converted on the
// caller's thread and encoded on the file's own encoder thread; with an encoded feed (the
// stream's encode of the same picture) the file takes those packets instead of encoding. The
// muxer and encoders are serialised by one mutex.
class FileRecordingOutput : public RecordingOutput
{
public:
    FileRecordingOutput() = default;
    ~FileRecordingOutput() override;

    bool start(const RecordingEncoderConfig &config, const QString &path,
               QString *error) override;
    void pushVideo(const QImage &picture, qint64 ms) override;
    void pushAudio(const qint16 *samples, int frames) override;
    void setSeparateTracks(bool on) override { m_separateTracks = on; }
    void pushTrackAudio(const qint16 *microphone, const qint16 *application,
                        int frames) override;
    void addChapter(const QString &title, qint64 ms) override;
    bool finish(QString *error) override;
    void setEncodedVideo(std::shared_ptr<EncodedVideoFeed> feed) override { m_feed = std::move(feed); }
    bool takesEncodedVideo() const override;
    bool writeFailed() const override { return m_writeFailed.load(); }
    qint64 keptMs() const override { return m_keptMs.load(); }
    qint64 leadMs() const override { return m_leadMs.load(); }
    bool holdsPicture() const override;

    // The marks the file gets from the chapters added so far.
    QList<RecordingChapterMark> chapterMarks() const;
    QByteArray encoderName() const;
    qint64 framesEncoded() const;
    // Pictures the encoder thread could not keep up with and let go.
    qint64 framesDropped() const { return m_framesDropped.load(); }

    // At most this many converted pictures wait for the encoder thread; a picture waits this
    // long for room before it is let go.
    static constexpr int maxQueuedFrames = 8;
    static constexpr int maxQueueWaitMs = 2000;

    FileRecordingOutput(const FileRecordingOutput &) = delete;
    FileRecordingOutput &operator=(const FileRecordingOutput &) = delete;

private:
    bool openVideoEncoder(QString *error);
    bool openSharedVideo(QString *error);
    bool openAudioEncoder(QString *error);
    void closeAll();
    void noteWrite(bool written);
    void startThreads();
    void stopThreads();
    void encodeLoop();
    void sharedLoop();
    void syncLoop();
    void writeSharedPacket(AVPacket *packet);
    void startAtFirstKeyFrame(qint64 dts);
    AVFrame *takeFreeFrame();
    void releaseFrame(AVFrame *frame);

    mutable QMutex m_mutex;
    bool m_recording = false;
    QString m_path;
    RecordingEncoderConfig m_config;
    QByteArray m_encoderName;
    qint64 m_lastVideoPts = -1;
    qint64 m_framesEncoded = 0;
    std::atomic<bool> m_writeFailed{false};
    std::atomic<qint64> m_keptMs{-1};
    QDateTime m_startedAt;

    AVFormatContext *m_muxer = nullptr;
    AVCodecContext *m_videoEncoder = nullptr;
    AVStream *m_videoStream = nullptr;
    AVPacket *m_videoPacket = nullptr;
    int m_pixelFormat = -1;

    // The caller's side of pushVideo: the scaler from the picture's layout and the pool of
    // frames, under their own lock.
    mutable std::mutex m_convertLock;
    SwsContext *m_scaler = nullptr;
    int m_scalerSource[3] = {-1, 0, 0}; // format, width, height
    qint64 m_lastQueuedPts = -1;
    std::vector<AVFrame *> m_freeFrames;
    // The last picture converted (a reference to its frame), for a picture that repeats.
    AVFrame *m_lastConverted = nullptr;
    qint64 m_lastPictureKey = 0;
    std::atomic<bool> m_accepting{false};

    // The encoder thread's queue of converted pictures.
    std::mutex m_queueLock;
    std::condition_variable m_queueWake;
    std::condition_variable m_roomWake;
    std::deque<AVFrame *> m_queued;
    bool m_stopping = false;
    std::thread m_worker;
    std::atomic<qint64> m_framesDropped{0};

    // The shared encode. The file starts at the stream's first key frame after the start
    // (no key frame is forced on the stream): until it comes the sound waits in its queues,
    // then sound and chapters move by leadMs, the time from the start to that key frame.
    std::shared_ptr<EncodedVideoFeed> m_feed;
    std::optional<qint64> m_sharedOffset;
    bool m_soundWaits = false;
    qint64 m_soundWaitedFrames = 0;
    std::atomic<qint64> m_leadMs{0};

    // Handing the file to the disk.
    std::thread m_syncer;
    std::mutex m_syncLock;
    std::condition_variable m_syncWake;
    bool m_syncStop = false;
    int m_syncFd = -1;
    // Chapters the journal is still to learn of (under m_syncLock).
    QList<RecordingChapterMark> m_journalChapters;
    bool m_journalDirty = false;

    AacTrack m_audio;

    std::atomic<bool> m_separateTracks = false;
    RecordingTracks m_tracks;
    QList<RecordingChapterMark> m_chapters;
};

} // namespace qiv
