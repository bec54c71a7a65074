#include "audio/programaudiomix.h"

#include "audio/audioengine.h"
#include "audio/audiorouter.h"
#include "audio/mediadecoder.h"

#include <QAudioBuffer>
#include <QAudioDevice>
#include <QAudioSource>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSettings>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include <pthread.h>

namespace qiv {

namespace {

float gainFromDb(double db)
{
    if (!std::isfinite(db) || db <= -60)
        return 0.0f;
    return float(std::pow(10.0, std::min(db, 12.0) / 20.0));
}

float finiteOrZero(float x)
{
    return std::isfinite(x) ? x : 0.0f;
}

QAudioDevice findInputDevice(const QString &micId)
{
    if (!micId.isEmpty()) {
        const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
        for (const QAudioDevice &device : inputs) {
            if (QString::fromUtf8(device.id()) == micId)
                return device;
        }
    }
    return QMediaDevices::defaultAudioInput();
}

int bytesPerSample(QAudioFormat::SampleFormat format)
{
    switch (format) {
    case QAudioFormat::UInt8:
        return 1;
    case QAudioFormat::Int16:
        return 2;
    case QAudioFormat::Int32:
    case QAudioFormat::Float:
        return 4;
    default:
        return 0;
    }
}

const char *onOff(bool on)
{
    return on ? "on" : "off";
}

} // namespace

ProgramAudioMix *ProgramAudioMix::instance()
{
    static ProgramAudioMix *mix = [] {
        auto *created = new ProgramAudioMix;
        // Also where no aboutToQuit comes (a test): in the application's destructor.
        qAddPostRoutine([] {
            mix->stop();
            mix->closeInput(true);
        });
        return created;
    }();
    return mix;
}

ProgramAudioMix::ProgramAudioMix()
    : m_safetyRelease(float(1.0 - std::exp(-1.0 / 7200)))
{
    m_scratch.resize(4 * blockFrames);
    m_micSettings = loadMicProcessingSettings();
    m_loudnessSettings = loadLoudnessSettings();
    loadSettings();
    refreshInputDevice();
    applyProcessing();
    connect(AudioRouter::instance(), &AudioRouter::changed, this, &ProgramAudioMix::checkFeedback);
    // Qt does not always announce an input that goes or comes back: the list is looked at.
    m_inputWatch = new QTimer(this);
    m_inputWatch->setInterval(inputWatchMs);
    connect(m_inputWatch, &QTimer::timeout, this, &ProgramAudioMix::watchInput);
    // No Qt Multimedia object may outlive the application object.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            stop();
            closeInput(true);
        });
    }
}

ProgramAudioMix::~ProgramAudioMix()
{
    if (m_running)
        installTaps(false);
    m_runFlag = false;
    if (m_thread.joinable())
        m_thread.join();
}

// --- registries, start and stop ---

void ProgramAudioMix::setOutput(const std::string &key, std::shared_ptr<ProgramAudioOutput> output,
                                int aligned)
{
    std::lock_guard guard(m_outputLock);
    if (output)
        m_outputs[key] = OutputEntry{std::move(output), aligned};
    else
        m_outputs.erase(key);
}

void ProgramAudioMix::setConsumer(const std::string &key, bool active)
{
    if (active)
        m_consumers.insert(key);
    else
        m_consumers.erase(key);
    if (!m_consumers.empty())
        start();
    else
        stop();
}

double ProgramAudioMix::steadyNow()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
}

void ProgramAudioMix::beginClock(double startSeconds)
{
    std::lock_guard guard(m_outputLock);
    if (!m_clockStarted) {
        m_clockStarted = true;
        m_clockStart = startSeconds;
        m_produced = 0;
    }
}

void ProgramAudioMix::start()
{
    if (m_running)
        return;
    m_running = true;
    refreshInputDevice();
    applyProcessing();
    beginClock(steadyNow());
    m_runFlag = true;
    m_thread = std::thread([this] { mixThread(); });
    openInput();
    if (m_inputWatch)
        m_inputWatch->start();
    installTaps(true);
    qInfo().noquote() << QStringLiteral("program audio: started (qiv %1 , input %2 , delay %3 ms, "
                                        "feedback %4 )")
                                 .arg(QLatin1String(onOff(m_settings.qivSoundOn)),
                                      QLatin1String(onOff(m_settings.inputOn)))
                                 .arg(m_settings.delayMs)
                                 .arg(QLatin1String(feedbackRiskName(m_feedback)));
}

