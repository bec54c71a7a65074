// The script model: paragraphs, labels, markers, weights, word similarity and the alignment of
// heard words against the script.

#include "detection/lyrics/script.h"

#include <QTest>

using namespace qiv;
using namespace qiv::follow;

// The word index is the common coordinate in these tests: words, weights, wordIds and wordLine are
// parallel lists over the whole script, and lines, markers and alignment results point into them.
// Text that yields no words, such as a marker or a label, must not shift that count.
class TestScript : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tokenizeWords_data();
    void tokenizeWords();
    void blanksAndParagraphs();
    void lineLabels_data();
    void lineLabels();
    void labelledParagraphs();
    void labelsNeedThirtyPercent();
    void bracketInstructions_data();
    void bracketInstructions();
    void weights_data();
    void weights();
    void vocabularyAndLines();
    void similarity_data();
    void similarity();
    void alignmentTiesAndTrailing();
    void alignmentWindowAndNoMatch();
};

void TestScript::tokenizeWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    // Apostrophes are removed without splitting, so "Don't" becomes the single word "dont",
    // whether the mark is curly or straight.
    QTest::newRow("apostrophes") << QStringLiteral("Don’t stop, 'til it's done")
                                 << QStringList{"dont", "stop", "til", "its", "done"};
    QTest::newRow("accents") << QStringLiteral("Café CRÈME über") << QStringList{"cafe", "creme", "uber"};
    // Punctuation between digits separates them, so a verse reference yields one word per number.
    QTest::newRow("numbers") << QStringLiteral("John 3:16-18") << QStringList{"john", "3", "16", "18"};
    QTest::newRow("empty") << QStringLiteral(" ... ") << QStringList{};
}

void TestScript::tokenizeWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(tokenize(text), words);
}

void TestScript::blanksAndParagraphs()
{
    QCOMPARE(trimBlanks(QStringLiteral("\t\u00A0 word \u3000")), QStringLiteral("word"));
    // Line breaks are not blanks here. They have to survive trimming because paragraphs are told
    // apart by them.
    QCOMPARE(trimBlanks(QStringLiteral("\nword\n")), QStringLiteral("\nword\n"));
    // A single line break joins two lines with one space, even after a trailing blank, and a run
    // of empty lines makes one break without empty paragraphs between. Windows line ends count as
    // plain ones.
    QCOMPARE(splitParagraphs(QStringLiteral("one\r\ntwo \r\n\r\n\r\n  three\t\n")),
             (QStringList{"one two", "three"}));
    QCOMPARE(splitParagraphs(QStringLiteral("\n\n")), QStringList{});
}

// A label starts with a capital, has one to four words and ends at a colon; 41 characters are too
// many. An empty label and -1 mark the rows that must not parse.
void TestScript::lineLabels_data()
{
    QTest::addColumn<QString>("paragraph");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("rest");
    // The rest starts right after the colon, before the blank: "Pastor" fills 0 to 5, the colon is
    // at 6, so the rest is at 7. The caller still has to trim it.
    QTest::newRow("one word") << QStringLiteral("Pastor: Let us pray") << QStringLiteral("Pastor") << 7;
    QTest::newRow("four words") << QStringLiteral("The Worship Team Leader: sing")
                                << QStringLiteral("The Worship Team Leader") << 24;
    QTest::newRow("five words") << QStringLiteral("The Worship Team Leader Two: x") << QString() << -1;
    QTest::newRow("lower case") << QStringLiteral("pastor: hi") << QString() << -1;
    QTest::newRow("bracket") << QStringLiteral("[LT: Jane] hello") << QString() << -1;
    QTest::newRow("empty") << QStringLiteral(" : hello") << QString() << -1;
    QTest::newRow("no colon") << QStringLiteral("Hello there") << QString() << -1;
    QTest::newRow("41 characters") << QString(QLatin1Char('A')).repeated(41) + QStringLiteral(": x")
                                   << QString() << -1;
}

void TestScript::lineLabels()
{
    QFETCH(QString, paragraph);
    QFETCH(QString, label);
    QFETCH(int, rest);
    const auto parsed = parseLineLabel(paragraph);
    QCOMPARE(bool(parsed), !label.isEmpty());
    if (parsed) {
        QCOMPARE(parsed->label, label);
        QCOMPARE(parsed->restStart, rest);
    }
}

