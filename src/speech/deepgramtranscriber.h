#pragma once

#include "model/clock.h"
#include "speech/monoconverter.h"
#include "speech/transcriber.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <vector>

class QTimer;
class QWebSocket;

namespace qiv {

class AudioCapture;

// The text without every character that is not a hexadecimal digit.
QString keepHexDigits(const QString &text);

// The cloud streaming back-end: captures the detection input under supervision, emits it as
// 16 kHz mono audio and streams it at the capture rate to Deepgram's live speech-to-text
// service over one WebSocket, straight with the user's key or through the maker's gateway with
// the signed-in account's token. GUI thread only.
class DeepgramTranscriber : public Transcriber
{
    Q_OBJECT

public:
    // How long a connection must live before its drop is retried, and the back-off waits.
    struct Timings
    {
        int livedMs = 3000;
        int waitStepMs = 2000;
        int waitMaxMs = 10000;
        int maxRetries = 5;
        int keepAliveMs = 5000;
    };

    DeepgramTranscriber(int captureRate, QAudioFormat::SampleFormat captureFormat,
                        const QString &mode, QObject *parent = nullptr);
    ~DeepgramTranscriber() override;

    int requestedCaptureRate() const { return m_requestedRate; }
    QAudioFormat::SampleFormat requestedCaptureFormat() const { return m_requestedFormat; }
    QString mode() const { return m_mode; }

    EngineHealth takeHealth() override;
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

    // Where and how the stream is authorised; false when neither a key nor an account token
    // is at hand.
    struct Authorization
    {
        QByteArray header;
        QUrl url;
    };
    static bool authorize(Authorization *out);
    // The streaming URL with its query items in order, for a capture rate.
    static QUrl streamUrl(const QUrl &endpoint, int captureRate);
    // The "language" query value for a language setting and model.
    static QString languageQueryValue(const QString &language, const QString &model);
    // Only TLS carries a key, or plain "ws" to a loopback host.
    static bool isSafeStreamUrl(const QUrl &url);

    // Audio conversions of one capture chunk (interleaved frames in the capture format).
    // Mono 16-bit samples at the capture rate, as sent; empty for another sample format.
    static void toStreamSamples(const QByteArray &bytes, QAudioFormat::SampleFormat format,
                                int channelCount, const ChannelList &channels,
                                std::vector<int16_t> *mono, std::vector<float> *scratch);

    // Reads one message of the service: partial, final text and timing, or nothing.
    void handleResults(const QString &message);

    void setTimings(const Timings &timings) { m_timings = timings; }
    // The clock of the drop retries and the keep-alive; before start (tests).
    void setClock(Clock &clock);
    bool isSocketOpen() const { return m_socketOpen; }
    bool hasSocket() const { return m_socket != nullptr; }
    AudioCapture *capture() const { return m_capture; }

private:
    void connectSocket();
    void closeSocket(bool sendCloseStream);
    void onCaptureReopened(int previousRate);
    void onAudioReady(const QByteArray &bytes);
    void emitCapturedAudio(const QByteArray &bytes);
    void sendAudio(const QByteArray &bytes);
    void onSocketConnected(QWebSocket *socket);
    void onSocketDisconnected(QWebSocket *socket);
    void sendKeepAlive();
    void onMessage(const QString &text);
    void reconnectIfIdle();

    const int m_requestedRate;
    const QAudioFormat::SampleFormat m_requestedFormat;
    const QString m_mode;
    Timings m_timings;
    AudioCapture *m_capture = nullptr;
    QWebSocket *m_socket = nullptr;
    Clock *m_clock;
    ClockTimer m_keepAliveTimer;
    ClockTimer m_reconnectTimer;
    MonoConverter m_converter;
    std::vector<int16_t> m_sendSamples;
    std::vector<float> m_sendScratch;
    QByteArray m_sendBytes;
    bool m_running = false;
    bool m_socketOpen = false;
    int m_consecutiveDrops = 0;
    int m_disconnects = 0;
    int m_emptyFinals = 0;
    qint64 m_connectedAtMs = 0;
};

} // namespace qiv
