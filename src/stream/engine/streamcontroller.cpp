#include "stream/engine/streamcontroller.h"

#include "audio/programaudiomix.h"
#include "engine/revozoruvengine.h"
#include "outputs/videoinput.h"
#include "recording/encodedvideofeed.h"
#include "recording/programchapters.h"
#include "recording/programrecorder.h"
#include "speech/streamcaptionfeed.h"
#include "stream/core/streamcapacity.h"

#include <QDebug>
#include <QStringList>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace qiv {

StreamController::StreamController(RevozoruvEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
    qRegisterMetaType<qiv::StreamController::Status>();
    qRegisterMetaType<qiv::StreamLiveOptions>();
    // Made before any thread can take a frame.
    m_layerPainter = std::make_unique<LatestJob<bool>>(QStringLiteral("qiv-streamlayers"), this,
                                                       [] {});
    connectLayerSources();
    refreshProgramLayers();
    refreshOverlayObjects();
    m_recorder = new ProgramRecorder(
            [this](bool withAlpha) { return takeProgramFrame(withAlpha); }, this);
    connect(m_recorder, &ProgramRecorder::stateChanged, this,
            &StreamController::onRecorderStateChanged);
    // A drive that takes no more ends Record Program as Stop Recording would, the stream goes on.
    connect(m_recorder, &ProgramRecorder::writeFailed, this, &StreamController::stopRecording);
}

StreamController::~StreamController()
{
    // The window that listens is going too.
    blockSignals(true);
    // The mix lets go first, so no block reaches the recorder while it goes.
    releaseProgramAudio();
    m_recordingPending = false;
    if (m_recorder) {
        m_recorder->stop();
        delete m_recorder;
        m_recorder = nullptr;
    }
    endRecordingFeed();
    stop();
    joinWorker();
    if (m_finishing.valid())
        m_finishing.wait();
    closeCamera();
}

void StreamController::setOutputFactory(std::function<std::unique_ptr<StreamOutput>()> factory)
{
    m_outputFactory = std::move(factory);
}

void StreamController::setStatus(Status status)
{
    m_status = int(status);
    emit statusChanged(status);
}

void StreamController::fail(const QString &text)
{
    m_lastFailure = text;
    m_lastFailureAt = m_clock->wallNow();
    emit failed(text);
    emit failureChanged();
}

void StreamController::clearFailure()
{
    if (m_lastFailure.isEmpty())
        return;
    m_lastFailure.clear();
    m_lastFailureAt = QDateTime();
    emit failureChanged();
}

void StreamController::acknowledgeFailure()
{
    clearFailure();
}

void StreamController::setClock(Clock &clock)
{
    m_clock = &clock;
    for (ClockTimer *timer : {m_retryTimer.get(), m_delayEndTimer.get(), m_holdingTimer.get(),
                              m_healthTimer.get(), m_recordingWait.get()}) {
        if (!timer)
            continue;
        const bool active = timer->isActive();
        timer->setClock(clock);
        if (active)
            timer->start();
    }
}

std::optional<int> StreamController::nextRetryInSeconds() const
{
    if (status() != Status::Reconnecting || !m_retryTimer || !m_retryTimer->isActive())
        return std::nullopt;
    return (m_retryTimer->remainingTime() + 999) / 1000;
}

StreamDestinationHealth StreamController::rowFor(const StreamDestinationStatus &s)
{
    StreamDestinationHealth row;
    row.name = s.name;
    row.destinationId = s.destinationId;
    row.state = s.state;
    row.message = s.message;
    row.reconnectAttempt = s.reconnectAttempt;
    row.reconnectLimit = s.reconnectAttempts;
    row.onBackup = s.onBackup;
    row.failure = s.failure;
    row.downSinceMs = s.downSinceMs;
    row.nextAttemptInMs = s.nextAttemptInMs;
    row.attemptError = s.attemptError;
    row.canRetry = s.canRetry;
    return row;
}

bool StreamController::retryDestination(int index)
{
    // Never waits on the GUI thread: an output being opened or restarted is busy anyway.
    if (!m_outputLock.tryLockForRead())
        return false;
    const bool ok = m_output && status() == Status::Live && m_output->retryDestination(index);
    m_outputLock.unlock();
    if (ok)
        QMetaObject::invokeMethod(this, [this] { updateHealth(); }, Qt::QueuedConnection);
    return ok;
}

bool StreamController::isOnAir() const
{
    const Status s = status();
    return s == Status::Starting || s == Status::Live || s == Status::Reconnecting;
}

QSize StreamController::canvasSize() const
{
    QMutexLocker locker(&m_frameMutex);
    return m_canvasSize;
}

