// The stream output against real ingest servers started by the test: nginx-rtmp (key check,
// recording), RTMPS through nginx's TLS front end, srt-live-transmit, and the TCP fault proxy
// for refusals, cuts, stalls and throttling.

#include "speech/streamcaptionfeed.h"
#include "stream/core/streamreconnect.h"
#include "stream/engine/rtmpstreamoutput.h"
#include "streampeers.h"
#include "support/fakeclock.h"
#include "support/tcpfaultproxy.h"
#include "support/temphome.h"

extern "C" {
#include <libavutil/log.h>
}

#include <QElapsedTimer>
#include <QJsonArray>
#include <QMutex>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <chrono>
#include <cmath>
#include <thread>

using namespace qiv;

namespace {

// Program pictures and sound at 30 frames a second on its own thread, as the pump does.
class Feeder
{
public:
    explicit Feeder(StreamOutput &output)
        : m_output(output)
    {
        m_thread = std::thread([this] {
            const auto began = std::chrono::steady_clock::now();
            std::vector<qint16> samples(1600 * 2);
            for (int n = 0; m_running; ++n) {
                for (size_t i = 0; i < samples.size(); ++i)
                    samples[i] = qint16(
                            6000
                            * std::sin(double(n * 1600 + int(i / 2)) * 2 * M_PI * 440 / 48000));
                m_output.pushVideo(test::streamTestPicture(n), qint64(n) * 1000 / 30);
                m_output.pushAudio(samples.data(), 1600);
                ++m_frames;
                std::this_thread::sleep_until(began + std::chrono::microseconds(33333) * (n + 1));
            }
        });
    }
    ~Feeder() { stop(); }
    void stop()
    {
        m_running = false;
        if (m_thread.joinable())
            m_thread.join();
    }
    int frames() const { return m_frames; }

private:
    StreamOutput &m_output;
    std::atomic<bool> m_running{true};
    std::atomic<int> m_frames{0};
    std::thread m_thread;
};

QStringList g_logLines;
QMutex g_logMutex;

void captureLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker locker(&g_logMutex);
    g_logLines.append(message);
}

QStringList logLines()
{
    QMutexLocker locker(&g_logMutex);
    return g_logLines;
}

double firstVideoTime(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                   QStringLiteral("v:0"), QStringLiteral("-read_intervals"), QStringLiteral("%+#1"),
                   QStringLiteral("-show_entries"), QStringLiteral("packet=pts_time"),
                   QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    process.waitForFinished(30000);
    const QByteArray out = process.readAllStandardOutput().trimmed();
    return out.isEmpty() ? -1.0 : out.split('\n').first().toDouble();
}

void queueCaption()
{
    StreamCaptionFeed &feed = StreamCaptionFeed::instance();
    QMutexLocker locker(&feed.lock);
    feed.enabled = true;
    // Roll-up two rows, carriage return, row 15, "HI", carriage return.
    for (uint16_t pair : {0x2514, 0x2514, 0x2D14, 0x2D14, 0x6014, 0x6014, 0x4948, 0x2D14, 0x2D14})
        feed.encoder.pending.push_back(pair);
    feed.encoder.shown = true;
    feed.textShown = true;
    feed.lastTextNs = StreamCaptionFeed::nowNs();
}

} // namespace

class TestStreamIngest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void rtmpToSeveralIngestsWithCaptions();
    void rtmpsChecksTheServer();
    void srt_data();
    void srt();
    void backupAtStartAndEveryThirdFailedReconnect();
    void congestionFlushUnderThrottle();
    void stopDuringReconnectWaitAndStalledWrite();
    void refusalsSayWhatFailed_data();
    void refusalsSayWhatFailed();
    void backWithinSecondsOfTheServer_data();
    void backWithinSecondsOfTheServer();
    void silentDestinationHoldsBackNoOther();
    void failedAtStartIsTriedAgain_data();
    void failedAtStartIsTriedAgain();
    void retriedByHand();

private:
    test::TempHome m_home;
    QTemporaryDir m_dir;
};

void TestStreamIngest::initTestCase()
{
    av_log_set_level(AV_LOG_WARNING);
    qInstallMessageHandler(captureLog);
}

void TestStreamIngest::init()
{
    QMutexLocker locker(&g_logMutex);
    g_logLines.clear();
}

