/*
 * Drives the detection controller through its life with a scripted transcriber and a fake clock:
 * starting, stopping, choosing a model, reporting status, restoring the follow mode and being
 * destroyed under load. The controller gets its transcriber from a factory, and the tests keep a
 * bare pointer to it to queue lines, audio and dropped blocks as a back-end would. What arrives
 * from other threads is waited for with the QTRY macros, while time limits are stepped over by
 * moving the clock. Results are read from signals, status snapshots and the log.
 */
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "detectionlogtexts.h"
#include "support/enginefixture.h"
#include "support/fakeclock.h"
#include "testtranscriber.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace qiv;
using qiv::test::logTexts;
using qiv::test::logTextsSince;

namespace { } // namespace

// Lets a DetectionStatus travel in a QVariant, which the test table needs to hold it as a column
// and QFETCH to read it back. It has to stand at global scope, before statusClasses_data().
Q_DECLARE_METATYPE(qiv::DetectionStatus)

class TestLifecycle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // QSettings finds its store by these names. Tests below write settings through it that the
        // controller then reads, so both must see the same names.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    }

    void init()
    {
        m_fixture = std::make_unique<test::EngineFixture>();
        // Cleared first so that the check after construction can't pass on the pointer left by the
        // previous test.
        m_transcriber = nullptr;
        // The factory is called inside the constructor, as the check right after it shows. The
        // controller owns the transcriber; m_transcriber only borrows it and is good for as long
        // as this controller lives.
        m_controller = std::make_unique<DetectionController>(m_fixture->engine(), nullptr, [this] {
            auto made = std::make_unique<test::TestTranscriber>();
            m_transcriber = made.get();
            return made;
        });
        QVERIFY(m_transcriber);
        m_clock.setWallNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        m_controller->setClock(m_clock);
    }

    void cleanup()
    {
        // The controller goes first, since it works on the engine the fixture owns.
        m_controller.reset();
        m_fixture.reset();
    }

    void startAndStop()
    {
        QSignalSpy listening(m_controller.get(), &DetectionController::listeningChanged);
        QSignalSpy confidence(m_controller.get(), &DetectionController::confidenceChanged);
        m_controller->start();
        // A second start while listening does nothing: one signal, and the back-end is started
        // once.
        m_controller->start();
        QCOMPARE(listening.count(), 1);
        QCOMPARE(listening.at(0).at(0).toBool(), true);
        QVERIFY(m_transcriber->isRunning());
        QCOMPARE(m_transcriber->startCount(), 1);
        // The verse indexes of the detection translation are built off the GUI thread from
        // START on, and taken in when done (or by the first line heard); the Song Bank is read
        // off the GUI thread, so its verdict follows, and the other translations' index comes
        // from the thread pool whenever it is done. The input listened to is named once.
        QTRY_VERIFY(logTexts().contains(QStringLiteral("acoustic: off — the Song Bank is empty")));
        QTRY_COMPARE(logTexts().filter(QStringLiteral("word-for-word index: ")).size(), 1);
        QStringList log = logTexts();
        QCOMPARE(log.filter(QStringLiteral("verse index: ")).size(), 1);
        QCOMPARE(log.filter(QStringLiteral("input: listening to ")).size(), 1);
        // Lines whose moment depends on a worker thread, or whose text depends on the machine, are
        // taken out so that the rest can be compared in exact order. Three of the four kinds were
        // counted above; "other versions: " may not have been logged yet and is left uncounted.
        log.removeIf([](const QString &line) {
            return line.startsWith(QStringLiteral("verse index: "))
                   || line.startsWith(QStringLiteral("word-for-word index: "))
                   || line.startsWith(QStringLiteral("other versions: "))
                   || line.startsWith(QStringLiteral("input: listening to "));
        });
        QCOMPARE(log,
                 (QStringList{
                         QStringLiteral("backend: setting=whisperkit  transcriber=qiv::test::TestTranscriber"),
                         QStringLiteral("acoustic: audio wired to the recogniser"),
                         QStringLiteral("started"),
                         QStringLiteral("acoustic: off — the Song Bank is empty")}));

        // Marks the end of the log so far, so that logTextsSince() returns only what the stop
        // adds.
        qsizetype logged = logTexts().size();
        m_controller->stop();
        QVERIFY(!m_transcriber->isRunning());
        QCOMPARE(listening.count(), 2);
        QCOMPARE(listening.at(1).at(0).toBool(), false);
        // The spy has been watching since before the start, so the single signal means that
        // stopping sends one and starting none.
        QCOMPARE(confidence.count(), 1);
        QVERIFY(logTextsSince(logged).contains(QStringLiteral("stopped (operator)")));

        // A second stop changes and logs nothing.
        logged = logTexts().size();
        // The reason given here would show up in brackets in the log, as "operator" does for a
        // stop without one. Already stopped, the controller drops it.
        m_controller->stop(QStringLiteral("app shutdown"));
        QCOMPARE(listening.count(), 2);
        QCOMPARE(logTexts().size(), logged);
    }

    void modelChoice_data()
    {
        // The last column is the number of the ListenState expected after the start: 6 is a failed
        // model and 1 is listening, as in the rows of statusClasses_data().
        QTest::addColumn<QString>("modelPath");
        QTest::addColumn<QString>("unavailable");
        QTest::addColumn<int>("state");
        QTest::newRow("none chosen")
                << QString()
                << QStringLiteral("No detection model selected — choose one in Detection Settings.")
                << 6;
        QTest::newRow("cannot load")
                << QStringLiteral("/models/missing.bin")
                << QStringLiteral("Couldn't load detection model: /models/missing.bin") << 6;
        QTest::newRow("loads") << QStringLiteral("/models/base.bin") << QString() << 1;
    }

    void modelChoice()
    {
        QFETCH(QString, modelPath);
        QFETCH(QString, unavailable);
        QFETCH(int, state);
        // All of this has to be in place before start(), where the model is chosen. The
        // transcriber accepts only the path registered here, so "/models/missing.bin" fails to
        // load.
        m_transcriber->setNeedsModel(true);
        m_transcriber->addLoadableModel(QStringLiteral("/models/base.bin"));
        QSettings().setValue(QStringLiteral("detection/modelPath"), modelPath);
        QSignalSpy reasons(m_controller.get(), &DetectionController::transcriberUnavailable);
        QSignalSpy listening(m_controller.get(), &DetectionController::listeningChanged);
        m_controller->start();
        QCOMPARE(reasons.count(), unavailable.isEmpty() ? 0 : 1);
        if (!unavailable.isEmpty())
            QCOMPARE(reasons.at(0).at(0).toString(), unavailable);
        QCOMPARE(listening.count(), 1);
        // Listening starts even without a usable model: the transcriber runs and listeningChanged
        // is sent. The failure shows only in transcriberUnavailable and in the status.
        QVERIFY(m_transcriber->isRunning());
        QCOMPARE(int(m_controller->statusSnapshot().state()), state);
    }

    // Timing and text arrive from the back-end's own thread; the timing goes with its line.
    void linesFromTheBackEndThread()
    {
        QSignalSpy finals(m_controller.get(), &DetectionController::transcriptFinal);
        QList<double> starts;
        // The timing is read while the signal is being handled, because lineTiming() belongs to
        // the line just delivered and changes with the next one.
        connect(m_controller.get(), &DetectionController::transcriptFinal, this,
                [&] { starts.append(m_controller->lineTiming().start); });
        m_controller->start();
        LineTiming timing;
        timing.start = 1.5;
        timing.end = 3.0;
        m_transcriber->queueLine(QStringLiteral("amazing grace how sweet"), timing);
        // The same words straight after themselves are dropped, so three queued lines give two
        // finals.
        m_transcriber->queueLine(QStringLiteral("amazing grace how sweet"));
        m_transcriber->queueLine(QStringLiteral("the sound that saved"));
        QTRY_COMPARE(finals.count(), 2);
        QCOMPARE(finals.at(0).at(0).toString(), QStringLiteral("amazing grace how sweet"));
        QCOMPARE(finals.at(1).at(0).toString(), QStringLiteral("the sound that saved"));
        QCOMPARE(m_controller->lastLine(), QStringLiteral("the sound that saved"));
        // The last line was queued without a timing and reports -1.0. The 1.5 of the first line
        // must not stick to it.
        QCOMPARE(starts, (QList<double>{1.5, -1.0}));
        // The clock stands still during this test, so the time of the last words equals the
        // present exactly.
        QCOMPARE(m_controller->statusSnapshot().lastWordsAt, m_clock.wallNow());
    }

    void statusClasses_data()
    {
        QTest::addColumn<DetectionStatus>("status");
        QTest::addColumn<int>("state");
        const QDateTime t0(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
        // The base most rows start from: listening since t0, one second in, with no sound and no
        // trouble. Rows change s step by step, so a row carries what the rows before it set, back
        // to the last assignment of a whole status.
        DetectionStatus listening;
        listening.active = true;
        listening.startedAt = t0;
        listening.now = t0.addSecs(1);
        QTest::newRow("idle") << DetectionStatus() << 0;
        DetectionStatus s = listening;
        QTest::newRow("listening") << s << 1;
        s.demo = true;
        QTest::newRow("demo") << s << 2;
        s = listening;
        s.level = 0.05;
        // With no words heard yet, the silence is counted from the start. At 15000 ms the state
        // turns to 3; at 14900 ms it is still 1.
        s.now = t0.addMSecs(15000);
        QTest::newRow("sound, no words for 15 s") << s << 3;
        s.now = t0.addMSecs(14900);
        QTest::newRow("sound, 14.9 s") << s << 1;
        s.now = t0.addSecs(40);
        // Once words have been heard the count runs from them: 40 s after the start but 10 s after
        // the last words is still plain listening.
        s.lastWordsAt = t0.addSecs(30);
        QTest::newRow("words 10 s ago") << s << 1;
        s = listening;
        // From here on flags pile up, so each row shows which one wins. Three drops (5) beat the
        // fallback input (8), two drops are too few to count, then loading (4) beats the fallback,
        // a failed model (6) beats loading and a lost mic (7) beats them all.
        s.recentDrops = 3;
        s.onFallbackInput = true;
        QTest::newRow("falling behind") << s << 5;
        s.recentDrops = 2;
        QTest::newRow("fallback input") << s << 8;
        s.modelPreparing = true;
        QTest::newRow("loading") << s << 4;
        s.modelFailed = true;
        QTest::newRow("model failed") << s << 6;
        s.micProblem = true;
        QTest::newRow("mic lost") << s << 7;
        // A fresh status is not active, yet the mic problem still shows, so it is looked at before
        // idle.
        s = DetectionStatus();
        s.micProblem = true;
        QTest::newRow("mic lost beats idle") << s << 7;
    }

    void statusClasses()
    {
        QFETCH(DetectionStatus, status);
        QFETCH(int, state);
        QCOMPARE(int(status.state()), state);
    }

    void ageTexts_data()
    {
        // The same age goes through two texts with different rules: agoText() says "now" below 5
        // s, while detectionStatusText() gives the bare seconds from 0 on.
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("ago");
        QTest::addColumn<QString>("status");
        QTest::newRow("0") << 0 << "now"
                           << "0s";
        QTest::newRow("4 s") << 4000 << "now"
                             << "4s";
        QTest::newRow("5 s") << 5000 << "5 s ago"
                             << "5s";
        QTest::newRow("99 s") << 99000 << "99 s ago"
                              << "99s";
        QTest::newRow("99.4 s") << 99400 << "99 s ago"
                                << "99s";
        // The two texts part here. agoText() cuts 99.5 s down to 99, while detectionStatusText()
        // rounds it to 100, which is past its last seconds value and so reads "1m".
        QTest::newRow("99.5 s") << 99500 << "99 s ago"
                                << "1m";
        QTest::newRow("100 s") << 100000 << "1 min ago"
                               << "1m";
        // Minutes are cut down and not rounded in both texts: 119 s is still one minute, 120 s is
        // two.
        QTest::newRow("119 s") << 119000 << "1 min ago"
                               << "1m";
        QTest::newRow("120 s") << 120000 << "2 min ago"
                               << "2m";
        // A time that lies ahead, as after the clock was set back, counts as age 0 and never gives
        // a negative number.
        QTest::newRow("future") << -5000 << "now"
                                << "0s";
    }

    void ageTexts()
    {
        QFETCH(int, ms);
        QFETCH(QString, ago);
        QFETCH(QString, status);
        const QDateTime from(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
        QCOMPARE(agoText(from, from.addMSecs(ms)), ago);
        QCOMPARE(detectionStatusText(from, from.addMSecs(ms)), status);
        // With no time to count from, the status text is empty.
        QCOMPARE(detectionStatusText(QDateTime(), from), QString());
    }

    void dropsAndLevelFromTheCaptureThread()
    {
        m_controller->start();
        m_transcriber->setDropped(25);
        DetectionStatus status = m_controller->statusSnapshot();
        // The 25 drops reported by the back-end come out as 10, still well above the three that
        // count as falling behind.
        QCOMPARE(status.recentDrops, 10);
        QCOMPARE(status.state(), ListenState::fallingBehind);
        // Old drops stop counting with time: 61 s later none is recent, though the back-end's
        // total hasn't changed.
        m_clock.setWallNow(m_clock.wallNow().addSecs(61));
        QCOMPARE(m_controller->statusSnapshot().recentDrops, 0);

        // A block of sound from the capture thread raises the level and the meter peak.
        m_transcriber->queueAudio(std::vector<float>(1600, 0.05f));
        float meter = 0;
        // The macro evaluates its condition again after it first holds, and a peak already taken
        // may be gone by then. Keeping the maximum in meter preserves it for that second look and
        // for the comparison below.
        QTRY_VERIFY((meter = std::max(meter, m_controller->takeMeterPeak())) > 0.0f);
        QCOMPARE(meter, 0.05f);
        // The level in the status is renewed once a full second has passed: after 999 ms it is
        // still 0, and one more millisecond brings 0.05. The meter peak above doesn't wait for
        // this.
        m_clock.advance(999);
        QCOMPARE(float(m_controller->statusSnapshot().level), 0.0f);
        m_clock.advance(1);
        status = m_controller->statusSnapshot();
        QCOMPARE(float(status.level), 0.05f);
        // The clock is now over a minute past the start with no words heard, so sound alone gives
        // noWords.
        QCOMPARE(status.state(), ListenState::noWords);
        m_controller->stop();
        QCOMPARE(m_controller->statusSnapshot().level, 0.0);
    }

    void shortCommandFastPath()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        engine->runningOrder().append(
                test::textCue(QStringLiteral("Psalm"), 2, CueKind::scripture));
        engine->runningOrder().append(test::textCue(QStringLiteral("Song"), 2, CueKind::song));
        // The back-end may have been told already during construction, so calls are counted from
        // here.
        const int told = m_transcriber->fastPathCalls();
        engine->live().goLive(0, 0);
        QVERIFY(m_controller->shortCommandFastPathOn());
        QVERIFY(m_transcriber->fastPath());
        engine->live().goLive(0, 1);
        // Moving to another slide of the same scripture cue changes nothing, so the back-end isn't
        // told again.
        QCOMPARE(m_transcriber->fastPathCalls(), told + 1);
        engine->live().goLive(1, 0);
        QVERIFY(!m_controller->shortCommandFastPathOn());
        engine->live().goLive(0, 0);
        QVERIFY(m_controller->shortCommandFastPathOn());
        m_controller->setFocus(DetectionController::Focus::song);
        m_controller->updateShortCommandFastPath();
        QVERIFY(!m_controller->shortCommandFastPathOn());
        // Four calls for four changes: on with the psalm, off with the song, on with the psalm
        // again, off with the song focus. Setting the focus and then updating by hand still tells
        // the back-end only once.
        QCOMPARE(m_transcriber->fastPathCalls(), told + 4);
    }

    // Handlers of liveChanged can tell detection's own moves from the operator's.
    void ownMovesAndOperatorMoves()
    {
        RevozoruvEngine *engine = m_fixture->engine();
        const QString songId
                = engine->runningOrder().append(test::textCue(QStringLiteral("Song"), 3));
        QList<bool> own;
        // The question is asked inside the handler because the answer holds only while the signal
        // is being sent; after moveLive() has returned, isOwnMove() is false again.
        connect(&engine->live(), &LiveModel::liveChanged, this,
                [&] { own.append(m_controller->isOwnMove()); });
        m_controller->moveLive(0, 1);
        QCOMPARE(engine->live().slideIndex(), 1);
        QCOMPARE(own, QList<bool>{true});
        QVERIFY(!m_controller->isOwnMove());
        PendingSuggestion s;
        s.text = QStringLiteral("Song");
        s.cueId = songId;
        s.slide = 2;
        // Taking a suggestion is the operator's decision, so the move counts as theirs although
        // the controller carries it out.
        m_controller->takeSuggestion(s);
        QCOMPARE(engine->live().slideIndex(), 2);
        QCOMPARE(own, (QList<bool>{true, false}));
    }

    // Destroying the controller while the capture thread delivers audio stops it first.
    void destroyWhileCapturing()
    {
        // Atomic because the sink may count on the capture thread while the test reads here. The
        // sink holds a reference to this local, so the controller has to be gone before the
        // function returns.
        std::atomic<int> blocks{0};
        m_controller->setCapturedAudioSink([&](const std::vector<float> &) { ++blocks; });
        m_controller->start();
        m_transcriber->setContinuousAudio(0.2f);
        QTRY_VERIFY(blocks.load() > 5);
        m_controller.reset();
        // Read after the destructor has returned. If the capture thread were still delivering, the
        // number would grow during the 30 ms wait.
        const int seen = blocks.load();
        QTest::qWait(30);
        QCOMPARE(blocks.load(), seen);
    }

    void followModeRestore_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<qint64>("age");
        QTest::addColumn<follow::Mode>("mode");
        using enum follow::Mode;
        // Six hours are 21600 s, and that age is still accepted; one second more and the mode
        // falls back to follow.
        QTest::newRow("suggest, 6 h") << "suggest" << qint64(21600) << suggest;
        QTest::newRow("hold, now") << "hold" << qint64(0) << hold;
        QTest::newRow("suggest, 6 h 1 s") << "suggest" << qint64(21601) << follow;
        // An age of -10 puts the saved time ten seconds ahead of the present, which is not trusted
        // either.
        QTest::newRow("future") << "suggest" << qint64(-10) << follow;
        // The word has to match exactly: neither a capital letter nor a leading blank is forgiven.
        QTest::newRow("capital") << "Suggest" << qint64(10) << follow;
        QTest::newRow("blank") << " hold" << qint64(10) << follow;
    }

    void followModeRestore()
    {
        QFETCH(QString, word);
        QFETCH(qint64, age);
        QFETCH(follow::Mode, mode);
        const qint64 now = 1'780'000'000;
        QCOMPARE(restoredFollowMode(word, now - age, now), mode);
        // A saved time of 0 gives follow whatever the word is.
        QCOMPARE(restoredFollowMode(word, 0, now), follow::follow);
    }

    void followModeRestoredAtConstruction_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("withTime");
        QTest::addColumn<follow::Mode>("mode");
        QTest::addColumn<follow::Mode>("beforeHold");
        using enum follow::Mode;
        QTest::newRow("suggest") << "suggest" << true << suggest << suggest;
        // A restored hold is not its own way back: leaving it leads to follow, as the mode before
        // it isn't known. A restored suggest fills both values.
        QTest::newRow("hold") << "hold" << true << hold << follow;
        QTest::newRow("no time") << "suggest" << false << follow << follow;
    }

    void followModeRestoredAtConstruction()
    {
        QFETCH(QString, word);
        QFETCH(bool, withTime);
        QFETCH(follow::Mode, mode);
        QFETCH(follow::Mode, beforeHold);
        QSettings settings;
        settings.setValue(QStringLiteral("detection/followMode"), word);
        if (withTime)
            settings.setValue(QStringLiteral("detection/followModeAt"),
                              QDateTime::currentSecsSinceEpoch() - 60);
        // The controller from init() was built before these settings existed, so a new one is
        // needed to read them. This factory doesn't set m_transcriber, which must not be used from
        // here to the end of the test.
        m_controller.reset();
        m_controller = std::make_unique<DetectionController>(m_fixture->engine(), nullptr, [] {
            return std::make_unique<test::TestTranscriber>();
        });
        QCOMPARE(m_controller->followMode(), mode);
        QCOMPARE(m_controller->lastModeBeforeHold(), beforeHold);
    }

private:
    // Members are destroyed in reverse order, so even without cleanup() the controller would go
    // before the clock and the engine it uses.
    std::unique_ptr<test::EngineFixture> m_fixture;
    test::FakeClock m_clock; // outlives the controller
    std::unique_ptr<DetectionController> m_controller;
    test::TestTranscriber *m_transcriber = nullptr;
};

// Runs the tests on a QCoreApplication, so no display is needed while the event loop still
// delivers queued signals.
QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
