// One recording file: settings, encoders, time stamps, tracks, chapters and write failures,
// each file read back with ffprobe.

#include "recording/filerecordingoutput.h"
#include "recording/recordingjournal.h"
#include "recording/recordingtracks.h"

#include "recordingprobe.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace qiv;
using namespace qiv::test;

Q_DECLARE_METATYPE(qiv::RecordingCodec)

namespace {

RecordingEncoderConfig smallConfig(RecordingCodec codec, int channels = 2)
{
    RecordingEncoderConfig config;
    config.width = 160;
    config.height = 90;
    config.fps = 30;
    config.codec = codec;
    if (codec == RecordingCodec::H264 || codec == RecordingCodec::HEVC) {
        config.videoBitrate = 400000;
        config.keyframeInterval = 60;
    }
    config.audioChannels = channels;
    return config;
}

// Pictures at 30 fps and the matching sine, for the given length.
void feed(RecordingOutput &output, const RecordingEncoderConfig &config, int frames,
          bool transparent = false)
{
    const int channels = std::max(config.audioChannels, 0);
    qint64 sample = 0;
    for (int n = 0; n < frames; ++n) {
        output.pushVideo(testPicture(config.width, config.height, n, transparent),
                         qint64(n) * 1000 / 30);
        if (channels > 0) {
            const std::vector<qint16> audio = sineFrames(1600, channels, sample);
            output.pushAudio(audio.data(), 1600);
            sample += 1600;
        }
    }
}

bool containsMoof(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("moof");
}

QStringList chapterTitles(const QJsonObject &probe)
{
    QStringList titles;
    for (const QJsonValue &chapter : probe.value(QStringLiteral("chapters")).toArray())
        titles.append(chapter.toObject().value(QStringLiteral("tags")).toObject()
                          .value(QStringLiteral("title")).toString());
    return titles;
}

QList<double> chapterTimes(const QJsonObject &probe, const char *key)
{
    QList<double> times;
    for (const QJsonValue &chapter : probe.value(QStringLiteral("chapters")).toArray())
        times.append(chapter.toObject().value(QLatin1String(key)).toString().toDouble());
    return times;
}

QList<RecordingChapterMark> marks(std::initializer_list<std::pair<double, const char *>> list)
{
    QList<RecordingChapterMark> result;
    for (const auto &[seconds, title] : list)
        result.append({seconds, QString::fromUtf8(title)});
    return result;
}

} // namespace

class TestFileRecording : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsSettings_data();
    void readsSettings();
    void encoderConfig_data();
    void encoderConfig();
    void recordsEachCodec_data();
    void recordsEachCodec();
    void videoOnlyWithoutChannels();
    void stretchesPictureOfAnotherSize();
    void repeatedAndLatePicturesTakeTheNextSlot();
    void startFailures();
    void noPictureDeletesTheFile();
    void destroyingFinishesTheFile();
    void fullDiskKeepsTheWholeFragments();
    void separateTracksAreTitled();
    void chapterRule_data();
    void chapterRule();
    void chaptersInTheFile_data();
    void chaptersInTheFile();
    void noRewriteWithoutChapters();
    void failedRewriteLeavesTheRecordedFile();
    void chapterSwap_data();
    void chapterSwap();

private:
    QTemporaryDir m_dir;
};

void TestFileRecording::readsSettings_data()
{
    QTest::addColumn<QVariant>("resolution");
    QTest::addColumn<QVariant>("fps");
    QTest::addColumn<QVariant>("codec");
    QTest::addColumn<int>("wantResolution");
    QTest::addColumn<int>("wantFps");
    QTest::addColumn<RecordingCodec>("wantCodec");
    QTest::newRow("missing") << QVariant() << QVariant() << QVariant() << 0 << 30 << RecordingCodec::H264;
    QTest::newRow("720p 60 hevc") << QVariant("720p") << QVariant("60") << QVariant("hevc") << 1 << 60
                                  << RecordingCodec::HEVC;
    QTest::newRow("1080p prores422") << QVariant("1080p") << QVariant(60) << QVariant("prores422") << 2
                                     << 60 << RecordingCodec::ProRes422;
    QTest::newRow("prores4444") << QVariant("1080p") << QVariant(30) << QVariant("prores4444") << 2
                                << 30 << RecordingCodec::ProRes4444;
    QTest::newRow("case matters") << QVariant("1080P") << QVariant("sixty") << QVariant("HEVC") << 0
                                  << 30 << RecordingCodec::H264;
    QTest::newRow("other fps") << QVariant("4k") << QVariant("50") << QVariant("h264") << 0 << 30
                               << RecordingCodec::H264;
}