bool StreamController::goLive(const QString &url)
{
    StreamTarget target;
    target.url = url;
    return goLive(QList<StreamTarget>{target}, StreamLiveOptions());
}

bool StreamController::goLive(const QList<StreamTarget> &targets)
{
    return goLive(targets, StreamLiveOptions());
}

StreamStartOptions StreamController::buildStartOptions(const QList<StreamTarget> &targets,
                                                       const StreamSettings &settings,
                                                       QSize outputSize)
{
    StreamStartOptions options;
    if (!targets.isEmpty())
        options.url = targets.first().url;
    options.height = settings.height;
    options.width = settings.height * 16 / 9;
    options.fps = settings.fps;
    options.bitrateKbps = settings.bitrateKbps;
    options.keyframeSeconds = settings.video.keyframeSeconds;
    options.encoding = streamEncodingFor(settings);
    if (outputSize.isValid()) {
        options.width = outputSize.width();
        options.height = outputSize.height();
        const int bitrate = options.width < options.height ? settings.verticalBitrate()
                                                           : settings.bitrateKbps;
        options.bitrateKbps = bitrate;
        options.encoding.bitrateKbps = bitrate;
    }
    bool overrides = false;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const StreamTarget &target = targets.at(i);
        options.names.append(target.name);
        if (i > 0)
            options.extraUrls.append(target.url);
        options.targets.append(target);
        StreamDestinationOutput output;
        output.height = target.outputHeight;
        output.bitrateKbps = target.outputBitrateKbps;
        output.codec = QString::fromLatin1(target.outputCodec);
        options.encodings.append(streamEncodingFor(settings, output));
        overrides = overrides || !output.isUnset();
    }
    if (!overrides || outputSize.isValid())
        options.encodings.clear();
    return options;
}

bool StreamController::goLive(const QList<StreamTarget> &targets, const StreamLiveOptions &live)
{
    if (status() == Status::Starting || status() == Status::Live)
        return true;
    QList<StreamTarget> kept;
    for (const StreamTarget &target : targets) {
        if (!target.url.trimmed().isEmpty())
            kept.append(target);
    }
    if (kept.isEmpty()) {
        fail(tr("No stream destination set."));
        return false;
    }
    // A new attempt replaces what the last one said.
    clearFailure();
    // One pump and one output, ever: a stream left reconnecting or failed ends first.
    if (!endPumpAndOutput())
        fail(pumpStuckText());

    {
        std::unique_ptr<StreamOutput> output
                = m_outputFactory ? m_outputFactory() : makeRtmpStreamOutput();
        QWriteLocker locker(&m_outputLock);
        m_output = std::move(output);
    }
    if (!m_output) {
        setStatus(Status::Error);
        fail(tr("This build has no streaming encoder (QIV_WITH_FFMPEG is off)."));
        return false;
    }
    m_startedAtUtc = m_clock->wallNow();
    m_onAirSinceUtc = QDateTime();
    setStatus(Status::Starting);

    const StreamSettings settings = loadStreamSettings();
    StreamStartOptions options = buildStartOptions(kept, settings, m_outputSize);
    m_liveFps = settings.fps;
    m_codecKey = settings.video.codecKey();
    if (!m_outputSize.isValid()) {
        const CapacityVerdict verdict = judgeCapacity(loadCapacityRecords(), settings.height,
                                                      settings.fps, m_codecKey);
        if (verdict != CapacityVerdict::keepsUp) {
            setStatus(Status::Error);
            if (m_codecKey == QLatin1String("av1-software"))
                fail(tr("This PC hasn't kept up with software AV1 (SVT-AV1) at %1p and %2 fps. "
                        "Choose the resolution again in the Stream panel to check it, stream at "
                        "%3p, or pick a graphics card's encoder.")
                             .arg(settings.height)
                             .arg(settings.fps)
                             .arg(settings.fps <= 30 ? 1080 : 720));
            else
                fail(tr("This PC hasn't kept up with %1p at %2 fps. Choose the resolution again "
                        "in the Stream panel to check it, or stream at 1080p.")
                             .arg(settings.height)
                             .arg(settings.fps));
            return false;
        }
    }
    {
        QMutexLocker locker(&m_frameMutex);
        m_canvasSize = (!m_outputSize.isValid() && options.height > 1080)
                               ? QSize(options.width, options.height)
                               : QSize(1920, 1080);
    }
    wantProgramLayers();

    const int delay = std::clamp(live.delaySeconds, 0, 60);
    options.delaySeconds = delay;
    m_delaySeconds = delay;
    m_testMode = live.testMode;
    m_ending = false;

    const StreamAudioSettings audio = readStreamAudioSettings();
    options.audioSampleRate = audio.sampleRate;
    options.audioKbps = audio.kbps;
    options.audioChannels = programAudioWanted() ? audioChannelCount : 0;
    m_streamAudioRate = options.audioSampleRate;

    m_lastOptions = options;
    m_reconnectAttempts = 0;
    m_retryPacing.reset();
    m_downSinceUtc = QDateTime();

    // Every destination of this Go Live says it is connecting until the output answers.
    m_records.clear();
    m_health.clear();
    for (const StreamTarget &target : std::as_const(options.targets)) {
        StreamDestinationHealth row;
        row.name = target.name;
        row.destinationId = target.destinationId;
        row.onBackup = target.isBackupIngest;
        m_health.append(row);
    }
    emit healthChanged();

    // The opening may wait long for a server: it runs on a worker and answers queued.
    const quint64 generation = ++m_generation;
    StreamOutput *output = m_output.get();
    std::shared_future<void> finishing = m_finishing;
    m_worker = std::thread([this, output, options, generation, finishing] {
        if (finishing.valid())
            finishing.wait();
        bool ok = false;
        {
            QWriteLocker locker(&m_outputLock);
            ok = output->start(options);
        }
        QMetaObject::invokeMethod(
                this, [this, generation, ok] { onOpened(generation, ok); }, Qt::QueuedConnection);
    });
    return true;
}

