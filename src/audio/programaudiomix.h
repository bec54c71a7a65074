#pragma once

#include "audio/delayline.h"
#include "audio/loudnessleveller.h"
#include "audio/loudnessmeter.h"
#include "audio/micchain.h"
#include "audio/programaudiorouting.h"
#include "audio/programaudiosettings.h"
#include "audio/sourcequeue.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class QAudioDevice;
class QAudioSource;
class QIODevice;
class QTimer;

namespace qiv {

// Cuts a byte stream into whole frames: the bytes of a frame that is not complete yet wait for
// the next delivery, so a read that ends inside a frame does not shift every later sample.
class WholeFrames
{
public:
    // Appends bytes and returns the whole frames now complete.
    QByteArray take(const QByteArray &bytes, int bytesPerFrame);
    void clear() { m_pending.clear(); }

private:
    QByteArray m_pending;
};

// The program sound that leaves the computer (stream, recordings, NDI feeds): the own sound
// (cue audio on front of house, the video and background layers) and one processed audio input,
// mixed at 48 kHz stereo and handed out in 480-frame blocks from its own thread while at least
// one consumer is registered.
class ProgramAudioMix : public QObject, public ProgramAudioRouting
{
    Q_OBJECT

public:
    static constexpr int rate = 48000;
    static constexpr int blockFrames = 480;
    static constexpr float safetyCeiling = 0.891251f;

    // Created on first use, never destroyed before exit; stops on aboutToQuit.
    static ProgramAudioMix *instance();

    ProgramAudioMix();
    ~ProgramAudioMix() override;

    // ProgramAudioRouting
    void setOutput(const std::string &key, std::shared_ptr<ProgramAudioOutput> output,
                   int aligned) override;
    void setConsumer(const std::string &key, bool active) override;

    // Settings, GUI thread.
    void updateSettings(const std::function<void(ProgramAudioSettings &)> &edit);
    void setMicrophone(const QString &id);
    void setMicProcessing(const MicProcessingSettings &settings);
    void setLoudness(const LoudnessSettings &settings);
    const ProgramAudioSettings &settings() const { return m_settings; }
    const MicProcessingSettings &micSettings() const { return m_micSettings; }
    const LoudnessSettings &loudnessSettings() const { return m_loudnessSettings; }
    QString micId() const { return m_micId; }
    QString inputName() const { return m_inputName; }
    int inputChannels() const { return m_inputChannels; }
    FeedbackRisk feedback() const { return m_feedback; }
    bool isRunning() const { return m_running; }
    bool isInputOpen() const { return m_input != nullptr; }
    // The chosen input (micId) is not among the system's inputs now: the mix takes the
    // system's default input meanwhile and goes back to the chosen one when it returns.
    bool chosenInputMissing() const { return m_chosenMissing; }
    // The chosen input's name as last seen, else its id; empty for the system default.
    QString chosenInputName() const;
    // The input the mix captures from now; empty while none is open.
    QString openInputName() const { return m_openInputName; }
    // How often a running mix looks whether its chosen input went or came back.
    static constexpr int inputWatchMs = 500;

    // Read-outs for the stream panel, each under the processing lock.
    // 0 own sound, 1 input, 2 output; -120 for a level not above 1e-6.
    double peakDb(int index);
    bool gateOpen();
    double levellingGainDb();
    LoudnessReading takeLoudnessReading();
    void resetLoudnessMeasurement();
    // Milliseconds of the inputs' sound dropped since the mix started (more arrived at once
    // than the queue holds); any thread.
    qint64 inputDroppedMs() const { return m_inputDroppedFrames.load() / 48; }

    // Sources; any thread. Trailing bytes of a partial frame are ignored.
    void pushSource(const std::string &name, SourceKind kind, const char *data, qint64 bytes,
                    const QAudioFormat &format);
    void queueSource(const std::string &name, SourceKind kind, const float *samples,
                     int channels, int frames, double rate);

