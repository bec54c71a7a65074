#pragma once

#include "recording/frameslots.h"
#include "recording/programrecorder.h"
#include "recording/pumpthread.h"
#include "recording/recordingoutput.h"
#include "recording/segmentedrecordingoutput.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace qiv {

// One screen output recorded to a file of its own.
struct ISOSource
{
    QString id;   // the output's id; its pictures are looked up by it
    QString name; // in the file title and messages
    int width = 1920;
    int height = 1080;
    bool alpha = false; // ProRes keeps its transparency (4444)

    friend bool operator==(const ISOSource &, const ISOSource &) = default;
};

// Records several screen outputs at once, one file each, frame-aligned: the pump thread
// "qiv-iso-pump" takes every source's picture on each tick and hands them all the same time
// stamp. Program audio is queued under a short lock of its own and written by the pump, so
// the audio thread never waits while the pump encodes.
class ISORecorder : public QObject
{
    Q_OBJECT

public:
    using FrameSource = std::function<QImage(const QString &sourceId)>;
    using Factory = std::function<std::unique_ptr<RecordingOutput>()>;

    explicit ISORecorder(QObject *parent = nullptr);
    // Stops, then waits for the files to finish.
    ~ISORecorder() override;

    // GUI thread. False when not idle, without sources, or when no file opened.
    bool start(const QString &title, const QList<ISOSource> &sources,
               const RecordingSettings &settings, const RecordingSplit &split,
               FrameSource frameSource);
    // GUI thread; returns once the pump stopped; the files finish in the background.
    void stop();
    // Interleaved stereo 16-bit at 48 kHz; any thread.
    void pushAudio(const qint16 *samples, int frames);

    RecordingState state() const { return m_state.load(); }
    QList<ISOSource> sources() const { return m_sources; }
    QList<RecordingEncoderConfig> configs() const { return m_configs; }
    QString folder() const { return m_folder; }
    QStringList lastFiles() const { return m_lastFiles; }
    QString lastError() const { return m_lastError; }
    // How long the recordings drive lasts for the running files; empty when not recording.
    QString driveSpaceWarning() const;

    // The encoder configuration of one source's file.
    static RecordingEncoderConfig configFor(const ISOSource &source,
                                            const RecordingSettings &settings);
    // For tests: every part of every file is made with it.
    void setFactory(Factory factory) { m_factory = std::move(factory); }

Q_SIGNALS:
    void stateChanged(qiv::RecordingState state);
    void finished(const QStringList &files);
    void failed(const QString &reason);

private:
    struct Recording
    {
        QString sourceId;
        std::shared_ptr<SegmentedRecordingOutput> output;
        QSize size;
        QImage blank;
        int framesWritten = 0;
    };

    void setState(RecordingState state);
    void pumpTick();
    void writeQueuedAudio(); // under m_mutex
    void complete(const QStringList &files, const QString &error);

    Factory m_factory;
    QString m_folder;
    QString m_lastError;
    std::atomic<RecordingState> m_state = RecordingState::Idle;
    QList<ISOSource> m_sources;
    QList<RecordingEncoderConfig> m_configs;
    QStringList m_lastFiles;

    QMutex m_mutex; // the recordings and the frame source
    QList<Recording> m_recordings;
    FrameSource m_frameSource;

    QMutex m_audioMutex; // held only to queue or take samples
    std::vector<qint16> m_audioQueue;

    QElapsedTimer m_elapsed;
    PumpThread m_pump;
    FrameSlots m_slots; // the pump thread's own
};

} // namespace qiv