void TestStreamIngest::rtmpToSeveralIngestsWithCaptions()
{
    test::NginxRtmp nginx(QStringLiteral("church_key"));
    QVERIFY(nginx.isRunning());
    RtmpStreamOutput output;
    StreamStartOptions options = test::smallStreamOptions(
            {nginx.url(QStringLiteral("church_keyA")), nginx.url(QStringLiteral("church_keyB")),
             nginx.url(QStringLiteral("church_keyC")), nginx.url(QStringLiteral("wrong_key"))},
            2);
    StreamEncodeSettings shared = options.encoding;
    shared.width = 320;
    shared.height = 180;
    shared.bitrateKbps = 300;
    shared.keyframeSeconds = 1;
    StreamEncodeSettings lower = shared;
    lower.bitrateKbps = 200;
    options.encodings = {shared, shared, lower, shared};
    queueCaption();
    QVERIFY(output.start(options));
    QCOMPARE(output.encodeCount(), 2);
    // The refused one fails on its own, while the others may already be on air.
    QTRY_COMPARE_WITH_TIMEOUT(output.destinationStatus().at(3).state,
                              StreamDestinationState::failed, 20000);
    auto status = output.destinationStatus();
    QCOMPARE(status.at(3).failure, StreamFailure::keyRefused);
    QCOMPARE(status.at(3).message, streamFailureText(StreamFailure::keyRefused));
    QVERIFY(nginx.refusedPublishes() >= 1);
    // A refused key is not asked again on its own; the operator can.
    QTRY_VERIFY(output.destinationStatus().at(3).canRetry);
    QTest::qWait(2500);
    QCOMPARE(nginx.refusedPublishes(), 1);
    QCOMPARE(output.destinationStatus().at(3).state, StreamDestinationState::failed);
    {
        Feeder feeder(output);
        QTRY_VERIFY_WITH_TIMEOUT(output.destinationStatus().at(2).framesSent >= 30, 30000);
    }
    status = output.destinationStatus();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(status.at(i).state, StreamDestinationState::live);
        QCOMPARE(status.at(i).bitrateKbps, i == 2 ? 200 : 300);
        QVERIFY(status.at(i).bytesSent > 0);
    }
    output.stop();
    for (const QString &key : {QStringLiteral("church_keyA"), QStringLiteral("church_keyB"),
                               QStringLiteral("church_keyC")}) {
        const QString path = nginx.recording(key);
        QVERIFY2(!path.isEmpty(), qPrintable(key));
        const QJsonObject probe = test::probeMedia(path);
        const QJsonObject video = test::firstStream(probe, QStringLiteral("video"));
        QCOMPARE(video.value(QStringLiteral("codec_name")).toString(), QStringLiteral("h264"));
        QCOMPARE(video.value(QStringLiteral("width")).toInt(), 320);
        QCOMPARE(video.value(QStringLiteral("height")).toInt(), 180);
        QCOMPARE(video.value(QStringLiteral("r_frame_rate")).toString(), QStringLiteral("30/1"));
        QVERIFY(test::hasClosedCaptions(path));
        const QJsonObject audio = test::firstStream(probe, QStringLiteral("audio"));
        QCOMPARE(audio.value(QStringLiteral("codec_name")).toString(), QStringLiteral("aac"));
        QCOMPARE(audio.value(QStringLiteral("sample_rate")).toString(), QStringLiteral("48000"));
        QCOMPARE(audio.value(QStringLiteral("channels")).toInt(), 2);
        QVERIFY2(test::closedCaptionText(path).contains(QStringLiteral("HI")), qPrintable(key));
    }
    {
        QMutexLocker locker(&StreamCaptionFeed::instance().lock);
        StreamCaptionFeed::instance().enabled = false;
    }

    // Without program audio the stream carries video only.
    RtmpStreamOutput silent;
    QVERIFY(silent.start(test::smallStreamOptions({nginx.url(QStringLiteral("church_keyD"))}, 0)));
    {
        Feeder feeder(silent);
        QTRY_VERIFY(silent.destinationStatus().at(0).framesSent >= 15);
    }
    silent.stop();
    const QJsonObject probe = test::probeMedia(nginx.recording(QStringLiteral("church_keyD")));
    QCOMPARE(test::countStreams(probe, QStringLiteral("video")), 1);
    QCOMPARE(test::countStreams(probe, QStringLiteral("audio")), 0);
}

