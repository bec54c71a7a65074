#pragma once

#include "audio/programaudiooutput.h"
#include "model/clock.h"
#include "model/latestjob.h"
#include "render/animatedobjects.h"
#include "stream/core/destinationhealth.h"
#include "stream/core/streamreconnect.h"
#include "stream/core/streamsettings.h"
#include "stream/core/uploadseen.h"
#include "stream/engine/programframecomposer.h"
#include "stream/engine/streamaudio.h"
#include "stream/engine/streamframepacing.h"
#include "stream/engine/streamhealthsteps.h"
#include "stream/engine/streamoutput.h"
#include "stream/engine/streamstatus.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QReadWriteLock>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class QThread;
class QTimer;

namespace qiv {

class EncodedVideoFeed;
class ProgramAudioRouting;
class ProgramRecorder;
class RevozoruvEngine;
class StreamController;
class VideoInput;
enum class RecordingState : int;

// What Go Live asks for beside the targets.
struct StreamLiveOptions
{
    int delaySeconds = 0;
    bool testMode = false;
};

// The stream controller's receiver of the program mix. The back pointer is cleared under the
// mutex when the controller lets the mix go, so no block reaches it afterwards.
class StreamProgramAudioOutput final : public ProgramAudioOutput
{
public:
    explicit StreamProgramAudioOutput(StreamController *controller);
    void pushProgramAudio(const float *left, const float *right, int frames) override;
    bool wantsProgramTracks() override;
    void pushProgramTracks(const float *micLeft, const float *micRight, const float *progLeft,
                           const float *progRight, int frames) override;
    void detach();

private:
    std::mutex m_mutex;
    StreamController *m_controller = nullptr;
};

// Runs the live stream of the program: opens a StreamOutput on Go Live (on a worker, so the
// GUI thread never waits for a server), feeds it program pictures from the pump thread
// "qiv-stream-pump" and program audio from the mix, watches its health once a second,
// reconnects it, ends it at once or after the broadcast delay, and owns Record Program.
// GUI thread except where noted.
class StreamController : public QObject
{
    Q_OBJECT

public:
    enum class Status : int { Idle = 0, Starting = 1, Live = 2, Reconnecting = 3, Stopping = 4, Error = 5 };
    Q_ENUM(Status)

    static constexpr int maxReconnectAttempts = ReconnectPacing::maxAttempts;
    static constexpr int audioRate = 48000;
    static constexpr int audioChannelCount = 2;

    StreamController(RevozoruvEngine *engine, QObject *parent = nullptr);
    ~StreamController() override;

    Status status() const { return Status(m_status.load()); }
    RevozoruvEngine *engine() const;
    bool isTestMode() const { return m_testMode; }
    int delaySeconds() const { return m_delaySeconds; }
    // When the last Go Live began, in UTC; invalid before the first.
    QDateTime startedAt() const { return m_startedAtUtc; }
    // When the first packet of this Go Live went out to any destination, in UTC (seen on the
    // health tick); invalid while every destination is still connecting.
    QDateTime onAirSince() const { return m_onAirSinceUtc; }
    // One row per destination: connecting rows while starting, live rows while on air, and
    // after a failed start the failed rows with their reasons until the next Go Live.
    QList<StreamDestinationHealth> destinationHealth() const { return m_health; }
    // The last failure reported, until acknowledged or until the stream is on air again.
    QString lastFailure() const { return m_lastFailure; }
    QDateTime lastFailureAt() const { return m_lastFailureAt; }
    void acknowledgeFailure();
    // While the whole output is down and being retried: since when (UTC) and the next try.
    QDateTime reconnectingSince() const { return m_downSinceUtc; }
    std::optional<int> nextRetryInSeconds() const;
    // The operator's retry of one destination (its row in destinationHealth()) while the
    // others stay on air; false when it cannot be retried now.
    bool retryDestination(int index);
    std::optional<FrameRateOffer> frameRateOffer() const;
    std::optional<int> endingInSeconds() const;
    qint64 framesPushed() const { return m_framesPushed.load(); }
    // The options of the current stream (also kept after a failed open).
    StreamStartOptions lastOptions() const { return m_lastOptions; }
    QSize canvasSize() const;
    ProgramRecorder *recorder() const { return m_recorder; }
    bool hasProgramAudio() const { return m_programAudio != nullptr; }

