// Back-ends: making and replacing the transcriber, the speech model's preload, idle free and
// reload, the song ear beside the cloud back-end, and the Turbo speed check.

#include "detection/controller/detectioncontroller.h"

#include "detection/controller/detectionlog.h"
#include "platform/heapreturn.h"
#include "speech/pocketsphinxtranscriber.h"
#include "speech/transcriber.h"
#include "speech/transcriberfactory.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

namespace qiv {

namespace {

// The settings decide which transcriber the controller owns: reloadBackend builds it,
// connectTranscriber wires its signals, and its final lines go through onFinalText to ingestFrom
// with a channel. With the setting at "deepgram" a second transcriber, m_songEar, can run beside
// it and sends its lines to ingestSong. Timers drive the preload, the freeing of an idle model and
// the waking of the ear. Model loads answer later through a signal, so m_startPendingOnReload and
// m_songEarStartPending remember a start that waits for one.
QString backendSetting()
{
    return QSettings()
            .value(QStringLiteral("detection/backend"), QStringLiteral("whisperkit"))
            .toString();
}

// Empty when no path is set; preloadModel and startSongEar take that as no model to load.
QString modelPathSetting()
{
    return QSettings().value(QStringLiteral("detection/modelPath")).toString();
}

QString oneDecimal(double seconds)
{
    return QString::number(seconds, 'f', 1);
}

} // namespace

// Call this once: callOnTimeout adds a connection each time, so a second call would run the
// handlers twice per tick.
void DetectionController::startHousekeepingTimers()
{
    m_idleModelTimer.callOnTimeout([this] {
        freeIdleModel();
        dropIdleIndexes();
    });
    // With one look a minute, a model is freed up to about a minute after its ten idle minutes are
    // over.
    m_idleModelTimer.start(60000);
    m_songEarWakeTimer.callOnTimeout([this] { wakeSongEarIfQuiet(); });
    m_songEarWakeTimer.start(2000);
    m_preloadTimer.setSingleShot(true);
    m_preloadTimer.callOnTimeout([this] { preloadModel(); });
    m_preloadTimer.start(2000);
    m_powerTimer.callOnTimeout([this] { setPowerState(); });
    m_powerTimer.start(30000);
    // The power timer first fires after 30 seconds; this sets the state as soon as the event loop
    // turns.
    QTimer::singleShot(0, this, &DetectionController::setPowerState);
}

// The fast path and power state are kept by the controller and must be handed to every new
// transcriber here, or a replacement would run without them.
void DetectionController::connectTranscriber(Transcriber *t)
{
    // Queued, so cloudUnreachable runs from the event loop and not inside the transcriber's own
    // emit.
    connect(t, &Transcriber::cloudGaveUp, this, &DetectionController::cloudUnreachable,
            Qt::QueuedConnection);
    // A line's timing has to arrive before its text, because onFinalText takes the timing stored
    // last.
    connect(t, &Transcriber::finalTiming, this, &DetectionController::onFinalTiming);
    connect(t, &Transcriber::finalText, this, &DetectionController::onFinalText);
    t->setShortCommandFastPath(m_shortCommandFastPath);
    connect(t, &Transcriber::partialTiming, this,
            [this](const LineTiming &timing) { m_partialTiming = timing; });
    connect(t, &Transcriber::freeHeard, this, &DetectionController::onFreeHeard);
    // Running words are acted on before they are passed on: whoever shows them sees what they
    // moved. Two queued connections of the same signal would let the GUI thread take the first
    // while the back-end's thread had not yet posted the second.
    connect(t, &Transcriber::partial, this, [this](const QString &text) {
        hearPartial(text);
        Q_EMIT transcriptPartial(text);
    });
    connect(t, &Transcriber::captureLost, this,
            [this](const QString &why) { setMicLost(true, why); });
    connect(t, &Transcriber::audioStateChanged, this, [](const QString &description) {
        writeDetectionLog(QStringLiteral("audio-state: %1").arg(description));
    });
    connect(t, &Transcriber::modelPreparing, this, [this](bool busy) {
        m_mainModelPreparing = busy;
        Q_EMIT modelPreparing(busy);
    });
    // Direct, so onAudioCaptured runs in the emitting thread; whatever it shares with the GUI
    // thread needs its own protection.
    connect(t, &Transcriber::audioCaptured, this, &DetectionController::onAudioCaptured,
            Qt::DirectConnection);
    connect(t, &Transcriber::modelPreloaded, this, &DetectionController::onModelPreloaded);
    t->setPowerConstrained(m_powerConstrained);
    connect(t, &Transcriber::captureRecovered, this, [this] { setMicLost(false, QString()); });
}

// Replaces the transcriber and starts again if listening was on or waiting. If none can be made,
// m_transcriber stays null, which preloadModel and freeIdleModel check for.
void DetectionController::reloadBackend()
{
    assertGuiThread();
    // A start waiting for the old transcriber's model goes on with the new one.
    const bool wasListening = m_listening || m_startPendingOnReload;
    m_startPendingOnReload = false;
    if (m_transcriber) {
        m_transcriber->stop();
        disconnect(m_transcriber, nullptr, this, nullptr);
        delete m_transcriber;
        m_transcriber = nullptr;
    }
    setMicLost(false, QString());
    m_audioWiredToRecognizer = false;
    m_inputCheckWired.store(false);
    // With the path empty, preloadModel sees the configured model as not yet loaded, which is true
    // of a new transcriber.
    m_loadedModelPath.clear();
    m_mainModelPreparing = false;

    std::unique_ptr<Transcriber> made
            = m_transcriberFactory ? m_transcriberFactory() : makeTranscriberForBackend();
    writeDetectionLog(QStringLiteral("backend: setting=%1  transcriber=%2")
                              .arg(backendSetting(),
                                   made ? QString::fromLatin1(made->metaObject()->className())
                                        : QStringLiteral("none")));
    if (made) {
        // The Qt parent takes ownership over from the unique_ptr; a later reload still deletes the
        // object by hand.
        m_transcriber = made.release();
        m_transcriber->setParent(this);
        connectTranscriber(m_transcriber);
        m_transcriber->setSongMode(m_songMode);
    }
    wireAudioToRecognizer();
    if (wasListening) {
        // The old transcriber's stop is no stop of listening: the new start follows at once.
        m_listening = false;
        start();
    }
}

// The old name is read before the new one is stored, as switchDemoMode compares the two. From
// "whisperkit" to "stub" m_demoOn turns on and the change is emitted; setting "stub" again emits
// nothing but still reloads.
void DetectionController::setBackend(const QString &backend)
{
    assertGuiThread();
    const QString current = backendSetting();
    const bool wasDemo = m_demoOn;
    switchDemoMode(current, backend);
    QSettings().setValue(QStringLiteral("detection/backend"), backend);
    if (m_demoOn != wasDemo)
        Q_EMIT demoModeChanged(m_demoOn);
    reloadBackend();
}

void DetectionController::onFinalTiming(const LineTiming &timing)
{
    m_pendingTiming = timing;
    m_hasPendingTiming = true;
}

void DetectionController::onFinalText(const QString &text)
{
    LineTiming timing;
    // Used once and cleared, so a line without a timing of its own gets an empty one, not that of
    // the line before.
    if (m_hasPendingTiming) {
        timing = m_pendingTiming;
        m_pendingTiming = LineTiming();
        m_hasPendingTiming = false;
    }
    if (timing.constrained)
        writeDetectionLog(QStringLiteral("grammar: \"%1\" (%2–%3 s, acoustic %4)")
                                  .arg(text)
                                  .arg(timing.start, 0, 'f', 1)
                                  .arg(timing.end, 0, 'f', 1)
                                  .arg(timing.acousticPerFrame, 0, 'f', 1));
    // Held to a song's words over a reading still being read, a line is only the song's.
    // While the song ear hears the songs, the main back-end's lines count as speech.
    Channel channel = Channel::any;
    if (m_musicTurnHeld && timing.constrained)
        channel = Channel::song;
    else if (m_songEar && m_songEar->isRunning())
        channel = Channel::speech;
    // Must follow the choice of channel: noteReadingLine can clear m_musicTurnHeld, and the line
    // would then lose its song channel.
    noteReadingLine(text, timing.constrained);
    ingestFrom(text, channel, timing);
}

// The song ear and the main transcriber are judged separately, so one call can start both loads.
// While listening it does nothing.
void DetectionController::preloadModel()
{
    assertGuiThread();
    const QString path = modelPathSetting();
    if (!m_listening && !m_songEar && m_focus != Focus::bible
        && backendSetting() == QLatin1String("deepgram") && !path.isEmpty())
        prepareSongEar(path);
    if (!m_listening && m_transcriber && m_transcriber->needsModel() && !path.isEmpty()
        && path != m_loadedModelPath) {
        writeDetectionLog(QStringLiteral("model: preloading %1 in the background").arg(path));
        m_transcriber->preloadModel(path);
    }
}

void DetectionController::onModelPreloaded(bool ok, double seconds)
{
    m_modelFailed = !ok;
    // Idle time counts from the load, so a model preloaded but never used is freed as well.
    if (!m_listening)
        m_idleSince = now();
    // A start was waiting for this load. Success goes on with it; failure reports the path and
    // tells listeners that listening is off.
    if (m_startPendingOnReload) {
        m_startPendingOnReload = false;
        if (ok) {
            // The start's model check takes the preloaded model over.
            m_freedModelPath.clear();
            start();
        } else {
            const QString path = m_freedModelPath;
            Q_EMIT transcriberUnavailable(
                    QCoreApplication::translate("DetectionController",
                                                "Couldn't load detection model: %1")
                            .arg(path));
            Q_EMIT listeningChanged(false);
        }
    }
    writeDetectionLog(ok ? QStringLiteral("model: preloaded in %1s").arg(oneDecimal(seconds))
                         : QStringLiteral("model: preload FAILED after %1s")
                                   .arg(oneDecimal(seconds)));
}

// Acts only when nothing listens or waits to start and m_idleSince is at least 600,000 ms old; at
// 599,999 ms it returns. An invalid m_idleSince means there is nothing to free yet, or it was
// freed already.
void DetectionController::freeIdleModel()
{
    assertGuiThread();
    if (m_listening || m_startPendingOnReload)
        return;
    if (!m_transcriber || !m_idleSince.isValid() || m_idleSince.msecsTo(now()) < 600 * 1000)
        return;
    if (!m_transcriber->needsModel()) {
        // The built-in recogniser's decoders are made again by the next start.
        if (m_transcriber->engineName() != PocketSphinxTranscriber::builtInEngineName())
            return;
        // Cleared so that the next tick does not unload and rebuild the recogniser again.
        m_idleSince = QDateTime();
        {
            // The decoders lie in the recogniser's threads' heaps.
            const HeapReturn giveBack;
            m_transcriber->unloadModel();
            // A fresh one holds nothing of the listening before (its capture, its threads' state).
            reloadBackend();
        }
        writeDetectionLog(QStringLiteral("model: freed the built-in recogniser's decoders (idle 10 min)"));
        return;
    }
    if (m_loadedModelPath.isEmpty())
        return;
    {
        // Declared before the unload so that it is destroyed after it, at the end of this scope.
        const HeapReturn giveBack;
        m_transcriber->unloadModel();
    }
    // Kept before the path is cleared: onModelPreloaded names it when the load for a waiting start
    // fails.
    m_freedModelPath = m_loadedModelPath;
    m_loadedModelPath.clear();
    m_idleSince = QDateTime();
    writeDetectionLog(QStringLiteral("model: freed %1 (%2)")
                              .arg(QFileInfo(m_freedModelPath).fileName(),
                                   QStringLiteral("idle 10 min")));
}

// May be called again at any stage. While the model loads it only marks the start as pending;
// onSongEarLoaded then calls it a second time, and the ear starts.
void DetectionController::startSongEar()
{
    assertGuiThread();
    if (backendSetting() != QLatin1String("deepgram")) {
        stopSongEar();
        return;
    }
    m_songEarStartPending = false;
    if (m_focus == Focus::bible) {
        // Stopped but not deleted: the ear keeps its model, so a later start with the same path
        // needs no new load.
        if (m_songEar)
            m_songEar->stop();
        return;
    }
    const QString path = modelPathSetting();
    if (path.isEmpty()) {
        writeDetectionLog(QStringLiteral("song-ear: no Whisper model set; songs rely on Deepgram"));
        stopSongEar();
        return;
    }
    if ((!m_songEar || m_songEarModelPath != path) && !prepareSongEar(path))
        return;
    if (m_songEarModelLoaded) {
        m_songEar->setSongMode(m_songMode);
        m_songEar->setPowerConstrained(m_powerConstrained);
        m_songEar->start();
        writeDetectionLog(QStringLiteral("song-ear: local Whisper beside Deepgram (%1)").arg(path));
    } else {
        // Set only after prepareSongEar, whose call to stopSongEar clears this flag.
        m_songEarStartPending = true;
        writeDetectionLog(
                QStringLiteral("song-ear: model still loading; it starts listening when ready"));
    }
}

// True means that the load was asked for, not that it worked; onSongEarLoaded learns that later.
bool DetectionController::prepareSongEar(const QString &modelPath)
{
    assertGuiThread();
    stopSongEar();
    std::unique_ptr<Transcriber> made
            = m_songEarFactory ? m_songEarFactory() : makeWhisperTranscriber();
    if (!made)
        return false;
    m_songEar = made.release();
    m_songEarModelPath = modelPath;
    m_songEar->setParent(this);
    connect(m_songEar, &Transcriber::finalText, this, &DetectionController::ingestSong);
    connect(m_songEar, &Transcriber::captureLost, this, [](const QString &why) {
        writeDetectionLog(QStringLiteral("song-ear: capture lost: %1").arg(why));
    });
    connect(m_songEar, &Transcriber::captureRecovered, this,
            [] { writeDetectionLog(QStringLiteral("song-ear: capture recovered")); });
    connect(
            m_songEar, &Transcriber::modelPreparing, this,
            [this](bool busy) {
                m_songEarPreparing = busy;
                // If the ear finishes while the main model is still being prepared, the signal
                // stays true.
                Q_EMIT modelPreparing(m_mainModelPreparing || busy);
            },
            Qt::QueuedConnection);
    // Queued because onSongEarLoaded may delete the ear through stopSongEar, which must not happen
    // inside the ear's own emit.
    connect(m_songEar, &Transcriber::modelPreloaded, this, &DetectionController::onSongEarLoaded,
            Qt::QueuedConnection);
    m_songEar->preloadModel(modelPath);
    return true;
}

void DetectionController::onSongEarLoaded(bool ok, double seconds)
{
    writeDetectionLog(ok ? QStringLiteral("song-ear: model loaded in %1s").arg(oneDecimal(seconds))
                         : QStringLiteral("song-ear: model load FAILED after %1s")
                                   .arg(oneDecimal(seconds)));
    // A queued result can still be delivered after stopSongEar has removed the ear.
    if (!m_songEar)
        return;
    if (ok && m_songEar->isModelLoaded(m_songEarModelPath)) {
        m_songEarModelLoaded = true;
        if (m_songEarStartPending) {
            m_songEarStartPending = false;
            // Listening may have ended during the load; the ear then stays loaded without
            // starting.
            if (m_listening)
                startSongEar();
        }
        return;
    }
    writeDetectionLog(QStringLiteral("song-ear: no Whisper model (%1); songs rely on Deepgram")
                              .arg(m_songEarModelPath));
    stopSongEar();
}

// The flags are cleared even when there is no ear, so a pending start is dropped too.
void DetectionController::stopSongEar()
{
    m_songEarModelLoaded = false;
    m_songEarStartPending = false;
    m_songEarResting = false;
    m_songEarPreparing = false;
    m_songEarModelPath.clear();
    if (!m_songEar)
        return;
    Transcriber *ear = m_songEar;
    // The member is nulled and the signals are cut before stop(), so nothing run during the stop
    // finds the ear or gets a late line from it.
    m_songEar = nullptr;
    disconnect(ear, nullptr, this, nullptr);
    ear->stop();
    delete ear;
}

// The resting flag also keeps checkTurboSpeed from judging the ear.
void DetectionController::setSpeechHeard(bool heard)
{
    m_songEarResting = heard;
    if (m_songEar)
        m_songEar->setRestSeconds(heard ? 10.0 : 0.0);
    writeDetectionLog(heard ? QStringLiteral("song-ear: resting while speech is heard")
                            : QStringLiteral("song-ear: awake (no speech for %1 s)").arg(6));
}

void DetectionController::wakeSongEarIfQuiet()
{
    // secsTo gives whole seconds, so more than 5 means at least 6, the figure in the log: after
    // 5.9 s it gives 5 and the ear rests on.
    if (m_songEarResting && m_lastSpeechAt.isValid() && m_lastSpeechAt.secsTo(now()) > 5)
        setSpeechHeard(false);
}

// Judges on every tenth call and emits modelTooSlow at the second slow round. Speeds of 0.75 and
// then 0.7 emit at the twentieth call; 0.75 and then 0.8 set the count back to zero.
void DetectionController::checkTurboSpeed()
{
    if (++m_speedCheckCalls <= 9)
        return;
    m_speedCheckCalls = 0;
    const QString turbo = QStringLiteral("large-v3-turbo");
    const bool earRuns = m_songEar && m_songEar->isRunning();
    const bool earTurbo = earRuns && m_songEarModelPath.contains(turbo);
    // While the ear runs, the main model is not judged, whatever its path.
    const bool mainTurbo = !earRuns && m_loadedModelPath.contains(turbo);
    if (earTurbo && m_songEarResting) {
        m_slowRounds = 0;
        return;
    }
    if (!earTurbo && !mainTurbo)
        return;
    Transcriber *judged = earTurbo ? m_songEar : m_transcriber;
    if (!judged)
        return;
    const double speed = judged->recentSpeed();
    // Without a measured speed the round counts neither way, and m_slowRounds keeps its value.
    if (speed <= 0)
        return;
    if (speed >= 0.8) {
        m_slowRounds = 0;
        return;
    }
    if (++m_slowRounds < 2)
        return;
    m_slowRounds = 0;
    writeDetectionLog(QStringLiteral("model: Turbo ran at %1x — moving this PC to the faster model")
                              .arg(QString::number(speed, 'f', 2)));
    Q_EMIT modelTooSlow();
}

} // namespace qiv
