// The spoken reference tracker: references over several lines, completion
// from the last reference, the gap reset and the window's expiry.

#include "scripture/spokenreferencetracker.h"

#include <QTest>

using namespace qiv;

// Feeds lines with made-up times to a fresh tracker in each test and compares the outcome as short
// text. What a line yields depends on the tracker's state: the window of recent lines, the last
// reference and its time. Some tests therefore read those members directly, to tell a line that
// was ignored from one that changed the state without reporting anything.
class TestTracker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void referenceOverTwoLines();
    void gapResetsTheWindow();
    void splitOverThreeLines();
    void repeatedLine();
    void overlap_data();
    void overlap();
    void latestBookNameWins();
    void coarserMention();
    void chapterCheck();
    void completionExpires();
    void completionWithoutVerse();
    void completionAfterAnotherBook_data();
    void completionAfterAnotherBook();
    void emptyLineChangesNothing();
    void clockGoingBack();
    void windowExpiry();
    void verseCounts();
    void resetClearsEverything();
};

// A fixed UTC start keeps the times free of the real clock and of daylight-saving shifts, so no
// test has to wait.
static const QDateTime start = QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);

// Times are offsets in seconds from start, kept to the millisecond: at(1.5) is 1500 ms after it.
static QDateTime at(double seconds)
{
    return start.addMSecs(static_cast<qint64>(seconds * 1000));
}

// Puts a result in one comparable text. "John 3:16 < John 3" means that John 3:16 was found and
// completes the earlier John 3; without the arrow the reference stands by itself.
static QString shown(const std::optional<SpokenReferenceTracker::Found> &found)
{
    if (!found)
        return QStringLiteral("nothing");
    QString text = found->reference.toString();
    if (found->completes)
        text += QStringLiteral(" < ") + found->completes->toString();
    return text;
}

void TestTracker::referenceOverTwoLines()
{
    SpokenReferenceTracker tracker;
    QCOMPARE(shown(tracker.feed("turn to John chapter three", at(0))), "John 3");
    QCOMPARE(shown(tracker.feed("verse sixteen", at(2))), "John 3:16 < John 3");
    QCOMPARE(tracker.lastReference->toString(), QStringLiteral("John 3:16"));
    // A completion counts as a new mention, so the last time moves on from at(0) to at(2).
    QCOMPARE(tracker.lastTime, at(2));
}

// Six seconds of silence clear the window and the last reference, while the four-second steps in
// windowExpiry() don't.
void TestTracker::gapResetsTheWindow()
{
    SpokenReferenceTracker tracker;
    QCOMPARE(shown(tracker.feed("turn to John chapter three", at(0))), "John 3");
    QCOMPARE(shown(tracker.feed("verse sixteen", at(6))), "nothing");
    // Clearing happens before the new line is stored, so "verse sixteen" itself is the one entry
    // left.
    QCOMPARE(tracker.window.size(), 1);
    QVERIFY(!tracker.lastReference);
    QVERIFY(!tracker.lastTime.isValid());
}

// A book with no chapter isn't reported, but its line stays in the window, where the next line's
// chapter finds it. The result at 1.5 s has no arrow because nothing had been reported before it.
void TestTracker::splitOverThreeLines()
{
    SpokenReferenceTracker tracker;
    QCOMPARE(shown(tracker.feed("turn with me to John", at(0))), "nothing");
    QCOMPARE(shown(tracker.feed("chapter three", at(1.5))), "John 3");
    QCOMPARE(shown(tracker.feed("verse sixteen", at(3))), "John 3:16 < John 3");
}

void TestTracker::repeatedLine()
{
    SpokenReferenceTracker tracker;
    QCOMPARE(shown(tracker.feed("read John 3:16 with me", at(0))), "John 3:16");
    QCOMPARE(shown(tracker.feed("read John 3:16 with me", at(1))), "nothing");
    QCOMPARE(tracker.window.size(), 2);
    // The whole second line overlaps the end of the first, so no words of it are kept. The entry
    // is still added, with its own time.
    QVERIFY(tracker.window.back().words.isEmpty());
}

