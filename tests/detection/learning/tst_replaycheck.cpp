// The lesson replay check on real lyric scorers over a few small songs: the tally windows,
// moves to songs the operator took back, unvouched moves and the verdict.

#include "detection/learning/lessonreplaycheck.h"
#include "detection/learning/songlessonrecorder.h"

#include <QtTest>

// Feeds hand-built services, made of timed heard lines and timed operator outcomes, to
// tallyReplays, countUnvouchedMoves and runLessonReplayCheck, and compares the counts they return.
// The tally and verdict tests put lines through real scoring, while the unvouched test hands over
// ready-made placements, so its times are exact. All times are seconds from one fixed start. The
// tests that need a lesson store make their own, so no verdict carries over from one test or data
// row to the next.
Q_DECLARE_METATYPE(QList<qiv::ReplayLine>)
Q_DECLARE_METATYPE(QList<qiv::ReplayOutcome>)

using namespace qiv;

namespace {

// UTC keeps the offsets free of the machine's time zone and daylight saving; the date agrees with
// the serviceID set in service().
const QDateTime kStart(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);

// Each inner list becomes one slide, so {kAlpha} is a song of one slide with three lines.
Cue songCue(const QString &id, const QList<QStringList> &slides)
{
    Cue cue;
    cue.id = id;
    cue.title = id;
    cue.kind = CueKind::song;
    for (const QStringList &lines : slides)
        cue.slides.append(Slide::fromLines(lines, QString()));
    return cue;
}

// kAlpha and kBravo have no word in common, so a line of one gives no word evidence for the other
// and a move in a test has one possible cause.
const QStringList kAlpha{QStringLiteral("zebra marmalade telescope"),
                         QStringLiteral("volcano harmonica pelican"),
                         QStringLiteral("quartz bicycle umbrella")};
const QStringList kBravo{QStringLiteral("glacier trombone walrus"),
                         QStringLiteral("cactus lantern penguin"),
                         QStringLiteral("saxophone meadow igloo")};

// A song of everyday words, which a lesson against it can outweigh.
const QStringList kGamma{QStringLiteral("great is your faithfulness")};

// Gamma is a known song here but is not in the setlist that service() writes.
QList<Cue> songs()
{
    return {songCue(QStringLiteral("alpha"), {kAlpha}), songCue(QStringLiteral("bravo"), {kBravo}),
            songCue(QStringLiteral("gamma"), {kGamma})};
}

// Times are cut to whole milliseconds; at(10) is 10:00:10.
QDateTime at(double seconds)
{
    return kStart.addMSecs(qint64(seconds * 1000));
}

// The song's lines sung one every 4 s from `from`, `rounds` times over.
QList<ReplayLine> sung(const QStringList &lines, double from, int rounds = 2)
{
    QList<ReplayLine> out;
    for (int r = 0; r < rounds; ++r) {
        // The line index runs on across rounds: with three lines from 0 s, the last line of the
        // second round comes at (1 * 3 + 2) * 4 = 20 s. Two rounds thus fill 0 to 20 s, and eight
        // rounds 0 to 92 s.
        for (int i = 0; i < lines.size(); ++i)
            out.append({at(from + (r * lines.size() + i) * 4.0), lines.at(i)});
    }
    return out;
}

ServiceReplay service(const QList<ReplayLine> &lines, const QList<ReplayOutcome> &outcomes)
{
    ServiceReplay replay;
    replay.serviceID = QStringLiteral("2026-03-01");
    // The setlist is the same whatever lines and outcomes a row passes.
    replay.setlist = QStringList{QStringLiteral("alpha"), QStringLiteral("bravo")};
    replay.lines = lines;
    replay.outcomes = outcomes;
    return replay;
}

} // namespace

// The macro specialises a Qt template, so it has to stand outside the anonymous namespace and
// before the first use of the type in a test column.
Q_DECLARE_METATYPE(ReplayTally)

class TestReplayCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first three numbers of a tally are right, wrong and none, then come retaken and
    // unvouched. An outcome the operator kept adds one to a single one of the first three, however
    // many moves its window holds.
    void chosenWindows_data()
    {
        QTest::addColumn<QList<ReplayLine>>("lines");
        QTest::addColumn<QList<ReplayOutcome>>("outcomes");
        QTest::addColumn<ReplayTally>("tally");
        // The last member says whether the operator took the song back.
        const ReplayOutcome alphaAt10{at(10), QStringLiteral("alpha"), false};
        QTest::newRow("the chosen song reached")
                << sung(kAlpha, 0) << QList<ReplayOutcome>{alphaAt10} << ReplayTally{1, 0, 0, 0, 0};
        QTest::newRow("a move to another song")
                << sung(kBravo, 0) << QList<ReplayOutcome>{alphaAt10} << ReplayTally{0, 1, 0, 0, 0};
        // Alpha is reached around the outcome at 10 s, but bravo follows from 60 s, still inside
        // the window. The later wrong move outweighs the right one: the row expects 0 right and 1
        // wrong, not one of each.
        QTest::newRow("reached, then another song in the window")
                << sung(kAlpha, 0) + sung(kBravo, 60) << QList<ReplayOutcome>{alphaAt10}
                << ReplayTally{0, 1, 0, 0, 0};
        // Alpha is sung from 0 to 92 s, so the scorer has long been on it when the outcome comes
        // at 80 s. Staying on the chosen song has to count as right, not as none, though no fresh
        // move to it happens.
        QTest::newRow("only holds of the chosen song")
                << sung(kAlpha, 0, 8)
                << QList<ReplayOutcome>{{at(80), QStringLiteral("alpha"), false}}
                << ReplayTally{1, 0, 0, 0, 0};
        QTest::newRow("nothing heard") << QList<ReplayLine>() << QList<ReplayOutcome>{alphaAt10}
                                       << ReplayTally{0, 0, 1, 0, 0};
        // The first window ends at the second outcome, the second starts at the first: the move
        // to alpha before 10 s is not the second window's.
        QTest::newRow("two outcomes 30 s apart")
                << sung(kAlpha, 0, 1) + sung(kBravo, 40)
                << QList<ReplayOutcome>{alphaAt10, {at(40), QStringLiteral("bravo"), false}}
                << ReplayTally{2, 0, 0, 0, 0};
        // A move to a song that was taken back counts twice, once as wrong and once as retaken.
        QTest::newRow("a taken-back song sung 40 s later")
                << sung(kBravo, 40) << QList<ReplayOutcome>{{at(0), QStringLiteral("bravo"), true}}
                << ReplayTally{0, 1, 0, 1, 0};
        // Starting 10 s later is too late to be held against the lessons. The row also shows that
        // a taken-back outcome without such a move adds nothing, not even to none.
        QTest::newRow("a taken-back song sung 50 s later")
                << sung(kBravo, 50) << QList<ReplayOutcome>{{at(0), QStringLiteral("bravo"), true}}
                << ReplayTally{0, 0, 0, 0, 0};
    }
    void chosenWindows()
    {
        QFETCH(QList<ReplayLine>, lines);
        QFETCH(QList<ReplayOutcome>, outcomes);
        QFETCH(ReplayTally, tally);
        // One service and the default scorer settings, with the other inputs left empty, so the
        // heard lines and outcomes alone decide the tally.
        const ReplayTally counted = tallyReplays({service(lines, outcomes)}, songs(), {}, {}, {},
                                                 LyricScorerSettings());
        QCOMPARE(counted.right, tally.right);
        QCOMPARE(counted.wrong, tally.wrong);
        QCOMPARE(counted.none, tally.none);
        QCOMPARE(counted.retaken, tally.retaken);
        // Finding unvouched moves takes a before run and an after run to compare; a tally of one
        // run leaves the count at 0.
        QCOMPARE(counted.unvouched, 0);
        // Without any song nothing is counted.
        QCOMPARE(tallyReplays({service(lines, outcomes)}, {}, {}, {}, {}, LyricScorerSettings()),
                 ReplayTally());
    }

    void unvouchedMoves_data()
    {
        QTest::addColumn<double>("beforeMoveEarlier");
        QTest::addColumn<int>("unvouched");
        // The before run moves at 210 - 50 = 160 s here and at 210 - 70 = 140 s in the next row.
        // The first is near enough to vouch for the after run's move at 210 s, the second is not,
        // so the limit lies between 50 and 70 s.
        QTest::newRow("the before run moved 50 s earlier") << 50.0 << 0;
        QTest::newRow("the before run moved 70 s earlier") << 70.0 << 1;
    }
    void unvouchedMoves()
    {
        QFETCH(double, beforeMoveEarlier);
        QFETCH(int, unvouched);
        // The outcome's window ends at 120 s; the after run moves to alpha 90 s after that.
        const QList<ServiceReplay> replays{
                service({}, {{at(0), QStringLiteral("bravo"), false}})};
        // The move at 100 s falls inside the outcome's window and is not counted here; the one at
        // 210 s is outside it, so the count can be 1 at most.
        const QList<QList<ReplayPlacement>> after{
                {{at(100), QStringLiteral("alpha")}, {at(210), QStringLiteral("alpha")}}};
        const QList<QList<ReplayPlacement>> before{
                {{at(210 - beforeMoveEarlier), QStringLiteral("alpha")}}};
        QCOMPARE(countUnvouchedMoves(replays, before, after), unvouched);
        // Placements without a recorded service to match them add nothing.
        QCOMPARE(countUnvouchedMoves({}, before, after), 0);
    }

    void nothingRecordedKeeps()
    {
        SongLessonStore store{QString()};
        // With no lesson pending there is nothing to judge, so the check gives back no result at
        // all, which differs from a result that says refused.
        QVERIFY(!runLessonReplayCheck(store, {}, songs(), {}, LyricScorerSettings(), kStart));
        store.addPending(makeSongLesson(QStringLiteral("zebra marmalade"), QStringLiteral("alpha"),
                                        LessonSource::operatorCorrection, kStart, false, 0, {}));
        const auto result = runLessonReplayCheck(store, {}, songs(), {}, LyricScorerSettings(), kStart);
        QVERIFY(result);
        QVERIFY(result->kept);
        QCOMPARE(result->newLessons, 1);
        // No service was replayed, so both tallies are empty and equal. Equal tallies are no
        // reason to refuse, and the lesson becomes active.
        QCOMPARE(result->before, ReplayTally());
        QCOMPARE(result->after, ReplayTally());
        QCOMPARE(store.activeLessons().size(), 1);
        QCOMPARE(store.version(), 1);
    }

    void verdict_data()
    {
        QTest::addColumn<bool>("negative");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a lesson for the chosen song") << false << true;
        QTest::newRow("a lesson against the chosen song") << true << false;
    }
    void verdict()
    {
        QFETCH(bool, negative);
        QFETCH(bool, kept);
        SongLessonStore store{QString()};
        // The lesson's words are exactly the line that is sung, so it bears directly on the
        // replayed outcome; the row picks whether it speaks for or against gamma.
        store.addPending(makeSongLesson(kGamma.first(), QStringLiteral("gamma"),
                                        LessonSource::operatorCorrection, kStart, negative, -1, {}));
        // The single line is sung at 0, 4, 8 and 12 s, on both sides of the outcome at 10 s.
        const QList<ServiceReplay> replays{
                service(sung(kGamma, 0, 4), {{at(10), QStringLiteral("gamma"), false}})};
        const auto result
                = runLessonReplayCheck(store, replays, songs(), {}, LyricScorerSettings(), kStart);
        QVERIFY(result);
        // Gamma is reached without the lesson. This gives the negative lesson something to spoil;
        // were it 0, a refusal could not be told from a song that was never found.
        QCOMPARE(result->before.right, 1);
        QCOMPARE(result->kept, kept);
        QCOMPARE(result->after.right, kept ? 1 : 0);
        QCOMPARE(store.activeLessons().size(), kept ? 1 : 0);
        // Pending is emptied by either verdict, so a refused lesson is not judged again at the
        // next check.
        QVERIFY(store.pendingLessons().isEmpty());
        QCOMPARE(store.history().last().kind, kept ? QStringLiteral("kept") : QStringLiteral("refused"));
        // With the lesson against gamma the outcome goes from right to none (1/0/0 to 0/0/1): the
        // scorer no longer reaches gamma, but it does not move to another song either.
        QCOMPARE(LessonReplayJob::verdictLine(*result, store.version()),
                 kept ? QStringLiteral("lessons: 1 new -- replay right/wrong/none 1/0/0 -> 1/0/0: "
                                       "kept (version 1)")
                      : QStringLiteral("lessons: 1 new -- replay right/wrong/none 1/0/0 -> 0/0/1: "
                                       "refused, the previous version stays (version 1)"));
    }
};

QTEST_GUILESS_MAIN(TestReplayCheck)
#include "tst_replaycheck.moc"
