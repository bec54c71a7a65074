// The stream controller against real servers: Go Live without waiting on the GUI thread, the
// options it builds, stopping (at once, during an opening, after the delay), the program sound
// and Record Program, reconnection through a cut, giving up, and dynamic bitrate.

#include "audio/mediadecoder.h"
#include "audio/programaudiomix.h"
#include "audio/programaudiorouting.h"
#include "engine/revozoruvengine.h"
#include "recording/programrecorder.h"
#include "stream/core/streamcapacity.h"
#include "stream/core/streamdestinations.h"
#include "stream/core/streamfailure.h"
#include "stream/core/uploadseen.h"
#include "stream/engine/rtmpstreamoutput.h"
#include "stream/engine/streamcontroller.h"
#include "streampeers.h"
#include "support/clocksteps.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/mediafixtures.h"
#include "support/pulseaudioserver.h"
#include "support/tcpfaultproxy.h"
#include "support/tonefeeder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QElapsedTimer>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <cmath>
#include <map>
#include <mutex>
#include <thread>
#include <unistd.h>

using namespace qiv;

namespace {

// Where the controller registers its program-audio output; the test then plays the mixer.
class HeldRouting : public ProgramAudioRouting
{
public:
    void setOutput(const std::string &key, std::shared_ptr<ProgramAudioOutput> output,
                   int) override
    {
        std::lock_guard locker(m_lock);
        m_outputs[key] = std::move(output);
    }
    void setConsumer(const std::string &key, bool active) override
    {
        std::lock_guard locker(m_lock);
        m_consumers[key] = active;
    }
    std::shared_ptr<ProgramAudioOutput> output(const std::string &key)
    {
        std::lock_guard locker(m_lock);
        return m_outputs[key];
    }
    bool consumer(const std::string &key)
    {
        std::lock_guard locker(m_lock);
        return m_consumers[key];
    }

private:
    std::mutex m_lock;
    std::map<std::string, std::shared_ptr<ProgramAudioOutput>> m_outputs;
    std::map<std::string, bool> m_consumers;
};

// A 1 kHz tone in 480-frame blocks at the mixer's pace, from its own thread.
class TonePusher
{
public:
    // With silent, silence until begin().
    explicit TonePusher(std::shared_ptr<ProgramAudioOutput> output, bool silent = false)
        : m_silent(silent)
        , m_thread([this, output] {
              std::vector<float> block(480);
              qint64 n = 0;
              auto next = std::chrono::steady_clock::now();
              while (m_running) {
                  const bool silent = m_silent;
                  for (float &sample : block)
                      sample = silent ? 0.0f
                                      : float(0.5 * std::sin(2 * M_PI * 1000.0 * double(n++)
                                                             / 48000.0));
                  output->pushProgramAudio(block.data(), block.data(), 480);
                  next += std::chrono::milliseconds(10);
                  std::this_thread::sleep_until(next);
              }
          })
    {
    }
    ~TonePusher()
    {
        m_running = false;
        m_thread.join();
    }

    void begin() { m_silent = false; }

private:
    std::atomic<bool> m_running{true};
    std::atomic<bool> m_silent;
    std::thread m_thread;
};

using test::toneRatio;

StreamTarget target(const QString &url, const QString &name = QStringLiteral("Local"))
{
    StreamTarget t;
    t.name = name;
    t.url = url;
    return t;
}

void setStreamSettings(int bitrateKbps = 1500, int sampleRate = 48000, bool dynamic = false)
{
    QSettings settings;
    settings.setValue(QStringLiteral("stream/resolution"), QStringLiteral("720p"));
    settings.setValue(QStringLiteral("stream/fps"), 30);
    settings.setValue(QStringLiteral("stream/bitrateKbps"), bitrateKbps);
    settings.setValue(QStringLiteral("stream/audioSampleRate"), sampleRate);
    StreamVideoSettings video;
    video.quality = QStringLiteral("speed");
    video.dynamicBitrate = dynamic;
    video.keyframeSeconds = 1;
    saveStreamVideoSettings(video);
    settings.sync();
}

using Status = StreamController::Status;

} // namespace

Q_DECLARE_METATYPE(QList<StreamTarget>)

class TestStreamController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startOptions_data();
    void startOptions();
    void refusals();
    void goLiveNeverWaitsForTheServer();
    void failedOpenIsAnError();
    void onAirClockWaitsForTheFirstPacket();
    void streamsPictureAndSoundAndRecordsThem();
    void streamsTheRealProgramMix();
    void streamsTheVideoThatPlays_data();
    void streamsTheVideoThatPlays();
    void blockInputIsStreamedFromItsFirstBlock();
    void lostInputIsToldAndTakenBack_data();
    void lostInputIsToldAndTakenBack();
    void delayedStopCountsDown();
    void reconnectsThroughACut();
    void givesUpAfterItsAttempts();
    void dynamicBitrateThroughAThrottle();
    void outageRowsAndRecovery();
    void healthyStillStreamCountsAsCarried();
    void slowDestinationIsToldAsItsServerSeesIt();

private:
    std::unique_ptr<test::EngineFixture> m_fixture;
    HeldRouting m_routing;
};

void TestStreamController::init()
{
    m_fixture = std::make_unique<test::EngineFixture>();
    m_fixture->engine()->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 2));
    m_fixture->engine()->live().goLive(0, 0);
    setStreamSettings();
}

void TestStreamController::cleanup()
{
    m_fixture.reset();
}

void TestStreamController::startOptions_data()
{
    QTest::addColumn<QList<StreamTarget>>("targets");
    QTest::addColumn<QSize>("outputSize");
    QTest::addColumn<QStringList>("extraUrls");
    QTest::addColumn<int>("encodings");
    QTest::addColumn<int>("bitrate");
    const QString a = QStringLiteral("rtmp://a/live/1"), b = QStringLiteral("rtmp://b/live/2"),
                  c = QStringLiteral("rtmp://c/live/3");
    QTest::newRow("three plain") << QList{target(a), target(b), target(c)} << QSize()
                                 << QStringList{b, c} << 0 << 2500;
    StreamTarget lower = target(b);
    lower.outputHeight = 720;
    lower.outputBitrateKbps = 1200;
    QTest::newRow("one overrides") << QList{target(a), lower, target(c)} << QSize()
                                   << QStringList{b, c} << 3 << 2500;
    QTest::newRow("vertical ignores overrides")
            << QList{target(a), lower} << QSize(720, 1280) << QStringList{b} << 0 << 6000;
}