// The count is how many words at the end of previous are repeated at the start of next.
void TestTracker::overlap_data()
{
    QTest::addColumn<QStringList>("previous");
    QTest::addColumn<QStringList>("next");
    QTest::addColumn<int>("count");
    QTest::newRow("case and punctuation") << QStringList{"turn", "to", "John,", "chapter"}
                                          << QStringList{"john", "chapter", "3"} << 2;
    QTest::newRow("none") << QStringList{"a", "b"} << QStringList{"c"} << 0;
    // The whole line of seven repeats, but overlaps are tried up to six words. The last six, b to
    // g, don't match the first six, a to f, and no shorter run fits either, hence 0.
    QTest::newRow("at most six") << QStringList{"a", "b", "c", "d", "e", "f", "g"}
                                 << QStringList{"a", "b", "c", "d", "e", "f", "g"} << 0;
    QTest::newRow("six of seven") << QStringList{"x", "b", "c", "d", "e", "f", "g"}
                                  << QStringList{"b", "c", "d", "e", "f", "g", "h"} << 6;
    // One "so" would match as well as two; the longer overlap has to be taken or a repeated word
    // would stay in the window.
    QTest::newRow("largest wins") << QStringList{"so", "so"} << QStringList{"so", "so", "x"} << 2;
    // Words that are empty once their punctuation is gone don't count as equal.
    QTest::newRow("only punctuation") << QStringList{"-"} << QStringList{"—"} << 0;
    QTest::newRow("empty") << QStringList{} << QStringList{"a"} << 0;
}

void TestTracker::overlap()
{
    QFETCH(QStringList, previous);
    QFETCH(QStringList, next);
    QFETCH(int, count);
    QCOMPARE(overlapWordCount(previous, next), count);
}

// Two references in one line give the later one. A new line that names its own book replaces the
// last reference without completing it.
void TestTracker::latestBookNameWins()
{
    SpokenReferenceTracker tracker;
    QCOMPARE(shown(tracker.feed("Romans 8:28 and John 3:16", at(0))), "John 3:16");
    QCOMPARE(shown(tracker.feed("and then Romans 5:8", at(1))), "Romans 5:8");
}

// Saying part of the last reference again, without its end verse or without its verse, reports
// nothing and leaves the fuller reference in place.
void TestTracker::coarserMention()
{
    SpokenReferenceTracker tracker;
    QCOMPARE(shown(tracker.feed("John 3:16-18", at(0))), "John 3:16-18");
    QCOMPARE(shown(tracker.feed("so John 3:16", at(1))), "nothing");
    QCOMPARE(shown(tracker.feed("in John 3", at(2))), "nothing");
    QCOMPARE(tracker.lastReference->toString(), QStringLiteral("John 3:16-18"));
    QVERIFY(isCoarserMention({"John", 3, 16, std::nullopt}, {"John", 3, 16, 18}));
    QVERIFY(isCoarserMention({"John", 3, std::nullopt, std::nullopt}, {"John", 3, 16, 18}));
    QVERIFY(!isCoarserMention({"John", 3, 16, 18}, {"John", 3, 16, std::nullopt}));
    // Less detail alone isn't enough: the chapter must agree, or John 4 would be swallowed after
    // John 3:16-18.
    QVERIFY(!isCoarserMention({"John", 4, std::nullopt, std::nullopt}, {"John", 3, 16, 18}));
}

void TestTracker::chapterCheck()
{
    SpokenReferenceTracker tracker;
    QCOMPARE(shown(tracker.feed("John 3:16", at(0))), "John 3:16");
    // The window still reads John 4 from the book said before; the line itself
    // names another chapter after a chapter word and no book.
    QCOMPARE(shown(tracker.feed("chapter four", at(1))), "nothing");
    QCOMPARE(tracker.lastReference->toString(), QStringLiteral("John 3:16"));
    // The refused line doesn't renew the time either, so the age of John 3:16 still counts from
    // at(0).
    QCOMPARE(tracker.lastTime, at(0));

    SpokenReferenceTracker named;
    QCOMPARE(shown(named.feed("John 3:16", at(0))), "John 3:16");
    // With the book named in the line itself, the new chapter is accepted one second after John
    // 3:16.
    QCOMPARE(shown(named.feed("John chapter four", at(1))), "John 4");
}

// The four-second steps stay below the silence that clears everything, so it is age and not a gap
// that ends the completion.
void TestTracker::completionExpires()
{
    SpokenReferenceTracker tracker;
    QCOMPARE(shown(tracker.feed("John 3", at(0))), "John 3");
    // Lines keep the window alive, but the last reference is 16 s old.
    QCOMPARE(shown(tracker.feed("and so we", at(4))), "nothing");
    QCOMPARE(shown(tracker.feed("see that", at(8))), "nothing");
    QCOMPARE(shown(tracker.feed("today", at(12))), "nothing");
    // The John line has left the window by now too, so neither source can supply a book and
    // chapter for the verse.
    QCOMPARE(shown(tracker.feed("verse sixteen", at(16))), "nothing");
}

void TestTracker::completionWithoutVerse()
{
    SpokenReferenceTracker tracker;
    QCOMPARE(shown(tracker.feed("John 3:16", at(0))), "John 3:16");
    // The line has no verse to add, and its chapter is the one already known, so there is nothing
    // new to report.
    QCOMPARE(shown(tracker.feed("chapter three", at(1))), "nothing");
}

