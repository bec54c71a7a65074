// A recording split into part files: by time and by size, with pictures at made-up times,
// the chapter in force carried into each part, part failures, and three threads pushing at
// once across a split.

#include "recording/filerecordingoutput.h"
#include "recording/segmentedrecordingoutput.h"

#include "recordingprobe.h"

#include <QDir>
#include <QMutex>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

using namespace qiv;
using namespace qiv::test;
using Closed = SegmentedRecordingOutput::Closed;

namespace {

// The channel count is the one thing the tests vary. Those that push no sound pass 0 and get a
// file with pictures only.
RecordingEncoderConfig tinyConfig(int channels)
{
    RecordingEncoderConfig config;
    config.width = 64;
    config.height = 36;
    config.fps = 30;
    config.videoBitrate = 100000;
    config.keyframeInterval = 60;
    config.audioChannels = channels;
    return config;
}

// The mode decides which of the two limits counts. bySplit(RecordingSplitMode::time, 4, 1) splits
// every minute and the 4 GB play no part.
RecordingSplit bySplit(RecordingSplitMode mode, int sizeGB = 4, int minutes = 60)
{
    RecordingSplit split;
    split.mode = mode;
    split.sizeGB = sizeGB;
    split.minutes = minutes;
    return split;
}

// Collects the onClosed reports, from whichever thread they come.
struct ClosedLog
{
    // Guards records while reports may still arrive. The tests read the list without it, but only
    // after finish() has returned.
    QMutex mutex;
    QList<Closed> records;
    SegmentedRecordingOutput::OnClosed callback()
    {
        // The callback keeps a pointer to this log, so the log must outlive the output. The tests
        // declare it first for that reason.
        return [this](const Closed &record) {
            QMutexLocker locker(&mutex);
            records.append(record);
        };
    }
};

// Takes the first sound stream of the file, which is the program mix when separate tracks are
// recorded too. Without any sound stream the result is 0.
double audioSeconds(const QString &path)
{
    const QList<QJsonObject> audio = probeStreams(probeRecording(path), QStringLiteral("audio"));
    return audio.isEmpty() ? 0 : audio[0].value(QStringLiteral("duration")).toString().toDouble();
}

int videoFrames(const QString &path)
{
    return int(probeVideoFrameStamps(path, 30).size());
}

// Titles in the order of the file, so the tests can check at once which chapters a part holds and
// which comes first.
QStringList chapterTitles(const QString &path)
{
    QStringList titles;
    for (const QJsonValue &chapter : probeRecording(path).value(QStringLiteral("chapters")).toArray())
        titles.append(chapter.toObject().value(QStringLiteral("tags")).toObject()
                          .value(QStringLiteral("title")).toString());
    return titles;
}

// A part whose pushVideo holds until released, as a slow picture encode does; it logs what
// reaches it.
struct Gate
{
    std::mutex mutex;
    // Signals a change of either flag. The test waits for entered and the part waits for open.
    std::condition_variable changed;
    bool entered = false;
    bool open = false;
    // Shows the order in which calls reached the part. It is written under the mutex.
    QStringList log;
};

// Stands in for a part file and shares its gate with the test, which can so hold a picture in the
// middle of its encode.
class GatedOutput : public RecordingOutput
{
public:
    explicit GatedOutput(std::shared_ptr<Gate> gate) : m_gate(std::move(gate)) {}
    bool start(const RecordingEncoderConfig &, const QString &, QString *) override { return true; }
    void pushVideo(const QImage &, qint64 ms) override
    {
        std::unique_lock lock(m_gate->mutex);
        m_gate->entered = true;
        m_gate->changed.notify_all();
        // Waiting gives up the mutex. Sound that reached the part during the encode could
        // therefore log itself, and would stand before the picture in the log.
        m_gate->changed.wait(lock, [this] { return m_gate->open; });
        m_gate->log.append(QStringLiteral("video %1").arg(ms));
    }
    void pushAudio(const qint16 *, int frames) override
    {
        std::lock_guard lock(m_gate->mutex);
        m_gate->log.append(QStringLiteral("audio %1").arg(frames));
    }
    void setSeparateTracks(bool) override {}
    void pushTrackAudio(const qint16 *, const qint16 *, int frames) override
    {
        std::lock_guard lock(m_gate->mutex);
        m_gate->log.append(QStringLiteral("tracks %1").arg(frames));
    }
    void addChapter(const QString &, qint64) override {}
    bool finish(QString *) override { return true; }

private:
    std::shared_ptr<Gate> m_gate;
};

// A file whose first picture falls leadMs into its part, as one of the stream's encode starts
// at the stream's next key frame: what comes before is not in it.
class LeadingOutput : public RecordingOutput
{
public:
    // Wraps a real file writer, so the result can be probed like any other recording.
    explicit LeadingOutput(qint64 leadMs) : m_inner(makeFileRecordingOutput()), m_leadMs(leadMs) {}
    bool start(const RecordingEncoderConfig &config, const QString &path, QString *error) override
    {
        return m_inner->start(config, path, error);
    }
    void pushVideo(const QImage &picture, qint64 ms) override
    {
        // Earlier pictures are dropped and later ones shifted, so that the file itself begins at
        // 0. With a lead of 500 the picture at 500 ms goes in at 0 and the one at 533 ms at 33.
        if (ms >= m_leadMs)
            m_inner->pushVideo(picture, ms - m_leadMs);
    }
    void pushAudio(const qint16 *samples, int frames) override { m_inner->pushAudio(samples, frames); }
    void setSeparateTracks(bool on) override { m_inner->setSeparateTracks(on); }
    void pushTrackAudio(const qint16 *microphone, const qint16 *application, int frames) override
    {
        m_inner->pushTrackAudio(microphone, application, frames);
    }
    void addChapter(const QString &title, qint64 ms) override
    {
        // A chapter set before the first picture of the file moves to its beginning; without the
        // lower limit its time would be negative.
        m_inner->addChapter(title, std::max<qint64>(ms - m_leadMs, 0));
    }
    bool finish(QString *error) override { return m_inner->finish(error); }
    // Tells the splitting output how far into the part the file begins. Joining needs it to place
    // the next file right after the last picture.
    qint64 leadMs() const override { return m_leadMs; }
    // Stays false while no picture has come past the lead, and that is how an empty first file can
    // be told from one worth joining.
    bool holdsPicture() const override { return m_inner->holdsPicture(); }

private:
    std::unique_ptr<RecordingOutput> m_inner;
    qint64 m_leadMs;
};

} // namespace

