#include "speech/audiocapture.h"
#include "speech/deepgramtranscriber.h"
#include "speech/detectioninput.h"
#include "speech/systemdefaultinput.h"
#include "speech/transcriberfactory.h"
#include "support/fakeclock.h"
#include "support/pulseaudioserver.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using namespace qiv;
using qiv::test::PulseAudioServer;

namespace {

// Writes a quiet 48 kHz stereo tone into a pipe source every 20 ms while on.
class PipeFeeder : public QObject
{
public:
    explicit PipeFeeder(const QString &fifo)
        : m_fifo(QFile::encodeName(fifo))
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_fd < 0)
                m_fd = ::open(m_fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (m_fd >= 0 && ::write(m_fd, m_block.constData(), size_t(m_block.size())) < 0
                && errno != EAGAIN) {
                ::close(m_fd);
                m_fd = -1;
            }
        });
        m_block = QByteArray(960 * 2 * 2, '\0');
        for (int i = 0; i < m_block.size(); i += 2)
            m_block[i + 1] = char((i / 2) % 40 < 20 ? 0x08 : 0xf8);
    }
    ~PipeFeeder() override { setOn(false); }

    void setOn(bool on)
    {
        if (on) {
            m_timer.start();
        } else {
            m_timer.stop();
            if (m_fd >= 0)
                ::close(m_fd);
            m_fd = -1;
        }
    }

private:
    QByteArray m_fifo;
    QByteArray m_block;
    QTimer m_timer;
    int m_fd = -1;
};

} // namespace

// Input choice and capture supervision against the private PulseAudio server, with virtual
// sources plugged in and out by pactl.
class TestCapture : public QObject
{
    Q_OBJECT

    // Settings of its own: other test programs share the user's settings file.
    test::TempHome m_home;

private:
    QList<int> m_modules;

    int plug(const QString &name, int channels, int rate = 48000)
    {
        const int module = PulseAudioServer::loadNullSource(name, channels, rate);
        if (module >= 0)
            m_modules.append(module);
        return module;
    }

    int plug(const QString &name, const QString &fifo)
    {
        const int module = PulseAudioServer::loadPipeSource(name, fifo);
        if (module >= 0)
            m_modules.append(module);
        return module;
    }

    void unplug(int module)
    {
        PulseAudioServer::unloadModule(module);
        m_modules.removeAll(module);
    }

    static bool listed(const QString &id)
    {
        const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
        return std::any_of(inputs.begin(), inputs.end(),
                           [&](const QAudioDevice &d) { return d.id() == id.toUtf8(); });
    }

    static void chooseInput(const QString &id, const QVariantMap &channels = {})
    {
        QSettings settings;
        settings.setValue(QStringLiteral("detection/audioInputId"), id);
        settings.setValue(QStringLiteral("detection/inputChannelsByDevice"), channels);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(PulseAudioServer::isRunning(&why), qPrintable(why));
        std::signal(SIGPIPE, SIG_IGN); // the feeder writes into pipes whose source is unplugged
        PulseAudioServer::unloadSourcesNamed(QStringLiteral("qiv_t_"));
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        QSettings().clear();
        QVERIFY2(!QMediaDevices::defaultAudioInput().isNull(),
                 "the sound server has no default source");
    }

    void cleanupTestCase()
    {
        for (int module : std::as_const(m_modules))
            PulseAudioServer::unloadModule(module);
        QSettings().clear();
    }

