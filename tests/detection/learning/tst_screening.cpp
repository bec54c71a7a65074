/*
 * Runs the text screening of heard lines on tables of literal input and expected output: stripping
 * stage directions, telling noise from words worth matching, and spotting a line that mostly
 * repeats the one before. Each test slot is paired with a _data slot that Qt Test calls first to
 * fill the rows. The slots bear the names of the functions they check, so the calls need the qiv::
 * prefix; without it a name would find the slot itself. The tests share no state.
 */
#include "detection/learning/heardlinescreening.h"

#include <QTest>

using namespace qiv;

class TestScreening : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanHeardLine_data();
    void cleanHeardLine();
    void isNoiseLine_data();
    void isNoiseLine();
    void wordCountLimit_data();
    void wordCountLimit();
    void isNearRepeat_data();
    void isNearRepeat();
    void plainWords();
};

void TestScreening::cleanHeardLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("cleaned");

    // The bracketed parts and the music sign go first, which leaves wide gaps; the gaps then
    // shrink to one space and the ends are trimmed.
    QTest::newRow("stage directions and notes")
            << QStringLiteral("  Jesus [Verse 2] (x2)  \u266A is   Lord  ")
            << QStringLiteral("Jesus is Lord");
    // The word between the stars goes with them, not just the stars.
    QTest::newRow("starred") << QStringLiteral("*clap* praise") << QStringLiteral("praise");
    // A bracket ends at the first closing one: "[a [b]" is removed and "c] amen" is left over.
    QTest::newRow("brackets do not nest")
            << QStringLiteral("[a [b] c] amen") << QStringLiteral("c] amen");
    // Without a closing bracket the text stays, so a stray sign cannot swallow the rest of a line.
    QTest::newRow("unclosed bracket stays") << QStringLiteral("[verse") << QStringLiteral("[verse");
    QTest::newRow("both music signs")
            << QStringLiteral("\u266B holy \u266A") << QStringLiteral("holy");
    // A lone tab stays as it is, while the mixed run in the next row becomes one space: runs of
    // white space are replaced, single characters are not.
    QTest::newRow("single tab kept")
            << QStringLiteral("holy\tholy") << QStringLiteral("holy\tholy");
    QTest::newRow("mixed white run")
            << QStringLiteral("holy \t\nholy") << QStringLiteral("holy holy");
    QTest::newRow("only directions") << QStringLiteral("[Music] (applause)") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestScreening::cleanHeardLine()
{
    QFETCH(QString, line);
    QFETCH(QString, cleaned);
    QCOMPARE(qiv::cleanHeardLine(line), cleaned);
}

void TestScreening::isNoiseLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("songMode");
    QTest::addColumn<bool>("noise");

    QTest::newRow("empty") << QString() << false << true;
    QTest::newRow("white space only") << QStringLiteral(" \t ") << true << true;
    QTest::newRow("bracketed music") << QStringLiteral("[Music]") << true << true;
    QTest::newRow("applause and a note") << QStringLiteral("(applause) \u266A") << false << true;
    // Filler syllables are noise in speech but may be real lyrics, so the same text passes in song
    // mode.
    QTest::newRow("sung fillers") << QStringLiteral("\u266A la la la \u266A") << false << true;
    QTest::newRow("sung fillers in song mode")
            << QStringLiteral("\u266A la la la \u266A") << true << false;
    // Known phrases that recognisers make up are noise in both modes, unlike the fillers.
    QTest::newRow("hallucinated phrase")
            << QStringLiteral("Thank you for watching!") << false << true;
    QTest::newRow("hallucinated phrase in song mode")
            << QStringLiteral("Thank you for watching!") << true << true;
    // The phrase is looked for anywhere in the line, so words around it do not save the line.
    QTest::newRow("phrase inside a longer line")
            << QStringLiteral("and please subscribe now") << true << true;
    // The word inside the brackets counts here, so the line is more than fillers and passes, even
    // outside song mode. "[Music]" alone is still noise, as a row above shows.
    QTest::newRow("bracket word counts as a word")
            << QStringLiteral("[music] la la la") << false << false;
    // Digits without a letter are noise; one real word beside them, as in the next row, is enough
    // to pass.
    QTest::newRow("digits only") << QStringLiteral("3:16") << false << true;
    QTest::newRow("book and chapter") << QStringLiteral("John 3") << false << false;
    QTest::newRow("ordinary line") << QStringLiteral("Amazing grace") << false << false;
    // Letters beyond ASCII have to count as letters, or lines in other languages would be lost.
    QTest::newRow("accented letters") << QStringLiteral("\u00C9l es santo") << false << false;
}

