// The main window's listening against real peers: the test run's PulseAudio with a pipe source
// fed a tone, and a local fake of the cloud speech service. The pill reads LISTENING, and a
// refused cloud carries on on-device.

#include "audio/livelevelmeter.h"
#include "cloud/secretseal.h"
#include "detection/controller/detectioncontroller.h"
#include "shell/detectionmicbanner.h"
#include "shell/shellwindow.h"
#include "speech/transcriber.h"
#include "support/fakedeepgram.h"
#include "support/pulseaudioserver.h"
#include "support/temphome.h"
#include "support/tonefeeder.h"
#include "ui/toasthost.h"

#include <QApplication>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace qiv;
using qiv::test::FakeDeepgram;
using qiv::test::PulseAudioServer;

// Both tests share one tone and one FIFO path, while the pipe source, the feeder and the home are
// made anew in init and taken down in cleanup. A test therefore starts with a source that Qt
// already lists.
class TestListeningPeers : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_fifo;
    QByteArray m_tone;
    // -1 stands for no module loaded, which cleanup relies on when init stopped before the source
    // existed.
    int m_module = -1;
    std::unique_ptr<test::ToneFeeder> m_feeder;
    std::unique_ptr<test::TempHome> m_home;

    bool sourceListed() const
    {
        // Asks Qt for the device list afresh, so that init can poll until a newly loaded source
        // turns up in it.
        const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
        return std::any_of(inputs.begin(), inputs.end(), [](const QAudioDevice &d) {
            return d.id() == QByteArray("qiv_t_shl");
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(PulseAudioServer::isRunning(&why), qPrintable(why));
        // A write to a FIFO whose reader has gone raises SIGPIPE, which by default ends the
        // process; ignored, the write just fails with EPIPE.
        std::signal(SIGPIPE, SIG_IGN);
        // A source left by an interrupted run would carry the same id and satisfy sourceListed
        // before this run's own source is up.
        PulseAudioServer::unloadSourcesNamed(QStringLiteral("qiv_t_shl"));
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        m_fifo = m_dir.filePath(QStringLiteral("mic.fifo"));
        const QString tone = m_dir.filePath(QStringLiteral("tone.raw"));
        QVERIFY(test::soxTone(440, 2.0, tone, true));
        QFile file(tone);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_tone = file.readAll();
    }

    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        m_home->keepServicesLocal();
        QSettings settings;
        settings.setValue(QStringLiteral("update/checkOnLaunch"), false);
        settings.setValue(QStringLiteral("detection/acousticId"), false);
        settings.setValue(QStringLiteral("detection/backend"), QStringLiteral("deepgram"));
        settings.setValue(QStringLiteral("detection/audioInputId"), QStringLiteral("qiv_t_shl"));
        settings.setValue(QStringLiteral("detection/audioInputName"), QStringLiteral("Desk Send"));
        qputenv("QIV_NO_LAUNCH_SHEETS", "1");
        m_module = PulseAudioServer::loadPipeSource(QStringLiteral("qiv_t_shl"), m_fifo);
        QVERIFY(m_module >= 0);
        // Qt's device list may lag behind the server, so the feeder and the window wait until the
        // id appears.
        QTRY_VERIFY(sourceListed());
        m_feeder = std::make_unique<test::ToneFeeder>(m_fifo, m_tone);
    }

    void cleanup()
    {
        // The feeder goes first, while the source on the FIFO is still loaded; the module is
        // unloaded after it.
        m_feeder.reset();
        if (m_module >= 0)
            PulseAudioServer::unloadModule(m_module);
        m_module = -1;
        m_home.reset();
    }

    // Listening through the cloud reads LISTENING with the meter; a stop reads IDLE.
    void listeningThroughTheCloud()
    {
        // Declared before the window, so it is destroyed after it and the peer outlives the
        // window's use of it.
        FakeDeepgram fake;
        QVERIFY(fake.listen());
        QVERIFY(SecretSeal::writeSecret(QStringLiteral("detection/deepgramApiKey"),
                                        QStringLiteral("0a1b2c3d")));
        QSettings().setValue(QStringLiteral("detection/deepgramEndpoint"), fake.url().toString());
        ShellWindow window;
        auto *detection = window.findChild<DetectionController *>();
        auto *pill = window.findChild<QWidget *>(QStringLiteral("ListenPill"));
        auto *banner = window.findChild<DetectionMicBanner *>();
        window.onListenPillClicked();
        QTRY_VERIFY_WITH_TIMEOUT(fake.audioSamples() > 16000, 8000);
        // Refreshes the pill by hand, so the next check does not depend on when the window would
        // do so itself. After the stop there is no such call: the pill must turn to IDLE of its
        // own accord.
        window.updateListenPill();
        QCOMPARE(pill->accessibleName(), u"LISTENING"_qs);
        QVERIFY(!window.levelMeter()->isHidden());
        QVERIFY(banner->isHidden());

        detection->stop();
        QTRY_VERIFY(pill->accessibleName() == u"IDLE"_qs);
        QVERIFY(banner->isHidden());
    }

    // A refused cloud carries on on-device and keeps the cloud for the next start.
    void refusedCloudCarriesOnOnDevice()
    {
        FakeDeepgram fake;
        QVERIFY(fake.listen());
        // Has to be set before the pill is clicked, since the click starts the connection that is
        // to be refused.
        fake.refuseNext();
        QVERIFY(SecretSeal::writeSecret(QStringLiteral("detection/deepgramApiKey"),
                                        QStringLiteral("dead")));
        QSettings().setValue(QStringLiteral("detection/deepgramEndpoint"), fake.url().toString());
        ShellWindow window;
        auto *detection = window.findChild<DetectionController *>();
        window.onListenPillClicked();
        QTRY_COMPARE_WITH_TIMEOUT(
                QString::fromLatin1(detection->transcriber()->metaObject()->className()),
                u"qiv::PocketSphinxTranscriber"_qs, 8000);
        // The stored choice is still the cloud: the fallback swaps the transcriber of this run and
        // leaves the setting alone.
        QCOMPARE(QSettings().value(QStringLiteral("detection/backend")).toString(), u"deepgram"_qs);
        QVERIFY(window.toasts()->messages().contains(
                u"Cloud detection can’t be reached. QIV is detecting on this computer and tries the cloud again next time it opens."_qs));
        detection->stop();
    }
};

QTEST_MAIN(TestListeningPeers)
#include "tst_listeningpeers.moc"
