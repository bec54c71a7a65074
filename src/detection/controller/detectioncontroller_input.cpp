// Captured audio and the health of the input: silent runs, the level and band windows, the
// one-time input check, lost capture, the silent fallback input, and the battery saver.

#include "speech/audiogatesettings.h"
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "detection/lyricsound/lyricsoundlistener.h"
#include "detection/songid/songrecognizer.h"
#include "speech/detectioninput.h"
#include "speech/transcriber.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <bit>
#include <cmath>

namespace qiv {

namespace {

QString readSysText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.read(256)).trimmed();
}

void raiseTo(std::atomic<float> &slot, float peak)
{
    float seen = slot.load(std::memory_order_relaxed);
    while (peak > seen && !slot.compare_exchange_weak(seen, peak, std::memory_order_relaxed)) {
    }
}

// A stretch of speech: this many of the last five seconds heard as speech.
constexpr int kSpeechStretchSeconds = 3;
constexpr unsigned kSpeechStretchWindow = 0x1f;

} // namespace

void DetectionController::onAudioCaptured(const std::vector<float> &block)
{
    // Runs on the capture thread: atomics, the windows under their own mutexes, the
    // recogniser's locked ring and the installed sink and tap only.
    float peak = 0;
    for (float sample : block)
        peak = std::max(peak, std::fabs(sample));
    const qint64 t = now().toMSecsSinceEpoch();
    if (peak < 0.000001f) {
        qint64 expected = 0;
        m_silentSinceMs.compare_exchange_strong(expected, t);
    } else {
        m_silentSinceMs.store(0);
    }
    m_bandWindow.add(block, 16000);
    for (const AudioSceneFrame &second : m_levelWindow.add(block)) {
        if (second.scene != AudioScene::idle)
            m_sceneSecondsHeard.fetch_add(1, std::memory_order_relaxed);
        const bool speech = second.scene == AudioScene::churchSpeech;
        if (speech)
            m_secondsSinceSpeech.store(0, std::memory_order_relaxed);
        else
            m_secondsSinceSpeech.fetch_add(1, std::memory_order_relaxed);
        const unsigned before = m_lastSecondsSpeech.load(std::memory_order_relaxed);
        const unsigned last = ((before << 1) | (speech ? 1u : 0u)) & kSpeechStretchWindow;
        m_lastSecondsSpeech.store(last, std::memory_order_relaxed);
        if (std::popcount(last) >= kSpeechStretchSeconds && std::popcount(before) < kSpeechStretchSeconds)
            m_speechRunsHeard.fetch_add(1, std::memory_order_relaxed);
        const AudioSceneTransition change = m_sceneTracker.push(second);
        if (change.changed && change.to != AudioScene::idle)
            QMetaObject::invokeMethod(
                    this, [this, to = change.to] { onHeardSceneChanged(to); },
                    Qt::QueuedConnection);
    }
    raiseTo(m_statusPeak, peak);
    raiseTo(m_meterPeak, peak);
    // A slide end waiting for its last note: on once the note has died away or a second of
    // audio has passed.
    if (const int frames = m_heldSound.add(block); frames > 0 && m_slideEndWaiting.load()) {
        const int left = m_slideEndFramesLeft.fetch_sub(frames) - frames;
        if ((!m_heldSound.held() || left <= 0) && m_slideEndWaiting.exchange(false))
            QMetaObject::invokeMethod(
                    this, [this] { endSlideEndWait(); }, Qt::QueuedConnection);
    }

    if (SongRecognizer *recognizer = m_recognizerFeed.load())
        recognizer->feedAudio(block, 16000);
    // Made at construction and joined only after the capture threads: safe to read here.
    if (m_lyricSoundListener)
        m_lyricSoundListener->pushAudio(block.data(), block.size(), 16000);
    if (m_inputCheckWired.load() && !m_inputChecked.load())
        QMetaObject::invokeMethod(
                this, [this, peak] { reportInputCheck(peak); }, Qt::QueuedConnection);
    if (m_capturedAudioSink)
        m_capturedAudioSink(block);
    std::lock_guard lock(m_audioTapMutex);
    if (m_audioTap)
        m_audioTap(block.data(), block.size());
}

void DetectionController::wireAudioToRecognizer()
{
    assertGuiThread();
    m_inputCheckPeak = 0;
    m_inputChecked.store(false);
    m_inputCheckClock.start(*m_clock);
    m_bandWindow.clear();
    m_levelWindow.clear();
    if (m_songRecognizer && m_transcriber && !m_audioWiredToRecognizer) {
        m_audioWiredToRecognizer = true;
        m_inputCheckWired.store(true);
        writeDetectionLog(QStringLiteral("acoustic: audio wired to the recogniser"));
    }
}