class TestSegmentedRecording : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsSplit_data();
    void readsSplit();
    void partPath_data();
    void partPath();
    void splitsByTime();
    void splitsBySize();
    void nextPartThatWillNotOpen();
    void withoutSplittingOnePart();
    void joinsPartsWhereTheirFilesStart_data();
    void joinsPartsWhereTheirFilesStart();
    void streamEncodeEndingBeforeItsFirstPicture();
    void noPictureIsReportedNotOk();
    void threeThreadsAcrossASplit();
    void audioNeverWaitsForAPicture();

private:
    // One folder for all tests of the class, so each test picks file names of its own.
    QTemporaryDir m_dir;
};

void TestSegmentedRecording::readsSplit_data()
{
    QTest::addColumn<QVariant>("mode");
    QTest::addColumn<QVariant>("sizeGB");
    QTest::addColumn<QVariant>("minutes");
    QTest::addColumn<RecordingSplitMode>("wantMode");
    QTest::addColumn<int>("wantSize");
    QTest::addColumn<int>("wantMinutes");
    // An invalid QVariant stands for a key that is not there. This row fixes the defaults: no
    // splitting, 4 GB and 60 minutes.
    QTest::newRow("missing") << QVariant() << QVariant() << QVariant() << RecordingSplitMode::off
                             << 4 << 60;
    // Numbers may come as text, as an INI file stores them, or as real numbers. The rows mix both.
    QTest::newRow("size") << QVariant("size") << QVariant("2") << QVariant(30)
                          << RecordingSplitMode::size << 2 << 30;
    QTest::newRow("time") << QVariant("time") << QVariant(8) << QVariant("15")
                          << RecordingSplitMode::time << 8 << 15;
    // Limits below 1 are raised to 1. A limit of zero would otherwise ask for a new part at every
    // picture.
    QTest::newRow("zero and negative become 1") << QVariant("size") << QVariant(0) << QVariant("-5")
                                                << RecordingSplitMode::size << 1 << 1;
    // Only the exact lower-case words are known; anything else leaves splitting off.
    QTest::newRow("case matters") << QVariant("Time") << QVariant() << QVariant()
                                  << RecordingSplitMode::off << 4 << 60;
}

