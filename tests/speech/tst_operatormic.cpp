// The operator microphone's start, its failures in signal order, a stop while the model is
// still loading, and repeated lines.

#include "speech/operatormicsession.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <atomic>

using namespace qiv;

namespace {

// A back-end with a scripted model and microphone; the model load can be held back.
class ScriptedTranscriber : public Transcriber
{
public:
    // The defaults describe a start that succeeds, so a test sets only what should go wrong. Both
    // pointers are borrowed and must stay valid until the last transcriber is destroyed.
    struct Script
    {
        bool needsModel = true;
        bool modelLoads = true;
        bool microphoneOpens = true;
        QSemaphore *holdLoad = nullptr;
        // Atomic, because the model check runs on a worker and the last hold on a transcriber may
        // end there.
        std::atomic<int> *alive = nullptr;
    };

    explicit ScriptedTranscriber(const Script &script)
        : m_script(script)
    {
        // Together with the destructor this counts the living transcribers, which shows whether
        // one leaked or was deleted too early.
        if (m_script.alive)
            ++*m_script.alive;
    }
    ~ScriptedTranscriber() override
    {
        if (m_script.alive)
            --*m_script.alive;
    }

    void say(const QString &line) { Q_EMIT finalText(line); }

    EngineHealth takeHealth() override { return {}; }
    double recentSpeed() override { return 0; }
    int droppedAudioCount() override { return 0; }
    bool isOnFallbackInput() override { return false; }
    bool isModelLoaded(const QString &) override
    {
        // Blocks the calling thread until the test releases the semaphore. The session must
        // therefore ask this away from the main thread, or stopWhileLoading() would hang inside
        // start().
        if (m_script.holdLoad)
            m_script.holdLoad->acquire();
        return m_script.modelLoads;
    }
    void preloadModel(const QString &) override { }
    void unloadModel() override { }
    void setRestSeconds(double) override { }
    void setSongMode(bool) override { }
    void setPowerConstrained(bool) override { }
    void setShortCommandFastPath(bool) override { }
    bool needsModel() override { return m_script.needsModel; }
    // A refused microphone raises no error here; it shows only in that isRunning() stays false
    // afterwards.
    void start() override { m_running = m_script.microphoneOpens; }
    void stop() override { m_running = false; }
    bool isRunning() override { return m_running; }

private:
    Script m_script;
    bool m_running = false;
};

// Every signal of the session as one text, in order.
struct Recorder
{
    // One shared list keeps the order between different signals, which separate signal spies would
    // lose.
    QStringList log;
    QObject context; // the connections end with the recorder

    explicit Recorder(OperatorMicSession &session)
    {
        QObject::connect(&session, &OperatorMicSession::runningChanged, &context,
                         [this](bool on) { log.append(on ? "running" : "off"); });
        QObject::connect(&session, &OperatorMicSession::loadingChanged, &context,
                         [this](bool on) { log.append(on ? "loading" : "loaded"); });
        QObject::connect(&session, &OperatorMicSession::failed, &context,
                         [this](OperatorMicSession::Failure f) {
                             log.append(QStringLiteral("failed %1").arg(int(f)));
                         });
    }
};

} // namespace

class TestOperatorMic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signalOrder_data();
    void signalOrder();
    void stopWhileLoading();
    void repeatedLines();
    void similarity_data();
    void similarity();
};

void TestOperatorMic::signalOrder_data()
{
    QTest::addColumn<bool>("factoryMakes");
    QTest::addColumn<QString>("modelPath");
    QTest::addColumn<bool>("modelLoads");
    QTest::addColumn<bool>("microphoneOpens");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<int>("failure"); // -1: none
    const QString path = QStringLiteral("/models/small.bin");
    // Without a transcriber or a model path the session fails before it ever reports running. In
    // every failing row "failed" comes after "off", so whoever handles the failure finds the
    // session already stopped.
    QTest::newRow("no transcriber") << false << path << true << true
                                    << QStringList{"off", "failed 0"} << 0;
    QTest::newRow("no model") << true << QString() << true << true
                              << QStringList{"off", "failed 1"} << 1;
    // Loading is closed with "loaded" even when the model did not load, so a busy display is ended
    // before the failure is told.
    QTest::newRow("model fails") << true << path << false << true
                                 << QStringList{"running", "loading", "loaded", "off", "failed 2"}
                                 << 2;
    QTest::newRow("microphone denied")
            << true << path << true << false
            << QStringList{"running", "loading", "loaded", "off", "failed 3"} << 3;
    QTest::newRow("listening") << true << path << true << true
                               << QStringList{"running", "loading", "loaded"} << -1;
}