void TestStreamController::startOptions()
{
    QFETCH(QList<StreamTarget>, targets);
    QFETCH(QSize, outputSize);
    QFETCH(QStringList, extraUrls);
    QFETCH(int, encodings);
    QFETCH(int, bitrate);
    StreamSettings settings = makeStreamSettings(1080, 30, 2500, StreamVideoSettings());
    settings.verticalBitrateKbps = 6000;
    const StreamStartOptions options
            = StreamController::buildStartOptions(targets, settings, outputSize);
    QCOMPARE(options.url, targets.first().url);
    QCOMPARE(options.extraUrls, extraUrls);
    QCOMPARE(options.names.size(), targets.size());
    QCOMPARE(options.targets.size(), targets.size());
    QCOMPARE(options.encodings.size(), encodings);
    QCOMPARE(options.bitrateKbps, bitrate);
    QCOMPARE(options.encoding.bitrateKbps, bitrate);
    if (outputSize.isValid())
        QCOMPARE(QSize(options.width, options.height), outputSize);
    else
        QCOMPARE(QSize(options.width, options.height), QSize(1920, 1080));
    if (encodings) {
        QCOMPARE(options.encodings.at(1).height, 720);
        QCOMPARE(options.encodings.at(1).bitrateKbps, 1200);
        QCOMPARE(options.encodings.at(0).height, 1080);
    }
}

void TestStreamController::refusals()
{
    StreamController stream(m_fixture->engine());
    stream.setAudioRouting(&m_routing);
    QSignalSpy failed(&stream, &StreamController::failed);
    QSignalSpy status(&stream, &StreamController::statusChanged);
    QVERIFY(!stream.goLive(QList{target(QStringLiteral("   ")), target(QString())}));
    QCOMPARE(failed.takeFirst().at(0).toString(), QStringLiteral("No stream destination set."));
    QCOMPARE(status.count(), 0);
    QCOMPARE(stream.status(), Status::Idle);

    // 2160p has never been measured on this PC.
    QSettings().setValue(QStringLiteral("stream/resolution"), QStringLiteral("2160p"));
    QVERIFY(!stream.goLive(QStringLiteral("rtmp://127.0.0.1:1/live/key")));
    QCOMPARE(stream.status(), Status::Error);
    QVERIFY(failed.takeFirst().at(0).toString().startsWith(
            QStringLiteral("This PC hasn't kept up with 2160p at 30 fps.")));
    QVERIFY(!m_routing.output("stream"));
}

void TestStreamController::goLiveNeverWaitsForTheServer()
{
    // A server that takes the connection and never says a word.
    quint16 port = 0;
    const int silent = test::listenOnLoopback(&port);
    QVERIFY(silent >= 0);
    QSettings().setValue(QStringLiteral("stream/resolution"), QStringLiteral("2160p"));
    CapacityRecords records;
    setCapacity(records, 2160, 30, QStringLiteral("h264"), 90);
    saveCapacityRecords(records);

    StreamController stream(m_fixture->engine());
    stream.setAudioRouting(&m_routing);
    QSignalSpy status(&stream, &StreamController::statusChanged);
    QSignalSpy failed(&stream, &StreamController::failed);
    const QString url = QStringLiteral("rtmp://127.0.0.1:%1/live/key").arg(port);
    QVERIFY(stream.goLive(QList{target(url)}, StreamLiveOptions{75, true}));
    QCOMPARE(stream.status(), Status::Starting);
    QCOMPARE(stream.delaySeconds(), 60);
    QVERIFY(stream.isTestMode());
    QCOMPARE(stream.lastOptions().delaySeconds, 60.0);
    QCOMPARE(stream.canvasSize(), QSize(3840, 2160));
    // The event loop runs on while the opening waits.
    bool ran = false;
    QTimer::singleShot(0, &stream, [&ran] { ran = true; });
    QTRY_VERIFY(ran);
    QTest::qWait(300);
    QCOMPARE(stream.status(), Status::Starting);
    QVERIFY(stream.goLive(url)); // already starting: nothing new

    stream.stop();
    QCOMPARE(stream.status(), Status::Idle);
    QCOMPARE(stream.canvasSize(), QSize(1920, 1080));
    QVERIFY(!stream.isTestMode());
    QTest::qWait(200); // the aborted opening reports nothing afterwards
    QCOMPARE(stream.status(), Status::Idle);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(status.count(), 3);
    QCOMPARE(status.at(0).at(0).value<Status>(), Status::Starting);
    QCOMPARE(status.at(1).at(0).value<Status>(), Status::Stopping);
    QCOMPARE(status.at(2).at(0).value<Status>(), Status::Idle);

    QVERIFY(stream.goLive(QList{target(url)}, StreamLiveOptions{-5, false}));
    QCOMPARE(stream.lastOptions().delaySeconds, 0.0);
    stream.stop();
    ::close(silent);
}