void TestSegmentedRecording::readsSplit()
{
    QFETCH(QVariant, mode);
    QFETCH(QVariant, sizeGB);
    QFETCH(QVariant, minutes);
    QSettings settings(m_dir.filePath(QStringLiteral("split.ini")), QSettings::IniFormat);
    // All rows share one INI file, so the keys of the row before have to go first.
    settings.clear();
    // An invalid value is left out rather than stored, because a stored empty value is not the
    // same as a missing key.
    if (mode.isValid())
        settings.setValue(QStringLiteral("recording/split/mode"), mode);
    if (sizeGB.isValid())
        settings.setValue(QStringLiteral("recording/split/sizeGB"), sizeGB);
    if (minutes.isValid())
        settings.setValue(QStringLiteral("recording/split/minutes"), minutes);
    const RecordingSplit split = readRecordingSplit(settings);
    QTEST(split.mode, "wantMode");
    QTEST(split.sizeGB, "wantSize");
    QTEST(split.minutes, "wantMinutes");
}

void TestSegmentedRecording::partPath_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("path");
    // The first part keeps the name without a number, so a recording that never splits looks like
    // an ordinary one.
    QTest::newRow("first is the base") << "/r/Program 2025-03-02 10.00.00.mp4" << 1
                                       << "/r/Program 2025-03-02 10.00.00.mp4";
    QTest::newRow("second") << "/r/Program 2025-03-02 10.00.00.mp4" << 2
                            << "/r/Program 2025-03-02 10.00.00 part 2.mp4";
    // The number goes before the last suffix only. The dots in the time and in "St." stay, and the
    // "(2)" of a repeated name is not mistaken for a part number.
    QTest::newRow("dots in the title") << "/r/Program 2025-03-02 10.00.00 - St. John (2).mov" << 12
                                       << "/r/Program 2025-03-02 10.00.00 - St. John (2) part 12.mov";
}

void TestSegmentedRecording::partPath()
{
    QFETCH(QString, base);
    QFETCH(int, n);
    QTEST(SegmentedRecordingOutput::partPath(base, n), "path");
}