    void choosesTheInputAndItsChannels()
    {
        QVERIFY(plug(QStringLiteral("qiv_t_two"), 2) >= 0);
        QVERIFY(plug(QStringLiteral("qiv_t_four"), 4) >= 0);
        QTRY_VERIFY(listed(QStringLiteral("qiv_t_two")) && listed(QStringLiteral("qiv_t_four")));
        const QAudioDevice defaultInput = systemDefaultAudioInput();

        bool fallback = true;
        chooseInput(QStringLiteral("qiv_t_two"));
        QCOMPARE(chooseDetectionInput(&fallback).id(), QByteArray("qiv_t_two"));
        QVERIFY(!fallback);

        chooseInput(QString());
        QCOMPARE(chooseDetectionInput(&fallback).id(), defaultInput.id());
        QVERIFY(!fallback);

        chooseInput(QStringLiteral("qiv_t_gone"),
                    {{QStringLiteral("qiv_t_gone"), QStringLiteral("2")}});
        // The warning names the inputs there are.
        QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression(
                        QStringLiteral("^detection: preferred input qiv_t_gone is not connected -- "
                                       "using the system default ")
                        + QRegularExpression::escape(defaultInput.description())
                        + QStringLiteral(" \\(inputs: .*qiv_t_two.* \\)$")));
        const QAudioDevice chosen = chooseDetectionInput(&fallback);
        QCOMPARE(chosen.id(), defaultInput.id());
        QVERIFY(fallback);
        // The missing device's channel choice never applies to the fallback.
        CaptureSpec spec = chooseCaptureFormat(chosen, true, true);
        QVERIFY(spec.channels.isEmpty());
        QCOMPARE(spec.format.channelCount(), 1);

        chooseInput(QStringLiteral("qiv_t_two"),
                    {{QStringLiteral("qiv_t_two"), QStringLiteral("1,2")}});
        spec = chooseCaptureFormat(chooseDetectionInput(), false, true);
        QCOMPARE(spec.format.channelCount(), 1);
        QCOMPARE(spec.format.sampleRate(), 16000);
        QCOMPARE(spec.format.sampleFormat(), QAudioFormat::Float);
        QVERIFY(spec.channels.isEmpty());

        chooseInput(QStringLiteral("qiv_t_two"),
                    {{QStringLiteral("qiv_t_two"), QStringLiteral("3")}});
        QTest::ignoreMessage(
                QtWarningMsg,
                "detection: chosen inputs 3 not on this 2 -channel input -- summing all");
        spec = chooseCaptureFormat(chooseDetectionInput(), false, true);
        QCOMPARE(spec.format.channelCount(), 1);
        QVERIFY(spec.channels.isEmpty());

