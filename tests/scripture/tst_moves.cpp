// Spoken moves through a passage: verse steps ("read on", "previous verse") and relative moves
// ("skip two verses", "the next chapter"), with their word positions, and where a move leads.

#include "scripture/relativereference.h"
#include "scripture/versestep.h"

#include <QTest>

using namespace qiv;
namespace rel = qiv::RelativeScriptureReference;

class TestMoves : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalise_data();
    void normalise();
    void steps_data();
    void steps();
    void relative_data();
    void relative();
    void apply_data();
    void apply();
};

// "N 1 3 3;N 2 4 4" for verse steps.
static QString describe(const QList<VerseStepOccurrence> &list)
{
    QStringList parts;
    for (const VerseStepOccurrence &o : list)
        parts.append(QStringLiteral("%1 %2 %3 %4")
                             .arg(o.step == VerseStep::Next ? "N" : "P")
                             .arg(o.firstWord)
                             .arg(o.endWord)
                             .arg(o.wordCount));
    return parts.join(QLatin1Char(';'));
}

// "V-2 1 4 4;C1 0 3 7" for relative moves.
static QString describe(const QList<rel::Occurrence> &list)
{
    QStringList parts;
    for (const rel::Occurrence &o : list)
        parts.append(QStringLiteral("%1%2 %3 %4 %5")
                             .arg(o.move.unit == rel::Unit::Verse ? "V" : "C")
                             .arg(o.move.delta)
                             .arg(o.firstWord)
                             .arg(o.endWord)
                             .arg(o.wordCount));
    return parts.join(QLatin1Char(';'));
}

void TestMoves::normalise_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("normal");
    QTest::newRow("typographic apostrophe") << QString::fromUtf8("Let’s continue!") << "let's continue";
    QTest::newRow("lets") << "lets continue" << "let's continue";
    QTest::newRow("inside a word") << "outlets sell" << "outlet's sell";
    QTest::newRow("punctuation") << "  Next,verse... " << "next verse";
    QTest::newRow("outside the BMP") << QString::fromUtf8("go\U0001F600on") << "go on";
}

void TestMoves::normalise()
{
    QFETCH(QString, line);
    QFETCH(QString, normal);
    QCOMPARE(normalizeVerseStepText(line), normal);
}

void TestMoves::steps_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("occurrences");
    QTest::newRow("empty") << "" << 0 << "";
    QTest::newRow("punctuation") << "?!" << 0 << "";
    QTest::newRow("let's continue") << QString::fromUtf8("Let’s continue!") << 1 << "N 0 2 2";
    QTest::newRow("lets continue") << "lets continue" << 1 << "N 0 2 2";
    QTest::newRow("upper case") << "LET US CONTINUE" << 1 << "N 0 3 3";
    QTest::newRow("inside a word") << "Bread on the table" << 1 << "N 1 2 4";
    QTest::newRow("previous over next") << "go back a verse and read on" << 2 << "P 0 4 7";
    QTest::newRow("same verse wins") << "This verse says: read on" << 0 << "";
    QTest::newRow("next verse says") << "the next verse says" << 1 << "N 1 3 4";
    QTest::newRow("that same verse") << "in that same verse" << 0 << "";
    QTest::newRow("the next verse") << "the next verse" << 1 << "N 1 3 3";
    QTest::newRow("twice") << "next verse, next verse" << 1 << "N 0 2 4;N 2 4 4";
    QTest::newRow("first phrase of the list only") << "next verse and keep reading" << 1
                                                   << "N 0 2 5";
    QTest::newRow("list order") << "carry on reading" << 1 << "N 0 3 3";
    QTest::newRow("counted moves are not steps") << "go back two verses" << 0 << "";
    QTest::newRow("hits inside words") << "read onread on" << 1 << "N 0 2 3;N 2 3 3";
}

void TestMoves::steps()
{
    QFETCH(QString, line);
    QFETCH(int, step);
    QFETCH(QString, occurrences);
    QCOMPARE(int(classifyVerseStep(line)), step);
    QCOMPARE(describe(verseStepOccurrences(line)), occurrences);
}