void TestSegmentedRecording::splitsByTime()
{
    const QString base = m_dir.filePath(QStringLiteral("by time.mp4"));
    ClosedLog log;
    // Splits every minute. The empty third argument leaves out a file size function, which a split
    // by time can do without.
    SegmentedRecordingOutput output(bySplit(RecordingSplitMode::time, 4, 1),
                                    makeFileRecordingOutput, {}, log.callback());
    const RecordingEncoderConfig config = tinyConfig(1);
    QVERIFY(output.start(config, base, nullptr));
    output.addChapter(QStringLiteral("Welcome"), 0);
    // 48000 frames of one channel are one second at 48 kHz.
    const std::vector<qint16> second = sineFrames(48000, 1);
    // One picture and one second of sound every (made-up) second, for 130 s.
    for (qint64 ms = 0; ms <= 130000; ms += 1000) {
        if (ms == 30000)
            output.addChapter(QStringLiteral("Sermon"), ms);
        // The picture goes first because it triggers the switch. At 60 s it opens part 2 and the
        // second of sound after it lands there. In the other order part 1 would hold 61 s of
        // sound.
        output.pushVideo(testPicture(64, 36, int(ms / 1000)), ms);
        output.pushAudio(second.data(), 48000);
    }
    QString error;
    QVERIFY2(output.finish(&error), qPrintable(error));

    const QString part2 = SegmentedRecordingOutput::partPath(base, 2);
    const QString part3 = SegmentedRecordingOutput::partPath(base, 3);
    const QList<Closed> parts = output.closedParts();
    QCOMPARE(parts.size(), 3);
    // The duration runs from the first picture of a part to its last, not to the end of that
    // picture: 0 to 59000 in part 1, and 120000 to 130000 in part 3.
    const QList<std::tuple<QString, qint64, qint64>> expected = {
        {base, 0, 59000}, {part2, 60000, 59000}, {part3, 120000, 10000}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(parts[i].path, std::get<0>(expected[i]));
        QCOMPARE(parts[i].startMs, std::get<1>(expected[i]));
        QCOMPARE(parts[i].durationMs, std::get<2>(expected[i]));
        QVERIFY(parts[i].ok);
    }
    QCOMPARE(log.records.size(), 3);

    // The picture at 60 s is the first of part 2, at 0.
    QCOMPARE(probeVideoFrameStamps(part2, 30).value(0), 0);
    QCOMPARE(videoFrames(base), 60);
    QCOMPARE(videoFrames(part2), 60);
    // The pictures at 120 s to 130 s, both ends counted.
    QCOMPARE(videoFrames(part3), 11);
    // Sound follows the switch at the picture: each part holds the seconds pushed with it.
    QVERIFY(qAbs(audioSeconds(base) - 60) < 0.1);
    QVERIFY(qAbs(audioSeconds(part2) - 60) < 0.1);
    // Eleven seconds, although the duration above is 10000 ms, since the block pushed with the
    // last picture lasts a second beyond it.
    QVERIFY(qAbs(audioSeconds(part3) - 11) < 0.1);
    // The chapter in force opens every later part.
    QCOMPARE(chapterTitles(base), (QStringList{"Welcome", "Sermon"}));
    // "Sermon" began at 30 s in the first part and is still running at 60 s, so it is written
    // again at the start of this one.
    QCOMPARE(chapterTitles(part2), QStringList{"Sermon"});
    QCOMPARE(chapterTitles(part3), QStringList{"Sermon"});
}

// Writing a gigabyte would take too long, so the size comes from a function that derives it from
// the made-up time.
void TestSegmentedRecording::splitsBySize()
{
    // Each part "grows" at 10 MB/s from its first picture.
    QMutex mutex;
    // The made-up time of the picture being pushed, in milliseconds. fileSize reads it, so both
    // sides take the mutex.
    qint64 nowMs = 0;
    QHash<QString, qint64> firstSeen;
    auto fileSize = [&](const QString &path) {
        QMutexLocker locker(&mutex);
        // The first question about a path notes the time and answers 0. Later answers grow by
        // 10,000 bytes per millisecond: 87 s after the first question the file "has" 870 MB.
        const qint64 since = firstSeen.contains(path) ? firstSeen.value(path) : (firstSeen[path] = nowMs);
        return (nowMs - since) * 10'000'000 / 1000;
    };
    const QString base = m_dir.filePath(QStringLiteral("by size.mp4"));
    SegmentedRecordingOutput output(bySplit(RecordingSplitMode::size, 1), makeFileRecordingOutput,
                                    fileSize);
    QVERIFY(output.start(tinyConfig(0), base, nullptr));
    QList<qint64> sizesAtSwitch;
    for (qint64 ms = 0; ms <= 120000; ms += 500) {
        {
            // The inner block releases the mutex before pushVideo(). That call may ask for the
            // size on this same thread, and a QMutex can't be locked twice by one thread.
            QMutexLocker locker(&mutex);
            nowMs = ms;
        }
        output.pushVideo(testPicture(64, 36, int(ms / 500)), ms);
    }
    QVERIFY(output.finish(nullptr));
    const QList<Closed> parts = output.closedParts();
    // 120 s at 10 MB/s is 1.2 GB. The switch falls at about 88 s, where 880 MB plus the next
    // twelve seconds' 120 MB reach the limit, and what remains is too small for a third part.
    QCOMPARE(parts.size(), 2);
    // The switch comes when the part would reach 1 GB within twelve seconds: at about 0.88 GB.
    QVERIFY2(parts[1].startMs >= 87000 && parts[1].startMs <= 89000,
             qPrintable(QString::number(parts[1].startMs)));
    QCOMPARE(parts[1].path, SegmentedRecordingOutput::partPath(base, 2));
    // The last picture of part 1 is one step of 500 ms before the first picture of part 2.
    QCOMPARE(parts[0].durationMs, parts[1].startMs - 500);
    QVERIFY(parts[0].ok && parts[1].ok);
}

