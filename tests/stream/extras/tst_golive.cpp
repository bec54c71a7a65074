// Go Live from the stored destinations against real servers: a main and a vertical stream at
// once (two nginx-rtmp servers), an SRT target built from an address whose query carries the
// stream id, passphrase and latency (srt-live-transmit as listener), and the refusal texts.

#include "stream/extras/streamextras.h"

#include "audio/programaudiomix.h"
#include "engine/revozoruvengine.h"
#include "stream/core/streamdestinations.h"
#include "stream/core/streamsecrets.h"
#include "stream/core/streamsettings.h"
#include "stream/engine/streamcontroller.h"

#include "../../stream/engine/streampeers.h"
#include "support/enginefixture.h"

#include <QSettings>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <thread>

using namespace qiv;
using Status = StreamController::Status;

namespace {

// Runs Go Live end to end: destinations are saved through the secret store, startGoLive reads them
// back, and local RTMP or SRT servers receive what the controllers push. An empty string from
// startGoLive means no complaint, otherwise it is the text for the user. The main stream belongs
// to the test's StreamController, the vertical one to a second controller reached through its
// StreamExtras. Both are stopped before the received files are probed for size, codec and tone.
// Small, fast video settings are stored before each test, so the controllers built later find
// them.
void smallStreamSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("stream/resolution"), QStringLiteral("720p"));
    settings.setValue(QStringLiteral("stream/fps"), 30);
    settings.setValue(QStringLiteral("stream/bitrateKbps"), 1500);
    StreamVideoSettings video;
    video.quality = QStringLiteral("speed");
    video.keyframeSeconds = 1;
    saveStreamVideoSettings(video);
}

// The id doubles as the name, which is why a refusal text can be matched by the name it starts
// with, as with "Tall: ...".
StreamDestinationEntry rtmp(const QString &id, const QString &url, const QString &key,
                            bool vertical = false)
{
    StreamDestinationEntry d;
    d.id = id;
    d.name = id;
    d.url = url;
    d.key = key;
    d.vertical = vertical;
    return d;
}

// A 1 kHz tone into the real program mix as the front-of-house tap, from its own thread.
class MixTone
{
public:
    MixTone()
        : m_thread([this] {
            // 960 floats are 480 stereo frames, 10 ms at 48 kHz, which matches the step of the
            // loop below.
            std::vector<float> block(960);
            // Counts frames across blocks, so the sine runs on without a jump at a block edge. One
            // period is 48 frames, so a block holds ten.
            qint64 n = 0;
            auto next = std::chrono::steady_clock::now();
            while (m_running) {
                // Steps by two because left and right are interleaved; n advances once per frame
                // and both channels get the same sample.
                for (size_t i = 0; i < block.size(); i += 2)
                    block[i] = block[i + 1]
                            = float(0.3 * std::sin(2 * M_PI * 1000.0 * double(n++) / 48000.0));
                ProgramAudioMix::instance()->queueSource("qiv.foh", SourceKind::ownSound,
                                                         block.data(), 2, 480, 48000);
                // The deadline moves on from the previous deadline, not from the current time, so
                // time spent queueing does not add up and slow the tone.
                next += std::chrono::milliseconds(10);
                std::this_thread::sleep_until(next);
            }
        })
    {
    }
    ~MixTone()
    {
        // The flag must fall before the join, or the loop would never end. Without the join,
        // destroying a running std::thread terminates the program.
        m_running = false;
        m_thread.join();
    }

private:
    // Declared before m_thread, since members are initialised in this order and the thread reads
    // the flag as soon as it starts.
    std::atomic<bool> m_running{true};
    std::thread m_thread;
};

} // namespace

