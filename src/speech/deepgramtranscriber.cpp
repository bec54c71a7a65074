#include "speech/deepgramtranscriber.h"

#include "speech/audiocapture.h"

namespace qiv {

DeepgramTranscriber::DeepgramTranscriber(int captureRate, QAudioFormat::SampleFormat captureFormat,
                                         const QString &mode, QObject *parent)
    : Transcriber(parent)
    , m_requestedRate(captureRate)
    , m_requestedFormat(captureFormat)
    , m_mode(mode)
{ }

DeepgramTranscriber::~DeepgramTranscriber()
{
    stop();
}

bool DeepgramTranscriber::isOnFallbackInput()
{
    return m_capture && m_capture->isOnFallbackInput();
}

void DeepgramTranscriber::start()
{
    if (m_running)
        return;
    if (!m_capture) {
        m_capture = new AudioCapture(true, this);
        connect(m_capture, &AudioCapture::captureLost, this, &Transcriber::captureLost);
        connect(m_capture, &AudioCapture::captureRecovered, this, &Transcriber::captureRecovered);
        connect(m_capture, &AudioCapture::audioReady, this,
                &DeepgramTranscriber::emitCapturedAudio);
    }
    m_running = true;
    m_capture->start();
    qWarning("speech: cloud streaming is not part of this build");
    Q_EMIT cloudGaveUp();
}

void DeepgramTranscriber::stop()
{
    if (!m_running)
        return;
    m_running = false;
    m_capture->stop();
}

void DeepgramTranscriber::emitCapturedAudio(const QByteArray &bytes)
{
    const AudioCapture::Format format = m_capture->format();
    if (format.sampleFormat != QAudioFormat::Float && format.sampleFormat != QAudioFormat::Int16)
        return;
    std::vector<float> mono = m_converter.convert(bytes, format.sampleRate, format.channelCount,
                                                  format.sampleFormat, format.channels);
    if (!mono.empty())
        Q_EMIT audioCaptured(std::move(mono));
}

} // namespace qiv
