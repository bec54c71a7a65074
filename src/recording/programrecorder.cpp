/*
 * Records one feed to a file that may be split into parts. start() opens the output, publishes it
 * under m_mutex, sets the state to Recording and runs the pump, which pulls pictures while other
 * threads push sound. A failed write is noticed by the pump and handled by onWriteFailed() on this
 * object's thread. stop() takes the output away once the pump has ended and gives it to a finisher
 * thread, which reports to onFinished() through the event queue. Since a new recording can start
 * while an older one is still finishing, m_pendingFinishes and the compared paths keep the two
 * apart.
 */
#include "recording/programrecorder.h"

#include "recording/drivespace.h"
#include "recording/recordingnaming.h"
#include "recording/segmentedrecordingoutput.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>
#include <QStorageInfo>
#include <QThread>

namespace qiv {

ProgramRecorder::ProgramRecorder(FrameSource frameSource, QObject *parent)
    : QObject(parent)
    , m_frameSource(std::move(frameSource))
{
    qRegisterMetaType<RecordingState>();
    qRegisterMetaType<RecordingEncoderConfig>();
    m_secondTimer.setInterval(1000);
    m_secondTimer.callOnTimeout([this] {
        // Whole seconds, rounded down: 2999 ms is reported as 2.
        if (state() == RecordingState::Recording)
            Q_EMIT elapsedChanged(m_elapsed.elapsed() / 1000);
    });
}

void ProgramRecorder::setClock(Clock &clock)
{
    m_clock = &clock;
    m_secondTimer.setClock(clock);
}

ProgramRecorder::~ProgramRecorder()
{
    stop();
    // The finishers use this object, so they must end before it goes. Their queued results are
    // dropped with it, and onFinished() doesn't run for them.
    const QList<QThread *> threads = findChildren<QThread *>(QStringLiteral("qiv-recording-finish"));
    for (QThread *thread : threads)
        thread->wait();
    QMutexLocker locker(&m_mutex);
    m_output.reset();
}

bool ProgramRecorder::codecAvailable(RecordingCodec codec)
{
    return hasRecordingEncoder(codec);
}

bool ProgramRecorder::encoderAvailable() const
{
    for (RecordingCodec codec : {RecordingCodec::H264, RecordingCodec::HEVC,
                                 RecordingCodec::ProRes422, RecordingCodec::ProRes4444}) {
        if (codecAvailable(codec))
            return true;
    }
    return false;
}

void ProgramRecorder::setState(RecordingState state)
{
    // The signal follows a real change only, since exchange() returns the state before.
    if (m_state.exchange(state) != state)
        Q_EMIT stateChanged(state);
}

bool ProgramRecorder::start(const QString &title)
{
    QSettings settings;
    const RecordingSettings recording = readRecordingSettings(settings);
    const QString streamResolution =
        settings.value(QStringLiteral("stream/resolution"), QStringLiteral("720p")).toString();
    return start(title, recording.encoderConfig(streamResolution));
}

bool ProgramRecorder::start(const QString &title, const RecordingEncoderConfig &config)
{
    return start(title, config, nullptr);
}

bool ProgramRecorder::start(const QString &title, const RecordingEncoderConfig &config,
                            std::shared_ptr<EncodedVideoFeed> feed)
{
    // A running recording is stopped and the new one starts without waiting for its files: they
    // finish in the background under their own path.
    if (state() == RecordingState::Recording)
        stop();
    m_lastError.clear();
    // The "Saved" line speaks of this recording from now on, never of an earlier one.
    m_lastSaved.clear();
    clearStopReason();
    // Can be cleared here because stop() has already copied the flag for the recording it ended.
    m_writeFailureSeen = false;

    QSettings settings;
    const QString folder = recordingsFolder(settings);
    QDir().mkpath(folder);
    const QDateTime startedAt = QDateTime::currentDateTime();
    const QString path =
        recordingnaming::uniquePath(folder, title, startedAt, config.containerSuffix());

    auto output = std::make_unique<SegmentedRecordingOutput>(
        readRecordingSplit(settings), [] { return makeFileRecordingOutput(); },
        SegmentedRecordingOutput::FileSize(), recordingSideFileWriter(startedAt));
    output->setSeparateTracks(m_separateTracks);
    if (feed)
        output->setEncodedVideo(feed);
    QString error;
    if (!output->start(config, path, &error)) {
        m_lastError = tr("Recording didn't start: %1")
                          .arg(error.isEmpty() ? tr("no recorder") : error);
        Q_EMIT failed(m_lastError);
        return false;
    }

    {
        // The pointer is set before the state turns to Recording, so whoever sees that state finds
        // an output.
        QMutexLocker locker(&m_mutex);
        m_output = std::move(output);
    }
    m_config = config;
    m_path = path;
    m_title = title;
    m_startedAt = startedAt;
    m_sharing = feed != nullptr;
    if (feed)
        qInfo("recording: %s takes the stream's encode (same picture)", qUtf8Printable(path));
    // A rate below 1 becomes 30, which also keeps the pump's interval below from dividing by zero.
    // At 30 fps that interval is 33 ms.
    m_slots = FrameSlots{config.fps < 1 ? 30 : config.fps};
    m_elapsed.start(*m_clock);
    setState(RecordingState::Recording);

    m_pump = startPumpThread(QStringLiteral("qiv-recording-pump"), 1000 / m_slots.fps,
                             [this] { pumpTick(); }, *m_clock);
    m_secondTimer.start();
    Q_EMIT elapsedChanged(0);
    return true;
}

void ProgramRecorder::pumpTick()
{
    if (state() != RecordingState::Recording)
        return;
    SegmentedRecordingOutput *output = nullptr;
    {
        QMutexLocker locker(&m_mutex);
        if (state() == RecordingState::Recording)
            output = m_output.get();
    }
    if (!output)
        return;
    // The exchange lets just one tick report the failure. Ticks after it carry on as usual until
    // the recording is stopped.
    if (output->writeFailed() && !m_writeFailureSeen.exchange(true)) {
        // Queued because stop() waits for the pump thread; called from here, that thread would
        // wait for itself.
        QMetaObject::invokeMethod(this, [this] { onWriteFailed(); }, Qt::QueuedConnection);
        return;
    }
    const qint64 ms = m_elapsed.elapsed();
    if (m_sharing) {
        // The stream encodes the pictures; this tick only keeps the part's time.
        if (output->takesEncodedVideo()) {
            output->pushVideo(QImage(), ms);
            return;
        }
        // The stream's encode went away (it stopped or reconnects from scratch): the recording
        // goes on in a part of its own.
        qInfo("recording: the stream's encode ended; the recording goes on with its own");
        // One way for this recording: the flag isn't set again before the next start. The tick
        // doesn't return here, so it can already deliver a picture from the frame source.
        m_sharing = false;
        output->endEncodedVideo();
    }
    // The pump ticks a little faster than the rate (every 1000 / fps whole milliseconds).
    const qint64 slot = m_slots.slotAt(double(ms) / 1000.0);
    if (m_slots.taken(slot))
        return;
    const QImage picture = m_frameSource(m_config.codec == RecordingCodec::ProRes4444);
    // The slot isn't marked as taken yet, so a later tick within it can try again.
    if (picture.isNull())
        return;
    m_slots.lastSlot = slot;
    // Stamped with the slot's time rather than the tick's, which keeps the pictures evenly spaced
    // when ticks come early or late.
    output->pushVideo(picture, m_slots.msOf(slot));
}

void ProgramRecorder::clearStopReason()
{
    if (m_stopReason.isEmpty())
        return;
    m_stopReason.clear();
    Q_EMIT stopReasonChanged();
}

void ProgramRecorder::onWriteFailed()
{
    // The call was queued, and the recording may have been stopped before it ran.
    if (state() != RecordingState::Recording)
        return;
    // A drive with less than ten seconds of this recording left counts as full.
    const QStorageInfo drive(QFileInfo(m_path).absolutePath());
    // At 1,500,000 bytes a second, fewer than 15,000,000 free bytes count as full. A drive that is
    // gone or not ready doesn't, and gets the other message.
    const bool full = drive.isValid() && drive.isReady()
                      && double(drive.bytesAvailable()) < 10 * recordingBytesPerSecond(m_config);
    m_stopFull = full;
    m_stopReason = full ? tr("Recording stopped: the recordings drive is full.")
                        : tr("Recording stopped: the recordings drive took no more writes.");
    m_lastError = m_stopReason;
    qWarning("recording: %s — stopping", qUtf8Printable(m_stopReason));
    Q_EMIT stopReasonChanged();
    Q_EMIT failed(m_stopReason);
    Q_EMIT writeFailed(m_stopReason);
    if (state() == RecordingState::Recording)
        stop();
}

void ProgramRecorder::pushProgramAudio(const qint16 *samples, int frames)
{
    if (state() != RecordingState::Recording)
        return;
    QMutexLocker locker(&m_mutex);
    // Checked again under the lock, as stop() may have changed the state or taken the output since
    // the first look.
    if (m_output && state() == RecordingState::Recording)
        m_output->pushAudio(samples, frames);
}

void ProgramRecorder::pushProgramTracks(const qint16 *microphone, const qint16 *application,
                                        int frames)
{
    if (state() != RecordingState::Recording || !m_separateTracks)
        return;
    QMutexLocker locker(&m_mutex);
    if (m_output && state() == RecordingState::Recording)
        m_output->pushTrackAudio(microphone, application, frames);
}

void ProgramRecorder::addChapter(const QString &title)
{
    if (state() != RecordingState::Recording)
        return;
    // Read before the lock, so waiting for it doesn't move the chapter.
    const qint64 ms = m_elapsed.elapsed();
    SegmentedRecordingOutput *output = nullptr;
    {
        QMutexLocker locker(&m_mutex);
        output = m_output.get();
    }
    // Called outside the lock, so that audio pushes needn't wait for the chapter.
    if (output)
        output->addChapter(title, ms);
}

void ProgramRecorder::stop()
{
    if (state() != RecordingState::Recording)
        return;
    // Taken before the state changes, because elapsedMs() returns this value as soon as the state
    // is no longer Recording.
    m_elapsedAtStop = m_elapsed.elapsed();
    m_sharing = false;
    setState(RecordingState::Finishing);
    m_secondTimer.stop();

    // The pump uses the output's bare pointer without the lock, so it has to end before the output
    // is taken from m_output.
    stopPumpThread(m_pump);

    std::shared_ptr<SegmentedRecordingOutput> output;
    {
        QMutexLocker locker(&m_mutex);
        output.reset(m_output.release());
    }
    if (!output)
        return;

    // Counted before the thread starts, so its onFinished() always finds its own finish in the
    // count.
    ++m_pendingFinishes;
    const QString path = m_path;
    qint64 elapsedMs = m_elapsedAtStop;
    const bool cutShort = m_writeFailureSeen;
    QThread *finisher = QThread::create([this, output, path, elapsedMs, cutShort]() mutable {
        QString why;
        const bool ok = output->finish(&why);
        QStringList parts;
        qint64 kept = elapsedMs;
        // Ends up as the end of the last closed part: parts at 0 lasting 600000 ms and at 600000
        // lasting 42000 ms give 642000. With no closed part it stays at the elapsed time.
        for (const SegmentedRecordingOutput::Closed &part : output->closedParts()) {
            parts.append(part.path);
            kept = part.startMs + part.durationMs;
        }
        // A recording cut short holds what reached the drive.
        if (cutShort)
            elapsedMs = std::min(elapsedMs, kept);
        // Posted ahead of onFinished(). Queued calls to one object run in order, so lastParts() is
        // up to date when finished() is emitted.
        QMetaObject::invokeMethod(this, [this, parts] { m_lastParts = parts; },
                                  Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            this, [this, path, ok, why, elapsedMs] { onFinished(path, ok, why, elapsedMs); },
            Qt::QueuedConnection);
        output.reset();
    });
    finisher->setObjectName(QStringLiteral("qiv-recording-finish"));
    finisher->setParent(this);
    connect(finisher, &QThread::finished, finisher, &QObject::deleteLater);
    finisher->start();
}

void ProgramRecorder::onFinished(const QString &path, bool ok, const QString &why,
                                 qint64 elapsedMs)
{
    // The path must still be the current one: if another recording has started meanwhile, an older
    // finish must not rewrite its stop reason.
    if (ok && !m_stopReason.isEmpty() && path == m_path) {
        const qint64 seconds = std::max<qint64>(elapsedMs, 0) / 1000;
        // 3725000 ms are 3725 seconds and read 01:02:05. Hours aren't wrapped at 24.
        const QString clock = QStringLiteral("%1:%2:%3")
                                      .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                                      .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
                                      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
        m_stopReason = m_stopFull ? tr("Recording stopped: the recordings drive is full. The "
                                       "file is saved up to %1.")
                                            .arg(clock)
                                  : tr("Recording stopped: the recordings drive took no more "
                                       "writes. The file is saved up to %1.")
                                            .arg(clock);
        m_lastError = m_stopReason;
        Q_EMIT stopReasonChanged();
        Q_EMIT failed(m_stopReason);
    }
    if (!ok && !m_stopReason.isEmpty() && path == m_path) {
        // Stopped by its drive, and not one whole moment of it reached the drive.
        m_stopReason = m_stopFull ? tr("Recording stopped: the recordings drive is full. "
                                       "Nothing of it could be saved.")
                                  : tr("Recording stopped: the recordings drive took no more "
                                       "writes. Nothing of it could be saved.");
        m_lastError = m_stopReason;
        Q_EMIT stopReasonChanged();
        Q_EMIT failed(m_lastError);
    } else if (!ok) {
        m_lastError = tr("The recording couldn't be finished: %1").arg(why);
        Q_EMIT failed(m_lastError);
    }
    // Set before finished() is emitted, so a receiver can already read lastSavedPath().
    if (ok)
        m_lastSaved = path;
    // Idle needs the last pending finish and no newer recording; while one runs the state is
    // Recording and stays so.
    if (--m_pendingFinishes == 0 && state() == RecordingState::Finishing)
        setState(RecordingState::Idle);
    if (ok)
        Q_EMIT finished(path);
}

qint64 ProgramRecorder::elapsedMs() const
{
    return state() == RecordingState::Recording ? m_elapsed.elapsed() : m_elapsedAtStop;
}

} // namespace qiv
