// Recordings cut short: a recording process killed with SIGKILL leaves a file that decodes to
// within a few seconds of the kill, its journal says so, and finishing it at the next start
// gives a regular file with the chapters recorded so far and its side file.

#include "recording/filerecordingoutput.h"
#include "recording/recordingjournal.h"
#include "recording/recordingtracks.h"

#include "recordingprobe.h"
#include "support/temphome.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

using namespace qiv;

namespace {

// Frames the video decoder reads from the file, by FFmpeg's own decoder.
int decodedFrames(const QString &path)
{
    QProcess probe;
    // "-count_frames" makes ffprobe decode the stream instead of trusting the counts in the
    // header, and "csv=p=0" prints the bare number.
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                 QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                 QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_frames"),
                 QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    // If the tool is missing or takes too long, the output is empty and the result is 0, which
    // fails the lower limits the callers check.
    probe.waitForFinished(60000);
    return probe.readAllStandardOutput().trimmed().toInt();
}

} // namespace

// A recording can only be cut short for real in another process, so one test starts a child and
// kills it. The other two use the output and the journal functions directly.
class TestRecordingRecovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first init(). Qt builds the paths of settings and app data from these
    // two names, so they have to be set before either is used.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("qiv-recording-test"));
    }
    void init() { m_home = std::make_unique<test::TempHome>(); }
    // The old home is gone before init() makes the next one, so journals can't carry over from one
    // test to another.
    void cleanup() { m_home.reset(); }

    void killedRecordingIsFinishedAtTheNextStart();
    void journalLivesAsLongAsTheFile();
    void journalOfAMissingFileIsDropped();

private:
    std::unique_ptr<test::TempHome> m_home;
};

void TestRecordingRecovery::killedRecordingIsFinishedAtTheNextStart()
{
    QTemporaryDir folder;
    QProcess child;
    // Standard output carries the child's progress lines and is read here, while its errors go
    // straight to the output of the test.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(QIV_RECORDING_CHILD), {folder.path()});
    QVERIFY(child.waitForStarted(10000));
    QString path;
    qint64 elapsed = 0;
    QElapsedTimer wait;
    wait.start();
    // Killed seven seconds in: a crash, a power cut, the task manager.
    const qint64 killAtMs = 7000;
    // The child's own elapsed time decides, so a slow start doesn't shorten the recording. The
    // wall clock only ends the wait if the child hangs.
    while (elapsed < killAtMs && wait.elapsed() < 60000) {
        if (!child.waitForReadyRead(2000))
            continue;
        // Only whole lines are taken. The rest stays in the buffer until its line end arrives.
        while (child.canReadLine()) {
            const QString line = QString::fromUtf8(child.readLine()).trimmed();
            // The word and its blank are 10 characters here and 8 for "elapsed ", so mid() returns
            // just the path or the number: "elapsed 7000" gives 7000.
            if (line.startsWith(QLatin1String("recording ")))
                path = line.mid(10);
            else if (line.startsWith(QLatin1String("elapsed ")))
                elapsed = line.mid(8).toLongLong();
        }
    }
    QVERIFY2(!path.isEmpty() && elapsed >= killAtMs, "the child recorded");
    ::kill(pid_t(child.processId()), SIGKILL);
    // SIGKILL can't be handled, so the child finishes nothing. Waiting for its end makes sure that
    // no one writes to the file while it is read below.
    QVERIFY(child.waitForFinished(10000));
    // This is the last time the child reported. It may have recorded a little longer, hence the
    // extra second in the upper limit further down.
    const double killedAt = double(elapsed) / 1000.0;

    // What was written survives: it decodes to within 3 s of the kill.
    QVERIFY(QFileInfo::exists(path));
    const QList<RecordingJournalFile> journals = readRecordingJournals();
    QCOMPARE(journals.size(), 1);
    QCOMPARE(journals.first().entry.path, QFileInfo(path).absoluteFilePath());
    QCOMPARE(journals.first().entry.chapters.size(), 2);
    // Frames divided by 30 per second. For a kill at 7.0 s at least 4.0 s must decode, which is
    // 120 frames.
    const double decoded = decodedFrames(path) / 30.0;
    QVERIFY2(decoded >= killedAt - 3.0,
             qPrintable(QStringLiteral("%1 s decoded of %2 s").arg(decoded).arg(killedAt)));
    // The side file belongs to the finishing step, so it must not be there yet.
    QVERIFY(!QFileInfo::exists(QFileInfo(path).dir().filePath(QFileInfo(path).completeBaseName()
                                                               + QStringLiteral(".json"))));

    // The next start finishes it: one regular file with both chapters and a side file.
    const QList<RecoveredRecording> recovered = recoverInterruptedRecordings(journals);
    QCOMPARE(recovered.size(), 1);
    QVERIFY2(recovered.first().ok, qPrintable(recovered.first().error));
    // The recording is finished under its own name, so the user finds it where it was started.
    QCOMPARE(recovered.first().path, QFileInfo(path).absoluteFilePath());
    QVERIFY(recovered.first().seconds >= killedAt - 3.0 && recovered.first().seconds <= killedAt + 1);
    // The journal goes once the file is finished; if it stayed, each later start would try again.
    QVERIFY(readRecordingJournals().isEmpty());
    const QJsonObject probe = test::probeRecording(path);
    const QJsonArray chapters = probe.value(QStringLiteral("chapters")).toArray();
    QCOMPARE(chapters.size(), 2);
    QCOMPARE(chapters.at(1).toObject().value(QStringLiteral("tags")).toObject().value(
                     QStringLiteral("title")).toString(),
             QStringLiteral("Sermon"));
    QCOMPARE(test::probeStreams(probe, QStringLiteral("audio")).size(), 1);
    const double duration
            = probe.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration"))
                      .toString()
                      .toDouble();
    // The container and the recovery measure the length separately, so up to a second between them
    // is accepted. The side file below takes its figure from the recovery and must match far more
    // closely.
    QVERIFY2(std::abs(duration - recovered.first().seconds) < 1.0, qPrintable(QString::number(duration)));
    QVERIFY(decodedFrames(path) / 30.0 >= killedAt - 3.0);
    const QJsonObject side = test::readJsonFile(QFileInfo(path).dir().filePath(
            QFileInfo(path).completeBaseName() + QStringLiteral(".json")));
    QVERIFY(std::abs(side.value(QStringLiteral("durationSeconds")).toDouble()
                     - recovered.first().seconds)
            < 0.01);
    QVERIFY(!side.value(QStringLiteral("startedAt")).toString().isEmpty());
    // A second recovery finds nothing to do.
    QVERIFY(recoverInterruptedRecordings(readRecordingJournals()).isEmpty());
}

