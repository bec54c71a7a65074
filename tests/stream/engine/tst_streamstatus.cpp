// The stream's status words, health lines, advice and the summary of the whole stream.

#include "stream/engine/streamstatus.h"

#include <QtTest>

using namespace qiv;

namespace {

// Checks how the health records of stream destinations become text for the user: one summary for a
// list of them, a status word for each, advice on an issue, and a detailed line. The data tables
// hold plain ints, which row() casts to the enums; -1 stands for no issue or no measured rate.
// Each _data() function fills the table that Qt Test feeds, entry by entry, to the slot of the
// same name without the suffix, so column names and types must match the QFETCH calls there.
// Fields that row() does not take are set by the test afterwards.
StreamDestinationHealth row(int state, bool known = true, int level = 0, int issue = -1,
                            int kbps = -1)
{
    StreamDestinationHealth r;
    // The name comes from the state, so two rows in the same state share it; a test that compares
    // names sets its own.
    r.name = QStringLiteral("Dest %1").arg(state);
    r.state = StreamDestinationState(state);
    r.healthKnown = known;
    r.healthLevel = StreamHealthLevel(level);
    // Issue 0 is a real issue, so the test is >= 0; the same goes for a measured rate of 0 below.
    if (issue >= 0) {
        r.hasIssue = true;
        r.issue = StreamIssue(issue);
    }
    if (kbps >= 0) {
        r.rateMeasured = true;
        r.sentKbps = kbps;
    }
    return r;
}

} // namespace

// Test columns carry their values through the metatype system, so the list type is declared here,
// at global scope and before addColumn() and QFETCH use it.
Q_DECLARE_METATYPE(QList<StreamDestinationHealth>)

class TestStreamStatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void summaries_data();
    void summaries();
    void statusWords_data();
    void statusWords();
    void advice_data();
    void advice();
    void healthLineAndLines();
};

void TestStreamStatus::summaries_data()
{
    QTest::addColumn<QList<StreamDestinationHealth>>("rows");
    QTest::addColumn<int>("tone");
    QTest::addColumn<QString>("text");
    // The summary shows the lowest rate, not the sum or the mean: 4200 and 3900 kbps give 3.9
    // Mb/s.
    QTest::newRow("both healthy") << QList{row(1, true, 0, -1, 4200), row(1, true, 0, -1, 3900)}
                                  << 0 << QStringLiteral("3.9 Mb/s");
    QTest::newRow("not measured yet") << QList{row(1, false)} << 0 << QStringLiteral("…");
    // Both rows are live at level 1, with issues 3 and 4; the text for issue 3 wins and the tone
    // rises to 1.
    QTest::newRow("slow upload beats dropping frames")
            << QList{row(1, true, 1, 3, 1000), row(1, true, 1, 4, 4000)} << 1
            << QStringLiteral("Slow upload");
    QTest::newRow("one of two live") << QList{row(1, true, 0, -1, 4000), row(3, true, 2, 0)} << 1
                                     << QStringLiteral("1 of 2 live");
    // Being in state 1 is not enough to count as live: the first row has level 2, so 1 of 2 is
    // left.
    QTest::newRow("bad live is not healthy")
            << QList{row(1, true, 2, 2), row(1, true, 0, -1, 4000)} << 1
            << QStringLiteral("1 of 2 live");
    QTest::newRow("congested is not healthy")
            << QList{row(2, true, 2, 1), row(1, true, 0, -1, 4000)} << 1
            << QStringLiteral("1 of 2 live");
    // With nothing getting through the tone is 2. One shared state gives its own word, while the
    // mix of failed and connecting in the next entry falls back to a general one.
    QTest::newRow("both reconnecting") << QList{row(3), row(3)} << 2
                                       << QStringLiteral("Reconnecting");
    QTest::newRow("failed and connecting") << QList{row(4), row(0)} << 2
                                           << QStringLiteral("Not sending");
    QTest::newRow("both connecting") << QList{row(0), row(0)} << 1
                                     << QStringLiteral("Connecting…");
}

void TestStreamStatus::summaries()
{
    QFETCH(QList<StreamDestinationHealth>, rows);
    QFETCH(int, tone);
    QFETCH(QString, text);
    const StreamStatusSummary summary = summarizeStreamStatus(rows);
    QVERIFY(summary.valid);
    QCOMPARE(int(summary.tone), tone);
    QCOMPARE(summary.text(), text);
    QCOMPARE(summary.total, int(rows.size()));
    // An empty list has nothing to sum up and must come back as not valid, so callers have to
    // check valid before using the text.
    QVERIFY(!summarizeStreamStatus({}).valid);
}

