/*
 * Turns captured or fed audio into timed text lines, with the work split over threads. Chunks
 * queued by feedAudio are taken by the processing thread, which converts them, keeps the newest
 * window and decides when a pass is due. startPass then hands a copy of that window to a
 * short-lived pass thread, which decodes it and emits the line. At most one pass runs at a time,
 * tracked by m_passRunning under m_passMutex; statistics and models have mutexes of their own.
 * start does nothing until isModelLoaded has activated a model.
 */
#include "speech/whispercpptranscriber.h"

#include "speech/audiocapture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <chrono>
#include <cmath>

#include <pthread.h>
#include <utility>

namespace qiv {

namespace {

constexpr int kRate = 16000;
constexpr size_t kWindowSamples = 88000; // 5.5 s
constexpr size_t kRingSize = 10;

// Linux takes at most 15 characters here and leaves the name unchanged for a longer one;
// "qiv-speech-load" just fits.
void nameThread(const char *name)
{
    pthread_setname_np(pthread_self(), name);
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

WhisperCppTranscriber::WhisperCppTranscriber(QObject *parent)
    : WhisperCppTranscriber(Options(), parent)
{ }

WhisperCppTranscriber::WhisperCppTranscriber(const Options &options, QObject *parent)
    : WhisperCppTranscriber(options, Backend(), parent)
{ }

WhisperCppTranscriber::WhisperCppTranscriber(const Options &options, const Backend &backend,
                                             QObject *parent)
    : Transcriber(parent)
    , m_options(options)
    , m_loader(backend.loader)
    , m_captureAudio(backend.captureAudio)
    , m_decodeClock(backend.decodeClock ? backend.decodeClock : &Clock::system())
{ }

WhisperCppTranscriber::~WhisperCppTranscriber()
{
    // Goes first because the processing thread is what assigns m_passThread; joining that while
    // chunks were still being handled would race with startPass.
    stop();
    // A pass in flight uses this object until it has emitted its line: wait for it.
    if (m_passThread.joinable())
        m_passThread.join();
    joinLoadThread();
    // Closing the capture may run queued events: it goes while this object is whole.
    delete std::exchange(m_capture, nullptr);
}

EngineHealth WhisperCppTranscriber::takeHealth()
{
    // Reading clears the sums, so each report covers the time since the previous call. rtf is
    // audio time over decode time: 4 s steps decoded in 1 s each give 4, and 0 means nothing was
    // decoded.
    std::lock_guard lock(m_statsMutex);
    EngineHealth health;
    health.rtf = m_sumDecodeSeconds > 0 ? m_sumStepSeconds / m_sumDecodeSeconds : 0;
    health.drops = m_drops;
    health.activity = m_activity;
    m_sumStepSeconds = 0;
    m_sumDecodeSeconds = 0;
    m_drops = 0;
    m_activity = 0;
    return health;
}

double WhisperCppTranscriber::recentSpeed()
{
    // Unlike takeHealth this clears nothing: it looks at the latest ten passes at most, and
    // answers 0 until five have been timed.
    std::lock_guard lock(m_statsMutex);
    if (m_speedRing.size() < 5)
        return 0;
    double step = 0;
    double decode = 0;
    for (const auto &[s, d] : m_speedRing) {
        step += s;
        decode += d;
    }
    return decode > 0 ? step / decode : 0;
}

bool WhisperCppTranscriber::isOnFallbackInput()
{
    return m_capture && m_capture->isOnFallbackInput();
}

void WhisperCppTranscriber::setRestSeconds(double seconds)
{
    std::lock_guard lock(m_statsMutex);
    // Negative and NaN values become exactly 0, which processChunk compares against to allow early
    // passes.
    m_cadence.restSeconds = seconds > 0 ? seconds : 0;
}

void WhisperCppTranscriber::setPowerConstrained(bool on)
{
    std::lock_guard lock(m_statsMutex);
    m_cadence.constrained = on;
}

// Models

void WhisperCppTranscriber::joinLoadThread()
{
    if (m_loadThread.joinable())
        m_loadThread.join();
}

void WhisperCppTranscriber::markModelActivated()
{
    // Old timings describe another model and would set the wrong step. isModelLoaded may call this
    // with m_modelMutex held, so code that holds m_statsMutex must not take m_modelMutex.
    std::lock_guard lock(m_statsMutex);
    m_cadence.recentDecodeSeconds.clear();
    m_skipNextTiming = true;
}

void WhisperCppTranscriber::preloadModel(const QString &modelPath)
{
    {
        std::lock_guard lock(m_modelMutex);
        if (m_active)
            return;
    }
    // A finished load thread stays joinable until isModelLoaded or unloadModel joins it, so a
    // second preload before that is ignored. Assigning over a joinable std::thread would end the
    // program.
    if (m_loadThread.joinable() || modelPath.isEmpty())
        return;
    Q_EMIT modelPreparing(true);
    m_loadThread = std::thread([this, modelPath] {
        nameThread("qiv-speech-load");
        const auto started = std::chrono::steady_clock::now();
        std::shared_ptr<SpeechDecoder> model = m_loader ? m_loader(modelPath) : nullptr;
        const bool ok = model != nullptr;
        {
            // The result is stored before the signals go out, so a receiver that calls
            // isModelLoaded finds it. A failed load stores a null model along with its path.
            std::lock_guard lock(m_modelMutex);
            m_preloaded = std::move(model);
            m_preloadedPath = modelPath;
        }
        Q_EMIT modelPreloaded(ok, secondsSince(started));
        Q_EMIT modelPreparing(false);
    });
}

// More than a query: it makes the model at modelPath the active one, waiting for a running preload
// and otherwise loading on the calling thread. A preload for another path is thrown away.
bool WhisperCppTranscriber::isModelLoaded(const QString &modelPath)
{
    joinLoadThread();
    std::unique_lock lock(m_modelMutex);
    if (m_preloaded && m_preloadedPath == modelPath) {
        m_active = std::move(m_preloaded);
        m_activePath = modelPath;
        m_preloaded.reset();
        m_preloadedPath.clear();
        markModelActivated();
        return true;
    }
    // The old models are released before the new one loads, so that both need not fit in memory.
    // The lock is open during the load; a pass started meanwhile gets a null model and yields no
    // text.
    m_preloaded.reset();
    m_preloadedPath.clear();
    m_active.reset();
    lock.unlock();

    std::shared_ptr<SpeechDecoder> model = m_loader ? m_loader(modelPath) : nullptr;
    if (!model) {
        qWarning("speech: could not load the speech model %s", qUtf8Printable(modelPath));
        return false;
    }
    lock.lock();
    m_active = std::move(model);
    m_activePath = modelPath;
    lock.unlock();
    markModelActivated();
    return true;
}

void WhisperCppTranscriber::unloadModel()
{
    // Does nothing while running, or when a pass is still busy after 15 s; the model then stays
    // active.
    if (m_running || !waitPassIdle(15000))
        return;
    joinLoadThread();
    std::lock_guard lock(m_modelMutex);
    m_preloaded.reset();
    m_preloadedPath.clear();
    m_active.reset();
}

QString WhisperCppTranscriber::engineName()
{
    std::lock_guard lock(m_modelMutex);
    if (!m_active)
        return QCoreApplication::translate("WhisperCppTranscriber", "Whisper (no model loaded)");
    return QCoreApplication::translate("WhisperCppTranscriber", "Whisper: %1")
            .arg(QFileInfo(m_activePath).fileName());
}

bool WhisperCppTranscriber::waitPassIdle(int ms)
{
    // The flag is cleared only after a pass has emitted its line, so true also means that line is
    // out.
    std::unique_lock lock(m_passMutex);
    return m_passCondition.wait_for(lock, std::chrono::milliseconds(ms),
                                    [this] { return !m_passRunning; });
}

// Start and stop

void WhisperCppTranscriber::start()
{
    if (m_running)
        return;
    {
        std::lock_guard lock(m_modelMutex);
        if (!m_active)
            return;
    }
    if (m_captureAudio && !m_capture)
        m_capture = m_audio.makeCapture(this, m_options.followDetectionInput);

    // These fields belong to the processing thread, so they are set up before m_audio.start
    // launches the loop.
    m_sceneTracker.reset();
    m_sceneClassifier.clear();
    m_sceneDiagnostics.store(
            QSettings().value(QStringLiteral("detection/diagnostics"), false).toBool());
    const float floor = m_options.gateFromSettings ? readAudioGateSettings().silenceFloor
                                                   : m_options.gate.silenceFloor;
    m_sceneClassifier.silenceThreshold = floor;
    m_loudnessThreshold = floor;
    m_fastPathSeen = m_shortCommandFastPath.load();

    // A new number makes processChunk drop what was left from the previous run, as a new capture
    // does.
    if (!m_captureAudio)
        ++m_captureNumber;
    m_audio.start("qiv-speech-proc", [this] { processLoop(); });
    m_running = true;
    if (m_capture && !m_capture->start())
        stop();
}

void WhisperCppTranscriber::stop()
{
    // A pass already decoding is not waited for, so its line can still arrive after stop returns.
    m_audio.stop();
    if (m_capture)
        m_capture->stop();
    m_running = false;
}

// Processing thread

void WhisperCppTranscriber::feedAudio(const QByteArray &bytes, int sampleRate, int channelCount,
                                      QAudioFormat::SampleFormat sampleFormat,
                                      const ChannelList &channels)
{
    const quint64 number
            = m_captureAudio && m_capture ? m_capture->captureNumber() : m_captureNumber.load();
    m_audio.push({bytes, sampleRate, channelCount, sampleFormat, channels, number});
}

void WhisperCppTranscriber::processLoop()
{
    std::deque<CapturedChunk> chunks;
    while (m_audio.take(chunks)) {
        for (const CapturedChunk &chunk : chunks)
            processChunk(chunk);
        chunks.clear();
        m_audio.done();
    }
}

void WhisperCppTranscriber::processChunk(const CapturedChunk &chunk)
{
    // A window must not join audio from two captures. m_totalSamples is kept, so line times go on
    // rising and stay comparable with m_lastWindowEnd.
    if (chunk.captureNumber != m_lastCaptureNumber) {
        m_lastCaptureNumber = chunk.captureNumber;
        m_pending.clear();
        m_converter.reset();
        m_samplesSincePass = 0;
        m_droppedEnergy = 0;
        m_burst.reset();
        m_pendingBurst.reset();
    }

    std::vector<float> samples = m_converter.convert(
            chunk.bytes, chunk.sampleRate, chunk.channelCount, chunk.sampleFormat, chunk.channels);
    if (samples.empty())
        return;
    const qint64 count = qint64(samples.size());
    m_pending.insert(m_pending.end(), samples.begin(), samples.end());
    m_totalSamples += count;

    const bool fastPath = m_shortCommandFastPath.load();
    if (fastPath != m_fastPathSeen) {
        m_fastPathSeen = fastPath;
        m_burst.reset();
        m_pendingBurst.reset();
    }
    if (fastPath)
        m_burst.run(samples, m_totalSamples, m_loudnessThreshold, &m_pendingBurst);
    // A burst is reported only after the quiet that follows it, and a pass may have started in
    // between. If that window reached the burst's end, an early pass would decode the same words
    // again.
    if (m_pendingBurst && m_lastWindowEnd.load() >= m_pendingBurst->end)
        m_pendingBurst.reset();

    if (m_sceneDiagnostics.load()) {
        for (const AudioSceneFrame &frame : m_sceneClassifier.feed(samples)) {
            const AudioSceneTransition change = m_sceneTracker.push(frame);
            if (change.changed)
                Q_EMIT audioStateChanged(describeSceneTransition(change));
        }
    }

    m_samplesSincePass += count;
    // Trims to the newest window and sums the energy of only those removed samples that no pass
    // has seen. With 89600 pending, 1600 go: if 88800 arrived since the last pass, samples 800 to
    // 1599 count as lost; if 1600 arrived, none do.
    if (m_pending.size() > kWindowSamples) {
        const size_t size = m_pending.size();
        const size_t excess = size - kWindowSamples;
        const size_t undecodedFrom
                = m_samplesSincePass >= qint64(size) ? 0 : size - size_t(m_samplesSincePass);
        for (size_t i = undecodedFrom; i < excess; ++i)
            m_droppedEnergy += double(m_pending[i]) * m_pending[i];
        m_pending.erase(m_pending.begin(), m_pending.begin() + std::ptrdiff_t(excess));
    }

    // The samples are moved away here, so everything that reads them has to come earlier.
    Q_EMIT audioCaptured(std::move(samples));

    double step = 0;
    double fastMinimum = 0;
    bool fastAllowed = false;
    {
        std::lock_guard lock(m_statsMutex);
        step = m_cadence.stepSeconds;
        if (m_cadence.constrained)
            step = std::max(m_cadence.windowSeconds, m_cadence.stepSeconds);
        if (m_cadence.restSeconds > step)
            step = m_cadence.restSeconds;
        const size_t n = m_cadence.recentDecodeSeconds.size();
        if (n >= 5) {
            std::vector<double> sorted(m_cadence.recentDecodeSeconds.begin(),
                                       m_cadence.recentDecodeSeconds.end());
            std::sort(sorted.begin(), sorted.end());
            // Index of the 90th percentile: with 10 timings the ninth smallest, with 5 the
            // largest.
            const size_t at = std::min(size_t(std::ceil(0.9 * double(n))), n) - 1;
            const double p90 = sorted[at];
            // Keeps decoding from falling behind. With a 4 s step, a 5.5 s window and a p90 of 3
            // s, the candidates are 4, 3.2 and 5, so the step is 5 s; a p90 of 6 s gives 6.2 s.
            step = std::max({step, p90 + 0.2, std::min(m_cadence.windowSeconds, p90 / 0.6)});
            fastMinimum = p90 + 0.2;
        }
        fastMinimum = std::max(fastMinimum, 1.0);
        fastAllowed = !m_cadence.constrained && m_cadence.restSeconds == 0;
    }

    // The regular step is tested first; a 4 s step means 64000 samples. An early pass also needs a
    // finished burst, a full window and at least a second of new audio.
    if (double(m_samplesSincePass) >= step * kRate)
        startPass(false);
    else if (m_pendingBurst && fastAllowed && m_pending.size() >= kWindowSamples
             && double(m_samplesSincePass) >= fastMinimum * kRate)
        startPass(true);
}

void WhisperCppTranscriber::BurstDetector::run(const std::vector<float> &samples,
                                               qint64 totalSamples, float threshold,
                                               std::optional<Burst> *pending)
{
    constexpr size_t frameSamples = 480; // 30 ms
    // Time of the first sample not yet framed, counting the partial frame kept from the last call.
    // With 16000 samples in total, 1600 of them new and 160 left over, t is 1 - 0.11 = 0.89 s.
    t = double(totalSamples) / kRate - double(frame.size() + samples.size()) / kRate;
    for (const float s : samples) {
        frame.push_back(s);
        if (frame.size() < frameSamples)
            continue;
        double sum = 0;
        for (const float v : frame)
            sum += double(v) * v;
        const double rms = std::sqrt(sum / double(frameSamples));
        frame.clear();
        const double frameStart = t;
        const double frameEnd = t + 0.03;
        t += 0.03;
        if (rms >= threshold) {
            if (!inBurst) {
                inBurst = true;
                burstStart = frameStart;
                silenceBefore = silence;
                sumSquares = 0;
                loudFrames = 0;
            }
            sumSquares += rms * rms;
            ++loudFrames;
            burstEnd = frameEnd;
            silence = 0;
            continue;
        }
        silence += 0.03;
        // Gaps under 0.35 s stay inside the burst, so twelve quiet frames end it. Speech from 12.0
        // to 12.9 s after a second of quiet is reported at about 13.26 s. The initial silence of
        // 10 lets the first burst qualify, and a later burst replaces one still pending.
        if (inBurst && silence >= 0.35) {
            inBurst = false;
            const double length = burstEnd - burstStart;
            if (silenceBefore >= 0.5 && length >= 0.3 && length <= 2.5)
                *pending = Burst{burstStart, burstEnd,
                                 std::sqrt(sumSquares / double(std::max(loudFrames, 1)))};
        }
    }
}

// Passes

void WhisperCppTranscriber::startPass(bool fast)
{
    // Both early returns leave the counters alone, so the next chunk tries again and the backlog
    // keeps growing.
    if (m_pending.size() < size_t(kRate))
        return;
    {
        std::lock_guard lock(m_passMutex);
        if (m_passRunning)
            return;
    }
    // The previous pass has cleared its flag and is ending; reclaim its thread.
    if (m_passThread.joinable())
        m_passThread.join();

    // A copy, since m_pending stays for the next window: with a 4 s step, neighbouring windows
    // share 1.5 s.
    std::vector<float> window = m_pending;
    const double windowEnd = double(m_totalSamples) / kRate;
    const double windowStart = windowEnd - double(window.size()) / kRate;
    m_lastWindowEnd.store(windowEnd);
    const std::optional<Burst> burst = m_pendingBurst;
    m_pendingBurst.reset();
    const qint64 sincePass = m_samplesSincePass;
    const double droppedEnergy = m_droppedEnergy;
    // Cleared before the gate is asked, so a window refused as too quiet still uses up its step.
    m_samplesSincePass = 0;
    m_droppedEnergy = 0;

    const AudioGateSettings gate
            = m_options.gateFromSettings ? readAudioGateSettings() : m_options.gate;

    // After 120000 new samples, 32000 never reached a decoder. That counts as one drop if the lost
    // part lasts at least half a second and is no quieter than the silence floor.
    if (sincePass > qint64(kWindowSamples)) {
        const qint64 dropped = sincePass - qint64(kWindowSamples);
        if (dropped >= 8000 && std::sqrt(droppedEnergy / double(dropped)) >= gate.silenceFloor) {
            {
                std::lock_guard lock(m_statsMutex);
                ++m_drops;
            }
            m_droppedAudioCount.fetch_add(1);
        }
    }

    // A short word is diluted by the quiet around it: 0.5 s at 0.02 in an otherwise silent window
    // averages about 0.006. An early pass therefore uses the burst's own level when that is
    // higher.
    float level = rmsLevel(window);
    if (fast && burst)
        level = std::max(level, float(burst->rms));
    if (!passesAudioGate(gate, window, level, kRate))
        return;

    std::shared_ptr<SpeechDecoder> model;
    {
        std::lock_guard lock(m_modelMutex);
        model = m_active;
    }
    {
        // Set before the thread exists, so waitPassIdle cannot see an idle moment in between. Only
        // the processing thread sets it, which keeps the earlier check valid.
        std::lock_guard lock(m_passMutex);
        m_passRunning = true;
    }
    m_passThread = std::thread(
            [this, window = std::move(window), windowStart, windowEnd, model]() mutable {
                nameThread("qiv-speech-pass");
                runPass(std::move(window), windowStart, windowEnd, std::move(model));
            });
}

void WhisperCppTranscriber::runPass(std::vector<float> window, double windowStart, double windowEnd,
                                    std::shared_ptr<SpeechDecoder> model)
{
    const double started = m_decodeClock->monotonicSeconds();
    QList<TimedText> segments;
    const QString text = transcribeWindow(window, model.get(), &segments);
    const double decodeSeconds = m_decodeClock->monotonicSeconds() - started;
    // Released before the flag is cleared, so that once waitPassIdle succeeds this pass no longer
    // keeps the model in memory.
    model.reset();

    {
        std::lock_guard lock(m_statsMutex);
        m_sumStepSeconds += m_cadence.stepSeconds;
        m_sumDecodeSeconds += decodeSeconds;
        ++m_activity;
        m_speedRing.emplace_back(m_cadence.stepSeconds, decodeSeconds);
        while (m_speedRing.size() > kRingSize)
            m_speedRing.pop_front();
        if (std::isfinite(decodeSeconds) && decodeSeconds >= 0) {
            // The first decode after a model change is left out of the cadence, though it still
            // counts in the sums above.
            if (m_skipNextTiming) {
                m_skipNextTiming = false;
            } else {
                m_cadence.recentDecodeSeconds.push_back(decodeSeconds);
                while (m_cadence.recentDecodeSeconds.size() > kRingSize)
                    m_cadence.recentDecodeSeconds.pop_front();
            }
        }
    }

    if (!text.isEmpty()) {
        LineTiming timing;
        timing.start = windowStart;
        timing.end = windowEnd;
        // Segment times count from the window's start: 1.2 s in a window starting at 10.5 s
        // becomes 11.7 s. The timing is emitted before the text it belongs to.
        for (TimedText segment : std::as_const(segments)) {
            segment.start += windowStart;
            segment.end += windowStart;
            timing.segments.append(segment);
        }
        Q_EMIT finalTiming(timing);
        Q_EMIT finalText(text);
    }

    {
        std::lock_guard lock(m_passMutex);
        m_passRunning = false;
    }
    m_passCondition.notify_all();
}

QString WhisperCppTranscriber::transcribeWindow(const std::vector<float> &window,
                                                SpeechDecoder *model, QList<TimedText> *segments)
{
    if (!model || window.empty())
        return {};
    QString source = m_options.language.toLower();
    if (source.isEmpty())
        source = QSettings().value(QStringLiteral("detection/language")).toString().toLower();

    SpeechDecoder::Request request;
    request.language = QStringLiteral("en");
    // An English-only model is given "en" whatever is configured. A regional code keeps its first
    // part, so "pt-br" becomes "pt", while "auto" passes through.
    if (model->isMultilingual() && !source.isEmpty())
        request.language
                = source == QLatin1String("auto") ? source : source.section(QLatin1Char('-'), 0, 0);
    // hardware_concurrency may return 0, hence the lower bound of 1.
    request.threads = std::max(1, int(std::thread::hardware_concurrency() / 2));
    if (m_options.promptWithPreviousText) {
        std::lock_guard lock(m_passMutex);
        request.prompt = m_lastFinalText.right(160);
    }

    QList<SpeechDecoder::Segment> decoded;
    // A failed decode gives empty text: runPass emits no line but still records the time spent.
    if (!model->decode(window, request, &decoded))
        return {};
    QString text;
    for (const SpeechDecoder::Segment &segment : std::as_const(decoded)) {
        text += segment.text;
        const QString trimmed = segment.text.trimmed();
        if (!trimmed.isEmpty())
            segments->append(TimedText{trimmed, segment.start, segment.end});
    }
    text = text.trimmed();
    // Empty results keep the previous line as the prompt for the next pass.
    if (!text.isEmpty()) {
        std::lock_guard lock(m_passMutex);
        m_lastFinalText = text;
    }
    return text;
}

} // namespace qiv
