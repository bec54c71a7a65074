#include "detection/controller/detectioncontroller.h"
#include "detectionlogtexts.h"
#include "speech/pocketsphinxtranscriber.h"
#include "speech/whispercpptranscriber.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "support/scripteddecoder.h"
#include "testtranscriber.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;
using qiv::test::logTexts;
using qiv::test::logTextsSince;

// Back-end switching, the speech model's preload, idle free and reload, the song ear beside the
// cloud back-end, and the Turbo speed check. On-device transcribers run on the scripted decoder.
class TestBackend : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<test::EngineFixture> m_fixture;
    test::FakeClock m_clock; // outlives the controller
    std::unique_ptr<DetectionController> m_controller;
    std::shared_ptr<test::ScriptedDecoderLog> m_log;
    QList<QPointer<test::TestTranscriber>> m_made;

    std::unique_ptr<Transcriber> whisper()
    {
        WhisperCppTranscriber::Backend backend;
        backend.loader = test::scriptedDecoderLoader(m_log);
        backend.captureAudio = false;
        return std::make_unique<WhisperCppTranscriber>(WhisperCppTranscriber::Options{}, backend,
                                                       nullptr);
    }

    // The main transcriber: scripted test transcribers, or the on-device one.
    void makeController(bool onDevice)
    {
        m_controller = std::make_unique<DetectionController>(
                m_fixture->engine(), nullptr, [this, onDevice]() -> std::unique_ptr<Transcriber> {
                    if (onDevice)
                        return whisper();
                    auto made = std::make_unique<test::TestTranscriber>();
                    m_made.append(made.get());
                    return made;
                });
        m_controller->setSongEarFactory([this] { return whisper(); });
        m_controller->setClock(m_clock);
        m_controller->setSysRoot(m_dir.filePath(QStringLiteral("no-sys")));
    }

    test::TestTranscriber *current() const { return m_made.isEmpty() ? nullptr : m_made.last(); }

    QString script(const QString &name)
    {
        return test::writeDecoderScript(m_dir.path(), name, QStringLiteral(" la la"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        qRegisterMetaType<LineTiming>();
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        QSettings().setValue(QStringLiteral("detection/acousticId"), false);
        m_log = std::make_shared<test::ScriptedDecoderLog>();
        m_made.clear();
        m_clock.setWallNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
    }

    void cleanup()
    {
        m_controller.reset();
        m_fixture.reset();
    }

    // A change of back-end while listening restarts on the new transcriber without a stop
    // signal; the present value still reloads.
    void switchWhileListening()
    {
        makeController(false);
        QSignalSpy listening(m_controller.get(), &DetectionController::listeningChanged);
        m_controller->start();
        QPointer<test::TestTranscriber> first = current();
        QVERIFY(first && first->isRunning());

        m_controller->setBackend(QStringLiteral("deepgram"));
        QCOMPARE(m_made.size(), 2);
        QVERIFY(first.isNull());
        QVERIFY(current()->isRunning());
        QVERIFY(m_controller->isListening());
        QCOMPARE(listening.size(), 2);
        QVERIFY(listening.at(0).at(0).toBool() && listening.at(1).at(0).toBool());
        QVERIFY(logTexts().contains(QStringLiteral(
                "backend: setting=deepgram  transcriber=qiv::test::TestTranscriber")));

        m_controller->setBackend(QStringLiteral("deepgram"));
        QCOMPARE(m_made.size(), 3);
        QVERIFY(current()->isRunning());
        QCOMPARE(listening.size(), 3);

        // Lost capture belongs to the old transcriber.
        m_controller->setMicLost(true, QStringLiteral("gone"));
        QSignalSpy micLost(m_controller.get(), &DetectionController::micLostChanged);
        m_controller->reloadBackend();
        QVERIFY(!m_controller->micLost());
        QCOMPARE(micLost.size(), 1);
    }

    // Ten idle minutes after STOP (not 599 s) the built-in recogniser is made afresh, holding
    // nothing of the listening before; the next START listens on the new one.
    void builtInRecogniserFreedWhenIdle()
    {
        if (!PocketSphinxTranscriber::isModelInstalled())
            QSKIP("the en-us model (pocketsphinx-en-us) is not installed");
        m_controller = std::make_unique<DetectionController>(
                m_fixture->engine(), nullptr, []() -> std::unique_ptr<Transcriber> {
                    PocketSphinxTranscriber::Options options;
                    options.captureAudio = false;
                    return std::make_unique<PocketSphinxTranscriber>(options, nullptr);
                });
        m_controller->setClock(m_clock);
        m_controller->setSysRoot(m_dir.filePath(QStringLiteral("no-sys")));
        m_controller->start();
        QVERIFY(m_controller->isListening());
        const QPointer<Transcriber> first = m_controller->transcriber();
        m_controller->stop();

        m_clock.setWallNow(m_clock.wallNow().addSecs(599));
        m_controller->freeIdleModel();
        QCOMPARE(m_controller->transcriber(), first.data());
        m_clock.setWallNow(m_clock.wallNow().addSecs(1));
        const qsizetype logged = logTexts().size();
        m_controller->freeIdleModel();
        QVERIFY(first.isNull());
        QVERIFY(m_controller->transcriber());
        QVERIFY(logTextsSince(logged).contains(
                QStringLiteral("model: freed the built-in recogniser's decoders (idle 10 min)")));
        // Once only.
        m_clock.setWallNow(m_clock.wallNow().addSecs(600));
        const QPointer<Transcriber> second = m_controller->transcriber();
        m_controller->freeIdleModel();
        QCOMPARE(m_controller->transcriber(), second.data());

        m_controller->start();
        QVERIFY(m_controller->isListening());
        QVERIFY(m_controller->transcriber()->isRunning());
        m_controller->stop();
    }

    // The preload after start-up is taken over by the first start; ten idle minutes free the
    // model (not 599 s), and the next start reloads it before listening.
    void preloadIdleFreeAndReload()
    {
        const QString model = script(QStringLiteral("ggml-base.json"));
        QSettings().setValue(QStringLiteral("detection/modelPath"), model);
        makeController(true);
        m_clock.advance(1999);
        QVERIFY(logTexts().filter(QStringLiteral("model: preloading")).isEmpty());
        m_clock.advance(1);
        QTRY_VERIFY_WITH_TIMEOUT(
                logTexts().filter(QStringLiteral("model: preloaded in")).size() == 1, 6000);
        QVERIFY(logTexts().contains(
                QStringLiteral("model: preloading %1 in the background").arg(model)));
        QCOMPARE(m_log->loads.load(), 1);

        m_controller->start();
        QVERIFY(m_controller->isListening());
        QCOMPARE(m_controller->loadedModelPath(), model);
        QCOMPARE(m_log->loads.load(), 1);
        m_controller->stop();

        m_clock.setWallNow(m_clock.wallNow().addSecs(599));
        m_controller->freeIdleModel();
        QCOMPARE(m_controller->loadedModelPath(), model);
        m_clock.setWallNow(m_clock.wallNow().addSecs(1));
        const qsizetype logged = logTexts().size();
        m_controller->freeIdleModel();
        QVERIFY(m_controller->loadedModelPath().isEmpty());
        QCOMPARE(m_controller->freedModelPath(), model);
        QVERIFY(logTextsSince(logged).contains(
                QStringLiteral("model: freed ggml-base.json (idle 10 min)")));
        QTRY_COMPARE(m_log->live.load(), 0);

        QSignalSpy listening(m_controller.get(), &DetectionController::listeningChanged);
        m_controller->start();
        QVERIFY(m_controller->isStartPending());
        QVERIFY(logTexts().contains(
                QStringLiteral("model: freed while idle; reloading before listening")));
        QTRY_COMPARE(listening.size(), 1);
        QVERIFY(listening.first().first().toBool());
        QCOMPARE(m_controller->loadedModelPath(), model);
        QCOMPARE(m_log->loads.load(), 2);
        QVERIFY(m_controller->freedModelPath().isEmpty());
        // While listening nothing is freed.
        m_clock.setWallNow(m_clock.wallNow().addSecs(3600));
        m_controller->freeIdleModel();
        QCOMPARE(m_controller->loadedModelPath(), model);
    }

    // Beside the cloud back-end the song ear hears songs; a speech line rests it, more than
    // five seconds without speech wake it.
    void songEarRestsAndWakes()
    {
        QSettings().setValue(QStringLiteral("detection/backend"), QStringLiteral("deepgram"));
        const QString model = script(QStringLiteral("ggml-small.json"));
        QSettings().setValue(QStringLiteral("detection/modelPath"), model);
        makeController(false);
        m_controller->start();
        QVERIFY(m_controller->songEar());
        QVERIFY(m_controller->songEarStartPending());
        QVERIFY(logTexts().contains(
                QStringLiteral("song-ear: model still loading; it starts listening when ready")));
        QTRY_VERIFY(m_controller->songEar()->isRunning());
        QVERIFY(logTexts().contains(
                QStringLiteral("song-ear: local Whisper beside Deepgram (%1)").arg(model)));

        // The other versions' verse index is built on a pool thread and logs when it lands,
        // before or after the lines below: they are looked for among what came after.
        QSignalSpy finals(m_controller.get(), &DetectionController::transcriptFinal);
        qsizetype logged = logTexts().size();
        current()->queueLine(QStringLiteral("turn with me to the gospel of John"));
        QTRY_COMPARE(finals.size(), 1);
        QVERIFY(m_controller->songEarResting());
        QVERIFY(logTexts().mid(logged).contains(
                QStringLiteral("song-ear: resting while speech is heard")));

        m_clock.setWallNow(m_clock.wallNow().addSecs(5));
        m_controller->wakeSongEarIfQuiet();
        QVERIFY(m_controller->songEarResting());
        m_clock.setWallNow(m_clock.wallNow().addSecs(1));
        logged = logTexts().size();
        m_controller->wakeSongEarIfQuiet();
        QVERIFY(!m_controller->songEarResting());
        QVERIFY(logTexts().mid(logged).contains(
                QStringLiteral("song-ear: awake (no speech for 6 s)")));

        m_controller->stop();
        QVERIFY(!m_controller->songEar()->isRunning());
    }

    void songEarKeptOut_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<bool>("withModel");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("no model") << "deepgram" << false << 0
                                  << "song-ear: no Whisper model set; songs rely on Deepgram";
        QTest::newRow("Bible focus") << "deepgram" << true << 2 << "";
        QTest::newRow("on-device back-end") << "whisperkit" << true << 0 << "";
    }

    void songEarKeptOut()
    {
        QFETCH(QString, backend);
        QFETCH(bool, withModel);
        QFETCH(int, focus);
        QFETCH(QString, logLine);
        QSettings().setValue(QStringLiteral("detection/backend"), backend);
        if (withModel)
            QSettings().setValue(QStringLiteral("detection/modelPath"),
                                 script(QStringLiteral("ggml-small.json")));
        makeController(false);
        m_controller->setFocus(DetectionController::Focus(focus));
        m_controller->start();
        QTest::qWait(300);
        QVERIFY(!m_controller->songEar() || !m_controller->songEar()->isRunning());
        if (!logLine.isEmpty())
            QVERIFY(logTexts().contains(logLine));
        // Lines of the main transcriber stay on the any-channel.
        QSignalSpy finals(m_controller.get(), &DetectionController::transcriptFinal);
        current()->queueLine(QStringLiteral("the Lord is my shepherd"));
        QTRY_COMPARE(finals.size(), 1);
        QVERIFY(!m_controller->songEarResting());
    }

    // Every tenth line checks the Turbo model's speed; two slow checks in a row move the
    // computer to the faster model, a check at 0.8 or more in between starts again.
    void turboSpeedCheck_data()
    {
        QTest::addColumn<QList<double>>("speeds");
        QTest::addColumn<int>("tooSlow");
        QTest::newRow("two slow") << QList<double>{0.5, 0.7} << 1;
        QTest::newRow("fast between") << QList<double>{0.5, 0.8, 0.5} << 0;
        QTest::newRow("four slow") << QList<double>{0.3, 0.3, 0.3, 0.3} << 2;
        QTest::newRow("no figures yet") << QList<double>{0.0, 0.0} << 0;
    }

    void turboSpeedCheck()
    {
        QFETCH(QList<double>, speeds);
        QFETCH(int, tooSlow);
        const QString turbo = QStringLiteral("/models/ggml-large-v3-turbo.bin");
        QSettings().setValue(QStringLiteral("detection/modelPath"), turbo);
        makeController(false);
        current()->setNeedsModel(true);
        current()->addLoadableModel(turbo);
        m_controller->start();
        QCOMPARE(m_controller->loadedModelPath(), turbo);
        QSignalSpy slow(m_controller.get(), &DetectionController::modelTooSlow);
        int line = 0;
        for (double speed : speeds) {
            current()->setRecentSpeed(speed);
            for (int i = 0; i < 10; ++i)
                m_controller->ingest(QStringLiteral("line %1").arg(++line));
        }
        QCOMPARE(slow.size(), tooSlow);
        if (tooSlow)
            QVERIFY(logTexts().contains(QStringLiteral(
                    "model: Turbo ran at %1x — moving this PC to the faster model")
                                                .arg(QString::number(speeds.last(), 'f', 2))));
    }
};

QTEST_MAIN(TestBackend)
#include "tst_backend.moc"
