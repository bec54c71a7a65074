#pragma once

#include "model/clock.h"
#include "recording/frameslots.h"
#include "recording/pumpthread.h"
#include "recording/recordingoutput.h"

#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace qiv {

class EncodedVideoFeed;
class SegmentedRecordingOutput;

enum class RecordingState : int { Idle = 0, Recording = 1, Finishing = 2 };

// Records the program (or another feed) into the recordings folder: pictures pulled from the
// frame source on the pump thread "qiv-recording-pump" at the recording's rate, audio and
// chapters pushed in, finishing on the thread "qiv-recording-finish" so that neither the
// caller nor the audio path waits for the trailer, the chapter rewrite or a part's closing.
// Each picture takes its frame slot of the recording's time; a pump tick whose slot was taken
// already is passed over, so the pictures keep time with the sound.
class ProgramRecorder : public QObject
{
    Q_OBJECT

public:
    // withAlpha is true for ProRes 4444; called on the pump thread.
    using FrameSource = std::function<QImage(bool withAlpha)>;

    explicit ProgramRecorder(FrameSource frameSource, QObject *parent = nullptr);
    ~ProgramRecorder() override;

    RecordingState state() const { return m_state.load(); }
    QStringList lastParts() const { return m_lastParts; }
    QString lastError() const { return m_lastError; }
    // The first file of the running (or last) recording.
    QString path() const { return m_path; }
    // The last file saved successfully; empty before the first.
    QString lastSavedPath() const { return m_lastSaved; }
    // Milliseconds of the running recording, or of the last one once it stopped.
    qint64 elapsedMs() const;
    // Why the last recording stopped on its own (its drive took no more); empty when it was
    // stopped or is running. Cleared by the next start or clearStopReason().
    QString stopReason() const { return m_stopReason; }
    void clearStopReason();

    // The clock of the recording's time, its pump and its once-a-second tick (the system clock
    // until set); set before start.
    void setClock(Clock &clock);

    // Written before start from "recording/multitrackAudio".
    void setSeparateTracks(bool on) { m_separateTracks = on; }
    bool separateTracks() const { return m_separateTracks; }

    // Program-audio mixer's thread; never waits for a picture to encode.
    void pushProgramAudio(const qint16 *samples, int frames);
    void pushProgramTracks(const qint16 *microphone, const qint16 *application, int frames);
    // GUI thread: a chapter at the recording's elapsed time.
    void addChapter(const QString &title);

    // Whether this build can encode a recording in any of the formats.
    bool encoderAvailable() const;
    static bool codecAvailable(RecordingCodec codec);
    // Whether the running recording takes its pictures encoded from the live stream.
    bool sharesStreamEncode() const { return m_sharing.load(); }

    // Starts with the video taken encoded from feed (the live stream's encode of the same
    // picture) until the feed ends; from then on the recording goes on in a part of its own,
    // encoded from the frame source.
    bool start(const QString &title, const qiv::RecordingEncoderConfig &config,
               std::shared_ptr<EncodedVideoFeed> feed);

    Q_INVOKABLE void onFinished(const QString &path, bool ok, const QString &why,
                                qint64 elapsedMs);

public Q_SLOTS:
    bool start(const QString &title);
    bool start(const QString &title, const qiv::RecordingEncoderConfig &config);
    void stop();

Q_SIGNALS:
    void stateChanged(qiv::RecordingState state);
    void elapsedChanged(qint64 seconds);
    void finished(const QString &path);
    void failed(const QString &reason);
    // A write to the file failed: the recording stops at once (after this signal, unless a
    // receiver stopped it already), keeping what reached the drive.
    void writeFailed(const QString &reason);
    void stopReasonChanged();

private:
    void setState(RecordingState state);
    void pumpTick();
    void onWriteFailed();

    FrameSource m_frameSource;
    std::atomic<RecordingState> m_state = RecordingState::Idle;
    std::atomic<int> m_pendingFinishes = 0;
    std::atomic<bool> m_separateTracks = false;
    std::atomic<bool> m_sharing = false;
    std::atomic<bool> m_writeFailureSeen = false;
    QStringList m_lastParts;

    // Guards the output pointer and the audio pushes through it. Pictures and chapters use
    // the pointer outside it: only stop() takes the output away, on the GUI thread, after
    // the pump thread ended.
    QMutex m_mutex;
    std::unique_ptr<SegmentedRecordingOutput> m_output;

    RecordingEncoderConfig m_config;
    QString m_path;
    QString m_title;
    QDateTime m_startedAt;
    QString m_lastError;
    QString m_lastSaved;
    QString m_stopReason;
    bool m_stopFull = false;
    Clock *m_clock = &Clock::system();
    ClockElapsedTimer m_elapsed;
    qint64 m_elapsedAtStop = 0;

    PumpThread m_pump;
    // The pump thread's own.
    FrameSlots m_slots;
    ClockTimer m_secondTimer{Clock::system()};
};

} // namespace qiv

Q_DECLARE_METATYPE(qiv::RecordingEncoderConfig)
Q_DECLARE_METATYPE(qiv::RecordingState)