void TestFileRecording::readsSettings()
{
    QFETCH(QVariant, resolution);
    QFETCH(QVariant, fps);
    QFETCH(QVariant, codec);
    QSettings settings(m_dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    settings.clear();
    if (resolution.isValid())
        settings.setValue(QStringLiteral("recording/resolution"), resolution);
    if (fps.isValid())
        settings.setValue(QStringLiteral("recording/fps"), fps);
    if (codec.isValid())
        settings.setValue(QStringLiteral("recording/codec"), codec);
    const RecordingSettings read = readRecordingSettings(settings);
    QTEST(read.resolution, "wantResolution");
    QTEST(read.fps, "wantFps");
    QTEST(read.codec, "wantCodec");
}

void TestFileRecording::encoderConfig_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("fps");
    QTest::addColumn<RecordingCodec>("codec");
    QTest::addColumn<QString>("stream");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bitrate"); // -1: none
    QTest::addColumn<int>("keyframes");
    QTest::newRow("match 720p stream") << 0 << 30 << RecordingCodec::H264 << "720p" << 1280 << 720 << 8000000 << 60;
    QTest::newRow("match 1080p stream") << 0 << 30 << RecordingCodec::H264 << "1080p" << 1920 << 1080 << 12000000 << 60;
    QTest::newRow("match other stream") << 0 << 30 << RecordingCodec::H264 << "1080" << 1280 << 720 << 8000000 << 60;
    QTest::newRow("720p60") << 1 << 60 << RecordingCodec::H264 << "1080p" << 1280 << 720 << 12000000 << 120;
    QTest::newRow("1080p60") << 2 << 60 << RecordingCodec::H264 << "720p" << 1920 << 1080 << 18000000 << 120;
    QTest::newRow("hevc 720p30") << 1 << 30 << RecordingCodec::HEVC << "" << 1280 << 720 << 4800000 << 60;
    QTest::newRow("hevc 1080p60") << 2 << 60 << RecordingCodec::HEVC << "" << 1920 << 1080 << 10800000 << 120;
    QTest::newRow("prores") << 2 << 30 << RecordingCodec::ProRes422 << "" << 1920 << 1080 << -1 << -1;
    QTest::newRow("prores4444") << 1 << 60 << RecordingCodec::ProRes4444 << "" << 1280 << 720 << -1 << -1;
}

void TestFileRecording::encoderConfig()
{
    QFETCH(int, resolution);
    QFETCH(int, fps);
    QFETCH(RecordingCodec, codec);
    QFETCH(QString, stream);
    RecordingSettings settings;
    settings.resolution = resolution;
    settings.fps = fps;
    settings.codec = codec;
    const RecordingEncoderConfig config = settings.encoderConfig(stream);
    QTEST(config.width, "width");
    QTEST(config.height, "height");
    QCOMPARE(config.fps, fps);
    QTEST(config.videoBitrate.value_or(-1), "bitrate");
    QTEST(config.keyframeInterval.value_or(-1), "keyframes");
    QCOMPARE(config.audioSampleRate, 48000);
    QCOMPARE(config.audioChannels, 2);
    QCOMPARE(config.audioBitrate, 128000);
}

void TestFileRecording::recordsEachCodec_data()
{
    QTest::addColumn<RecordingCodec>("codec");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("codecName");
    QTest::addColumn<QString>("pixelFormat");
    QTest::addColumn<QString>("encoder");
    QTest::newRow("h264") << RecordingCodec::H264 << "mp4" << "h264" << "yuv420p" << "libx264";
    QTest::newRow("hevc") << RecordingCodec::HEVC << "mp4" << "hevc" << "yuv420p" << "libx265";
    QTest::newRow("prores422") << RecordingCodec::ProRes422 << "mov" << "prores" << "yuv422p"
                               << "prores_ks";
    QTest::newRow("prores4444 with alpha") << RecordingCodec::ProRes4444 << "mov" << "prores"
                                           << "yuva444p" << "prores_ks";
}

