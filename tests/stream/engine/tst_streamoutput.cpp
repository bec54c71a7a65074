// The stream output on local file targets: shared encodes, encoders that fail alone, the
// frame rate, time stamps, audio, dynamic bitrate and the broadcast delay on an injected clock.

#include "stream/engine/rtmpencode.h"
#include "stream/engine/rtmpstreamoutput.h"
#include "stream/engine/streamdelaybuffer.h"
#include "streampeers.h"
#include "support/fakeclock.h"
#include "support/temphome.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>

using namespace qiv;

namespace {

// Video packet time stamps (in frames at fps) of a file, in file order.
QList<qint64> videoFrameStamps(const QString &path, int fps)
{
    // ffprobe prints one pts_time in seconds per video packet, and csv=p=0 leaves out the section
    // name, so each line is a bare number. FLV keeps times in whole milliseconds, so the product
    // has to be rounded: frame 1 at 30 fps reads 0.033 s, times 30 is 0.99, which gives 1.
    QProcess process;
    process.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                   QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                   QStringLiteral("packet=pts_time"), QStringLiteral("-of"),
                   QStringLiteral("csv=p=0"), path});
    process.waitForFinished(30000);
    QList<qint64> stamps;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        // The output ends with a line break, so split() leaves an empty last piece. Without this
        // check it would count as an extra stamp of 0. Trimming also drops a carriage return.
        if (!line.trimmed().isEmpty())
            stamps.append(std::llround(line.trimmed().toDouble() * fps));
    }
    return stamps;
}

// Both the picture and its time in milliseconds come from the absolute index, so a later call
// carries on the same time line when first is where the last call ended. At 30 fps, pictures 0 to
// 3 get 0, 33, 66 and 100 ms.
void push(StreamOutput &output, int first, int count, int fps = 30)
{
    for (int i = first; i < first + count; ++i)
        output.pushVideo(test::streamTestPicture(i), qint64(i) * 1000 / fps);
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data fills the
// table for the test of the same name. The tests share no output object; each builds its own and
// reads the written files back after stop().
class TestStreamOutput : public QObject
{
    Q_OBJECT

private slots:
    void encoderCandidatesByMode_data();
    void encoderCandidatesByMode();
    void encoderOptions_data();
    void encoderOptions();
    void svtAv1OpensWithoutRateLimits();
    void startNeedsADestination();
    void sharesEncodesAndFailsAnEncoderAlone();
    void refusesWhatThisBuildCannotSend();
    void repeatsPicturesAtALowerFrameRate();
    void timeStampsNeverGoBack();
    void carriesAudioOnlyWhenAsked();
    void switchesBitrateAtALaterKeyFrame();
    void measuresEncodeSpeed();
    void delayBufferDueTimes();
    void delayStopDiscardsAndDrainedFinishSendsAll();

private:
    test::TempHome m_home;
    // One folder serves the whole run and is removed with the test object. File names must
    // therefore differ between tests, or one test would probe what another wrote.
    QTemporaryDir m_dir;
    QString file(const QString &name) const { return m_dir.filePath(name); }
};

// The lists are compared with their order, which is the order of preference, so moving a name
// within a row changes what the test demands.
void TestStreamOutput::encoderCandidatesByMode_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QByteArrayList>("expected");
    QTest::newRow("software h264") << QByteArray("h264") << QByteArray("software")
                                   << QByteArrayList{"libx264", "libopenh264", "h264_mf"};
    // The software row comes back first and the vendor encoders follow it, so automatic mode
    // prefers software.
    QTest::newRow("auto h264") << QByteArray("h264") << QByteArray("auto")
                               << QByteArrayList{"libx264",  "libopenh264", "h264_mf",
                                                 "h264_qsv", "h264_nvenc",  "h264_amf"};
    // An unrecognised codec falls back to H.264 while the mode still applies: vp9 with nvenc gives
    // h264_nvenc alone.
    QTest::newRow("unknown codec is h264")
            << QByteArray("vp9") << QByteArray("nvenc") << QByteArrayList{"h264_nvenc"};
    // The mode passed here is "hardware". Hardware encoders lead and the software libx265 closes
    // the list as the last resort.
    QTest::newRow("hevc auto") << QByteArray("hevc") << QByteArray("hardware")
                               << QByteArrayList{"hevc_mf", "hevc_qsv", "hevc_nvenc", "hevc_amf",
                                                 "libx265"};
    QTest::newRow("av1 software") << QByteArray("av1") << QByteArray("software")
                                  << QByteArrayList{"libsvtav1"};
    QTest::newRow("av1 qsv") << QByteArray("av1") << QByteArray("qsv") << QByteArrayList{"av1_qsv"};
}

