/*
 * Drives DetectionQuality through start, match, cue change and stop, then compares the events that
 * reach Telemetry by name, order and properties. Each test begins with listening already started
 * on the fake clock, so one detect_start heads the record. Two ways of moving time matter
 * throughout: the local advance() shifts wall time only, while m_clock.advance() also fires due
 * timers. Telemetry is a process-wide singleton, so the per-test setup has to clear what the
 * previous test left there.
 */
#include "detection/controller/detectionquality.h"
#include "support/fakeclock.h"
#include "support/temphome.h"
#include "telemetry/telemetry.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTest>

using namespace qiv;

namespace {

struct Event
{
    QString name;
    QVariantMap props;
};

// What the usage telemetry recorded: the batches waiting for upload, then the pending events.
QList<Event> recorded()
{
    QList<Event> events;
    Telemetry &telemetry = Telemetry::instance();
    // Batches come before pending events because the tests compare exact name sequences. A batch
    // that does not parse yields an empty array and adds nothing.
    for (const QByteArray &batch : telemetry.queuedBatches()) {
        const QJsonArray array = QJsonDocument::fromJson(batch).object().value("events").toArray();
        for (const QJsonValue &value : array)
            events.append({value.toObject().value("name").toString(),
                           value.toObject().value("props").toObject().toVariantMap()});
    }
    for (const QVariantMap &event : telemetry.pendingEvents())
        events.append({event.value("name").toString(), event.value("props").toMap()});
    return events;
}

QStringList names(const QList<Event> &events)
{
    QStringList out;
    for (const Event &e : events)
        out.append(e.name);
    return out;
}

} // namespace

// Detection's quality events, recorded by the real usage telemetry (consent granted, uploads
// to a loopback address nobody answers, so batches stay queued), on a test clock.
class TestQuality : public QObject
{
    Q_OBJECT

    // Settings of its own: other test programs share the user's settings file.
    test::TempHome m_home;

private:
    test::FakeClock m_clock; // outlives the quality
    std::unique_ptr<DetectionQuality> m_quality;

    // Time passes on the wall alone: no timer fires.
    void advance(qint64 ms) { m_clock.setWallNow(m_clock.wallNow().addMSecs(ms)); }

