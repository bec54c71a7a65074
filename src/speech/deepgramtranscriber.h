#pragma once

#include "speech/monoconverter.h"
#include "speech/transcriber.h"

#include <QAudioFormat>

namespace qiv {

class AudioCapture;

// The cloud streaming back-end. It captures the detection input under supervision and emits it
// as 16 kHz mono audio; the streaming connection is not part of this build, so it reports at
// start that the cloud cannot be reached.
class DeepgramTranscriber : public Transcriber
{
    Q_OBJECT

public:
    DeepgramTranscriber(int captureRate, QAudioFormat::SampleFormat captureFormat,
                        const QString &mode, QObject *parent = nullptr);
    ~DeepgramTranscriber() override;

    int requestedCaptureRate() const { return m_requestedRate; }
    QAudioFormat::SampleFormat requestedCaptureFormat() const { return m_requestedFormat; }
    QString mode() const { return m_mode; }

    EngineHealth takeHealth() override { return {}; }
    double recentSpeed() override { return 0; }
    int droppedAudioCount() override { return 0; }
    bool isOnFallbackInput() override;
    bool isModelLoaded(const QString &) override { return true; }
    void preloadModel(const QString &) override { }
    void unloadModel() override { }
    void setRestSeconds(double) override { }
    void setSongMode(bool) override { }
    void setPowerConstrained(bool) override { }
    void setShortCommandFastPath(bool) override { }
    bool needsModel() override { return false; }
    void start() override;
    void stop() override;
    bool isRunning() override { return m_running; }

private:
    void emitCapturedAudio(const QByteArray &bytes);

    const int m_requestedRate;
    const QAudioFormat::SampleFormat m_requestedFormat;
    const QString m_mode;
    AudioCapture *m_capture = nullptr;
    MonoConverter m_converter;
    bool m_running = false;
};

} // namespace qiv