void TestStreamOutput::encoderCandidatesByMode()
{
    QFETCH(QByteArray, codec);
    QFETCH(QByteArray, mode);
    QFETCH(QByteArrayList, expected);
    StreamEncodeSettings encoding;
    encoding.codec = codec;
    encoding.encoder = mode;
    QCOMPARE(encoderCandidates(encoding), expected);
}

// Expected options are written as key=value pairs joined by single spaces, in the order the set
// holds them.
void TestStreamOutput::encoderOptions_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<bool>("bFrames");
    QTest::addColumn<QByteArray>("quality");
    QTest::addColumn<QByteArray>("rateControl");
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("expectedBFrames");
    // The baseline profile of H.264 has no B-frames, so the request for them must end as 0.
    QTest::newRow("x264 baseline gets no b-frames")
            << QByteArray("libx264") << QByteArray("baseline") << true << QByteArray("balanced")
            << QByteArray("cbr") << "preset=veryfast tune=zerolatency nal-hrd=cbr profile=baseline"
            << 0;
    // With B-frames on, tune=zerolatency has to go, because that tune turns B-frames off in x264.
    // Asking for vbr also drops nal-hrd=cbr.
    QTest::newRow("x264 high with b-frames")
            << QByteArray("libx264") << QByteArray("high") << true << QByteArray("speed")
            << QByteArray("vbr") << "preset=superfast profile=high" << 2;
    QTest::newRow("nvenc quality")
            << QByteArray("h264_nvenc") << QByteArray("main") << false << QByteArray("quality")
            << QByteArray("cbr") << "preset=p6 rc=cbr profile=main forced-idr=1" << 0;
    // The request for the high profile comes out as main for this AV1 encoder.
    QTest::newRow("amf av1") << QByteArray("av1_amf") << QByteArray("high") << false
                             << QByteArray("speed") << QByteArray("vbr")
                             << "quality=speed rc=vbr_peak profile=main" << 0;
    // The colon-separated settings are one value under the single key svtav1-params, so this row
    // has two pairs, not four. B-frames are asked for and still come out as 0.
    QTest::newRow("svt-av1") << QByteArray("libsvtav1") << QByteArray("high") << true
                             << QByteArray("balanced") << QByteArray("vbr")
                             << "preset=10 svtav1-params=pred-struct=1:rc=2:rtc=1" << 0;
    // A name without a rule of its own gets no options at all, instead of options its encoder may
    // not know.
    QTest::newRow("unknown encoder") << QByteArray("mpeg4") << QByteArray("high") << false
                                     << QByteArray("balanced") << QByteArray("cbr") << "" << 0;
}