    // Configuration of a second controller (the vertical stream), set before Go Live.
    void setFrameSource(std::function<QImage()> source) { m_frameSource = std::move(source); }
    void setOutputSize(QSize size) { m_outputSize = size; }
    void setAudioKey(std::string key) { m_audioKey = std::move(key); }
    // Where the program audio registers; the process's program mix by default.
    void setAudioRouting(ProgramAudioRouting *routing) { m_routing = routing; }
    // Makes the output of each Go Live; makeRtmpStreamOutput by default.
    void setOutputFactory(std::function<std::unique_ptr<StreamOutput>()> factory);
    // The pauses before reconnect attempts 1, 2, ...; the last one repeats. Empty: the
    // ReconnectPacing schedule.
    void setReconnectPauses(QList<int> pausesMs) { m_reconnectPausesMs = std::move(pausesMs); }
    // The clock of the reconnect pauses, the health ticks and their rows' times, the delayed
    // end, the holding screen's refresh, the recording's wait for the stream and the times it
    // reports (by default the system's); set while idle (tests). The pump keeps the real time
    // of the pictures, the overlay objects animate on the engine's clock; an output takes its
    // own clock (setOutputFactory).
    void setClock(Clock &clock);
    Clock &clock() const { return *m_clock; }
    // The controller's clock, or the system's without a controller.
    static Clock &clockOf(const StreamController *controller)
    {
        return controller ? controller->clock() : Clock::system();
    }

    // The program picture now; any thread. Until a stream, a recording or a take from another
    // thread wants them, the program layers are rendered only when taken on this thread.
    QImage takeProgramFrame(bool withAlpha);
    // How often the overlay objects were read from the show (tests).
    int overlayObjectReads() const { return m_overlayObjectReads; }
    ProgramFrameComposer &composer() { return m_composer; }
    // The camera input's delivery; any thread.
    void setCameraPicture(const QImage &picture);
    // A copy of the camera's latest picture (null without a camera); any thread.
    QImage cameraPicture() const;
    // The id of the source open now; empty without a camera.
    QString cameraId() const { return m_cameraId; }

    // Where the ISO and vertical recordings join Record Program; the stream extras install
    // them.
    struct RecordingHooks
    {
        std::function<void(StreamController &, const QString &title)> started;
        std::function<void(StreamController &)> stopped;
    };
    static RecordingHooks &recordingHooks();

    // Starts Record Program. A recording of the stream's own picture (size, frame rate and
    // codec) shares the stream's encode; one asked for while the stream is still connecting
    // waits up to recordingWaitMs for it.
    bool startRecording();
    void stopRecording();
    static constexpr int recordingWaitMs = 3000;
    bool recordingPending() const { return m_recordingPending; }
    bool setLiveFrameRate(int fps);
    // Test seam: a health report that announces the offer, as the pacing would after this PC
    // fell behind for a while.
    void announceFrameRateOfferForTest(const FrameRateOffer &offer);