// A part that can't be opened must not end the recording. The running part goes on, the opening is
// tried again, and the switch happens as soon as it works.
void TestSegmentedRecording::nextPartThatWillNotOpen()
{
    const QString base = m_dir.filePath(QStringLiteral("blocked.mp4"));
    const QString part2 = SegmentedRecordingOutput::partPath(base, 2);
    QVERIFY(QDir().mkpath(part2)); // a folder where part 2 would go
    SegmentedRecordingOutput output(bySplit(RecordingSplitMode::time, 4, 1),
                                    makeFileRecordingOutput);
    QVERIFY(output.start(tinyConfig(0), base, nullptr));
    const QRegularExpression warning(
        QStringLiteral("^recording: next part would not open — couldn't write to .*part 2\\.mp4$"));
    for (qint64 ms = 0; ms <= 70000; ms += 1000) {
        // Removed before the picture at 66 s is pushed, so that attempt is the first to succeed.
        if (ms == 66000)
            QVERIFY(QDir(part2).removeRecursively());
        // Each call expects exactly one message, and Qt Test fails if an expected one never comes.
        // The pictures at 60 to 65 s therefore have to give six warnings.
        if (ms >= 60000 && ms <= 65000)
            QTest::ignoreMessage(QtWarningMsg, warning); // tried once a second
        output.pushVideo(testPicture(64, 36, int(ms / 1000)), ms);
    }
    QVERIFY(output.finish(nullptr));
    const QList<Closed> parts = output.closedParts();
    QCOMPARE(parts.size(), 2);
    // The first part kept growing, with its own start and true times.
    QCOMPARE(parts[0].startMs, 0);
    // The part runs on to the picture at 65 s, five seconds past the minute where it should have
    // ended.
    QCOMPARE(parts[0].durationMs, 65000);
    QCOMPARE(parts[1].startMs, 66000);
    // Stamps count frames at 30 a second, so the picture at 65 s is frame 1950. Nothing was
    // squeezed or moved by the failed attempts.
    QCOMPARE(probeVideoFrameStamps(base, 30).last(), 65 * 30);
    // The pictures from 66 s to 70 s.
    QCOMPARE(videoFrames(part2), 5);
}

void TestSegmentedRecording::withoutSplittingOnePart()
{
    const QString base = m_dir.filePath(QStringLiteral("one part.mp4"));
    SegmentedRecordingOutput output(bySplit(RecordingSplitMode::off), makeFileRecordingOutput);
    QVERIFY(output.start(tinyConfig(2), base, nullptr));
    // One picture every four seconds up to 200 s. The wide gaps must keep their real length in the
    // duration.
    for (qint64 ms = 0; ms <= 200000; ms += 4000)
        output.pushVideo(testPicture(64, 36, 0), ms);
    QVERIFY(output.finish(nullptr));
    const QList<Closed> parts = output.closedParts();
    QCOMPARE(parts.size(), 1);
    QCOMPARE(parts[0].path, base);
    QCOMPARE(parts[0].durationMs, 200000);
    QVERIFY(!QFile::exists(SegmentedRecordingOutput::partPath(base, 2)));
}

void TestSegmentedRecording::joinsPartsWhereTheirFilesStart_data()
{
    QTest::addColumn<qint64>("leadMs");
    QTest::newRow("from the start") << qint64(0);
    QTest::newRow("half a second in") << qint64(500);
    // 967 ms is the rounded time of picture 29, the last one before a full second.
    QTest::newRow("a frame before the next key frame") << qint64(967);
}

