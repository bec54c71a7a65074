#include "detection/controller/detectioncontroller.h"
#include "detectionlogtexts.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "testtranscriber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cmath>

using namespace qiv;
using qiv::test::logTexts;
using qiv::test::logTextsSince;

namespace {

void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

// Captured audio and the health of the input: silent runs, the fallback input, lost capture,
// the one-time input check and the battery saver read from a /sys tree.
class TestInputHealth : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<test::EngineFixture> m_fixture;
    // Read on the capture thread too; outlives the controller.
    test::FakeClock m_clock;
    std::unique_ptr<DetectionController> m_controller;
    QPointer<test::TestTranscriber> m_transcriber;

    void advance(qint64 ms) { m_clock.setWallNow(m_clock.wallNow().addMSecs(ms)); }

    void feedAndWait(std::vector<float> block)
    {
        QSignalSpy spy(m_transcriber.data(), &Transcriber::audioCaptured);
        m_transcriber->queueAudio(std::move(block));
        QTRY_COMPARE(spy.size(), 1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        QSettings().setValue(QStringLiteral("detection/acousticId"), false);
        m_clock.setWallNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        m_controller = std::make_unique<DetectionController>(m_fixture->engine(), nullptr, [this] {
            auto made = std::make_unique<test::TestTranscriber>();
            m_transcriber = made.get();
            return made;
        });
        m_controller->setClock(m_clock);
        m_controller->setSysRoot(m_dir.filePath(QStringLiteral("none")));
    }

    void cleanup()
    {
        m_controller.reset();
        m_fixture.reset();
    }

    // Zeros start a silent run and keep its start; any sample of 0.000001 ends it. On the
    // fallback input 2 s of it (from the later of the silence and the switch) count as a lost
    // microphone; back on the chosen input is told once.
    void silentFallbackInput()
    {
        m_transcriber->setOnFallbackInput(true);
        m_controller->start();
        const qint64 switched = m_clock.wallNow().toMSecsSinceEpoch();
        m_controller->statusSnapshot();
        feedAndWait(std::vector<float>(160, 0.0f));
        QCOMPARE(m_controller->silentSinceMs(), switched);
        advance(500);
        feedAndWait(std::vector<float>(160, 0.0f));
        QCOMPARE(m_controller->silentSinceMs(), switched);
        feedAndWait(std::vector<float>(160, 0.000001f));
        QCOMPARE(m_controller->silentSinceMs(), 0);

        feedAndWait(std::vector<float>(160, 0.0f));
        const qint64 silentFrom = m_clock.wallNow().toMSecsSinceEpoch();
        QSignalSpy confidence(m_controller.get(), &DetectionController::confidenceChanged);
        advance(1999);
        QVERIFY(!m_controller->statusSnapshot().micProblem);
        advance(1);
        qsizetype logged = logTexts().size();
        const DetectionStatus status = m_controller->statusSnapshot();
        QVERIFY(status.fallbackSilent);
        QVERIFY(status.micProblem);
        QCOMPARE(confidence.size(), 1);
        QVERIFY(logTextsSince(logged).contains(
                QStringLiteral("input: the fallback input has delivered pure silence for 2s -- "
                               "treated as a lost microphone")));
        QCOMPARE(m_clock.wallNow().toMSecsSinceEpoch() - silentFrom, 2000);

        QSignalSpy back(m_controller.get(), &DetectionController::chosenInputBack);
        m_transcriber->setOnFallbackInput(false);
        logged = logTexts().size();
        QVERIFY(!m_controller->statusSnapshot().micProblem);
        m_controller->statusSnapshot();
        QCOMPARE(back.size(), 1);
        QVERIFY(logTexts().contains(QStringLiteral("input: the fallback input hears sound again")));
        QVERIFY(logTextsSince(logged).contains(
                QStringLiteral("input: capture is back on the chosen input")));
    }

    // The chosen input sending only digital silence for 5 s (from the later of the start and
    // the silence) is a state of its own; one sample of sound ends it.
    void silentChosenInput()
    {
        m_controller->start();
        QCOMPARE(m_controller->statusSnapshot().state(), ListenState::listening);
        advance(3000);
        feedAndWait(std::vector<float>(160, 0.0f));
        advance(4999);
        QCOMPARE(m_controller->statusSnapshot().state(), ListenState::listening);
        advance(1);
        QCOMPARE(m_controller->statusSnapshot().state(), ListenState::silentInput);
        QVERIFY(!m_controller->statusSnapshot().micProblem);
        feedAndWait(std::vector<float>(160, 0.01f));
        QCOMPARE(m_controller->statusSnapshot().state(), ListenState::listening);
        m_controller->stop();
        QCOMPARE(m_controller->statusSnapshot().state(), ListenState::idle);
    }

    // A loss is logged and signalled once whatever its reasons; its return while listening
    // and the stop clear it.
    void lostCapture()
    {
        m_controller->start();
        QSignalSpy lost(m_controller.get(), &DetectionController::micLostChanged);
        QSignalSpy confidence(m_controller.get(), &DetectionController::confidenceChanged);
        Q_EMIT m_transcriber->captureLost(QStringLiteral("no audio from the input for 8s"));
        Q_EMIT m_transcriber->captureLost(QStringLiteral("could not reopen the audio input"));
        QCOMPARE(lost.size(), 1);
        QCOMPARE(confidence.size(), 1);
        QCOMPARE(logTexts().filter(QStringLiteral("capture lost:")),
                 QStringList{QStringLiteral("capture lost: no audio from the input for 8s -- "
                                            "listening stopped until the microphone returns")});
        QVERIFY(m_controller->statusSnapshot().micProblem);
        const qsizetype logged = logTexts().size();
        Q_EMIT m_transcriber->captureRecovered();
        QCOMPARE(lost.size(), 2);
        QVERIFY(logTextsSince(logged).contains(
                QStringLiteral("capture recovered, listening again")));

        Q_EMIT m_transcriber->captureLost(QStringLiteral("the audio input device changed"));
        m_controller->stop();
        QCOMPARE(lost.size(), 4);
        QCOMPARE(lost.last().first().toBool(), false);
    }

    // One input-check line per wiring of the recogniser, after 3 s of audio.
    void inputCheck_data()
    {
        QTest::addColumn<float>("peak");
        QTest::addColumn<QString>("line");
        QTest::newRow("silent") << 0.004f
                                << "input: SILENT -- peak 0.00400 over 3s is below the silence "
                                   "floor 0.005. The microphone is connected and delivering "
                                   "samples; there is no sound in them.";
        QTest::newRow("live") << 0.25f << "input: live -- peak 0.25000 over 3s (floor 0.005)";
    }

    void inputCheck()
    {
        QFETCH(float, peak);
        QFETCH(QString, line);
        QSettings().setValue(QStringLiteral("detection/acousticId"), true);
        m_controller->start();
        QVERIFY(logTexts().contains(QStringLiteral("acoustic: audio wired to the recogniser")));
        m_transcriber->setContinuousAudio(peak);
        m_clock.advance(3000);
        QTRY_VERIFY_WITH_TIMEOUT(logTexts().contains(line), 6000);
        QTest::qWait(500);
        const QRegularExpression check(QStringLiteral("^input: (SILENT|live) "));
        QCOMPARE(logTexts().filter(check).size(), 1);
        // The next start wires again and checks again; the wiring line is not repeated.
        m_controller->stop();
        m_controller->start();
        m_clock.advance(3000);
        QTRY_COMPARE_WITH_TIMEOUT(logTexts().filter(check).size(), 2, 6000);
        QCOMPARE(logTexts().filter(QStringLiteral("audio wired")).size(), 1);
    }

    // The band window takes blocks from -55 dBFS; 0.985 counts as clipped.
    void windowEdges_data()
    {
        QTest::addColumn<double>("dbfs");
        QTest::addColumn<bool>("inBand");
        QTest::newRow("-56 dBFS") << -56.0 << false;
        QTest::newRow("-55 dBFS") << -54.999 << true;
        QTest::newRow("-20 dBFS") << -20.0 << true;
    }

    void windowEdges()
    {
        QFETCH(double, dbfs);
        QFETCH(bool, inBand);
        // A square wave at 1 kHz: its RMS is its amplitude.
        const float amplitude = float(std::pow(10.0, dbfs / 20.0));
        std::vector<float> block(1600);
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = (i / 8) % 2 ? amplitude : -amplitude;
        BandWindow band;
        band.add(block, 16000);
        QCOMPARE(band.summary().seconds > 0, inBand);

        LevelWindow levels;
        std::vector<float> clipped(16000, 0.1f);
        clipped[10] = 0.985f;
        clipped[20] = -0.9849f;
        levels.add(clipped);
        QCOMPARE(levels.health(std::nullopt).clipShare, 1.0 / 16000.0);
    }

    void powerStatus_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("constrained");
        QTest::addColumn<QString>("text");
        QTest::newRow("no power_supply") << QStringList{} << false << "power status unavailable";
        QTest::newRow("mains, balanced")
                << QStringList{"class/power_supply/AC/type=Mains", "class/power_supply/AC/online=1",
                               "firmware/acpi/platform_profile=balanced"}
                << false << "battery saver off, on mains";
        QTest::newRow("battery, saver")
                << QStringList{"class/power_supply/AC/type=Mains", "class/power_supply/AC/online=0",
                               "class/power_supply/BAT0/type=Battery",
                               "firmware/acpi/platform_profile=low-power"}
                << true << "battery saver on, on battery";
        QTest::newRow("no mains supply")
                << QStringList{"class/power_supply/BAT0/type=Battery"} << false
                << "battery saver off, on mains";
    }