void StreamController::joinWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}

void StreamController::onOpened(quint64 generation, bool ok)
{
    if (generation != m_generation)
        return;
    joinWorker();
    if (status() != Status::Starting)
        return;
    if (!ok) {
        m_delaySeconds = 0;
        m_testMode = false;
        // Each destination keeps its reason on its card until the next Go Live.
        QList<StreamDestinationStatus> statuses;
        {
            QReadLocker locker(&m_outputLock);
            if (m_output)
                statuses = m_output->destinationStatus();
        }
        QStringList reasons;
        m_health.clear();
        for (const StreamDestinationStatus &status : std::as_const(statuses)) {
            m_health.append(rowFor(status));
            if (status.state == StreamDestinationState::failed && !status.message.isEmpty())
                reasons.append(tr("%1: %2.").arg(status.name, status.message));
        }
        setStatus(Status::Error);
        emit healthChanged();
        // A recording that waited for this stream starts with its own encode.
        if (m_recordingPending)
            startRecordingNow();
        fail(reasons.isEmpty() ? tr("Couldn't open the stream destination.")
                               : tr("Couldn't start the stream. %1")
                                         .arg(reasons.join(QLatin1Char(' '))));
        return;
    }
    clearFailure();
    m_framesPushed = 0;
    refreshProgramLayers();
    // Go Live says again what input the sound really comes from when it is not the chosen one.
    m_inputNotice.clear();
    if (!m_programAudio)
        attachProgramAudio();
    else
        onProgramInputChanged();
    if (!m_frameSource) {
        ProgramChapters::instance().beginStream(m_engine);
        ProgramAudioMix::instance()->resetLoudnessMeasurement();
    }
    StreamCaptionFeed::instance().updateEnabled();
    startHealth();
    startPump();
    setStatus(Status::Live);
    if (m_recordingPending)
        startRecordingNow();
}

void StreamController::startPump()
{
    const int fps = m_liveFps < 1 ? 30 : m_liveFps.load();
    m_pacing.reset(fps);
    m_resync = false;
    m_offer.reset(fps, m_lastOptions.height);
    m_healthTicks = 0;
    m_pumpClock.start();

    m_pumpThread = new QThread;
    m_pumpThread->setObjectName(QStringLiteral("qiv-stream-pump"));
    m_pumpTimer = new QTimer;
    m_pumpTimer->setTimerType(Qt::PreciseTimer);
    m_pumpTimer->setInterval(1000 / fps);
    m_pumpTimer->moveToThread(m_pumpThread);
    connect(m_pumpThread, &QThread::started, m_pumpTimer, qOverload<>(&QTimer::start));
    // The timer stops in its own thread as the thread ends.
    connect(m_pumpThread, &QThread::finished, m_pumpTimer, &QTimer::stop, Qt::DirectConnection);
    connect(m_pumpTimer, &QTimer::timeout, m_pumpTimer, [this] { pushFrame(); },
            Qt::DirectConnection);
    m_pumpThread->start(QThread::InheritPriority);
}

