// The repeat-utterance guard: a command phrase decoded twice from the same audio acts once,
// by its place on the audio clock when the line is timed, else by tag, time and position.

#include "scripture/repeatutteranceguard.h"

#include <QTest>

using namespace qiv;

// Runs phrases through the guard's two steps: timeHeardPhrases turns word positions into groups
// with a place on the audio clock, and newHeardPhrases takes those groups, a position key and the
// wall time and returns the indexes of the phrases to act on. The guard object carries the memory
// between calls: acted spans for timed lines, the last tag and the position after the move for
// untimed ones. A first call, or spans appended by hand, must fill it before a later phrase can be
// refused. Table-driven tests take their rows from the slot of the same name ending in _data.
class TestRepeatGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placing_data();
    void placing();
    void timedRepeat_data();
    void timedRepeat();
    void twoOccurrencesInOneLine();
    void twoPhrasesInOneSegment();
    void clockJumpForgetsEverything();
    void oldSpansForgotten();
    void untimed_data();
    void untimed();
    void timedThenUntimed();
};

// A fixed UTC time handed in as the wall clock, so the results depend neither on when the tests
// run nor on the local time zone.
static const QDateTime t0 = QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);

// One word timing per word, each `step` seconds long, from `start`.
static LineTiming wordTimed(int words, double start, double step = 0.3)
{
    LineTiming timing;
    timing.start = start;
    // The line's end becomes the reach of its phrases: 4 words from 10.0 give 11.2.
    timing.end = start + words * step;
    for (int i = 0; i < words; ++i)
        timing.words.append({QStringLiteral("w%1").arg(i), start + i * step, start + (i + 1) * step});
    return timing;
}

// Flattens groups into one string so that a table row can state a whole result. An unset value
// prints as a dash, and QString::number keeps six significant digits, which hides the rounding
// noise of sums such as 10.0 + 3 * 0.3.
static QString describe(const QList<TimedPhraseGroup> &groups)
{
    QStringList parts;
    for (const TimedPhraseGroup &g : groups) {
        QStringList ends;
        for (double e : g.wordEnds)
            ends.append(QString::number(e));
        parts.append(QStringLiteral("%1 [%2-%3] (%4) ~%5")
                             .arg(g.tags.join(QLatin1Char(',')),
                                  g.start ? QString::number(*g.start) : QStringLiteral("-"),
                                  g.end ? QString::number(*g.end) : QStringLiteral("-"),
                                  ends.join(QLatin1Char(',')),
                                  g.reach ? QString::number(*g.reach) : QStringLiteral("-")));
    }
    return parts.join(QLatin1String("; "));
}

