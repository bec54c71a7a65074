#include "cloud/secretseal.h"
#include "speech/audiocapture.h"
#include "speech/deepgramtranscriber.h"
#include "speech/detectioninput.h"
#include "support/accounttoken.h"
#include "support/fakeclock.h"
#include "support/fakedeepgram.h"
#include "support/pulseaudioserver.h"
#include "support/temphome.h"
#include "support/tonefeeder.h"

#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

using namespace qiv;
using qiv::test::FakeClock;
using qiv::test::FakeDeepgram;
using qiv::test::PulseAudioServer;

// The cloud back-end streaming a real capture (the private PulseAudio server's 48 kHz stereo
// pipe source, fed a tone) to the in-process fake of the streaming service.
class TestDeepgramStream : public QObject
{
    Q_OBJECT

    // Settings of its own: other test programs share the user's settings file.
    test::TempHome m_home;

private:
    QTemporaryDir m_dir;
    // The transcribers' retries and keep-alives run on it.
    FakeClock m_clock;
    QList<int> m_modules;
    std::unique_ptr<test::ToneFeeder> m_feeder;
    int m_generation = 0;

    static bool listed(const QString &id)
    {
        const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
        return std::any_of(inputs.begin(), inputs.end(),
                           [&](const QAudioDevice &d) { return d.id() == id.toUtf8(); });
    }

    // The detection input with a channel choice (which opens it at its own 48 kHz stereo), or
    // without one (16 kHz mono through the server's conversion).
    void chooseChannels(const QString &choice)
    {
        QSettings settings;
        settings.setValue(QStringLiteral("detection/audioInputId"), QStringLiteral("qiv_t_dg"));
        QVariantMap channels;
        if (!choice.isEmpty())
            channels.insert(QStringLiteral("qiv_t_dg"), choice);
        settings.setValue(QStringLiteral("detection/inputChannelsByDevice"), channels);
        detectionInputsGeneration.store(++m_generation);
    }

    std::unique_ptr<DeepgramTranscriber> makeTranscriber()
    {
        auto t = std::make_unique<DeepgramTranscriber>(16000, QAudioFormat::Float,
                                                       QStringLiteral("auto"));
        t->setClock(m_clock);
        return t;
    }

    static void useKey(const FakeDeepgram &fake, const QString &key = QStringLiteral("c0ffee42"))
    {
        QVERIFY(SecretSeal::writeSecret(QStringLiteral("detection/deepgramApiKey"), key));
        QSettings().setValue(QStringLiteral("detection/deepgramEndpoint"), fake.url().toString());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(PulseAudioServer::isRunning(&why), qPrintable(why));
        std::signal(SIGPIPE, SIG_IGN);
        PulseAudioServer::unloadSourcesNamed(QStringLiteral("qiv_t_dg"));
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        QSettings().clear();
        QVERIFY(m_dir.isValid());
        const QString fifo = m_dir.filePath(QStringLiteral("dg.fifo"));
        const int module = PulseAudioServer::loadPipeSource(QStringLiteral("qiv_t_dg"), fifo);
        QVERIFY(module >= 0);
        m_modules.append(module);
        QTRY_VERIFY(listed(QStringLiteral("qiv_t_dg")));
        const QString tone = m_dir.filePath(QStringLiteral("tone.raw"));
        QVERIFY(test::soxTone(440, 2.0, tone, true));
        QFile file(tone);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_feeder = std::make_unique<test::ToneFeeder>(fifo, file.readAll());
    }

    void cleanupTestCase()
    {
        m_feeder.reset();
        for (int module : std::as_const(m_modules))
            PulseAudioServer::unloadModule(module);
        QSettings().clear();
    }

    void init()
    {
        QSettings().clear();
        chooseChannels(QStringLiteral("1"));
    }

