#include "cloud/secretseal.h"
#include "detection/controller/detectioncontroller.h"
#include "detectionlogtexts.h"
#include "speech/detectioninput.h"
#include "speech/transcriber.h"
#include "support/enginefixture.h"
#include "support/fakedeepgram.h"
#include "support/pulseaudioserver.h"
#include "support/tonefeeder.h"

#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace qiv;
using qiv::test::FakeDeepgram;
using qiv::test::PulseAudioServer;

// Detection listening through the cloud back-end as the settings choose it: the private
// PulseAudio server's pipe source, fed a tone, streamed to the fake of the speech service.
class TestCloudListening : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_module = -1;
    std::unique_ptr<test::ToneFeeder> m_feeder;
    std::unique_ptr<test::EngineFixture> m_fixture;

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(PulseAudioServer::isRunning(&why), qPrintable(why));
        std::signal(SIGPIPE, SIG_IGN);
        PulseAudioServer::unloadSourcesNamed(QStringLiteral("qiv_t_cl"));
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        QVERIFY(m_dir.isValid());
        const QString fifo = m_dir.filePath(QStringLiteral("cl.fifo"));
        m_module = PulseAudioServer::loadPipeSource(QStringLiteral("qiv_t_cl"), fifo);
        QVERIFY(m_module >= 0);
        const auto listed = [] {
            const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
            return std::any_of(inputs.begin(), inputs.end(), [](const QAudioDevice &d) {
                return d.id() == QByteArray("qiv_t_cl");
            });
        };
        QTRY_VERIFY(listed());
        const QString tone = m_dir.filePath(QStringLiteral("tone.raw"));
        QVERIFY(test::soxTone(440, 2.0, tone, true));
        QFile file(tone);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_feeder = std::make_unique<test::ToneFeeder>(fifo, file.readAll());
    }

    void cleanupTestCase()
    {
        m_feeder.reset();
        PulseAudioServer::unloadModule(m_module);
    }

    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        QSettings settings;
        settings.setValue(QStringLiteral("detection/acousticId"), false);
        settings.setValue(QStringLiteral("detection/backend"), QStringLiteral("deepgram"));
        settings.setValue(QStringLiteral("detection/audioInputId"), QStringLiteral("qiv_t_cl"));
    }

    void cleanup() { m_fixture.reset(); }

    // Heard lines reach the controller; the audio reaches its meters; stop ends the stream.
    void listensThroughTheCloud()
    {
        FakeDeepgram fake;
        QVERIFY(fake.listen());
        QVERIFY(SecretSeal::writeSecret(QStringLiteral("detection/deepgramApiKey"),
                                        QStringLiteral("0a1b2c3d")));
        QSettings().setValue(QStringLiteral("detection/deepgramEndpoint"), fake.url().toString());
        DetectionController controller(m_fixture->engine());
        QCOMPARE(QString::fromLatin1(controller.transcriber()->metaObject()->className()),
                 QStringLiteral("qiv::DeepgramTranscriber"));
        QSignalSpy partials(&controller, &DetectionController::transcriptPartial);
        QSignalSpy finals(&controller, &DetectionController::transcriptFinal);
        QSignalSpy unreachable(&controller, &DetectionController::cloudUnreachable);
        controller.start();
        QVERIFY(controller.isListening());
        QTRY_VERIFY_WITH_TIMEOUT(fake.audioSamples() > 16000, 8000);
        QCOMPARE(fake.handshakes.first().authorization, QByteArray("Token 0a1b2c3d"));

        fake.sendText(FakeDeepgram::results(QStringLiteral("amazing"), false));
        fake.sendText(FakeDeepgram::results(QStringLiteral("amazing grace how sweet"), true, 0.5,
                                            2.0));
        QTRY_COMPARE(finals.size(), 1);
        QCOMPARE(partials.first().first().toString(), QStringLiteral("amazing"));
        QCOMPARE(finals.first().first().toString(), QStringLiteral("amazing grace how sweet"));
        QCOMPARE(controller.lineTiming().end, 2.5);
        // Taking the peak resets it: keep the largest one seen.
        float peak = 0;
        QTRY_VERIFY((peak = std::max(peak, controller.takeMeterPeak())) > 0.1f);
        QCOMPARE(unreachable.size(), 0);

        controller.stop();
        QTRY_COMPARE(fake.openConnections(), 0);
        QCOMPARE(fake.textMessages.last(), QStringLiteral("{\"type\":\"CloseStream\"}"));
    }

    // A refused key: the controller reports the cloud unreachable and keeps listening.
    void refusedKeyIsReported()
    {
        FakeDeepgram fake;
        QVERIFY(fake.listen());
        fake.refuseNext();
        QVERIFY(SecretSeal::writeSecret(QStringLiteral("detection/deepgramApiKey"),
                                        QStringLiteral("dead")));
        QSettings().setValue(QStringLiteral("detection/deepgramEndpoint"), fake.url().toString());
        DetectionController controller(m_fixture->engine());
        QSignalSpy unreachable(&controller, &DetectionController::cloudUnreachable);
        controller.start();
        QTRY_COMPARE_WITH_TIMEOUT(unreachable.size(), 1, 5000);
        QVERIFY(controller.isListening());
        float peak = 0;
        QTRY_VERIFY((peak = std::max(peak, controller.takeMeterPeak())) > 0.1f);
        controller.stop();
    }
};

QTEST_MAIN(TestCloudListening)
#include "tst_cloudlistening.moc"