    // The mixer's clock in steady-clock seconds; start() begins it at the current time.
    static double steadyNow();
    void beginClock(double startSeconds);
    // Makes and delivers every block due at now (steady-clock seconds).
    void mixBlock(double now);
    // One block of n frames under the processing lock; tracks, when not null, receives 4n
    // floats (microphone left, right, own left, right).
    void renderBlock(int n, float *outLeft, float *outRight, float *tracks);

    // What a mix of this input with this front-of-house device would risk.
    void checkFeedback();

Q_SIGNALS:
    void settingsChanged();
    void feedbackChanged();
    void inputChanged();

private:
    // Counts and logs (at most every 10 s) what the input queues dropped; renderBlock only.
    void noteInputDrops(long long queuedDrops, int largestDelivery);
    struct OutputEntry
    {
        std::shared_ptr<ProgramAudioOutput> output;
        int aligned = 0;
    };

    void start();
    void stop();
    void loadSettings();
    void saveSettings();
    void applyProcessing();
    void refreshInputDevice();
    void openInput();
    void closeInput(bool now = false);
    void readInput();
    // The watch over the chosen input while the mix runs (programaudioinputwatch.cpp).
    void watchInput();
    bool chosenInputPresent() const;
    void noteOpenedInput(const QAudioDevice &device);
    void noteChosenInput(const QAudioDevice &found);
    void installTaps(bool on);
    void mixThread();
    void fillTracks(float *tracks, const float *own, const float *mic, int n, bool muted);

    // Output lock: outputs, clock, delaySamples, aligners.
    std::mutex m_outputLock;
    std::map<std::string, OutputEntry> m_outputs;
    bool m_clockStarted = false;
    double m_clockStart = 0;
    qint64 m_produced = 0;
    int m_delaySamples = 0;
    SyncAligner m_programAligner, m_micAligner, m_ownAligner;

    // Processing lock: everything renderBlock touches.
    std::mutex m_processingLock;
    std::map<std::string, SourceQueue> m_sources;
    ProgramAudioSettings m_applied;
    bool m_skipOwnSound = false;
    int m_baseTarget = 960;
    float m_safetyGain = 1.0f;
    float m_safetyRelease;
    float m_ownPeak = 0, m_inputPeak = 0, m_outputPeak = 0;
    std::atomic<long long> m_inputDroppedFrames{0};
    long long m_droppedLogged = 0;
    long long m_droppedQueued = 0;
    int m_blocksSinceDropLog = 1000;
    std::vector<float> m_scratch;
    MicChain m_chain;
    LoudnessTarget m_targetPreset = LoudnessTarget::streaming14;
    bool m_levelling = false;
    LoudnessLeveller m_leveller;
    TruePeakLimiter m_limiter;
    LoudnessMeter m_meter;
    DelayLine m_ownCompensation, m_micTrackLine, m_ownTrackLine;

    // GUI thread.
    ProgramAudioSettings m_settings;
    MicProcessingSettings m_micSettings;
    LoudnessSettings m_loudnessSettings;
    QString m_micId;
    QString m_inputName;
    int m_inputChannels = 2;
    FeedbackRisk m_feedback = FeedbackRisk::none;
    std::set<std::string> m_consumers;
    bool m_running = false;
    QAudioSource *m_input = nullptr;
    QPointer<QIODevice> m_inputDevice;
    QAudioFormat m_inputFormat;
    WholeFrames m_inputFrames;
    QString m_openInputName;
    QByteArray m_openInputId;
    QString m_chosenInputName;
    QString m_chosenInputNameOf; // the id it was seen under
    bool m_chosenMissing = false;
    // The last opening (or the watch) found the chosen input away; the watch opens it again
    // once it is back.
    bool m_inputAway = false;
    QTimer *m_inputWatch = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_runFlag{false};
};

} // namespace qiv