void TestFileRecording::recordsEachCodec()
{
    QFETCH(RecordingCodec, codec);
    QFETCH(QString, suffix);
    QFETCH(QString, encoder);
    QVERIFY(hasRecordingEncoder(codec));
    const RecordingEncoderConfig config = smallConfig(codec);
    QCOMPARE(config.containerSuffix(), suffix);
    const QString path = m_dir.filePath(QStringLiteral("codec %1.%2").arg(QTest::currentDataTag(), suffix));

    FileRecordingOutput output;
    QString error;
    QVERIFY2(output.start(config, path, &error), qPrintable(error));
    QCOMPARE(output.encoderName(), encoder.toLatin1());
    feed(output, config, 15, codec == RecordingCodec::ProRes4444);
    // Pictures are encoded on the file's own thread; finishing encodes what is queued.
    QVERIFY2(output.finish(&error), qPrintable(error));
    QCOMPARE(output.framesEncoded(), 15);

    const QJsonObject probe = probeRecording(path);
    const QList<QJsonObject> video = probeStreams(probe, QStringLiteral("video"));
    QCOMPARE(video.size(), 1);
    QTEST(video[0].value(QStringLiteral("codec_name")).toString(), "codecName");
    // The decoder may widen the samples (ProRes 4444 reads back as 12 bits); the layout stays.
    QFETCH(QString, pixelFormat);
    QVERIFY2(video[0].value(QStringLiteral("pix_fmt")).toString().startsWith(pixelFormat),
             qPrintable(video[0].value(QStringLiteral("pix_fmt")).toString()));
    QCOMPARE(video[0].value(QStringLiteral("width")).toInt(), 160);
    QCOMPARE(video[0].value(QStringLiteral("height")).toInt(), 90);
    QCOMPARE(video[0].value(QStringLiteral("r_frame_rate")).toString(), QStringLiteral("30/1"));
    if (codec == RecordingCodec::HEVC)
        QCOMPARE(video[0].value(QStringLiteral("codec_tag_string")).toString(), QStringLiteral("hvc1"));
    if (codec == RecordingCodec::ProRes4444)
        QCOMPARE(video[0].value(QStringLiteral("profile")).toString(), QStringLiteral("4444"));
    if (codec == RecordingCodec::ProRes422)
        QCOMPARE(video[0].value(QStringLiteral("profile")).toString(), QStringLiteral("Standard"));
    const QList<QJsonObject> audio = probeStreams(probe, QStringLiteral("audio"));
    QCOMPARE(audio.size(), 1);
    QCOMPARE(audio[0].value(QStringLiteral("codec_name")).toString(), QStringLiteral("aac"));
    QCOMPARE(audio[0].value(QStringLiteral("sample_rate")).toString(), QStringLiteral("48000"));
    QCOMPARE(audio[0].value(QStringLiteral("channels")).toInt(), 2);
    // Without separate tracks the program stream is left as the muxer makes it.
    QVERIFY(!audio[0].value(QStringLiteral("tags")).toObject().contains(QStringLiteral("title")));
}

void TestFileRecording::videoOnlyWithoutChannels()
{
    const RecordingEncoderConfig config = smallConfig(RecordingCodec::H264, 0);
    const QString path = m_dir.filePath(QStringLiteral("video only.mp4"));
    FileRecordingOutput output;
    QVERIFY(output.start(config, path, nullptr));
    feed(output, config, 5);
    const std::vector<qint16> audio = sineFrames(4800, 2);
    output.pushAudio(audio.data(), 4800);
    QVERIFY(output.finish(nullptr));
    const QJsonObject probe = probeRecording(path);
    QCOMPARE(probe.value(QStringLiteral("streams")).toArray().size(), 1);
    QCOMPARE(probeStreams(probe, QStringLiteral("video")).size(), 1);
}

