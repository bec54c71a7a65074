#include "recording/drivespace.h"
#include "support/smalltmpfs.h"

#include <QTemporaryDir>
#include <QTest>

using namespace qiv;

namespace {

RecordingEncoderConfig h264At1080()
{
    RecordingEncoderConfig config;
    config.width = 1920;
    config.height = 1080;
    config.videoBitrate = 12'000'000;
    return config;
}

const QString kFull = QStringLiteral("The recordings drive is full. Recording will stop.");
// Before a recording, or after the full drive stopped one: nothing is about to stop.
const QString kFullIdle = QStringLiteral("The recordings drive is full. Free some space or "
                                         "choose another folder before recording.");
const QString kMinutes = QStringLiteral("Room for about %1 min of recording on this drive.");
const QString kHours = QStringLiteral("Room for about %1 h of recording on this drive.");
const QString kUnderAMinute =
        QStringLiteral("Room for less than 1 min of recording on this drive.");

} // namespace

// The drive-space estimate and its warning line, from made figures and a real small drive.
class TestDriveSpace : public QObject
{
    Q_OBJECT

private slots:
    void bytesPerSecond()
    {
        QCOMPARE(recordingBytesPerSecond(h264At1080()), 1'516'000.0);
        RecordingEncoderConfig prores;
        prores.width = 1920;
        prores.height = 1080;
        prores.codec = RecordingCodec::ProRes4444;
        QCOMPARE(recordingBytesPerSecond(prores), 41'266'000.0);
        prores.codec = RecordingCodec::ProRes422;
        prores.width = 1280;
        prores.height = 720;
        prores.fps = 60;
        QCOMPARE(recordingBytesPerSecond(prores), 147e6 * (1280.0 * 720 / (1920 * 1080)) * 2 / 8 + 16000);
        QVERIFY(!recordingSecondsLeft(1'000'000, {}).has_value());
        QCOMPARE(*recordingSecondsLeft(-5, {h264At1080()}), 0.0);
    }

    void warnings_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("during");
        QTest::newRow("10 GB") << qint64(10'000'000'000) << kHours.arg(1) << QString();
        QTest::newRow("5 GB") << qint64(5'000'000'000) << kMinutes.arg(54) << QString();
        QTest::newRow("1 GB") << qint64(1'000'000'000) << kMinutes.arg(10) << kMinutes.arg(10);
        // An empty small drive is not full before recording: it says how little it holds.
        QTest::newRow("60 MB") << qint64(60'000'000) << kUnderAMinute << kFull;
        QTest::newRow("under a second") << qint64(1'000'000) << kFullIdle << kFull;
        QTest::newRow("plenty") << qint64(100'000'000'000) << QString() << QString();
    }

    void warnings()
    {
        QFETCH(qint64, freeBytes);
        QFETCH(QString, before);
        QFETCH(QString, during);
        const std::optional<double> seconds = recordingSecondsLeft(freeBytes, {h264At1080()});
        QCOMPARE(driveSpaceWarning(seconds, false), before);
        QCOMPARE(driveSpaceWarning(seconds, true), during);
        QVERIFY(driveSpaceWarning(std::nullopt, true).isEmpty());
    }

    void realSmallDrive()
    {
        QVERIFY(driveSpaceWarningForFolder(QStringLiteral("/no/such/folder/here"),
                                           {h264At1080()}, true)
                        .isEmpty());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString before;
        QString during;
        {
            const test::SmallTmpfs drive(dir.path(), QStringLiteral("16m"));
            if (!drive.isMounted())
                QSKIP("mounting a small tmpfs was refused here");
            before = driveSpaceWarningForFolder(dir.path(), {h264At1080()}, false);
            during = driveSpaceWarningForFolder(dir.path(), {h264At1080()}, true);
        }
        QCOMPARE(before, kUnderAMinute);
        QCOMPARE(during, kFull);
    }
};

QTEST_GUILESS_MAIN(TestDriveSpace)
#include "tst_drivespace.moc"
