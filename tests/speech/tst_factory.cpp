/*
 * Checks which transcriber class the factory builds for each value of the back-end setting, and
 * which options the two whisper factories hand out. Each test first writes the settings store,
 * then calls a factory and inspects the object by its meta-object, a cast or its signals. The
 * store is cleared only before the first test and after the last, so a value written by one test
 * or data row is still there for the next unless that one overwrites or removes it.
 */
#include "speech/deepgramtranscriber.h"
#include "speech/nulltranscriber.h"
#include "speech/pocketsphinxtranscriber.h"
#include "speech/samplephrasestranscriber.h"
#include "speech/transcriberfactory.h"
#include "speech/whispercpptranscriber.h"
#include "support/fakeclock.h"
#include "support/temphome.h"
#include "support/weightlesswhisper.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace qiv;

class TestFactory : public QObject
{
    Q_OBJECT

    // Settings of its own: other test programs share the user's settings file.
    test::TempHome m_home;

private Q_SLOTS:
    // The two names come first because a default-constructed QSettings finds its store through
    // them; clear() then acts on the same store the tests write to.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        QSettings().clear();
    }

    void cleanupTestCase() { QSettings().clear(); }

    // Names match exactly: a capital letter or a leading space yields the null transcriber, as an
    // unknown name does. An absent key is different, since it selects an on-device recogniser.
    void backendBySetting_data()
    {
        QTest::addColumn<QVariant>("value"); // an invalid QVariant leaves the key unset
        QTest::addColumn<QString>("className");
        QTest::addColumn<bool>("whisperModel"); // a whisper model file is chosen
        QTest::newRow("unset") << QVariant() << "qiv::PocketSphinxTranscriber" << false;
        QTest::newRow("whisperkit") << QVariant("whisperkit") << "qiv::PocketSphinxTranscriber"
                                    << false;
        QTest::newRow("whisperkit with a model") << QVariant("whisperkit")
                                                 << "qiv::WhisperCppTranscriber" << true;
        QTest::newRow("deepgram") << QVariant("deepgram") << "qiv::DeepgramTranscriber" << false;
        QTest::newRow("stub") << QVariant("stub") << "qiv::SamplePhrasesTranscriber" << false;
        QTest::newRow("Deepgram") << QVariant("Deepgram") << "qiv::NullTranscriber" << false;
        QTest::newRow("whisper") << QVariant("whisper") << "qiv::NullTranscriber" << false;
        // A valid QVariant holding an empty string, so the key is written, unlike in the "unset"
        // row, and the result is the null transcriber.
        QTest::newRow("empty") << QVariant("") << "qiv::NullTranscriber" << false;
        QTest::newRow("padded stub") << QVariant(" stub") << "qiv::NullTranscriber" << false;
        QTest::newRow("STUB") << QVariant("STUB") << "qiv::NullTranscriber" << false;
        QTest::newRow("none") << QVariant("none") << "qiv::NullTranscriber" << false;
    }

    void backendBySetting()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, className);
        QFETCH(bool, whisperModel);
        // Lives to the end of the row, so the model file still exists when the factory runs.
        QTemporaryDir models;
        const QString model = models.filePath(QStringLiteral("ggml-base.en.bin"));
        if (whisperModel)
            QVERIFY(test::writeWeightlessWhisperModel(model));
        // The expected class depends on the machine: where the PocketSphinx model isn't installed,
        // the "unset" and "whisperkit" rows expect whisper even though no whisper model file is
        // chosen.
        if (className == QLatin1String("qiv::PocketSphinxTranscriber")
            && !PocketSphinxTranscriber::isModelInstalled())
            className = QStringLiteral("qiv::WhisperCppTranscriber");
        {
            QSettings settings;
            // Written in every row, even when empty; otherwise the path from "whisperkit with a
            // model" would carry over into the "deepgram" row after it.
            settings.setValue(QStringLiteral("detection/modelPath"),
                              whisperModel ? model : QString());
            if (value.isValid())
                settings.setValue(QStringLiteral("detection/backend"), value);
            else
                settings.remove(QStringLiteral("detection/backend"));
        }
        std::unique_ptr<Transcriber> t = makeTranscriberForBackend();
        QVERIFY(t);
        QCOMPARE(QString::fromLatin1(t->metaObject()->className()), className);
        // The unique_ptr must be the only owner, as a QObject parent would delete the object too.
        QVERIFY(t->parent() == nullptr);
        QVERIFY(!t->isRunning());
        // The cast gives null for the other classes, so these checks run only in the "deepgram"
        // row.
        if (auto *cloud = qobject_cast<DeepgramTranscriber *>(t.get())) {
            QCOMPARE(cloud->requestedCaptureRate(), 16000);
            QCOMPARE(cloud->requestedCaptureFormat(), QAudioFormat::Float);
            QCOMPARE(cloud->mode(), QStringLiteral("auto"));
            QVERIFY(!cloud->needsModel());
            QVERIFY(cloud->isModelLoaded(QString()));
        }
    }

    // The setting is read at each call, so a changed back-end takes effect on the next rebuild.
    void stubDrivesDetectionWithoutAMicrophone()
    {
        QSettings().setValue(QStringLiteral("detection/backend"), QStringLiteral("stub"));
        test::FakeClock clock; // outlives the transcriber
        std::unique_ptr<Transcriber> t = makeTranscriberForBackend();
        QVERIFY(!t->needsModel());
        auto *demo = qobject_cast<SamplePhrasesTranscriber *>(t.get());
        QVERIFY(demo);
        // Set before start(), so that the phrases follow the fake clock and advancing it by one
        // interval gives exactly one final text without real waiting.
        demo->setClock(clock);
        QSignalSpy finals(t.get(), &Transcriber::finalText);
        t->start();
        QVERIFY(t->isRunning());
        clock.advance(SamplePhrasesTranscriber::kIntervalMs);
        QCOMPARE(finals.count(), 1);
        QCOMPARE(finals.first().first().toString(),
                 QStringLiteral("gentle river how bright the morning"));
        t->stop();
        QSettings().setValue(QStringLiteral("detection/backend"), QStringLiteral("off"));
        // "off" is not a known name either, so it ends in the null transcriber. The temporary
        // owner lives until the whole expression is evaluated, which keeps the cast pointer valid.
        QVERIFY(qobject_cast<NullTranscriber *>(makeTranscriberForBackend().get()));
    }

    void whisperOptions()
    {
        {
            QSettings settings;
            settings.setValue(QStringLiteral("detection/language"), QStringLiteral("fr"));
        }
        std::unique_ptr<Transcriber> song = makeWhisperTranscriber();
        auto *w = qobject_cast<WhisperCppTranscriber *>(song.get());
        QVERIFY(w && !w->parent());
        // Empty although the setting says "fr": the language is not copied into the options when
        // the object is built.
        QCOMPARE(w->options().language, QString()); // read at every decode
        QVERIFY(w->options().promptWithPreviousText);
        QVERIFY(w->options().followDetectionInput);
        QVERIFY(w->options().gateFromSettings);

        // The voice-command variant ignores the "fr" stored above: its language is fixed to "en",
        // and its gate uses the fixed numbers checked below instead of the settings.
        std::unique_ptr<Transcriber> voice = makeVoiceCommandTranscriber();
        auto *v = qobject_cast<WhisperCppTranscriber *>(voice.get());
        QVERIFY(v && !v->parent());
        QCOMPARE(v->options().language, QStringLiteral("en"));
        QVERIFY(!v->options().promptWithPreviousText);
        QVERIFY(!v->options().followDetectionInput);
        QVERIFY(!v->options().gateFromSettings);
        QVERIFY(v->options().gate.enabled);
        QCOMPARE(v->options().gate.silenceFloor, 0.005f);
        QCOMPARE(v->options().gate.bypassCeiling, 0.02f);
        QCOMPARE(v->options().gate.variationThreshold, 0.25f);
    }

    // Without an on-device decoder no model becomes active, so the back-end never starts.
    void whisperWithoutDecoder()
    {
        std::unique_ptr<Transcriber> t = makeWhisperTranscriber();
        QVERIFY(t->needsModel());
        QList<QString> events;
        // A bool passed to arg() prints as 1 or 0, which gives the event strings compared below.
        connect(t.get(), &Transcriber::modelPreparing, this,
                [&](bool busy) { events << QStringLiteral("preparing %1").arg(busy); });
        connect(t.get(), &Transcriber::modelPreloaded, this,
                [&](bool ok, double) { events << QStringLiteral("preloaded %1").arg(ok); });
        t->preloadModel(QString());
        // An empty path announces nothing, not even a failure, so the list compared next starts
        // with the real attempt.
        QVERIFY(events.isEmpty());
        t->preloadModel(QStringLiteral("/models/ggml-base.bin")); // loads on its own thread
        // The failed load still reports in full: busy, result 0, then idle. QTRY_COMPARE keeps the
        // event loop running so that signals from the loading thread can arrive.
        QTRY_COMPARE(events, QList<QString>({"preparing 1", "preloaded 0", "preparing 0"}));
        // Must be registered before the calls that may log; the test also fails if no warning
        // beginning with "speech: " arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^speech: ")));
        QVERIFY(!t->isModelLoaded(QStringLiteral("/models/ggml-base.bin")));
        t->start();
        QVERIFY(!t->isRunning());
    }
};

QTEST_GUILESS_MAIN(TestFactory)
#include "tst_factory.moc"
