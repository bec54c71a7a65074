// The program recorder: file names, the recordings folder, side files, and recordings that
// start while the last one finishes or stop before any picture, and pictures that keep time
// with the clock and the sound.

#include "recording/programrecorder.h"
#include "recording/recordingjournal.h"
#include "recording/recordingnaming.h"

#include "recordingprobe.h"
#include "support/fakeclock.h"
#include "support/smalltmpfs.h"
#include "support/temphome.h"

#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace qiv;
using namespace qiv::test;

namespace {

// Both sizes are even, as the encoder needs, and small enough that an encode costs little. Fields
// left unset keep the defaults of RecordingEncoderConfig. Tests that need something else change
// their own copy, as the full drive and the odd size tests do.
RecordingEncoderConfig smallConfig()
{
    RecordingEncoderConfig config;
    config.width = 64;
    config.height = 36;
    config.videoBitrate = 100000;
    config.keyframeInterval = 60;
    return config;
}

} // namespace

// Each test steers the recorder through its public calls, then checks the signals it sent and the
// files it left. The recorder reports its ends through the event loop, so the waits use the QTRY
// macros, which keep that loop running.
class TestProgramRecorder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanTitle_data();
    void cleanTitle();
    void fileName_data();
    void fileName();
    void uniquePath();
    void recordingsFolder();
    void sideFile();
    void recordsWithSideFileAndLastParts();
    void startsWhileTheLastOneFinishes();
    void stopBeforeTheFirstPicture();
    void failedStartKeepsTheState();
    void fullDriveStopsAtOnceAndKeepsTheFile();
    void picturesKeepTimeWithTheClockAndTheSound();

private:
    // Owns the temporary home that m_folder lies in. It is held until the next init() replaces it,
    // so paths under it stay valid for a whole test.
    std::unique_ptr<TempHome> m_home;
    // Absolute path of the recordings folder of the running test. The name holds a blank, so paths
    // with blanks go through the encoder and the probing tools as well.
    QString m_folder;
};

// Qt Test calls this before every test function and before every data row, so tests may count the
// files in the folder and expect only their own.
void TestProgramRecorder::init()
{
    m_home = std::make_unique<TempHome>();
    m_folder = m_home->path() + QStringLiteral("/Recordings here");
    // The folder must exist before a recording starts: recordingsFolder() passes over a configured
    // folder that is missing and gives the one in the app data instead.
    QDir().mkpath(m_folder);
    // start() takes no folder, so this setting decides where the files land. Other QSettings
    // objects on the same store in this process see the value at once.
    QSettings().setValue(QStringLiteral("recording/folder"), m_folder);
}

void TestProgramRecorder::cleanTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("clean");
    QTest::newRow("plain") << "Morning Service" << "Morning Service";
    // A forbidden character counts as a blank and a run of blanks becomes one. The colon and the
    // blank after "Songs" give one space, "1/2" gives "1 2", and the ">?" at the end is trimmed
    // away.
    QTest::newRow("forbidden characters") << "Songs: 1/2 *live* \"best\" <a|b>?" << "Songs 1 2 live best a b";
    // The blank after \x01 also ends the hex escape; without it the compiler would read \x01C as a
    // single character. The four backslashes are two in the title, and they become one space.
    QTest::newRow("control characters and runs") << "A\tB\n\x01 C\\\\D" << "A B C D";
    QTest::newRow("dots and spaces at the ends") << " ..Easter... " << "Easter";
    // Everything turns blank and is trimmed, so the result is empty. fileName() has to cope with
    // that, see its "only forbidden" row.
    QTest::newRow("only forbidden") << "/:*?|" << "";
    // The title has 63 characters: 58 letters, a blank and ".xyz". The cut at 60 leaves the
    // letters, the blank and the dot, and the second trim takes those last two, so 58 remain.
    QTest::newRow("cut at 60, ends trimmed again")
        << QString(QStringLiteral("a").repeated(58) + QStringLiteral(" .xyz")) << QString(QStringLiteral("a").repeated(58));
}