void TestRepeatGuard::placing_data()
{
    QTest::addColumn<LineTiming>("timing");
    QTest::addColumn<int>("firstWord");
    QTest::addColumn<int>("endWord");
    QTest::addColumn<int>("wordCount");
    QTest::addColumn<QString>("groups");

    // The end word is exclusive: words 1 and 2 run from 10.3 to 10.9, while the reach is the end
    // of the whole line, 11.2.
    QTest::newRow("words") << wordTimed(4, 10.0) << 1 << 3 << 4 << "a [10.3-10.9] (10.9) ~11.2";
    // Half as many word timings as words: the phrase maps by its share of the line.
    QTest::newRow("fewer word timings") << wordTimed(2, 10.0) << 2 << 4 << 4
                                        << "a [10.3-10.6] (10.6) ~10.6";
    // The end is cut to the word count, so only word 3 is left, 10.9 to 11.2.
    QTest::newRow("end beyond the line") << wordTimed(4, 10.0) << 3 << 40 << 4
                                         << "a [10.9-11.2] (11.2) ~11.2";
    // A span wholly before the line still yields one word, the first, rather than an empty or
    // reversed span.
    QTest::newRow("negative span") << wordTimed(4, 10.0) << -5 << -1 << 4
                                   << "a [10-10.3] (10.3) ~11.2";
    // Only segments are timed here, so words are counted through their texts: 3, 1 and 2 words
    // make the 6 of the line. The segment without letters has to count as one, or the words after
    // it would land in the wrong segment.
    LineTiming segments;
    segments.start = 20;
    segments.end = 24;
    segments.segments = {{QStringLiteral("and he said"), 20, 22},
                         {QStringLiteral("... !"), 22, 23}, // no letters: one word
                         {QStringLiteral("read on"), 23, 24}};
    QTest::newRow("segments") << segments << 4 << 6 << 6 << "a [23-24] (24) ~24";
    QTest::newRow("segment without letters") << segments << 3 << 4 << 6 << "a [22-23] (23) ~24";
    // The group takes the bounds of the whole segment, but the word end is shared out evenly: 2 of
    // 3 words in 2 seconds is 20 + 4/3 = 21.3333.
    QTest::newRow("within a segment") << segments << 0 << 2 << 6
                                      << "a [20-22] (21.3333) ~24";
    LineTiming ends;
    ends.start = 30;
    ends.end = 34;
    // With neither words nor segments the line acts as one segment: 3 of 4 words in 4 seconds end
    // at 33.
    QTest::newRow("line start and end") << ends << 2 << 3 << 4 << "a [30-34] (33) ~34";
    LineTiming endOnly;
    endOnly.end = 34;
    QTest::newRow("line end only") << endOnly << 2 << 3 << 4 << "a [34-34] (34) ~34";
    // Both bounds are unset, so the three dashes are start, separator and end.
    QTest::newRow("no timing") << LineTiming() << 0 << 2 << 2 << "a [---] () ~-";
}

void TestRepeatGuard::placing()
{
    QFETCH(LineTiming, timing);
    QFETCH(int, firstWord);
    QFETCH(int, endWord);
    QFETCH(int, wordCount);
    QFETCH(QString, groups);
    QCOMPARE(describe(timeHeardPhrases({{QStringLiteral("a"), firstWord, endWord}}, wordCount,
                                       timing)),
             groups);
    QVERIFY(timeHeardPhrases({}, wordCount, timing).isEmpty());
}

void TestRepeatGuard::timedRepeat_data()
{
    QTest::addColumn<double>("reach");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<bool>("isNew");
    // The first phrase was heard at 12.0-12.5, in a line whose audio reached `reach`.
    QTest::newRow("same audio a little later") << 13.0 << 12.1 << 12.7 << false;
    // Times in eighths and quarters are exact in binary, so the limits are hit exactly: 12.75 is
    // 0.25 s after the first phrase's end and still a repeat.
    QTest::newRow("starts at the tolerance") << 13.0 << 12.75 << 13.25 << false;
    QTest::newRow("starts after the tolerance") << 13.0 << 12.875 << 13.25 << true;
    // The other side is wider: an end 1 s before the first phrase's start, 11.0 against 12.0,
    // still counts as the same audio.
    QTest::newRow("ends at the tolerance") << 13.0 << 10.5 << 11.0 << false;
    QTest::newRow("ends before the tolerance") << 13.0 << 10.5 << 10.875 << true;
    // 12.5 is within the 0.25 s tolerance, yet audio from where the earlier line stopped cannot
    // have been decoded in it, so the reach overrides the tolerance.
    QTest::newRow("starts where the line's audio ended") << 12.5 << 12.5 << 13.0 << true;
}

void TestRepeatGuard::timedRepeat()
{
    QFETCH(double, reach);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(bool, isNew);
    RepeatUtteranceGuard guard;
    TimedPhraseGroup first;
    first.tags = {QStringLiteral("nav:next")};
    first.start = 12.0;
    first.end = 12.5;
    first.reach = reach;
    QCOMPARE(newHeardPhrases(guard, {first}, QStringLiteral("k"), t0), QList<int>{0});
    QCOMPARE(guard.acted.size(), 1);
    // The reach must be stored with the span, since the next line is judged by it.
    QCOMPARE(guard.acted.first().reach, reach);
    TimedPhraseGroup again = first;
    again.start = start;
    again.end = end;
    again.reach = end;
    QCOMPARE(newHeardPhrases(guard, {again}, QStringLiteral("k"), t0.addSecs(1)).size(),
             isNew ? 1 : 0);
}