    static QString programScreenId(const RevozoruvEngine *engine);
    static bool isLayerHiddenOnAudience(const QString &layer);
    static QList<QPair<QString, QString>> listCameras();
    static QList<QPair<QString, QString>> listMicrophones();
    static QByteArray testEncoder(const StreamVideoSettings &video);
    static std::optional<double> measureCapacity(int height, int fps,
                                                 const StreamVideoSettings &video, int frames);
    // The Go Live options for the targets with the stored settings (after the blank URLs
    // were dropped); outputSize as setOutputSize.
    static StreamStartOptions buildStartOptions(const QList<StreamTarget> &targets,
                                                const StreamSettings &settings,
                                                QSize outputSize);

public Q_SLOTS:
    bool openCamera(const QString &deviceId);
    void closeCamera();
    void pushProgramAudio(const float *left, const float *right, int frames);
    void pushProgramTracks(const float *micL, const float *micR, const float *qivL,
                           const float *qivR, int frames);
    bool wantsProgramTracks();
    void setMicrophone(const QString &deviceId);
    bool goLive(const QString &url);
    bool goLive(const QList<qiv::StreamTarget> &targets);
    bool goLive(const QList<qiv::StreamTarget> &targets, const qiv::StreamLiveOptions &options);
    void stop();
    void stop(bool flushDelay);
    void refreshProgramLayers();
    void refreshOverlayObjects();
    void onHoldingScreenChanged();
    void updateHealth();

public:
    Q_INVOKABLE void onConnectionLost();

Q_SIGNALS:
    void statusChanged(qiv::StreamController::Status status);
    void reconnecting(int attempt, int maxAttempts, int delaySeconds);
    void failed(const QString &reason);
    // lastFailure() was set, cleared or acknowledged.
    void failureChanged();
    // Something the operator should hear of that needs nothing done (a sound input back).
    void notice(const QString &text);
    // Emitted on the pump thread.
    void framePushed(qlonglong total);
    void healthChanged();

private:
    struct HealthRecord
    {
        DestinationHealth health;
        StreamDestinationStatus previous;
        bool wasDown = false;
        DynamicBitrate dynamic;
        int reducedKbps = 0;
    };

    void setStatus(Status status);
    void fail(const QString &text);
    void clearFailure();
    static StreamDestinationHealth rowFor(const StreamDestinationStatus &status);
    void onOpened(quint64 generation, bool ok);
    void onRetried(quint64 generation, bool ok);
    void beginLive();
    void startPump();
    // Quits the pump; false when it did not end within 5 s and was left running.
    bool stopPump();
    void connectLayerSources();
    // From the first stream or recording on, the media layers' pictures reach the program.
    void followMediaLayers();
    void takeMediaFrame();
    // Renders the program layers now and on every change from then on.
    void wantProgramLayers();
    void renderProgramLayers();
    void renderOverlayObjects();
    // Until the newest program layers asked for are painted.
    void waitForProgramLayers();
    void finishOutputInBackground();
    void joinWorker();
    // Ends the worker, the pump, the health timer and the output, whatever the status; false
    // when the pump did not end and was left running (the output then stays too).
    bool endPumpAndOutput();
    static QString pumpStuckText();
    void scheduleReconnect();
    void retryConnection();
    void checkDelayEnd();
    void pushFrame();
    void startHealth();
    void applyDynamicBitrate(int index, HealthRecord &record, const StreamDestinationStatus &s,
                             double now);
    bool attachProgramAudio();
    void releaseProgramAudio();
    // Tells the operator while the program mix cannot capture from its chosen input, and
    // when it can again.
    void watchProgramInput();
    void onProgramInputChanged();
    QString missingInputText() const;
    void onRecorderStateChanged(RecordingState state);
    bool startRecordingNow();
    void endRecordingFeed();
    bool isOnAir() const;
    ProgramAudioRouting *routing() const;
    bool programAudioWanted() const;

    friend class StreamProgramAudioOutput;

    // The window deletes the engine before the controller, its later sibling.
    QPointer<RevozoruvEngine> m_engine;

    // Output: every call into a started output holds m_outputLock; pushes take it shared,
    // start, stop and retry exclusively.
    std::function<std::unique_ptr<StreamOutput>()> m_outputFactory;
    std::unique_ptr<StreamOutput> m_output;
    QReadWriteLock m_outputLock;
    StreamStartOptions m_lastOptions;