// One labelled paragraph out of two is a large enough share for labels to be recognised.
void TestScript::labelledParagraphs()
{
    const Script script = buildScript(QStringLiteral("Welcome to church\r\n\r\nPastor: Let us pray"));
    QCOMPARE(script.lines.size(), 2);
    QVERIFY(!script.lines.at(0).label);
    QCOMPARE(script.lines.at(1).label.value_or(QString()), QStringLiteral("Pastor"));
    QCOMPARE(script.lines.at(1).text, QStringLiteral("Let us pray"));
    // The label is taken out of both the text and the words: "Welcome to church" fills 0 to 2 and
    // "let" follows at 3, with no place used by "pastor".
    QCOMPARE(script.lines.at(1).firstWord, 3);
    QCOMPARE(script.lines.at(1).wordCount, 3);
    QCOMPARE(script.words.at(3), QStringLiteral("let"));
}

// Two labelled paragraphs out of ten are 20 percent, so the colons are read as ordinary
// punctuation. The label then stays in the text and its words count, which is why the first word
// is "note".
void TestScript::labelsNeedThirtyPercent()
{
    QStringList paragraphs{QStringLiteral("Note: read slowly"), QStringLiteral("Pastor: amen")};
    for (int i = 0; i < 8; ++i)
        paragraphs.append(QStringLiteral("plain paragraph %1").arg(i));
    const Script script = buildScript(paragraphs.join(QStringLiteral("\n\n")));
    QCOMPARE(script.lines.size(), 10);
    QVERIFY(!script.lines.at(0).label);
    QCOMPARE(script.words.first(), QStringLiteral("note"));
    QCOMPARE(script.lines.at(0).text, QStringLiteral("Note: read slowly"));
}

// A bracket with a marker name and a colon becomes a marker and vanishes from the display text.
// Other closed brackets stay visible but yield no words, and an unclosed one is plain text. Marker
// names are upper-cased and trimmed; values are trimmed and keep their case.
void TestScript::bracketInstructions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("markers"); // name=value@wordIndex, separated by |

    // The marker's index is the number of words before it, so it points at the word that follows:
    // one word, "hello", gives 1. The blanks around the bracket shrink to a single space.
    QTest::newRow("marker after the first word")
            << QStringLiteral("Hello  [lt :  Jane Doe, Pastor ]\tthere friends")
            << QStringLiteral("Hello there friends") << QStringList{"hello", "there", "friends"}
            << QStringLiteral("LT=Jane Doe, Pastor@1");
    QTest::newRow("placeholder") << QStringLiteral("[slide 2]") << QStringLiteral("[slide 2]")
                                 << QStringList{} << QString();
    QTest::newRow("direction kept, no words")
            << QStringLiteral("Go on [pause] now") << QStringLiteral("Go on [pause] now")
            << QStringList{"go", "on", "now"} << QString();
    QTest::newRow("unclosed bracket") << QStringLiteral("Go [now and pray")
                                      << QStringLiteral("Go [now and pray")
                                      << QStringList{"go", "now", "and", "pray"} << QString();
    // Both markers get index 1 although the script has one word. A marker at the end points past
    // the last word, so its index must be checked before it is used to read words.
    QTest::newRow("two markers at the end")
            << QStringLiteral("Amen [SCENE: Offering][atem: cam 2]") << QStringLiteral("Amen")
            << QStringList{"amen"} << QStringLiteral("SCENE=Offering@1|ATEM=cam 2@1");
}

void TestScript::bracketInstructions()
{
    QFETCH(QString, text);
    QFETCH(QString, display);
    QFETCH(QStringList, words);
    QFETCH(QString, markers);
    const Script script = buildScript(text);
    // A paragraph that is only a placeholder still makes a line, with a word count of 0.
    QCOMPARE(script.lines.size(), 1);
    QCOMPARE(script.lines.first().text, display);
    QCOMPARE(script.lines.first().wordCount, int(words.size()));
    QCOMPARE(script.words, words);
    QStringList found;
    for (const CueMarker &m : script.markers) {
        found.append(QStringLiteral("%1=%2@%3").arg(m.name, m.value).arg(m.wordIndex));
        QCOMPARE(m.lineIndex, 0);
    }
    QCOMPARE(found.join(QLatin1Char('|')), markers);
}