void TestStreamIngest::rtmpsChecksTheServer()
{
    test::NginxRtmp nginx(QStringLiteral("tls_key"), true);
    QVERIFY(nginx.isRunning());
    const QString local = m_dir.filePath(QStringLiteral("local.flv"));
    {
        QSettings().remove(QStringLiteral("stream/tlsCaFile"));
        RtmpStreamOutput output;
        QVERIFY(output.start(
                test::smallStreamOptions({nginx.tlsUrl(QStringLiteral("tls_key1")), local}, 2)));
        // Each destination ends its connecting on its own.
        QTRY_VERIFY_WITH_TIMEOUT(output.destinationStatus().at(0).state
                                                 != StreamDestinationState::connecting
                                         && output.destinationStatus().at(1).state
                                                    != StreamDestinationState::connecting,
                                 20000);
        // The unchecked server is not sent to; it is tried again while the other streams.
        QTRY_COMPARE_WITH_TIMEOUT(output.destinationStatus().at(0).state,
                                  StreamDestinationState::reconnecting, 5000);
        const auto status = output.destinationStatus();
        QVERIFY(!status.at(0).attemptError.isEmpty());
        QCOMPARE(status.at(0).bytesSent, 0);
        QCOMPARE(status.at(1).state, StreamDestinationState::live);
        output.stop();
    }
    QSettings().setValue(QStringLiteral("stream/tlsCaFile"), nginx.caFile());
    RtmpStreamOutput output;
    QVERIFY(output.start(test::smallStreamOptions({nginx.tlsUrl(QStringLiteral("tls_key2"))}, 2)));
    {
        Feeder feeder(output);
        QTRY_VERIFY(output.destinationStatus().at(0).framesSent >= 15);
    }
    output.stop();
    QSettings().remove(QStringLiteral("stream/tlsCaFile"));
    const QJsonObject video = test::firstStream(
            test::probeMedia(nginx.recording(QStringLiteral("tls_key2"))), QStringLiteral("video"));
    QCOMPARE(video.value(QStringLiteral("codec_name")).toString(), QStringLiteral("h264"));
}

void TestStreamIngest::srt_data()
{
    QTest::addColumn<QString>("listenerPassphrase");
    QTest::addColumn<QString>("passphrase");
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<bool>("live");
    QTest::newRow("open") << QString() << QString() << QByteArray("h264") << true;
    QTest::newRow("passphrase") << QStringLiteral("sunday-morning-1")
                                << QStringLiteral("sunday-morning-1") << QByteArray("h264") << true;
    QTest::newRow("hevc over srt") << QString() << QString() << QByteArray("hevc") << true;
    QTest::newRow("wrong passphrase")
            << QStringLiteral("sunday-morning-1") << QStringLiteral("saturday-night-2")
            << QByteArray("h264") << false;
}

void TestStreamIngest::srt()
{
    QFETCH(QString, listenerPassphrase);
    QFETCH(QString, passphrase);
    QFETCH(QByteArray, codec);
    QFETCH(bool, live);
    test::SrtListener listener(listenerPassphrase);
    QVERIFY(listener.isRunning());
    RtmpStreamOutput output;
    StreamStartOptions options = test::smallStreamOptions(
            {listener.url(), m_dir.filePath(QStringLiteral("srt-local.flv"))}, 2);
    StreamTarget target;
    target.passphrase = passphrase;
    target.latencyMs = 120;
    options.targets = {target};
    StreamEncodeSettings encoding = options.encoding;
    encoding.width = 320;
    encoding.height = 180;
    encoding.bitrateKbps = 300;
    encoding.codec = codec;
    StreamEncodeSettings local = encoding;
    local.codec = "h264";
    options.encodings = {encoding, local};
    QVERIFY(output.start(options));
    QTRY_VERIFY_WITH_TIMEOUT(
            output.destinationStatus().at(0).state != StreamDestinationState::connecting, 20000);
    const auto status = output.destinationStatus();
    if (!live) {
        QCOMPARE(status.at(0).state, StreamDestinationState::failed);
        QCOMPARE(status.at(0).failure, StreamFailure::passphraseWrong);
        QCOMPARE(status.at(0).message, streamFailureText(StreamFailure::passphraseWrong, true));
        output.stop();
        return;
    }
    QCOMPARE(status.at(0).state, StreamDestinationState::live);
    {
        Feeder feeder(output);
        // Encoding on a busy machine can run far below real time.
        QTRY_VERIFY_WITH_TIMEOUT(output.destinationStatus().at(0).framesSent >= 30, 30000);
    }
    output.stop();
    const QJsonObject probe = test::probeMedia(listener.received());
    const QJsonObject video = test::firstStream(probe, QStringLiteral("video"));
    QCOMPARE(video.value(QStringLiteral("codec_name")).toString(), QString::fromLatin1(codec));
    QCOMPARE(video.value(QStringLiteral("width")).toInt(), 320);
    QCOMPARE(test::firstStream(probe, QStringLiteral("audio"))
                     .value(QStringLiteral("codec_name"))
                     .toString(),
             QStringLiteral("aac"));
}