void TestFileRecording::stretchesPictureOfAnotherSize()
{
    RecordingEncoderConfig config = smallConfig(RecordingCodec::ProRes422, 0);
    const QString path = m_dir.filePath(QStringLiteral("stretched.mov"));
    // Twice as wide as the file: the red quarter must end up a quarter of the file's width.
    QImage wide(320, 90, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 80; ++x)
            wide.setPixelColor(x, y, Qt::red);
    FileRecordingOutput output;
    QVERIFY(output.start(config, path, nullptr));
    output.pushVideo(wide, 0);
    QVERIFY(output.finish(nullptr));

    const QString png = m_dir.filePath(QStringLiteral("stretched.png"));
    QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"),
                               {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                QStringLiteral("-i"), path, QStringLiteral("-frames:v"),
                                QStringLiteral("1"), png}),
             0);
    const QImage frame(png);
    QCOMPARE(frame.size(), QSize(160, 90));
    QVERIFY(frame.pixelColor(20, 45).red() > 200 && frame.pixelColor(20, 45).blue() < 60);
    QVERIFY(frame.pixelColor(60, 45).blue() > 200 && frame.pixelColor(60, 45).red() < 60);
}

void TestFileRecording::repeatedAndLatePicturesTakeTheNextSlot()
{
    const RecordingEncoderConfig config = smallConfig(RecordingCodec::H264, 0);
    const QString path = m_dir.filePath(QStringLiteral("stamps.mp4"));
    FileRecordingOutput output;
    QVERIFY(output.start(config, path, nullptr));
    const QList<qint64> pushedMs = {0, 0, 10, 1000, 500, 1000, -40};
    for (int n = 0; n < pushedMs.size(); ++n)
        output.pushVideo(testPicture(160, 90, n), pushedMs[n]);
    QVERIFY(output.finish(nullptr));
    QCOMPARE(probeVideoFrameStamps(path, 30), (QList<qint64>{0, 1, 2, 30, 31, 32, 33}));
}

void TestFileRecording::startFailures()
{
    const RecordingEncoderConfig config = smallConfig(RecordingCodec::H264);
    const QString blocked = m_dir.filePath(QStringLiteral("a folder.mp4"));
    QVERIFY(QDir().mkpath(blocked));
    FileRecordingOutput output;
    QString error;
    QVERIFY(!output.start(config, blocked, &error));
    QCOMPARE(error, QStringLiteral("couldn't write to %1").arg(blocked));
    QVERIFY(QFileInfo(blocked).isDir());

    // A failed start leaves the output idle and startable.
    const QString path = m_dir.filePath(QStringLiteral("running.mp4"));
    QVERIFY(output.start(config, path, &error));
    output.pushVideo(testPicture(160, 90, 0), 0);
    QVERIFY(!output.start(config, m_dir.filePath(QStringLiteral("second.mp4")), &error));
    QCOMPARE(error, QStringLiteral("already recording"));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("second.mp4"))));
    output.pushVideo(testPicture(160, 90, 1), 33);
    QVERIFY(output.finish(&error));
    QCOMPARE(probeVideoFrameStamps(path, 30).size(), 2);
    QVERIFY(!output.finish(&error)); // not recording any more
}

void TestFileRecording::noPictureDeletesTheFile()
{
    const RecordingEncoderConfig config = smallConfig(RecordingCodec::H264);
    const QString path = m_dir.filePath(QStringLiteral("no picture.mp4"));
    FileRecordingOutput output;
    QVERIFY(output.start(config, path, nullptr));
    QVERIFY(QFile::exists(path));
    const std::vector<qint16> audio = sineFrames(9600, 2);
    output.pushAudio(audio.data(), 9600);
    QString error;
    QVERIFY(!output.finish(&error));
    QCOMPARE(error, QStringLiteral("no picture reached the recorder"));
    QVERIFY(!QFile::exists(path));
}

void TestFileRecording::destroyingFinishesTheFile()
{
    const RecordingEncoderConfig config = smallConfig(RecordingCodec::ProRes422);
    const QString path = m_dir.filePath(QStringLiteral("destroyed.mov"));
    {
        FileRecordingOutput output;
        QVERIFY(output.start(config, path, nullptr));
        output.addChapter(QStringLiteral("Only"), 0);
        feed(output, config, 6);
    }
    const QJsonObject probe = probeRecording(path);
    QCOMPARE(probeVideoFrameStamps(path, 30).size(), 6);
    QCOMPARE(probe.value(QStringLiteral("chapters")).toArray().size(), 1);
}