    void powerStatus()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, constrained);
        QFETCH(QString, text);
        QTemporaryDir root;
        for (const QString &file : files) {
            const QStringList parts = file.split(QLatin1Char('='));
            writeFile(root.filePath(parts[0]), parts[1].toLatin1() + '\n');
        }
        const DetectionController::PowerStatus status
                = DetectionController::readPowerStatus(root.path());
        QCOMPARE(status.constrained, constrained);
        QCOMPARE(status.text, text);
    }

    // The battery saver constrains the transcribers and is logged; unplugging alone is not.
    void batterySaverFollowed()
    {
        QTemporaryDir root;
        writeFile(root.filePath("class/power_supply/AC/type"), "Mains\n");
        writeFile(root.filePath("class/power_supply/AC/online"), "1\n");
        writeFile(root.filePath("firmware/acpi/platform_profile"), "balanced\n");
        m_controller->setSysRoot(root.path());
        m_controller->start();
        const int lines = int(logTexts().size());
        writeFile(root.filePath("class/power_supply/AC/online"), "0\n");
        m_controller->setPowerState();
        QCOMPARE(logTexts().size(), lines);
        QVERIFY(!m_transcriber->powerConstrained());

        writeFile(root.filePath("firmware/acpi/platform_profile"), "low-power\n");
        qsizetype logged = logTexts().size();
        m_controller->setPowerState();
        QVERIFY(m_controller->powerConstrained());
        QVERIFY(m_transcriber->powerConstrained());
        QVERIFY(logTextsSince(logged).contains(
                QStringLiteral("power: battery saver on, on battery -> CONSTRAINED: longer "
                               "whisper step, no re-decodes")));
        // A new transcriber gets the present value.
        m_controller->reloadBackend();
        QVERIFY(m_transcriber->powerConstrained());

        writeFile(root.filePath("firmware/acpi/platform_profile"), "performance\n");
        logged = logTexts().size();
        m_controller->setPowerState();
        QVERIFY(logTextsSince(logged).contains(
                QStringLiteral("power: battery saver off, on battery -> normal")));
        QVERIFY(!m_transcriber->powerConstrained());
    }
};

QTEST_MAIN(TestInputHealth)
#include "tst_inputhealth.moc"