void TestStreamIngest::backupAtStartAndEveryThirdFailedReconnect()
{
    test::NginxRtmp nginx(QStringLiteral("pair_key"));
    QVERIFY(nginx.isRunning());
    const quint16 dead = test::freeLoopbackPort();
    {
        // A primary that refuses at start: the backup once, with a log line.
        RtmpStreamOutput output;
        StreamStartOptions options
                = test::smallStreamOptions({nginx.url(QStringLiteral("pair_keyP"), dead)}, 2);
        options.names = {QStringLiteral("Main")};
        StreamTarget target;
        target.backupUrl = nginx.url(QStringLiteral("pair_keyB"));
        options.targets = {target};
        QVERIFY(output.start(options));
        QVERIFY(logLines().contains(
                QStringLiteral("stream: Main primary server not answering — trying the backup")));
        QCOMPARE(output.destinationStatus().at(0).state, StreamDestinationState::live);
        QVERIFY(output.destinationStatus().at(0).onBackup);
        output.stop();
    }
    test::TcpFaultProxy proxy(nginx.port());
    test::FakeClock clock;
    RtmpStreamOutput output(clock);
    StreamStartOptions options
            = test::smallStreamOptions({nginx.url(QStringLiteral("pair_keyR"), proxy.port())}, 2);
    options.names = {QStringLiteral("Main")};
    StreamTarget target;
    target.backupUrl = nginx.url(QStringLiteral("pair_keyS"));
    options.targets = {target};
    QVERIFY(output.start(options));
    QVERIFY(!output.destinationStatus().at(0).onBackup);
    Feeder feeder(output);
    QTRY_VERIFY(output.destinationStatus().at(0).framesSent >= 15);
    proxy.setRefusing(true);
    proxy.cut();
    QTRY_COMPARE(output.destinationStatus().at(0).state, StreamDestinationState::reconnecting);
    const StreamDestinationStatus waiting = output.destinationStatus().at(0);
    QVERIFY(waiting.reconnectAttempt >= 1 && waiting.reconnectAttempt <= 3);
    QCOMPARE(waiting.reconnectAttempts, ReconnectPacing::maxAttempts);
    // Attempts 1, 2 and 3 fail on the primary (1 + 2 + 2 s of the clock); the backup is opened
    // at once.
    QTRY_VERIFY_WITH_TIMEOUT((clock.advance(200), output.destinationStatus().at(0).reconnects == 1),
                             15000);
    const StreamDestinationStatus back = output.destinationStatus().at(0);
    QCOMPARE(back.state, StreamDestinationState::live);
    QVERIFY(back.onBackup);
    QCOMPARE(back.reconnectAttempt, 0);
    QVERIFY(logLines().contains(
            QStringLiteral("stream: Main primary server not answering — trying the backup")));
    const qint64 sentBefore = back.framesSent;
    QTRY_VERIFY(output.destinationStatus().at(0).framesSent >= sentBefore + 30);
    feeder.stop();
    output.stop();
    // Time stamps on the new connection start again from its first picture.
    const double first = firstVideoTime(nginx.recording(QStringLiteral("pair_keyS")));
    QVERIFY2(first >= 0 && first < 0.1, qPrintable(QString::number(first)));
}