    // The direct route: the handshake carries the key and the query, audio goes out at the
    // capture rate one message per chunk, the 16 kHz copy comes out beside it, results come
    // back, KeepAlive every 5 s, and stop closes the stream with CloseStream.
    void streamsTheCaptureAtItsRate()
    {
        FakeDeepgram fake;
        QVERIFY(fake.listen());
        useKey(fake, QStringLiteral(" \"c0ffee42\"\n"));
        QSettings().setValue(QStringLiteral("detection/language"), QStringLiteral("en-GB"));
        auto t = makeTranscriber();
        QSignalSpy gaveUp(t.get(), &Transcriber::cloudGaveUp);
        QSignalSpy finals(t.get(), &Transcriber::finalText);
        QSignalSpy partials(t.get(), &Transcriber::partial);
        QSignalSpy timings(t.get(), &Transcriber::finalTiming);
        qint64 captured = 0;
        connect(t.get(), &Transcriber::audioCaptured, this,
                [&](const std::vector<float> &s) { captured += qint64(s.size()); });
        t->start();
        QVERIFY(t->isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(fake.handshakes.size(), 1, 5000);
        const test::StreamHandshake h = fake.handshakes.first();
        QCOMPARE(h.path, QStringLiteral("/v1/listen"));
        QCOMPARE(h.authorization, QByteArray("Token c0ffee42"));
        QCOMPARE(h.queryValue(QStringLiteral("sample_rate")), QStringLiteral("48000"));
        QCOMPARE(h.queryValue(QStringLiteral("language")), QStringLiteral("en-gb"));
        QCOMPARE(h.query.first().first, QStringLiteral("model"));
        QCOMPARE(h.query.last().first, QStringLiteral("language"));
        QTRY_VERIFY_WITH_TIMEOUT(t->isSocketOpen(), 5000);

        // About a second of audio on both sides: 48 kHz sent, 16 kHz captured.
        const qint64 sentBefore = fake.audioSamples();
        const qint64 capturedBefore = captured;
        QTRY_VERIFY_WITH_TIMEOUT(fake.audioSamples() - sentBefore > 48000, 8000);
        const double ratio = double(fake.audioSamples() - sentBefore)
                             / double(std::max<qint64>(1, captured - capturedBefore));
        QVERIFY2(ratio > 2.7 && ratio < 3.3, qPrintable(QString::number(ratio)));
        QVERIFY(fake.audioSampleCounts.size() > 5);

        fake.sendText(FakeDeepgram::results(QStringLiteral("amazing"), false));
        fake.sendText(FakeDeepgram::results(QStringLiteral("amazing grace"), true, 1.0, 1.5,
                                            {{QStringLiteral("amazing"), 1.0, 1.6},
                                             {QStringLiteral("grace"), 1.7, 2.5}}));
        QTRY_COMPARE(finals.size(), 1);
        QCOMPARE(partials.size(), 1);
        QCOMPARE(timings.size(), 1);
        QCOMPARE(timings.first().first().value<LineTiming>().end, 2.5);

        QVERIFY(!fake.textMessages.contains(QStringLiteral("{\"type\":\"KeepAlive\"}")));
        m_clock.advance(5000);
        QTRY_VERIFY_WITH_TIMEOUT(
                fake.textMessages.contains(QStringLiteral("{\"type\":\"KeepAlive\"}")), 5000);
        t->stop();
        QVERIFY(!t->isRunning());
        QTRY_COMPARE(fake.openConnections(), 0);
        QCOMPARE(fake.textMessages.last(), QStringLiteral("{\"type\":\"CloseStream\"}"));
        QCOMPARE(fake.closedByClient, 1);
        QCOMPARE(gaveUp.size(), 0);
        QCOMPARE(t->takeHealth().reconnects, 0);
    }

    // A reopen that keeps the rate keeps the stream; a new rate closes it with CloseStream and
    // opens one with the new sample_rate.
    void reopenKeepsOrRenewsTheStream()
    {
        FakeDeepgram fake;
        QVERIFY(fake.listen());
        useKey(fake);
        auto t = makeTranscriber();
        t->start();
        QTRY_VERIFY_WITH_TIMEOUT(t->isSocketOpen(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(fake.audioSamples() > 4800, 5000);
        const quint64 capture = t->capture()->captureNumber();

        chooseChannels(QStringLiteral("2"));
        QTRY_VERIFY_WITH_TIMEOUT(t->capture()->captureNumber() > capture, 5000);
        QTRY_VERIFY(fake.audioSamples() > 9600);
        QCOMPARE(fake.handshakes.size(), 1);
        QCOMPARE(fake.openConnections(), 1);

        chooseChannels(QString());
        QTRY_COMPARE_WITH_TIMEOUT(fake.handshakes.size(), 2, 5000);
        QCOMPARE(fake.handshakes.last().queryValue(QStringLiteral("sample_rate")),
                 QStringLiteral("16000"));
        QVERIFY(fake.textMessages.contains(QStringLiteral("{\"type\":\"CloseStream\"}")));
        QTRY_VERIFY_WITH_TIMEOUT(t->isSocketOpen(), 5000);
        QTRY_COMPARE(fake.openConnections(), 1);
        // The closed stream counted no drop and scheduled no reconnect.
        QCOMPARE(t->takeHealth().reconnects, 0);
        t->stop();
    }

    // Stop while the handshake waits sends nothing and closes; a late disconnect of that socket
    // leaves the next start's connection alone.
    void stopWhileConnecting()
    {
        FakeDeepgram fake;
        QVERIFY(fake.listen());
        useKey(fake);
        auto t = makeTranscriber();
        QSignalSpy gaveUp(t.get(), &Transcriber::cloudGaveUp);
        t->start();
        QVERIFY(t->hasSocket());
        QVERIFY(!t->isSocketOpen());
        t->stop();
        QVERIFY(!t->hasSocket());
        t->start();
        QTRY_VERIFY_WITH_TIMEOUT(t->isSocketOpen(), 5000);
        QTest::qWait(300);
        QVERIFY(t->isSocketOpen());
        QVERIFY(!fake.textMessages.contains(QStringLiteral("{\"type\":\"CloseStream\"}")));
        QCOMPARE(gaveUp.size(), 0);
        t->stop();
    }

    // A refused key gives up at once; so does a drop within the first 3 s. A drop after that
    // reconnects after 2 s.
    void refusedAndEarlyDrops()
    {
        FakeDeepgram fake;
        QVERIFY(fake.listen());
        useKey(fake);
        fake.refuseNext();
        auto t = makeTranscriber();
        QSignalSpy gaveUp(t.get(), &Transcriber::cloudGaveUp);
        t->start();
        QTRY_COMPARE_WITH_TIMEOUT(gaveUp.size(), 1, 5000);
        QCOMPARE(fake.refusedHandshakes, 1);
        QVERIFY(t->isRunning());
        QVERIFY(!t->hasSocket());
        t->stop();

        // Dropped 1 s into its life, well inside the 3 s however late the drop is seen.
        t->start();
        QTRY_VERIFY_WITH_TIMEOUT(t->isSocketOpen(), 5000);
        m_clock.advance(1000);
        fake.dropAll();
        QTRY_COMPARE_WITH_TIMEOUT(gaveUp.size(), 2, 10000);
        m_clock.advance(2500);
        QVERIFY(!t->hasSocket());
        QCOMPARE(fake.handshakes.size(), 2);
        t->stop();

        t->start();
        QTRY_VERIFY_WITH_TIMEOUT(t->isSocketOpen(), 5000);
        m_clock.advance(3300);
        fake.dropAll();
        QTRY_VERIFY_WITH_TIMEOUT(!t->hasSocket(), 10000);
        // The reconnection starts one step of 2 s later; a second step would make it 4 s.
        m_clock.advance(1999);
        QVERIFY(!t->hasSocket());
        m_clock.advance(1);
        QVERIFY(t->hasSocket());
        QCOMPARE(gaveUp.size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(fake.handshakes.size(), 4, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(t->isSocketOpen(), 30000);
        QCOMPARE(gaveUp.size(), 2);
        t->stop();
    }

    // The back-off: waits of 1, 2, 3, 4, 5 steps up to the cap, the sixth drop without a
    // message gives up, and one message in between starts the count again (shortened timings).
    void backoffAndGiveUp()
    {
        FakeDeepgram fake;
        QVERIFY(fake.listen());
        useKey(fake);
        auto t = makeTranscriber();
        t->setTimings({200, 150, 450, 5, 5000});
        QSignalSpy gaveUp(t.get(), &Transcriber::cloudGaveUp);
        QSignalSpy partials(t.get(), &Transcriber::partial);
        t->start();
        QList<qint64> waits;
        qint64 droppedAtMs = 0;
        for (int drop = 1; drop <= 6; ++drop) {
            // A wait ends when the reconnection starts; the handshake that follows is not timed.
            if (drop > 1) {
                QVERIFY(m_clock.advanceToNextTimer());
                QVERIFY(t->hasSocket());
                waits.append(m_clock.monotonicMs() - droppedAtMs);
            }
            QTRY_VERIFY_WITH_TIMEOUT(t->isSocketOpen(), 10000);
            if (drop == 3) {
                // A message resets the count: the next wait is one step again.
                fake.sendText(FakeDeepgram::results(QStringLiteral("and"), false));
                QTRY_COMPARE(partials.size(), 1);
            }
            m_clock.advance(260);
            fake.dropAll();
            QTRY_VERIFY(!t->hasSocket());
            droppedAtMs = m_clock.monotonicMs();
        }
        // Drops 1..6 with a reset after the second: waits 150, 300, 150, 300, 450.
        QCOMPARE(waits.size(), 5);
        const QList<qint64> expected{150, 300, 150, 300, 450};
        for (int i = 0; i < waits.size(); ++i)
            QVERIFY2(waits[i] >= expected[i] - 20 && waits[i] < expected[i] + 700,
                     qPrintable(QStringLiteral("wait %1: %2").arg(i).arg(waits[i])));
        QCOMPARE(gaveUp.size(), 0);
        // Two more drops without any message: the fifth is retried, the sixth gives up.
        for (int drop = 0; drop < 2; ++drop) {
            QVERIFY(m_clock.advanceToNextTimer()); // the retry of the drop before
            QTRY_VERIFY_WITH_TIMEOUT(t->isSocketOpen(), 5000);
            m_clock.advance(260);
            fake.dropAll();
            QTRY_VERIFY(!t->hasSocket());
        }
        QTRY_COMPARE_WITH_TIMEOUT(gaveUp.size(), 1, 3000);
        const int handshakes = int(fake.handshakes.size());
        m_clock.advance(800);
        QVERIFY(!t->hasSocket());
        QCOMPARE(fake.handshakes.size(), handshakes);
        QVERIFY(t->isRunning());
        QCOMPARE(t->takeHealth().reconnects, 8);
        t->stop();
    }

    // The gateway route: no key, the signed-in account's token as a bearer, over TLS to the
    // gateway's host with the fixed path.
    void gatewayRouteOverTls()
    {
        QString cert, key;
        QVERIFY(test::makeLoopbackCertificate(m_dir.path(), &cert, &key));
        QVERIFY(test::trustCertificate(cert));
        FakeDeepgram fake;
        QVERIFY(fake.listenSecure(cert, key));
        const QString token = test::freshAccountToken();
        QVERIFY(SecretSeal::writeSecret(QStringLiteral("app/accountToken"), token));
        QSettings().setValue(QStringLiteral("app/gatewayOrigin"),
                             QStringLiteral("https://127.0.0.1:%1").arg(fake.port()));
        auto t = makeTranscriber();
        QSignalSpy gaveUp(t.get(), &Transcriber::cloudGaveUp);
        t->start();
        QTRY_VERIFY_WITH_TIMEOUT(t->isSocketOpen(), 8000);
        QCOMPARE(fake.handshakes.size(), 1);
        QCOMPARE(fake.handshakes.first().path, QStringLiteral("/v1/asr/deepgram/stream"));
        QCOMPARE(fake.handshakes.first().authorization, "Bearer " + token.toUtf8());
        QTRY_VERIFY_WITH_TIMEOUT(fake.audioSamples() > 0, 5000);
        QCOMPARE(gaveUp.size(), 0);
        t->stop();
    }

    // Without a key or account, or with a key bound for plain "ws" off this machine, nothing
    // connects and the cloud is reported unreachable.
    void unreachableWithoutSafeCredentials()
    {
        auto t = makeTranscriber();
        QSignalSpy gaveUp(t.get(), &Transcriber::cloudGaveUp);
        t->start();
        QCOMPARE(gaveUp.size(), 1);
        QVERIFY(!t->hasSocket());
        t->stop();

        QVERIFY(SecretSeal::writeSecret(QStringLiteral("detection/deepgramApiKey"),
                                        QStringLiteral("abcd")));
        QSettings().setValue(QStringLiteral("detection/deepgramEndpoint"),
                             QStringLiteral("ws://api.deepgram.com/v1/listen"));
        QTest::ignoreMessage(
                QtWarningMsg,
                "speech: the cloud stream address is not a secure (wss) address; not connecting");
        t->start();
        QCOMPARE(gaveUp.size(), 2);
        QVERIFY(!t->hasSocket());
        t->stop();
    }
};

QTEST_GUILESS_MAIN(TestDeepgramStream)
#include "tst_deepgramstream.moc"
