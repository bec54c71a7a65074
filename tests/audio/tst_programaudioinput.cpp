#include "audio/audiorouter.h"
#include "audio/programaudiomix.h"
#include "support/pulseaudioserver.h"
#include "support/temphome.h"
#include "support/tonefeeder.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <unistd.h>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

using namespace qiv;
using qiv::test::PulseAudioServer;

namespace {

struct Capture : ProgramAudioOutput
{
    std::mutex lock;
    std::vector<float> left;
    void pushProgramAudio(const float *l, const float *, int frames) override
    {
        std::lock_guard guard(lock);
        left.insert(left.end(), l, l + frames);
    }
    bool wantsProgramTracks() override { return false; }
    void pushProgramTracks(const float *, const float *, const float *, const float *, int) override
    {
    }
    size_t size()
    {
        std::lock_guard guard(lock);
        return left.size();
    }
    std::vector<float> copy()
    {
        std::lock_guard guard(lock);
        return left;
    }
};

bool listed(const QByteArray &id)
{
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    return std::any_of(inputs.begin(), inputs.end(), [&](const QAudioDevice &d) { return d.id() == id; });
}

} // namespace

// The program mix's audio input against the private PulseAudio server: pipe sources named like
// real devices, fed with sox tones, and null sinks as front of house.
class TestProgramAudioInput : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TempHome> m_home;
    QTemporaryDir m_dir;
    QList<int> m_modules;

    int load(const QStringList &arguments)
    {
        bool ok = false;
        const int index = PulseAudioServer::pactl(arguments).trimmed().toInt(&ok);
        if (ok)
            m_modules.append(index);
        return ok ? index : -1;
    }

    int pipeSource(const QString &name, const QString &description, const QString &fifo)
    {
        return load({QStringLiteral("load-module"), QStringLiteral("module-pipe-source"),
                     QStringLiteral("source_name=") + name, QStringLiteral("file=") + fifo,
                     QStringLiteral("format=s16le"), QStringLiteral("channels=2"),
                     QStringLiteral("rate=48000"),
                     QStringLiteral("source_properties='device.description=\"%1\"'").arg(description)});
    }

    int nullSink(const QString &name, const QString &description)
    {
        return load({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                     QStringLiteral("sink_name=") + name,
                     QStringLiteral("sink_properties='device.description=\"%1\"'").arg(description)});
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(PulseAudioServer::isRunning(&why), qPrintable(why));
        std::signal(SIGPIPE, SIG_IGN);
        PulseAudioServer::unloadSourcesNamed(QStringLiteral("qiv_pm_"));
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        m_home = std::make_unique<test::TempHome>();
        QSettings().setValue(QStringLiteral("stream/mic/highPassOn"), false);
    }

    void cleanupTestCase()
    {
        for (int module : std::as_const(m_modules))
            PulseAudioServer::unloadModule(module);
        m_home.reset();
    }

    void microphoneToneReachesTheMix()
    {
        const QString fifo = m_dir.filePath(QStringLiteral("desk.fifo"));
        QVERIFY(pipeSource(QStringLiteral("qiv_pm_desk"), QStringLiteral("Microphone (Desk Audio)"),
                           fifo)
                >= 0);
        QTRY_VERIFY(listed("qiv_pm_desk"));
        const QString raw = m_dir.filePath(QStringLiteral("desk.raw"));
        QVERIFY(test::soxTone(1000, 1, raw, true));
        QFile rawFile(raw);
        QVERIFY(rawFile.open(QIODevice::ReadOnly));
        test::ToneFeeder feeder(fifo, rawFile.readAll());
        QSettings().setValue(QStringLiteral("stream/micId"), QStringLiteral("qiv_pm_desk"));

        ProgramAudioMix mix;
        QCOMPARE(mix.inputName(), QStringLiteral("Microphone (Desk Audio)"));
        auto capture = std::make_shared<Capture>();
        mix.setOutput("out", capture, ProgramAudioRouting::immediate);
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression(QStringLiteral(
                                     "^program audio: input Microphone \\(Desk Audio\\) \\d+ Hz 2 ch$")));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^program audio: started ")));
        QSignalSpy input(&mix, &ProgramAudioMix::inputChanged);
        mix.setMicrophone(QStringLiteral("qiv_pm_desk")); // already chosen: nothing
        QCOMPARE(input.count(), 0);
        mix.setConsumer("test", true);
        QVERIFY(mix.isInputOpen());
        QCOMPARE(input.count(), 1);
        // Wait for a second of mix with the tone in it.
        QTRY_VERIFY_WITH_TIMEOUT(capture->size() > 48000 * 2, 10000);
        const auto heard = [&] {
            const std::vector<float> s = capture->copy();
            const size_t n = 24000;
            const float *tail = s.data() + s.size() - n;
            return std::pair{test::goertzelPower(tail, int(n), 1000),
                             test::goertzelPower(tail, int(n), 700)};
        };
        QTRY_VERIFY2_WITH_TIMEOUT(heard().first > 0.5, qPrintable(QStringLiteral("%1 %2 %3").arg(heard().first).arg(heard().second).arg(capture->copy().back())), 15000);
        QVERIFY(heard().second < 0.01);

        // Input off drops the microphone.
        mix.updateSettings([](ProgramAudioSettings &s) { s.inputOn = false; });
        QVERIFY(!mix.isInputOpen());
        const size_t mark = capture->size();
        QTRY_VERIFY_WITH_TIMEOUT(capture->size() > mark + 24000, 5000);
        {
            const std::vector<float> s = capture->copy();
            for (size_t i = mark + 480; i < s.size(); ++i)
                QCOMPARE(s[i], 0.0f);
        }
        // And back on reopens it.
        mix.updateSettings([](ProgramAudioSettings &s) { s.inputOn = true; });
        QVERIFY(mix.isInputOpen());
        QTRY_VERIFY_WITH_TIMEOUT(heard().first > 0.5, 15000);
        QTest::ignoreMessage(QtInfoMsg, "program audio: stopped");
        mix.setConsumer("test", false);
        QVERIFY(!mix.isInputOpen());
        mix.setOutput("out", nullptr, 0);
    }

    // An input that delivers two seconds at a time (a network or virtual device) is heard
    // from its first block on, not from the second, two seconds later.
    void bigBlocksStartWithTheFirst()
    {
        const QString fifo = m_dir.filePath(QStringLiteral("blocks.fifo"));
        QVERIFY(pipeSource(QStringLiteral("qiv_pm_blocks"), QStringLiteral("Network (Blocks)"),
                           fifo)
                >= 0);
        QTRY_VERIFY(listed("qiv_pm_blocks"));
        const QString raw = m_dir.filePath(QStringLiteral("blocks.raw"));
        QVERIFY(test::soxTone(1000, 2, raw, true));
        QFile rawFile(raw);
        QVERIFY(rawFile.open(QIODevice::ReadOnly));
        const QByteArray block = rawFile.readAll();
        QCOMPARE(block.size(), 2 * 48000 * 4);
        QSettings().setValue(QStringLiteral("stream/micId"), QStringLiteral("qiv_pm_blocks"));

        ProgramAudioMix mix;
        auto capture = std::make_shared<Capture>();
        mix.setOutput("out", capture, ProgramAudioRouting::immediate);
        mix.setConsumer("test", true);
        QVERIFY(mix.isInputOpen());
        QTest::qWait(500);
        std::optional<std::chrono::steady_clock::time_point> first;
        std::chrono::steady_clock::time_point heardAt;
        {
            test::BlockFeeder feeder(fifo, block);
            const auto heard = [&] {
                const std::vector<float> s = capture->copy();
                return std::any_of(s.begin(), s.end(), [](float x) { return std::abs(x) > 0.05f; });
            };
            QTRY_VERIFY_WITH_TIMEOUT(heard(), 8000);
            heardAt = std::chrono::steady_clock::now();
            first = feeder.firstDelivered();
        }
        QVERIFY(first);
        const qint64 after
                = std::chrono::duration_cast<std::chrono::milliseconds>(heardAt - *first).count();
        QVERIFY2(after < 1500, qPrintable(QStringLiteral("first sound %1 ms after the first block")
                                                  .arg(after)));
        QTest::ignoreMessage(QtInfoMsg, "program audio: stopped");
        mix.setConsumer("test", false);
        mix.setOutput("out", nullptr, 0);
    }

    void loopbackOfFrontOfHouseDropsTheOwnSound()
    {
        QVERIFY(nullSink(QStringLiteral("qiv_pm_cable"), QStringLiteral("Output (Virtual Cable)")) >= 0);
        const QString fifo = m_dir.filePath(QStringLiteral("loop.fifo"));
        QVERIFY(pipeSource(QStringLiteral("qiv_pm_loop"), QStringLiteral("Loopback (Virtual Cable)"),
                           fifo)
                >= 0);
        QTRY_VERIFY(listed("qiv_pm_loop"));
        QSettings().setValue(QStringLiteral("stream/micId"), QStringLiteral("qiv_pm_loop"));
        ProgramAudioMix mix;
        // Front of house elsewhere: a loopback of another output.
        QCOMPARE(mix.feedback(), FeedbackRisk::loopbackInput);
        QSignalSpy changed(&mix, &ProgramAudioMix::feedbackChanged);
        QTest::ignoreMessage(QtInfoMsg, "program audio: feedback check \u2014 loopbackOfQIVOutput");
        AudioRouter::instance()->setDeviceForRole(AudioRouter::frontOfHouse, "qiv_pm_cable");
        QTRY_COMPARE(mix.feedback(), FeedbackRisk::loopbackOfQIVOutput);
        QVERIFY(changed.count() >= 1);
        // The own sound is left out of the mix.
        auto capture = std::make_shared<Capture>();
        mix.setOutput("out", capture, ProgramAudioRouting::immediate);
        mix.beginClock(0);
        const std::vector<float> own(960 * 2, 0.25f);
        for (int i = 1; i <= 10; ++i) {
            mix.queueSource("qiv.foh", SourceKind::ownSound, own.data(), 2, 960, 48000);
            mix.mixBlock(i * 0.02);
        }
        for (float x : capture->copy())
            QCOMPARE(x, 0.0f);
        // Own sound off: no risk, no log line.
        mix.updateSettings([](ProgramAudioSettings &s) { s.qivSoundOn = false; });
        QCOMPARE(mix.feedback(), FeedbackRisk::none);
        AudioRouter::instance()->setDeviceForRole(AudioRouter::frontOfHouse, QByteArray());
        mix.setOutput("out", nullptr, 0);
    }

    void chosenInputAwayAndBack_data()
    {
        QTest::addColumn<bool>("connectedAtStart");
        QTest::newRow("pulled out while the mix runs") << true;
        QTest::newRow("not connected when the mix starts") << false;
    }

    // The chosen input that is not there: the mix says so at once, takes the system default and
    // names it, and goes back to the chosen input (and its sound) as soon as it is there again.
    void chosenInputAwayAndBack()
    {
        QFETCH(bool, connectedAtStart);
        const QString name = QStringLiteral("qiv_pm_away");
        const QString description = QStringLiteral("Microphone (Away Desk)");
        const QString fifo = m_dir.filePath(QStringLiteral("away.fifo"));
        const QString raw = m_dir.filePath(QStringLiteral("away.raw"));
        QVERIFY(test::soxTone(1000, 1, raw, true));
        QFile rawFile(raw);
        QVERIFY(rawFile.open(QIODevice::ReadOnly));
        const QByteArray tone = rawFile.readAll();
        int module = -1;
        std::unique_ptr<test::ToneFeeder> feeder;
        const auto plugIn = [&] {
            module = pipeSource(name, description, fifo);
            QTRY_VERIFY(listed(name.toUtf8()));
            feeder = std::make_unique<test::ToneFeeder>(fifo, tone);
        };
        const auto cleanup = qScopeGuard([&] {
            feeder.reset();
            if (module >= 0)
                PulseAudioServer::unloadModule(module);
        });
        if (connectedAtStart)
            plugIn();
        const QString fallback = QMediaDevices::defaultAudioInput().description();
        QVERIFY(!fallback.isEmpty());
        QSettings().setValue(QStringLiteral("stream/micId"), name);

        ProgramAudioMix mix;
        auto capture = std::make_shared<Capture>();
        mix.setOutput("out", capture, ProgramAudioRouting::immediate);
        const auto toneHeard = [&] {
            const std::vector<float> s = capture->copy();
            const size_t n = 24000;
            if (s.size() < n)
                return 0.0;
            return test::goertzelPower(s.data() + s.size() - n, int(n), 1000);
        };
        QSignalSpy changed(&mix, &ProgramAudioMix::inputChanged);
        mix.setConsumer("test", true);
        if (connectedAtStart) {
            QVERIFY(!mix.chosenInputMissing());
            QCOMPARE(mix.openInputName(), description);
            QTRY_VERIFY_WITH_TIMEOUT(toneHeard() > 0.5, 15000);
            const int before = changed.count();
            QTest::ignoreMessage(QtWarningMsg, "program audio: input Microphone (Away Desk) is gone");
            feeder.reset();
            QVERIFY(PulseAudioServer::unloadModule(module));
            module = -1;
            QTRY_VERIFY_WITH_TIMEOUT(mix.chosenInputMissing(), 3000);
            QVERIFY(changed.count() > before);
        }
        // What is used meanwhile is said, by its name.
        QVERIFY(mix.chosenInputMissing());
        QCOMPARE(mix.chosenInputName(), connectedAtStart ? description : name);
        QCOMPARE(mix.openInputName(), fallback);
        QVERIFY(mix.isInputOpen());
        QTRY_VERIFY_WITH_TIMEOUT(toneHeard() < 0.05, 5000);

        const int before = changed.count();
        plugIn();
        QTRY_VERIFY_WITH_TIMEOUT(!mix.chosenInputMissing(), 3000);
        QVERIFY(changed.count() > before);
        QCOMPARE(mix.openInputName(), description);
        QCOMPARE(mix.chosenInputName(), description);
        QTRY_VERIFY_WITH_TIMEOUT(toneHeard() > 0.5, 15000);

        QTest::ignoreMessage(QtInfoMsg, "program audio: stopped");
        mix.setConsumer("test", false);
        mix.setOutput("out", nullptr, 0);
    }
};

QTEST_MAIN(TestProgramAudioInput)
#include "tst_programaudioinput.moc"
