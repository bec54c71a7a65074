/*
 * Runs one segmented output per source on a shared time base. start() opens the outputs, places
 * them under m_mutex and starts the pump, which fetches a picture for each source and passes it on
 * with the tick's common time stamp. Sound waits in a queue under m_audioMutex until the pump
 * writes it to the outputs. stop() ends the pump, writes what is left in the queue and hands the
 * outputs to a finisher thread, whose result comes back to complete() as a queued call. The state
 * goes from Idle to Recording to Finishing, and back to Idle in complete().
 */
#include "recording/isorecorder.h"

#include "recording/drivespace.h"
#include "recording/pumpthread.h"
#include "recording/recordingnaming.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>
#include <QThread>

#include <algorithm>

namespace qiv {

ISORecorder::ISORecorder(QObject *parent)
    : QObject(parent)
    , m_factory([] { return makeFileRecordingOutput(); })
{
    qRegisterMetaType<RecordingState>();
}

ISORecorder::~ISORecorder()
{
    stop();
    // The finishing thread posts back to this object: let it end first.
    const QList<QThread *> threads = findChildren<QThread *>(QStringLiteral("qiv-iso-finish"));
    // Results still queued for this object are dropped with it, so a recording that ends here
    // emits no finished().
    for (QThread *thread : threads)
        thread->wait();
}

void ISORecorder::setState(RecordingState state)
{
    // exchange() returns the previous state, so setting the same state twice emits one signal.
    if (m_state.exchange(state) != state)
        Q_EMIT stateChanged(state);
}

RecordingEncoderConfig ISORecorder::configFor(const ISOSource &source,
                                              const RecordingSettings &settings)
{
    RecordingEncoderConfig config;
    config.width = source.width;
    config.height = source.height;
    config.fps = settings.fps;
    config.codec = settings.codec;
    const bool prores = config.codec == RecordingCodec::ProRes422
                        || config.codec == RecordingCodec::ProRes4444;
    // Transparency moves ProRes 422 up to 4444. H.264 and HEVC stay as chosen, whatever the
    // source's alpha says.
    if (prores && source.alpha)
        config.codec = RecordingCodec::ProRes4444;
    // The rate depends on more than 30 fps and on at least 1080 lines: 1080p at 60 gives 18000
    // kbps, 720p at 30 gives 8000. HEVC takes six tenths, so 18000 becomes 10800 kbps, or
    // 10,800,000 bits a second. The key frame interval is two seconds, 120 frames at 60 fps.
    // ProRes leaves these two fields at their defaults.
    if (!prores) {
        int kbps = config.fps > 30 ? (config.height >= 1080 ? 18000 : 12000)
                                   : (config.height >= 1080 ? 12000 : 8000);
        if (config.codec == RecordingCodec::HEVC)
            kbps = kbps * 6 / 10;
        config.videoBitrate = kbps * 1000;
        config.keyframeInterval = config.fps * 2;
    }
    config.audioSampleRate = 48000;
    config.audioChannels = 2;
    config.audioBitrate = 128000;
    return config;
}

bool ISORecorder::start(const QString &title, const QList<ISOSource> &sources,
                        const RecordingSettings &settings, const RecordingSplit &split,
                        FrameSource frameSource)
{
    // Finishing refuses a start too, so two sets of files are never in work at once.
    if (state() != RecordingState::Idle || sources.isEmpty())
        return false;
    m_lastError.clear();
    m_lastFiles.clear();
    QSettings store;
    m_folder = recordingsFolder(store);
    QDir().mkpath(m_folder);
    const QDateTime startedAt = QDateTime::currentDateTime();
    m_configs.clear();

    QList<Recording> started;
    QList<ISOSource> startedSources;
    const QString trimmedTitle = title.trimmed();
    for (const ISOSource &source : sources) {
        const RecordingEncoderConfig config = configFor(source, settings);
        // A file name, the same in every interface language.
        const QString fileTitle = trimmedTitle.isEmpty()
                                          ? QStringLiteral("ISO %1").arg(source.name)
                                          : QStringLiteral("%1 - ISO %2").arg(trimmedTitle, source.name);
        const QString path = recordingnaming::uniquePath(
                m_folder, fileTitle, startedAt, config.containerSuffix(),
                [](const QString &candidate) { return QFileInfo::exists(candidate); });
        auto output = std::make_shared<SegmentedRecordingOutput>(
                split, m_factory, SegmentedRecordingOutput::FileSize(),
                recordingSideFileWriter(startedAt));
        QString error;
        // A source whose output doesn't open is left out and the others go on. With at least one
        // file open, the message stays in lastError() and failed() isn't emitted.
        if (!output->start(config, path, &error)) {
            m_lastError = tr("ISO recording of %1 didn't start: %2")
                                  .arg(source.name, error.isEmpty() ? tr("no recorder") : error);
            continue;
        }
        // Stands in whenever the source has no picture, so its file still gets a frame in each
        // slot and stays level with the others.
        QImage blank(source.width, source.height, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        started.append({source.id, output, QSize(source.width, source.height), blank, 0});
        startedSources.append(source);
        m_configs.append(config);
    }

    if (started.isEmpty()) {
        if (!m_lastError.isEmpty())
            Q_EMIT failed(m_lastError);
        return false;
    }
    {
        // The recordings and the frame source must be in place before the pump starts, since its
        // first tick already reads them.
        QMutexLocker locker(&m_mutex);
        m_recordings = started;
        m_frameSource = std::move(frameSource);
    }
    {
        QMutexLocker locker(&m_audioMutex);
        m_audioQueue.clear();
    }
    m_sources = startedSources;
    m_slots = FrameSlots{std::max(settings.fps, 1)};
    m_elapsed.start();
    setState(RecordingState::Recording);

    // The interval is cut to whole milliseconds: 60 fps gives 16, so ticks come slightly faster
    // than frames. The lower bound of 1 prevents a division by zero.
    m_pump = startPumpThread(QStringLiteral("qiv-iso-pump"), 1000 / std::max(settings.fps, 1),
                             [this] { pumpTick(); });
    return true;
}

void ISORecorder::writeQueuedAudio()
{
    std::vector<qint16> samples;
    {
        // Swapping empties the queue in one short step. The lock is released before the outputs
        // are called, so pushAudio() doesn't wait for them.
        QMutexLocker locker(&m_audioMutex);
        samples.swap(m_audioQueue);
    }
    if (samples.empty())
        return;
    // Two values, left and right, make one frame: 960 values are 480 frames.
    const int frames = int(samples.size() / 2);
    for (Recording &recording : m_recordings)
        recording.output->pushAudio(samples.data(), frames);
}

void ISORecorder::pumpTick()
{
    QMutexLocker locker(&m_mutex);
    if (state() != RecordingState::Recording || m_recordings.isEmpty())
        return;
    // Written ahead of the slot check, so a tick that brings no new picture still delivers the
    // sound.
    writeQueuedAudio();
    // As the program recorder's pump: a tick whose frame slot was taken already is passed over.
    const qint64 slot = m_slots.slotAt(double(m_elapsed.elapsed()) / 1000.0);
    if (m_slots.taken(slot))
        return;
    m_slots.lastSlot = slot;
    const qint64 ms = m_slots.msOf(slot);
    for (Recording &recording : m_recordings) {
        QImage picture = m_frameSource ? m_frameSource(recording.sourceId) : QImage();
        if (picture.isNull())
            picture = recording.blank;
        else if (picture.size() != recording.size)
            picture = picture.scaled(recording.size, Qt::KeepAspectRatio,
                                     Qt::SmoothTransformation);
        recording.output->pushVideo(picture, ms);
        ++recording.framesWritten;
    }
}

void ISORecorder::pushAudio(const qint16 *samples, int frames)
{
    if (state() != RecordingState::Recording || frames <= 0)
        return;
    QMutexLocker locker(&m_audioMutex);
    // At most about ten seconds wait for a stalled pump; older samples give way.
    constexpr size_t kLimit = 48000 * 2 * 10;
    m_audioQueue.insert(m_audioQueue.end(), samples, samples + size_t(frames) * 2);
    // Drops from the front what exceeds 960000 values: a full queue that gets 480 more frames
    // loses its oldest 960 values. Both sizes are even, so left and right don't change places.
    if (m_audioQueue.size() > kLimit)
        m_audioQueue.erase(m_audioQueue.begin(),
                           m_audioQueue.begin() + (m_audioQueue.size() - kLimit));
}

void ISORecorder::stop()
{
    if (state() != RecordingState::Recording)
        return;
    // Set before the pump is stopped, so pushAudio() and later ticks return early.
    setState(RecordingState::Finishing);
    stopPumpThread(m_pump);
    QList<Recording> taken;
    {
        QMutexLocker locker(&m_mutex);
        // Sound queued since the last tick has no pump left to write it, and it must reach the
        // outputs before finish() closes them.
        writeQueuedAudio();
        taken.swap(m_recordings);
        m_frameSource = nullptr;
    }
    QThread *finisher = QThread::create([this, taken] {
        QString firstError;
        QStringList files;
        for (const Recording &recording : taken) {
            QString error;
            // The first error is the one reported; the loop goes on so that the remaining files
            // are finished as well.
            if (!recording.output->finish(&error) && firstError.isEmpty())
                firstError = error.isEmpty() ? tr("no recorder") : error;
            for (const SegmentedRecordingOutput::Closed &part : recording.output->closedParts())
                files.append(part.path);
        }
        std::sort(files.begin(), files.end());
        // Queued, so complete() changes the members and emits its signals on this object's thread,
        // not on the finisher.
        QMetaObject::invokeMethod(this, [this, files, firstError] { complete(files, firstError); },
                                  Qt::QueuedConnection);
    });
    finisher->setObjectName(QStringLiteral("qiv-iso-finish"));
    finisher->setParent(this);
    connect(finisher, &QThread::finished, finisher, &QObject::deleteLater);
    finisher->start();
}

void ISORecorder::complete(const QStringList &files, const QString &error)
{
    m_lastFiles = files;
    if (!error.isEmpty()) {
        m_lastError = tr("An ISO recording couldn't be finished: %1").arg(error);
        Q_EMIT failed(m_lastError);
    }
    // Idle comes before finished(), so a receiver of finished() can start again at once. A
    // receiver of failed() still sees Finishing.
    setState(RecordingState::Idle);
    Q_EMIT finished(files);
}

QString ISORecorder::driveSpaceWarning() const
{
    if (state() != RecordingState::Recording || m_folder.isEmpty())
        return {};
    return driveSpaceWarningForFolder(m_folder, m_configs, true);
}

} // namespace qiv
