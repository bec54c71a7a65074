#pragma once

#include "model/clock.h"
#include "speech/audiogatesettings.h"
#include "speech/audiosceneclassifier.h"
#include "speech/audioscenestatemachine.h"
#include "speech/capturequeue.h"
#include "speech/channellist.h"
#include "speech/decodecadence.h"
#include "speech/monoconverter.h"
#include "speech/speechdecoder.h"
#include "speech/transcriber.h"

#include <QAudioFormat>
#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace qiv {

class AudioCapture;

// The on-device back-end: captures the input, converts it to mono 16 kHz on a processing
// thread, keeps the newest 5.5 s, and decodes that window on a pass thread after every step
// of new audio (4 s, longer on battery saver, during a rest or on a slow computer; sooner for
// a short spoken command). Each non-empty result is one final line with its timing.
class WhisperCppTranscriber : public Transcriber
{
    Q_OBJECT

public:
    struct Options
    {
        QString language; // empty: read detection/language at every decode
        bool promptWithPreviousText = true;
        bool followDetectionInput = true;
        bool gateFromSettings = true;
        AudioGateSettings gate;
    };

    // Where models and audio come from. Without capture, audio arrives only through feedAudio
    // (tools and tests that supply audio themselves).
    struct Backend
    {
        SpeechDecoderLoader loader = whisperDecoderLoader();
        bool captureAudio = true;
        // The clock decodes are timed by (its monotonic time); outlives the transcriber.
        const Clock *decodeClock = &Clock::system();
    };

    explicit WhisperCppTranscriber(QObject *parent = nullptr);
    WhisperCppTranscriber(const Options &options, QObject *parent);
    WhisperCppTranscriber(const Options &options, const Backend &backend, QObject *parent);
    ~WhisperCppTranscriber() override;

    const Options &options() const { return m_options; }

    EngineHealth takeHealth() override;
    double recentSpeed() override;
    int droppedAudioCount() override { return m_droppedAudioCount.load(); }
    bool isOnFallbackInput() override;
    bool isModelLoaded(const QString &modelPath) override;
    void preloadModel(const QString &modelPath) override;
    void unloadModel() override;
    void setRestSeconds(double seconds) override;
    void setSongMode(bool) override { }
    void setPowerConstrained(bool on) override;
    void setShortCommandFastPath(bool on) override { m_shortCommandFastPath.store(on); }
    bool needsModel() override { return true; }
    void start() override;
    void stop() override;
    bool isRunning() override { return m_running; }
    QString engineName() override;

    // Queues raw audio as if the capture had delivered it: from any thread without a capture,
    // from the GUI thread with one.
    void feedAudio(const QByteArray &bytes, int sampleRate, int channelCount,
                   QAudioFormat::SampleFormat sampleFormat, const ChannelList &channels = {});
    // Waits until no decode pass runs; false when one still runs after ms milliseconds.
    bool waitPassIdle(int ms);

private:
    struct Burst
    {
        double start = 0;
        double end = 0;
        double rms = 0;
    };

    // Finds short bursts of speech between quiet stretches, frame by 30 ms frame.
    struct BurstDetector
    {
        std::vector<float> frame;
        double t = 0;
        double silence = 10;
        bool inBurst = false;
        double burstStart = 0;
        double burstEnd = 0;
        double silenceBefore = 0;
        double sumSquares = 0;
        int loudFrames = 0;

        void reset() { *this = BurstDetector(); }
        void run(const std::vector<float> &samples, qint64 totalSamples, float threshold,
                 std::optional<Burst> *pending);
    };

    void processLoop();
    void processChunk(const CapturedChunk &chunk);
    void startPass(bool fast);
    void runPass(std::vector<float> window, double windowStart, double windowEnd,
                 std::shared_ptr<SpeechDecoder> model);
    QString transcribeWindow(const std::vector<float> &window, SpeechDecoder *model,
                             QList<TimedText> *segments);
    void joinLoadThread();
    void markModelActivated();

    const Options m_options;
    const SpeechDecoderLoader m_loader;
    const bool m_captureAudio;
    const Clock *const m_decodeClock;

    // Capture (GUI thread).
    AudioCapture *m_capture = nullptr;
    bool m_running = false;

    // Queue.
    CaptureQueue m_audio{256};
    std::atomic<quint64> m_captureNumber{0}; // of fed audio, without a capture

    // Processing thread only.
    quint64 m_lastCaptureNumber = 0;
    std::vector<float> m_pending;
    MonoConverter m_converter;
    qint64 m_samplesSincePass = 0;
    double m_droppedEnergy = 0;
    qint64 m_totalSamples = 0;
    BurstDetector m_burst;
    std::optional<Burst> m_pendingBurst;
    bool m_fastPathSeen = false;
    float m_loudnessThreshold = 0.005f;
    AudioSceneClassifier m_sceneClassifier;
    AudioSceneStateMachine m_sceneTracker;

    // Shared with the pass thread.
    std::atomic<double> m_lastWindowEnd{0};

    // Pass.
    std::mutex m_passMutex;
    std::condition_variable m_passCondition;
    bool m_passRunning = false;
    QString m_lastFinalText;
    std::thread m_passThread;

    // Statistics.
    std::mutex m_statsMutex;
    DecodeCadence m_cadence;
    bool m_skipNextTiming = false;
    double m_sumStepSeconds = 0;
    double m_sumDecodeSeconds = 0;
    int m_activity = 0;
    int m_drops = 0;
    std::deque<std::pair<double, double>> m_speedRing;

    // Models: the active one is used by decoding, the preloaded one waits for isModelLoaded.
    // A pass holds its own reference, so a swap never frees a model in use.
    std::mutex m_modelMutex;
    std::shared_ptr<SpeechDecoder> m_active;
    std::shared_ptr<SpeechDecoder> m_preloaded;
    QString m_preloadedPath;
    QString m_activePath;
    std::thread m_loadThread;

    std::atomic<int> m_droppedAudioCount{0};
    std::atomic<bool> m_shortCommandFastPath{false};
    std::atomic<bool> m_sceneDiagnostics{false};
};

} // namespace qiv