// A drive that fills mid-recording: the file ends at its last whole fragment, finished where
// it lies with its chapters, and decodes with no error.
void TestFileRecording::fullDiskKeepsTheWholeFragments()
{
    const QString mountPoint = m_dir.filePath(QStringLiteral("small disk"));
    QVERIFY(QDir().mkpath(mountPoint));
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                          QStringLiteral("-o"), QStringLiteral("size=256k"),
                                          QStringLiteral("tmpfs"), mountPoint});
    if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit
        || mount.exitCode() != 0)
        QSKIP(qPrintable(QStringLiteral("mounting a small tmpfs was refused: %1")
                             .arg(QString::fromLocal8Bit(mount.readAllStandardError()).trimmed())));
    auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mountPoint}); });

    RecordingEncoderConfig config = smallConfig(RecordingCodec::ProRes422);
    config.width = 320;
    config.height = 180;
    const QString path = QDir(mountPoint).filePath(QStringLiteral("full.mov"));
    FileRecordingOutput output;
    QString error;
    QVERIFY2(output.start(config, path, &error), qPrintable(error));
    output.addChapter(QStringLiteral("Welcome"), 0);
    output.addChapter(QStringLiteral("Far beyond the drive's end"), 60000);
    feed(output, config, 120); // well over the disk's 256 KiB
    QVERIFY(output.writeFailed());
    QVERIFY2(output.finish(&error), qPrintable(error));
    QVERIFY(output.keptMs() >= 500 && output.keptMs() < 4000);
    QProcess decode;
    decode.start(QStringLiteral("ffmpeg"), {"-v", "error", "-i", path, "-f", "null", "-"});
    QVERIFY(decode.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(decode.readAllStandardError()), QString());
    QCOMPARE(chapterTitles(probeRecording(path)), QStringList{QStringLiteral("Welcome")});
    for (const RecordingJournalFile &journal : readRecordingJournals())
        QVERIFY(journal.entry.path != path);

    // A drive that takes not one whole fragment keeps nothing that would not play.
    QVERIFY(QFile::remove(path));
    {
        QFile filler(QDir(mountPoint).filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) { }
    }
    FileRecordingOutput nothing;
    if (nothing.start(config, path, &error)) {
        feed(nothing, config, 60);
        QVERIFY(!nothing.finish(&error));
        QCOMPARE(error, QStringLiteral("nothing of the file could be kept"));
    }
    QVERIFY(!QFileInfo::exists(path));
}

void TestFileRecording::separateTracksAreTitled()
{
    const RecordingEncoderConfig config = smallConfig(RecordingCodec::H264);
    const QString path = m_dir.filePath(QStringLiteral("tracks.mp4"));
    FileRecordingOutput output;
    output.setSeparateTracks(true);
    QVERIFY(output.start(config, path, nullptr));
    const std::vector<qint16> microphone = sineFrames(1600, 2);
    for (int n = 0; n < 15; ++n) {
        output.pushVideo(testPicture(160, 90, n), n * 33);
        output.pushAudio(microphone.data(), 1600);
        output.pushTrackAudio(microphone.data(), n % 2 ? microphone.data() : nullptr, 1600);
        output.pushTrackAudio(nullptr, n % 2 ? nullptr : microphone.data(), 1600);
    }
    QVERIFY(output.finish(nullptr));

    const QList<QJsonObject> audio = probeStreams(probeRecording(path), QStringLiteral("audio"));
    QCOMPARE(audio.size(), 3);
    const QStringList titles = RecordingTracks::trackTitles();
    for (int i = 0; i < 3; ++i) {
        // FFmpeg 5.1 keeps a track's title as its handler name in MP4 (see chaptersInTheFile
        // for the title atom of MOV).
        const QJsonObject tags = audio[i].value(QStringLiteral("tags")).toObject();
        QCOMPARE(tags.value(QStringLiteral("handler_name")).toString(), titles[i]);
        QCOMPARE(audio[i].value(QStringLiteral("disposition")).toObject()
                     .value(QStringLiteral("default")).toInt(),
                 i == 0 ? 1 : 0);
        // Each track holds the half second it was given.
        QVERIFY(audio[i].value(QStringLiteral("duration")).toString().toDouble() > 0.4);
    }
}