// The values follow 1.5 - 0.25 * log2(count), rounded to six decimals and never below 0.3. Four
// uses give 1.5 - 0.5 = 1.0; 32 uses would give 0.25 and are raised to 0.3.
void TestScript::weights_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("weight");
    QTest::newRow("1") << 1 << 1.5;
    QTest::newRow("2") << 2 << 1.25;
    // The rounding matters: the unrounded value is about 1.1037594, and QCOMPARE on doubles is too
    // strict to accept that as equal.
    QTest::newRow("3") << 3 << 1.103759;
    QTest::newRow("4") << 4 << 1.0;
    QTest::newRow("16") << 16 << 0.5;
    QTest::newRow("32") << 32 << 0.3;
    QTest::newRow("100") << 100 << 0.3;
}

void TestScript::weights()
{
    QFETCH(int, count);
    QFETCH(double, weight);
    QCOMPARE(rarityWeight(count), weight);
    const Script script = buildScript(
            QString(QStringLiteral("grace ").repeated(count) + QStringLiteral("alone")));
    QCOMPARE(script.weights.first(), weight);
    QCOMPARE(script.weights.last(), 1.5);
    // The sums carry a leading 0, so there is one more entry than words: count + 1 words give
    // count + 2 sums. The weight of the words [a, b) is then entry b minus entry a. For three uses
    // the last entry is 3 * 1.103759 + 1.5 = 4.811277.
    QCOMPARE(script.cumulativeWeights.size(), count + 2);
    QCOMPARE(script.cumulativeWeights.first(), 0.0);
    // Adding up to 101 weights one by one gathers rounding errors, hence the tolerance.
    QVERIFY(qAbs(script.cumulativeWeights.last() - (weight * count + 1.5)) < 1e-9);
}

void TestScript::vocabularyAndLines()
{
    const Script script = buildScript(QStringLiteral("one two one\n\n[slide 2]\n\nthree two"));
    // The vocabulary keeps the order of first appearance, and wordIds are positions in it.
    QCOMPARE(script.vocabulary, (QStringList{"one", "two", "three"}));
    QCOMPARE(script.wordIds, (QList<int>{0, 1, 0, 2, 1}));
    QCOMPARE(script.wordLine, (QList<int>{0, 0, 0, 2, 2}));
    // Positions outside the script are clamped to the first or last word's line, and an empty
    // script answers 0, so callers may pass -1 for "not started".
    QCOMPARE(script.lineOfWord(-5), 0);
    QCOMPARE(script.lineOfWord(3), 2);
    QCOMPARE(script.lineOfWord(99), 2);
    QCOMPARE(Script().lineOfWord(4), 0);
}

// There are four levels: 1.0 for equal words, 0.7 for a shared stem, 0.6 for one edit when both
// words have at least four letters, and 0 otherwise. The stem level does not depend on distance:
// "praise" and "praising" are three edits apart. The tests of the script follower build their
// scripts from three-letter words and need those to match only when equal.
void TestScript::similarity_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<double>("similarity");
    QTest::addColumn<int>("distance");
    QTest::newRow("equal") << "grace" << "grace" << 1.0 << 0;
    QTest::newRow("one letter added") << "bless" << "blesse" << 0.7 << 1;
    QTest::newRow("same stem") << "praise" << "praising" << 0.7 << 3;
    QTest::newRow("4 letters one edit") << "word" << "ward" << 0.6 << 1;
    QTest::newRow("5 letters one edit") << "faith" << "fairh" << 0.6 << 1;
    // The shorter word decides: "god" has three letters, so one edit is not forgiven although
    // "gods" has four.
    QTest::newRow("3 letters one edit") << "god" << "gods" << 0.0 << 1;
    QTest::newRow("3 letters") << "cat" << "cut" << 0.0 << 1;
    QTest::newRow("far apart") << "holy" << "holiness" << 0.0 << 5;
    QTest::newRow("empty") << "" << "abc" << 0.0 << 3;
    QTest::newRow("kitten") << "kitten" << "sitting" << 0.0 << 3;
}