void TestStreamStatus::statusWords_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("issue");
    QTest::addColumn<int>("attempt");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("word");
    QTest::newRow("connecting") << 0 << false << -1 << 0 << 0 << QStringLiteral("Connecting…");
    QTest::newRow("live unknown") << 1 << false << -1 << 0 << 0 << QStringLiteral("Live");
    QTest::newRow("healthy") << 1 << true << -1 << 0 << 0 << QStringLiteral("Healthy");
    QTest::newRow("congested issue") << 2 << true << 1 << 0 << 0 << QStringLiteral("Can't keep up");
    // The count appears only when there is a limit to set it against: attempt 3 of 20 gives 3/20,
    // while attempt 3 with limit 0 gives the plain word with an ellipsis. The issue is set in both
    // entries, yet the state picks the word.
    QTest::newRow("reconnecting 3/20") << 3 << true << 0 << 3 << 20
                                       << QStringLiteral("Reconnecting 3/20");
    QTest::newRow("reconnecting no limit") << 3 << true << 0 << 3 << 0
                                           << QStringLiteral("Reconnecting…");
    QTest::newRow("failed") << 4 << true << 0 << 0 << 0 << QStringLiteral("Failed");
    // A number without a matching word must give an empty string rather than some other state's
    // word.
    QTest::newRow("unknown state") << 9 << true << -1 << 0 << 0 << QString();
}

void TestStreamStatus::statusWords()
{
    QFETCH(int, state);
    QFETCH(bool, known);
    QFETCH(int, issue);
    QFETCH(int, attempt);
    QFETCH(int, limit);
    QFETCH(QString, word);
    StreamDestinationHealth r = row(state, known, 0, issue);
    r.reconnectAttempt = attempt;
    r.reconnectLimit = limit;
    QCOMPARE(destinationStatusText(r), word);
}

void TestStreamStatus::advice_data()
{
    QTest::addColumn<int>("issue");
    QTest::addColumn<double>("localShare");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("startsWith");
    QTest::addColumn<bool>("mentions720p");
    QTest::newRow("lost") << 0 << 0.0 << 720 << QStringLiteral("Nothing is reaching") << false;
    QTest::newRow("slow upload") << 3 << 0.0 << 720 << QStringLiteral("Your internet upload")
                                 << false;
    // The share of local drops decides who is blamed: 0.5 already points to the PC, 0.4 still to
    // the network. The hint to go down to 720p makes sense only above that height, so the same
    // drops at 720 must leave it out.
    QTest::newRow("local drops at 1080") << 4 << 0.5 << 1080
                                         << QStringLiteral("This PC isn't making") << true;
    QTest::newRow("local drops at 720") << 4 << 0.5 << 720
                                        << QStringLiteral("This PC isn't making") << false;
    QTest::newRow("network drops") << 4 << 0.4 << 1080 << QStringLiteral("Your internet upload")
                                   << false;
    QTest::newRow("reconnected") << 6 << 0.0 << 720 << QString() << false;
}

void TestStreamStatus::advice()
{
    QFETCH(int, issue);
    QFETCH(double, localShare);
    QFETCH(int, height);
    QFETCH(QString, startsWith);
    QFETCH(bool, mentions720p);
    StreamDestinationHealth r = row(1, true, 1, issue);
    r.localDropShare = localShare;
    const QString text = streamIssueAdvice(r, height);
    // Any text starts with an empty prefix, so an entry that expects no advice needs its own check
    // for emptiness.
    if (startsWith.isEmpty())
        QVERIFY(text.isEmpty());
    else
        QVERIFY2(text.startsWith(startsWith), qPrintable(text));
    QCOMPARE(text.contains(QStringLiteral("720p")), mentions720p);
    // A row without an issue gets no advice, whatever the height of the entry.
    QVERIFY(streamIssueAdvice(row(1), height).isEmpty());
}

void TestStreamStatus::healthLineAndLines()
{
    // No rate is measured yet, so the line opens with the measuring text instead of a rate of
    // zero.
    StreamDestinationHealth r = row(1);
    QCOMPARE(destinationHealthLine(r),
             QStringLiteral("Measuring… · Frames dropped: 0.0% · Reconnects: 0"));
    r.rateMeasured = true;
    // Rates are shown in Mb/s with one rounded decimal: 3950 kbps becomes 4.0, 4628 becomes 4.6,
    // and 1.24 percent becomes 1.2.
    r.sentKbps = 3950;
    r.neededKbps = 4628;
    r.droppedPercent = 1.24;
    r.reconnects = 2;
    QCOMPARE(destinationHealthLine(r),
             QStringLiteral("Sending 4.0 Mb/s of 4.6 Mb/s · Frames dropped: 1.2% · Reconnects: 2"));
    StreamDestinationHealth second = row(3);
    second.name = QStringLiteral("Backup");
    r.name = QStringLiteral("YouTube");
    // The lines keep the order of the list, with a line break between them and none at the end.
    // The two past reconnects of the first row do not change its word.
    QCOMPARE(destinationStatusLines({r, second}),
             QStringLiteral("YouTube: Healthy\nBackup: Reconnecting…"));
}

// The main function made here uses no GUI application, so the test runs without a display. The moc
// include after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestStreamStatus)
#include "tst_streamstatus.moc"