void TestFileRecording::chapterRule_data()
{
    QTest::addColumn<QList<RecordingChapterMark>>("added");
    QTest::addColumn<QList<RecordingChapterMark>>("written");
    QTest::newRow("repeats, retitle, last kept only")
        << marks({{0, "Welcome"}, {4, "Welcome"}, {10, "Song"}, {10.03, "Prayer"}, {70, "Song"}})
        << marks({{0, "Welcome"}, {10, "Prayer"}, {70, "Song"}});
    QTest::newRow("first moves to 0") << marks({{3, "Late"}, {5, "Next"}})
                                      << marks({{0, "Late"}, {5, "Next"}});
    QTest::newRow("blank titles and white space")
        << marks({{0, "   "}, {1, " Opening \t song "}, {2, "Opening song"}, {3, ""}})
        << marks({{0, "Opening song"}});
    QTest::newRow("retitle then repeat") << marks({{0, "A"}, {0.02, "B"}, {0.04, "B"}, {1, "A"}})
                                         << marks({{0, "B"}, {1, "A"}});
    QTest::newRow("none") << QList<RecordingChapterMark>() << QList<RecordingChapterMark>();
}

void TestFileRecording::chapterRule()
{
    QFETCH(QList<RecordingChapterMark>, added);
    QTEST(recordingChapterMarks(added), "written");
}

void TestFileRecording::chaptersInTheFile_data()
{
    QTest::addColumn<RecordingCodec>("codec");
    QTest::newRow("mp4") << RecordingCodec::H264;
    QTest::newRow("mov") << RecordingCodec::ProRes422;
}

void TestFileRecording::chaptersInTheFile()
{
    QFETCH(RecordingCodec, codec);
    const RecordingEncoderConfig config = smallConfig(codec);
    const QString path = m_dir.filePath(QStringLiteral("chapters.") + config.containerSuffix());
    FileRecordingOutput output;
    output.setSeparateTracks(true);
    QVERIFY(output.start(config, path, nullptr));
    output.addChapter(QStringLiteral("Welcome"), 0);
    output.addChapter(QStringLiteral("Welcome"), 400);
    output.addChapter(QStringLiteral("Song"), 1000);
    output.addChapter(QStringLiteral("Prayer"), 1030);
    output.addChapter(QStringLiteral("Song"), 7000); // after the end of the video
    feed(output, config, 60);                         // two seconds
    const std::vector<qint16> track = sineFrames(48000, 2);
    output.pushTrackAudio(track.data(), track.data(), 48000);
    QVERIFY(output.finish(nullptr));

    const QJsonObject probe = probeRecording(path);
    QCOMPARE(chapterTitles(probe), (QStringList{"Welcome", "Prayer", "Song"}));
    const QList<double> starts = chapterTimes(probe, "start_time");
    const QList<double> ends = chapterTimes(probe, "end_time");
    QCOMPARE(starts, (QList<double>{0, 1, 7}));
    QCOMPARE(ends.mid(0, 2), (QList<double>{1, 7}));
    QCOMPARE(ends[2], 7.001);
    QVERIFY(!QFile::exists(path + QStringLiteral(".chapters.tmp")));
    QVERIFY(!QFile::exists(path + QStringLiteral(".unchaptered.tmp")));
    // The rewritten MP4 keeps the tracks as recorded.
    const QList<QJsonObject> audio = probeStreams(probe, QStringLiteral("audio"));
    QCOMPARE(audio.size(), 3);
    QCOMPARE(audio[2].value(QStringLiteral("tags")).toObject().value(QStringLiteral("handler_name")).toString(),
             QStringLiteral("QIV sound"));
    QCOMPARE(audio[1].value(QStringLiteral("disposition")).toObject().value(QStringLiteral("default")).toInt(), 0);
    if (codec == RecordingCodec::ProRes422) {
        // MOV carries each track's title in its "name" atom, which ffprobe 5.1 does not show.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const QString &title : RecordingTracks::trackTitles())
            QVERIFY2(bytes.contains(QByteArray(QByteArray("name") + title.toUtf8())), qPrintable(title));
    }
    QCOMPARE(probeStreams(probe, QStringLiteral("video")).value(0).value(QStringLiteral("nb_frames"))
                 .toString(),
             QStringLiteral("60"));
    if (codec == RecordingCodec::H264)
        QVERIFY(!containsMoof(path));
}