// Each test builds its controllers as locals on the fixture's engine, so they are gone before
// cleanup() lets the engine go.
class TestGoLive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        m_fixture->engine()->runningOrder().append(test::textCue(QStringLiteral("Welcome"), 2));
        m_fixture->engine()->live().goLive(0, 0);
        smallStreamSettings();
    }
    void cleanup() { m_fixture.reset(); }

    void refusesWithTheReason()
    {
        // No controller gives an empty text too, so an empty result alone does not prove that a
        // stream started.
        QVERIFY(startGoLive(nullptr).isEmpty());
        StreamController stream(m_fixture->engine());
        // The one stored destination has an empty key, so nothing is ready to stream and the
        // general text comes back.
        QVERIFY(saveStreamDestinations({rtmp("Off", "rtmp://127.0.0.1/live", "")},
                                       streamSecretStore()));
        QCOMPARE(startGoLive(&stream),
                 QString("Turn on a destination with a server URL and stream key."));
        QCOMPARE(stream.status(), Status::Idle);
        // No vertical controller exists until a vertical stream has been asked for.
        QVERIFY(!StreamExtras::of(&stream)->verticalController());

        // An SRT address without a port. The main destination saved beside it is complete, yet the
        // main stream has to stay idle: one bad destination holds back the whole Go Live.
        StreamDestinationEntry tall = rtmp("Tall", "srt://127.0.0.1", "", true);
        QVERIFY(saveStreamDestinations({rtmp("Main", "rtmp://127.0.0.1/live", "k"), tall},
                                       streamSecretStore()));
        QVERIFY(startGoLive(&stream).startsWith("Tall: An SRT address needs a host and a port"));
        QCOMPARE(stream.status(), Status::Idle);
    }

    // One Go Live: the landscape stream to one server, the portrait one to the other, both
    // with the program sound.
    void startsMainAndVertical()
    {
        test::NginxRtmp main(QStringLiteral("qivmain"));
        test::NginxRtmp tall(QStringLiteral("qivtall"));
        QVERIFY(main.isRunning() && tall.isRunning());
        // The servers choose their ports, so the address is filled in per server. The stream key
        // equals the name under which the recording is fetched later.
        const QString base = QStringLiteral("rtmp://127.0.0.1:%1/live");
        QVERIFY(saveStreamDestinations(
                {rtmp("Main", base.arg(main.port()), "qivmain"),
                 rtmp("Tall", base.arg(tall.port()), "qivtall", true)},
                streamSecretStore()));
        // A negative delay stored before the controller exists; it has to read back as 0 further
        // down.
        QSettings().setValue("qiv.stream.delaySeconds", -5);

        StreamController stream(m_fixture->engine());
        QCOMPARE(startGoLive(&stream), QString());
        StreamExtras *extras = StreamExtras::of(&stream);
        QVERIFY(extras->verticalController());
        StreamController *vertical = extras->verticalController();
        QTRY_COMPARE_WITH_TIMEOUT(stream.status(), Status::Live, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(vertical->status(), Status::Live, 20000);
        QCOMPARE(stream.delaySeconds(), 0);
        // The 720p setting turned on its side: 1280x720 for the main stream becomes 720x1280 here.
        QCOMPARE(vertical->lastOptions().width, 720);
        QCOMPARE(vertical->lastOptions().height, 1280);
        // A second Go Live leaves the running vertical stream alone.
        QVERIFY(extras->goLiveVertical({StreamTarget()}, StreamLiveOptions()));
        {
            // The tone lives just for this block. At 30 fps, 120 frames are about four seconds of
            // picture with sound in both streams before the thread is joined.
            MixTone tone;
            QTRY_VERIFY_WITH_TIMEOUT(stream.framesPushed() >= 120 && vertical->framesPushed() >= 120,
                                     20000);
        }
        stream.stop();
        // Stopping the main controller is not relied on to end the vertical stream; it gets its
        // own stop and is awaited before the files are read.
        extras->stopVertical(false);
        QTRY_COMPARE(vertical->status(), Status::Idle);

        const struct
        {
            QString path;
            int width, height;
        } expected[] = {{main.recording("qivmain", 10000), 1280, 720},
                        {tall.recording("qivtall", 10000), 720, 1280}};
        for (const auto &file : expected) {
            const QJsonObject probe = test::probeMedia(file.path);
            const QJsonObject video = test::firstStream(probe, "video");
            QCOMPARE(video["width"].toInt(), file.width);
            QCOMPARE(video["height"].toInt(), file.height);
            QCOMPARE(test::firstStream(probe, "audio")["codec_name"].toString(), QString("aac"));
            // The tone went into the program mix once and has to be found in both files, which
            // shows that the vertical stream carries the program sound as well.
            QVERIFY2(test::toneRatio(file.path) > 100, qPrintable(file.path));
        }
    }

    // The query's stream id, passphrase and latency travel in their own fields; the listener
    // only takes a caller with the passphrase.
    void srtTargetFromTheQuery()
    {
        const QString passphrase = QStringLiteral("church-srt-passphrase");
        test::SrtListener listener(passphrase);
        QVERIFY(listener.isRunning());
        StreamDestinationEntry srt;
        srt.name = "Switcher";
        srt.url = listener.url() + "?streamid=church&passphrase=" + passphrase + "&latency=120";
        const StreamTarget target = srt.toTarget();
        // toTarget() takes the whole query off the address and leaves its own mode=caller, so the
        // passphrase does not stay in the URL.
        QCOMPARE(target.url, listener.url() + "?mode=caller");
        QCOMPARE(target.passphrase, passphrase);
        QCOMPARE(target.streamId, QString("church"));
        QCOMPARE(target.latencyMs, 120);

        StreamController stream(m_fixture->engine());
        QVERIFY(stream.goLive({target}));
        QTRY_COMPARE_WITH_TIMEOUT(stream.status(), Status::Live, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(stream.framesPushed() >= 60, 15000);
        stream.stop();
        const QJsonObject probe = test::probeMedia(listener.received(10000));
        QCOMPARE(test::firstStream(probe, "video")["height"].toInt(), 720);

        // Without the passphrase the listener refuses the caller.
        test::SrtListener locked(passphrase);
        // A copy of the entry with another address. The passphrase came from the query, so leaving
        // it out there leaves the target without one.
        StreamDestinationEntry open = srt;
        open.url = locked.url() + "?streamid=church";
        StreamController refused(m_fixture->engine());
        // goLive() still returns true: the listener's refusal comes later and shows up in the
        // status.
        QVERIFY(refused.goLive({open.toTarget()}));
        // Either state will do, because a refused caller may be seen after giving up or between
        // two attempts.
        QTRY_VERIFY_WITH_TIMEOUT(refused.status() == Status::Error
                                         || refused.status() == Status::Reconnecting,
                                 20000);
        refused.stop();
    }

private:
    std::unique_ptr<test::EngineFixture> m_fixture;
};

QTEST_MAIN(TestGoLive)
#include "tst_golive.moc"