void TestRepeatGuard::twoOccurrencesInOneLine()
{
    RepeatUtteranceGuard guard;
    const LineTiming timing = wordTimed(4, 5.0);
    const QList<HeardPhrase> phrases{{QStringLiteral("nav:next"), 0, 2},
                                     {QStringLiteral("nav:next"), 2, 4}};
    const QList<TimedPhraseGroup> groups = timeHeardPhrases(phrases, 4, timing);
    // The second phrase starts at 5.6, exactly where the first ends and before the line's reach of
    // 6.2. Measured against the first it would be a repeat, so phrases of one line must not cancel
    // each other.
    QCOMPARE(newHeardPhrases(guard, groups, QStringLiteral("k"), t0), (QList<int>{0, 1}));
    QCOMPARE(guard.acted.size(), 2);
    // The same line decoded again acts on nothing.
    QVERIFY(newHeardPhrases(guard, groups, QStringLiteral("k2"), t0.addSecs(1)).isEmpty());
}

void TestRepeatGuard::twoPhrasesInOneSegment()
{
    RepeatUtteranceGuard guard;
    LineTiming timing;
    timing.start = 40;
    timing.end = 42;
    timing.segments = {{QStringLiteral("skip two verses and the next chapter"), 40, 42}};
    const QList<HeardPhrase> phrases{{QStringLiteral("verses:2"), 0, 3},
                                     {QStringLiteral("chapters:1"), 4, 7}};
    // Both phrases fall in the only segment and cannot be told apart by time, so they share one
    // group with two tags in spoken order.
    const QList<TimedPhraseGroup> groups = timeHeardPhrases(phrases, 7, timing);
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first().tags, (QStringList{"verses:2", "chapters:1"}));
    // One earlier span counts: the first tag is taken as heard, the second is new.
    guard.acted.append({40.0, 40.8, 41.0});
    // The indexes count phrases, not groups: 1 is the second tag of the only group.
    QCOMPARE(newHeardPhrases(guard, groups, QStringLiteral("k"), t0), QList<int>{1});
    QCOMPARE(guard.lastText, QStringLiteral("chapters:1"));
}

void TestRepeatGuard::clockJumpForgetsEverything()
{
    RepeatUtteranceGuard guard;
    guard.acted.append({100.0, 100.5, 101.0});
    TimedPhraseGroup group;
    group.tags = {QStringLiteral("nav:next")};
    group.start = 89.0;
    group.end = 89.5;
    // 100.5 lies more than 10 s after 89.5: the recogniser's clock went back.
    QCOMPARE(newHeardPhrases(guard, {group}, QStringLiteral("k"), t0), QList<int>{0});
    // The old span is gone and the new one stored, which leaves one.
    QCOMPARE(guard.acted.size(), 1);
    QCOMPARE(guard.acted.first().end, 89.5);
    // Within 10 s the old span stays and decides.
    RepeatUtteranceGuard near;
    // Here the ends differ by only 0.9 s, and the spans overlap from 99.5 to 99.6.
    near.acted.append({99.5, 100.5, 101.0});
    group.start = 99.0;
    group.end = 99.6;
    QVERIFY(newHeardPhrases(near, {group}, QStringLiteral("k"), t0).isEmpty());
}