void TestStreamIngest::congestionFlushUnderThrottle()
{
    test::NginxRtmp nginx(QStringLiteral("slow_key"));
    QVERIFY(nginx.isRunning());
    test::TcpFaultProxy proxy(nginx.port());
    RtmpStreamOutput output;
    QVERIFY(output.start(test::smallStreamOptions(
            {nginx.url(QStringLiteral("slow_key1"), proxy.port())}, 2, 3000)));
    Feeder feeder(output);
    QTRY_VERIFY(output.destinationStatus().at(0).framesSent >= 15);
    proxy.setThrottle(20000);
    QTRY_VERIFY_WITH_TIMEOUT(
            output.destinationStatus().at(0).state == StreamDestinationState::congested, 60000);
    const StreamDestinationStatus flushed = output.destinationStatus().at(0);
    QVERIFY(flushed.framesDropped > 0);
    proxy.setThrottle(0);
    // Sending again from a key frame; the congestion mark stays for 5 s.
    QTRY_VERIFY(output.destinationStatus().at(0).framesSent > flushed.framesSent + 30);
    QTRY_VERIFY_WITH_TIMEOUT(output.destinationStatus().at(0).state == StreamDestinationState::live,
                             15000);
    feeder.stop();
    output.stop();
}

void TestStreamIngest::stopDuringReconnectWaitAndStalledWrite()
{
    test::NginxRtmp nginx(QStringLiteral("stop_key"));
    QVERIFY(nginx.isRunning());
    {
        test::TcpFaultProxy proxy(nginx.port());
        RtmpStreamOutput output;
        QVERIFY(output.start(test::smallStreamOptions(
                {nginx.url(QStringLiteral("stop_key1"), proxy.port())}, 2)));
        Feeder feeder(output);
        QTRY_VERIFY(output.destinationStatus().at(0).framesSent >= 15);
        proxy.setRefusing(true);
        proxy.cut();
        QTRY_COMPARE(output.destinationStatus().at(0).state, StreamDestinationState::reconnecting);
        feeder.stop();
        QElapsedTimer timer;
        timer.start();
        output.stop();
        // The reconnect wait ends within a moment, not after its seconds.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    }
    test::TcpFaultProxy proxy(nginx.port());
    RtmpStreamOutput output;
    QVERIFY(output.start(test::smallStreamOptions(
            {nginx.url(QStringLiteral("stop_key2"), proxy.port())}, 2, 3000)));
    Feeder feeder(output);
    QTRY_VERIFY(output.destinationStatus().at(0).framesSent >= 15);
    proxy.setStalled(true);
    // The write blocks once the socket buffers are full; packets then wait in the queue.
    QTRY_VERIFY_WITH_TIMEOUT(output.destinationStatus().at(0).queuedBytes > 150000, 30000);
    feeder.stop();
    QElapsedTimer timer;
    timer.start();
    output.stop();
    // Ended by the 2 s drain deadline, not by the 15 s write time-out.
    QVERIFY2(timer.elapsed() >= 1500 && timer.elapsed() < 6000,
             qPrintable(QString::number(timer.elapsed())));
}

// Each refusal says what failed, in the destination's status and in one log line that names
// the destination and never its key.
void TestStreamIngest::refusalsSayWhatFailed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("failure");
    QTest::newRow("refused key") << "key" << int(StreamFailure::keyRefused);
    QTest::newRow("closed port") << "port" << int(StreamFailure::refusedConnection);
    QTest::newRow("codec rtmp cannot carry") << "codec" << int(StreamFailure::codecRefused);
    QTest::newRow("srt passphrase mismatch") << "passphrase" << int(StreamFailure::passphraseWrong);
    QTest::newRow("srt passphrase missing") << "nopassphrase" << int(StreamFailure::passphraseWrong);
}