void TestMoves::relative_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("moves");
    QTest::newRow("back two verses") << "go back two verses" << "V-2 1 4 4";
    QTest::newRow("skip to verses") << "skip to verses" << "V2 0 3 3";
    QTest::newRow("too verses") << "go back too verses" << "V-2 1 4 4";
    QTest::newRow("to verses and a number") << "turn to verses 5" << "";
    QTest::newRow("next chapter") << "the next chapter" << "C1 0 3 3";
    QTest::newRow("next chapter of") << "the next chapter of John" << "";
    QTest::newRow("next chapter in") << "the next chapter in the book" << "";
    QTest::newRow("chapter after that") << "the chapter after that" << "C1 1 4 4";
    QTest::newRow("chapters back") << "two chapters back" << "C-2 0 3 3";
    QTest::newRow("back 2 chapters") << "back 2 chapters" << "C-2 0 3 3";
    QTest::newRow("verse after next") << "the verse after next" << "V2 1 4 4";
    QTest::newRow("next two verses") << "the next two verses" << "V1 0 4 4";
    QTest::newRow("next couple of verses") << "the next couple of verses" << "V1 0 5 5";
    QTest::newRow("two more verses") << "two more verses" << "V1 0 3 3";
    QTest::newRow("a few more verses") << "a few more verses" << "V1 0 4 4";
    QTest::newRow("one more verse") << "one more verse" << "V1 0 3 3";
    QTest::newRow("back a verse") << "go back a verse" << "V-1 1 4 4";
    QTest::newRow("back an verse") << "go back an verse" << "V-1 1 4 4";
    QTest::newRow("zero refused") << "back 0 verses" << "";
    QTest::newRow("three digits refused") << "back 100 verses" << "";
    QTest::newRow("overlap skipped") << "back two verses earlier" << "V-2 0 3 4";
    QTest::newRow("priority") << "jump ahead 12 verses" << "V12 1 4 4";
    QTest::newRow("two moves in line order") << "the previous chapter then skip two verses"
                                             << "C-1 0 3 7;V2 4 7 7";
    QTest::newRow("same verse empties the line") << "this verse says skip two verses" << "";
    QTest::newRow("capitals and punctuation") << "Skip, TWO verses!" << "V2 0 3 3";
    QTest::newRow("scroll down") << "scroll down three verses" << "V3 0 4 4";
    QTest::newRow("nothing") << "and God said" << "";
    QTest::newRow("empty") << "" << "";
}

void TestMoves::relative()
{
    QFETCH(QString, line);
    QFETCH(QString, moves);
    QCOMPARE(describe(rel::parse(line)), moves);
}

void TestMoves::apply_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("target");
    QTest::newRow("two on") << 0 << 2 << 16 << "John 3:18";
    QTest::newRow("next chapter") << 1 << 1 << 16 << "John 4";
    QTest::newRow("back before verse 1") << 0 << -16 << 16 << "";
    QTest::newRow("back before chapter 1") << 1 << -3 << 16 << "";
    QTest::newRow("past the chapter's end") << 0 << 30 << 16 << "";
    QTest::newRow("past the book's end") << 1 << 19 << 16 << "";
    QTest::newRow("verse 0, verse move") << 0 << 1 << 0 << "";
    QTest::newRow("verse 0, chapter move") << 1 << 1 << 0 << "John 4";
    QTest::newRow("no move") << 0 << 0 << 16 << "";
    QTest::newRow("huge move") << 0 << std::numeric_limits<int>::max() << 16 << "";
}

void TestMoves::apply()
{
    QFETCH(int, unit);
    QFETCH(int, delta);
    QFETCH(int, verse);
    QFETCH(QString, target);
    // John: 21 chapters of 36 verses for the test.
    const rel::VerseExists exists = [](const QString &book, int chapter, int v) {
        return book == QLatin1String("John") && chapter >= 1 && chapter <= 21 && v >= 1 && v <= 36;
    };
    const rel::Move move{rel::Unit(unit), delta};
    const std::optional<BibleReference> result = rel::apply(move, QStringLiteral("John"), 3, verse,
                                                            exists);
    QCOMPARE(result ? result->toString() : QString(), target);
    QVERIFY(!rel::apply(move, QString(), 3, verse, exists));
    QVERIFY(!rel::apply(move, QStringLiteral("John"), 0, verse, exists));
}

QTEST_APPLESS_MAIN(TestMoves)
#include "tst_moves.moc"