// A recording that goes on in a part of its own when the stream's encode ends is one file:
// the second part follows the first's last picture, wherever the first file began.
void TestSegmentedRecording::joinsPartsWhereTheirFilesStart()
{
    QFETCH(qint64, leadMs);
    const QString base = m_dir.filePath(QStringLiteral("joined %1.mp4").arg(leadMs));
    bool first = true;
    SegmentedRecordingOutput output(bySplit(RecordingSplitMode::off),
                                    [&first, leadMs]() -> std::unique_ptr<RecordingOutput> {
                                        // The factory is called once for each file. std::exchange
                                        // gives the old value and clears the flag, so only the
                                        // first file gets the lead.
                                        if (!std::exchange(first, false))
                                            return makeFileRecordingOutput();
                                        return std::make_unique<LeadingOutput>(leadMs);
                                    });
    QVERIFY(output.start(tinyConfig(0), base, nullptr));
    // Rounded to the nearest millisecond: 0, 33, 67, 100. The times are not exact thirtieths, and
    // the joined file must still put each picture on a frame of its own.
    const auto frameMs = [](int k) { return qint64(std::llround(k * 1000.0 / 30)); };
    output.addChapter(QStringLiteral("First"), 0);
    for (int k = 0; k < 60; ++k)
        output.pushVideo(testPicture(64, 36, k), frameMs(k));
    // From here on the pictures go to a second file, which finish() has to join to the first.
    output.endEncodedVideo();
    for (int k = 60; k < 120; ++k) {
        output.pushVideo(testPicture(64, 36, k), frameMs(k));
        if (k == 75)
            output.addChapter(QStringLiteral("Second"), frameMs(k));
    }
    QVERIFY(output.finish(nullptr));
    // Two files were written, but they count as one part with one report, and the second must not
    // be left on the disk.
    QCOMPARE(output.closedParts().size(), 1);
    QVERIFY(!QFile::exists(SegmentedRecordingOutput::partPath(base, 2)));

    // One picture after another, every 30th of a second, from the first file's first picture.
    int skipped = 0;
    // Counts the pictures before the lead, which the first file never took: none for 0, 15 for 500
    // and 29 for 967. That leaves 120, 105 and 91 pictures.
    while (frameMs(skipped) < leadMs)
        ++skipped;
    const QList<qint64> stamps = probeVideoFrameStamps(base, 30);
    QCOMPARE(stamps.size(), 120 - skipped);
    for (qsizetype i = 0; i < stamps.size(); ++i)
        QVERIFY2(stamps[i] == i, qPrintable(QStringLiteral("picture %1 at frame %2").arg(i).arg(stamps[i])));
    const QJsonArray chapters = probeRecording(base).value(QStringLiteral("chapters")).toArray();
    QCOMPARE(chapterTitles(base), (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
    const double secondAt
            = chapters.last().toObject().value(QStringLiteral("start_time")).toString().toDouble();
    // Chapter times follow the file, not the recording. Picture 75 is at 2500 ms, so with a lead
    // of 500 its chapter starts at 2.0 s. The tolerance is a little more than one frame.
    QVERIFY2(std::abs(secondAt - double(frameMs(75) - leadMs) / 1000) < 0.04,
             qPrintable(QString::number(secondAt)));
}

// The stream stops before its next key frame reached the file: the recording is the pictures
// that came after, in the file under its own name, with the chapter in force.
void TestSegmentedRecording::streamEncodeEndingBeforeItsFirstPicture()
{
    const QString base = m_dir.filePath(QStringLiteral("no key frame.mp4"));
    bool first = true;
    SegmentedRecordingOutput output(bySplit(RecordingSplitMode::off),
                                    [&first]() -> std::unique_ptr<RecordingOutput> {
                                        if (!std::exchange(first, false))
                                            return makeFileRecordingOutput();
                                        // The first file gets pictures up to about 966 ms only, so
                                        // with a lead of 5000 none of them is taken.
                                        return std::make_unique<LeadingOutput>(5000);
                                    });
    QVERIFY(output.start(tinyConfig(2), base, nullptr));
    output.addChapter(QStringLiteral("Welcome"), 0);
    for (int k = 0; k < 30; ++k)
        output.pushVideo(testPicture(64, 36, k), k * 100 / 3);
    output.endEncodedVideo();
    // Silence of 4800 stereo frames, or 0.1 s. It is pushed with every third picture, which is
    // also 0.1 s, so sound and pictures keep pace.
    std::vector<qint16> sound(2 * 4800, 0);
    for (int k = 30; k < 90; ++k) {
        output.pushVideo(testPicture(64, 36, k), k * 100 / 3);
        if (k % 3 == 0)
            output.pushAudio(sound.data(), 4800);
    }
    QString error;
    QVERIFY2(output.finish(&error), qPrintable(error));
    const QList<Closed> parts = output.closedParts();
    // The empty first file is not reported as a part of its own; the later pictures take over its
    // name.
    QCOMPARE(parts.size(), 1);
    QCOMPARE(parts[0].path, base);
    QVERIFY(parts[0].ok);
    QVERIFY(!QFile::exists(SegmentedRecordingOutput::partPath(base, 2)));
    // Only pictures 30 to 89 were recorded, 60 of the 90 pushed.
    QCOMPARE(videoFrames(base), 60);
    // The chapter was set while the empty file was running, so it has to be carried over to the
    // one that replaces it.
    QCOMPARE(chapterTitles(base), QStringList{QStringLiteral("Welcome")});
}

void TestSegmentedRecording::noPictureIsReportedNotOk()
{
    const QString base = m_dir.filePath(QStringLiteral("empty.mp4"));
    ClosedLog log;
    SegmentedRecordingOutput output(bySplit(RecordingSplitMode::time, 4, 1),
                                    makeFileRecordingOutput, {}, log.callback());
    QVERIFY(output.start(tinyConfig(2), base, nullptr));
    const std::vector<qint16> audio = sineFrames(4800, 2);
    // Sound alone doesn't make a recording: finish() still fails when no picture came.
    output.pushAudio(audio.data(), 4800);
    QString error;
    QVERIFY(!output.finish(&error));
    QCOMPARE(error, QStringLiteral("no picture reached the recorder"));
    // The part is reported all the same, with ok false, so a listener hears of each part that was
    // started.
    QCOMPARE(log.records.size(), 1);
    QVERIFY(!log.records[0].ok);
    QCOMPARE(output.closedParts().size(), 1);

    // A factory that makes nothing fails the start without a text.
    SegmentedRecordingOutput none(bySplit(RecordingSplitMode::off),
                                  [] { return std::unique_ptr<RecordingOutput>(); });
    // Cleared because it still holds the text from above, and the check below is that start() adds
    // none.
    error.clear();
    QVERIFY(!none.start(tinyConfig(2), m_dir.filePath(QStringLiteral("none.mp4")), &error));
    QVERIFY(error.isEmpty());
}

void TestSegmentedRecording::threeThreadsAcrossASplit()
{
    // Pictures from a pump, sound from a mixer and chapters from this thread, all at once,
    // while the recording switches parts twice.
    const QString base = m_dir.filePath(QStringLiteral("threads.mp4"));
    SegmentedRecordingOutput output(bySplit(RecordingSplitMode::time, 4, 1),
                                    makeFileRecordingOutput);
    // Makes the mixer's second call count as well, so both ways for sound are used across the
    // switches.
    output.setSeparateTracks(true);
    QVERIFY(output.start(tinyConfig(1), base, nullptr));
    std::atomic<bool> picturesDone = false;
    // The made-up time the other two threads go by. It is stored after pushVideo() returns, so it
    // never runs ahead of the pictures.
    std::atomic<qint64> latestMs = 0;
    std::thread pump([&] {
        for (qint64 ms = 0; ms <= 130000; ms += 500) {
            output.pushVideo(testPicture(64, 36, int(ms / 500)), ms);
            latestMs = ms;
        }
        picturesDone = true;
    });
    // Sound keeps pace with the pictures' made-up clock.
    qint64 audioFrames = 0;
    // audioFrames is a plain number: only this thread writes it, and the test reads it after the
    // join.
    std::thread mixer([&] {
        const std::vector<qint16> block = sineFrames(4800, 1);
        while (!picturesDone) {
            // Frames pushed, turned into milliseconds. When the sound is ahead of the pictures the
            // thread waits; otherwise it adds a block of 100 ms.
            if (audioFrames * 1000 / 48000 > latestMs) {
                std::this_thread::yield();
                continue;
            }
            output.pushAudio(block.data(), 4800);
            output.pushTrackAudio(block.data(), block.data(), 4800);
            audioFrames += 4800;
        }
    });
    // Starts at -1 so that chapter 0 at time 0 counts as new.
    qint64 lastChapter = -1;
    while (!picturesDone) {
        // One step for every five seconds of made-up time. The loop may miss steps when the
        // pictures run faster, which is fine, as only the latest one is sent.
        const qint64 now = latestMs / 5000;
        if (now == lastChapter) {
            std::this_thread::yield();
            continue;
        }
        lastChapter = now;
        output.addChapter(QStringLiteral("Chapter %1").arg(now % 3), now * 5000);
    }
    // Both threads must have ended before finish(), so that no push comes after it and audioFrames
    // holds its final value.
    pump.join();
    mixer.join();
    QString error;
    QVERIFY2(output.finish(&error), qPrintable(error));
    const QList<Closed> parts = output.closedParts();
    // 130 s with a split each minute gives parts that start at 0, 60 and 120 s.
    QCOMPARE(parts.size(), 3);
    double recordedSeconds = 0;
    for (const Closed &part : parts) {
        QVERIFY(part.ok);
        recordedSeconds += audioSeconds(part.path);
    }
    // Every block of sound went to exactly one part (each part drops less than a frame).
    QVERIFY2(qAbs(recordedSeconds - double(audioFrames) / 48000) < 0.2,
             qPrintable(QStringLiteral("%1 vs %2").arg(recordedSeconds).arg(double(audioFrames) / 48000)));
}

// Sound must not be held up by a slow picture encode. It is queued during the encode and handed to
// the part after the picture, in the order it came.
void TestSegmentedRecording::audioNeverWaitsForAPicture()
{
    // Shared, because the part made by the factory uses the gate as well and belongs to the
    // output.
    auto gate = std::make_shared<Gate>();
    SegmentedRecordingOutput output(bySplit(RecordingSplitMode::off),
                                    [gate] { return std::make_unique<GatedOutput>(gate); });
    QVERIFY(output.start(tinyConfig(2), m_dir.filePath(QStringLiteral("gated.mp4")), nullptr));
    // This call stays inside the part until the gate opens, so it needs a thread of its own.
    std::thread pump([&] { output.pushVideo(testPicture(64, 36, 0), 0); });
    {
        std::unique_lock lock(gate->mutex);
        // Only once the picture is inside the part does the test mean anything; sound pushed
        // earlier would go straight through.
        gate->changed.wait(lock, [&] { return gate->entered; });
    }
    // The picture is encoding: sound pushed now must come back at once.
    const std::vector<qint16> block = sineFrames(480, 2);
    // Pushed from yet another thread, so that a push that does block can be noticed instead of
    // hanging the test.
    auto pushed = std::async(std::launch::async, [&] {
        output.pushAudio(block.data(), 480);
        output.pushTrackAudio(block.data(), nullptr, 480);
    });
    // The result is only kept here. The gate has to open and the pump has to be joined before a
    // check may leave the function, as destroying a running std::thread ends the program.
    const bool returned = pushed.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    {
        std::lock_guard lock(gate->mutex);
        gate->open = true;
        gate->changed.notify_all();
    }
    pump.join();
    QVERIFY(returned);
    // The queued sound reached the part once the picture was done.
    QCOMPARE(gate->log, (QStringList{"video 0", "audio 480", "tracks 480"}));
    output.pushAudio(block.data(), 480); // nothing encoding: handed on directly
    QCOMPARE(gate->log.last(), QStringLiteral("audio 480"));
    // Three entries from the gated stretch and the one pushed directly: nothing was lost or handed
    // on twice.
    QCOMPARE(gate->log.size(), 4);
    QVERIFY(output.finish(nullptr));
}

QTEST_MAIN(TestSegmentedRecording)
#include "tst_segmentedrecording.moc"
