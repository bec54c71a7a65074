/*
 * Writes one recording as a row of files, each through its own output from the factory, and moves
 * to the next file when the size or time limit is reached or when the already encoded video ends.
 * Pictures drive it: pushVideo decides on a split, opens the next part before letting go of the
 * old one, and hands the old one to a thread that finishes it. Audio is queued under m_audioMutex
 * and drained into the current part under m_mutex, which guards the part and its bookkeeping;
 * where both are held, m_mutex is taken first. finish closes the last part, waits for the threads,
 * sorts the records and, with splitting off, joins parts that continue each other into one file.
 */
#include "recording/segmentedrecordingoutput.h"

#include "recording/recordingtracks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>

#include <algorithm>

namespace qiv {

// Unknown mode text leaves the mode a new RecordingSplit starts with. A number that does not parse
// falls back to its default, and both limits are at least 1: a stored size of "abc" gives 4, while
// "0" gives 1.
RecordingSplit readRecordingSplit(QSettings &settings)
{
    RecordingSplit split;
    const QString mode = settings.value(QStringLiteral("recording/split/mode")).toString();
    if (mode == QLatin1String("size"))
        split.mode = RecordingSplitMode::size;
    else if (mode == QLatin1String("time"))
        split.mode = RecordingSplitMode::time;
    bool ok = false;
    const int size = settings.value(QStringLiteral("recording/split/sizeGB"), 4).toString().toInt(&ok);
    split.sizeGB = std::max(ok ? size : 4, 1);
    const int minutes =
        settings.value(QStringLiteral("recording/split/minutes"), 60).toString().toInt(&ok);
    split.minutes = std::max(ok ? minutes : 60, 1);
    return split;
}

// The names must match those readRecordingSplit compares with, since writeRecordingSplit stores
// them.
QString recordingSplitModeName(RecordingSplitMode mode)
{
    return mode == RecordingSplitMode::size   ? QStringLiteral("size")
           : mode == RecordingSplitMode::time ? QStringLiteral("time")
                                              : QStringLiteral("off");
}

void writeRecordingSplit(QSettings &settings, const RecordingSplit &split)
{
    settings.setValue(QStringLiteral("recording/split/mode"), recordingSplitModeName(split.mode));
    settings.setValue(QStringLiteral("recording/split/sizeGB"), split.sizeGB);
    settings.setValue(QStringLiteral("recording/split/minutes"), split.minutes);
}

// An empty fileSize is replaced by a look at the disk, where a file that does not exist yet counts
// as 0 bytes.
SegmentedRecordingOutput::SegmentedRecordingOutput(const RecordingSplit &split, Factory factory,
                                                   FileSize fileSize, OnClosed onClosed)
    : m_split(split)
    , m_factory(std::move(factory))
    , m_fileSize(fileSize ? std::move(fileSize)
                          : FileSize([](const QString &path) {
                                const QFileInfo info(path);
                                return info.exists() ? info.size() : qint64(0);
                            }))
    , m_onClosed(std::move(onClosed))
{
}

// The closing threads use this object, so they are joined before its members go. They are taken
// out under the lock but joined outside it, because each one locks m_mutex in recordClosed and
// would otherwise wait forever.
SegmentedRecordingOutput::~SegmentedRecordingOutput()
{
    std::vector<std::thread> closers;
    {
        QMutexLocker locker(&m_mutex);
        closers.swap(m_closers);
    }
    for (std::thread &closer : closers)
        closer.join();
    m_part.reset();
}

// Part 1 keeps the name the recording was started with. From "clip.mp4" part 3 becomes "clip part
// 3.mp4" in the same folder; only the last suffix is split off, so "a.b.mp4" gives "a.b part
// 2.mp4".
QString SegmentedRecordingOutput::partPath(const QString &base, int n)
{
    if (n <= 1)
        return base;
    const QFileInfo info(base);
    const QString name = info.completeBaseName();
    const QString suffix = info.suffix();
    return info.dir().filePath(QStringLiteral("%1 part %2.%3").arg(name).arg(n).arg(suffix));
}

bool SegmentedRecordingOutput::start(const RecordingEncoderConfig &config, const QString &path,
                                     QString *error)
{
    m_config = config;
    m_basePath = path;
    std::unique_ptr<RecordingOutput> part = m_factory ? m_factory() : nullptr;
    if (!part)
        return false;
    // Tracks and feed are set before the part starts. Only this first part is given the encoded
    // feed; parts opened later get pictures alone.
    part->setSeparateTracks(m_separateTracks);
    if (m_feed)
        part->setEncodedVideo(m_feed);
    if (!part->start(config, path, error))
        return false;
    // The part is stored only once it has started, so after a failed start m_part is not replaced.
    // Audio is accepted last, when there is a part to drain it into.
    QMutexLocker locker(&m_mutex);
    m_part = std::move(part);
    m_partPath = path;
    QMutexLocker audio(&m_audioMutex);
    m_channels = config.audioChannels;
    m_accepting = true;
    return true;
}

// The caller must hold m_mutex. The queues are swapped out under m_audioMutex and written after it
// is released, so an audio caller can keep queueing during the writing. Without an open part the
// samples are dropped.
void SegmentedRecordingOutput::drainAudio()
{
    {
        QMutexLocker audio(&m_audioMutex);
        m_drainProgram.swap(m_pendingProgram);
        m_drainMicrophone.swap(m_pendingMicrophone);
        m_drainApplication.swap(m_pendingApplication);
    }
    if (m_part && m_channels > 0) {
        // The queues hold interleaved samples, so the size is divided by the channels: 1920 values
        // in stereo are 960 frames.
        if (!m_drainProgram.empty())
            m_part->pushAudio(m_drainProgram.data(), int(m_drainProgram.size()) / m_channels);
        if (!m_drainMicrophone.empty())
            m_part->pushTrackAudio(m_drainMicrophone.data(), nullptr,
                                   int(m_drainMicrophone.size()) / m_channels);
        if (!m_drainApplication.empty())
            m_part->pushTrackAudio(nullptr, m_drainApplication.data(),
                                   int(m_drainApplication.size()) / m_channels);
    }
    // clear keeps the storage, which the next swap hands back to the queues for reuse.
    m_drainProgram.clear();
    m_drainMicrophone.clear();
    m_drainApplication.clear();
}

// Times are in the whole recording's clock; each part gets them less its own start. A split
// happens before the picture is written, so the picture that triggers it is the first one of the
// new part.
void SegmentedRecordingOutput::pushVideo(const QImage &picture, qint64 ms)
{
    std::unique_ptr<RecordingOutput> replaced;
    Closed record;
    {
        QMutexLocker locker(&m_mutex);
        if (!m_part)
            return;
        // Audio that came before this picture belongs to the part it came in.
        drainAudio();
        // A part starts at its first picture, not when its file was opened; until then the start
        // is negative.
        if (m_partStartMs < 0)
            m_partStartMs = ms;
        // Without a picture in the file there is nothing to split off. A successful restart clears
        // m_forceSplit, so the split below is then not forced.
        if (m_forceSplit && !m_part->holdsPicture())
            restartWithoutFeed(ms);
        if (m_forceSplit || shouldSplit(ms)) {
            const QString nextPath = partPath(m_basePath, m_partNumber + 1);
            std::unique_ptr<RecordingOutput> next = m_factory ? m_factory() : nullptr;
            QString error;
            if (next) {
                next->setSeparateTracks(m_separateTracks);
                if (!next->start(m_config, nextPath, &error))
                    next.reset();
            }
            // The old part is replaced only after the next one has started, so a failed start
            // leaves the recording going in the old file. The running chapter is repeated at 0 so
            // that the new file opens with its title.
            if (next) {
                if (m_anyChapter)
                    next->addChapter(m_lastChapterTitle, 0);
                record.path = m_partPath;
                record.startMs = m_partStartMs;
                // m_lastPictureMs is still the previous picture here, the last one this part
                // received.
                record.durationMs = std::max<qint64>(m_lastPictureMs - m_partStartMs, 0);
                // The flag for the closing part was set when that part began. The new part
                // continues it only if the split was forced by the end of the encoded video, not
                // by a limit.
                record.continuesPrevious = m_continuing;
                m_continuing = m_forceSplit;
                replaced = std::move(m_part);
                m_part = std::move(next);
                m_partPath = nextPath;
                ++m_partNumber;
                m_partStartMs = ms;
                m_lastSizeCheckMs = -1;
                m_lastSize = 0;
                m_bytesPerSecond = 0;
                m_retryDelayMs = 0;
                m_forceSplit = false;
            } else {
                qWarning("recording: next part would not open — %s", qUtf8Printable(error));
                m_lastSizeCheckMs = -1;
                // The part keeps its start: its pictures' times and its record stay true.
                if (m_split.mode == RecordingSplitMode::time)
                    m_retryDelayMs += 1000;
            }
        }
        m_lastPictureMs = ms;
        m_part->pushVideo(picture, ms - m_partStartMs);
        // Audio callers only try the lock, so what they queued while this picture was being
        // handled is still waiting and goes out now.
        drainAudio();
    }
    // Called after the block because closeInBackground locks m_mutex itself.
    if (replaced)
        closeInBackground(std::move(replaced), record);
}

// Runs under m_mutex, from pushVideo. The part number and m_continuing stay as they are and no
// Closed record is made, as this is still the same part.
void SegmentedRecordingOutput::restartWithoutFeed(qint64 ms)
{
    // The stream's encode ended before its first key frame reached the file: the file holds
    // nothing yet and begins again here with pictures of its own, under the same name.
    std::unique_ptr<RecordingOutput> fresh = m_factory ? m_factory() : nullptr;
    if (!fresh)
        return;
    fresh->setSeparateTracks(m_separateTracks);
    QString error;
    // The old output is finished and destroyed before the fresh one starts, because both write to
    // the same path.
    m_part->finish(&error);
    m_part.reset();
    if (!fresh->start(m_config, m_partPath, &error)) {
        qWarning("recording: %s would not open again — %s", qUtf8Printable(m_partPath),
                 qUtf8Printable(error));
        m_part = std::move(fresh); // finishes as a part that holds no picture
        m_forceSplit = false;
        return;
    }
    if (m_anyChapter)
        fresh->addChapter(m_lastChapterTitle, 0);
    m_part = std::move(fresh);
    m_partStartMs = ms;
    m_lastSizeCheckMs = -1;
    m_lastSize = 0;
    m_bytesPerSecond = 0;
    m_forceSplit = false;
}

bool SegmentedRecordingOutput::takesEncodedVideo() const
{
    QMutexLocker locker(&m_mutex);
    return m_part && m_part->takesEncodedVideo();
}

// Looks at the current part only; the failure of a part already replaced is kept by recordClosed
// and reported by finish.
bool SegmentedRecordingOutput::writeFailed() const
{
    QMutexLocker locker(&m_mutex);
    return m_part && m_part->writeFailed();
}

// Only raises a flag. The change of part waits for the next pushVideo, whose picture gives the new
// part its start time.
void SegmentedRecordingOutput::endEncodedVideo()
{
    QMutexLocker locker(&m_mutex);
    m_forceSplit = true;
}

bool SegmentedRecordingOutput::shouldSplit(qint64 ms)
{
    if (m_split.mode == RecordingSplitMode::off || m_partStartMs < 0)
        return false;
    const qint64 t = ms - m_partStartMs;
    if (m_split.mode == RecordingSplitMode::size) {
        // The file is measured at most about once a second, not for each picture. The first
        // measurement has nothing to compare with and gives no rate.
        if (m_lastSizeCheckMs < 0 || t - m_lastSizeCheckMs >= 1000) {
            const qint64 size = m_fileSize(m_partPath);
            if (m_lastSizeCheckMs >= 0 && t > m_lastSizeCheckMs) {
                const double rate = double(size - m_lastSize) * 1000.0 / double(t - m_lastSizeCheckMs);
                // A smoothed rate, so that one burst counts for little: 1,000,000 bytes/s before
                // and 2,000,000 now give 1,300,000.
                m_bytesPerSecond = m_bytesPerSecond != 0 ? 0.3 * rate + 0.7 * m_bytesPerSecond : rate;
            }
            m_lastSize = size;
            m_lastSizeCheckMs = t;
        }
        // Whole seconds, so a part is never split by size in its first 2 s.
        if (t / 1000 <= 1)
            return false;
        // Splits early by twelve seconds of expected growth. With a 4 GB limit (decimal) and
        // 5,000,000 bytes/s, that is 60 MB ahead, at 3.94 GB.
        return double(m_lastSize) + std::max(m_bytesPerSecond, 0.0) * 12
               >= double(m_split.sizeGB) * 1e9;
    }
    if (m_split.mode == RecordingSplitMode::time)
        return (t - m_retryDelayMs) / 1000 >= qint64(m_split.minutes) * 60;
    return false;
}

// Runs on a closing thread or in finish. The callback is called outside the lock, so it may call
// closedParts. Only the first failure to be recorded keeps its text.
void SegmentedRecordingOutput::recordClosed(const Closed &record, const QString &error)
{
    {
        QMutexLocker locker(&m_mutex);
        m_closed.append(record);
        if (!record.ok && !m_failed) {
            m_failed = true;
            m_firstFailure = error;
        }
    }
    if (m_onClosed)
        m_onClosed(record);
}

// Finishing a file can take time, so it runs on its own thread while the next part records. The
// lead and kept times are read after finish and before the part is destroyed.
void SegmentedRecordingOutput::closeInBackground(std::unique_ptr<RecordingOutput> part,
                                                 Closed record)
{
    QMutexLocker locker(&m_mutex);
    m_closers.emplace_back([this, part = std::move(part), record]() mutable {
        QString error;
        record.ok = part->finish(&error);
        record.leadMs = part->leadMs();
        if (part->keptMs() >= 0)
            record.durationMs = std::min(record.durationMs, part->keptMs());
        part.reset();
        recordClosed(record, error);
    });
}

void SegmentedRecordingOutput::pushAudio(const qint16 *samples, int frames)
{
    if (!samples || frames <= 0)
        return;
    {
        QMutexLocker audio(&m_audioMutex);
        if (!m_accepting || m_channels < 1)
            return;
        m_pendingProgram.insert(m_pendingProgram.end(), samples,
                                samples + qsizetype(frames) * m_channels);
    }
    // Never waits for m_mutex, which pushVideo holds while it encodes or opens a part. If it is
    // taken, the samples stay queued for the next drain.
    if (m_mutex.tryLock()) {
        drainAudio();
        m_mutex.unlock();
    }
}

// Either pointer may be null, and then nothing is queued for that track. Each track has its own
// queue, so the two can be pushed separately.
void SegmentedRecordingOutput::pushTrackAudio(const qint16 *microphone,
                                              const qint16 *application, int frames)
{
    if (frames <= 0 || (!microphone && !application))
        return;
    {
        QMutexLocker audio(&m_audioMutex);
        if (!m_accepting || m_channels < 1)
            return;
        const qsizetype count = qsizetype(frames) * m_channels;
        if (microphone)
            m_pendingMicrophone.insert(m_pendingMicrophone.end(), microphone, microphone + count);
        if (application)
            m_pendingApplication.insert(m_pendingApplication.end(), application,
                                        application + count);
    }
    if (m_mutex.tryLock()) {
        drainAudio();
        m_mutex.unlock();
    }
}

void SegmentedRecordingOutput::addChapter(const QString &title, qint64 ms)
{
    QMutexLocker locker(&m_mutex);
    m_lastChapterTitle = title;
    m_anyChapter = true;
    // The time is made relative to the part: a chapter at 75000 ms in a part that started at 60000
    // ms lands at 15000. Before the first picture, or for an earlier time, it lands at 0.
    if (m_part)
        m_part->addChapter(title, m_partStartMs < 0 || ms <= m_partStartMs ? 0 : ms - m_partStartMs);
}

bool SegmentedRecordingOutput::finish(QString *error)
{
    std::unique_ptr<RecordingOutput> last;
    Closed record;
    std::vector<std::thread> closers;
    {
        QMutexLocker locker(&m_mutex);
        drainAudio();
        {
            QMutexLocker audio(&m_audioMutex);
            m_accepting = false;
        }
        // With m_part empty, later pictures are ignored.
        last = std::move(m_part);
        record.path = m_partPath;
        record.startMs = std::max<qint64>(m_partStartMs, 0);
        record.durationMs = std::max<qint64>(m_lastPictureMs - m_partStartMs, 0);
        record.continuesPrevious = m_continuing;
        closers.swap(m_closers);
    }
    // Joined without m_mutex, which the threads need to record their results.
    for (std::thread &closer : closers)
        closer.join();

    bool ok = true;
    if (last) {
        QString why;
        record.ok = last->finish(&why);
        record.leadMs = last->leadMs();
        // A part cut short by a failed write holds only what reached the drive.
        if (last->keptMs() >= 0)
            record.durationMs = std::min(record.durationMs, last->keptMs());
        recordClosed(record, why);
        if (!record.ok) {
            ok = false;
            if (error)
                *error = why;
        }
    }
    QMutexLocker locker(&m_mutex);
    // Parts finish in any order on their threads; joinContinuations needs them in recording order,
    // as continuesPrevious speaks of the neighbour before.
    std::stable_sort(m_closed.begin(), m_closed.end(),
                     [](const Closed &a, const Closed &b) { return a.startMs < b.startMs; });
    if (m_failed) {
        ok = false;
        // The last part's own error, if there is one, is kept over an earlier part's.
        if (error && error->isEmpty())
            *error = m_firstFailure;
    }
    last.reset();
    // joinContinuations takes m_mutex again. It runs only with splitting off, since files cut by a
    // size or time limit are meant to stay apart.
    locker.unlock();
    if (ok && m_split.mode == RecordingSplitMode::off)
        joinContinuations();
    return ok;
}

void SegmentedRecordingOutput::joinContinuations()
{
    QList<Closed> parts = closedParts();
    for (qsizetype first = 0; first < parts.size(); ++first) {
        // Finds a run of parts that continue each other: if the second and third of four carry the
        // flag, the first three are joined and the fourth is left alone.
        qsizetype last = first;
        while (last + 1 < parts.size() && parts[last + 1].continuesPrevious)
            ++last;
        if (last == first)
            continue;
        // One recording, one file: the parts at their places, their chapters in one list. A
        // part's place is where its file's first picture fell, on the first part's frame grid
        // (within half a frame), so that the pictures keep one steady rate across the seam.
        const int fps = std::max(m_config.fps, 1);
        const auto zeroMs = [&parts](qsizetype i) { return parts[i].startMs + parts[i].leadMs; };
        QList<RecordingPiece> pieces;
        QList<RecordingChapterMark> chapters;
        for (qsizetype i = first; i <= last; ++i) {
            // At 30 fps a gap of 10010 ms is 300.3 frames, which rounds to 300 and places the part
            // at 10.0 s.
            const double offset
                    = double(std::llround(double(zeroMs(i) - zeroMs(first)) * fps / 1000.0)) / fps;
            pieces.append({parts[i].path, offset});
            for (RecordingChapterMark mark : readRecordingChapters(parts[i].path)) {
                // Each later part may open with a repeat of the running chapter;
                // recordingChapterMarks drops such repeats when the list is written.
                mark.seconds += offset;
                chapters.append(mark);
            }
        }
        Closed joined = parts[first];
        joined.durationMs = parts[last].startMs + parts[last].durationMs - parts[first].startMs;
        joined.continuesPrevious = false;
        const QString copy = joined.path + QStringLiteral(".joined.tmp");
        QString why;
        bool stranded = false;
        // The joined file's time runs from the first part's first picture.
        const qint64 fileMs = joined.durationMs - parts[first].leadMs;
        // A duration ends at the start of the last picture, so one frame is added for the time it
        // is shown. The joined file is built under a temporary name and then takes the first
        // part's path.
        if (!joinRecordingFiles(pieces, copy, recordingChapterMarks(chapters),
                                double(fileMs) / 1000.0 + 1.0 / fps, &why)
            || !swapInChapteredFile(joined.path, copy, &why, &stranded,
                                    [](const QString &from, const QString &to) {
                                        return QFile::rename(from, to);
                                    })) {
            // Nothing is lost: the parts stay as they were written.
            qWarning("recording: the parts of %s could not be joined — %s",
                     qUtf8Printable(joined.path), qUtf8Printable(why));
            first = last;
            continue;
        }
        // The later parts and their .json files are removed only now, with the joined file in
        // place.
        for (qsizetype i = first + 1; i <= last; ++i) {
            const QFileInfo info(parts[i].path);
            QFile::remove(parts[i].path);
            QFile::remove(info.dir().filePath(info.completeBaseName() + QStringLiteral(".json")));
        }
        qInfo("recording: %s joined into one file (%lld parts)", qUtf8Printable(joined.path),
              qint64(last - first + 1));
        // The run shrinks to one entry, so the loop goes on with the part after it. The callback
        // hears of the first part's path again, now with the joined length.
        parts.remove(first + 1, last - first);
        parts[first] = joined;
        if (m_onClosed)
            m_onClosed(joined);
    }
    QMutexLocker locker(&m_mutex);
    m_closed = parts;
}

QList<SegmentedRecordingOutput::Closed> SegmentedRecordingOutput::closedParts() const
{
    QMutexLocker locker(&m_mutex);
    return m_closed;
}

} // namespace qiv