void TestScreening::isNoiseLine()
{
    QFETCH(QString, line);
    QFETCH(bool, songMode);
    QFETCH(bool, noise);
    // The span stays at 4 s in each row, so the text and the mode alone decide.
    QCOMPARE(qiv::isNoiseLine(line, 4.0, songMode), noise);
}

// The rows sit on both sides of the limit: 48 words pass, 49 are noise, and song mode does not
// change that.
void TestScreening::wordCountLimit_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<bool>("songMode");
    QTest::addColumn<bool>("noise");

    QTest::newRow("48 words") << 48 << false << false;
    QTest::newRow("49 words") << 49 << false << true;
    QTest::newRow("48 words in song mode") << 48 << true << false;
    QTest::newRow("49 words in song mode") << 49 << true << true;
}

void TestScreening::wordCountLimit()
{
    QFETCH(int, words);
    QFETCH(bool, songMode);
    QFETCH(bool, noise);
    QStringList line;
    // One ordinary word repeated leaves the count as the one thing that can make the line noise.
    for (int i = 0; i < words; ++i)
        line.append(QStringLiteral("grace"));
    QCOMPARE(qiv::isNoiseLine(line.join(u' '), 4.0, songMode), noise);
    // A span below 4 seconds still allows 48 words.
    QCOMPARE(qiv::isNoiseLine(line.join(u' '), 1.0, songMode), noise);
}

void TestScreening::isNearRepeat_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("repeat");

    // Case and punctuation are ignored and the number of repeats does not matter: the current line
    // has one distinct word, and it was heard before.
    QTest::newRow("same words, other case and punctuation")
            << QStringLiteral("Holy, holy, holy") << QStringLiteral("holy holy") << true;
    QTest::newRow("empty previous") << QString() << QStringLiteral("holy holy") << false;
    // Dots hold no words, so there is nothing to compare and the answer is false.
    QTest::newRow("empty current") << QStringLiteral("holy") << QStringLiteral("...") << false;
    // Words count once each: holy, lord and god make three, one of them known. 1/3 is below 0.75,
    // so the line is new.
    QTest::newRow("two of three new")
            << QStringLiteral("holy holy holy") << QStringLiteral("holy holy Lord God") << false;
    // Four of the five words are known, and 4/5 = 0.8 is above 0.75.
    QTest::newRow("one of five new") << QStringLiteral("amazing grace how sweet the")
                                     << QStringLiteral("amazing grace how sweet sound") << true;
    // Three of four known words give exactly 0.75, which is not yet a repeat: the share has to be
    // above the limit.
    QTest::newRow("exactly a quarter new")
            << QStringLiteral("a b c") << QStringLiteral("a b c d") << false;
}

void TestScreening::isNearRepeat()
{
    QFETCH(QString, previous);
    QFETCH(QString, current);
    QFETCH(bool, repeat);
    QCOMPARE(qiv::isNearRepeat(previous, current, 0.75), repeat);
}

void TestScreening::plainWords()
{
    // An apostrophe or colon splits here, so "who's" gives "who" and "s", and "3:16" gives "3" and
    // "16". Digits are kept and letters are lower-cased.
    QCOMPARE(qiv::plainWords(QStringLiteral("Who's there? John 3:16!")),
             (QStringList{QStringLiteral("who"), QStringLiteral("s"), QStringLiteral("there"),
                          QStringLiteral("john"), QStringLiteral("3"), QStringLiteral("16")}));
    QVERIFY(qiv::plainWords(QStringLiteral(" ,.; ")).isEmpty());
}

QTEST_GUILESS_MAIN(TestScreening)
#include "tst_screening.moc"