bool StreamController::stopPump()
{
    if (!m_pumpThread)
        return true;
    m_pumpThread->quit();
    if (!m_pumpThread->wait(5000)) {
        // Left running: deleting it while it might still run would crash.
        m_pumpThread = nullptr;
        m_pumpTimer = nullptr;
        return false;
    }
    delete m_pumpTimer;
    m_pumpTimer = nullptr;
    delete m_pumpThread;
    m_pumpThread = nullptr;
    return true;
}

void StreamController::pushFrame()
{
    const double t = double(m_pumpClock.nsecsElapsed()) / 1e9;
    if (status() != Status::Live) {
        m_resync = true;
        return;
    }
    if (m_resync) {
        // Back from reconnecting: skip the slots it was down for instead of catching up.
        m_pacing.lastSlot = m_pacing.slotAt(t);
        m_resync = false;
    }
    const qint64 slot = m_pacing.slotAt(t);
    if (m_pacing.taken(slot))
        return;
    const QImage picture = m_frameSource ? m_frameSource() : takeProgramFrame(false);
    std::optional<QString> line;
    if (!m_outputLock.tryLockForRead())
        return;
    if (status() == Status::Live && m_output) {
        m_output->pushVideo(picture, m_pacing.msOf(slot));
        line = m_pacing.record(slot);
        emit framePushed(++m_framesPushed);
        if (!m_output->isAlive())
            QMetaObject::invokeMethod(this, "onConnectionLost", Qt::QueuedConnection);
    }
    m_outputLock.unlock();
    if (line)
        qInfo().noquote() << *line;
}

void StreamController::finishOutputInBackground()
{
    std::unique_ptr<StreamOutput> output;
    {
        QWriteLocker locker(&m_outputLock);
        output = std::move(m_output);
    }
    if (!output)
        return;
    // Draining and closing each destination takes up to a few seconds; the GUI goes on.
    std::shared_future<void> previous = m_finishing;
    m_finishing = std::async(std::launch::async,
                             [output = std::shared_ptr<StreamOutput>(std::move(output)),
                              previous] {
                                 if (previous.valid())
                                     previous.wait();
                                 output->stop();
                             })
                          .share();
}

bool StreamController::endPumpAndOutput()
{
    ++m_generation;
    // A recording sharing the stream's encode goes on with its own.
    endRecordingFeed();
    if (m_retryTimer)
        m_retryTimer->stop();
    if (m_worker.joinable()) {
        if (m_output)
            m_output->abortStart();
        joinWorker();
    }
    if (!stopPump()) {
        // The abandoned pump may still reach the output: it is never deleted.
        (void)m_output.release();
        return false;
    }
    if (m_healthTimer)
        m_healthTimer->stop();
    finishOutputInBackground();
    return true;
}

QString StreamController::pumpStuckText()
{
    return tr("Stream pump did not stop cleanly; left running to avoid a crash.");
}

void StreamController::stop()
{
    if (m_delayEndTimer)
        m_delayEndTimer->stop();
    m_ending = false;
    const Status s = status();
    if (s == Status::Idle)
        return;
    if (!m_frameSource)
        ProgramChapters::instance().endStream(QDateTime::currentDateTimeUtc());
    if (s == Status::Error) {
        // Whatever a failed stream left: the unopened output, the program audio.
        if (!endPumpAndOutput())
            fail(pumpStuckText());
        if (!m_recorder || m_recorder->state() != RecordingState::Recording)
            releaseProgramAudio();
        return;
    }
    if (s != Status::Starting && s != Status::Live && s != Status::Reconnecting)
        return;
    m_status = int(Status::Stopping);
    m_reconnectAttempts = 0;
    emit statusChanged(Status::Stopping);

    if (!endPumpAndOutput()) {
        setStatus(Status::Error);
        fail(pumpStuckText());
        return;
    }
    if (!m_recorder || m_recorder->state() != RecordingState::Recording)
        releaseProgramAudio();
    {
        QMutexLocker locker(&m_frameMutex);
        m_canvasSize = QSize(1920, 1080);
    }
    refreshProgramLayers();
    m_records.clear();
    m_health.clear();
    m_offer.announced = false;
    m_testMode = false;
    m_delaySeconds = 0;
    emit healthChanged();
    setStatus(Status::Idle);
}

void StreamController::stop(bool flushDelay)
{
    if (flushDelay && !m_ending && m_delaySeconds > 0 && status() == Status::Live && m_output) {
        if (!stopPump()) {
            setStatus(Status::Error);
            fail(pumpStuckText());
            return;
        }
        bool ok = false;
        {
            QReadLocker locker(&m_outputLock);
            ok = m_output->finishAfterDelay();
        }
        if (ok) {
            m_endAtMs = m_clock->wallNow().toMSecsSinceEpoch() + qint64(m_delaySeconds) * 1000;
            m_ending = true;
            if (!m_delayEndTimer) {
                m_delayEndTimer = std::make_unique<ClockTimer>(*m_clock);
                m_delayEndTimer->setInterval(250);
                m_delayEndTimer->callOnTimeout([this] { checkDelayEnd(); });
            }
            m_delayEndTimer->start();
            emit healthChanged();
            return;
        }
    }
    stop();
}