void TestStreamIngest::refusalsSayWhatFailed()
{
    QFETCH(QString, kind);
    QFETCH(int, failure);
    const QString key = QStringLiteral("secret-key-123");
    test::NginxRtmp nginx(QStringLiteral("good-key"));
    QVERIFY(nginx.isRunning());
    std::unique_ptr<test::SrtListener> listener;
    QString url = nginx.url(key);
    StreamTarget target;
    target.name = QStringLiteral("Sunday Service");
    if (kind == QLatin1String("port")) {
        url = QStringLiteral("rtmp://127.0.0.1:%1/live/%2").arg(test::freeLoopbackPort()).arg(key);
    } else if (kind.contains(QLatin1String("passphrase"))) {
        listener = std::make_unique<test::SrtListener>(QStringLiteral("sunday-morning-1"));
        QVERIFY(listener->isRunning());
        url = listener->url();
        target.streamId = key;
        if (kind == QLatin1String("passphrase"))
            target.passphrase = QStringLiteral("saturday-night-2");
    }
    RtmpStreamOutput output;
    StreamStartOptions options = test::smallStreamOptions({url}, 2);
    options.names = {target.name};
    options.targets = {target};
    if (kind == QLatin1String("codec")) {
        StreamEncodeSettings hevc = options.encoding;
        hevc.width = 320;
        hevc.height = 180;
        hevc.codec = "hevc";
        options.encodings = {hevc};
    }
    QVERIFY(!output.start(options));
    const QList<StreamDestinationStatus> status = output.destinationStatus();
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.first().state, StreamDestinationState::failed);
    QCOMPARE(int(status.first().failure), failure);
    const bool srt = kind.contains(QLatin1String("passphrase"));
    if (failure != int(StreamFailure::codecRefused))
        QCOMPARE(status.first().message, streamFailureText(StreamFailure(failure), srt));
    const QStringList lines = logLines().filter(QStringLiteral("stream: Sunday Service couldn't"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().endsWith(status.first().message));
    for (const QString &line : logLines())
        QVERIFY2(!line.contains(key), qPrintable(line));
}

// A receiver that goes away for ten seconds: the connection says what failed, since when and
// when it tries next, and the stream is back within seconds of the server's return.
void TestStreamIngest::backWithinSecondsOfTheServer_data()
{
    QTest::addColumn<int>("awaySeconds");
    QTest::newRow("ten seconds") << 10;
    // Past the first minute the pauses grow to 15 s; the server's return is still seen at once.
    QTest::newRow("two minutes") << 120;
}

void TestStreamIngest::backWithinSecondsOfTheServer()
{
    QFETCH(int, awaySeconds);
    test::NginxRtmp nginx(QStringLiteral("back_key"));
    QVERIFY(nginx.isRunning());
    test::FakeClock clock;
    RtmpStreamOutput output(clock);
    QVERIFY(output.start(test::smallStreamOptions({nginx.url(QStringLiteral("back_key1"))}, 2)));
    Feeder feeder(output);
    QTRY_VERIFY_WITH_TIMEOUT(output.destinationStatus().at(0).framesSent >= 15, 20000);

    nginx.stop();
    QTRY_VERIFY_WITH_TIMEOUT(
            output.destinationStatus().at(0).state == StreamDestinationState::reconnecting, 20000);
    const qint64 wentDown = clock.wallNow().toMSecsSinceEpoch();
    // The attempts meet a closed port: that is what the status says, with the next try
    // never more than 2 s away in the first minute.
    QTRY_VERIFY_WITH_TIMEOUT((clock.advance(100), output.destinationStatus().at(0).failure
                                                          == StreamFailure::refusedConnection),
                             10000);
    const StreamDestinationStatus down = output.destinationStatus().at(0);
    QCOMPARE(down.attemptError, streamFailureText(StreamFailure::refusedConnection));
    QVERIFY(down.downSinceMs > 0 && std::abs(down.downSinceMs - wentDown) < 3000);
    QVERIFY2(down.nextAttemptInMs >= 0 && down.nextAttemptInMs <= 2000,
             qPrintable(QString::number(down.nextAttemptInMs)));
    QCOMPARE(down.reconnectAttempts, ReconnectPacing::maxAttempts);
    // Away on the clock, a tenth of a second at a time.
    for (int i = 0; i < awaySeconds * 10; ++i) {
        clock.advance(100);
        QTest::qWait(5);
    }
    QVERIFY(output.destinationStatus().at(0).state == StreamDestinationState::reconnecting);
    QVERIFY(output.destinationStatus().at(0).nextAttemptInMs
            <= (awaySeconds < ReconnectPacing::fastSeconds ? 2000 : 15000));

    QVERIFY(nginx.restart());
    const qint64 backAt = clock.monotonicMs();
    const qint64 sentBefore = output.destinationStatus().at(0).framesSent;
    QTRY_VERIFY_WITH_TIMEOUT((clock.advance(50), output.destinationStatus().at(0).state
                                                         == StreamDestinationState::live),
                             15000);
    const qint64 ms = clock.monotonicMs() - backAt;
    // Back within 3 s of the server on the clock, whatever the pause it was in.
    QVERIFY2(ms <= 3000, qPrintable(QStringLiteral("back after %1 ms").arg(ms)));
    QTRY_VERIFY(output.destinationStatus().at(0).framesSent >= sentBefore + 15);
    const StreamDestinationStatus up = output.destinationStatus().at(0);
    QCOMPARE(up.reconnects, 1);
    QCOMPARE(up.downSinceMs, 0);
    QVERIFY(up.attemptError.isEmpty());
    feeder.stop();
    output.stop();
}