    // State.
    std::atomic<int> m_status{int(Status::Idle)};
    QDateTime m_startedAtUtc;
    QDateTime m_onAirSinceUtc;
    bool m_testMode = false;
    int m_delaySeconds = 0;
    double m_liveAt = 0;
    int m_reconnectAttempts = 0;
    QList<int> m_reconnectPausesMs;
    ReconnectPacing m_retryPacing;
    Clock *m_clock = &Clock::system();
    ClockElapsedTimer m_downClock;
    QDateTime m_downSinceUtc;
    std::unique_ptr<ClockTimer> m_retryTimer;
    QString m_lastFailure;
    QDateTime m_lastFailureAt;

    // The worker that opens or retries the output; one at a time. m_generation tells the
    // answer of a worker from a later state; m_finishing is the last output's stop.
    std::thread m_worker;
    quint64 m_generation = 0;
    std::shared_future<void> m_finishing;

    // Delayed ending.
    bool m_ending = false;
    qint64 m_endAtMs = 0;
    std::unique_ptr<ClockTimer> m_delayEndTimer;

    // Pump.
    QThread *m_pumpThread = nullptr;
    QTimer *m_pumpTimer = nullptr;
    QElapsedTimer m_pumpClock;
    std::atomic<int> m_liveFps{30};
    StreamFramePacing m_pacing;
    bool m_resync = false;
    std::atomic<qint64> m_framesPushed{0};

    // Program layers, under m_frameMutex.
    mutable QMutex m_frameMutex;
    QImage m_slideLayer;
    QImage m_fullLayer;
    bool m_mediaSlide = false;
    bool m_holdingMode = false;
    QImage m_cameraPicture;
    // The live media layers' latest picture and whether the program shows it now (not while
    // blank, on a holding screen or with media hidden on the audience).
    QImage m_mediaFrame;
    ScalingMode m_mediaFit = ScalingMode::fill;
    bool m_mediaShown = true;
    bool m_mediaFollowed = false;
    AnimatedObjects m_overlayObjects;
    // The engine's clock, which the overlay objects' entrances and exits are timed on.
    const Clock *m_overlayClock = &Clock::system();
    int m_overlayGeneration = 0;
    QSize m_canvasSize{1920, 1080};
    ProgramFrameComposer m_composer;
    std::unique_ptr<ClockTimer> m_holdingTimer;
    // Rendered on every change once wanted (GUI thread); before that only marked stale.
    bool m_layersWanted = false;
    std::atomic<bool> m_layersStale{false};
    std::atomic<bool> m_overlaysStale{false};
    int m_overlayObjectReads = 0;
    std::atomic<bool> m_layersAsked{false};

    // Camera.
    std::unique_ptr<VideoInput> m_camera;
    QString m_cameraId;
    QString m_microphoneId;

    // Health.
    std::unique_ptr<ClockTimer> m_healthTimer;
    QList<HealthRecord> m_records;
    QList<StreamDestinationHealth> m_health;
    UploadSeen m_upload;
    FrameRateOfferTracker m_offer;
    int m_healthTicks = 0;
    QString m_codecKey = QStringLiteral("h264");

    // Audio and recording.
    ProgramRecorder *m_recorder = nullptr;
    std::shared_ptr<EncodedVideoFeed> m_recordingFeed;
    bool m_recordingPending = false;
    std::unique_ptr<ClockTimer> m_recordingWait;
    std::shared_ptr<StreamProgramAudioOutput> m_programAudio;
    ProgramAudioRouting *m_routing = nullptr;
    StreamAudioResampler m_resampler;
    std::atomic<int> m_streamAudioRate{48000};
    std::vector<qint16> m_audioBlock; // program-audio thread only
    std::vector<qint16> m_micBlock, m_qivBlock;
    bool m_inputWatched = false;
    QString m_inputNotice; // the missing-input text last told, empty while the input is there

    // Second controller.
    std::function<QImage()> m_frameSource;
    QSize m_outputSize;
    std::string m_audioKey = "stream";

    // Paints the program layers; last, so it ends before the layers it writes go.
    std::unique_ptr<LatestJob<bool>> m_layerPainter;
};

} // namespace qiv

Q_DECLARE_METATYPE(qiv::StreamLiveOptions)