void TestProgramRecorder::cleanTitle()
{
    QFETCH(QString, title);
    // QTEST fetches the expected value from the column named "clean" itself, so only the input
    // needs a QFETCH.
    QTEST(recordingnaming::cleanTitle(title), "clean");
}

void TestProgramRecorder::fileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("name");
    QTest::newRow("titled") << "Morning Service" << "mp4" << "Program 2025-03-02 10.00.00 - Morning Service.mp4";
    QTest::newRow("no title") << "" << "mov" << "Program 2025-03-02 10.00.00.mov";
    QTest::newRow("only forbidden") << "???" << "mp4" << "Program 2025-03-02 10.00.00.mp4";
}

void TestProgramRecorder::fileName()
{
    QFETCH(QString, title);
    QFETCH(QString, suffix);
    // Built as local time and expected back as 10.00.00, so the names in the rows don't depend on
    // the time zone of the machine.
    const QDateTime at(QDate(2025, 3, 2), QTime(10, 0, 0), Qt::LocalTime);
    QTEST(recordingnaming::fileName(title, at, suffix), "name");
}

// Checks the numbering twice: first against real entries on the disk, then against a predicate
// passed in, which needs no folder at all.
void TestProgramRecorder::uniquePath()
{
    const QDateTime at(QDate(2025, 3, 2), QTime(10, 0, 0), Qt::LocalTime);
    const QDir dir(m_folder);
    const QString first = dir.filePath(QStringLiteral("Program 2025-03-02 10.00.00 - Talk.mp4"));
    QCOMPARE(recordingnaming::uniquePath(m_folder, QStringLiteral("Talk"), at, QStringLiteral("mp4")), first);
    // The temporary QFile closes at the end of the statement and leaves an empty file behind,
    // which is enough for the name to count as taken.
    QFile(first).open(QIODevice::WriteOnly);
    // A folder of the name counts as taken as well.
    QDir().mkpath(dir.filePath(QStringLiteral("Program 2025-03-02 10.00.00 - Talk (2).mp4")));
    // The plain name is a file and (2) is a folder, so the first free number is 3.
    QCOMPARE(recordingnaming::uniquePath(m_folder, QStringLiteral("Talk"), at, QStringLiteral("mp4")),
             dir.filePath(QStringLiteral("Program 2025-03-02 10.00.00 - Talk (3).mp4")));
    QStringList asked;
    // The predicate says whether a candidate is taken. The list holds 1, then 2, then 3 entries
    // when it answers, so the first two names are refused and the third, with (3), is accepted.
    const QString path = recordingnaming::uniquePath(
        QStringLiteral("/r"), QString(), at, QStringLiteral("mov"), [&](const QString &candidate) {
            asked.append(candidate);
            return asked.size() < 3;
        });
    QCOMPARE(path, QStringLiteral("/r/Program 2025-03-02 10.00.00 (3).mov"));
    // value(1) gives an empty string when fewer names were asked for, so a short list fails the
    // comparison instead of stopping the program.
    QCOMPARE(asked.value(1), QStringLiteral("/r/Program 2025-03-02 10.00.00 (2).mov"));
}

void TestProgramRecorder::recordingsFolder()
{
    QSettings settings;
    // The qualifier is needed: inside this class the plain name finds the test method, not the
    // function under test.
    QCOMPARE(qiv::recordingsFolder(settings), m_folder);
    const QString fallback =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("Recordings"));
    // Checked before the calls below can give the fallback, so the test ends here if that path
    // would lie outside the temporary home.
    QVERIFY(fallback.startsWith(m_home->dataDir()));
    settings.setValue(QStringLiteral("recording/folder"), QString(m_home->path() + QStringLiteral("/missing")));
    QCOMPARE(qiv::recordingsFolder(settings), fallback);
    // The fallback must be on the disk as a folder, not just a path, so that a recording can be
    // written there right away.
    QVERIFY(QFileInfo(fallback).isDir());
    settings.remove(QStringLiteral("recording/folder"));
    QCOMPARE(qiv::recordingsFolder(settings), fallback);
}