        chooseInput(QStringLiteral("qiv_t_four"),
                    {{QStringLiteral("qiv_t_four"), QStringLiteral("2")}});
        const QAudioDevice four = chooseDetectionInput();
        QCOMPARE(deviceChannelCount(four), 4);
        spec = chooseCaptureFormat(four, false, true);
        QCOMPARE(spec.format.channelCount(), 4);
        QCOMPARE(spec.channels, QList<int>({1}));
        // Without following the choice (spoken commands), the device is opened mono.
        spec = chooseCaptureFormat(four, false, false);
        QCOMPARE(spec.format.channelCount(), 1);
        QVERIFY(spec.channels.isEmpty());
    }

    // With no input chosen, detection records from the sound server's default source, which
    // need not be the first one listed: here a silent source stands first and the default is a
    // source that hears a tone.
    void noChoiceListensToTheSystemDefault()
    {
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/qiv-capture-XXXXXX"));
        QVERIFY(plug(QStringLiteral("qiv_t_silent"), 2) >= 0);
        const QString fifo = dir.filePath(QStringLiteral("voice.fifo"));
        QVERIFY(plug(QStringLiteral("qiv_t_voice"), fifo) >= 0);
        QTRY_VERIFY(listed(QStringLiteral("qiv_t_silent")) && listed(QStringLiteral("qiv_t_voice")));
        const QString before = PulseAudioServer::pactl({QStringLiteral("get-default-source")}).trimmed();
        const auto restore = qScopeGuard([before] {
            PulseAudioServer::pactl({QStringLiteral("set-default-source"),
                                     before.isEmpty() ? QStringLiteral("qiv_test_mic") : before});
        });
        QVERIFY(!PulseAudioServer::pactl({QStringLiteral("set-default-source"),
                                          QStringLiteral("qiv_t_voice")})
                         .isNull());
        QCOMPARE(systemDefaultSourceName(), QByteArray("qiv_t_voice"));
        chooseInput(QString());
        bool fallback = true;
        QCOMPARE(chooseDetectionInput(&fallback).id(), QByteArray("qiv_t_voice"));
        QVERIFY(!fallback);
        QVERIFY2(detectionInputDescription().startsWith(
                         QStringLiteral("the system's default input \u201c")),
                 qPrintable(detectionInputDescription()));
        QVERIFY(detectionInputDescription().endsWith(QStringLiteral("(qiv_t_voice)")));

        PipeFeeder feeder(fifo);
        feeder.setOn(true);
        AudioCapture capture(true);
        QSignalSpy audio(&capture, &AudioCapture::audioReady);
        QVERIFY(capture.start());
        QCOMPARE(capture.deviceId(), QByteArray("qiv_t_voice"));
        QTRY_VERIFY_WITH_TIMEOUT(audio.count() > 3, 5000);
        capture.stop();

        // The default moved: the next start follows it. A choice that is gone names both.
        PulseAudioServer::pactl({QStringLiteral("set-default-source"), QStringLiteral("qiv_t_silent")});
        QCOMPARE(chooseDetectionInput().id(), QByteArray("qiv_t_silent"));
        chooseInput(QStringLiteral("qiv_t_gone"));
        QCOMPARE(detectionInputDescription().section(u';', 1),
                 QStringLiteral(" the chosen input qiv_t_gone is not connected"));
        chooseInput(QStringLiteral("qiv_t_voice"));
        QVERIFY(detectionInputDescription().startsWith(QStringLiteral("the chosen input")));
    }

    void supervisesTheChosenInput()
    {
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/qiv-capture-XXXXXX")); // no spaces
        const QString fifo = dir.filePath(QStringLiteral("mic.fifo"));
        const int module = plug(QStringLiteral("qiv_t_mic"), fifo);
        QVERIFY(module >= 0);
        QTRY_VERIFY(listed(QStringLiteral("qiv_t_mic")));
        chooseInput(QStringLiteral("qiv_t_mic"));
        const QByteArray defaultId = QMediaDevices::defaultAudioInput().id();
        PipeFeeder feeder(fifo);
        feeder.setOn(true);

        // The watch and the look at the inputs run on a clock that moves on while the test waits
        // for them, half a second at a time.
        test::FakeClock clock; // outlives the capture
        AudioCapture capture(true);
        capture.setClock(clock);
        QSignalSpy audio(&capture, &AudioCapture::audioReady);
        QSignalSpy lost(&capture, &AudioCapture::captureLost);
        QSignalSpy recovered(&capture, &AudioCapture::captureRecovered);
        QVERIFY(capture.start());
        QVERIFY(capture.hasSource());
        QCOMPARE(capture.deviceId(), QByteArray("qiv_t_mic"));
        QVERIFY(!capture.isOnFallbackInput());
        QTRY_VERIFY_WITH_TIMEOUT(audio.count() > 3, 5000);
        QCOMPARE(capture.format().sampleRate, 16000);
        QVERIFY(capture.watch()->isHearingAudio());

        // Audio stops: lost after eight seconds of silence, then rebuilt and retried.
        feeder.setOn(false);
        const quint64 opened = capture.captureNumber();
        QTRY_COMPARE_WITH_TIMEOUT((clock.advance(500), lost.count()), 1, 15000);
        const QString why = lost.first().first().toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^no audio from the input for (8|9|10)s$"))
                         .match(why)
                         .hasMatch(),
                 qPrintable(why));
        QTRY_VERIFY_WITH_TIMEOUT((clock.advance(500), capture.captureNumber() >= opened + 2),
                                 20000); // rebuild, retry
        QCOMPARE(lost.count(), 1);
        QCOMPARE(recovered.count(), 0);
        feeder.setOn(true);
        QTRY_COMPARE_WITH_TIMEOUT(recovered.count(), 1, 15000);
        QCOMPARE(capture.deviceId(), QByteArray("qiv_t_mic"));

        // Unplugged: the devices settle and the capture moves to the system default input.
        // PulseAudio normally carries the stream over at once, so audio never stops and nothing
        // is reported lost; should it end the stream instead, the loss is reported and the
        // fallback's audio recovers it.
        feeder.setOn(false);
        unplug(module);
        QTRY_VERIFY_WITH_TIMEOUT((clock.advance(500), capture.isOnFallbackInput()), 30000);
        QCOMPARE(capture.deviceId(), defaultId);
        const int audioOnFallback = audio.count();
        QTRY_VERIFY_WITH_TIMEOUT(audio.count() > audioOnFallback + 3, 5000);
        QTRY_VERIFY(!capture.watch()->isLost());
        QCOMPARE(recovered.count(), lost.count());
        const int lostBeforeReplug = lost.count();

        // Plugged back in: the devices settle and the capture returns to the chosen input,
        // announcing the recovery with its first audio.
        QVERIFY(plug(QStringLiteral("qiv_t_mic"), fifo) >= 0);
        feeder.setOn(true);
        // The fake clock runs here only a little ahead of the audio, which comes in real time:
        // at ten times its speed, the half second the reopened input takes to deliver read as
        // eight seconds of silence, a loss no real clock would see.
        QTRY_VERIFY_WITH_TIMEOUT((clock.advance(100), !capture.isOnFallbackInput()), 30000);
        QCOMPARE(capture.deviceId(), QByteArray("qiv_t_mic"));
        QTRY_COMPARE_WITH_TIMEOUT(recovered.count(), lostBeforeReplug + 1, 5000);
        QCOMPARE(lost.count(), lostBeforeReplug);

        // A new channel choice reopens the capture at the next delivery.
        const quint64 beforeChoice = capture.captureNumber();
        chooseInput(QStringLiteral("qiv_t_mic"),
                    {{QStringLiteral("qiv_t_mic"), QStringLiteral("2")}});
        ++detectionInputsGeneration;
        QTRY_COMPARE_WITH_TIMEOUT(capture.captureNumber(), beforeChoice + 1, 5000);
        QCOMPARE(capture.format().channelCount, 2);
        QCOMPARE(capture.format().channels, QList<int>({1}));
        // Nothing reopens it again, on the clock or with the deliveries that follow.
        clock.advance(2000);
        const int afterChoice = audio.count();
        QTRY_VERIFY(audio.count() > afterChoice + 3);
        QCOMPARE(capture.captureNumber(), beforeChoice + 1);

        capture.stop();
        QVERIFY(!capture.isRunning());
        QVERIFY(!capture.hasSource());
        QTest::qWait(200);
        const int afterStop = audio.count();
        QTest::qWait(500);
        QCOMPARE(audio.count(), afterStop);
        QCOMPARE(lost.count(), lostBeforeReplug);
    }

    // The cloud back-end captures the chosen input as 16 kHz mono even from a 48 kHz stereo
    // device; without a key or a signed-in account it reports at once that the cloud cannot
    // be reached, and keeps capturing.
    void cloudBackendCaptures()
    {
        if (!listed(QStringLiteral("qiv_t_two"))) {
            QVERIFY(plug(QStringLiteral("qiv_t_two"), 2) >= 0);
            QTRY_VERIFY(listed(QStringLiteral("qiv_t_two")));
        }
        chooseInput(QStringLiteral("qiv_t_two"),
                    {{QStringLiteral("qiv_t_two"), QStringLiteral("1")}});
        QSettings().setValue(QStringLiteral("detection/backend"), QStringLiteral("deepgram"));
        std::unique_ptr<Transcriber> t = makeTranscriberForBackend();
        QSignalSpy gaveUp(t.get(), &Transcriber::cloudGaveUp);
        size_t samples = 0;
        int deliveries = 0;
        connect(t.get(), &Transcriber::audioCaptured, this, [&](const std::vector<float> &s) {
            samples += s.size();
            ++deliveries;
        });
        t->start();
        QVERIFY(t->isRunning());
        QCOMPARE(gaveUp.count(), 1);
        QVERIFY(!t->isOnFallbackInput());
        QTRY_VERIFY_WITH_TIMEOUT(samples > 16000 && deliveries > 1, 8000);
        t->stop();
        QVERIFY(!t->isRunning());
    }
};

QTEST_GUILESS_MAIN(TestCapture)
#include "tst_capture.moc"
