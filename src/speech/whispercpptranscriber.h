#pragma once

#include "speech/audiogatesettings.h"
#include "speech/transcriber.h"

namespace qiv {

// The on-device whisper back-end. This build carries no whisper decoder, so no model can be
// made active: isModelLoaded is false, a preload reports failure, and start does nothing.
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

    explicit WhisperCppTranscriber(QObject *parent = nullptr);
    WhisperCppTranscriber(const Options &options, QObject *parent);
    ~WhisperCppTranscriber() override;

    const Options &options() const { return m_options; }

    EngineHealth takeHealth() override { return {}; }
    double recentSpeed() override { return 0; }
    int droppedAudioCount() override { return 0; }
    bool isOnFallbackInput() override { return false; }
    bool isModelLoaded(const QString &modelPath) override;
    void preloadModel(const QString &modelPath) override;
    void unloadModel() override { }
    void setRestSeconds(double) override { }
    void setSongMode(bool) override { }
    void setPowerConstrained(bool) override { }
    void setShortCommandFastPath(bool) override { }
    bool needsModel() override { return true; }
    void start() override { }
    void stop() override { }
    bool isRunning() override { return false; }

private:
    const Options m_options;
};

} // namespace qiv
