/*
 * Drives a StreamControlCenter through requests, ticks, confirmations and cancellations and checks
 * what it logs, signals, keeps waiting and hands to its executor. The executor only appends to a
 * list and the status comes from a field the cases set, so carrying out an action does not change
 * the status. A case moves time by changing m_now, passing it to the fake clock with setWallNow
 * and calling tick(); the last case lets the clock's timer tick instead. Each case starts with a
 * new center and an empty log.
 */
#include "infolog.h"
#include "stream/core/streamcontrolcenter.h"
#include "support/fakeclock.h"
#include "support/temphome.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace qiv;

namespace {

QStringList &g_log = test::InfoLog::lines();

// Keeps order and duplicates; an empty string gives an empty list. A word that is none of the four
// is skipped, so a row has to spell them exactly.
QList<StreamAction> actionsOf(const QString &words)
{
    QList<StreamAction> actions;
    for (const QString &word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QLatin1String("goLive"))
            actions.append(StreamAction::goLive);
        else if (word == QLatin1String("endStream"))
            actions.append(StreamAction::endStream);
        else if (word == QLatin1String("startRecording"))
            actions.append(StreamAction::startRecording);
        else if (word == QLatin1String("stopRecording"))
            actions.append(StreamAction::stopRecording);
    }
    return actions;
}

const StreamControlSource kCue{StreamControlSource::Kind::cue, QStringLiteral("Welcome")};

} // namespace