// A destination nobody answers never holds back another: the working one sends its first
// packet within a second of Go live while the silent one still connects, and the silent one
// fails on its own later, and is tried again, without touching the other.
void TestStreamIngest::silentDestinationHoldsBackNoOther()
{
    test::NginxRtmp nginx(QStringLiteral("alone_key"));
    QVERIFY(nginx.isRunning());
    test::SrtListener silent(QString(), false); // its port is chosen; nobody answers there
    RtmpStreamOutput output;
    const StreamStartOptions options = test::smallStreamOptions(
            {silent.url(), nginx.url(QStringLiteral("alone_key1"))}, 2);
    const qint64 goLive = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(output.start(options));
    QCOMPARE(output.destinationStatus().at(0).state, StreamDestinationState::connecting);
    Feeder feeder(output);
    QTRY_VERIFY_WITH_TIMEOUT(output.destinationStatus().at(1).firstSentMs > 0, 10000);
    const qint64 firstPacket = output.destinationStatus().at(1).firstSentMs;
    QVERIFY2(firstPacket - goLive <= 1000,
             qPrintable(QStringLiteral("first packet %1 ms after Go live").arg(firstPacket - goLive)));
    QCOMPARE(output.destinationStatus().at(0).state, StreamDestinationState::connecting);

    QTRY_COMPARE_WITH_TIMEOUT(output.destinationStatus().at(0).state,
                              StreamDestinationState::reconnecting, 30000);
    const QList<StreamDestinationStatus> status = output.destinationStatus();
    QVERIFY(!status.at(0).attemptError.isEmpty());
    QVERIFY(status.at(0).canRetry);
    QVERIFY(status.at(1).state == StreamDestinationState::live
            || status.at(1).state == StreamDestinationState::congested);
    const qint64 sent = status.at(1).framesSent;
    QTRY_VERIFY(output.destinationStatus().at(1).framesSent >= sent + 15);
    feeder.stop();
    output.stop();
    const QString path = nginx.recording(QStringLiteral("alone_key1"));
    QVERIFY(!path.isEmpty());
    const QJsonObject video = test::firstStream(test::probeMedia(path), QStringLiteral("video"));
    QCOMPARE(video.value(QStringLiteral("codec_name")).toString(), QStringLiteral("h264"));
}

void TestStreamIngest::failedAtStartIsTriedAgain_data()
{
    QTest::addColumn<QString>("kind");
    // A listener started only after Go live, and a server that turned the first connection
    // away and then takes it.
    QTest::newRow("srt listener started later") << QStringLiteral("srt");
    QTest::newRow("rtmp server that refused") << QStringLiteral("rtmp");
}

