/*
 * Plays two tones of different pitch through the real audio path and measures both in what a fake
 * NDI runtime receives. The 440 Hz cue is played by the audio engine, and the 1000 Hz microphone
 * tone enters through a PulseAudio pipe source fed from a FIFO. The program mix joins them and the
 * screen feed publisher hands the result to its sink. Settings, the sound source and the screen
 * model must be ready before routing starts the mix. Removing the last feed must stop it again.
 */
#include "audio/audioengine.h"
#include "audio/programaudiomix.h"
#include "engine/revozoruvengine.h"
#include "outputs/screenndioutputs.h"
#include "support/enginefixture.h"
#include "support/fakendiruntime.h"
#include "support/pulseaudioserver.h"
#include "support/temphome.h"
#include "support/tonefeeder.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <csignal>
#include <memory>
#include <vector>

using namespace qiv;
using qiv::test::PulseAudioServer;

namespace {

const QString fakePath = QString::fromUtf8(QIV_FAKE_NDI);

} // namespace

// End to end: a cue tone on front of house and a pipe-source microphone tone reach an NDI screen
// feed's audio through the program mix, at 48 kHz.
class TestNdiProgramAudio : public QObject
{
    Q_OBJECT

    test::FakeNdiRuntime m_fake;
    std::unique_ptr<test::TempHome> m_home;
    QTemporaryDir m_dir;
    // Index of the loaded PulseAudio module, or -1 while none has been requested, which makes the
    // cleanup skip the unload.
    int m_module = -1;

    // Returns the power at two frequencies, taken from one snapshot so that both describe the same
    // stretch of sound. 24000 samples are half a second at 48 kHz, which holds 220 whole cycles of
    // 440 Hz and 500 of 1000 Hz. Until that much has arrived it reports zeros, and the polling
    // callers try again.
    std::pair<double, double> heard(double first, double second)
    {
        const FakeNdiStats s = m_fake.stats();
        if (s.audioTailCount < 24000)
            return {0, 0};
        return {test::goertzelPower(s.audioTail, 24000, first),
                test::goertzelPower(s.audioTail, 24000, second)};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(PulseAudioServer::isRunning(&why), qPrintable(why));
        // Writing to a FIFO whose reader has gone raises SIGPIPE, which would end the process by
        // default. Ignored, the write fails with an error instead.
        std::signal(SIGPIPE, SIG_IGN);
        QVERIFY2(m_fake.load(fakePath), qPrintable(m_fake.errorString()));
        qputenv("QIV_NDI_DLL", fakePath.toUtf8());
        // Clears sources that an aborted earlier run left loaded. The prefix matches the
        // qiv_pn_mic source made below.
        PulseAudioServer::unloadSourcesNamed(QStringLiteral("qiv_pn_"));
        // A default-constructed QSettings finds its store through these two names, so they are set
        // before the first one is used.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        m_home = std::make_unique<test::TempHome>();
    }

    void cleanupTestCase()
    {
        if (m_module >= 0)
            PulseAudioServer::unloadModule(m_module);
        m_home.reset();
    }

