// The ISO recorder: real files for several outputs at once, one failing, transparent frames
// until pictures come, the codec and bitrate rules, and the drive-space warning while it runs.

#include "recording/isorecorder.h"

#include "recordingprobe.h"
#include "support/temphome.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>

using namespace qiv;
using namespace qiv::test;

// QTest::addColumn and QFETCH need the enum known to the meta-type system. The macro belongs
// outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(qiv::RecordingCodec)

class TestISORecorder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. Writing the folder again
    // undoes the change driveSpaceWhileRecording makes to the setting, so the order of the tests
    // doesn't matter.
    void init()
    {
        m_home = std::make_unique<TempHome>();
        QVERIFY(m_folder.isValid());
        QSettings().setValue("recording/folder", m_folder.path());
    }

    // The first four columns go into configFor; the last three are what must come out. The bitrate
    // is in kbit/s, and the keyframe interval is derived from fps in configs() instead of having a
    // column.
    void configs_data()
    {
        QTest::addColumn<RecordingCodec>("chosen");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("height");
        QTest::addColumn<RecordingCodec>("codec");
        QTest::addColumn<int>("kbps"); // 0: none (ProRes)
        QTest::addColumn<QString>("suffix");
        // ProRes 422 has no alpha channel, so an output with alpha must be raised to 4444. The
        // next row keeps 422 because there is nothing to lose.
        QTest::newRow("prores 422 with alpha") << RecordingCodec::ProRes422 << true << 30 << 1080
                                               << RecordingCodec::ProRes4444 << 0 << "mov";
        QTest::newRow("prores 422 without alpha") << RecordingCodec::ProRes422 << false << 30
                                                  << 1080 << RecordingCodec::ProRes422 << 0
                                                  << "mov";
        // Alpha doesn't change the choice here: H.264 stays H.264 in an mp4, with the transparency
        // given up.
        QTest::newRow("h264 with alpha") << RecordingCodec::H264 << true << 30 << 1080
                                         << RecordingCodec::H264 << 12000 << "mp4";
        QTest::newRow("h264 720p30") << RecordingCodec::H264 << false << 30 << 720
                                     << RecordingCodec::H264 << 8000 << "mp4";
        // Double the frame rate costs half as much again, not twice: 8000 at 30 fps becomes 12000
        // at 60.
        QTest::newRow("h264 720p60") << RecordingCodec::H264 << false << 60 << 720
                                     << RecordingCodec::H264 << 12000 << "mp4";
        // The expected figure fits the rows above: 12000 for 1080p30, times 1.5 for 60 fps, times
        // 0.6 for HEVC gives 10800.
        QTest::newRow("hevc 1080p60") << RecordingCodec::HEVC << false << 60 << 1080
                                      << RecordingCodec::HEVC << 10800 << "mp4";
    }

    void configs()
    {
        QFETCH(RecordingCodec, chosen);
        QFETCH(bool, alpha);
        QFETCH(int, fps);
        QFETCH(int, height);
        QFETCH(RecordingCodec, codec);
        QFETCH(int, kbps);
        QFETCH(QString, suffix);
        RecordingSettings settings;
        settings.codec = chosen;
        settings.fps = fps;
        // Multiplying before dividing keeps the integer width exact: 1080 gives 1920 and 720 gives
        // 1280.
        const ISOSource source{"out", "Out", height * 16 / 9, height, alpha};
        const RecordingEncoderConfig config = ISORecorder::configFor(source, settings);
        QCOMPARE(config.codec, codec);
        // An absent bitrate reads as 0, which matches the 0 of the ProRes rows; 8000 in the table
        // means 8000000 here.
        QCOMPARE(config.videoBitrate.value_or(0), kbps * 1000);
        // Codecs with a bitrate get a keyframe every two seconds, so 60 frames at 30 fps and 120
        // at 60 fps. ProRes rows expect none.
        QCOMPARE(config.keyframeInterval.value_or(0), kbps ? fps * 2 : 0);
        QCOMPARE(config.containerSuffix(), suffix);
        QCOMPARE(config.audioChannels, 2);
    }

    // Three sources, one that cannot open; the second has no picture for the whole recording.
    void recordsWhatOpens()
    {
        ISORecorder recorder;
        QSignalSpy failed(&recorder, &ISORecorder::failed);
        QSignalSpy finished(&recorder, &ISORecorder::finished);
        RecordingSettings settings;
        settings.codec = RecordingCodec::ProRes422;
        // The zero size is what keeps "c" from opening. "b" asks for alpha, so its file should
        // turn into 4444 although 422 is chosen.
        const QList<ISOSource> sources{{"a", "Audience", 64, 36, false},
                                       {"b", "Stage", 64, 36, true},
                                       {"c", "Broken", 0, 0, false}};
        // Atomic because the picture function may run on a thread other than the one that waits on
        // the count. It adds up calls for both open sources, so 20 calls are not 20 frames of one
        // file.
        std::atomic<int> calls = 0;
        const QImage picture = testPicture(64, 36, 1);
        // The name is blank on purpose: the file name must then leave that part out instead of
        // showing two separators in a row, which is checked further down.
        QVERIFY(recorder.start("  ", sources, settings, RecordingSplit(),
                               [&](const QString &id) {
                                   ++calls;
                                   return id == "a" ? picture : QImage();
                               }));
        QCOMPARE(recorder.state(), RecordingState::Recording);
        QCOMPARE(recorder.sources().size(), 2);
        QVERIFY(recorder.lastError().startsWith("ISO recording of Broken didn't start: "));
        // A source that can't open is reported through lastError() alone as long as another one
        // records; the signal is kept for the case in nothingOpens().
        QCOMPARE(failed.size(), 0);
        QVERIFY(!recorder.start("again", sources, settings, RecordingSplit(), {}));

        const std::vector<qint16> sound = sineFrames(4800, 2);
        // Waiting on picture calls instead of a fixed time makes sure that frames were asked for
        // both before and after the sound, however slow the machine.
        QTRY_VERIFY(calls.load() >= 20);
        for (int i = 0; i < 10; ++i)
            recorder.pushAudio(sound.data(), 4800);
        QTRY_VERIFY(calls.load() >= 40);
        recorder.stop();
        // stop() returns before the files are complete. Until finished arrives through the event
        // loop the recorder is neither recording nor free, so a new start is refused here too.
        QCOMPARE(recorder.state(), RecordingState::Finishing);
        QVERIFY(!recorder.start("again", sources, settings, RecordingSplit(), {}));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(recorder.state(), RecordingState::Idle);
        QCOMPARE(failed.size(), 0);

        const QStringList files = finished.first().first().toStringList();
        QCOMPARE(files.size(), 2);
        // The list comes sorted by path, with "Audience" ahead of "Stage".
        QVERIFY(files[0] < files[1]);
        QCOMPARE(recorder.lastFiles(), files);
        // value(0) gives an empty string when nothing matches, so the check below can print the
        // real names instead of indexing an empty list.
        const QString audience = files.filter(" - ISO Audience.mov").value(0);
        const QString stage = files.filter(" - ISO Stage.mov").value(0);
        QVERIFY2(!audience.isEmpty() && !stage.isEmpty(), qPrintable(files.join(", ")));
        QVERIFY(!files.filter(" - ISO Audience.mov").first().contains(" -  - "));

        const QJsonObject stageProbe = probeRecording(stage);
        const QList<QJsonObject> video = probeStreams(stageProbe, "video");
        QCOMPARE(video.size(), 1);
        QCOMPARE(video[0]["width"].toInt(), 64);
        // The "a" in yuva444p is the alpha plane. Only the start of the name is compared, which
        // leaves the bit depth open.
        QVERIFY(video[0]["pix_fmt"].toString().startsWith("yuva444p"));
        QCOMPARE(probeStreams(stageProbe, "audio").size(), 1);
        QVERIFY(probeStreams(probeRecording(audience), "video")[0]["pix_fmt"]
                        .toString()
                        .startsWith("yuv422p"));

        // The stage file's first frame is transparent: nothing came from its output.
        const QString png = m_folder.filePath("stage-first.png");
        // PNG keeps alpha, so decoding one frame to it shows what the file really holds at its
        // start.
        QCOMPARE(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-i", stage, "-frames:v",
                                              "1", png}),
                 0);
        const QImage first(png);
        QVERIFY(!first.isNull());
        QCOMPARE(qAlpha(first.pixel(32, 18)), 0);
    }

    // With no source open there is nothing to record: start() returns false, the signal comes once
    // and the state goes back to idle. An empty source list is refused as well.
    void nothingOpens()
    {
        ISORecorder recorder;
        QSignalSpy failed(&recorder, &ISORecorder::failed);
        QVERIFY(!recorder.start("Morning", {{"c", "Broken", 0, 0, false}}, RecordingSettings(),
                                RecordingSplit(), {}));
        QCOMPARE(failed.size(), 1);
        QVERIFY(failed.first().first().toString().startsWith("ISO recording of Broken"));
        QCOMPARE(recorder.state(), RecordingState::Idle);
        QVERIFY(!recorder.start("Morning", {}, RecordingSettings(), RecordingSplit(), {}));
        recorder.stop(); // idle: nothing
        QCOMPARE(recorder.state(), RecordingState::Idle);
    }

    // The warning while recording reads the drive of the recordings folder.
    void driveSpaceWhileRecording()
    {
        ISORecorder recorder;
        QVERIFY(recorder.driveSpaceWarning().isEmpty());
        QTemporaryDir small;
        // Mounting usually needs root. A refusal, or a missing mount command, gives a non-zero
        // result and skips the test instead of failing it.
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=4m", "qiv-iso", small.path()})
            != 0)
            QSKIP("mounting a small tmpfs was refused here");
        // Set after the mount and before start(), so that both the recording and the warning look
        // at the 4 MB drive.
        QSettings().setValue("recording/folder", small.path());
        RecordingSettings settings;
        const bool started = recorder.start("Morning", {{"a", "Audience", 64, 36, false}},
                                            settings, RecordingSplit(), {});
        // Read between start() and stop(), because the text under test is the one for a running
        // recording.
        const QString warning = recorder.driveSpaceWarning();
        recorder.stop();
        // Attached after stop(), so this relies on finished being sent later from the event loop
        // and not from within stop().
        QSignalSpy finished(&recorder, &ISORecorder::finished);
        if (started)
            QTRY_COMPARE(finished.size(), 1);
        QProcess::execute("umount", {small.path()});
        // Checked after the unmount, since a failing QVERIFY returns at once and would leave the
        // drive mounted.
        QVERIFY(started);
        QCOMPARE(warning, QString("The recordings drive is full. Recording will stop."));
    }

private:
    std::unique_ptr<TempHome> m_home;
    // One folder for the whole run, unlike m_home; it is deleted with the test object.
    QTemporaryDir m_folder;
};

QTEST_MAIN(TestISORecorder)
#include "tst_isorecorder.moc"