// The side file's name comes from replacing only the last suffix. The dots in "10.00.00" stay, and
// so does " part 2", which also ends up in the title.
void TestProgramRecorder::sideFile()
{
    const QString part = QDir(m_folder).filePath(QStringLiteral("Program 2025-03-02 10.00.00 part 2.mp4"));
    const QDateTime started(QDate(2025, 3, 2), QTime(10, 1, 0), Qt::UTC);
    writeRecordingSideFile(part, started, 61.5);
    const QJsonObject side = test::readJsonFile(QDir(m_folder).filePath(QStringLiteral("Program 2025-03-02 10.00.00 part 2.json")));
    QCOMPARE(side.value(QStringLiteral("title")).toString(), QStringLiteral("Program 2025-03-02 10.00.00 part 2"));
    QCOMPARE(side.value(QStringLiteral("file")).toString(), QStringLiteral("Program 2025-03-02 10.00.00 part 2.mp4"));
    QCOMPARE(side.value(QStringLiteral("startedAt")).toString(), QStringLiteral("2025-03-02T10:01:00Z"));
    QCOMPARE(side.value(QStringLiteral("durationSeconds")).toDouble(), 61.5);
}

// One whole recording: pictures from the pump, sound from a second thread, two chapters, then
// stop() and the finish in the background. Signals, media streams and side file must agree about
// it.
void TestProgramRecorder::recordsWithSideFileAndLastParts()
{
    // Atomic because the recorder calls the picture source from its pump thread while this thread
    // reads the count.
    std::atomic<int> pictures = 0;
    ProgramRecorder recorder([&](bool withAlpha) {
        Q_ASSERT(!withAlpha);
        return testPicture(64, 36, ++pictures);
    });
    // The spies must exist before start(), which sends the first state and the first elapsed time
    // before it returns; the counts below are read without running the event loop.
    QSignalSpy states(&recorder, &ProgramRecorder::stateChanged);
    QSignalSpy elapsed(&recorder, &ProgramRecorder::elapsedChanged);
    QSignalSpy finished(&recorder, &ProgramRecorder::finished);
    QSignalSpy failed(&recorder, &ProgramRecorder::failed);
    // Set before start(), since the recording is to have the two extra sound tracks from its
    // beginning.
    recorder.setSeparateTracks(true);
    // startedAt is written in whole seconds, so it can lie up to a second before the real start.
    // Started at 10:00:00.7 it reads 10:00:00, which is still later than this limit of 09:59:59.7.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QVERIFY(recorder.start(QStringLiteral("Evening: Prayer"), smallConfig()));
    QCOMPARE(recorder.state(), RecordingState::Recording);
    QCOMPARE(states.size(), 1);
    QCOMPARE(states[0][0].value<RecordingState>(), RecordingState::Recording);
    QCOMPARE(elapsed.size(), 1);
    QCOMPARE(elapsed[0][0].toLongLong(), 0);
    // The colon of the title is gone. Only the end of the name is compared, as the date and time
    // in front depend on when the test runs.
    QVERIFY(QFileInfo(recorder.path()).fileName().endsWith(QStringLiteral(" - Evening Prayer.mp4")));

    // Sound from a mixer thread while the pump pulls pictures.
    std::atomic<bool> stop = false;
    // The thread uses the recorder and the flag by reference, so it has to be joined before either
    // goes out of scope. A block is 480 stereo frames, 10 ms at 48 kHz, and the sleep keeps
    // roughly to that pace.
    std::thread mixer([&] {
        const std::vector<qint16> block = sineFrames(480, 2);
        while (!stop) {
            recorder.pushProgramAudio(block.data(), 480);
            recorder.pushProgramTracks(block.data(), block.data(), 480);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    recorder.addChapter(QStringLiteral("Welcome"));
    QTRY_VERIFY(pictures >= 10);
    // Ten more pictures lie between the chapters, so they get different times and both show up in
    // the file.
    recorder.addChapter(QStringLiteral("Prayer"));
    QTRY_VERIFY(pictures >= 20);
    // The mixer is still pushing at this moment, so sound that arrives after stop() is part of the
    // test.
    recorder.stop();
    stop = true;
    mixer.join();
    // stop() only begins the finish. The state is Finishing when it returns and becomes Idle while
    // the next line runs the event loop.
    QCOMPARE(recorder.state(), RecordingState::Finishing);
    QTRY_COMPARE(recorder.state(), RecordingState::Idle);
    QCOMPARE(finished.size(), 1);
    QVERIFY(failed.isEmpty());
    QCOMPARE(finished[0][0].toString(), recorder.path());
    QCOMPARE(recorder.lastParts(), QStringList{recorder.path()});
    // Recording, Finishing and Idle, each sent once.
    QCOMPARE(states.size(), 3);

    const QJsonObject probe = probeRecording(recorder.path());
    // The program mix and the two separate tracks make three streams.
    QCOMPARE(probeStreams(probe, QStringLiteral("audio")).size(), 3);
    QCOMPARE(probe.value(QStringLiteral("chapters")).toArray().size(), 2);
    const QList<qint64> stamps = probeVideoFrameStamps(recorder.path(), 30);
    // Every picture taken went in, except one the pump may have taken while stop began.
    QVERIFY2(stamps.size() >= pictures - 1 && stamps.size() <= pictures,
             qPrintable(QStringLiteral("%1 of %2").arg(stamps.size()).arg(pictures)));
    // The pictures carry the time they were taken: the file is as long as the recording ran.
    QVERIFY(stamps.last() < 30 * 10);

    const QFileInfo file(recorder.path());
    // completeBaseName() drops only the last suffix. baseName() would cut at the first dot and
    // look for "Program 2025-03-02 10.json".
    const QJsonObject side = test::readJsonFile(file.dir().filePath(file.completeBaseName() + QStringLiteral(".json")));
    QCOMPARE(side.value(QStringLiteral("file")).toString(), file.fileName());
    const QDateTime startedAt = QDateTime::fromString(side.value(QStringLiteral("startedAt")).toString(), Qt::ISODate);
    QVERIFY(startedAt >= before && startedAt <= QDateTime::currentDateTimeUtc());
    // Twenty pictures at 30 per second take about 0.67 s, so 0.2 leaves a wide margin and still
    // catches a duration of zero.
    QVERIFY(side.value(QStringLiteral("durationSeconds")).toDouble() > 0.2);

    // Stopping again does nothing.
    recorder.stop();
    QCOMPARE(states.size(), 3);
}

// A second start() without stop() ends the running recording itself and goes on with a new file.
// The end of the older one must not disturb the state, the path or the pictures of the newer one.
void TestProgramRecorder::startsWhileTheLastOneFinishes()
{
    std::atomic<int> pictures = 0;
    ProgramRecorder recorder([&](bool) { return testPicture(64, 36, ++pictures); });
    QSignalSpy states(&recorder, &ProgramRecorder::stateChanged);
    QSignalSpy finished(&recorder, &ProgramRecorder::finished);
    QVERIFY(recorder.start(QStringLiteral("Service"), smallConfig()));
    // Copied before the second start(), after which path() names the new file.
    const QString first = recorder.path();
    QTRY_VERIFY(pictures >= 5);
    // The older file finishes in the background while the new one records.
    QVERIFY(recorder.start(QStringLiteral("Service"), smallConfig()));
    const QString second = recorder.path();
    // With the same title and perhaps the same second in the name, the two would collide if the
    // number from uniquePath() didn't keep them apart.
    QVERIFY(second != first);
    QCOMPARE(recorder.state(), RecordingState::Recording);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].toString(), first);
    QCOMPARE(recorder.state(), RecordingState::Recording);
    QCOMPARE(recorder.lastParts(), QStringList{first});
    // Counted from after the first file was finished, so the wait proves that the pump still feeds
    // the second recording.
    const int picturesBefore = pictures;
    QTRY_VERIFY(pictures >= picturesBefore + 5);
    recorder.stop();
    QTRY_COMPARE(recorder.state(), RecordingState::Idle);
    QCOMPARE(finished.size(), 2);
    QCOMPARE(finished[1][0].toString(), second);
    // The list is replaced by each finished recording, not added to.
    QCOMPARE(recorder.lastParts(), QStringList{second});
    QList<RecordingState> seen;
    for (const QList<QVariant> &args : states)
        seen.append(args[0].value<RecordingState>());
    // There is no Idle between the two recordings: the second start() goes from Finishing straight
    // to Recording, and the late end of the first file adds no state.
    QCOMPARE(seen, (QList<RecordingState>{RecordingState::Recording, RecordingState::Finishing,
                                          RecordingState::Recording, RecordingState::Finishing,
                                          RecordingState::Idle}));
    QVERIFY(!probeRecording(first).isEmpty());
    QVERIFY(!probeRecording(second).isEmpty());
}

// A null image means that there is no picture yet. The recorder must go on asking, and a stop in
// that condition has to end as a failure that leaves nothing on the disk.
void TestProgramRecorder::stopBeforeTheFirstPicture()
{
    std::atomic<int> asked = 0;
    ProgramRecorder recorder([&](bool) {
        ++asked;
        return QImage();
    });
    QSignalSpy failed(&recorder, &ProgramRecorder::failed);
    QSignalSpy finished(&recorder, &ProgramRecorder::finished);
    QVERIFY(recorder.start(QString(), smallConfig()));
    const QString path = recorder.path();
    // Three requests show that the pump ran and that a null picture didn't end the recording.
    QTRY_VERIFY(asked >= 3);
    recorder.stop();
    QTRY_COMPARE(recorder.state(), RecordingState::Idle);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed[0][0].toString(),
             QStringLiteral("The recording couldn't be finished: no picture reached the recorder"));
    QVERIFY(finished.isEmpty());
    // start() had already chosen this path, so whatever was written there must be removed again.
    QVERIFY(!QFile::exists(path));
    QVERIFY(QDir(m_folder).entryList(QDir::Files).isEmpty()); // no side file either
}

