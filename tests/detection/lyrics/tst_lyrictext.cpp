/*
 * Checks the text side of lyric detection: cutting lyrics into comparable words, telling fillers
 * and repeating section labels apart from real content, and loading the table of how many songs
 * use each word. Several word splitters are covered, and they differ on purpose in accents, digits
 * and apostrophes, so their results are not interchangeable. The frequency table is tied to
 * lyricWords(), since its keys must have the form that function returns. The last test combines
 * word overlap, score and slide kind into the decision whether a heard line belongs to a song
 * slide.
 */
#include "detection/lyrics/lyrictext.h"

#include <QTest>

using namespace qiv;

namespace {

// The cue holds exactly one slide, so 0 is its only valid slide index; heardSongLine() relies on
// this for its out-of-range checks.
Cue cueWith(const Slide &slide)
{
    Cue cue;
    cue.kind = CueKind::song;
    cue.slides.append(slide);
    return cue;
}

} // namespace

class TestLyricText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lyricWordsTable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("empty") << QString() << QStringList{};
        QTest::newRow("stage direction only") << QStringLiteral("[Chorus]") << QStringList{};
        QTest::newRow("asides") << QStringLiteral("(Repeat x2) Holy, holy, holy!")
                                << QStringList{"holy", "holy", "holy"};
        // A possessive 's goes first, then a plural s: "It's" becomes "it", and "Jesus'" loses its
        // apostrophe and then its last s, giving "jesu". The same odd form is a key in the
        // built-in table.
        QTest::newRow("curly apostrophes") << QStringLiteral("It\u2019s Jesus\u2019 name")
                                           << QStringList{"it", "jesu", "name"};
        QTest::newRow("digits end words") << QStringLiteral("Psalm 23") << QStringList{"psalm"};
        QTest::newRow("ordinal") << QStringLiteral("2nd") << QStringList{"nd"};
        QTest::newRow("hyphen") << QStringLiteral("ooh-ooh") << QStringList{"ooh", "ooh"};
        QTest::newRow("possessive of ss") << QStringLiteral("boss's") << QStringList{"boss"};
        QTest::newRow("leading apostrophe") << QStringLiteral("'tis") << QStringList{"tis"};
        QTest::newRow("accent and notes")
                << QStringLiteral("Se\u00f1or \u266a #1") << QStringList{"senor"};
        // The final s is cut without a dictionary, so "this" becomes "thi". Three-letter words
        // such as "his" and words in ss such as "glass" keep it.
        QTest::newRow("plurals") << QStringLiteral("praises this his glass God's")
                                 << QStringList{"praise", "thi", "his", "glass", "god"};
        // A bracket without its partner removes nothing; otherwise one stray character could
        // swallow the rest of the lyric.
        QTest::newRow("unclosed bracket stays")
                << QStringLiteral("(oh my") << QStringList{"oh", "my"};
        QTest::newRow("asterisks")
                << QStringLiteral("Amen *repeat* amen") << QStringList{"amen", "amen"};
    }

    void lyricWordsTable()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(lyricWords(text), words);
    }

    void matchTokensKeepAccentsAndNumbers()
    {
        // Here an apostrophe splits the word and digits stay, whereas lyricWords() drops the 's
        // and ends words at digits.
        QCOMPARE(matchTokens(QStringLiteral("You're the 1st!")),
                 (QStringList{"you", "re", "the", "1st"}));
        QCOMPARE(matchTokens(QStringLiteral("Se\u00f1or")),
                 QStringList{QStringLiteral("se\u00f1or")});
        // Words of one or two letters, here "I" and "am", do not count as content. The result is a
        // set, so repeats collapse.
        QCOMPARE(contentWords(QStringLiteral("I am the way")), (QSet<QString>{"the", "way"}));
        QCOMPARE(splitContentWords(QStringLiteral("Grace, AMAZING grace")),
                 (QSet<QString>{"grace", "amazing"}));
    }

    void fillers()
    {
        QCOMPARE(fillerWords().size(), 29);
        QVERIFY(isFillerWord(QStringLiteral("c'mon")));
        QVERIFY(isFillerWord(QStringLiteral("okay")));
        // The lookup is case-sensitive: callers have to pass lower-case words.
        QVERIFY(!isFillerWord(QStringLiteral("Yeah")));
        QVERIFY(!isFillerWord(QStringLiteral("grace")));
    }

    // Case, outer blanks, brackets, a trailing number and a colon do not matter, but the section
    // name must be a whole word: "Tagline" and "Bridges" are rejected although they begin with
    // one. A verse is not a repeating section.
    void repeatingLabels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("repeating");
        QTest::newRow("bracketed numbered chorus") << QStringLiteral("[Chorus 2]") << true;
        QTest::newRow("pre-chorus in parentheses") << QStringLiteral("(Pre-Chorus)") << true;
        QTest::newRow("bridge with colon") << QStringLiteral("Bridge:") << true;
        QTest::newRow("upper case tag") << QStringLiteral("TAG") << true;
        QTest::newRow("refrain") << QStringLiteral("  refrain ") << true;
        QTest::newRow("tagline") << QStringLiteral("Tagline") << false;
        QTest::newRow("bridges") << QStringLiteral("Bridges") << false;
        QTest::newRow("verse") << QStringLiteral("Verse 1") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void repeatingLabels()
    {
        QFETCH(QString, label);
        QFETCH(bool, repeating);
        QCOMPARE(isRepeatingSectionLabel(label), repeating);
    }

    // The numbers pin the shipped data, so replacing the table means updating them here too.
    void builtinTable()
    {
        const WordFrequencyTable table = loadWordFrequency();
        QCOMPARE(table.songs, 593);
        QCOMPARE(table.averageWords, 46.360876897133224);
        QCOMPARE(table.df.size(), 1300);
        const QList<QPair<QString, int>> rows
                = {{"the", 424},  {"you", 392},    {"and", 354}, {"lord", 283}, {"god", 231},
                   {"jesu", 198}, {"praise", 164}, {"oh", 163},  {"holy", 117}, {"hallelujah", 78},
                   {"grace", 54}, {"yeah", 29},    {"zion", 8}};
        for (const auto &row : rows)
            QCOMPARE(table.df.value(row.first), row.second);
        for (auto it = table.df.cbegin(); it != table.df.cend(); ++it) {
            QVERIFY2(it.value() >= 3 && it.value() <= 424, qPrintable(it.key()));
            // Each key must come back unchanged from lyricWords(). A key such as "jesus" would
            // turn into "jesu" and never be found when looking up words from a lyric.
            QCOMPARE(lyricWords(it.key()), QStringList{it.key()});
        }
    }

    void parseIsLenient()
    {
        const WordFrequencyTable bad = parseWordFrequency("not json");
        QCOMPARE(bad.songs, 0);
        QCOMPARE(bad.averageWords, 0.0);
        QVERIFY(bad.df.isEmpty());
        // A field of the wrong type falls back to 0 by itself and leaves its neighbours intact:
        // averageWords is still read although songs is a string.
        const WordFrequencyTable odd = parseWordFrequency(
                R"({"songs":"ten","averageWords":3.5,"df":{"a":2,"b":"x","c":1.5}})");
        QCOMPARE(odd.songs, 0);
        QCOMPARE(odd.averageWords, 3.5);
        QCOMPARE(odd.df.value(QStringLiteral("a")), 2);
        // The default of -1 tells a key stored as 0 from a missing one: entries with an unusable
        // count stay in the table with the value 0.
        QCOMPARE(odd.df.value(QStringLiteral("b"), -1), 0);
        QCOMPARE(odd.df.value(QStringLiteral("c"), -1), 0);
    }

    // The "such grace" rows share "grace" with the slide, so only the score or the slide kind can
    // decide them. The limit of 0.6 is inclusive. The other two rows have a high score but share
    // nothing except fillers or two-letter words.
    void heardSongLine_data()
    {
        QTest::addColumn<QString>("heard");
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("slideKind");
        QTest::addColumn<bool>("expected");
        const int text = int(SlideKind::text);
        QTest::newRow("score just below") << QStringLiteral("such grace") << 0.59 << text << false;
        QTest::newRow("score at floor") << QStringLiteral("such grace") << 0.6 << text << true;
        QTest::newRow("only fillers shared") << QStringLiteral("oh yeah") << 0.9 << text << false;
        QTest::newRow("only short words shared") << QStringLiteral("in my") << 0.9 << text << false;
        QTest::newRow("scripture slide")
                << QStringLiteral("such grace") << 0.9 << int(SlideKind::scripture) << false;
        QTest::newRow("video slide")
                << QStringLiteral("such grace") << 0.9 << int(SlideKind::video) << false;
    }

    void heardSongLine()
    {
        QFETCH(QString, heard);
        QFETCH(double, score);
        QFETCH(int, slideKind);
        QFETCH(bool, expected);
        Slide slide = Slide::fromLines({QStringLiteral("Oh yeah, grace in my life")}, QString());
        // The kind is overwritten after the text is set, so all rows compare against the same
        // words.
        slide.kind = SlideKind(slideKind);
        const Cue cue = cueWith(slide);
        QCOMPARE(isHeardSongLine(heard, 0, score, cue), expected);
        // An index outside the cue gives false whatever the score, even for the row that is
        // accepted at index 0.
        QVERIFY(!isHeardSongLine(heard, 1, score, cue));
        QVERIFY(!isHeardSongLine(heard, -1, score, cue));
    }
};

QTEST_GUILESS_MAIN(TestLyricText)
#include "tst_lyrictext.moc"