// An SRT listener that answers seconds late: while the destination connects nothing is on
// air, and the clock starts with the first packet sent, not with Go live.
void TestStreamController::onAirClockWaitsForTheFirstPacket()
{
    setStreamSettings(300);
    test::SrtListener listener(QString(), false);
    StreamController stream(m_fixture->engine());
    stream.setAudioRouting(&m_routing);
    QVERIFY(stream.goLive(QList{target(listener.url())}));
    const QDateTime wentLive = QDateTime::currentDateTimeUtc();
    QTest::qWait(3000);
    QVERIFY(stream.status() == Status::Starting || stream.status() == Status::Live);
    for (const StreamDestinationHealth &row : stream.destinationHealth())
        QCOMPARE(row.state, StreamDestinationState::connecting);
    QVERIFY(!stream.onAirSince().isValid());
    const QDateTime answered = QDateTime::currentDateTimeUtc();
    QVERIFY(listener.start());
    QTRY_COMPARE_WITH_TIMEOUT(stream.status(), Status::Live, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(stream.onAirSince().isValid(), 5000);
    QVERIFY(stream.onAirSince() >= answered);
    QVERIFY(stream.startedAt() <= wentLive);
    QVERIFY(wentLive.msecsTo(stream.onAirSince()) >= 3000);
    stream.stop();
}

void TestStreamController::failedOpenIsAnError()
{
    StreamController stream(m_fixture->engine());
    stream.setAudioRouting(&m_routing);
    QSignalSpy failed(&stream, &StreamController::failed);
    const quint16 closed = test::freeLoopbackPort();
    QVERIFY(stream.goLive(QList{target(QStringLiteral("rtmp://127.0.0.1:%1/live/key").arg(closed))}));
    QCOMPARE(stream.status(), Status::Starting);
    QSignalSpy failureChanged(&stream, &StreamController::failureChanged);
    QTRY_COMPARE_WITH_TIMEOUT(stream.status(), Status::Error, 15000);
    // It says what failed, where, and keeps saying it: on the destination's row until the next
    // Go live, as the last failure until acknowledged.
    const QString said = QStringLiteral("Couldn't start the stream. Local: %1.")
                                 .arg(streamFailureText(StreamFailure::refusedConnection));
    QCOMPARE(failed.last().at(0).toString(), said);
    QCOMPARE(stream.lastFailure(), said);
    QVERIFY(failureChanged.count() >= 1);
    QCOMPARE(stream.destinationHealth().size(), 1);
    QCOMPARE(stream.destinationHealth().first().state, StreamDestinationState::failed);
    QCOMPARE(stream.destinationHealth().first().failure, StreamFailure::refusedConnection);
    QCOMPARE(stream.destinationHealth().first().name, QStringLiteral("Local"));
    QCOMPARE(stream.delaySeconds(), 0);
    QVERIFY(!m_routing.output("stream"));
    stream.stop(); // clears what is left
    QCOMPARE(stream.status(), Status::Error);
    QCOMPARE(stream.destinationHealth().size(), 1);
    QCOMPARE(stream.lastFailure(), said);
    stream.acknowledgeFailure();
    QVERIFY(stream.lastFailure().isEmpty());

    // While the next Go live connects, its destinations say so.
    QVERIFY(stream.goLive(QStringLiteral("rtmp://127.0.0.1:%1/live/key").arg(closed)));
    QCOMPARE(stream.destinationHealth().size(), 1);
    QCOMPARE(stream.destinationHealth().first().state, StreamDestinationState::connecting);
    QTRY_COMPARE_WITH_TIMEOUT(stream.status(), Status::Error, 15000);
    stream.stop();
}

void TestStreamController::streamsPictureAndSoundAndRecordsThem()
{
    setStreamSettings(1500, 44100);
    QTemporaryDir recordings;
    QSettings().setValue(QStringLiteral("recording/folder"), recordings.path());
    test::NginxRtmp nginx(QStringLiteral("qivlive"));
    QVERIFY(nginx.isRunning());
    StreamController stream(m_fixture->engine());
    stream.setAudioRouting(&m_routing);
    QVERIFY(stream.goLive(nginx.url(QStringLiteral("qivlive"))));
    QTRY_COMPARE_WITH_TIMEOUT(stream.status(), Status::Live, 20000);
    QCOMPARE(stream.lastOptions().width, 1280);
    QCOMPARE(stream.lastOptions().audioChannels, 2);
    QVERIFY(m_routing.consumer("stream"));
    // The recording starts between two of the stream's key frames (a second apart).
    QTest::qWait(500);
    QVERIFY(stream.startRecording());
    QElapsedTimer recordingTime;
    recordingTime.start();
    QVERIFY(stream.startRecording()); // no second file
    // The recording's picture is the stream's (720p, 30 fps, H.264): one encode serves both.
    QVERIFY(stream.recorder()->sharesStreamEncode());
    stream.recorder()->addChapter(QStringLiteral("Welcome"));
    const auto unblank = qScopeGuard([this] { m_fixture->engine()->live().setBlank(false); });
    {
        // Past the recording's first key frame the tone begins as the picture goes black:
        // the recording holds both at one moment when its sound and picture are in step.
        TonePusher tone(m_routing.output("stream"), true);
        QTRY_VERIFY_WITH_TIMEOUT(recordingTime.elapsed() > 1500, 5000);
        tone.begin();
        m_fixture->engine()->live().setBlank(true);
        QTRY_VERIFY_WITH_TIMEOUT(stream.framesPushed() >= 120, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(recordingTime.elapsed() > 2500, 5000);
    }
    QVERIFY(!stream.destinationHealth().isEmpty());
    QCOMPARE(stream.destinationHealth().first().state, StreamDestinationState::live);

    // No delay: stop(true) ends at once; the recording keeps the sound and goes on with an
    // encode of its own in a part of its own.
    stream.stop(true);
    QCOMPARE(stream.status(), Status::Idle);
    QVERIFY(stream.destinationHealth().isEmpty());
    QVERIFY(stream.hasProgramAudio());
    QTRY_VERIFY_WITH_TIMEOUT(!stream.recorder()->sharesStreamEncode(), 5000);
    {
        TonePusher tone(m_routing.output("stream"));
        QTest::qWait(1000);
        stream.recorder()->addChapter(QStringLiteral("Sermon"));
        QTest::qWait(2000);
    }
    stream.stopRecording();
    const double recordedSeconds = double(recordingTime.elapsed()) / 1000.0;
    QTRY_VERIFY_WITH_TIMEOUT(stream.recorder()->state() == RecordingState::Idle, 15000);
    QVERIFY(!stream.hasProgramAudio());
    QVERIFY(!m_routing.output("stream"));
    // One service, one file: the stream's pictures, then the recording's own, every one of
    // them decodable, as long as the recording ran, with both chapters.
    const QStringList parts = stream.recorder()->lastParts();
    QCOMPARE(parts, QStringList{stream.recorder()->path()});
    QVERIFY(!QFileInfo::exists(QFileInfo(parts.first()).dir().filePath(
            QFileInfo(parts.first()).completeBaseName() + QStringLiteral(" part 2.mp4"))));
    QProcess decode;
    decode.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"),
                                            QStringLiteral("-i"), parts.first(),
                                            QStringLiteral("-f"), QStringLiteral("null"),
                                            QStringLiteral("-")});
    QVERIFY(decode.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(decode.readAllStandardError()), QString());
    // Every picture decodes, and they span the recording (a busy machine renders fewer than
    // 30 a second; the span holds). The file starts at the stream's next key frame, up to one
    // key-frame interval (1 s) in.
    const QList<test::VideoPacket> recordedPackets = test::videoPackets(parts.first());
    const QList<double> pictures = test::decodedPictureSeconds(parts.first());
    QCOMPARE(pictures.size(), recordedPackets.size());
    QVERIFY(!pictures.isEmpty());
    const double decodedSeconds = pictures.last() + 1.0 / 30.0;
    QVERIFY2(decodedSeconds <= recordedSeconds + 0.5 && decodedSeconds >= recordedSeconds - 1.5,
             qPrintable(QStringLiteral("%1 s decoded of %2 s recorded")
                                .arg(decodedSeconds)
                                .arg(recordedSeconds)));
    QProcess chapters;
    chapters.start(QStringLiteral("ffprobe"),
                   {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_chapters"),
                    QStringLiteral("-of"), QStringLiteral("json"), parts.first()});
    QVERIFY(chapters.waitForFinished(30000));
    const QJsonArray marks = QJsonDocument::fromJson(chapters.readAllStandardOutput())
                                     .object()
                                     .value(QStringLiteral("chapters"))
                                     .toArray();
    QStringList titles;
    for (const QJsonValue &mark : marks)
        titles.append(mark.toObject()
                              .value(QStringLiteral("tags"))
                              .toObject()
                              .value(QStringLiteral("title"))
                              .toString());
    QCOMPARE(titles, (QStringList{QStringLiteral("Welcome"), QStringLiteral("Sermon")}));
    QVERIFY(marks.last().toObject().value(QStringLiteral("start_time")).toString().toDouble()
            > 2.0);

    const QString streamed = nginx.recording(QStringLiteral("qivlive"), 10000);
    const QString recorded = stream.recorder()->path();
    // The recording starts at a key frame, its sound cut to match.
    QVERIFY(recordedPackets.first().key);
    const double toneAt = test::firstSoundSeconds(recorded);
    const double blackAt = test::firstChangedPictureSeconds(recorded);
    QVERIFY2(toneAt > 0.2 && blackAt > 0.2 && std::abs(toneAt - blackAt) < 0.15,
             qPrintable(QStringLiteral("the tone at %1 s, the black picture at %2 s")
                                .arg(toneAt)
                                .arg(blackAt)));
    // Starting the recording forced no key frame on the stream: they come a second apart.
    const QList<double> keys = test::keyFrameSeconds(streamed);
    QVERIFY(keys.size() >= 3);
    for (qsizetype i = 1; i < keys.size(); ++i)
        QVERIFY2(keys.at(i) - keys.at(i - 1) > 0.9,
                 qPrintable(QStringLiteral("key frames at %1 s and %2 s")
                                    .arg(keys.at(i - 1))
                                    .arg(keys.at(i))));
    const QJsonObject probe = test::probeMedia(streamed);
    const QJsonObject video = test::firstStream(probe, QStringLiteral("video"));
    QCOMPARE(video.value(QStringLiteral("width")).toInt(), 1280);
    QCOMPARE(video.value(QStringLiteral("height")).toInt(), 720);
    QCOMPARE(video.value(QStringLiteral("r_frame_rate")).toString(), QStringLiteral("30/1"));
    const QJsonObject audio = test::firstStream(probe, QStringLiteral("audio"));
    QCOMPARE(audio.value(QStringLiteral("codec_name")).toString(), QStringLiteral("aac"));
    QCOMPARE(audio.value(QStringLiteral("sample_rate")).toString(), QStringLiteral("44100"));
    QVERIFY2(toneRatio(streamed) > 100, "the tone is in the stream");

    const QJsonObject recording = test::probeMedia(recorded);
    QCOMPARE(test::countStreams(recording, QStringLiteral("video")), 1);
    QCOMPARE(test::countStreams(recording, QStringLiteral("audio")), 1);
    QVERIFY2(toneRatio(recorded) > 100, "the tone is in the recording");
    // The first part holds the stream's own pictures, at the stream's bitrate.
    const QJsonObject shared = test::firstStream(recording, QStringLiteral("video"));
    QCOMPARE(shared.value(QStringLiteral("width")).toInt(), 1280);
    QCOMPARE(shared.value(QStringLiteral("height")).toInt(), 720);
    QVERIFY(shared.value(QStringLiteral("nb_frames")).toString().toInt() >= 90);
    QVERIFY(shared.value(QStringLiteral("bit_rate")).toString().toInt() < 4000000);
}