void TestProgramRecorder::failedStartKeepsTheState()
{
    ProgramRecorder recorder([](bool) { return testPicture(64, 36, 0); });
    QSignalSpy failed(&recorder, &ProgramRecorder::failed);
    QSignalSpy states(&recorder, &ProgramRecorder::stateChanged);
    RecordingEncoderConfig odd = smallConfig();
    odd.width = 65; // 4:2:0 needs even sizes
    odd.height = 37;
    // The failure is both returned and signalled before start() is back, as no event loop runs
    // between here and the count.
    QVERIFY(!recorder.start(QStringLiteral("Odd"), odd));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed[0][0].toString(),
             QStringLiteral("Recording didn't start: no H264 encoder opened in this build"));
    QCOMPARE(recorder.state(), RecordingState::Idle);
    // Not even a short Recording followed by Idle may be seen by those who listen.
    QVERIFY(states.isEmpty());
    QVERIFY(QDir(m_folder).entryList(QDir::Files).isEmpty());
}

// A recordings drive that fills while recording: the recorder stops on its own at once and
// says why, the file keeps its whole fragments (decodable, with its chapters), the "Saved"
// file is this one, not the one before, and no side file is left empty.
void TestProgramRecorder::fullDriveStopsAtOnceAndKeepsTheFile()
{
    const QString drive = m_home->path() + QStringLiteral("/small drive");
    // A named object, so the drive stays mounted to the end of the test. It is declared before the
    // recorder, which is therefore destroyed first.
    const test::SmallTmpfs small(drive, QStringLiteral("3m"));
    // Mounting needs rights that not every machine gives, so the test is skipped there rather than
    // failed.
    if (!small.isMounted())
        QSKIP("mounting a small tmpfs was refused here");
    QSettings().setValue(QStringLiteral("recording/folder"), drive);

    // Noise: the encoder spends its whole bitrate, so the drive fills within seconds.
    QList<QImage> noise;
    // The pictures are made beforehand, as filling them pixel by pixel inside the picture source
    // would slow the pump down.
    for (int i = 0; i < 8; ++i) {
        QImage picture(320, 180, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            // Rows are written through scanLine(). The value put in each pixel has its top byte
            // set to 0xff, which Format_RGB32 expects.
            auto *line = reinterpret_cast<quint32 *>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                line[x] = QRandomGenerator::global()->generate() | 0xff000000u;
        }
        noise.append(picture);
    }
    std::atomic<int> pictures = 0;
    // The counter walks through the eight pictures in turn, so neighbouring pictures differ and
    // the encoder can't save bits on a still image.
    ProgramRecorder recorder([&](bool) { return noise.at(++pictures % noise.size()); });

    // A short recording that succeeds, to give lastSavedPath() a value the next recording must not
    // show as its own.
    QVERIFY(recorder.start(QStringLiteral("Earlier"), smallConfig()));
    QTRY_VERIFY(pictures >= 10);
    recorder.stop();
    QTRY_COMPARE(recorder.state(), RecordingState::Idle);
    const QString earlier = recorder.lastSavedPath();
    QVERIFY(!earlier.isEmpty());

    RecordingEncoderConfig config = smallConfig();
    config.width = 320;
    config.height = 180;
    // 8 Mbit/s is about 1 MB a second, so a drive of 3 MB is full after roughly three seconds,
    // well inside the 30 s allowed below.
    config.videoBitrate = 8'000'000;
    config.keyframeInterval = 30;
    QSignalSpy failed(&recorder, &ProgramRecorder::failed);
    QSignalSpy writeFailed(&recorder, &ProgramRecorder::writeFailed);
    QVERIFY(recorder.start(QStringLiteral("Morning"), config));
    // start() clears the saved path; without that, a failure could point the user to the earlier
    // file.
    QVERIFY(recorder.lastSavedPath().isEmpty());
    const QString path = recorder.path();
    recorder.addChapter(QStringLiteral("Welcome"));
    QTest::qWait(400);
    recorder.addChapter(QStringLiteral("Hymn"));

    // Nobody calls stop() here: the failed write alone has to end the recording.
    QTRY_COMPARE_WITH_TIMEOUT(writeFailed.size(), 1, 30000);
    // Told at once: the recording is no longer running when the signal has come.
    QVERIFY(recorder.state() != RecordingState::Recording);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed[0][0].toString(),
             QStringLiteral("Recording stopped: the recordings drive is full."));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.state(), RecordingState::Idle, 30000);
    QCOMPARE(recorder.lastSavedPath(), path);
    // Only the beginning is compared. The seconds after "00:00:" depend on when the drive filled,
    // but they stay below a minute at this bitrate.
    QVERIFY(recorder.stopReason().startsWith(
            QStringLiteral("Recording stopped: the recordings drive is full. The file is saved "
                           "up to 00:00:")));

    QProcess decode;
    // Decodes the whole file and throws the result away. With "-v error" only errors are printed,
    // so an empty error output means that every part of it could be read.
    decode.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-i", path, "-f", "null", "-"});
    QVERIFY(decode.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(decode.readAllStandardError()), QString());
    const QJsonObject probe = probeRecording(path);
    // ffprobe gives the duration as a string. A missing one becomes 0 and fails the check.
    QVERIFY(probe.value(QStringLiteral("format")).toObject()
                    .value(QStringLiteral("duration")).toString().toDouble() >= 0.9);
    const QJsonArray chapters = probe.value(QStringLiteral("chapters")).toArray();
    QVERIFY(!chapters.isEmpty());
    QCOMPARE(chapters.first().toObject().value(QStringLiteral("tags")).toObject()
                     .value(QStringLiteral("title")).toString(),
             QStringLiteral("Welcome"));
    // Finished: nothing is left for the next start to recover.
    QVERIFY(readRecordingJournals().isEmpty());
    // The loop passes when there are no side files at all; it only forbids empty or unreadable
    // ones.
    for (const QFileInfo &side : QDir(drive).entryInfoList({QStringLiteral("*.json")}, QDir::Files)) {
        QVERIFY2(side.size() > 0, qPrintable(side.fileName()));
        QVERIFY(!readJsonFile(side.filePath()).isEmpty());
    }

    // The next recording on the full drive leaves no empty side file either.
    QSignalSpy later(&recorder, &ProgramRecorder::failed);
    // Whether start() still succeeds depends on the few bytes left on the drive, so both outcomes
    // are allowed and the checks below hold for either.
    const bool started = recorder.start(QStringLiteral("Again"), config);
    if (started) {
        QTRY_VERIFY_WITH_TIMEOUT(recorder.state() != RecordingState::Recording, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.state(), RecordingState::Idle, 30000);
    }
    QVERIFY(!later.isEmpty());
    QVERIFY(recorder.lastSavedPath().isEmpty() || QFileInfo(recorder.lastSavedPath()).size() > 0);
    // The path of the previous recording must be gone, whether or not something of this one was
    // saved.
    QVERIFY(recorder.lastSavedPath() != path);
    // Started but nothing kept: the text then says so instead of giving a saved time, and
    // stopReason() repeats the last signal word for word.
    if (started && recorder.lastSavedPath().isEmpty()) {
        QCOMPARE(later.last()[0].toString(),
                 QStringLiteral("Recording stopped: the recordings drive is full. Nothing of it "
                                "could be saved."));
        QCOMPARE(recorder.stopReason(), later.last()[0].toString());
    }
    for (const QFileInfo &side : QDir(drive).entryInfoList({QStringLiteral("*.json")}, QDir::Files))
        QVERIFY2(side.size() > 0, qPrintable(side.fileName()));
}