void TestRepeatGuard::oldSpansForgotten()
{
    RepeatUtteranceGuard guard;
    guard.acted = {{1.0, 2.0, 2.0}, {20.0, 21.0, 21.0}, {31.0, 32.0, 32.0}};
    TimedPhraseGroup group;
    group.tags = {QStringLiteral("verses:1")};
    group.start = 35.0;
    group.end = 36.0;
    QCOMPARE(newHeardPhrases(guard, {group}, QStringLiteral("k"), t0), QList<int>{0});
    // 2.0 < 36 - 30 goes; the rest keep their order.
    QCOMPARE(guard.acted.size(), 3);
    // The ends left are 21, 32 and the new 36.
    QCOMPARE(guard.acted.at(0).end, 21.0);
    QCOMPARE(guard.acted.at(2).end, 36.0);
    // Forgetting also runs without any group.
    guard.acted.append({80.0, 80.5, 80.5});
    // With no group to set the time, the latest stored end does: 80.5 - 30 = 50.5 drops the ends
    // 21, 32 and 36.
    QVERIFY(newHeardPhrases(guard, {}, QString(), t0).isEmpty());
    QCOMPARE(guard.acted.size(), 1);
}

void TestRepeatGuard::untimed_data()
{
    QTest::addColumn<int>("afterMs");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("isNew");
    QTest::newRow("same place") << 3000 << "a#1" << "a#1" << "nav:next" << false;
    // The same tag acts again within the time window once the position is no longer the one the
    // last move led to.
    QTest::newRow("operator moved") << 3000 << "a#1" << "a#2" << "nav:next" << true;
    // The window is already over at exactly 6 s.
    QTest::newRow("after 6 s") << 6000 << "a#1" << "a#1" << "nav:next" << true;
    // With no move recorded there is nothing to compare the key with, so tag and time decide.
    QTest::newRow("no move recorded") << 3000 << "" << "a#2" << "nav:next" << false;
    QTest::newRow("no position key") << 3000 << "a#1" << "" << "nav:next" << false;
    // A wall clock set back gives a negative age, which counts as recent, so the phrase is still
    // held back.
    QTest::newRow("clock went back") << -2000 << "a#1" << "a#1" << "nav:next" << false;
    QTest::newRow("another tag") << 3000 << "a#1" << "a#1" << "nav:previous" << true;
}

void TestRepeatGuard::untimed()
{
    QFETCH(int, afterMs);
    QFETCH(QString, stored);
    QFETCH(QString, key);
    QFETCH(QString, tag);
    QFETCH(bool, isNew);
    RepeatUtteranceGuard guard;
    const QList<TimedPhraseGroup> first
            = timeHeardPhrases({{QStringLiteral("nav:next"), 0, 2}}, 2, LineTiming());
    QCOMPARE(newHeardPhrases(guard, first, QStringLiteral("a#0"), t0), QList<int>{0});
    // The guard does not fill in the position itself. The caller sets it after the move, as the
    // next line does.
    QVERIFY(guard.positionAfterMove.isEmpty());
    guard.positionAfterMove = stored;
    const QList<TimedPhraseGroup> again = timeHeardPhrases({{tag, 0, 2}}, 2, LineTiming());
    QCOMPARE(newHeardPhrases(guard, again, key, t0.addMSecs(afterMs)).size(), isNew ? 1 : 0);
}

void TestRepeatGuard::timedThenUntimed()
{
    RepeatUtteranceGuard guard;
    const QList<HeardPhrase> phrase{{QStringLiteral("nav:next"), 0, 2}};
    QCOMPARE(newHeardPhrases(guard, timeHeardPhrases(phrase, 2, wordTimed(2, 3.0)),
                             QStringLiteral("a#0"), t0),
             QList<int>{0});
    // Stands for the caller's move from a#0 to a#1 after the first phrase.
    guard.positionAfterMove = QStringLiteral("a#1");
    const QList<TimedPhraseGroup> untimed = timeHeardPhrases(phrase, 2, LineTiming());
    // A timed phrase must also leave its tag and time behind, or this untimed decoding of it would
    // act again.
    QVERIFY(newHeardPhrases(guard, untimed, QStringLiteral("a#1"), t0.addSecs(2)).isEmpty());
    QCOMPARE(newHeardPhrases(guard, untimed, QStringLiteral("a#2"), t0.addSecs(3)), QList<int>{0});
}

// Runs without an application object, as these tests need no event loop. The moc include below
// must stay, because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestRepeatGuard)
#include "tst_repeatguard.moc"
