#include "speech/audiocapture.h"

#include "speech/detectioninput.h"
#include "speech/systemdefaultinput.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

namespace qiv {

AudioCapture::AudioCapture(bool followDetectionInput, QObject *parent,
                           const CaptureWatch::Settings &watchSettings)
    : QObject(parent)
    , m_followDetectionInput(followDetectionInput)
    , m_watchSettings(watchSettings)
{ }

AudioCapture::~AudioCapture()
{
    stop();
    // Deleting a source may run queued events (the audio back-end waits for its stream): it goes
    // while this object and its list of children are whole, not from QObject's teardown.
    while (auto *source = findChild<QAudioSource *>(QString(), Qt::FindDirectChildrenOnly))
        delete source;
}

void AudioCapture::setClock(Clock &clock)
{
    Q_ASSERT(!m_watch);
    m_clock = &clock;
    m_inputs.setClock(clock);
}

bool AudioCapture::start()
{
    if (m_running)
        return true;
    if (!m_watch) {
        m_watch = new CaptureWatch(m_watchSettings, *m_clock, this);
        connect(m_watch, &CaptureWatch::lost, this, &AudioCapture::captureLost);
        connect(m_watch, &CaptureWatch::recovered, this, &AudioCapture::captureRecovered);
        connect(m_watch, &CaptureWatch::rebuild, this, &AudioCapture::reopen);
        connect(m_watch, &CaptureWatch::devicesSettled, this, &AudioCapture::onDevicesSettled);
        connect(&m_inputs, &AudioInputsMonitor::audioInputsChanged, m_watch,
                &CaptureWatch::onInputsChanged);
    }
    m_running = true;
    m_inputs.setActive(true);
    m_watch->arm();
    if (open())
        return true;
    if (m_followDetectionInput) {
        m_watch->reportLost(QStringLiteral("could not open the audio input"));
        return true;
    }
    stop();
    return false;
}

void AudioCapture::stop()
{
    m_running = false;
    m_inputs.setActive(false);
    if (m_watch)
        m_watch->disarm();
    close();
}

bool AudioCapture::open()
{
    bool fallback = false;
    const QAudioDevice device = m_followDetectionInput ? chooseDetectionInput(&fallback)
                                                       : systemDefaultAudioInput();
    if (device.isNull())
        return false;
    const CaptureSpec spec = chooseCaptureFormat(device, fallback, m_followDetectionInput);
    m_format.channels = spec.channels;
    m_generationSeen = detectionInputsGeneration.load();
    if (spec.format.sampleRate() <= 0 || spec.format.channelCount() <= 0)
        return false;
    m_format.sampleRate = spec.format.sampleRate();
    m_format.channelCount = std::max(1, spec.format.channelCount());
    m_format.sampleFormat = spec.format.sampleFormat();
    m_deviceId = device.id();
    m_onFallbackInput = fallback;
    ++m_captureNumber;

    auto *source = new QAudioSource(device, spec.format, this);
    QIODevice *io = source->start();
    if (!io) {
        delete source;
        return false;
    }
    m_source = source;
    m_io = io;
    connect(source, &QAudioSource::stateChanged, this,
            [this, source](QAudio::State state) { onStateChanged(source, state); });
    connect(io, &QIODevice::readyRead, this, &AudioCapture::onAudioReady);
    if (m_running && m_watch)
        m_watch->noteOpened();
    return true;
}

void AudioCapture::close()
{
    if (m_io) {
        disconnect(m_io, nullptr, this, nullptr);
        m_io = nullptr;
    }
    if (m_source) {
        disconnect(m_source, nullptr, this, nullptr);
        m_source->stop();
        m_source->deleteLater();
        m_source = nullptr;
    }
}

void AudioCapture::reopen(const QString &why)
{
    Q_UNUSED(why);
    if (!m_running)
        return;
    const int previousRate = m_format.sampleRate;
    close();
    if (!open()) {
        m_watch->reportLost(QStringLiteral("could not reopen the audio input"));
        return;
    }
    Q_EMIT reopened(previousRate);
}

void AudioCapture::onAudioReady()
{
    if (!m_io)
        return;
    // Qt's PulseAudio source signals readyRead on a timer, also when nothing arrived: only
    // bytes count as audio.
    const QByteArray bytes = m_io->readAll();
    if (bytes.isEmpty())
        return;
    m_watch->noteAudio();
    if (m_followDetectionInput) {
        const int generation = detectionInputsGeneration.load();
        if (generation != m_generationSeen) {
            m_generationSeen = generation;
            // Never release the device inside its own readyRead.
            QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (m_running && m_source)
                            reopen(QStringLiteral("detection inputs changed"));
                    },
                    Qt::QueuedConnection);
        }
    }
    Q_EMIT audioReady(bytes);
}

void AudioCapture::onStateChanged(QAudioSource *source, QAudio::State state)
{
    if (source != m_source || !m_watch)
        return;
    if (state == QAudio::StoppedState && source->error() != QAudio::NoError)
        m_watch->inputFailed(
                QStringLiteral("the audio input stopped (error %1)").arg(int(source->error())));
}

void AudioCapture::onDevicesSettled()
{
    if (!m_running)
        return;
    bool fallback = false;
    const QAudioDevice device = m_followDetectionInput ? chooseDetectionInput(&fallback)
                                                       : systemDefaultAudioInput();
    const bool same = m_source && !device.isNull() && device.id() == m_deviceId;
    const bool hearing = m_watch->isHearingAudio();
    if (same && hearing)
        return;
    if (!hearing)
        m_watch->reportLost(QStringLiteral("the audio input device changed"));
    else if (m_onFallbackInput && !fallback)
        m_watch->announceRecovery = true;
    reopen(QStringLiteral("the audio input device changed"));
}

} // namespace qiv