void ProgramAudioMix::stop()
{
    if (!m_running)
        return;
    m_running = false;
    if (m_inputWatch)
        m_inputWatch->stop();
    closeInput();
    installTaps(false);
    m_runFlag = false;
    if (m_thread.joinable())
        m_thread.join();
    {
        std::lock_guard guard(m_outputLock);
        m_clockStarted = false;
    }
    {
        std::lock_guard guard(m_processingLock);
        m_sources.clear();
        m_safetyGain = 1.0f;
        m_ownPeak = m_inputPeak = m_outputPeak = 0;
    }
    qInfo("program audio: stopped");
}

void ProgramAudioMix::installTaps(bool on)
{
    if (!on) {
        AudioEngine::setFohTap({});
        MediaDecoder::video()->setAudioTap({});
        MediaDecoder::background()->setAudioTap({});
        return;
    }
    AudioEngine::setFohTap([this](const char *data, qint64 bytes, const QAudioFormat &format) {
        pushSource("qiv.foh", SourceKind::ownSound, data, bytes, format);
    });
    MediaDecoder::video()->setAudioTap([this](const QAudioBuffer &buffer) {
        pushSource("qiv.video", SourceKind::ownSound, buffer.constData<char>(),
                   buffer.byteCount(), buffer.format());
    });
    MediaDecoder::background()->setAudioTap([this](const QAudioBuffer &buffer) {
        pushSource("qiv.background", SourceKind::ownSound, buffer.constData<char>(),
                   buffer.byteCount(), buffer.format());
    });
}

// --- the mixer thread ---