class TestStreamControlCenter : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::InfoLog> m_log;
    std::unique_ptr<test::TempHome> m_home;
    test::FakeClock m_clock;
    std::unique_ptr<StreamControlCenter> m_center;
    // The case's own idea of now; the clock learns of a change only through setWallNow.
    QDateTime m_now;
    // Read through statusProvider at the time of each call, so a case can change it while a
    // request waits.
    StreamControlCenter::Status m_status;
    QList<StreamAction> m_executed;

    // Builds a center at the time in m_now. Pending requests and signal spies belong to one
    // center, so a spy has to be made after this call and not before it.
    void makeCenter(bool withProvider = true)
    {
        m_center.reset();
        m_clock.setWallNow(m_now);
        m_center = std::make_unique<StreamControlCenter>(m_clock);
        m_center->executor = [this](StreamAction action) { m_executed.append(action); };
        if (withProvider)
            m_center->statusProvider = [this] { return m_status; };
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        m_log = std::make_unique<test::InfoLog>();
    }
    void cleanupTestCase() { m_log.reset(); }

    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        m_now = QDateTime(QDate(2026, 12, 20), QTime(9, 0));
        m_status = {};
        m_executed.clear();
        g_log.clear();
        makeCenter();
    }
    void cleanup()
    {
        m_center.reset();
        m_home.reset();
    }

    void decisions_data()
    {
        QTest::addColumn<bool>("provider");
        QTest::addColumn<bool>("onAir");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("ask");
        QTest::addColumn<double>("countdown"); // below 0: none
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("waiting");
        QTest::addColumn<QString>("executed");
        QTest::addColumn<int>("signals");

        // With the goal already met neither ask nor the countdown matters: nothing waits, nothing
        // runs and no signal is sent.
        QTest::newRow("already so") << true << true << false << "goLive" << true << 5.0
                                    << "StreamControl: Cue “Welcome” asked for [goLive] — already so"
                                    << 0 << "" << 0;
        QTest::newRow("only what does not hold")
                << true << true << false << "goLive startRecording" << false << -1.0
                << "StreamControl: Cue “Welcome” — [startRecording]" << 0 << "startRecording"
                << 1;
        QTest::newRow("ask") << true << false << false << "goLive" << true << -1.0
                             << "StreamControl: Cue “Welcome” asks for [goLive] — waiting for the "
                                "operator"
                             << 1 << "" << 1;
        // Only the text is cut to 2 s; decisions() checks that the request itself keeps its 2700
        // ms.
        QTest::newRow("countdown cut to whole seconds")
                << true << false << false << "goLive" << false << 2.7
                << "StreamControl: Cue “Welcome” asks for [goLive] — in 2 s unless cancelled" << 1
                << "" << 1;
        // Both ask and a countdown are given: the request gets a fire time and the log line words
        // it as a countdown.
        QTest::newRow("countdown wins over ask")
                << true << false << false << "goLive startRecording" << true << 10.0
                << "StreamControl: Cue “Welcome” asks for [goLive, startRecording] — in 10 s "
                   "unless cancelled"
                << 1 << "" << 1;
        // Each action is checked against the status alone and not against its neighbours, so the
        // second startRecording stays and the order is the one asked for.
        QTest::newRow("immediate, duplicates kept")
                << true << false << false << "startRecording goLive startRecording" << false
                << -1.0 << "StreamControl: Cue “Welcome” — [startRecording, goLive, startRecording]"
                << 0 << "startRecording goLive startRecording" << 1;
        QTest::newRow("empty list") << true << false << false << "" << false << -1.0
                                    << "StreamControl: Cue “Welcome” asked for [] — already so"
                                    << 0 << "" << 0;
        // m_status says on air and recording, but nothing reads it here. Without a provider both
        // count as false, so the two stopping actions hold already and only goLive is left.
        QTest::newRow("no provider: off air, not recording")
                << false << true << true << "endStream stopRecording goLive" << false << -1.0
                << "StreamControl: Cue “Welcome” — [goLive]" << 0 << "goLive" << 1;
    }

    void decisions()
    {
        QFETCH(bool, provider);
        QFETCH(bool, onAir);
        QFETCH(bool, recording);
        QFETCH(QString, asked);
        QFETCH(bool, ask);
        QFETCH(double, countdown);
        // init() made a center with a provider; this one may have none. The status can be set
        // afterwards, as the provider reads it when asked.
        makeCenter(provider);
        m_status.onAir = onAir;
        m_status.recording = recording;
        QSignalSpy changed(m_center.get(), &StreamControlCenter::stateChanged);

        m_center->request(actionsOf(asked), kCue, ask,
                          countdown < 0 ? std::nullopt : std::optional<double>(countdown));

        QFETCH(QString, line);
        QCOMPARE(g_log, QStringList{line});
        QTEST(int(m_center->pending().size()), "waiting");
        QFETCH(QString, executed);
        QCOMPARE(m_executed, actionsOf(executed));
        QTEST(int(changed.size()), "signals");
        if (!m_center->pending().isEmpty()) {
            const StreamControlCenter::Request &waiting = m_center->pending().first();
            // A UUID without braces: 32 hex digits and 4 hyphens, in lower case.
            QCOMPARE(waiting.id.size(), 36);
            QCOMPARE(waiting.id, waiting.id.toLower());
            QCOMPARE(waiting.source, kCue);
            QCOMPARE(waiting.fireAt.has_value(), countdown >= 0);
            if (countdown >= 0)
                QCOMPARE(*waiting.fireAt, m_now.addMSecs(qint64(countdown * 1000)));
            // A request that waits for the operator keeps the ticking on too, not just a
            // countdown.
            QVERIFY(m_center->isTicking());
        }
    }

    void sourceLabels_data()
    {
        // An int, so that the last row can pass 9, which gets an empty label.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("label");
        // A %1 in the detail is plain text and must come out as it went in, not be taken for a
        // placeholder.
        QTest::newRow("cue") << 0 << "Opening %1" << "Cue “Opening %1”";
        QTest::newRow("macro") << 1 << "Sermon" << "Macro “Sermon”";
        QTest::newRow("phone without a name") << 2 << "" << "The phone remote";
        QTest::newRow("phone") << 2 << "Anna" << "The phone remote (Anna)";
        QTest::newRow("schedule") << 3 << "Sun 10:30" << "The schedule (Sun 10:30)";
        QTest::newRow("scene") << 4 << "hidden" << "A scene";
        QTest::newRow("other") << 9 << "x" << "";
    }

    void sourceLabels()
    {
        QFETCH(int, kind);
        QFETCH(QString, detail);
        QTEST(StreamControlCenter::sourceLabel({StreamControlSource::Kind(kind), detail}), "label");
    }

    // Part seconds round up, so 9200 ms reads 10 and 1 ms still reads 1. The count is 0 once the
    // time is reached and does not turn negative after it.
    void secondsLeft_data()
    {
        QTest::addColumn<qint64>("msLeft");
        QTest::addColumn<int>("seconds");
        QTest::newRow("9.2 s") << qint64(9200) << 10;
        QTest::newRow("exactly 10 s") << qint64(10000) << 10;
        QTest::newRow("1 ms") << qint64(1) << 1;
        QTest::newRow("due") << qint64(0) << 0;
        QTest::newRow("past") << qint64(-2500) << 0;
    }

    void secondsLeft()
    {
        QFETCH(qint64, msLeft);
        StreamControlCenter::Request request;
        QCOMPARE(m_center->secondsLeft(request), std::nullopt);
        request.fireAt = m_now.addMSecs(msLeft);
        QTEST(*m_center->secondsLeft(request), "seconds");
    }

    void countdownRunsAtItsTime()
    {
        m_center->request({StreamAction::goLive}, kCue, false, 10.0);
        // A copy, because the tick that runs the request takes the original out of the list.
        const StreamControlCenter::Request waiting = m_center->pending().first();
        QCOMPARE(m_center->secondsLeft(waiting), 10);
        QSignalSpy changed(m_center.get(), &StreamControlCenter::stateChanged);

        // 1 ms short of the 10 s: the tick sends a signal but runs nothing.
        m_now = m_now.addMSecs(9999);

        m_clock.setWallNow(m_now);
        m_center->tick();
        QCOMPARE(m_executed, {});
        QCOMPARE(changed.size(), 1); // the countdown's refresh
        QCOMPARE(m_center->secondsLeft(waiting), 1);
        QVERIFY(m_center->isTicking());

        g_log.clear();
        // Now exactly at the fire time, which already counts as due.
        m_now = m_now.addMSecs(1);
        m_clock.setWallNow(m_now);
        m_center->tick();
        QCOMPARE(m_executed, QList<StreamAction>{StreamAction::goLive});
        QCOMPARE(g_log, QStringList{QStringLiteral("StreamControl: Cue “Welcome” — [goLive]")});
        QVERIFY(m_center->pending().isEmpty());
        QVERIFY(!m_center->isTicking());
    }

    void askWaitsForTheOperator()
    {
        m_center->request({StreamAction::startRecording}, kCue, true);
        QSignalSpy changed(m_center.get(), &StreamControlCenter::stateChanged);
        // Five hours pass and each tick sends one signal, yet time alone does not carry out a
        // request made with ask.
        for (int i = 0; i < 5; ++i) {
            m_now = m_now.addSecs(3600);
            m_clock.setWallNow(m_now);
            m_center->tick();
        }
        QCOMPARE(changed.size(), 5);
        QCOMPARE(m_center->pending().size(), 1);
        QCOMPARE(m_executed, {});
        QVERIFY(m_center->isTicking());

        // A second request for the same action waits beside the first.
        m_center->request({StreamAction::startRecording}, kCue, true);
        QCOMPARE(m_center->pending().size(), 2);
        QVERIFY(m_center->pending()[0].id != m_center->pending()[1].id);

        g_log.clear();
        // Takes out only the request with this id. The other stays although it asks for the same
        // action, as m_status still says not recording.
        m_center->confirm(m_center->pending().first().id);
        QCOMPARE(m_executed, QList<StreamAction>{StreamAction::startRecording});
        QCOMPARE(g_log,
                 QStringList{QStringLiteral("StreamControl: Cue “Welcome” — [startRecording]")});
        QCOMPARE(m_center->pending().size(), 1);
    }

    void confirmAfterTheStreamWentLive()
    {
        m_center->request({StreamAction::goLive}, kCue, true);
        // The goal is reached while the request waits. confirm() looks at the status again, drops
        // the request without running or logging it, and sends one signal.
        m_status.onAir = true;
        g_log.clear();
        QSignalSpy changed(m_center.get(), &StreamControlCenter::stateChanged);
        m_center->confirm(m_center->pending().first().id);
        QVERIFY(m_center->pending().isEmpty());
        QCOMPARE(m_executed, {});
        QCOMPARE(g_log, {});
        QCOMPARE(changed.size(), 1);
    }

    void cancelTwice()
    {
        m_center->request({StreamAction::goLive},
                          {StreamControlSource::Kind::phoneRemote, QStringLiteral("Anna")}, false,
                          30.0);
        const QString id = m_center->pending().first().id;
        g_log.clear();
        QSignalSpy changed(m_center.get(), &StreamControlCenter::stateChanged);
        m_center->cancel(id);
        // The id is gone after the first cancel, so this call and the confirm do nothing: still
        // one line and one signal.
        m_center->cancel(id);
        m_center->confirm(id);
        QCOMPARE(g_log, QStringList{QStringLiteral(
                                "StreamControl: The phone remote (Anna) — [goLive] cancelled by "
                                "the operator")});
        QCOMPARE(changed.size(), 1);
        QVERIFY(m_center->pending().isEmpty());
        // Past the 30 s of the countdown, so a request that was still waiting would fire here.
        m_now = m_now.addSecs(60);
        m_clock.setWallNow(m_now);
        m_center->tick();
        QCOMPARE(m_executed, {});
    }

    void dueRequestWhoseActionsHoldAlready()
    {
        m_status.onAir = true;
        m_center->request({StreamAction::endStream}, kCue, false, 5.0);
        m_status.onAir = false; // the operator ended it meanwhile
        g_log.clear();
        QSignalSpy changed(m_center.get(), &StreamControlCenter::stateChanged);
        m_now = m_now.addSecs(5);
        m_clock.setWallNow(m_now);
        m_center->tick();
        QVERIFY(m_center->pending().isEmpty());
        QCOMPARE(m_executed, {});
        QCOMPARE(g_log, {});
        // Unlike confirm() in the same position, a tick that drops such a request sends no signal.
        QCOMPARE(changed.size(), 0);
        QVERIFY(!m_center->isTicking());
    }

    void withoutExecutorNothingIsCarriedOut()
    {
        // Empties the std::function; the request is still logged and signalled like one that ran.
        m_center->executor = nullptr;
        QSignalSpy changed(m_center.get(), &StreamControlCenter::stateChanged);
        m_center->request({StreamAction::goLive}, kCue, false);
        QCOMPARE(g_log, QStringList{QStringLiteral("StreamControl: Cue “Welcome” — [goLive]")});
        QCOMPARE(changed.size(), 1);
    }

    void theTimerTicksByItself()
    {
        // A countdown of a moment runs at the next tick without anyone ticking.
        QList<StreamAction> executed;
        m_center->executor = [&](StreamAction action) { executed.append(action); };
        QVERIFY(!m_center->isTicking());
        // Due after 200 ms, but the timer ticks once a second, so it runs at 1000 ms and not yet
        // at 999.
        m_center->request({StreamAction::startRecording}, kCue, false, 0.2);
        QVERIFY(m_center->isTicking());
        m_clock.advance(999);
        QCOMPARE(executed, {});
        m_clock.advance(1);
        QCOMPARE(executed, QList<StreamAction>{StreamAction::startRecording});
        QVERIFY(!m_center->isTicking());
        // With nothing left waiting the timer itself stops as well.
        QCOMPARE(m_clock.runningTimers(), 0);
    }
};

QTEST_GUILESS_MAIN(TestStreamControlCenter)
#include "tst_streamcontrolcenter.moc"