void TestStreamOutput::encoderOptions()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, profile);
    QFETCH(bool, bFrames);
    QFETCH(QByteArray, quality);
    QFETCH(QByteArray, rateControl);
    QFETCH(QString, options);
    QFETCH(int, expectedBFrames);
    StreamEncodeSettings encoding;
    // The codec is derived from the encoder name to keep the settings consistent: av1_amf and
    // libsvtav1 give av1, while h264_nvenc and even mpeg4 give h264.
    encoding.codec = name.contains("av1") ? "av1" : "h264";
    encoding.profile = profile;
    encoding.bFrames = bFrames;
    encoding.quality = quality;
    encoding.rateControl = rateControl;
    const EncoderOptionSet set = encoderOptionsFor(name, encoding);
    QStringList pairs;
    for (const auto &[key, value] : set.options)
        pairs.append(QString::fromLatin1(key + '=' + value));
    QCOMPARE(pairs.join(QLatin1Char(' ')), options);
    QCOMPARE(set.bFrames, expectedBFrames);
}

void TestStreamOutput::svtAv1OpensWithoutRateLimits()
{
    StreamEncodeSettings encoding;
    encoding.codec = "av1";
    encoding.encoder = "software";
    encoding.width = 320;
    encoding.height = 240;
    encoding.quality = "speed";
    QString error;
    const auto encode = makeEncode(encoding, 30, &error);
    // The macro leaves the test when no encode was made, so the lines below never dereference
    // null, and the error text shows why it failed.
    QVERIFY2(encode, qPrintable(error));
    QCOMPARE(encode->encoderName, QByteArray("libsvtav1"));
    QCOMPARE(encode->context->rc_max_rate, 0);
    QCOMPARE(encode->context->rc_min_rate, 0);
    // 60 frames at 30 fps is a key frame every two seconds; keyframeSeconds is left at its default
    // here.
    QCOMPARE(encode->context->gop_size, 60);
}

void TestStreamOutput::startNeedsADestination()
{
    RtmpStreamOutput output;
    // Two empty addresses count as no destination: start() must refuse, and leave neither status
    // entries nor a running output behind.
    StreamStartOptions options = test::smallStreamOptions({QString(), QString()});
    QVERIFY(!output.start(options));
    QVERIFY(output.destinationStatus().isEmpty());
    QVERIFY(!output.isAlive());
}

