// A destination's health record: the rate, the drops and the reason of its verdict.

#include "stream/core/destinationhealth.h"

#include <QtTest>

using namespace qiv;

class TestDestinationHealth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verdicts_data();
    void verdicts();
    void silenceFromTheLastDataIsAProblem();
    void resetCountsAndWarnsForAMinute();
};

void TestDestinationHealth::verdicts_data()
{
    QTest::addColumn<int>("kbpsPerSecond");
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("dropped");
    QTest::addColumn<int>("reason"); // -1 none
    QTest::addColumn<double>("dropPercent");
    // With a target of 2500 kbps the slow limit is 60 %, or 1500: the row at exactly 1500 passes,
    // the one at 1440 does not.
    QTest::newRow("2000 of 2500") << 2000 << 300 << 0 << -1 << 0.0;
    QTest::newRow("exactly 60 %") << 1500 << 300 << 0 << -1 << 0.0;
    QTest::newRow("1440 is slow") << 1440 << 300 << 0 << 3 << 0.0;
    // The share is taken of sent plus dropped and rounded: 3 of 101 is 2.97 % and reads 3.0, which
    // warns; 2 of 101 is 1.98 % and reads 2.0, which does not.
    QTest::newRow("3 of 101 dropped") << 2000 << 98 << 3 << 4 << 3.0;
    QTest::newRow("2 of 101 dropped") << 2000 << 99 << 2 << -1 << 2.0;
}

void TestDestinationHealth::verdicts()
{
    QFETCH(int, kbpsPerSecond);
    QFETCH(int, sent);
    QFETCH(int, dropped);
    QFETCH(int, reason);
    QFETCH(double, dropPercent);
    DestinationHealth health;
    health.targetKbps = 2500;
    health.startedAt = 1000;
    // Ten one-second checks; the frames all in the last one.
    for (int t = 1; t <= 10; ++t) {
        // Turns kbps into the bytes of one second: 2000 * 1000 / 8 = 250000.
        health.noteBytes(qint64(kbpsPerSecond) * 1000 / 8, 1000 + t);
        health.noteFrames(t == 10 ? sent : 0, t == 10 ? dropped : 0, 0, 1000 + t);
    }
    const DestinationVerdict verdict = health.verdict(1010);
    QCOMPARE(verdict.measuredKbps, std::optional<int>(kbpsPerSecond));
    QCOMPARE(verdict.dropPercent, dropPercent);
    QCOMPARE(verdict.reason ? int(*verdict.reason) : -1, reason);
    QCOMPARE(verdict.level, reason < 0 ? StreamHealthLevel::healthy : StreamHealthLevel::warning);
}

void TestDestinationHealth::silenceFromTheLastDataIsAProblem()
{
    DestinationHealth health;
    health.targetKbps = 2500;
    health.startedAt = 0;
    // One second in with nothing noted, there is no rate yet, which is not a rate of zero.
    QVERIFY(!health.verdict(1).measuredKbps);
    health.noteBytes(300000, 2);
    for (int t = 3; t <= 6; ++t)
        health.noteBytes(0, t);
    // Four seconds after the data of second 2 are still tolerated; the fifth, at second 7, makes
    // it a problem. Reports of zero bytes do not count as data.
    QVERIFY(health.verdict(6).reason != std::optional<StreamIssue>(StreamIssue::notSending));
    health.noteBytes(0, 7);
    QCOMPARE(health.verdict(7).reason, std::optional<StreamIssue>(StreamIssue::notSending));
    QCOMPARE(health.verdict(7).level, StreamHealthLevel::problem);
    // One report with data ends the silence at once.
    health.noteBytes(300000, 8);
    QVERIFY(health.verdict(8).reason != std::optional<StreamIssue>(StreamIssue::notSending));
}

void TestDestinationHealth::resetCountsAndWarnsForAMinute()
{
    DestinationHealth health;
    health.targetKbps = 1000;
    health.down = true;
    QCOMPARE(health.verdict(10).reason, std::optional<StreamIssue>(StreamIssue::connectionLost));
    health.reset(10);
    QCOMPARE(health.reconnects, 1);
    QVERIFY(!health.down);
    // 125000 bytes a second are exactly the 1000 kbps target, so the rate gives no reason of its
    // own and only the reconnect can show.
    for (int t = 11; t <= 70; ++t)
        health.noteBytes(125000, t);
    QCOMPARE(health.verdict(70).reason, std::optional<StreamIssue>(StreamIssue::reconnected));
    QCOMPARE(health.verdict(70).level, StreamHealthLevel::warning);
    // The warning still holds at second 70, 60 s after the reset, and is gone at 71.
    health.noteBytes(125000, 71);
    QVERIFY(!health.verdict(71).reason);
}

QTEST_GUILESS_MAIN(TestDestinationHealth)
#include "tst_destinationhealth.moc"