void DetectionController::logDetectionInput()
{
    writeDetectionLog(QStringLiteral("input: listening to ") + detectionInputDescription());
}

void DetectionController::reportInputCheck(float peak)
{
    if (m_inputChecked.load())
        return;
    m_inputCheckPeak = std::max(m_inputCheckPeak, peak);
    if (m_inputCheckClock.isValid() && m_inputCheckClock.elapsed() < 3000)
        return;
    m_inputChecked.store(true);
    QSettings settings;
    const float floor = readAudioGateLevels(settings).first;
    if (floor > m_inputCheckPeak)
        writeDetectionLog(QStringLiteral("input: SILENT -- peak %1 over 3s is below the silence "
                                         "floor %2. The microphone is connected and delivering "
                                         "samples; there is no sound in them.")
                                  .arg(QString::number(m_inputCheckPeak, 'f', 5),
                                       QString::number(floor, 'g', 6)));
    else
        writeDetectionLog(QStringLiteral("input: live -- peak %1 over 3s (floor %2)")
                                  .arg(QString::number(m_inputCheckPeak, 'f', 5),
                                       QString::number(floor, 'g', 6)));
}

void DetectionController::setMicLost(bool lost, const QString &why)
{
    if (lost == m_micLost)
        return;
    m_micLost = lost;
    if (lost) {
        writeDetectionLog(
                QStringLiteral("capture lost: %1 -- listening stopped until the microphone returns")
                        .arg(why));
        Q_EMIT confidenceChanged(0);
    } else if (m_listening) {
        writeDetectionLog(QStringLiteral("capture recovered, listening again"));
    }
    Q_EMIT micLostChanged(lost);
}

void DetectionController::checkFallbackInput(qint64 t, bool onFallback)
{
    bool silent = false;
    bool back = false;
    if (onFallback) {
        if (!m_onFallbackInput)
            m_fallbackSinceMs = t;
        m_onFallbackInput = true;
        const qint64 silentSince = m_silentSinceMs.load();
        silent = silentSince >= 1 && t - std::max(silentSince, m_fallbackSinceMs) > 1999;
    } else {
        back = m_onFallbackInput;
        m_onFallbackInput = false;
    }
    if (silent != m_fallbackSilent) {
        m_fallbackSilent = silent;
        writeDetectionLog(silent ? QStringLiteral("input: the fallback input has delivered pure "
                                                  "silence for 2s -- treated as a lost microphone")
                                 : QStringLiteral("input: the fallback input hears sound again"));
        if (silent)
            Q_EMIT confidenceChanged(0);
    }
    if (back && m_listening) {
        writeDetectionLog(QStringLiteral("input: capture is back on the chosen input"));
        Q_EMIT chosenInputBack();
    }
}

DetectionController::PowerStatus DetectionController::readPowerStatus(const QString &sysRoot)
{
    PowerStatus status;
    const QDir supplies(sysRoot + QStringLiteral("/class/power_supply"));
    if (!supplies.exists()) {
        status.text = QStringLiteral("power status unavailable");
        return status;
    }
    // On battery only when the machine has a mains supply and none of them is online.
    bool hasMains = false;
    bool mainsOnline = false;
    const QStringList names = supplies.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QString &name : names) {
        const QString folder = supplies.filePath(name);
        if (readSysText(folder + QStringLiteral("/type")) != QLatin1String("Mains"))
            continue;
        hasMains = true;
        mainsOnline |= readSysText(folder + QStringLiteral("/online")) == QLatin1String("1");
    }
    const bool onBattery = hasMains && !mainsOnline;
    status.constrained = readSysText(sysRoot + QStringLiteral("/firmware/acpi/platform_profile"))
                         == QLatin1String("low-power");
    status.text = QStringLiteral("battery saver %1, %2")
                          .arg(status.constrained ? QStringLiteral("on") : QStringLiteral("off"),
                               onBattery ? QStringLiteral("on battery")
                                         : QStringLiteral("on mains"));
    return status;
}

void DetectionController::setPowerState()
{
    const PowerStatus status = readPowerStatus(m_sysRoot);
    if (status.constrained == m_powerConstrained)
        return;
    m_powerConstrained = status.constrained;
    writeDetectionLog(QStringLiteral("power: %1 -> %2")
                              .arg(status.text,
                                   m_powerConstrained
                                           ? QStringLiteral("CONSTRAINED: longer whisper step, "
                                                            "no re-decodes")
                                           : QStringLiteral("normal")));
    if (m_transcriber)
        m_transcriber->setPowerConstrained(m_powerConstrained);
    if (m_songEar)
        m_songEar->setPowerConstrained(m_powerConstrained);
}

} // namespace qiv
