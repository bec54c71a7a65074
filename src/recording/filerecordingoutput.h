#pragma once

#include "recording/aactrack.h"
#include "recording/recordingoutput.h"
#include "recording/recordingtracks.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace qiv {

// One MP4 (H.264, HEVC) or MOV (ProRes) file with an AAC program-audio stream, optional
// separate tracks and chapter marks. Every operation is serialised by one mutex; only the
// picture conversion of pushVideo runs before it.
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

    // The marks the file gets from the chapters added so far.
    QList<RecordingChapterMark> chapterMarks() const;
    QByteArray encoderName() const;
    qint64 framesEncoded() const;

    FileRecordingOutput(const FileRecordingOutput &) = delete;
    FileRecordingOutput &operator=(const FileRecordingOutput &) = delete;

private:
    bool openVideoEncoder(QString *error);
    bool openAudioEncoder(QString *error);
    void closeAll();
    void noteWrite(bool written);

    mutable QMutex m_mutex;
    bool m_recording = false;
    QString m_path;
    RecordingEncoderConfig m_config;
    QByteArray m_encoderName;
    qint64 m_lastVideoPts = -1;
    qint64 m_framesEncoded = 0;
    bool m_writeFailed = false;

    AVFormatContext *m_muxer = nullptr;
    AVCodecContext *m_videoEncoder = nullptr;
    AVStream *m_videoStream = nullptr;
    SwsContext *m_scaler = nullptr;
    AVFrame *m_videoFrame = nullptr;
    AVPacket *m_videoPacket = nullptr;
    int m_pixelFormat = -1;

    AacTrack m_audio;

    std::atomic<bool> m_separateTracks = false;
    RecordingTracks m_tracks;
    QList<RecordingChapterMark> m_chapters;
};

} // namespace qiv