void TestProgramRecorder::picturesKeepTimeWithTheClockAndTheSound()
{
    // A minute on a clock moved by hand: at 30 fps the pump ticks every 33 ms, a little faster
    // than the rate (a timeline that took a slot per tick ran 18 frames long by the end); the
    // sound comes in blocks of 10 ms as the mixer gives it.
    FakeClock clock;
    // The same picture each time, since only the time stamps matter here.
    const QImage still = testPicture(64, 36, 0);
    ProgramRecorder recorder([&](bool) { return still; });
    // Set before start() so that the timers of the recording run on it. The clock is declared
    // before the recorder and so outlives it.
    recorder.setClock(clock);
    QVERIFY(recorder.start(QStringLiteral("Long service"), smallConfig()));
    // The pump's timer and the once-a-second tick; the pump starts its own on its thread.
    QTRY_COMPARE(clock.runningTimers(), 2);
    constexpr int seconds = 60;
    const std::vector<qint16> block = sineFrames(480, 2);
    // 6000 steps of 10 ms make 60 s, and 6000 blocks of 480 frames make 60 s of sound. At 33 ms a
    // tick the pump comes about 1818 times for 1800 frame places, so some ticks must not add a
    // frame.
    for (int step = 0; step < seconds * 100; ++step) {
        recorder.pushProgramAudio(block.data(), 480);
        clock.advance(10);
    }
    recorder.stop();
    // Exact, because only advance() moves this clock.
    QCOMPARE(recorder.elapsedMs(), seconds * 1000);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.state(), RecordingState::Idle, 60000);

    const QList<qint64> stamps = probeVideoFrameStamps(recorder.path(), 30);
    QVERIFY(!stamps.isEmpty());
    // A stamp marks where a picture begins, so one frame is added to reach its end: a highest
    // stamp of 1799 gives 60.0 s. The maximum is taken so that the order in which the probe lists
    // the frames doesn't matter.
    const double picturesEnd = double(*std::max_element(stamps.begin(), stamps.end()) + 1) / 30.0;
    const QList<QJsonObject> audio = probeStreams(probeRecording(recorder.path()),
                                                  QStringLiteral("audio"));
    QCOMPARE(audio.size(), 1);
    const double soundEnd = audio[0].value(QStringLiteral("duration")).toString().toDouble();
    const QString figures = QStringLiteral("pictures %1 s, sound %2 s, clock %3 s")
                                    .arg(picturesEnd, 0, 'f', 3)
                                    .arg(soundEnd, 0, 'f', 3)
                                    .arg(seconds);
    qInfo().noquote() << figures;
    // One frame of difference is allowed, so the highest stamp may be 1798, 1799 or 1800. The tiny
    // extra amount absorbs rounding in the division.
    QVERIFY2(std::abs(picturesEnd - seconds) <= 1.0 / 30 + 1e-6, qPrintable(figures));
    QVERIFY2(std::abs(picturesEnd - soundEnd) <= 1.0 / 30 + 1e-6, qPrintable(figures));
}

QTEST_MAIN(TestProgramRecorder)
#include "tst_programrecorder.moc"