// start() writes the journal, each chapter updates it, and finish() removes it. A journal still
// there at the next start therefore means that the recording was cut short.
void TestRecordingRecovery::journalLivesAsLongAsTheFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("one.mp4"));
    FileRecordingOutput output;
    RecordingEncoderConfig config;
    config.width = 64;
    config.height = 36;
    config.videoBitrate = 100000;
    config.keyframeInterval = 30;
    QVERIFY(output.start(config, path, nullptr));
    // Present as soon as start() returns, so a crash right afterwards is already covered.
    QCOMPARE(readRecordingJournals().size(), 1);
    output.addChapter(QStringLiteral("Opening song"), 0);
    // Written by the file's disk thread, not by the caller.
    QTRY_COMPARE(readRecordingJournals().first().entry.chapters.size(), 1);
    // Whole milliseconds, 0, 33, 66, 100 and so on, have to land on 20 separate frames, which the
    // count at the end confirms.
    for (int n = 0; n < 20; ++n)
        output.pushVideo(test::testPicture(64, 36, n), qint64(n) * 1000 / 30);
    const auto sound = test::sineFrames(4800, 2);
    output.pushAudio(sound.data(), 4800);
    QVERIFY(output.finish(nullptr));
    QVERIFY(readRecordingJournals().isEmpty());
    QCOMPARE(output.framesEncoded(), 20);
}

// Someone may delete or move the file before the next start. Then there is nothing to finish, and
// the journal has to go without a result or an error.
void TestRecordingRecovery::journalOfAMissingFileIsDropped()
{
    // The entry holds a path where no file was made, the start time and an empty chapter list.
    writeRecordingJournal({QDir::temp().filePath(QStringLiteral("qiv-gone-recording.mp4")),
                           QDateTime::currentDateTimeUtc(), {}});
    const QList<RecordingJournalFile> journals = readRecordingJournals();
    QCOMPARE(journals.size(), 1);
    QVERIFY(recoverInterruptedRecordings(journals).isEmpty());
    QVERIFY(readRecordingJournals().isEmpty());
}

QTEST_MAIN(TestRecordingRecovery)
#include "tst_recordingrecovery.moc"