// A destination that fails at Go live is tried again while the others stream, and gets the
// stream within seconds of its server answering.
void TestStreamIngest::failedAtStartIsTriedAgain()
{
    QFETCH(QString, kind);
    test::NginxRtmp nginx(QStringLiteral("again_key"));
    QVERIFY(nginx.isRunning());
    test::SrtListener listener(QString(), false);
    test::TcpFaultProxy proxy(nginx.port());
    proxy.setRefusing(true);
    const QString late = kind == QLatin1String("srt")
                                 ? listener.url()
                                 : nginx.url(QStringLiteral("again_key2"), proxy.port());
    RtmpStreamOutput output;
    QVERIFY(output.start(
            test::smallStreamOptions({nginx.url(QStringLiteral("again_key1")), late}, 2)));
    Feeder feeder(output);
    QTRY_COMPARE_WITH_TIMEOUT(output.destinationStatus().at(1).state,
                              StreamDestinationState::reconnecting, 30000);
    QCOMPARE(output.destinationStatus().at(1).bytesSent, 0);

    if (kind == QLatin1String("srt"))
        QVERIFY(listener.start());
    else
        proxy.setRefusing(false);
    QElapsedTimer answered;
    answered.start();
    QTRY_COMPARE_WITH_TIMEOUT(output.destinationStatus().at(1).state,
                              StreamDestinationState::live, 20000);
    QVERIFY2(answered.elapsed() < 8000,
             qPrintable(QStringLiteral("live %1 ms after its server answered")
                                .arg(answered.elapsed())));
    // Three seconds of it: SRT holds back its latency's worth when the sender leaves.
    const qint64 sent = output.destinationStatus().at(1).framesSent;
    QTRY_VERIFY_WITH_TIMEOUT(output.destinationStatus().at(1).framesSent >= sent + 90, 15000);
    QCOMPARE(output.destinationStatus().at(0).state, StreamDestinationState::live);
    feeder.stop();
    output.stop();
    const QString received = kind == QLatin1String("srt")
                                     ? listener.received()
                                     : nginx.recording(QStringLiteral("again_key2"));
    QVERIFY(!received.isEmpty());
    QVERIFY(test::videoPackets(received).size() >= 30);
}

// The operator's retry: a destination waiting for its next attempt makes it at once, and one
// that gave up begins again.
void TestStreamIngest::retriedByHand()
{
    test::NginxRtmp nginx(QStringLiteral("hand_key"));
    QVERIFY(nginx.isRunning());
    test::TcpFaultProxy proxy(nginx.port());
    test::FakeClock clock;
    RtmpStreamOutput output(clock);
    QVERIFY(output.start(test::smallStreamOptions(
            {nginx.url(QStringLiteral("hand_key1")),
             nginx.url(QStringLiteral("hand_key2"), proxy.port())},
            2)));
    Feeder feeder(output);
    QTRY_VERIFY_WITH_TIMEOUT(output.destinationStatus().at(1).framesSent >= 15, 20000);
    QVERIFY(!output.retryDestination(1)); // on air: nothing to retry
    QVERIFY(!output.retryDestination(2));

    // Cut and refused: the clock stands still, so only a retry by hand ends the pause.
    proxy.setRefusing(true);
    proxy.cut();
    QTRY_COMPARE_WITH_TIMEOUT(output.destinationStatus().at(1).state,
                              StreamDestinationState::reconnecting, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(output.destinationStatus().at(1).nextAttemptInMs > 0, 10000);
    QVERIFY(output.destinationStatus().at(1).canRetry);
    proxy.setRefusing(false);
    QTest::qWait(300);
    QCOMPARE(output.destinationStatus().at(1).state, StreamDestinationState::reconnecting);
    QVERIFY(output.retryDestination(1));
    QTRY_COMPARE_WITH_TIMEOUT(output.destinationStatus().at(1).state,
                              StreamDestinationState::live, 10000);

    // Refused until it gives up: then a retry by hand tries again, and it is back.
    proxy.setRefusing(true);
    proxy.cut();
    QTRY_COMPARE_WITH_TIMEOUT(output.destinationStatus().at(1).state,
                              StreamDestinationState::reconnecting, 20000);
    QTRY_VERIFY_WITH_TIMEOUT((clock.advance(5000), output.destinationStatus().at(1).state
                                                           == StreamDestinationState::failed),
                             90000);
    const StreamDestinationStatus gaveUp = output.destinationStatus().at(1);
    QVERIFY(gaveUp.message.startsWith(QStringLiteral("reconnect gave up")));
    QVERIFY(gaveUp.canRetry);
    QCOMPARE(output.destinationStatus().at(0).state, StreamDestinationState::live);
    proxy.setRefusing(false);
    QVERIFY(output.retryDestination(1));
    QTRY_COMPARE_WITH_TIMEOUT(output.destinationStatus().at(1).state,
                              StreamDestinationState::live, 10000);
    const qint64 sent = output.destinationStatus().at(1).framesSent;
    QTRY_VERIFY_WITH_TIMEOUT(output.destinationStatus().at(1).framesSent >= sent + 15, 10000);
    feeder.stop();
    output.stop();
}

QTEST_GUILESS_MAIN(TestStreamIngest)
#include "tst_streamingest.moc"