void TestOperatorMic::signalOrder()
{
    QFETCH(bool, factoryMakes);
    QFETCH(QString, modelPath);
    QFETCH(bool, modelLoads);
    QFETCH(bool, microphoneOpens);
    QFETCH(QStringList, emitted);
    QFETCH(int, failure);
    // Declared outside the inner block, because a transcriber may be destroyed after the session
    // and still counts down here.
    std::atomic<int> alive{0};
    {
        ScriptedTranscriber::Script script;
        script.modelLoads = modelLoads;
        script.microphoneOpens = microphoneOpens;
        script.alive = &alive;
        OperatorMicSession session(
                [&]() -> std::unique_ptr<Transcriber> {
                    if (!factoryMakes)
                        return nullptr;
                    return std::make_unique<ScriptedTranscriber>(script);
                },
                [&] { return modelPath; });
        Recorder recorder(session);
        session.start();
        // The model check runs on a worker, so its result arrives only while the event loop turns;
        // QTRY_COMPARE keeps it turning until the log matches.
        QTRY_COMPARE(recorder.log, emitted);
        QCOMPARE(session.isRunning(), failure < 0);
        QCOMPARE(session.isLoading(), false);
        // The optional is tested before it is read below, and it has to be empty when listening
        // succeeded.
        QCOMPARE(session.lastFailure().has_value(), failure >= 0);
        if (failure >= 0)
            QCOMPARE(int(*session.lastFailure()), failure);

        if (failure < 0) {
            // A second start while listening changes nothing.
            session.start();
            QCOMPARE(recorder.log, emitted);
        }
    }
    // Every transcriber made is gone once its deferred delete ran.
    QTRY_COMPARE(alive.load(), 0);
}

void TestOperatorMic::stopWhileLoading()
{
    // Starts with no permits, so the model check waits until the release further down. It is
    // declared before the session and so outlives it.
    QSemaphore hold;
    std::atomic<int> alive{0};
    ScriptedTranscriber::Script script;
    script.holdLoad = &hold;
    script.alive = &alive;
    OperatorMicSession session([&] { return std::make_unique<ScriptedTranscriber>(script); },
                               [] { return QStringLiteral("/models/small.bin"); });
    Recorder recorder(session);
    session.start();
    QVERIFY(session.isLoading());
    session.stop();
    // Compared at once, without turning the event loop: stop() has to report the end of loading
    // and the end of running itself, while the worker is still blocked. A stop is no failure, so
    // "failed" is absent.
    QCOMPARE(recorder.log, (QStringList{"running", "loading", "loaded", "off"}));
    // Deleting the transcriber now would pull it away from under the worker, which is still inside
    // isModelLoaded().
    QCOMPARE(alive.load(), 1); // the worker still holds it

    // The late result changes nothing; the transcriber then goes.
    hold.release();
    QTRY_COMPARE(alive.load(), 0);
    // The load succeeded in the end, but after a stop that result must neither start the
    // microphone nor add a signal.
    QCOMPARE(recorder.log, (QStringList{"running", "loading", "loaded", "off"}));
    QVERIFY(!session.isRunning());
}

void TestOperatorMic::repeatedLines()
{
    // A borrowed pointer; the session owns the transcriber, so it may be used only while the
    // session keeps it.
    ScriptedTranscriber *made = nullptr;
    ScriptedTranscriber::Script script;
    // No model is needed, so the session may be given an empty path function below. Calling that
    // function would throw.
    script.needsModel = false;
    OperatorMicSession session(
            [&] {
                auto transcriber = std::make_unique<ScriptedTranscriber>(script);
                made = transcriber.get();
                return transcriber;
            },
            {});
    QSignalSpy heard(&session, &OperatorMicSession::transcriptHeard);
    QSignalSpy commands(&session, &OperatorMicSession::commandRecognised);
    session.start();
    QTRY_VERIFY(!session.isLoading());
    QVERIFY(session.isRunning());
    // Each line is compared with the last one accepted. " next " repeats "next" and is dropped,
    // but after "blank" a further "next" counts. "show john 3 17" has the same words as the line
    // before, since digits are no words, and is dropped too. Blank text is ignored, while "3 16"
    // passes twice because it has no words to compare.
    for (const char *line : {"next", " next ", "blank", "next", "show john 3 16",
                             "show john 3 17", "   ", "3 16", "3 16"})
        made->say(QString::fromUtf8(line));
    QStringList lines;
    for (const QList<QVariant> &args : heard)
        lines.append(args.at(0).toString());
    QCOMPARE(lines, (QStringList{"next", "blank", "next", "show john 3 16", "3 16", "3 16"}));
    // Of the six lines heard, the two with only digits give no command. Index 1 belongs to
    // "blank".
    QCOMPARE(commands.size(), 4);
    QCOMPARE(int(commands.at(1).at(0).value<VoiceCommand>().kind), int(VoiceCommand::BlackScreen));
}

void TestOperatorMic::similarity_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<double>("value");
    QTest::newRow("same words") << QStringLiteral("Next!") << QStringLiteral("next") << 1.0;
    QTest::newRow("digits are no words") << QStringLiteral("show john 3 16")
                                         << QStringLiteral("show john 3 17") << 1.0;
    // The value is the number of shared words divided by the number of different words in both
    // lines: "go" is shared out of "go", "live" and "home", which gives 1/3.
    QTest::newRow("half") << QStringLiteral("go live") << QStringLiteral("go home") << 1.0 / 3;
    // Two equal lines without words give 0 and not 1. This is what lets "3 16" through twice in
    // repeatedLines().
    QTest::newRow("no words") << QStringLiteral("3 16") << QStringLiteral("3 16") << 0.0;
    QTest::newRow("empty") << QString() << QStringLiteral("next") << 0.0;
}

void TestOperatorMic::similarity()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(double, value);
    // QCOMPARE allows a tiny rounding difference between doubles, which the 1/3 row may need.
    QCOMPARE(wordSimilarity(a, b), value);
}

QTEST_GUILESS_MAIN(TestOperatorMic)
#include "tst_operatormic.moc"
