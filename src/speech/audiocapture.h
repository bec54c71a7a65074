#pragma once

#include "speech/audioinputsmonitor.h"
#include "speech/capturewatch.h"
#include "speech/channellist.h"

#include <QAudio>
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

class QAudioSource;
class QIODevice;

namespace qiv {

// The capture side of a listening back-end, on the GUI thread: opens the detection input with
// its channel choice (or the system default input), supervises it with a CaptureWatch, reopens
// it when the watch, the device list or the channel choice asks, and hands every delivery of raw
// bytes on. Conversion is left to the owner, which may run it on a worker thread.
class AudioCapture : public QObject
{
    Q_OBJECT

public:
    // The format the current capture delivers in.
    struct Format
    {
        int sampleRate = 16000;
        int channelCount = 1;
        QAudioFormat::SampleFormat sampleFormat = QAudioFormat::Float;
        ChannelList channels;
    };

    explicit AudioCapture(bool followDetectionInput, QObject *parent = nullptr,
                          const CaptureWatch::Settings &watchSettings = {});
    ~AudioCapture() override;

    // Arms the watch and opens the input. An input that follows the detection choice and fails
    // to open is reported lost and retried by the watch (true); otherwise a failure stops (false).
    bool start();
    void stop();
    bool isRunning() const { return m_running; }
    bool hasSource() const { return m_source != nullptr; }
    bool isOnFallbackInput() const { return m_onFallbackInput; }
    QByteArray deviceId() const { return m_deviceId; }
    Format format() const { return m_format; }
    // Raised at every open, so a consumer can tell a new capture from the previous one.
    quint64 captureNumber() const { return m_captureNumber; }
    CaptureWatch *watch() const { return m_watch; }
    // The clock of the watch and of the look at the device list; the system clock unless set.
    // Before the first start.
    void setClock(Clock &clock);

    // The back-end's reopen step: close the capture and open it again, while running.
    void reopen(const QString &why);

Q_SIGNALS:
    void audioReady(QByteArray bytes);
    void captureLost(QString why);
    void captureRecovered();
    // A reopen succeeded; the format may have changed from the previous rate.
    void reopened(int previousSampleRate);

private:
    bool open();
    void close();
    void onAudioReady();
    void onStateChanged(QAudioSource *source, QAudio::State state);
    void onDevicesSettled();

    const bool m_followDetectionInput;
    const CaptureWatch::Settings m_watchSettings;
    AudioInputsMonitor m_inputs;
    Clock *m_clock = &Clock::system();
    CaptureWatch *m_watch = nullptr;
    QAudioSource *m_source = nullptr;
    QIODevice *m_io = nullptr;
    QByteArray m_deviceId;
    Format m_format;
    bool m_onFallbackInput = false;
    bool m_running = false;
    int m_generationSeen = 0;
    quint64 m_captureNumber = 0;
};

} // namespace qiv
