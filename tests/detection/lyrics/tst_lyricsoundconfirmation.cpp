/*
 * Checks how the sound scores of one chunk after another turn into a verdict: which song leads, by
 * how much, and whether that is enough to fire. The tests feed hand-made chunks to update() and
 * read the verdict it returns. The confirmation object carries score history and a streak from
 * call to call, so the order of the calls inside a test matters. The table-driven test takes a
 * fresh object for each row to keep that state out.
 */
#include "detection/lyrics/lyricsoundconfirmation.h"

#include <QTest>

using namespace qiv;

namespace {

// The three lists run in parallel: entry i of each describes the same song. The default generation
// lets successive chunks of a test share one history.
LyricScoreChunk chunkOf(const QStringList &keys, const QList<double> &best, const QList<int> &groups,
                        int generation = 1)
{
    LyricScoreChunk chunk;
    chunk.keys = keys;
    chunk.best = best;
    chunk.groups = groups;
    chunk.generation = generation;
    return chunk;
}

} // namespace

class TestLyricSoundConfirmation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows sit close to two limits. A score of 29 does not fire, while 30 does in
    // oneCandidateRunsAgainstNothing(). A lead of 9 (35 against 26) does not fire, while a lead of
    // 10 (40 against 30) does.
    void verdicts_data()
    {
        QTest::addColumn<QList<double>>("best");
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<QStringList>("plan");
        // An index into the chunk's lists, not a group number. In the two-copy row the group
        // scores 55 through k2, yet k0 is the candidate although it reaches only 40 + 10 = 50.
        QTest::addColumn<int>("candidate");
        QTest::addColumn<double>("score");
        QTest::addColumn<double>("runnerUp");
        QTest::addColumn<bool>("fire");
        QTest::newRow("leads clearly") << QList<double>{50, 20, 5} << QList<int>{0, 1, 2} << QStringList{} << 0 << 50.0 << 20.0 << true;
        QTest::newRow("margin of 9") << QList<double>{35, 26, 5} << QList<int>{0, 1, 2} << QStringList{} << 0 << 35.0 << 26.0 << false;
        QTest::newRow("equal groups, lower number leads") << QList<double>{20, 40, 40} << QList<int>{0, 1, 2} << QStringList{} << 1 << 40.0 << 40.0 << false;
        QTest::newRow("under the least score") << QList<double>{29, 5, 1} << QList<int>{0, 1, 2} << QStringList{} << 0 << 29.0 << 5.0 << false;
        QTest::newRow("plan bonus") << QList<double>{30, 30, 1} << QList<int>{0, 1, 2} << QStringList{"k1"} << 1 << 40.0 << 30.0 << true;
        // k2 is a library copy of the plan's k0: one group, the cue copy is the candidate.
        QTest::newRow("one group of two copies") << QList<double>{40, 25, 55} << QList<int>{0, 1, 0} << QStringList{"k0"} << 0 << 55.0 << 25.0 << true;
        // The verdict stays valid even here: valid tells that there was a candidate at all, fire
        // whether it is good enough.
        QTest::newRow("without letters") << QList<double>{-1e9, -1e9, -1e9} << QList<int>{0, 1, 2} << QStringList{} << 0 << -1e9 << -1e9 << false;
    }
    void verdicts()
    {
        QFETCH(QList<double>, best);
        QFETCH(QList<int>, groups);
        QFETCH(QStringList, plan);
        LyricSoundConfirmation confirmation;
        const LyricSoundVerdict v = confirmation.update(chunkOf({"k0", "k1", "k2"}, best, groups),
                                                        QSet<QString>(plan.cbegin(), plan.cend()));
        QVERIFY(v.valid);
        QTEST(v.candidate, "candidate");
        QTEST(v.score, "score");
        QTEST(v.runnerUp, "runnerUp");
        QTEST(v.fire, "fire");
    }

    void oneCandidateRunsAgainstNothing()
    {
        LyricSoundConfirmation confirmation;
        const LyricSoundVerdict v = confirmation.update(chunkOf({"a"}, {30}, {0}), {});
        QVERIFY(v.valid);
        // With no second group the runner-up counts as 0, so a lone song still has to reach the
        // least score.
        QCOMPARE(v.runnerUp, 0.0);
        QVERIFY(v.fire);
        QVERIFY(!confirmation.update(chunkOf({}, {}, {}), {}).valid);
    }

    void historyAndGenerations()
    {
        LyricSoundConfirmation confirmation;
        QVERIFY(confirmation.update(chunkOf({"a", "b"}, {60, 0}, {0, 1}, 4), {}).fire);
        // Averaged with the chunk before: (60 + 10) / 2 = 35 against 5.
        LyricSoundVerdict v = confirmation.update(chunkOf({"a", "b"}, {10, 10}, {0, 1}, 4), {});
        QCOMPARE(v.score, 35.0);
        QCOMPARE(v.runnerUp, 5.0);
        QVERIFY(v.fire); // a fresh streak after the last firing
        // Another index: the history starts again.
        v = confirmation.update(chunkOf({"a", "b"}, {10, 10}, {0, 1}, 5), {});
        QCOMPARE(v.score, 10.0);
        QVERIFY(!v.fire);
        // Only the last two chunks count.
        confirmation.update(chunkOf({"a", "b"}, {100, 0}, {0, 1}, 5), {});
        v = confirmation.update(chunkOf({"a", "b"}, {100, 0}, {0, 1}, 5), {});
        // The 10 that opened generation 5 has dropped out: (100 + 100) / 2 = 100, where three
        // chunks would give 70.
        QCOMPARE(v.score, 100.0);
        confirmation.reset();
        v = confirmation.update(chunkOf({"a", "b"}, {20, 0}, {0, 1}, 5), {});
        // Had the history survived reset(), this would be (100 + 20) / 2 = 60.
        QCOMPARE(v.score, 20.0);
    }

    void streaks()
    {
        LyricSoundConfirmation confirmation;
        confirmation.streakNeeded = 2;
        // With one chunk of history each update is judged on its own scores, so nothing but the
        // streak links the calls below.
        confirmation.historyChunks = 1;
        QVERIFY(!confirmation.update(chunkOf({"a", "b"}, {50, 0}, {0, 1}), {}).fire);
        QVERIFY(confirmation.update(chunkOf({"a", "b"}, {50, 0}, {0, 1}), {}).fire);
        // Firing uses up the streak, so this chunk is the first of two again.
        QVERIFY(!confirmation.update(chunkOf({"a", "b"}, {50, 0}, {0, 1}), {}).fire);
        // Another song leading starts its own streak.
        QVERIFY(!confirmation.update(chunkOf({"a", "b"}, {0, 50}, {0, 1}), {}).fire);
        QVERIFY(confirmation.update(chunkOf({"a", "b"}, {0, 50}, {0, 1}), {}).fire);
        // A chunk that does not qualify breaks the streak.
        QVERIFY(!confirmation.update(chunkOf({"a", "b"}, {50, 0}, {0, 1}), {}).fire);
        QVERIFY(!confirmation.update(chunkOf({"a", "b"}, {5, 0}, {0, 1}), {}).fire);
        // The 5 put the count back, so this 50 is one of two, not the second.
        QVERIFY(!confirmation.update(chunkOf({"a", "b"}, {50, 0}, {0, 1}), {}).fire);
    }

    void evidence()
    {
        LyricSoundConfirmation confirmation;
        QVERIFY(confirmation.slideEvidence({}).isEmpty());
        // Scores below 45 are left out, and the rest are divided by 60 and capped at 1: 50 gives
        // 0.83, 90 gives 1 and 45 gives 0.75. The keys are positions in the input list, so gaps
        // remain where a slide was dropped.
        const QMap<int, double> e = confirmation.slideEvidence({-1e9, 50, 90, 44.9, 45});
        QCOMPARE(e.keys(), (QList<int>{1, 2, 4}));
        QCOMPARE(e.value(1), 50.0 / 60.0);
        QCOMPARE(e.value(2), 1.0);
        QCOMPARE(e.value(4), 0.75);
    }
};

QTEST_GUILESS_MAIN(TestLyricSoundConfirmation)
#include "tst_lyricsoundconfirmation.moc"