    void cueAndMicrophoneReachTheFeed()
    {
        // First, as it sets up its own settings store.
        test::EngineFixture fixture;
        const QString fifo = m_dir.filePath(QStringLiteral("mic.fifo"));
        const QString raw = m_dir.filePath(QStringLiteral("mic.raw"));
        const QString cue = m_dir.filePath(QStringLiteral("cue.wav"));
        // The microphone tone is headerless because the pipe source reads bare samples; the cue is
        // a WAV file for the player.
        QVERIFY(test::soxTone(1000, 1, raw, true));
        QVERIFY(test::soxTone(440, 30, cue, false));
        QFile rawFile(raw);
        QVERIFY(rawFile.open(QIODevice::ReadOnly));
        // pactl prints the new module's index. Text that is no number converts to 0, which the
        // check below rejects. Format, channels and rate must suit the raw tone, since the pipe
        // carries no header to tell them.
        m_module = PulseAudioServer::pactl(
                           {QStringLiteral("load-module"), QStringLiteral("module-pipe-source"),
                            QStringLiteral("source_name=qiv_pn_mic"), QStringLiteral("file=") + fifo,
                            QStringLiteral("format=s16le"), QStringLiteral("channels=2"),
                            QStringLiteral("rate=48000"),
                            QStringLiteral("source_properties='device.description=\"Microphone (Desk Audio)\"'")})
                           .trimmed()
                           .toInt();
        QVERIFY(m_module > 0);
        // Started after the module is loaded, because the pipe source creates the FIFO.
        test::ToneFeeder feeder(fifo, rawFile.readAll());
        QSettings().setValue(QStringLiteral("stream/micId"), QStringLiteral("qiv_pn_mic"));
        QSettings().setValue(QStringLiteral("stream/mic/highPassOn"), false);
        // The new source takes a while to appear in Qt's device list, and routing must not start
        // before it does. The lambda is called inside the macro, so every retry reads a fresh
        // list.
        QTRY_VERIFY([] {
            const auto inputs = QMediaDevices::audioInputs();
            return std::any_of(inputs.begin(), inputs.end(),
                               [](const QAudioDevice &d) { return d.id() == "qiv_pn_mic"; });
        }());

        // One NDI screen feed that sends audio, published as the main window does.
        RevozoruvEngine *engine = fixture.engine();
        Screen screen;
        screen.id = QStringLiteral("aud");
        screen.outputAssignments = {{QStringLiteral("feed"), OutputGroup()}};
        Output output;
        output.id = output.name = QStringLiteral("feed");
        output.kind = OutputKind::ndi;
        output.enabled = true;
        output.sendsAudio = true;
        engine->lookModel().screenModel().screens = {screen};
        engine->lookModel().screenModel().outputs = {output};
        ProgramAudioMix *mix = ProgramAudioMix::instance();
        ScreenNdiOutputs feeds(engine);
        // Must be assigned before routeProgramAudio is called, as that is how the publisher gets
        // the mix.
        feeds.programAudioRouting = mix;
        // Expected messages are registered before the call that logs them, and Qt Test fails the
        // test if one never comes. The pattern escapes the parentheses in the device description.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral(
                                                "^program audio: input Microphone \\(Desk Audio\\) 48000 Hz 2 ch$")));
        QTest::ignoreMessage(QtInfoMsg, "program audio: started (qiv on , input on , delay 0 ms, "
                                        "feedback none )");
        QTest::ignoreMessage(QtInfoMsg, "publisher: program audio on 1 screen feed(s)");
        feeds.routeProgramAudio();
        QVERIFY(mix->isRunning());
        AudioEngine::instance()->playFile(QUrl::fromLocalFile(cue));

        // The null sink pulls front of house in bursts, which the own-sound queue partly cuts, so
        // the cue tone is present but not pure.
        QTRY_VERIFY_WITH_TIMEOUT(heard(440, 1000).first > 0.1 && heard(440, 1000).second > 0.1,
                                 15000);
        const FakeNdiStats s = m_fake.stats();
        QCOMPARE(s.lastAudioRate, 48000);
        QCOMPARE(s.lastAudioChannels, 2);
        QCOMPARE(s.lastAudioSamples, 480);

        // Input off drops the microphone; the cue stays.
        mix->updateSettings([](ProgramAudioSettings &p) { p.inputOn = false; });
        // The microphone must fall to a tenth of the level it passed before, while the cue still
        // has to be heard, so plain silence can't pass. Polling allows the half-second window to
        // fill with sound from after the change.
        QTRY_VERIFY_WITH_TIMEOUT(heard(440, 1000).second < 0.01 && heard(440, 1000).first > 0.1,
                                 10000);

        AudioEngine::instance()->stop();
        // The last feed gone stops the mix.
        QTest::ignoreMessage(QtInfoMsg, "program audio: stopped");
        QTest::ignoreMessage(QtInfoMsg, "publisher: program audio on 0 screen feed(s)");
        // The feeds react to the signal and not to the edit, so the lists are emptied first. The
        // mix must have stopped by the time the emit returns.
        engine->lookModel().screenModel().screens.clear();
        engine->lookModel().screenModel().outputs.clear();
        Q_EMIT engine->lookModel().screensChanged();
        QVERIFY(!mix->isRunning());
    }
};

QTEST_MAIN(TestNdiProgramAudio)
#include "tst_ndiprogramaudio.moc"