    // Returns the one event with this name and fails the test if there are none or several, so it
    // cannot be used for a name that is expected twice.
    Event only(const QString &name)
    {
        const QList<Event> events = recorded();
        QList<Event> found;
        for (const Event &e : events)
            if (e.name == name)
                found.append(e);
        // QCOMPARE leaves its function with a plain return on failure, which would not compile in
        // a function returning Event, so it sits in a void lambda. A failure therefore leaves only
        // the lambda, and value(0) then gives an empty Event where an index into an empty list
        // would be out of range.
        [&] { QCOMPARE(found.size(), 1); }();
        return found.value(0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The default QSettings constructor uses these names, so they are set first. The clear()
        // has to precede setValue(), or it would wipe the endpoint too.
        QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
        QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
        QSettings().clear();
        QSettings().setValue(QStringLiteral("telemetry/endpoint"),
                             QStringLiteral("http://127.0.0.1:9/v1/events"));
    }

    void init()
    {
        // Going through Denied must leave no events from the previous test: the expected lists
        // allow exactly one detect_start.
        Telemetry::instance().setConsent(Telemetry::Denied);
        Telemetry::instance().setConsent(Telemetry::Granted);
        // A static switch that titlesWhenAllowed() leaves on, so it is turned off before each
        // test.
        Telemetry::setIncludesTitles(false);
        m_clock.setWallNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        m_quality = std::make_unique<DetectionQuality>();
        // The clock goes in before listening starts, so that the start is measured on the same
        // clock as everything after it.
        m_quality->setClock(m_clock);
        m_quality->listeningStarted(QStringLiteral("deepgram"), QStringLiteral("nova"),
                                    QStringLiteral("auto"), QString());
    }

    void cleanup() { m_quality.reset(); }

    void cleanupTestCase() { Telemetry::instance().setConsent(Telemetry::Denied); }

    // Detection takes cue 3 and the operator leaves it: the match, detection's own cue change,
    // then the accept after 8 s.
    void acceptedAfterEightSeconds()
    {
        const Event start = only(QStringLiteral("detect_start"));
        QCOMPARE(start.props.value("lang").toString(), QStringLiteral("auto"));
        QCOMPARE(start.props.value("model").toString(), QStringLiteral("nova"));
        m_quality->transcriptHeard();
        // This wall time between the transcript and the match is the 1200 expected as latency_ms.
        advance(1200);
        m_quality->matched(3, QStringLiteral("  Amazing Grace "), QStringLiteral("song"), 0.875);
        advance(100);
        m_quality->cueChanged(3, QStringLiteral("song"));
        QVERIFY(m_quality->acceptTimer().isActive());
        QCOMPARE(m_quality->acceptTimer().interval(), 8000);
        QCOMPARE(m_quality->acceptTimer().remainingTime() > 7000, true);
        // Timers run here: at 7999 ms the match is still pending, and one more millisecond reaches
        // the 8000 ms interval and accepts it.
        m_clock.advance(7999);
        QVERIFY(m_quality->matchPending());
        m_clock.advance(1);
        QVERIFY(!m_quality->matchPending());
        QCOMPARE(names(recorded()), (QStringList{"detect_start", "detect_match", "cue_change",
                                                 "detect_accept"}));
        const Event match = only(QStringLiteral("detect_match"));
        // Confidence is rounded to two decimals, with halves away from zero: 0.875 becomes 0.88.
        QCOMPARE(match.props.value("conf").toDouble(), 0.88);
        QCOMPARE(match.props.value("latency_ms").toLongLong(), 1200);
        QCOMPARE(match.props.value("cue_kind").toString(), QStringLiteral("song"));
        // The title was passed with outer spaces and capitals, so this holds only if it is trimmed
        // and lowercased before hashing.
        QCOMPARE(match.props.value("cue_hash").toString(),
                 Telemetry::hashText(QStringLiteral("amazing grace")));
        QCOMPARE(match.props.value("cue_hash").toString().size(), 12);
        QVERIFY(!match.props.contains("title"));
        // The source depends on timing as well as on the cue: cue 3 arriving 100 ms after its
        // match counts as detection, while in operatorCorrections() the same cue 2000 ms after the
        // match counts as operator.
        QCOMPARE(only(QStringLiteral("cue_change")).props.value("source").toString(),
                 QStringLiteral("detection"));
        QCOMPARE(only(QStringLiteral("detect_accept")).props.value("conf").toDouble(), 0.88);
    }

    // The operator takes another cue within 8 s: a manual correction and no accept; taking the
    // matched cue again corrects nothing.
    void operatorCorrections_data()
    {
        QTest::addColumn<int>("operatorCue");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("another cue") << 5
                                     << QStringList{"detect_start", "detect_match", "cue_change",
                                                    "detect_correct"};
        QTest::newRow("same cue again")
                << 3 << QStringList{"detect_start", "detect_match", "cue_change", "detect_accept"};
    }

    void operatorCorrections()
    {
        QFETCH(int, operatorCue);
        QFETCH(QStringList, expected);
        m_quality->matched(3, QStringLiteral("Amazing Grace"), QStringLiteral("song"), 0.7);
        advance(2000);
        m_quality->cueChanged(operatorCue, QStringLiteral("song"));
        // Calls the accept directly instead of running the timer. After cue 5 the match is already
        // corrected, so this must record nothing; after cue 3 it records the accept.
        m_quality->acceptPending();
        QCOMPARE(names(recorded()), expected);
        QCOMPARE(only(QStringLiteral("cue_change")).props.value("source").toString(),
                 QStringLiteral("operator"));
        // The same-cue row has no detect_correct, so only() would fail on it.
        if (operatorCue != 3) {
            const Event correct = only(QStringLiteral("detect_correct"));
            QCOMPARE(correct.props.value("kind").toString(), QStringLiteral("manual"));
            QCOMPARE(correct.props.value("since_ms").toLongLong(), 2000);
            QVERIFY(!m_quality->acceptTimer().isActive());
        }
    }

    // A second match 3 s after the first reports the first as corrected before its own event.
    void redetect()
    {
        // No cue change is needed: the first match is still pending at 3 s, and the second one
        // replaces it.
        m_quality->matched(3, QStringLiteral("A"), QStringLiteral("song"), 0.61);
        advance(3000);
        m_quality->matched(4, QStringLiteral("B"), QStringLiteral("scripture"), -0.125);
        QCOMPARE(names(recorded()), (QStringList{"detect_start", "detect_match", "detect_correct",
                                                 "detect_match"}));
        const Event correct = only(QStringLiteral("detect_correct"));
        QCOMPARE(correct.props.value("kind").toString(), QStringLiteral("redetect"));
        // The correction carries the confidence of the replaced match, 0.61, not that of the new
        // one.
        QCOMPARE(correct.props.value("conf").toDouble(), 0.61);
        // Two detect_match events exist, so the newest is read from the end of the list. Rounding
        // is symmetric for negatives: -0.125 becomes -0.13.
        QCOMPARE(recorded().last().props.value("conf").toDouble(), -0.13);
    }

    // Silent seconds sum the gaps without a match longer than 30 s; one stop is reported, with
    // a last health sample, and a pending match is dropped silently.
    void silenceAndOneStop_data()
    {
        QTest::addColumn<int>("firstGap");
        QTest::addColumn<int>("lastGap");
        QTest::addColumn<int>("silent");
        // The first gap runs from start to match, the last from match to stop. A long gap counts
        // whole, not just its excess over 30 s: 45 + 31 = 76.
        QTest::newRow("45 s, then 31 s") << 45 << 31 << 76;
        // A gap of exactly 30 s is not silence, so only the 45 counts.
        QTest::newRow("45 s, then 30 s") << 45 << 30 << 45;
        QTest::newRow("exactly 30 s") << 30 << 10 << 0;
    }

    void silenceAndOneStop()
    {
        QFETCH(int, firstGap);
        QFETCH(int, lastGap);
        QFETCH(int, silent);
        int samples = 0;
        m_quality->healthSampler = [&] {
            // The sampler itself reports through engineHealth(), which is what puts engine_health
            // in the record. The last two arguments arrive as empty_rounds 2 and reconnects 3.
            ++samples;
            m_quality->engineHealth(0.25, 1, 2, 3);
        };
        advance(firstGap * 1000);
        m_quality->matched(3, QStringLiteral("A"), QStringLiteral("song"), 0.9);
        // Wall time only: with running timers a gap over 8 s would accept the match and add a
        // detect_accept before the stop.
        advance(lastGap * 1000);
        m_quality->listeningStopped(QStringLiteral("operator"));
        // The repeated stop must neither sample again nor record a second detect_stop.
        m_quality->listeningStopped(QStringLiteral("operator"));
        QCOMPARE(samples, 1);
        QCOMPARE(names(recorded()), (QStringList{"detect_start", "detect_match", "engine_health",
                                                 "detect_stop"}));
        const Event stop = only(QStringLiteral("detect_stop"));
        QCOMPARE(stop.props.value("silent_s").toLongLong(), silent);
        QCOMPARE(stop.props.value("listen_s").toLongLong(), firstGap + lastGap);
        QCOMPARE(stop.props.value("matches").toInt(), 1);
        // The match dropped at the stop is not counted as a correction.
        QCOMPARE(stop.props.value("corrections").toInt(), 0);
        QCOMPARE(stop.props.value("reason").toString(), QStringLiteral("operator"));
        const Event health = only(QStringLiteral("engine_health"));
        QCOMPARE(health.props.value("reconnects").toInt(), 3);
        QCOMPARE(health.props.value("empty_rounds").toInt(), 2);
        QVERIFY(!m_quality->matchPending());
        QVERIFY(!m_quality->isListening());
        // The stop flushed: everything waits in the upload queue now.
        QVERIFY(Telemetry::instance().pendingEvents().isEmpty());
    }

    // Listening with a sampler, the engine's health is sampled every five minutes and once
    // more at the stop.
    void healthEveryFiveMinutes()
    {
        int samples = 0;
        m_quality->healthSampler = [&] { ++samples; };
        // The setup started listening before a sampler was set, so listening starts again with one
        // in place.
        m_quality->listeningStarted(QStringLiteral("deepgram"), QStringLiteral("nova"),
                                    QStringLiteral("auto"), QString());
        // One millisecond short of the 300000 ms period, so no sample yet.
        m_clock.advance(299999);
        QCOMPARE(samples, 0);
        m_clock.advance(1);
        QCOMPARE(samples, 1);
        m_clock.advance(300000);
        QCOMPARE(samples, 2);
        m_quality->listeningStopped(QStringLiteral("operator"));
        QCOMPARE(samples, 3);
        QVERIFY(!m_quality->healthTimer().isActive());
        // Two more periods pass; a timer still running would raise the count to 5.
        m_clock.advance(600000);
        QCOMPARE(samples, 3);
    }

    void titlesWhenAllowed()
    {
        Telemetry::setIncludesTitles(true);
        m_quality->matched(1, QStringLiteral("How Great Thou Art"), QStringLiteral("song"), 0.5);
        QCOMPARE(only(QStringLiteral("detect_match")).props.value("title").toString(),
                 QStringLiteral("How Great Thou Art"));
    }
};

// Runs the tests under a QCoreApplication, without a GUI. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestQuality)
#include "tst_quality.moc"
#include "support/temphome.h"