// A verse heard after another book was named belongs to that book, its chapter unheard.
void TestTracker::completionAfterAnotherBook_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<QString>("found");
    QTest::newRow("another book, its chapter lost") << "joshua chapter line" << "nothing";
    QTest::newRow("another book in passing") << "as moses told joshua" << "nothing";
    // A completion may replace a verse: chapter 5 is kept from Galatians 5:18 and the new verse 9
    // takes the place of 18.
    QTest::newRow("the same book again") << "galatians tells us" << "Galatians 5:9 < Galatians 5:18";
    QTest::newRow("no book") << "the fruit of the spirit" << "Galatians 5:9 < Galatians 5:18";
}

void TestTracker::completionAfterAnotherBook()
{
    QFETCH(QString, between);
    QFETCH(QString, found);
    SpokenReferenceTracker tracker;
    QCOMPARE(shown(tracker.feed("in galatians five eighteen", at(0))), "Galatians 5:18");
    // What the middle line returns is left open; it matters here just for the book it puts between
    // the reference and the verse.
    tracker.feed(between, at(3));
    QCOMPARE(shown(tracker.feed("and verse nine", at(5))), found);
}

void TestTracker::emptyLineChangesNothing()
{
    SpokenReferenceTracker tracker;
    QCOMPARE(shown(tracker.feed("John 3", at(0))), "John 3");
    // Thirty seconds is far beyond the gap that clears the window, yet nothing is lost: a blank
    // line is dropped before its time has any effect.
    QCOMPARE(shown(tracker.feed(" \t \n ", at(30))), "nothing");
    QCOMPARE(tracker.window.size(), 1);
    QVERIFY(tracker.lastReference);
    QCOMPARE(shown(tracker.feed("", at(31))), "nothing");
    QCOMPARE(tracker.window.size(), 1);
}

// The second line is stamped 20 s before the first. A negative gap neither clears the window nor
// ages its lines out, and the completion still works.
void TestTracker::clockGoingBack()
{
    SpokenReferenceTracker tracker;
    QCOMPARE(shown(tracker.feed("turn to John chapter three", at(20))), "John 3");
    QCOMPARE(shown(tracker.feed("verse sixteen", at(0))), "John 3:16 < John 3");
    QCOMPARE(tracker.window.size(), 2);
}

void TestTracker::windowExpiry()
{
    SpokenReferenceTracker tracker;
    QCOMPARE(shown(tracker.feed("turn to John", at(0))), "nothing");
    QCOMPARE(shown(tracker.feed("and we see", at(4))), "nothing");
    QCOMPARE(shown(tracker.feed("the love of God", at(8))), "nothing");
    QCOMPARE(shown(tracker.feed("for us all", at(12))), "nothing");
    // The line naming John is now more than 15 s old and leaves the window.
    QCOMPARE(shown(tracker.feed("chapter three", at(16))), "nothing");
    // Left are the lines from 4, 8, 12 and 16 s; the oldest is 12 s old and stays.
    QCOMPARE(tracker.window.size(), 4);
    QCOMPARE(tracker.window.front().time, at(4));
}

void TestTracker::verseCounts()
{
    SpokenReferenceTracker tracker;
    // The hook gives 36 verses for whatever book and chapter it is asked about, so the limit
    // doesn't depend on real verse counts.
    tracker.verseCounts = [](const QString &, int) -> std::optional<int> { return 36; };
    QCOMPARE(shown(tracker.feed("John 3:41", at(0))), "nothing");
    QCOMPARE(shown(tracker.feed("John 3", at(1))), "John 3");
    // A verse past the end is refused without touching the last reference, which is why verse 36
    // can still complete John 3 a second later.
    QCOMPARE(shown(tracker.feed("verse 51", at(2))), "nothing");
    // The limit is inclusive: 36 of 36 is accepted.
    QCOMPARE(shown(tracker.feed("verse 36", at(3))), "John 3:36 < John 3");
}

void TestTracker::resetClearsEverything()
{
    SpokenReferenceTracker tracker;
    tracker.feed("John 3:16", at(0));
    tracker.reset();
    QVERIFY(tracker.window.isEmpty());
    QVERIFY(!tracker.lastReference);
    QVERIFY(!tracker.lastTime.isValid());
    // One second later there would be no gap reset, so the missing completion is due to reset()
    // alone.
    QCOMPARE(shown(tracker.feed("verse 17", at(1))), "nothing");
}

QTEST_GUILESS_MAIN(TestTracker)
#include "tst_tracker.moc"
