#include "audio/audioengine.h"
#include "audio/programaudiomix.h"
#include "outputs/ndisink.h"
#include "support/fakendiruntime.h"
#include "support/pulseaudioserver.h"
#include "support/temphome.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace qiv;
using qiv::test::PulseAudioServer;

namespace {

const QString fakePath = QString::fromUtf8(QIV_FAKE_NDI);

// A sine made by sox: a WAV file, or raw s16le stereo.
bool soxTone(int hz, double seconds, const QString &output, bool raw)
{
    QStringList arguments{QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
                          QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"),
                          QStringLiteral("16"), QStringLiteral("-e"), QStringLiteral("signed")};
    if (raw)
        arguments << QStringLiteral("-t") << QStringLiteral("raw");
    arguments << output << QStringLiteral("synth") << QString::number(seconds)
              << QStringLiteral("sine") << QString::number(hz) << QStringLiteral("vol")
              << QStringLiteral("0.4");
    QProcess p;
    p.start(QStringLiteral("sox"), arguments);
    return p.waitForFinished(20000) && p.exitCode() == 0;
}

// Loops s16le stereo bytes into a pipe source, 20 ms every 20 ms.
class PipeFeeder : public QObject
{
public:
    PipeFeeder(const QString &fifo, QByteArray pcm)
        : m_fifo(QFile::encodeName(fifo))
        , m_pcm(std::move(pcm))
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_fd < 0)
                m_fd = ::open(m_fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            const qsizetype chunk = 960 * 4;
            if (m_at + chunk > m_pcm.size())
                m_at = 0;
            if (m_fd >= 0 && ::write(m_fd, m_pcm.constData() + m_at, size_t(chunk)) < 0
                && errno != EAGAIN) {
                ::close(m_fd);
                m_fd = -1;
            }
            m_at += chunk;
        });
        m_timer.start();
    }
    ~PipeFeeder() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

private:
    QByteArray m_fifo;
    QByteArray m_pcm;
    qsizetype m_at = 0;
    QTimer m_timer;
    int m_fd = -1;
};

// Relative power of one frequency in a stretch.
double goertzel(const float *s, int count, double hz)
{
    const double w = 2 * std::numbers::pi * hz / 48000;
    const double c = 2 * std::cos(w);
    double a = 0, b = 0, energy = 0;
    for (int i = 0; i < count; ++i) {
        const double y = s[i] + c * a - b;
        b = a;
        a = y;
        energy += double(s[i]) * s[i];
    }
    return energy > 0 ? (a * a + b * b - c * a * b) / (energy * count / 2) : 0;
}

} // namespace

// End to end: a cue tone on front of house and a pipe-source microphone tone reach an NDI screen
// feed's audio through the program mix, at 48 kHz.
class TestNdiProgramAudio : public QObject
{
    Q_OBJECT

    test::FakeNdiRuntime m_fake;
    std::unique_ptr<test::TempHome> m_home;
    QTemporaryDir m_dir;
    int m_module = -1;

    std::pair<double, double> heard(double first, double second)
    {
        const FakeNdiStats s = m_fake.stats();
        if (s.audioTailCount < 24000)
            return {0, 0};
        return {goertzel(s.audioTail, 24000, first), goertzel(s.audioTail, 24000, second)};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(PulseAudioServer::isRunning(&why), qPrintable(why));
        std::signal(SIGPIPE, SIG_IGN);
        QVERIFY2(m_fake.load(fakePath), qPrintable(m_fake.errorString()));
        qputenv("QIV_NDI_DLL", fakePath.toUtf8());
        PulseAudioServer::unloadSourcesNamed(QStringLiteral("qiv_pn_"));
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
        const QString fifo = m_dir.filePath(QStringLiteral("mic.fifo"));
        const QString raw = m_dir.filePath(QStringLiteral("mic.raw"));
        const QString cue = m_dir.filePath(QStringLiteral("cue.wav"));
        QVERIFY(soxTone(1000, 1, raw, true));
        QVERIFY(soxTone(440, 30, cue, false));
        QFile rawFile(raw);
        QVERIFY(rawFile.open(QIODevice::ReadOnly));
        m_module = PulseAudioServer::pactl(
                           {QStringLiteral("load-module"), QStringLiteral("module-pipe-source"),
                            QStringLiteral("source_name=qiv_pn_mic"), QStringLiteral("file=") + fifo,
                            QStringLiteral("format=s16le"), QStringLiteral("channels=2"),
                            QStringLiteral("rate=48000"),
                            QStringLiteral("source_properties='device.description=\"Microphone (Desk Audio)\"'")})
                           .trimmed()
                           .toInt();
        QVERIFY(m_module > 0);
        PipeFeeder feeder(fifo, rawFile.readAll());
        QSettings().setValue(QStringLiteral("stream/micId"), QStringLiteral("qiv_pn_mic"));
        QSettings().setValue(QStringLiteral("stream/mic/highPassOn"), false);
        QTRY_VERIFY([] {
            const auto inputs = QMediaDevices::audioInputs();
            return std::any_of(inputs.begin(), inputs.end(),
                               [](const QAudioDevice &d) { return d.id() == "qiv_pn_mic"; });
        }());

        ProgramAudioMix *mix = ProgramAudioMix::instance();
        NdiSink sink;
        QVERIFY(sink.start(QStringLiteral("Feed")));
        mix->setOutput("screen:feed", sink.programAudio(), ProgramAudioRouting::immediate);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral(
                                                "^program audio: input Microphone \\(Desk Audio\\) 48000 Hz 2 ch$")));
        QTest::ignoreMessage(QtInfoMsg, "program audio: started (qiv on , input on , delay 0 ms, "
                                        "feedback none )");
        mix->setConsumer("screen-feeds", true);
        AudioEngine::instance()->playFile(QUrl::fromLocalFile(cue));

        QTRY_VERIFY_WITH_TIMEOUT(heard(440, 1000).first > 0.2 && heard(440, 1000).second > 0.2,
                                 15000);
        const FakeNdiStats s = m_fake.stats();
        QCOMPARE(s.lastAudioRate, 48000);
        QCOMPARE(s.lastAudioChannels, 2);
        QCOMPARE(s.lastAudioSamples, 480);

        // Input off drops the microphone; the cue stays.
        mix->updateSettings([](ProgramAudioSettings &p) { p.inputOn = false; });
        QTRY_VERIFY_WITH_TIMEOUT(heard(440, 1000).second < 0.01, 5000);
        QVERIFY(heard(440, 1000).first > 0.5);

        AudioEngine::instance()->stop();
        QTest::ignoreMessage(QtInfoMsg, "program audio: stopped");
        mix->setConsumer("screen-feeds", false);
        mix->setOutput("screen:feed", nullptr, 0);
        sink.stop();
    }
};

QTEST_MAIN(TestNdiProgramAudio)
#include "tst_ndiprogramaudio.moc"
