/*
 * Sets detection up and takes it down, opens and closes a listening period, and sorts live slide
 * changes into detection's own and the operator's. The constructor builds the stores, restores the
 * saved mode, makes the transcriber and connects the engine's signals. start() clears what an
 * earlier period left before it starts the transcriber, and stop() quiets the audio side before it
 * resets state and announces the end. Heard lines enter through the ingest slots and go on to
 * ingestFrom. Moves made through moveLive raise m_ownMoveDepth, by which onOperatorTake, run on
 * the same liveChanged signal, knows to ignore them.
 */
#include "detection/controller/detectioncontroller.h"

#include "detection/controller/automoveundo.h"
#include "detection/controller/detectionlog.h"
#include "detection/lyricsound/lyricsoundlistener.h"
#include "detection/songid/onlinesongidentifier.h"
#include "detection/songid/songrecognizer.h"
#include "engine/revozoruvengine.h"
#include "speech/transcriber.h"
#include "speech/transcriberfactory.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <utility>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

// Once the window has come up and settled, detection reads its Bible on a worker.
constexpr int kBiblePreparedAfterMs = 3000;

} // namespace

// The result depends on the application name at the moment of the call. The constructor calls this
// once for its stores, so a name set after the controller is made does not move them out of
// memory.
QString detectionStoreFolder()
{
    if (QStandardPaths::isTestModeEnabled()
        || QCoreApplication::applicationName() != QLatin1String("QIV Vavozarar"))
        return QString();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// `engine` may be null: then m_live is null too and no engine signal is connected, which is why
// the methods here test m_engine before they use the live model. The order of the steps matters:
// the stores come before the recorder that is given them, and a corrected back-end setting before
// reloadBackend.
DetectionController::DetectionController(RevozoruvEngine *engine, QObject *parent,
                                         TranscriberFactory factory)
    : QObject(parent)
    , m_engine(engine)
    , m_live(engine ? &engine->live() : nullptr)
    , m_transcriberFactory(std::move(factory))
{
    // Makes the type known to Qt's meta-object system, so that a LineTiming can be an argument of
    // a queued call, as to ingestTimed.
    qRegisterMetaType<qiv::LineTiming>();

    const QString storeFolder = detectionStoreFolder();
    m_mishearings = std::make_shared<ScriptureMishearingStore>(storeFolder);
    m_learnedLines = std::make_shared<LearnedTranscriptionStore>(storeFolder);
    m_songLessons = std::make_shared<SongLessonStore>(storeFolder);
    // An empty folder has to stay empty here: with the suffix added it would become
    // "/DetectionReplay", a real path at the root of the file system.
    m_replayStore = std::make_shared<DetectionReplayStore>(
            storeFolder.isEmpty() ? QString() : storeFolder + QStringLiteral("/DetectionReplay"));
    // The recorder is given plain pointers, so both stores must exist by now. They are declared
    // before it in the class and therefore outlive it on destruction.
    m_lessonRecorder.emplace(m_songLessons.get(), m_replayStore.get());

    m_autoMoveUndo = new AutoMoveUndo(this);
    // Taking a detection move back releases the locks on that cue.
    m_autoMoveUndo->setAfterUndo([this](const AutoMoveUndo::Move &move) { releaseLocksForCue(move.cueId); });
    m_onlineIdentifier = std::make_unique<OnlineSongIdentifier>();
    connect(m_autoMoveUndo, &AutoMoveUndo::logLine, this,
            [](const QString &line) { writeDetectionLog(line); });
    m_slideEndTimer.callOnTimeout([this] { checkSlideEndWait(); });
    // Single shot, so one quiet spell gives one step back until the timer is started again.
    m_stepAheadQuietTimer.setSingleShot(true);
    m_stepAheadQuietTimer.callOnTimeout([this] { stepBackWhenQuiet(); });
    wireLessons();

    m_getMode = [this] { return m_followMode; };
    m_setMode = [this](follow::Mode mode) { setFollowMode(mode); };

    QSettings settings;
    const follow::Mode restored = restoredFollowMode(
            settings.value(QStringLiteral("detection/followMode")).toString(),
            settings.value(QStringLiteral("detection/followModeAt"), 0).toLongLong(),
            QDateTime::currentSecsSinceEpoch());
    // Assigned directly, so setFollowMode does not run for a mode that is only being restored.
    m_followMode = restored;
    // When hold itself is restored, the mode before it is not known, and m_lastModeBeforeHold
    // keeps its default, follow.
    if (restored != follow::hold)
        m_lastModeBeforeHold = restored;

    const QString backend
            = settings.value(QStringLiteral("detection/backend"), QStringLiteral("whisperkit"))
                      .toString();
    const QString back = leaveDemoAtStartup(backend);
    if (!back.isEmpty()) {
        writeDetectionLog(
                QStringLiteral("detection: demo (Sample Phrases) was on at quit -- back to %1")
                        .arg(back));
        // Saved before reloadBackend below, since the transcriber is by default chosen from this
        // same setting.
        settings.setValue(QStringLiteral("detection/backend"), back);
    }

    // Before any transcriber exists: the capture threads read the listener without a lock.
    makeLyricSound();
    reloadBackend();

    if (m_engine) {
        // Slots connected directly run in the order of connection: the fast path first, then the
        // operator's take, the song start check and last the lambda. onOperatorTake thus runs
        // before the lambda brings m_lastLiveSongId up to date.
        connect(m_live, &LiveModel::liveChanged, this,
                &DetectionController::updateShortCommandFastPath);
        connect(m_live, &LiveModel::liveChanged, this, &DetectionController::onOperatorTake);
        connect(m_live, &LiveModel::liveChanged, this, &DetectionController::checkSongStart);
        connect(m_live, &LiveModel::liveChanged, this, [this] {
            const Cue *live = m_live->liveCue();
            if (live && live->kind == CueKind::song) {
                // A song just put up has not been heard yet: a pause counts from here.
                if (live->id != m_liveFitCueId)
                    noteLiveSongHeard(live->id, -1, false);
                // Left as it is when a verse or nothing goes live, so the id still names the song
                // that was up before it.
                m_lastLiveSongId = live->id;
            }
            // May change which songs count as sung, so it comes before the bias is worked out.
            noteMusicWhileLive();
            // A step within the live cue leaves the bias as it is; gathering the library's
            // lyrics for it on every slide would cost the GUI thread for nothing.
            if (m_listening && (live ? live->id : QString()) != m_speechBiasLiveCue)
                updateSpeechBias();
        });
        // A song already live when the controller is made sends no liveChanged, so its id is taken
        // here.
        if (const Cue *live = m_live->liveCue(); live && live->kind == CueKind::song)
            m_lastLiveSongId = live->id;
        connect(&m_engine->runningOrder(), &RunningOrderModel::presentationChanged, this, [this] {
            indexesOutdated(true);
            // The running order's songs: the live one's lines and the next one.
            if (m_listening)
                updateSpeechBias();
        });
        connect(&m_engine->songLibrary(), &SongLibraryModel::libraryChanged, this, [this] {
            indexesOutdated(false);
            if (m_listening)
                updateSpeechBias();
        });
    }
    m_indexJob = std::make_unique<LatestJob<BuiltIndexes>>(
            QStringLiteral("qiv-detection-index"), this, [this] {
                // Only the build of the newest request is taken in. If generation 3 is handed over
                // after 4 was posted, 3 differs from 4 and the result is dropped, because it was
                // made from an outdated snapshot.
                if (auto built = m_indexJob->take();
                    built && built->first == m_indexJob->postedGeneration())
                    adoptIndexes(std::move(built->second));
            });
    startHousekeepingTimers();
    // Nothing is indexed until listening starts or something reads the indexes; the lessons
    // are taken in once the event loop runs.
    m_indexesWanted = true;
    m_learnedLinesWanted = true;
    // The flag is read again when the event loop gets here: if it has been cleared in the
    // meantime, the lessons are not applied from here. With `this` as context, the call is dropped
    // if the controller is gone by then.
    QTimer::singleShot(0, this, [this] {
        if (m_indexesWanted)
            applyLessons();
    });
    QTimer::singleShot(kBiblePreparedAfterMs, this, &DetectionController::prepareBible);
}

// Works from the threads inwards: first what calls in from other threads is stopped, then the
// signals are cut, and only then are the transcribers deleted. The members, still needed by those
// threads until they are joined, go last.
DetectionController::~DetectionController()
{
    // The capture threads call onAudioCaptured and the audio sink directly: stop and join them
    // before anything they reach goes away.
    stopTranscribers();
    // The lyric-sound thread calls back into the controller: join it while all is there.
    m_lyricSoundListener.reset();
    // Cut before the deletes below, so that a signal sent while a transcriber closes does not
    // reach a controller that is being destroyed.
    if (m_songEar)
        disconnect(m_songEar, nullptr, this, nullptr);
    if (m_transcriber)
        disconnect(m_transcriber, nullptr, this, nullptr);
    // Closing a capture may run queued events (the audio back-end waits for its stream): the
    // controller no longer names what is being deleted.
    delete std::exchange(m_songEar, nullptr);
    delete std::exchange(m_transcriber, nullptr);
}

// Does nothing in builds without Qt's assertions, so callers have to keep to the GUI thread
// themselves.
void DetectionController::assertGuiThread() const
{
    Q_ASSERT_X(QThread::currentThread() == thread(), "DetectionController",
               "used outside its own thread");
}

QDateTime DetectionController::now() const
{
    return m_clock->wallNow();
}

// Hands the clock on to the parts that keep time of their own. Time stamps the controller already
// holds, such as m_idleSince, are not converted, so a clock set in the middle of a period is
// compared with times read from the old one.
void DetectionController::setClock(Clock &clock)
{
    m_clock = &clock;
    m_autoMoveUndo->setClock(clock);
    m_lessonRecorder->setClock(clock);
    if (m_songRecognizer)
        m_songRecognizer->setClock(clock);
    for (ClockTimer *timer : {&m_idleModelTimer, &m_songEarWakeTimer, &m_powerTimer,
                              &m_preloadTimer, &m_slideEndTimer, &m_stepAheadQuietTimer}) {
        // Read before the clock is changed, so that only timers that were running are started
        // again. The time already waited is lost: a 4 s timer that was 3 s in waits the full 4 s
        // on the new clock.
        const bool running = timer->isActive();
        timer->setClock(clock);
        if (running)
            timer->start();
    }
    // A timer that was not started stays invalid, which statusSnapshot takes as no peak collected
    // yet.
    if (m_peakTimer.isValid())
        m_peakTimer.start(clock);
    if (m_inputCheckClock.isValid())
        m_inputCheckClock.start(clock);
}

// Only stores the factory. The transcriber in use stays until reloadBackend makes the next one.
void DetectionController::setTranscriberFactory(TranscriberFactory factory)
{
    assertGuiThread();
    m_transcriberFactory = std::move(factory);
}

// A std::function must not be replaced while another thread calls it, so a running transcriber is
// stopped around the assignment. It can be running although m_listening is false, and it is
// started again only if it was running before.
void DetectionController::setCapturedAudioSink(CapturedAudioSink sink)
{
    assertGuiThread();
    Q_ASSERT_X(!m_listening, "DetectionController::setCapturedAudioSink", "set while listening");
    const bool running = m_transcriber && m_transcriber->isRunning();
    if (running)
        m_transcriber->stop();
    m_capturedAudioSink = std::move(sink);
    if (running)
        m_transcriber->start();
}

// The capture thread calls the tap under this same mutex, so the assignment waits for a call in
// progress; that is what lets the caller free what the old tap used once this returns. A tap must
// not call this itself: std::mutex is not recursive and the thread would block on itself.
void DetectionController::setAudioTap(AudioTap tap)
{
    std::lock_guard lock(m_audioTapMutex);
    m_audioTap = std::move(tap);
}

// Only stops them. The objects stay, so they can be started again, and the destructor deletes
// them.
void DetectionController::stopTranscribers()
{
    if (m_transcriber)
        m_transcriber->stop();
    if (m_songEar)
        m_songEar->stop();
}

// Run by both start() and stop(). A cue or slide of -1 means none. The acoustic lock is not
// included; stop() clears that one itself.
void DetectionController::resetMatchingState()
{
    m_lockedSongCue = -1;
    m_lockedSongId.clear();
    m_lockedSongAt = QDateTime();
    m_onlineNoMatchCount = 0;
    m_songStartCue = -1;
    m_songStartSlide = -1;
}

// Does nothing when already listening or waiting to. A start may take two steps: if the chosen
// model was freed while idle, m_startPendingOnReload is set, the reload begins and this returns
// with m_listening still false. Until then statusSnapshot already reports detection as active, and
// stop() cancels the wait.
void DetectionController::start()
{
    assertGuiThread();
    if (m_listening || m_startPendingOnReload)
        return;
    QSettings settings;
    const QString chosen = settings.value(QStringLiteral("detection/modelPath")).toString();

    // Waits only for the very model that was freed. With "a" freed and "a" chosen the start is put
    // off while it loads; with "b" chosen it goes on, and the check further down asks the
    // transcriber whether "b" is loaded.
    if (m_transcriber && m_transcriber->needsModel() && !m_freedModelPath.isEmpty()
        && chosen == m_freedModelPath && m_loadedModelPath != m_freedModelPath) {
        m_startPendingOnReload = true;
        writeDetectionLog(QStringLiteral("model: freed while idle; reloading before listening"));
        m_transcriber->preloadModel(m_freedModelPath);
        // The indexes build while the model loads.
        if (m_indexesWanted)
            rebuildIndexes();
        return;
    }

    // Read anew at each start, so a value set through setLiveMinMatchConfidence lasts until the
    // next start unless the setting was saved as well.
    m_minMatchConfidence
            = settings.value(QStringLiteral("detection/minMatchConfidence"), 0.5).toDouble();

    resetMatchingState();
    m_songMode = false;
    if (m_transcriber)
        m_transcriber->setSongMode(false);
    resetLineHistories();
    m_stoppedAt = QDateTime();
    refreshLearnedLines();
    rebuildIndexes();
    buildVerseIndexes(false);
    // updateSpeechBias hands over nothing when the bias equals the last one. Without an empty key,
    // an unchanged library and live song would leave the call below without effect.
    m_speechBiasKey.clear();
    m_sceneTracker.reset();
    m_heardScene = AudioScene::idle;
    m_musicTurnHeld = false;
    m_readingHeardAt = QDateTime();
    // These counters, and the sound windows below, are fed from the capture thread. They are
    // emptied before the transcriber is started, so that the new period does not begin with sound
    // from the last one.
    m_sceneSecondsHeard.store(0);
    m_secondsSinceSpeech.store(0);
    m_speechRunsHeard.store(0);
    m_lastSecondsSpeech.store(0);
    // A song that is already up counts from now. The -1 says that no end of a line is known on the
    // audio clock, and false that no line of it has been heard yet.
    if (const Cue *live = m_engine ? m_live->liveCue() : nullptr;
        live && live->kind == CueKind::song)
        noteLiveSongHeard(live->id, -1, false);
    updateSpeechBias();
    m_lastSpeechLineAt = QDateTime();
    m_referenceTracker.reset();
    m_silentSinceMs.store(0);
    m_bandWindow.clear();
    m_levelWindow.clear();
    m_heldSound.clear();
    m_onFallbackInput = false;
    m_fallbackSilent = false;
    m_fallbackSinceMs = 0;

    if (m_transcriber) {
        // A missing or unloaded model does not end the start: m_modelFailed is set and the reason
        // sent out, then the transcriber is started and listening begins all the same. The path is
        // compared with m_loadedModelPath first, so the transcriber is asked only about a model
        // not yet known to be loaded.
        if (m_transcriber->needsModel()) {
            if (chosen.isEmpty()) {
                m_modelFailed = true;
                Q_EMIT transcriberUnavailable(QCoreApplication::translate(
                        "DetectionController",
                        "No detection model selected — choose one in Detection Settings."));
            } else if (chosen != m_loadedModelPath) {
                if (m_transcriber->isModelLoaded(chosen)) {
                    m_loadedModelPath = chosen;
                    m_freedModelPath.clear();
                    m_modelFailed = false;
                } else {
                    m_loadedModelPath.clear();
                    m_modelFailed = true;
                    Q_EMIT transcriberUnavailable(
                            QCoreApplication::translate("DetectionController",
                                                        "Couldn't load detection model: %1")
                                    .arg(chosen));
                }
            }
        }
        logDetectionInput();
        m_transcriber->start();
    }

    // Set before the lyric sound, Song Bank and song ear calls below, because the lyric sound
    // setting, for one, is applied according to whether detection listens.
    m_listening = true;
    m_idleSince = QDateTime();
    m_period.startedAt = now();
    m_period.lastWordsAt = QDateTime();
    m_period.dropTimes.clear();
    m_period.droppedBaseline = m_transcriber ? m_transcriber->droppedAudioCount() : 0;

    m_runningModelPath = chosen;
    resetLyricSoundState();
    applyLyricSoundSetting();
    loadSongBank();
    startSongEar();
    writeDetectionLog(QStringLiteral("started"));
    Q_EMIT listeningChanged(true);
}

void DetectionController::stop()
{
    stop(QStringLiteral("operator"));
}

void DetectionController::stop(const QString &reason)
{
    assertGuiThread();
    // Nothing has begun to listen yet, so there is no period to close. The signal is still sent,
    // to bring back a display that showed detection as active while the model loaded.
    if (m_startPendingOnReload) {
        m_startPendingOnReload = false;
        writeDetectionLog(
                QStringLiteral("start cancelled while the model reloaded (%1)").arg(reason));
        Q_EMIT listeningChanged(false);
        return;
    }
    if (!m_listening)
        return;

    m_lastLine.clear();
    m_acousticLockCue = -1;
    m_acousticLockSlide = -1;
    if (m_songRecognizer)
        m_songRecognizer->stopPolling();
    // The capture thread reads this pointer, so it is cleared before the transcribers are stopped
    // and blocks still arriving no longer go to the recogniser.
    m_recognizerFeed.store(nullptr);
    m_songEarStartPending = false;
    m_songEarResting = false;
    m_lastSpeechAt = QDateTime();
    stopTranscribers();
    resetLineHistories();
    startLessonReplayCheck();
    resetMatchingState();
    m_songMode = false;
    if (m_transcriber)
        m_transcriber->setSongMode(false);
    if (m_songEar)
        m_songEar->setSongMode(false);
    // Still true while the transcribers stop, so a handler run by that on this thread sees
    // listening as on. It must be false before applyLyricSoundSetting, which follows it.
    m_listening = false;
    // Both stamps hold the same instant but are kept apart: one times the freeing of the idle
    // model, the other the letting go of the indexes, and each can be cleared without the other.
    m_idleSince = now();
    m_stoppedAt = m_idleSince;
    resetLyricSoundState();
    applyLyricSoundSetting();

    m_period.startedAt = QDateTime();
    m_period.lastWordsAt = QDateTime();
    m_period.dropTimes.clear();
    m_period.droppedBaseline = m_transcriber ? m_transcriber->droppedAudioCount() : 0;
    m_period.matchValid = false;

    writeDetectionLog(QStringLiteral("stopped (%1)").arg(reason));
    // Sent after the period is cleared, so a slot that calls statusSnapshot() from here gets an
    // inactive status without a start time.
    Q_EMIT listeningChanged(false);
    Q_EMIT confidenceChanged(0);

    // The lost signal is taken back only if it had been given; a stop with a working microphone
    // sends nothing.
    if (m_micLost) {
        m_micLost = false;
        Q_EMIT micLostChanged(false);
    }
    m_fallbackSilent = false;
    m_silentSinceMs.store(0);
    m_onFallbackInput = false;
    m_fallbackSinceMs = 0;
}

// The four ways in differ only in the channel and timing they pass to ingestFrom. A default
// LineTiming stands for a line whose times are not known.
void DetectionController::ingest(const QString &line)
{
    ingestFrom(line, Channel::any, LineTiming());
}

void DetectionController::ingestSpeech(const QString &line)
{
    ingestFrom(line, Channel::speech, LineTiming());
}

void DetectionController::ingestSong(const QString &line)
{
    ingestFrom(line, Channel::song, LineTiming());
}

void DetectionController::ingestTimed(const QString &line, const qiv::LineTiming &timing)
{
    ingestFrom(line, Channel::any, timing);
}

// Meant to be called repeatedly, and not a plain read: it runs the fallback input check and takes
// the collected peak. One time `t` serves the whole snapshot, so its parts agree with each other.
DetectionStatus DetectionController::statusSnapshot()
{
    assertGuiThread();
    DetectionStatus status;
    const QDateTime t = now();
    status.active = m_listening || m_startPendingOnReload;
    status.demo = m_demoOn;
    status.onFallbackInput = m_listening && m_transcriber && m_transcriber->isOnFallbackInput();
    // Runs before fallbackSilent and micProblem are filled in, as it may change m_fallbackSilent.
    checkFallbackInput(t.toMSecsSinceEpoch(), status.onFallbackInput);
    status.fallbackSilent = m_listening && m_fallbackSilent;
    status.micProblem = m_listening && (m_micLost || m_fallbackSilent);
    status.modelPreparing = m_mainModelPreparing || m_songEarPreparing;
    status.modelFailed = m_modelFailed;
    if (m_listening) {
        const int dropped = (m_transcriber ? m_transcriber->droppedAudioCount() : 0)
                            + (m_songEar ? m_songEar->droppedAudioCount() : 0);
        status.recentDrops = m_period.recentDrops(dropped, t);
    }
    // The peak is renewed at most once a second. Polled every 250 ms, the first call takes it, the
    // calls at 250, 500 and 750 ms repeat it, and the one at 1000 ms takes the highest since. The
    // exchange with 0 makes a peak count once and loses none that the capture thread stores in
    // between.
    if (!m_peakTimer.isValid() || m_peakTimer.elapsed() >= 1000) {
        m_lastSecondPeak = m_statusPeak.exchange(0.0f);
        m_peakTimer.start(*m_clock);
    }
    status.level = m_listening ? m_lastSecondPeak : 0.0;
    status.startedAt = m_period.startedAt;
    status.lastWordsAt = m_period.lastWordsAt;
    // Zero means no silence is being timed, so silentSince is then left invalid.
    if (const qint64 silent = m_silentSinceMs.load(); m_listening && silent > 0)
        status.silentSince = QDateTime::fromMSecsSinceEpoch(silent, Qt::UTC);
    status.now = t;
    return status;
}

EngineHealth DetectionController::takeEngineHealth()
{
    return m_transcriber ? m_transcriber->takeHealth() : EngineHealth();
}

// On only while a scripture cue is live under the automatic or Bible focus, and passed on only
// when it changes. setFocus just stores the focus, so a new focus takes effect here at the next
// call.
void DetectionController::updateShortCommandFastPath()
{
    assertGuiThread();
    bool value = false;
    if (m_engine && (m_focus == Focus::automatic || m_focus == Focus::bible)) {
        const Cue *live = m_live->liveCue();
        value = live && live->kind == CueKind::scripture;
    }
    if (value == m_shortCommandFastPath)
        return;
    m_shortCommandFastPath = value;
    if (m_transcriber)
        m_transcriber->setShortCommandFastPath(value);
}

void DetectionController::moveLive(int cueIndex, int slideIndex)
{
    assertGuiThread();
    if (!m_engine)
        return;
    // A verse put up in place of a song made ready: that song is still the one to be sung.
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    const int live = m_live->cueIndex();
    // A step within the live cue leaves the record alone. Moving to anything but scripture forgets
    // it; moving from an unsung song to scripture writes it; moving from scripture to scripture
    // keeps it. With an unsung song at cue 4 and readings at 7 and 8, the moves 4 to 7 to 8 still
    // remember the song of cue 4.
    if (cueIndex >= 0 && cueIndex < cues.size() && cueIndex != live) {
        const Cue &to = cues.at(cueIndex);
        if (to.kind != CueKind::scripture)
            m_readySongDisplaced = ReadySongDisplaced();
        else if (live >= 0 && live < cues.size() && cues.at(live).kind == CueKind::song
                 && !m_songsSung.contains(cues.at(live).id))
            m_readySongDisplaced = {cues.at(live).id, 0, now(), -1, now()};
    }
    // A depth rather than a flag: if a slot of liveChanged makes another move through here, the
    // inner return does not mark the outer move as the operator's.
    ++m_ownMoveDepth;
    m_live->goLive(cueIndex, slideIndex);
    --m_ownMoveDepth;
}

// Runs for a live change made outside moveLive, whatever made it.
void DetectionController::onOperatorTake()
{
    // The operator's takes become lessons; detection's own moves are not lessons.
    if (m_ownMoveDepth > 0)
        return;
    // The operator's own choice overrides a song that was waiting to come back after a reading.
    m_readySongDisplaced = ReadySongDisplaced();
    againFromSongPutUp();
    // The slide scorer learns the dwell of the slide the operator left from this time.
    if (m_slideScorer)
        m_slideScorer->pendingTake = double(now().toMSecsSinceEpoch()) / 1000.0;
    noteTakeForSongLessons();
    learnScriptureFromTake();
    QString liveCueId;
    if (m_engine) {
        if (const Cue *live = m_live->liveCue())
            liveCueId = live->id;
    }
    m_autoMoveUndo->operatorTook(liveCueId);
}

void DetectionController::againFromSongPutUp()
{
    if (!m_engine)
        return;
    const QList<Cue> &cues = m_engine->runningOrder().cues();
    const int live = m_live->cueIndex();
    if (live < 0 || live >= cues.size() || cues.at(live).kind != CueKind::song)
        return;
    // The stretch of music of the song that was up ends here: a last song counted sung by it
    // alone counts before the plan is looked at, and the music playing on from it into the next
    // service does not count it sung again afterwards.
    noteMusicWhileLive();
    // A slide of the song sung last, put up by hand, is that song going on.
    if (!m_songsSung.isEmpty() && m_songsSung.constLast() == cues.at(live).id)
        return;
    // A song sung before, put up again by the operator once the plan's last song was sung: the
    // service begins again from it (a second service with listening left on), and the songs
    // from it on are to be sung again, a song passed over in the first among them. Before the
    // plan's last song, it is a song sung again on the way, and the plan goes on as it was.
    int lastSong = -1;
    for (int i = 0; i < cues.size(); ++i) {
        if (cues.at(i).kind == CueKind::song)
            lastSong = i;
    }
    // With songs A, B and C planned and A and C sung, putting up A passes all the tests: A was
    // sung, and so was C, the plan's last. Had C not been sung, or were it B that is put up, this
    // returns and the record stays.
    if (!m_songsSung.contains(cues.at(live).id) || lastSong < 0
        || !m_songsSung.contains(cues.at(lastSong).id))
        return;
    // What the room sang under them the first time (lines of no song while one was up) tells
    // nothing of how they are heard now.
    for (int i = live; i < cues.size(); ++i) {
        // Songs before the live one keep their place among those sung: after A, B and C, putting
        // up B makes B and C unsung and leaves A. For a song that was passed over, the removal
        // changes nothing but its count of unfit lines.
        if (cues.at(i).kind != CueKind::song)
            continue;
        m_songsSung.removeAll(cues.at(i).id);
        m_unfitWhileLive.remove(cues.at(i).id);
    }
    writeDetectionLog(QStringLiteral("song-id: '%1' put up again once the plan's last song was "
                                     "sung: it and the songs after it are to be sung again")
                              .arg(cues.at(live).title));
}

// The remembered start holds only while exactly that cue and slide are live; the first change to
// another slide, whoever makes it, clears both values.
void DetectionController::checkSongStart()
{
    if (!m_engine || m_songStartCue < 0)
        return;
    if (m_live->cueIndex() != m_songStartCue || m_live->slideIndex() != m_songStartSlide) {
        m_songStartCue = -1;
        m_songStartSlide = -1;
    }
}

// The setting is read for each record, so switching it takes effect with the next heard line,
// without a restart.
void DetectionController::writeDiagnostics(const QString &heard, const QString &body)
{
    if (!QSettings().value(QStringLiteral("detection/diagnostics"), false).toBool())
        return;
    appendDiagnosticsRecord(heard, body);
}

// A negative cue index means no match, and the scores are then left out. Otherwise cue 2, slide 3
// with 0.734 against 0.5 and no move reads "match: cue 2 slide 3  confidence 0.734 (threshold
// 0.500) -> no jump".
void DetectionController::writeMatchDiagnostics(const QString &heard, const LyricMatch &match,
                                                double threshold, bool jumped)
{
    QString body;
    if (match.cueIndex < 0)
        body = QStringLiteral("    match: none\n");
    else
        body = QLatin1String("    match: cue ") + QString::number(match.cueIndex)
               + QLatin1String(" slide ") + QString::number(match.slideIndex)
               + QStringLiteral("  confidence %1 (threshold %2) -> %3")
                         .arg(QString::number(match.confidence, 'f', 3),
                              QString::number(threshold, 'f', 3),
                              jumped ? QStringLiteral("JUMPED") : QStringLiteral("no jump"))
               + QLatin1Char('\n');
    writeDiagnostics(heard, body);
}

// There are no heard words for an acoustic match, so a fixed label takes their place in the
// record. An empty verdict is written as "no match".
void DetectionController::writeAcousticDiagnostics(const IdentifyTrace &trace)
{
    const QString body
            = QStringLiteral(
                      "    acoustic: landmarks %1  best %2  runnerUp %3  concentration %4  -> %5\n")
                      .arg(QString::number(trace.landmarks), QString::number(trace.best),
                           QString::number(trace.runnerUp),
                           QString::number(trace.concentration, 'f', 2),
                           trace.verdict.isEmpty() ? QStringLiteral("no match") : trace.verdict);
    writeDiagnostics(QStringLiteral("(acoustic window)"), body);
}

void DetectionController::writeReferenceDiagnostics(const QString &heard, const QString &reference,
                                                    const QString &outcome)
{
    writeDiagnostics(heard, QStringLiteral("    reference: %1 -> %2\n").arg(reference, outcome));
}

} // namespace qiv
