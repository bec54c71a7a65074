#pragma once

#include "recording/recordingoutput.h"

#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class QSettings;

namespace qiv {

// Whether a recording goes on in a new part file, by the part's size or by its length.
enum class RecordingSplitMode : int { off = 0, size = 1, time = 2 };

// When a recording continues in a new part file, from "recording/split/".
struct RecordingSplit
{
    RecordingSplitMode mode = RecordingSplitMode::off;
    int sizeGB = 4;  // units of 10^9 bytes, at least 1
    int minutes = 60; // at least 1
};

RecordingSplit readRecordingSplit(QSettings &settings);
// Writes all three keys; the mode as "size", "time" or "off".
void writeRecordingSplit(QSettings &settings, const RecordingSplit &split);
QString recordingSplitModeName(RecordingSplitMode mode);

// One recording written as a series of part files, one inner output per part. A new part is
// opened before the switch, which happens between two pictures; the old part finishes on a
// thread of its own.
//
// Audio never waits for a picture to encode: it is queued under a short lock of its own and
// handed to the current part whenever the part is free (by the audio thread itself when it
// finds it free, otherwise by the picture's thread before and after its picture).
class SegmentedRecordingOutput : public RecordingOutput
{
public:
    struct Closed
    {
        QString path;
        qint64 startMs = 0;    // in the whole recording
        qint64 durationMs = 0; // first to last picture of the part
        // Where the file's first picture falls after startMs: its time 0 (RecordingOutput::leadMs).
        qint64 leadMs = 0;
        bool ok = false;
        // Opened because the encoded feed ended, not by the split settings: at finish it is
        // joined to the part before it.
        bool continuesPrevious = false;
    };

    using Factory = std::function<std::unique_ptr<RecordingOutput>()>;
    using FileSize = std::function<qint64(const QString &)>;
    using OnClosed = std::function<void(const Closed &)>;

    SegmentedRecordingOutput(const RecordingSplit &split, Factory factory, FileSize fileSize = {},
                             OnClosed onClosed = {});
    ~SegmentedRecordingOutput() override;

    bool start(const RecordingEncoderConfig &config, const QString &path,
               QString *error) override;
    void pushVideo(const QImage &picture, qint64 ms) override;
    void pushAudio(const qint16 *samples, int frames) override;
    void setSeparateTracks(bool on) override { m_separateTracks = on; }
    void pushTrackAudio(const qint16 *microphone, const qint16 *application,
                        int frames) override;
    void addChapter(const QString &title, qint64 ms) override;
    bool finish(QString *error) override;
    // The first part takes its video from the feed; later parts encode pictures.
    void setEncodedVideo(std::shared_ptr<EncodedVideoFeed> feed) override { m_feed = std::move(feed); }
    bool takesEncodedVideo() const override;
    // The current part's file took no more writes.
    bool writeFailed() const override;
    // The feed of the current part ended: the next picture opens a part of its own, joined
    // to this one when the recording finishes (unless the recording is split anyway).
    void endEncodedVideo();

    // Sorted by startMs once finished.
    QList<Closed> closedParts() const;

    // base for part 1; "<name> part <n>.<suffix>" beside it from part 2 on.
    static QString partPath(const QString &base, int n);

    SegmentedRecordingOutput(const SegmentedRecordingOutput &) = delete;
    SegmentedRecordingOutput &operator=(const SegmentedRecordingOutput &) = delete;

private:
    bool shouldSplit(qint64 ms);
    void closeInBackground(std::unique_ptr<RecordingOutput> part, Closed record);
    void recordClosed(const Closed &record, const QString &error);
    void drainAudio(); // under m_mutex
    void joinContinuations();
    void restartWithoutFeed(qint64 ms); // under m_mutex

    const RecordingSplit m_split;
    const Factory m_factory;
    const FileSize m_fileSize;
    const OnClosed m_onClosed;
    RecordingEncoderConfig m_config;
    QString m_basePath;
    std::atomic<bool> m_separateTracks = false;

    mutable QMutex m_mutex;
    std::unique_ptr<RecordingOutput> m_part;
    QString m_partPath;
    int m_partNumber = 1;
    qint64 m_partStartMs = -1;
    qint64 m_lastPictureMs = -1;
    qint64 m_lastSizeCheckMs = -1;
    qint64 m_lastSize = 0;
    double m_bytesPerSecond = 0;
    qint64 m_retryDelayMs = 0; // time mode: a next part that would not open is retried later
    QList<Closed> m_closed;
    std::vector<std::thread> m_closers;
    bool m_failed = false;
    QString m_firstFailure;
    QString m_lastChapterTitle;
    bool m_anyChapter = false;
    std::shared_ptr<EncodedVideoFeed> m_feed;
    bool m_forceSplit = false;
    bool m_continuing = false; // the current part continues the one before

    // Audio waiting for the current part; the audio lock is innermost and held only to copy.
    QMutex m_audioMutex;
    int m_channels = 0;
    bool m_accepting = false;
    std::vector<qint16> m_pendingProgram, m_pendingMicrophone, m_pendingApplication;
    std::vector<qint16> m_drainProgram, m_drainMicrophone, m_drainApplication; // m_mutex
};

} // namespace qiv