void TestStreamController::streamsTheRealProgramMix()
{
    test::NginxRtmp nginx(QStringLiteral("qivmix"));
    QVERIFY(nginx.isRunning());
    StreamController stream(m_fixture->engine());
    ProgramAudioMix *mix = ProgramAudioMix::instance();
    QVERIFY(stream.goLive(nginx.url(QStringLiteral("qivmix"))));
    QTRY_COMPARE_WITH_TIMEOUT(stream.status(), Status::Live, 20000);
    QTRY_VERIFY(mix->isRunning());
    {
        // The own sound as the front-of-house tap delivers it.
        std::atomic<bool> running{true};
        std::thread tone([&] {
            std::vector<float> block(960);
            qint64 n = 0;
            auto next = std::chrono::steady_clock::now();
            while (running) {
                for (size_t i = 0; i < block.size(); i += 2)
                    block[i] = block[i + 1]
                            = float(0.3 * std::sin(2 * M_PI * 1000.0 * double(n++) / 48000.0));
                mix->queueSource("qiv.foh", SourceKind::ownSound, block.data(), 2, 480, 48000);
                next += std::chrono::milliseconds(10);
                std::this_thread::sleep_until(next);
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(stream.framesPushed() >= 120, 15000);
        running = false;
        tone.join();
    }
    stream.stop();
    QTRY_VERIFY(!mix->isRunning());
    QVERIFY2(toneRatio(nginx.recording(QStringLiteral("qivmix"), 10000)) > 100,
             "the mixed tone is in the stream");
}

void TestStreamController::streamsTheVideoThatPlays_data()
{
    QTest::addColumn<bool>("muted");
    // A video slide plays without sound until the operator unmutes it, in the room and so in
    // the stream.
    QTest::newRow("with its sound") << false;
    QTest::newRow("muted") << true;
}

// A video put live while the stream runs reaches the viewers as the audience sees and hears it:
// its picture over the black the slide leaves, and its sound unless it is muted.
void TestStreamController::streamsTheVideoThatPlays()
{
    QFETCH(bool, muted);
    QString why;
    QVERIFY2(test::media::available(&why), qPrintable(why));
    QVERIFY2(test::PulseAudioServer::isRunning(&why), qPrintable(why));
    QTemporaryDir media;
    const QString clip = media.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(test::media::makeClip(clip, 1));
    setStreamSettings(1500);
    test::NginxRtmp nginx(QStringLiteral("qivvideo"));
    QVERIFY(nginx.isRunning());
    RevozoruvEngine *engine = m_fixture->engine();
    MediaDecoder::video()->bindEngine(engine);
    StreamController stream(engine);
    QVERIFY(stream.goLive(nginx.url(QStringLiteral("qivvideo"))));
    QTRY_COMPARE_WITH_TIMEOUT(stream.status(), Status::Live, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(stream.framesPushed() >= 30, 10000);

    Cue cue;
    cue.title = QStringLiteral("Clip");
    cue.kind = CueKind::media;
    Slide slide;
    slide.kind = SlideKind::video;
    slide.source = clip;
    slide.muted = muted;
    cue.slides = {slide};
    engine->runningOrder().append(cue);
    engine->live().goLive(int(engine->runningOrder().cues().size()) - 1, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!MediaDecoder::video()->currentFrame().isNull(), 15000);
    const qint64 clipFrom = stream.framesPushed();
    QTRY_VERIFY_WITH_TIMEOUT(stream.framesPushed() >= clipFrom + 60, 15000);
    stream.stop();

    const QString streamed = nginx.recording(QStringLiteral("qivvideo"), 10000);
    QVERIFY(!streamed.isEmpty());
    const QList<double> luma = test::pictureLuma(streamed);
    QVERIFY(luma.size() >= 60);
    // The slide is white words on black (about 20); the test picture is bright all over.
    const double brightest = *std::max_element(luma.cbegin(), luma.cend());
    QVERIFY2(brightest > 60, qPrintable(QStringLiteral("the brightest picture's luma is %1")
                                                .arg(brightest)));
    QCOMPARE(test::firstSoundSeconds(streamed) >= 0, !muted);
}

// An input that delivers two seconds at a time (a network or virtual device, here a pipe source
// fed in whole blocks): the stream's audio carries its sound from the first block on, not from
// the second, two seconds later.
void TestStreamController::blockInputIsStreamedFromItsFirstBlock()
{
    QString why;
    QVERIFY2(test::PulseAudioServer::isRunning(&why), qPrintable(why));
    std::signal(SIGPIPE, SIG_IGN);
    test::PulseAudioServer::unloadSourcesNamed(QStringLiteral("qiv_sc_"));
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("blocks.fifo"));
    const int module = test::PulseAudioServer::loadPipeSource(QStringLiteral("qiv_sc_blocks"), fifo);
    QVERIFY(module >= 0);
    const auto unload = qScopeGuard([module] { test::PulseAudioServer::unloadModule(module); });
    QTRY_VERIFY(std::ranges::any_of(QMediaDevices::audioInputs(), [](const QAudioDevice &d) {
        return d.id() == "qiv_sc_blocks";
    }));
    const QString raw = dir.filePath(QStringLiteral("blocks.raw"));
    QVERIFY(test::soxTone(1000, 2, raw, true));
    QFile rawFile(raw);
    QVERIFY(rawFile.open(QIODevice::ReadOnly));
    const QByteArray block = rawFile.readAll();
    ProgramAudioMix *mix = ProgramAudioMix::instance();
    const auto restore = qScopeGuard([mix, before = mix->micId()] { mix->setMicrophone(before); });
    mix->setMicrophone(QStringLiteral("qiv_sc_blocks"));
    mix->updateSettings([](ProgramAudioSettings &s) { s.inputOn = true; });

    test::NginxRtmp nginx(QStringLiteral("qivblocks"));
    QVERIFY(nginx.isRunning());
    StreamController stream(m_fixture->engine());
    std::chrono::steady_clock::time_point liveAt;
    connect(&stream, &StreamController::statusChanged, &stream, [&](Status s) {
        if (s == Status::Live)
            liveAt = std::chrono::steady_clock::now();
    });
    QVERIFY(stream.goLive(nginx.url(QStringLiteral("qivblocks"))));
    QTRY_COMPARE_WITH_TIMEOUT(stream.status(), Status::Live, 20000);
    QVERIFY(mix->isInputOpen());
    std::optional<std::chrono::steady_clock::time_point> first;
    {
        test::BlockFeeder feeder(fifo, block);
        QTRY_VERIFY_WITH_TIMEOUT(feeder.firstDelivered(), 5000);
        first = feeder.firstDelivered();
        QTest::qWait(4500);
    }
    stream.stop();
    const QString streamed = nginx.recording(QStringLiteral("qivblocks"), 10000);
    const double heard = test::firstSoundSeconds(streamed);
    QVERIFY2(heard >= 0, "the block's sound is in the stream");
    // The stream's time begins with its first picture, pushed as it went live.
    const double delivered = std::chrono::duration<double>(*first - liveAt).count();
    qInfo("first block delivered at %.2f s of the stream, heard at %.2f s", delivered, heard);
    QVERIFY2(heard - delivered < 1.0,
             qPrintable(QStringLiteral("first sound at %1 s of the stream, its first block was "
                                       "delivered at %2 s")
                                .arg(heard)
                                .arg(delivered)));
}

void TestStreamController::lostInputIsToldAndTakenBack_data()
{
    QTest::addColumn<bool>("connectedAtGoLive");
    QTest::newRow("pulled out on air") << true;
    QTest::newRow("not connected at Go live") << false;
}

// The chosen microphone that is not there while the stream runs: the operator is told at once
// (the stream's failure line, which the stream pill and the panel's banner show) which input
// the sound comes from meanwhile, and once it is back it is in the stream again, and said so.
void TestStreamController::lostInputIsToldAndTakenBack()
{
    QFETCH(bool, connectedAtGoLive);
    QString why;
    QVERIFY2(test::PulseAudioServer::isRunning(&why), qPrintable(why));
    std::signal(SIGPIPE, SIG_IGN);
    test::PulseAudioServer::unloadSourcesNamed(QStringLiteral("qiv_sc_"));
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("desk.fifo"));
    const QString raw = dir.filePath(QStringLiteral("desk.raw"));
    QVERIFY(test::soxTone(1000, 1, raw, true));
    QFile rawFile(raw);
    QVERIFY(rawFile.open(QIODevice::ReadOnly));
    const QByteArray tone = rawFile.readAll();
    // A name of its own per row: the mix remembers the name of an input it has seen.
    const QString id = connectedAtGoLive ? QStringLiteral("qiv_sc_desk") : QStringLiteral("qiv_sc_late");
    int module = -1;
    std::unique_ptr<test::ToneFeeder> feeder;
    const auto plugIn = [&] {
        module = test::PulseAudioServer::pactl(
                         {QStringLiteral("load-module"), QStringLiteral("module-pipe-source"),
                          QStringLiteral("source_name=") + id, QStringLiteral("file=") + fifo,
                          QStringLiteral("format=s16le"), QStringLiteral("channels=2"),
                          QStringLiteral("rate=48000"),
                          QStringLiteral("source_properties='device.description=\"Desk Mic\"'")})
                         .trimmed()
                         .toInt();
        QTRY_VERIFY(std::ranges::any_of(QMediaDevices::audioInputs(), [&](const QAudioDevice &d) {
            return d.id() == id.toUtf8();
        }));
        feeder = std::make_unique<test::ToneFeeder>(fifo, tone);
    };
    const auto unplug = qScopeGuard([&] {
        feeder.reset();
        if (module > 0)
            test::PulseAudioServer::unloadModule(module);
    });
    if (connectedAtGoLive)
        plugIn();
    ProgramAudioMix *mix = ProgramAudioMix::instance();
    const auto restore = qScopeGuard([mix, before = mix->micId()] { mix->setMicrophone(before); });
    mix->setMicrophone(id);
    mix->updateSettings([](ProgramAudioSettings &s) { s.inputOn = true; });

    test::NginxRtmp nginx(QStringLiteral("qivdesk"));
    QVERIFY(nginx.isRunning());
    StreamController stream(m_fixture->engine());
    QSignalSpy told(&stream, &StreamController::notice);
    QVERIFY(stream.goLive(nginx.url(QStringLiteral("qivdesk"))));
    QTRY_COMPARE_WITH_TIMEOUT(stream.status(), Status::Live, 20000);
    const QString fallback = QMediaDevices::defaultAudioInput().description();
    const QString missing
            = QStringLiteral("The sound input “%1” is not connected — the program sound uses the "
                             "system default input, “%2”, until it is back.");
    if (connectedAtGoLive) {
        QVERIFY(stream.lastFailure().isEmpty());
        QTest::qWait(1500);
        feeder.reset();
        QVERIFY(test::PulseAudioServer::unloadModule(module));
        module = -1;
        QTRY_COMPARE_WITH_TIMEOUT(stream.lastFailure(), missing.arg("Desk Mic", fallback), 3000);
    } else {
        // Said at Go live, with the input really used.
        QCOMPARE(stream.lastFailure(), missing.arg(id, fallback));
    }
    QCOMPARE(stream.status(), Status::Live);
    QTest::qWait(1000);
    plugIn();
    QTRY_VERIFY_WITH_TIMEOUT(stream.lastFailure().isEmpty(), 3000);
    // Said once, as a notice: nothing is to be done about it.
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.last().first().toString(),
             QStringLiteral("The sound input “Desk Mic” is back in the program sound."));
    // Two seconds of the microphone again, to the end of the stream.
    QTest::qWait(2500);
    stream.stop();
    const QString streamed = nginx.recording(QStringLiteral("qivdesk"), 10000);
    QVERIFY(!streamed.isEmpty());
    QVERIFY2(test::toneLevelAtEnd(streamed, 1.5, 1000) > 0.5,
             "the microphone is in the stream's last seconds");
}

void TestStreamController::delayedStopCountsDown()
{
    test::NginxRtmp nginx(QStringLiteral("qivdelay"));
    QVERIFY(nginx.isRunning());
    // The controller and its output on one fake clock: the delay holds the pictures until the
    // clock has passed it; the pump keeps real time.
    test::FakeClock clock;
    StreamController stream(m_fixture->engine());
    stream.setClock(clock);
    stream.setOutputFactory([&clock] { return std::make_unique<RtmpStreamOutput>(clock); });
    stream.setAudioRouting(&m_routing);
    QVERIFY(stream.goLive(QList{target(nginx.url(QStringLiteral("qivdelay")))},
                          StreamLiveOptions{2, false}));
    QTRY_COMPARE_WITH_TIMEOUT(stream.status(), Status::Live, 20000);
    // The audience sees nothing yet: the rows carry names and states only.
    QCOMPARE(stream.destinationHealth().size(), 1);
    QCOMPARE(stream.destinationHealth().first().name, QStringLiteral("Local"));
    QVERIFY(!stream.destinationHealth().first().healthKnown);
    QTRY_VERIFY_WITH_TIMEOUT(stream.framesPushed() >= 90, 10000);
    QVERIFY(!stream.endingInSeconds());
    // The operator's frame rate on air: the pump follows, the options remember it.
    QVERIFY(stream.setLiveFrameRate(15));
    QCOMPARE(stream.lastOptions().fps, 15);
    QVERIFY(!stream.setLiveFrameRate(15));
    // Paced by the clock, not by how fast the machine is: at most one frame per 15th of a
    // second of the time that really went by (and a slot or two of rounding).
    const qint64 at15 = stream.framesPushed();
    QElapsedTimer waited;
    waited.start();
    QTest::qWait(1000);
    const qint64 pushed = stream.framesPushed() - at15;
    const qint64 allowed = waited.elapsed() * 15 / 1000 + 3;
    QVERIFY2(pushed <= allowed, qPrintable(QStringLiteral("%1 frames, at most %2 at 15 fps").arg(pushed).arg(allowed)));

    stream.stop(true);
    QCOMPARE(stream.status(), Status::Live);
    const std::optional<int> left = stream.endingInSeconds();
    QVERIFY(left && *left >= 1 && *left <= 2);
    // Each look moves the clock a quarter of a second, as often as the end is checked; the
    // pictures it lets go reach the server in real time.
    QTRY_COMPARE_WITH_TIMEOUT((clock.advance(250), stream.status()), Status::Idle, 10000);
    QVERIFY(!stream.endingInSeconds());
    QVERIFY(!nginx.recording(QStringLiteral("qivdelay"), 10000).isEmpty());
}

void TestStreamController::reconnectsThroughACut()
{
    test::NginxRtmp nginx(QStringLiteral("qivcut"));
    QVERIFY(nginx.isRunning());
    test::TcpFaultProxy proxy(nginx.port());
    // The health ticks and the retries run on this clock; the pump keeps real time.
    test::FakeClock clock;
    StreamController stream(m_fixture->engine());
    stream.setClock(clock);
    stream.setAudioRouting(&m_routing);
    stream.setReconnectPauses({100});
    QSignalSpy reconnecting(&stream, &StreamController::reconnecting);
    QVERIFY(stream.goLive(nginx.url(QStringLiteral("qivcut"), proxy.port())));
    QTRY_COMPARE_WITH_TIMEOUT(stream.status(), Status::Live, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(stream.framesPushed() >= 30, 10000);

    proxy.setRefusing(true);
    proxy.cut();
    // The destination finds the connection gone in its own time; each look ticks the health.
    QTRY_VERIFY_WITH_TIMEOUT((clock.advance(1000), !stream.destinationHealth().isEmpty())
                                     && stream.destinationHealth().first().state
                                                == StreamDestinationState::reconnecting,
                             10000);
    // What the pump does once the whole output is dead.
    QMetaObject::invokeMethod(&stream, "onConnectionLost", Qt::QueuedConnection);
    QTRY_COMPARE(stream.status(), Status::Reconnecting);
    // Each pause passes on the clock once the attempt before it has failed.
    const auto pausing = [&stream] {
        return stream.status() != Status::Reconnecting || stream.nextRetryInSeconds().has_value();
    };
    QVERIFY(test::advanceUntil(clock, [&reconnecting] { return reconnecting.count() >= 2; },
                               10000, 10, pausing));
    QCOMPARE(reconnecting.first().at(0).toInt(), 1);
    QCOMPARE(reconnecting.first().at(1).toInt(), StreamController::maxReconnectAttempts);
    const qint64 before = stream.framesPushed();
    QTest::qWait(300);
    QCOMPARE(stream.framesPushed(), before); // nothing sent while down

    proxy.setRefusing(false);
    QVERIFY(test::advanceUntil(clock, [&stream] { return stream.status() == Status::Live; },
                               20000, 10, pausing));
    const qint64 back = stream.framesPushed();
    QTest::qWait(500);
    // Sending resumes at the pace, without the slots it was down for.
    const qint64 sent = stream.framesPushed() - back;
    QVERIFY2(sent > 0 && sent <= 25, qPrintable(QString::number(sent)));
    stream.stop();
    QCOMPARE(stream.status(), Status::Idle);
}

void TestStreamController::givesUpAfterItsAttempts()
{
    test::NginxRtmp nginx(QStringLiteral("qivgone"));
    QVERIFY(nginx.isRunning());
    test::TcpFaultProxy proxy(nginx.port());
    test::FakeClock clock;
    StreamController stream(m_fixture->engine());
    stream.setClock(clock);
    stream.setAudioRouting(&m_routing);
    stream.setReconnectPauses({10});
    QSignalSpy reconnecting(&stream, &StreamController::reconnecting);
    QSignalSpy failed(&stream, &StreamController::failed);
    QVERIFY(stream.goLive(nginx.url(QStringLiteral("qivgone"), proxy.port())));
    QTRY_COMPARE_WITH_TIMEOUT(stream.status(), Status::Live, 20000);
    proxy.setRefusing(true);
    proxy.cut();
    QMetaObject::invokeMethod(&stream, "onConnectionLost", Qt::QueuedConnection);
    // Each pause passes on the clock once the attempt before it has failed.
    const auto pausing = [&stream] {
        return stream.status() != Status::Reconnecting || stream.nextRetryInSeconds().has_value();
    };
    QVERIFY(test::advanceUntil(clock, [&stream] { return stream.status() == Status::Error; },
                               60000, 10, pausing));
    QCOMPARE(reconnecting.count(), StreamController::maxReconnectAttempts);
    QCOMPARE(failed.last().at(0).toString(),
             QStringLiteral("Stream reconnect gave up after %1 attempts.")
                     .arg(StreamController::maxReconnectAttempts));
    // Nothing of it keeps running; the destination's row says it failed.
    QVERIFY(!m_routing.output("stream"));
    QCOMPARE(stream.destinationHealth().size(), 1);
    QCOMPARE(stream.destinationHealth().first().state, StreamDestinationState::failed);
    const qint64 frames = stream.framesPushed();
    QTest::qWait(200);
    QCOMPARE(stream.framesPushed(), frames);

    // Go Live again: one new output and pump.
    proxy.setRefusing(false);
    QVERIFY(stream.goLive(nginx.url(QStringLiteral("qivgone"), proxy.port())));
    QTRY_COMPARE_WITH_TIMEOUT(stream.status(), Status::Live, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(stream.framesPushed() > 10, 10000);
    stream.stop();
}

void TestStreamController::dynamicBitrateThroughAThrottle()
{
    setStreamSettings(2500, 48000, true);
    test::NginxRtmp nginx(QStringLiteral("qivslow"));
    QVERIFY(nginx.isRunning());
    test::TcpFaultProxy proxy(nginx.port());
    StreamController stream(m_fixture->engine());
    stream.setAudioRouting(&m_routing);
    QVERIFY(stream.goLive(nginx.url(QStringLiteral("qivslow"), proxy.port())));
    QTRY_COMPARE_WITH_TIMEOUT(stream.status(), Status::Live, 20000);
    // A line that carries about 1 Mb/s under a 2.5 Mb/s stream.
    proxy.setThrottle(125000);
    QTRY_VERIFY_WITH_TIMEOUT(!stream.destinationHealth().isEmpty()
                                     && stream.destinationHealth().first().reducedKbps > 0,
                             30000);
    const StreamDestinationHealth row = stream.destinationHealth().first();
    QVERIFY(row.reducedKbps < 2500);
    QVERIFY(row.reducedKbps >= 625);
    stream.stop();
}

// The server goes away for ten seconds: the row says what failed and when it tries next, the
// stream is back within seconds, and what was dropped while down does not linger in the
// health once it is back.
void TestStreamController::outageRowsAndRecovery()
{
    test::NginxRtmp nginx(QStringLiteral("qivback"));
    QVERIFY(nginx.isRunning());
    // The controller and its output on one fake clock. While the stream reaches the server the
    // clock goes no faster than real time, so that the rows' rates are the connection's; the
    // ten seconds down pass at once.
    test::FakeClock clock;
    QElapsedTimer real;
    qint64 pacedFromMs = 0;
    const auto pace = [&] {
        real.start();
        pacedFromMs = clock.monotonicMs();
    };
    const auto caughtUp = [&] { return real.elapsed() >= clock.monotonicMs() - pacedFromMs; };
    const auto advanceUntil = [&](const std::function<bool()> &done, qint64 limitMs) {
        return test::advanceUntil(clock, done, limitMs, 50, caughtUp);
    };
    StreamController stream(m_fixture->engine());
    stream.setClock(clock);
    stream.setOutputFactory([&clock] { return std::make_unique<RtmpStreamOutput>(clock); });
    stream.setAudioRouting(&m_routing);
    pace();
    QVERIFY(stream.goLive(nginx.url(QStringLiteral("qivback"))));
    QVERIFY(advanceUntil([&] { return stream.status() == Status::Live; }, 20000));
    QVERIFY(advanceUntil([&] { return stream.framesPushed() >= 60; }, 10000));

    nginx.stop();
    QVERIFY(advanceUntil(
            [&] {
                return !stream.destinationHealth().isEmpty()
                       && stream.destinationHealth().first().state
                                  == StreamDestinationState::reconnecting
                       && stream.destinationHealth().first().failure
                                  == StreamFailure::refusedConnection;
            },
            20000));
    const StreamDestinationHealth down = stream.destinationHealth().first();
    QVERIFY(down.downSinceMs > 0);
    QVERIFY(down.nextAttemptInMs >= 0 && down.nextAttemptInMs <= 2000);
    QCOMPARE(down.reconnectLimit, StreamController::maxReconnectAttempts);
    const QString outage = destinationOutageText(down, clock.wallNow().toMSecsSinceEpoch());
    QVERIFY2(outage.startsWith(QStringLiteral("Down since "))
                     && outage.contains(streamFailureText(StreamFailure::refusedConnection))
                     && outage.contains(QStringLiteral("of %1)").arg(
                             StreamController::maxReconnectAttempts)),
             qPrintable(outage));
    QVERIFY(test::advanceWithPeers(clock, 10000, 100));
    QCOMPARE(stream.status(), Status::Live); // the output lives on while its destination retries

    QVERIFY(nginx.restart());
    pace();
    const qint64 backFromMs = clock.monotonicMs();
    QVERIFY(advanceUntil(
            [&] {
                return stream.destinationHealth().first().state == StreamDestinationState::live;
            },
            15000));
    const qint64 backMs = clock.monotonicMs() - backFromMs;
    QVERIFY2(backMs <= 6000, qPrintable(QString::number(backMs)));
    // Within a few ticks the row reads as the connection is now. A loaded machine may miss
    // frames of its own meanwhile, which the row rightly reports as this PC's drops; the
    // outage's drops are the connection's and must be gone.
    const auto connectionDrops = [](const StreamDestinationHealth &row) {
        return row.droppedPercent * (1 - row.localDropShare);
    };
    QVERIFY(advanceUntil(
            [&] {
                return stream.destinationHealth().first().healthKnown
                       && connectionDrops(stream.destinationHealth().first()) < 5;
            },
            6000));
    const StreamDestinationHealth up = stream.destinationHealth().first();
    const bool ownDropsOnly = up.issue == StreamIssue::droppingFrames && up.localDropShare == 1;
    QVERIFY2(!up.hasIssue || up.issue == StreamIssue::reconnected || ownDropsOnly,
             qPrintable(QStringLiteral("state %1, issue %2, %3 of %4 kb/s, %5% dropped "
                                       "(%6 here)")
                                .arg(int(up.state))
                                .arg(int(up.issue))
                                .arg(up.sentKbps)
                                .arg(up.neededKbps)
                                .arg(up.droppedPercent)
                                .arg(up.localDropShare)));
    QCOMPARE(up.reconnects, 1);
    stream.stop();
}

// A healthy stream of a still slide sends far below its bitrate; the upload record counts the
// stream it carried, so the page does not ask for a try right after a good stream.
void TestStreamController::healthyStillStreamCountsAsCarried()
{
    setStreamSettings(1500);
    QSettings().remove(QStringLiteral("stream/uploadSeen"));
    test::NginxRtmp nginx(QStringLiteral("qivcarry"));
    QVERIFY(nginx.isRunning());
    StreamController stream(m_fixture->engine());
    stream.setAudioRouting(&m_routing);
    QVERIFY(stream.goLive(QList{target(nginx.url(QStringLiteral("qivcarry1")))}));
    QTRY_COMPARE_WITH_TIMEOUT(stream.status(), Status::Live, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(loadUploadSeen().carriedKbps >= requiredUploadKbps(1, 1500), 30000);
    QCOMPARE(loadUploadSeen().advice(requiredUploadKbps(1, 1500)), QString());
    const QList<StreamDestinationHealth> rows = stream.destinationHealth();
    QVERIFY(!rows.isEmpty());
    // What makes the point: the still slide's stream measures below the upload it would need
    // (x264 averages about 1,350 kb/s here; one window on a loaded machine may read 1,500).
    QVERIFY2(rows.first().sentKbps < requiredUploadKbps(1, 1500),
             qPrintable(QStringLiteral("%1 kb/s sent").arg(rows.first().sentKbps)));
    stream.stop();
}

// One destination behind a line slower than the stream, beside one sent to directly: the direct
// one loses nothing, and the slow one's row counts as dropped what its server never got.
void TestStreamController::slowDestinationIsToldAsItsServerSeesIt()
{
    setStreamSettings(2500, 48000, true);
    test::NginxRtmp nginx(QStringLiteral("qivpair"));
    QVERIFY(nginx.isRunning());
    test::TcpFaultProxy proxy(nginx.port());
    proxy.setThrottle(125000); // about 1 Mb/s
    StreamController stream(m_fixture->engine());
    stream.setAudioRouting(&m_routing);
    QVERIFY(stream.goLive(QList{target(nginx.url(QStringLiteral("qivpair1")), QStringLiteral("Direct")),
                                target(nginx.url(QStringLiteral("qivpair2"), proxy.port()),
                                       QStringLiteral("Slow"))}));
    QTRY_COMPARE_WITH_TIMEOUT(stream.status(), Status::Live, 20000);
    StreamDestinationHealth slow, direct;
    int worstLevel = 0;
    {
        TonePusher tone(m_routing.output("stream"));
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 25000) {
            QTest::qWait(1000);
            const QList<StreamDestinationHealth> rows = stream.destinationHealth();
            if (rows.size() == 2 && rows.at(1).healthKnown) {
                direct = rows.at(0);
                slow = rows.at(1);
                worstLevel = std::max(worstLevel, int(slow.healthLevel));
            }
        }
    }
    const qint64 pushed = stream.framesPushed();
    stream.stop();
    const QList<test::VideoPacket> directPackets
            = test::videoPackets(nginx.recording(QStringLiteral("qivpair1"), 10000));
    const QList<test::VideoPacket> received
            = test::videoPackets(nginx.recording(QStringLiteral("qivpair2"), 10000));
    double holes = 0;
    for (qsizetype i = 1; i < received.size(); ++i) {
        const double gap = received.at(i).seconds - received.at(i - 1).seconds;
        if (gap > 0.5)
            holes += gap;
    }
    qInfo("pushed %lld, direct %lld, slow received %lld with %.1f s of holes, its row dropped %d "
          "(the direct one's %d)",
          pushed, qint64(directPackets.size()), qint64(received.size()), holes,
          slow.droppedFrames, direct.droppedFrames);
    // The direct destination is not held back: every picture, no hole.
    QVERIFY(directPackets.size() >= pushed - 45);
    for (qsizetype i = 1; i < directPackets.size(); ++i)
        QVERIFY(directPackets.at(i).seconds - directPackets.at(i - 1).seconds < 0.5);
    // What the slow one's server did not get is what its row says was dropped, within a
    // second's pictures either way; and that is no healthy destination. Both rows also count
    // the pump's missed slots (a busy machine), which no server ever got: the direct one's row
    // has only those.
    const qint64 lost = pushed - received.size();
    const qint64 droppedThere = slow.droppedFrames - direct.droppedFrames;
    QVERIFY2(std::abs(lost - droppedThere) <= 45,
             qPrintable(QStringLiteral("the server missed %1 pictures, the row says %2 dropped "
                                       "beyond the pump's")
                                .arg(lost)
                                .arg(droppedThere)));
    if (lost > 45)
        QVERIFY(worstLevel > int(StreamHealthLevel::healthy));
}

QTEST_MAIN(TestStreamController)
#include "tst_streamcontroller.moc"