void TestStreamOutput::sharesEncodesAndFailsAnEncoderAlone()
{
    RtmpStreamOutput output;
    StreamStartOptions options = test::smallStreamOptions(
            {file("a.flv"), file("b.flv"), file("c.flv"), file("d.flv"), file("e.flv")});
    // Five destinations but only two names, the second empty. An empty name is replaced by a
    // numbered one that counts from 1, hence "Destination 2" at index 1.
    options.names = {QStringLiteral("Main"), QString()};
    StreamEncodeSettings base = options.encoding;
    base.width = 320;
    base.height = 180;
    base.bitrateKbps = 300;
    base.keyframeSeconds = 1;
    StreamEncodeSettings other = base;
    other.bitrateKbps = 200;
    // This pair allows a single candidate, hevc_nvenc, so there is nothing to fall back to. The
    // failure expected below depends on that encoder not opening on the test machine.
    StreamEncodeSettings missing = base;
    missing.codec = "hevc";
    missing.encoder = "nvenc";
    options.encodings = {base, base, other, missing, missing};
    QVERIFY(output.start(options));
    QVERIFY(output.start(options)); // a started output stays as it is
    // Five settings hold three distinct ones: base is shared by two destinations, other has its
    // own encode, and missing never opens. That leaves 2.
    QCOMPARE(output.encodeCount(), 2);
    const auto status = output.destinationStatus();
    QCOMPARE(status.size(), 5);
    QCOMPARE(status.at(0).name, QStringLiteral("Main"));
    QCOMPARE(status.at(1).name, QStringLiteral("Destination 2"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(status.at(i).state, StreamDestinationState::live);
    for (int i = 3; i < 5; ++i) {
        QCOMPARE(status.at(i).state, StreamDestinationState::failed);
        QCOMPARE(status.at(i).message,
                 QStringLiteral("this PC couldn't start its encoder — no hevc encoder opened on "
                                "this PC (nvenc)"));
    }
    // Two failed destinations must not end the output while others are live.
    QVERIFY(output.isAlive());
    push(output, 0, 10);
    output.stop();
    // What each destination ended with stays readable.
    QCOMPARE(output.destinationStatus().size(), 5);
    QCOMPARE(output.destinationStatus().at(3).failure, StreamFailure::other);
    for (const QString &name :
         {QStringLiteral("a.flv"), QStringLiteral("b.flv"), QStringLiteral("c.flv")}) {
        const QJsonObject video
                = test::firstStream(test::probeMedia(file(name)), QStringLiteral("video"));
        QCOMPARE(video.value(QStringLiteral("codec_name")).toString(), QStringLiteral("h264"));
        // All three files need all 10 pictures, including the two fed by one encode.
        QCOMPARE(videoFrameStamps(file(name), 30).size(), 10);
    }
}

void TestStreamOutput::refusesWhatThisBuildCannotSend()
{
    RtmpStreamOutput output;
    StreamStartOptions options = test::smallStreamOptions(
            {QStringLiteral("rtmp://127.0.0.1:9/live/somekey"), file("h264.flv")});
    // The two settings differ only in the codec, so the refusal can come from nothing else.
    StreamEncodeSettings hevc = options.encoding;
    hevc.width = 320;
    hevc.height = 180;
    hevc.codec = "hevc";
    StreamEncodeSettings h264 = hevc;
    h264.codec = "h264";
    options.encodings = {hevc, h264};
    QVERIFY(output.start(options));
    const auto status = output.destinationStatus();
    QCOMPARE(status.at(0).state, StreamDestinationState::failed);
    QCOMPARE(status.at(0).failure, StreamFailure::codecRefused);
    QCOMPARE(status.at(0).message,
             QStringLiteral("the destination does not accept this codec — RTMP here carries "
                            "H.264 only; give this destination its own H.264 output"));
    QCOMPARE(status.at(1).state, StreamDestinationState::live);
    // The refused destination must not leave an HEVC encode running that nobody reads.
    QCOMPARE(output.encodeCount(), 1);
    output.stop();

    // No WHIP muxer in this FFmpeg: that destination fails alone, its token never sent.
    RtmpStreamOutput whip;
    StreamStartOptions whipOptions = test::smallStreamOptions(
            {QStringLiteral("https://127.0.0.1:9/whip/endpoint"), file("beside-whip.flv")});
    whipOptions.audioChannels = 2;
    StreamTarget target;
    target.bearerToken = QStringLiteral("whip-bearer-token");
    // One target for two addresses: entries match by index, and the file destination goes without
    // one.
    whipOptions.targets = {target};
    QVERIFY(whip.start(whipOptions));
    const auto whipStatus = whip.destinationStatus();
    QCOMPARE(whipStatus.at(0).state, StreamDestinationState::failed);
    QCOMPARE(whipStatus.at(0).message,
             QStringLiteral("this build's FFmpeg has no WHIP (it needs rebuilding with the whip "
                            "muxer)"));
    QCOMPARE(whipStatus.at(1).state, StreamDestinationState::live);
    whip.stop();
}

void TestStreamOutput::repeatsPicturesAtALowerFrameRate()
{
    RtmpStreamOutput output;
    QVERIFY(!output.setFrameRate(30)); // not started
    StreamStartOptions options = test::smallStreamOptions({file("sixty.flv")});
    options.fps = 60;
    QVERIFY(output.start(options));
    // The new rate must divide the rate given to start(). 60 / 25 is not whole, 0 is no rate, and
    // 120 lies above 60; 60 / 30 = 2 is accepted.
    QVERIFY(!output.setFrameRate(25));
    QVERIFY(!output.setFrameRate(0));
    QVERIFY(!output.setFrameRate(120));
    QVERIFY(output.setFrameRate(30));
    push(output, 0, 5, 30);
    output.stop();
    // The encode stays at 60 fps and each picture fills two frames: picture 1, at 33 ms, lands on
    // frame 2 and is repeated as frame 3. Five pictures therefore give frames 0 to 9.
    QCOMPARE(videoFrameStamps(file("sixty.flv"), 60),
             (QList<qint64>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

void TestStreamOutput::timeStampsNeverGoBack()
{
    RtmpStreamOutput output;
    StreamStartOptions options = test::smallStreamOptions({file("stamps.flv")});
    options.fps = 0; // 30
    QVERIFY(output.start(options));
    // A negative first time is not kept as the origin. If it were, the next picture at 1000 ms
    // would land on frame 45 instead of 30.
    output.pushVideo(test::streamTestPicture(0), -500); // the origin becomes 0
    output.pushVideo(test::streamTestPicture(1), 1000);
    // 500 ms would be frame 15, behind the frame 30 already sent, so the picture takes the next
    // free one, 31. The following picture at 1000 ms would be 30 again and becomes 32.
    output.pushVideo(test::streamTestPicture(2), 500);
    output.pushVideo(test::streamTestPicture(3), 1000);
    output.stop();
    QCOMPARE(videoFrameStamps(file("stamps.flv"), 30), (QList<qint64>{0, 30, 31, 32}));
}

void TestStreamOutput::carriesAudioOnlyWhenAsked()
{
    {
        RtmpStreamOutput output;
        QVERIFY(output.start(test::smallStreamOptions({file("silent.flv")})));
        // isOpen() answers for the audio side only: it is false here although the output has
        // started and takes video.
        QVERIFY(!output.isOpen());
        push(output, 0, 5);
        output.stop();
        QCOMPARE(test::countStreams(test::probeMedia(file("silent.flv")), QStringLiteral("audio")),
                 0);
    }
    RtmpStreamOutput output;
    StreamStartOptions options = test::smallStreamOptions({file("sound.flv")});
    options.audioChannels = 2;
    options.audioSampleRate = 48000;
    options.audioKbps = 128;
    QVERIFY(output.start(options));
    QVERIFY(output.isOpen());
    // 1600 samples per channel at 48000 Hz last 1/30 s, one picture's worth. The buffer holds two
    // interleaved channels, hence the factor 2.
    std::vector<qint16> samples(1600 * 2);
    // The whole-number division i / 2 gives both channels of a pair the same point of the 440 Hz
    // tone.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qint16(8000 * std::sin(double(i / 2) * 2 * M_PI * 440 / 48000));
    for (int i = 0; i < 30; ++i) {
        output.pushVideo(test::streamTestPicture(i), i * 33);
        // The count is per channel, so it is 1600 and not the 3200 values in the buffer. AAC codes
        // 1024 samples per frame, so these blocks do not line up with its frames.
        output.pushAudio(samples.data(), 1600);
    }
    output.stop();
    QVERIFY(!output.isOpen());
    const QJsonObject audio
            = test::firstStream(test::probeMedia(file("sound.flv")), QStringLiteral("audio"));
    QCOMPARE(audio.value(QStringLiteral("codec_name")).toString(), QStringLiteral("aac"));
    // ffprobe writes sample_rate as a JSON string but channels as a number, so the two are read
    // differently.
    QCOMPARE(audio.value(QStringLiteral("sample_rate")).toString(), QStringLiteral("48000"));
    QCOMPARE(audio.value(QStringLiteral("channels")).toInt(), 2);
}

void TestStreamOutput::switchesBitrateAtALaterKeyFrame()
{
    RtmpStreamOutput output;
    QVERIFY(output.start(test::smallStreamOptions({file("switch.flv"), file("steady.flv")})));
    // Index 2 is past the two destinations and 0 kbps is no bitrate; both are refused without
    // touching the running encode.
    QVERIFY(!output.setDestinationBitrate(2, 200));
    QVERIFY(!output.setDestinationBitrate(0, 0));
    QVERIFY(output.setDestinationBitrate(0, 300)); // already there
    QCOMPARE(output.encodeCount(), 1);
    push(output, 0, 5);
    // The status shows the new bitrate and the second encode exists at once, but the destination
    // changes over only at a key frame, since a decoder cannot pick up a new encode in between.
    QVERIFY(output.setDestinationBitrate(0, 200));
    QCOMPARE(output.destinationStatus().at(0).bitrateKbps, 200);
    QCOMPARE(output.encodeCount(), 2);
    push(output, 5, 60);
    // The old encode still feeds the second destination.
    QCOMPARE(output.encodeCount(), 2);
    // The second destination joins the 200 kbps encode that already runs. The count drops to 1
    // only after more pictures, because the old encode must feed this destination until its own
    // change-over.
    QVERIFY(output.setDestinationBitrate(1, 200));
    push(output, 65, 40);
    QCOMPARE(output.encodeCount(), 1);
    output.stop();
    // Every picture arrived once, the switch included (FFmpeg's FLV reader gives the packet
    // after a new sequence header time 0, so only the count and the end are compared).
    const QList<qint64> stamps = videoFrameStamps(file("switch.flv"), 30);
    // 5 + 60 + 40 pictures were pushed, numbered 0 to 104. A picture lost or doubled at the switch
    // would change this count.
    QCOMPARE(stamps.size(), 105);
    QCOMPARE(stamps.last(), 104);
}

void TestStreamOutput::measuresEncodeSpeed()
{
    StreamEncodeSettings encoding;
    encoding.width = 320;
    encoding.height = 180;
    const auto fps = measureEncodeSpeed(encoding, 30, 10, test::streamTestPicture);
    QVERIFY(fps && *fps > 0);
    // With no pictures to encode there is no speed to report, so the result is empty, not 0.
    QVERIFY(!measureEncodeSpeed(encoding, 30, 0, test::streamTestPicture));
    StreamEncodeSettings missing = encoding;
    // Only the qsv candidate is left, so the empty results below depend on that encoder not
    // opening on the test machine.
    missing.encoder = "qsv";
    QVERIFY(!measureEncodeSpeed(missing, 30, 10, test::streamTestPicture));
    QVERIFY(encoderNameFor(missing, 30).isEmpty());
    QCOMPARE(encoderNameFor(encoding, 30), QByteArray("libx264"));
}

void TestStreamOutput::delayBufferDueTimes()
{
    // Times are plain seconds handed in by the caller, so this test needs no clock.
    StreamDelayBuffer buffer(10.0);
    AVPacket *packet = av_packet_alloc();
    av_new_packet(packet, 8);
    std::deque<std::pair<qint64, double>> frameTimes{{4, 100.0}, {5, 100.5}};
    // A picture is due ten seconds after it went to the encoder, not after it came out.
    packet->pts = 5;
    buffer.enter(packet, true, nullptr, nullptr, 101.0, &frameTimes);
    // Picture 5 went to the encoder at 100.5, which makes it due at 110.5 even though it is
    // entered at 101.0. Entering it also shortens the list of times.
    QCOMPARE(frameTimes.size(), size_t(1));
    // A picture no longer in the times (more than 512 back) is due after it was routed.
    packet->pts = 1;
    buffer.enter(packet, true, nullptr, nullptr, 101.0, &frameTimes);
    // Audio: after it was encoded.
    packet->pts = 5;
    // This audio packet has the same pts as the picture before, yet must neither look up nor use
    // up a picture time. It is due at 101.2 + 10 = 111.2.
    buffer.enter(packet, false, nullptr, nullptr, 101.2, &frameTimes);
    QCOMPARE(frameTimes.size(), size_t(1));
    QCOMPARE(buffer.count(), 3);
    // The limit is inclusive: nothing leaves at 110.49, and the first packet leaves at exactly
    // 110.5.
    QCOMPARE(buffer.takeDue(110.49).size(), size_t(0));
    auto due = buffer.takeDue(110.5);
    QCOMPARE(due.size(), size_t(1));
    QCOMPARE(due.at(0).due, 110.5);
    // Packets handed out by takeDue() belong to the caller, who must free them.
    av_packet_free(&due[0].packet);
    due = buffer.takeDue(111.2);
    // These are the picture without a recorded time, due at 101.0 + 10 = 111.0, and the audio
    // packet due at 111.2.
    QCOMPARE(due.size(), size_t(2));
    for (auto &entry : due)
        av_packet_free(&entry.packet);
    // The same packet was entered three times and is still the test's to free, apart from those
    // that came out of the buffer.
    av_packet_free(&packet);
    // Delays above the limit are cut to 60 seconds.
    QCOMPARE(StreamDelayBuffer(75).delaySeconds(), 60.0);
}

void TestStreamOutput::delayStopDiscardsAndDrainedFinishSendsAll()
{
    // Time in this test moves only through advance(), so a delay of many seconds runs out without
    // a real wait.
    test::FakeClock clock;
    {
        RtmpStreamOutput output(clock);
        QVERIFY(!output.finishAfterDelay()); // not started
        StreamStartOptions options = test::smallStreamOptions({file("cut.flv")});
        options.delaySeconds = 75;
        // The expected message has to be announced before the call that logs it, and Qt Test fails
        // the test if it never comes. It also shows that 75 s was cut to 60 s.
        QTest::ignoreMessage(QtInfoMsg, "stream: broadcast delay 60 s");
        QVERIFY(output.start(options));
        push(output, 0, 10);
        // The clock has not moved, so nothing is due and every picture's packet must still be
        // held.
        QVERIFY(output.delayedPacketCount() >= 10);
        output.stop();
        // A plain stop() throws away what the delay holds, so none of the 10 pictures reaches the
        // file.
        QCOMPARE(videoFrameStamps(file("cut.flv"), 30).size(), 0);
    }
    {
        RtmpStreamOutput output(clock);
        QVERIFY(output.start(test::smallStreamOptions({file("nodelay.flv")})));
        // Without a delay there is nothing to drain; false tells the caller to use stop()
        // directly.
        QVERIFY(!output.finishAfterDelay());
        output.stop();
    }
    RtmpStreamOutput output(clock);
    StreamStartOptions options = test::smallStreamOptions({file("drained.flv")});
    options.delaySeconds = 10;
    options.audioChannels = 2;
    QTest::ignoreMessage(QtInfoMsg, "stream: broadcast delay 10 s");
    QVERIFY(output.start(options));
    std::vector<qint16> samples(1600 * 2, 0);
    push(output, 0, 20);
    output.pushAudio(samples.data(), 1600);
    // 9.9 s is just short of the 10 s delay. The short real wait gives the output a chance to
    // send, so the next check would catch packets released too early.
    clock.advance(9900);
    QTest::qWait(30);
    QVERIFY(!output.delayDrained());
    QTest::ignoreMessage(QtInfoMsg,
                         "stream: stop asked — sending the last 10 s of the delay first");
    QVERIFY(output.finishAfterDelay());
    // Only the first request starts the drain; a repeated one is refused and changes nothing.
    QVERIFY(!output.finishAfterDelay());
    push(output, 20, 10); // ignored now
    // Now 10.1 s have passed and everything held is due. Sending does not happen inside advance(),
    // so the check is retried until the buffer is empty, and stop() may only follow then.
    clock.advance(200);
    QTRY_VERIFY(output.delayDrained());
    output.stop();
    // Pictures 0 to 19 all arrive, and the ten pushed after the request do not.
    QCOMPARE(videoFrameStamps(file("drained.flv"), 30).size(), 20);
}

// The guiless main creates a core application without a display but with the event loop that the
// waits above need. The moc include after it is required because the Q_OBJECT class is defined in
// a source file.
QTEST_GUILESS_MAIN(TestStreamOutput)
#include "tst_streamoutput.moc"