void StreamController::checkDelayEnd()
{
    emit healthChanged();
    bool drained = true;
    if (m_outputLock.tryLockForRead()) {
        drained = !m_output || m_output->delayDrained();
        m_outputLock.unlock();
    } else {
        return;
    }
    if (drained) {
        qInfo().noquote() << QStringLiteral("stream: the delay has run out — ending the stream");
        stop();
    }
}

std::optional<int> StreamController::endingInSeconds() const
{
    if (!m_ending)
        return std::nullopt;
    const qint64 left = m_endAtMs - m_clock->wallNow().toMSecsSinceEpoch();
    return std::max<qint64>(0, (left + 999) / 1000);
}

void StreamController::onConnectionLost()
{
    if (status() != Status::Live)
        return;
    m_retryPacing.reset();
    m_downClock.start(*m_clock);
    m_downSinceUtc = m_clock->wallNow();
    // No pictures reach the encode while the whole output is down.
    endRecordingFeed();
    setStatus(Status::Reconnecting);
    fail(tr("Stream connection lost — reconnecting…"));
    scheduleReconnect();
}

void StreamController::scheduleReconnect()
{
    if (status() != Status::Reconnecting)
        return;
    if (m_reconnectAttempts < maxReconnectAttempts) {
        const int pause = m_reconnectPausesMs.isEmpty()
                                  ? m_retryPacing.nextPauseMs(double(m_downClock.elapsed()) / 1000.0)
                                  : m_reconnectPausesMs.at(std::min<qsizetype>(
                                            m_reconnectAttempts, m_reconnectPausesMs.size() - 1));
        ++m_reconnectAttempts;
        emit reconnecting(m_reconnectAttempts, maxReconnectAttempts, (pause + 999) / 1000);
        if (!m_retryTimer) {
            m_retryTimer = std::make_unique<ClockTimer>(*m_clock);
            m_retryTimer->setSingleShot(true);
            m_retryTimer->callOnTimeout([this] { retryConnection(); });
        }
        m_retryTimer->start(pause);
        return;
    }
    QList<StreamDestinationStatus> statuses;
    {
        QReadLocker locker(&m_outputLock);
        if (m_output)
            statuses = m_output->destinationStatus();
    }
    setStatus(Status::Error);
    fail(tr("Stream reconnect gave up after %n attempts.", nullptr, int(maxReconnectAttempts)));
    // Nothing of the stream keeps running once it gave up.
    if (!endPumpAndOutput())
        fail(pumpStuckText());
    if (!m_recorder || m_recorder->state() != RecordingState::Recording)
        releaseProgramAudio();
    m_records.clear();
    m_health.clear();
    m_downSinceUtc = QDateTime();
    for (StreamDestinationStatus status : std::as_const(statuses)) {
        status.state = StreamDestinationState::failed;
        if (status.message.isEmpty())
            status.message = tr("reconnect gave up");
        m_health.append(rowFor(status));
    }
    m_offer.announced = false;
    emit healthChanged();
}

void StreamController::retryConnection()
{
    if (status() != Status::Reconnecting || !m_output || m_worker.joinable())
        return;
    const quint64 generation = m_generation;
    StreamOutput *output = m_output.get();
    const StreamStartOptions options = m_lastOptions;
    m_worker = std::thread([this, output, options, generation] {
        bool ok = false;
        {
            QWriteLocker locker(&m_outputLock);
            output->stop();
            ok = output->start(options);
        }
        QMetaObject::invokeMethod(
                this, [this, generation, ok] { onRetried(generation, ok); }, Qt::QueuedConnection);
    });
}

void StreamController::onRetried(quint64 generation, bool ok)
{
    if (generation != m_generation)
        return;
    joinWorker();
    if (status() != Status::Reconnecting)
        return;
    if (!ok) {
        scheduleReconnect();
        return;
    }
    m_reconnectAttempts = 0;
    m_downSinceUtc = QDateTime();
    qInfo().noquote() << QStringLiteral("stream: back on air after %1 s")
                                 .arg(double(m_downClock.elapsed()) / 1000.0, 0, 'f', 1);
    clearFailure();
    setStatus(Status::Live);
    refreshProgramLayers();
}

} // namespace qiv
