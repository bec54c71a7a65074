// Program audio into the stream and Record Program; the microphone list and the encoder check.

#include "stream/engine/streamcontroller.h"

#include "audio/programaudiomix.h"
#include "engine/revozoruvengine.h"
#include "recording/encodedvideofeed.h"
#include "recording/programchapters.h"
#include "recording/programrecorder.h"
#include "stream/engine/rtmpencode.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSettings>

namespace qiv {

StreamProgramAudioOutput::StreamProgramAudioOutput(StreamController *controller)
    : m_controller(controller)
{
}

void StreamProgramAudioOutput::pushProgramAudio(const float *left, const float *right, int frames)
{
    std::lock_guard locker(m_mutex);
    if (m_controller)
        m_controller->pushProgramAudio(left, right, frames);
}

bool StreamProgramAudioOutput::wantsProgramTracks()
{
    std::lock_guard locker(m_mutex);
    return m_controller && m_controller->wantsProgramTracks();
}

void StreamProgramAudioOutput::pushProgramTracks(const float *micLeft, const float *micRight,
                                                 const float *progLeft, const float *progRight,
                                                 int frames)
{
    std::lock_guard locker(m_mutex);
    if (m_controller)
        m_controller->pushProgramTracks(micLeft, micRight, progLeft, progRight, frames);
}

void StreamProgramAudioOutput::detach()
{
    std::lock_guard locker(m_mutex);
    m_controller = nullptr;
}

ProgramAudioRouting *StreamController::routing() const
{
    return m_routing ? m_routing : ProgramAudioMix::instance();
}

bool StreamController::programAudioWanted() const
{
    const ProgramAudioSettings &settings = ProgramAudioMix::instance()->settings();
    return settings.qivSoundOn || settings.inputOn;
}

bool StreamController::attachProgramAudio()
{
    if (m_programAudio)
        return true;
    m_programAudio = std::make_shared<StreamProgramAudioOutput>(this);
    routing()->setOutput(m_audioKey, m_programAudio, ProgramAudioRouting::aligned);
    routing()->setConsumer(m_audioKey, true);
    watchProgramInput();
    onProgramInputChanged();
    return true;
}

void StreamController::watchProgramInput()
{
    if (m_inputWatched)
        return;
    m_inputWatched = true;
    ProgramAudioMix *mix = ProgramAudioMix::instance();
    connect(mix, &ProgramAudioMix::inputChanged, this, &StreamController::onProgramInputChanged);
    connect(mix, &ProgramAudioMix::settingsChanged, this,
            &StreamController::onProgramInputChanged);
}

QString StreamController::missingInputText() const
{
    const ProgramAudioMix *mix = ProgramAudioMix::instance();
    if (!mix->settings().inputOn || !mix->chosenInputMissing())
        return {};
    const QString used = mix->openInputName();
    if (used.isEmpty())
        return tr("The sound input “%1” is not connected — the program sound carries no input "
                  "until it is back.")
                .arg(mix->chosenInputName());
    return tr("The sound input “%1” is not connected — the program sound uses the system "
              "default input, “%2”, until it is back.")
            .arg(mix->chosenInputName(), used);
}

void StreamController::onProgramInputChanged()
{
    // The vertical stream's controller shares the main one's mix and leaves this to it.
    if (m_frameSource || !m_programAudio)
        return;
    const QString missing = missingInputText();
    if (missing == m_inputNotice)
        return;
    const QString before = m_inputNotice;
    m_inputNotice = missing;
    if (!missing.isEmpty()) {
        // On air the stream pill and the panel's banner keep it; a recording alone has the
        // status bar.
        if (isOnAir())
            fail(missing);
        else
            emit failed(missing);
        return;
    }
    if (m_lastFailure == before)
        clearFailure();
    emit notice(tr("The sound input “%1” is back in the program sound.")
                        .arg(ProgramAudioMix::instance()->chosenInputName()));
}

void StreamController::releaseProgramAudio()
{
    if (!m_programAudio)
        return;
    // What was told of the input ends with the stream and the recording.
    if (!m_inputNotice.isEmpty() && m_lastFailure == m_inputNotice)
        clearFailure();
    m_inputNotice.clear();
    // A block being delivered finishes first; later ones go nowhere.
    m_programAudio->detach();
    routing()->setConsumer(m_audioKey, false);
    routing()->setOutput(m_audioKey, nullptr, ProgramAudioRouting::aligned);
    m_programAudio.reset();
}

void StreamController::pushProgramAudio(const float *left, const float *right, int frames)
{
    if (frames <= 0)
        return;
    const bool live = status() == Status::Live;
    const bool recording = m_recorder && m_recorder->state() == RecordingState::Recording;
    if (!live && !recording)
        return;
    interleaveToInt16(left, right, frames, m_audioBlock);
    if (recording)
        m_recorder->pushProgramAudio(m_audioBlock.data(), frames);
    if (!live)
        return;
    // Never waits: while an opening or a retry holds the output, the block is dropped.
    if (!m_outputLock.tryLockForRead())
        return;
    if (status() == Status::Live && m_output) {
        const int rate = m_streamAudioRate > 0 ? m_streamAudioRate.load() : audioRate;
        if (rate == audioRate) {
            m_output->pushAudio(m_audioBlock.data(), frames);
        } else {
            if (!m_resampler.isConfigured(audioRate, rate))
                m_resampler.configure(audioRate, rate);
            const std::vector<qint16> converted = m_resampler.process(m_audioBlock.data(), frames);
            if (!converted.empty())
                m_output->pushAudio(converted.data(), int(converted.size() / 2));
        }
    }
    m_outputLock.unlock();
}

void StreamController::pushProgramTracks(const float *micL, const float *micR, const float *qivL,
                                         const float *qivR, int frames)
{
    if (frames <= 0 || !wantsProgramTracks())
        return;
    interleaveToInt16(micL, micR, frames, m_micBlock);
    interleaveToInt16(qivL, qivR, frames, m_qivBlock);
    m_recorder->pushProgramTracks(m_micBlock.data(), m_qivBlock.data(), frames);
}

bool StreamController::wantsProgramTracks()
{
    return m_recorder && m_recorder->state() == RecordingState::Recording
           && m_recorder->separateTracks();
}

void StreamController::setMicrophone(const QString &deviceId)
{
    m_microphoneId = deviceId;
    ProgramAudioMix::instance()->setMicrophone(deviceId);
}

StreamController::RecordingHooks &StreamController::recordingHooks()
{
    static RecordingHooks hooks;
    return hooks;
}

namespace {

QByteArray streamCodecOf(RecordingCodec codec)
{
    if (codec == RecordingCodec::H264)
        return "h264";
    if (codec == RecordingCodec::HEVC)
        return "hevc";
    return {};
}

RecordingEncoderConfig recordingConfig(bool audio)
{
    QSettings settings;
    const RecordingSettings recording = readRecordingSettings(settings);
    RecordingEncoderConfig config = recording.encoderConfig(
            settings.value(QStringLiteral("stream/resolution"), QStringLiteral("720p")).toString());
    config.audioSampleRate = StreamController::audioRate;
    config.audioChannels = audio ? StreamController::audioChannelCount : 0;
    return config;
}

} // namespace

bool StreamController::startRecording()
{
    if (m_recorder->state() == RecordingState::Recording || m_recordingPending)
        return true;
    // A stream still connecting with the recording's picture is waited for a moment, so the
    // two can share one encode from the start.
    if (!m_frameSource && status() == Status::Starting) {
        const RecordingEncoderConfig config = recordingConfig(programAudioWanted());
        const StreamEncodeSettings &main = m_lastOptions.encoding;
        const bool same = main.width == config.width && main.height == config.height
                          && config.fps == m_liveFps && main.codec == streamCodecOf(config.codec);
        if (same) {
            m_recordingPending = true;
            if (!m_recordingWait) {
                m_recordingWait = std::make_unique<ClockTimer>(*m_clock);
                m_recordingWait->setSingleShot(true);
                m_recordingWait->callOnTimeout([this] {
                    if (m_recordingPending)
                        startRecordingNow();
                });
            }
            m_recordingWait->start(recordingWaitMs);
            return true;
        }
    }
    return startRecordingNow();
}

bool StreamController::startRecordingNow()
{
    m_recordingPending = false;
    if (m_recordingWait)
        m_recordingWait->stop();
    if (m_recorder->state() == RecordingState::Recording)
        return true;
    wantProgramLayers();
    QSettings settings;
    const RecordingEncoderConfig config = recordingConfig(programAudioWanted());
    const Cue *cue = m_engine ? m_engine->live().liveCue() : nullptr;
    const QString title = cue ? cue->title : QString();
    m_recorder->setSeparateTracks(
            settings.value(QStringLiteral("recording/multitrackAudio"), false).toBool());

    // The stream already encodes this picture: the recording takes those packets.
    std::shared_ptr<EncodedVideoFeed> feed;
    const QByteArray codec = streamCodecOf(config.codec);
    if (!m_frameSource && status() == Status::Live && !codec.isEmpty() && config.fps == m_liveFps
        && m_outputLock.tryLockForRead()) {
        if (m_output)
            feed = m_output->tapVideo(config.width, config.height, codec, m_pumpClock.elapsed());
        m_outputLock.unlock();
    }
    if (!m_recorder->start(title, config, feed)) {
        if (feed)
            feed->end();
        return false;
    }
    m_recordingFeed = feed;
    ProgramChapters::instance().beginRecording(m_engine, m_recorder);
    if (recordingHooks().started)
        recordingHooks().started(*this, title);
    if (!m_programAudio)
        attachProgramAudio();
    return true;
}

void StreamController::endRecordingFeed()
{
    if (m_recordingFeed)
        m_recordingFeed->end();
    m_recordingFeed.reset();
}

void StreamController::stopRecording()
{
    if (m_recordingPending) {
        m_recordingPending = false;
        if (m_recordingWait)
            m_recordingWait->stop();
        return;
    }
    ProgramChapters::instance().endRecording(QDateTime::currentDateTimeUtc());
    m_recorder->stop();
    endRecordingFeed();
    if (recordingHooks().stopped)
        recordingHooks().stopped(*this);
}

void StreamController::onRecorderStateChanged(RecordingState state)
{
    if (!isOnAir() && state != RecordingState::Recording)
        releaseProgramAudio();
}

QList<QPair<QString, QString>> StreamController::listMicrophones()
{
    QList<QPair<QString, QString>> inputs;
    for (const QAudioDevice &device : QMediaDevices::audioInputs())
        inputs.append({QString::fromUtf8(device.id()), device.description()});
    return inputs;
}

QByteArray StreamController::testEncoder(const StreamVideoSettings &video)
{
    const StreamSettings settings = makeStreamSettings(720, 30, 2500, video);
    return encoderNameFor(streamEncodingFor(settings), 30);
}

} // namespace qiv
