#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

class QSettings;

namespace qiv {

enum class RecordingCodec : int { H264 = 0, HEVC = 1, ProRes422 = 2, ProRes4444 = 3 };

// What one recording file is encoded with.
struct RecordingEncoderConfig
{
    int width = 1280;
    int height = 720;
    int fps = 30;
    RecordingCodec codec = RecordingCodec::H264;
    std::optional<int> videoBitrate;     // bits per second; empty for ProRes
    std::optional<int> keyframeInterval; // frames; empty for ProRes
    int audioSampleRate = 48000;
    int audioChannels = 2; // 0 or less: no audio stream
    int audioBitrate = 128000;

    // "mov" for ProRes, "mp4" otherwise: the file suffix and the muxer name.
    QString containerSuffix() const;
};

// The user's recording choices, read from the "recording/" settings.
struct RecordingSettings
{
    int resolution = 0; // 0 match the stream, 1 720p, 2 1080p
    int fps = 30;       // 30 or 60
    RecordingCodec codec = RecordingCodec::H264;

    // streamResolution is the text of "stream/resolution".
    RecordingEncoderConfig encoderConfig(const QString &streamResolution) const;
};

RecordingSettings readRecordingSettings(QSettings &settings);
// Writes all three keys in the form readRecordingSettings reads.
void writeRecordingSettings(QSettings &settings, const RecordingSettings &recording);

class EncodedVideoFeed;

// The program's recording sink. Failures come back as false with a text in a nullable error.
class RecordingOutput
{
public:
    virtual ~RecordingOutput() = default;
    virtual bool start(const RecordingEncoderConfig &config, const QString &path,
                       QString *error) = 0;
    // ms: milliseconds after the recording's start.
    virtual void pushVideo(const QImage &picture, qint64 ms) = 0;
    // frames of interleaved signed 16-bit samples with the config's channels and rate.
    virtual void pushAudio(const qint16 *samples, int frames) = 0;
    // Takes effect at the next start.
    virtual void setSeparateTracks(bool on) = 0;
    // Either pointer may be null.
    virtual void pushTrackAudio(const qint16 *microphone, const qint16 *application,
                                int frames) = 0;
    virtual void addChapter(const QString &title, qint64 ms) = 0;
    virtual bool finish(QString *error) = 0;
    // Before start: the video comes encoded from the feed (the live stream's encode of the same
    // picture) instead of from pushVideo. Outputs that cannot take it ignore it.
    virtual void setEncodedVideo(std::shared_ptr<EncodedVideoFeed> feed) { (void)feed; }
    // Whether the running file takes its video from a feed that has not ended.
    virtual bool takesEncodedVideo() const { return false; }
    // A write to the file failed (the drive is full or gone): nothing more reaches it.
    virtual bool writeFailed() const { return false; }
    // After a finish that kept the file only up to a failed write: the milliseconds it holds;
    // otherwise -1.
    virtual qint64 keptMs() const { return -1; }
    // Where the file's first picture falls after the recording's start (ms; negative when a
    // shared encode's key frame came a moment before it). The file's time 0 is there.
    virtual qint64 leadMs() const { return 0; }
    // Whether a picture has reached the file since its start, or is on its way to it.
    virtual bool holdsPicture() const { return true; }
};

std::unique_ptr<RecordingOutput> makeFileRecordingOutput();

// Whether the linked encoders know at least one candidate for the codec (nothing is opened).
bool hasRecordingEncoder(RecordingCodec codec);

} // namespace qiv