void ProgramAudioMix::mixThread()
{
    pthread_setname_np(pthread_self(), "qiv-program-mix");
    while (m_runFlag) {
        mixBlock(steadyNow());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void ProgramAudioMix::mixBlock(double now)
{
    struct Collected
    {
        std::shared_ptr<ProgramAudioOutput> output;
        bool aligned;
    };
    struct Block
    {
        bool aligned;
        std::vector<float> left, right;
    };
    struct Tracks
    {
        std::vector<float> micLeft, micRight, ownLeft, ownRight;
    };
    std::vector<Collected> collected;
    std::vector<Block> blocks;
    std::vector<Tracks> trackBlocks;
    {
        std::lock_guard outputGuard(m_outputLock);
        if (!m_clockStarted || !(now > m_clockStart))
            return;
        const auto due = qint64((now - m_clockStart) * rate);
        if (due - m_produced > 10 * rate)
            m_produced = due - blockFrames;
        bool hasImmediate = false, hasAligned = false, tracksWanted = false;
        collected.reserve(m_outputs.size());
        for (const auto &[key, entry] : m_outputs) {
            const bool aligned = entry.aligned != 0;
            collected.push_back({entry.output, aligned});
            hasImmediate |= !aligned;
            hasAligned |= aligned;
            if (aligned && entry.output->wantsProgramTracks())
                tracksWanted = true;
        }
        int offset;
        {
            std::lock_guard processingGuard(m_processingLock);
            const int nsLatency = !m_chain.isNeutral() && m_chain.noiseSuppressionOn()
                    ? NoiseSuppressor::latency
                    : 0;
            offset = m_delaySamples - (m_levelling ? TruePeakLimiter::delayFrames : 0)
                    - nsLatency;
        }
        float mixLeft[blockFrames], mixRight[blockFrames];
        float tracks[4 * blockFrames];
        std::vector<float> alignedLeft, alignedRight, micLeft, micRight, ownLeft, ownRight;
        while (due - m_produced >= blockFrames) {
            if (tracksWanted)
                std::fill(std::begin(tracks), std::end(tracks), 0.0f);
            {
                std::lock_guard processingGuard(m_processingLock);
                renderBlock(blockFrames, mixLeft, mixRight, tracksWanted ? tracks : nullptr);
            }
            m_produced += blockFrames;
            if (hasImmediate)
                blocks.push_back({false, std::vector<float>(mixLeft, mixLeft + blockFrames),
                                  std::vector<float>(mixRight, mixRight + blockFrames)});
            m_programAligner.process(mixLeft, mixRight, blockFrames, offset, alignedLeft,
                                     alignedRight);
            if (tracksWanted) {
                m_micAligner.process(tracks, tracks + blockFrames, blockFrames, offset, micLeft,
                                     micRight);
                m_ownAligner.process(tracks + 2 * blockFrames, tracks + 3 * blockFrames,
                                     blockFrames, offset, ownLeft, ownRight);
            } else {
                // Tracks nobody takes are not shifted: their aligners take the program's
                // state, which the same offsets would have given them.
                m_micAligner = m_programAligner;
                m_ownAligner = m_programAligner;
            }
            if (!alignedLeft.empty()) {
                if (hasAligned)
                    blocks.push_back({true, alignedLeft, alignedRight});
                if (tracksWanted)
                    trackBlocks.push_back({micLeft, micRight, ownLeft, ownRight});
            }
        }
    }
    for (const Block &block : blocks) {
        for (const Collected &c : collected) {
            if (c.aligned == block.aligned)
                c.output->pushProgramAudio(block.left.data(), block.right.data(),
                                           int(block.left.size()));
        }
    }
    for (const Tracks &t : trackBlocks) {
        const int frames = int(std::min({t.micLeft.size(), t.micRight.size(), t.ownLeft.size(),
                                         t.ownRight.size()}));
        if (frames == 0)
            continue;
        for (const Collected &c : collected) {
            if (c.aligned && c.output->wantsProgramTracks())
                c.output->pushProgramTracks(t.micLeft.data(), t.micRight.data(), t.ownLeft.data(),
                                            t.ownRight.data(), frames);
        }
    }
}

void ProgramAudioMix::noteInputDrops(long long queuedDrops, int largestDelivery)
{
    // Queues come and go with their inputs: only what a queue adds counts.
    if (queuedDrops > m_droppedQueued)
        m_inputDroppedFrames += queuedDrops - m_droppedQueued;
    m_droppedQueued = queuedDrops;
    if (m_blocksSinceDropLog < 1000000)
        ++m_blocksSinceDropLog;
    // A line when sound is dropped, then at most one every 10 s (1000 blocks) while it goes on.
    const long long total = m_inputDroppedFrames.load();
    if (total > m_droppedLogged && m_blocksSinceDropLog >= 1000) {
        qInfo("program audio: %lld ms of the input's sound dropped (it arrives in blocks of "
              "%d ms)",
              (total - m_droppedLogged) / 48, largestDelivery / 48);
        m_droppedLogged = total;
        m_blocksSinceDropLog = 0;
    }
}

void ProgramAudioMix::renderBlock(int n, float *outLeft, float *outRight, float *tracks)
{
    if (int(m_scratch.size()) < 4 * n)
        m_scratch.resize(size_t(4 * n));
    std::fill(m_scratch.begin(), m_scratch.begin() + 4 * n, 0.0f);
    float *ownLeft = m_scratch.data();
    float *ownRight = ownLeft + n;
    float *micLeft = ownRight + n;
    float *micRight = micLeft + n;

    const float ownGain = m_applied.qivSoundOn && !m_skipOwnSound
            ? gainFromDb(m_applied.qivLevelDB)
            : 0.0f;
    const float inputGain = m_applied.inputOn ? gainFromDb(m_applied.inputLevelDB) : 0.0f;
    const bool neutral = m_chain.isNeutral();
    long long inputDropped = 0;
    int inputBlock = 0;
    for (auto &[name, queue] : m_sources) {
        if (queue.kind() == SourceKind::ownSound) {
            queue.mixInto(n, ownGain, ownLeft, ownRight);
        } else {
            queue.mixInto(n, neutral ? inputGain : 1.0f, micLeft, micRight);
            inputDropped += queue.droppedFrames();
            inputBlock = std::max(inputBlock, queue.largestDelivery());
        }
    }
    noteInputDrops(inputDropped, inputBlock);
    if (!neutral) {
        m_chain.process(micLeft, micRight, n);
        if (inputGain != 1.0f) {
            for (int i = 0; i < n; ++i) {
                micLeft[i] *= inputGain;
                micRight[i] *= inputGain;
            }
        }
        m_ownCompensation.setLength(m_chain.noiseSuppressionOn() ? NoiseSuppressor::latency : 0);
        m_ownCompensation.process(ownLeft, ownRight, n);
    }

    float ownCandidate = 0, inputCandidate = 0;
    const bool muted = m_applied.muted;
    for (int i = 0; i < n; ++i) {
        ownCandidate = std::max({ownCandidate, std::abs(ownLeft[i]), std::abs(ownRight[i])});
        inputCandidate = std::max({inputCandidate, std::abs(micLeft[i]), std::abs(micRight[i])});
        if (muted) {
            outLeft[i] = outRight[i] = 0.0f;
        } else {
            outLeft[i] = finiteOrZero(ownLeft[i] + micLeft[i]);
            outRight[i] = finiteOrZero(ownRight[i] + micRight[i]);
        }
    }
    if (tracks)
        fillTracks(tracks, ownLeft, micLeft, n, muted);
    if (m_levelling) {
        m_leveller.process(outLeft, outRight, n);
        m_limiter.process(outLeft, outRight, n);
    }

    float outputCandidate = 0;
    for (int i = 0; i < n; ++i) {
        const float peak = std::max(std::abs(outLeft[i]), std::abs(outRight[i]));
        float g = m_safetyGain;
        if (g * peak > safetyCeiling)
            g = safetyCeiling / peak;
        float l = outLeft[i] * g;
        float r = outRight[i] * g;
        m_safetyGain = g + (1.0f - g) * m_safetyRelease;
        l = std::clamp(finiteOrZero(l), -safetyCeiling, safetyCeiling);
        r = std::clamp(finiteOrZero(r), -safetyCeiling, safetyCeiling);
        outLeft[i] = l;
        outRight[i] = r;
        outputCandidate = std::max({outputCandidate, std::abs(l), std::abs(r)});
    }
    m_meter.process(outLeft, outRight, n);

    const auto decay = [](float &peak, float candidate) {
        peak = std::max(0.85f * peak, std::isfinite(candidate) ? candidate : 0.0f);
    };
    decay(m_ownPeak, ownCandidate);
    decay(m_inputPeak, inputCandidate);
    decay(m_outputPeak, outputCandidate);
}

void ProgramAudioMix::fillTracks(float *tracks, const float *own, const float *mic, int n,
                                 bool muted)
{
    const auto copy = [&](float *to, const float *from) {
        for (int i = 0; i < n; ++i)
            to[i] = muted ? 0.0f : std::clamp(finiteOrZero(from[i]), -safetyCeiling, safetyCeiling);
    };
    copy(tracks, mic);
    copy(tracks + n, mic + n);
    copy(tracks + 2 * n, own);
    copy(tracks + 3 * n, own + n);
    const int length = m_levelling ? TruePeakLimiter::delayFrames : 0;
    m_micTrackLine.setLength(length);
    m_ownTrackLine.setLength(length);
    m_micTrackLine.process(tracks, tracks + n, n);
    m_ownTrackLine.process(tracks + 2 * n, tracks + 3 * n, n);
}

// --- sources ---

void ProgramAudioMix::pushSource(const std::string &name, SourceKind kind, const char *data,
                                 qint64 bytes, const QAudioFormat &format)
{
    const int channels = format.channelCount();
    const int width = bytesPerSample(format.sampleFormat());
    if (!data || bytes <= 0 || channels <= 0 || width == 0 || format.sampleRate() <= 0)
        return;
    const qint64 frames = bytes / (qint64(width) * channels);
    if (frames == 0)
        return;
    const qint64 count = frames * channels;
    std::vector<float> samples(static_cast<size_t>(count));
    switch (format.sampleFormat()) {
    case QAudioFormat::UInt8: {
        const auto *p = reinterpret_cast<const quint8 *>(data);
        for (qint64 i = 0; i < count; ++i)
            samples[size_t(i)] = (float(p[i]) - 128.0f) / 128.0f;
        break;
    }
    case QAudioFormat::Int16:
        for (qint64 i = 0; i < count; ++i) {
            qint16 v;
            std::memcpy(&v, data + i * 2, 2);
            samples[size_t(i)] = float(v) / 32768.0f;
        }
        break;
    case QAudioFormat::Int32:
        for (qint64 i = 0; i < count; ++i) {
            qint32 v;
            std::memcpy(&v, data + i * 4, 4);
            samples[size_t(i)] = float(double(v) / 2147483648.0);
        }
        break;
    default:
        std::memcpy(samples.data(), data, size_t(count) * 4);
        break;
    }
    queueSource(name, kind, samples.data(), channels, int(frames), format.sampleRate());
}

void ProgramAudioMix::queueSource(const std::string &name, SourceKind kind, const float *samples,
                                  int channels, int frames, double sourceRate)
{
    if (!samples || channels <= 0 || frames <= 0)
        return;
    std::lock_guard guard(m_processingLock);
    int first = 0, second = 0;
    if (kind == SourceKind::input) {
        first = m_applied.inputLeft;
        second = m_applied.inputRight;
        const int limit = std::max(channels, 1);
        if (first < 0 || first >= limit || second < 0 || second >= limit) {
            first = 0;
            second = channels > 1 ? 1 : 0;
        }
    } else {
        second = channels >= 2 ? 1 : 0;
    }
    auto it = m_sources.find(name);
    if (it == m_sources.end())
        it = m_sources.try_emplace(name, kind, m_baseTarget).first;
    it->second.push(samples + first, samples + second, channels, frames, sourceRate);
}

// --- settings ---

void ProgramAudioMix::loadSettings()
{
    const StoredProgramAudio stored = loadProgramAudioSettings();
    m_settings = stored.settings.normalised();
    m_micId = stored.microphoneId;
}

void ProgramAudioMix::saveSettings()
{
    saveProgramAudioSettings(m_settings);
}

void ProgramAudioMix::updateSettings(const std::function<void(ProgramAudioSettings &)> &edit)
{
    ProgramAudioSettings copy = m_settings;
    if (edit)
        edit(copy);
    copy = copy.normalised();
    if (copy == m_settings)
        return;
    const bool wasInputOn = m_settings.inputOn;
    m_settings = copy;
    saveSettings();
    checkFeedback();
    applyProcessing();
    if (wasInputOn != m_settings.inputOn && m_running) {
        closeInput();
        openInput();
    }
    Q_EMIT settingsChanged();
}

void ProgramAudioMix::setMicrophone(const QString &id)
{
    if (id == m_micId) {
        refreshInputDevice();
        return;
    }
    m_micId = id;
    QSettings().setValue(QStringLiteral("stream/micId"), id);
    refreshInputDevice();
    if (m_running) {
        closeInput();
        openInput();
    }
    Q_EMIT inputChanged();
}

void ProgramAudioMix::setMicProcessing(const MicProcessingSettings &settings)
{
    const MicProcessingSettings s = settings.normalized();
    if (s == m_micSettings)
        return;
    m_micSettings = s;
    saveMicProcessingSettings(s);
    applyProcessing();
    Q_EMIT settingsChanged();
}

void ProgramAudioMix::setLoudness(const LoudnessSettings &settings)
{
    if (settings == m_loudnessSettings)
        return;
    m_loudnessSettings = settings;
    saveLoudnessSettings(settings);
    applyProcessing();
    Q_EMIT settingsChanged();
}

void ProgramAudioMix::applyProcessing()
{
    {
        std::lock_guard guard(m_processingLock);
        m_applied = m_settings.normalised();
        m_skipOwnSound = m_feedback == FeedbackRisk::loopbackOfQIVOutput;
    }
    {
        std::lock_guard guard(m_processingLock);
        m_chain.configure(m_micSettings);
    }
    {
        std::lock_guard guard(m_processingLock);
        if (m_loudnessSettings.levelling && !m_levelling) {
            m_leveller.reset();
            m_limiter.reset();
        }
        m_targetPreset = m_loudnessSettings.target;
        m_levelling = m_loudnessSettings.levelling;
        switch (m_targetPreset) {
        case LoudnessTarget::streaming16:
            m_leveller.targetLufs = -16;
            break;
        case LoudnessTarget::broadcast23:
            m_leveller.targetLufs = -23;
            break;
        default:
            m_leveller.targetLufs = -14;
            break;
        }
    }
    {
        std::lock_guard guard(m_outputLock);
        m_delaySamples = std::clamp(m_settings.delayMs, -500, 1000) * 48;
    }
}

// --- read-outs ---

double ProgramAudioMix::peakDb(int index)
{
    float level = 0;
    {
        std::lock_guard guard(m_processingLock);
        level = index == 0 ? m_ownPeak : index == 1 ? m_inputPeak : m_outputPeak;
    }
    return level > 1e-6f ? 20.0 * std::log10(double(level)) : -120.0;
}

bool ProgramAudioMix::gateOpen()
{
    std::lock_guard guard(m_processingLock);
    return m_chain.gateOpen();
}

double ProgramAudioMix::levellingGainDb()
{
    std::lock_guard guard(m_processingLock);
    return m_leveller.gainDb;
}

LoudnessReading ProgramAudioMix::takeLoudnessReading()
{
    LoudnessReading reading = m_meter.reading(m_processingLock);
    std::lock_guard guard(m_processingLock);
    reading.gain = m_levelling ? m_leveller.gainDb : 0.0;
    reading.target = m_leveller.targetLufs;
    return reading;
}

void ProgramAudioMix::resetLoudnessMeasurement()
{
    std::lock_guard guard(m_processingLock);
    m_meter.reset();
}

// --- the input ---

void ProgramAudioMix::refreshInputDevice()
{
    const QAudioDevice device = findInputDevice(m_micId);
    noteChosenInput(device);
    m_inputName = device.isNull() ? QString() : device.description();
    const int channels = device.isNull() ? 2 : device.preferredFormat().channelCount();
    m_inputChannels = channels < 1 ? 2 : channels;
    checkFeedback();
}

void ProgramAudioMix::checkFeedback()
{
    QAudioDevice out = AudioRouter::instance()->outputDevice(AudioRouter::frontOfHouse);
    if (out.isNull())
        out = QMediaDevices::defaultAudioOutput();
    const QString outKey = out.isNull() ? QString() : deviceNameKey(out.description());
    const QString inKey = deviceNameKey(m_inputName);
    const FeedbackRisk risk = classifyFeedback(inKey, m_inputName, outKey, m_settings.qivSoundOn,
                                               m_settings.inputOn);
    if (risk == m_feedback)
        return;
    m_feedback = risk;
    if (risk != FeedbackRisk::none)
        qInfo("program audio: feedback check \u2014 %s", feedbackRiskName(risk));
    applyProcessing();
    Q_EMIT feedbackChanged();
}

void ProgramAudioMix::openInput()
{
    if (!m_settings.inputOn || m_input)
        return;
    const QAudioDevice device = findInputDevice(m_micId);
    noteOpenedInput(device);
    if (device.isNull()) {
        qWarning("program audio: no input device");
        return;
    }
    QAudioFormat format = device.preferredFormat();
    if (format.sampleFormat() == QAudioFormat::Unknown)
        format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) {
            format.setSampleFormat(QAudioFormat::Int16);
            format.setChannelCount(2);
            format.setSampleRate(48000);
            format.setChannelConfig(QAudioFormat::ChannelConfigUnknown);
        }
    }
    m_inputFormat = format;
    m_inputChannels = std::max(format.channelCount(), 1);
    m_inputFrames.clear();
    m_input = new QAudioSource(device, format, this);
    QIODevice *io = m_input->start();
    if (io) {
        m_inputDevice = io;
        connect(io, &QIODevice::readyRead, this, &ProgramAudioMix::readInput);
        qInfo().noquote() << QStringLiteral("program audio: input %1 %2 Hz %3 ch")
                                     .arg(device.description())
                                     .arg(format.sampleRate())
                                     .arg(format.channelCount());
        Q_EMIT inputChanged();
    } else {
        qWarning().noquote()
                << QStringLiteral("program audio: input %1 did not open").arg(device.description());
        delete m_input;
        m_input = nullptr;
        m_openInputName.clear();
        m_openInputId.clear();
    }
}

void ProgramAudioMix::closeInput(bool now)
{
    if (m_input) {
        m_input->stop();
        if (now)
            delete m_input;
        else
            m_input->deleteLater();
        m_input = nullptr;
    }
    m_inputDevice = nullptr;
    m_inputFrames.clear();
    m_openInputName.clear();
    m_openInputId.clear();
    std::lock_guard guard(m_processingLock);
    m_sources.erase("input");
}

QByteArray WholeFrames::take(const QByteArray &bytes, int bytesPerFrame)
{
    m_pending += bytes;
    if (bytesPerFrame <= 0)
        return {};
    const qsizetype whole = m_pending.size() / bytesPerFrame * bytesPerFrame;
    QByteArray frames = m_pending.left(whole);
    m_pending.remove(0, whole);
    return frames;
}

void ProgramAudioMix::readInput()
{
    if (!m_inputDevice)
        return;
    const QByteArray frames
            = m_inputFrames.take(m_inputDevice->readAll(), m_inputFormat.bytesPerFrame());
    if (!frames.isEmpty())
        pushSource("input", SourceKind::input, frames.constData(), frames.size(), m_inputFormat);
}

} // namespace qiv