void TestScript::similarity()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(double, similarity);
    QFETCH(int, distance);
    QCOMPARE(wordSimilarity(a, b), similarity);
    // Similarity must not depend on which word was heard and which is in the script.
    QCOMPARE(wordSimilarity(b, a), similarity);
    QCOMPARE(editDistance(a, b), distance);
}

void TestScript::alignmentTiesAndTrailing()
{
    // Every word occurs twice (weight 1.25): the two readings score the same.
    const Script script = buildScript(QStringLiteral("alpha beta gamma delta alpha beta gamma delta"));
    // The cache is given the script's address, so the script is declared first and outlives it.
    SimilarityCache cache(&script);
    const AlignmentParams params;
    QList<AlignmentCandidate> found = alignWords({"alpha", "beta", "gamma"}, script, 0, 8, params, cache);
    QVERIFY(found.size() >= 2);
    // On equal scores the earlier place in the script comes first.
    QCOMPARE(found.at(0).end, 2);
    QCOMPARE(found.at(1).end, 6);
    for (int i = 0; i < 2; ++i) {
        // A full match earns twice the word's weight: 3 * 2 * 1.25 = 7.5.
        QCOMPARE(found.at(i).score, 7.5);
        QCOMPARE(found.at(i).start, 4 * i);
        QCOMPARE(found.at(i).matches, 3);
        QCOMPARE(found.at(i).confidence, 1.0);
        QCOMPARE(found.at(i).trailing, 0);
        QCOMPARE(found.at(i).recent, 3);
    }
    // Then the shorter readings, each end word once, best first.
    QCOMPARE(found.size(), 6);
    QCOMPARE(found.at(2).end, 1);
    // This reading stops at "beta": two matches give 5.0, and the heard "gamma" left over behind
    // it costs 0.6.
    QCOMPARE(found.at(2).score, 5.0 - 0.6);
    QCOMPARE(found.at(5).end, 4);

    // A heard word after the reading costs the trailing penalty.
    found = alignWords({"alpha", "beta", "gamma", "zzzz"}, script, 0, 8, params, cache);
    QCOMPARE(found.first().end, 2);
    QCOMPARE(found.first().trailing, 1);
    QCOMPARE(found.first().score, 7.5 - 0.6);

    // A misheard word ("bata") still aligns, with less confidence.
    found = alignWords({"alpha", "bata", "gamma"}, script, 0, 4, params, cache);
    // "bata" is one edit from "beta" and both have four letters, so it still counts as a match and
    // lowers only the confidence.
    QCOMPARE(found.first().end, 2);
    QCOMPARE(found.first().matches, 3);
    QVERIFY(found.first().confidence < 1.0 && found.first().confidence > 0.8);
}

void TestScript::alignmentWindowAndNoMatch()
{
    const Script script = buildScript(QStringLiteral("alpha beta gamma delta alpha beta gamma delta"));
    SimilarityCache cache(&script);
    const AlignmentParams params;
    // Without a match the list is empty rather than holding candidates with a low score, so
    // callers must check before taking the first one. No heard words and an empty window such as
    // [5, 5) end the same way.
    QVERIFY(alignWords({"nothing", "matches", "here"}, script, 0, 8, params, cache).isEmpty());
    QVERIFY(alignWords({}, script, 0, 8, params, cache).isEmpty());
    QVERIFY(alignWords({"alpha"}, script, 5, 5, params, cache).isEmpty());
    // Only the window [3, 100) is searched: the second reading.
    const QList<AlignmentCandidate> found
            = alignWords({"alpha", "beta", "gamma"}, script, 3, 100, params, cache);
    // The results are word indices of the whole script, not offsets into the window. An upper
    // bound past the eighth word is accepted.
    QCOMPARE(found.first().end, 6);
    QCOMPARE(found.first().start, 4);
    // A row has one entry per distinct word, here 4 for 8 script words, so it must be read through
    // wordIds and not by word index.
    QCOMPARE(cache.row(QStringLiteral("alpha")).size(), script.vocabulary.size());
}

QTEST_GUILESS_MAIN(TestScript)
#include "tst_script.moc"