void TestFileRecording::noRewriteWithoutChapters()
{
    const RecordingEncoderConfig config = smallConfig(RecordingCodec::H264);
    const QString path = m_dir.filePath(QStringLiteral("no chapters.mp4"));
    FileRecordingOutput output;
    QVERIFY(output.start(config, path, nullptr));
    output.addChapter(QStringLiteral("   "), 0);
    feed(output, config, 10);
    QVERIFY(output.finish(nullptr));
    QVERIFY(containsMoof(path)); // still the fragmented file as recorded
    QVERIFY(!QFile::exists(path + QStringLiteral(".chapters.tmp")));
    QVERIFY(probeRecording(path).value(QStringLiteral("chapters")).toArray().isEmpty());
}

void TestFileRecording::failedRewriteLeavesTheRecordedFile()
{
    const RecordingEncoderConfig config = smallConfig(RecordingCodec::H264);
    const QString path = m_dir.filePath(QStringLiteral("rewrite fails.mp4"));
    // A folder where the chaptered copy would go makes the rewrite fail half-way.
    QVERIFY(QDir().mkpath(path + QStringLiteral(".chapters.tmp")));
    FileRecordingOutput output;
    QVERIFY(output.start(config, path, nullptr));
    output.addChapter(QStringLiteral("Welcome"), 0);
    feed(output, config, 10);
    QVERIFY(output.finish(nullptr));
    QVERIFY(containsMoof(path));
    // The fragmented file as recorded, with its chapters written where it lies.
    const QJsonObject probe = probeRecording(path);
    QCOMPARE(probeStreams(probe, QStringLiteral("video")).size(), 1);
    QCOMPARE(chapterTitles(probe), QStringList{QStringLiteral("Welcome")});

    QString error;
    QVERIFY(!rewriteMp4WithChapters(m_dir.filePath(QStringLiteral("missing.mp4")),
                                    marks({{0, "A"}}), 1, &error));
    QCOMPARE(error, QStringLiteral("couldn't reopen the file for chapters"));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("missing.mp4.chapters.tmp"))));
}

void TestFileRecording::chapterSwap_data()
{
    // Which of the renames (recorded to backup, copy to path, backup back) succeed.
    QTest::addColumn<QList<bool>>("renames");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("stranded");
    QTest::addColumn<QString>("atPath"); // content left at the path
    QTest::newRow("both work") << QList<bool>{true, true} << true << false << "chaptered";
    QTest::newRow("backup fails") << QList<bool>{false} << false << false << "recorded";
    QTest::newRow("copy fails, restored") << QList<bool>{true, false, true} << false << false
                                          << "recorded";
    QTest::newRow("copy and restore fail") << QList<bool>{true, false, false} << false << true
                                           << "";
}

void TestFileRecording::chapterSwap()
{
    QFETCH(QList<bool>, renames);
    QFETCH(bool, stranded);
    QFETCH(QString, atPath);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("take.mp4"));
    const QString copy = path + QStringLiteral(".chapters.tmp");
    const QString backup = path + QStringLiteral(".unchaptered.tmp");
    auto write = [](const QString &file, const QByteArray &content) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    };
    write(path, "recorded");
    write(copy, "chaptered");
    write(backup, "stale");
    int call = 0;
    auto rename = [&](const QString &from, const QString &to) {
        const bool works = call < renames.size() && renames[call];
        ++call;
        return works && QFile::rename(from, to);
    };
    if (stranded)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("recording: the recording was left as %1").arg(backup)));
    QString error;
    bool wasStranded = true;
    QTEST(swapInChapteredFile(path, copy, &error, &wasStranded, rename), "ok");
    QCOMPARE(wasStranded, stranded);
    QCOMPARE(call, renames.size());
    QVERIFY(!QFile::exists(copy));
    QFile left(path);
    QCOMPARE(left.open(QIODevice::ReadOnly) ? QString::fromLatin1(left.readAll()) : QString(), atPath);
    if (stranded) {
        QFile kept(backup);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("recorded"));
    } else {
        QVERIFY(!QFile::exists(backup));
    }
    QTEST(error.isEmpty(), "ok");
}

QTEST_MAIN(TestFileRecording)
#include "tst_filerecording.moc"
