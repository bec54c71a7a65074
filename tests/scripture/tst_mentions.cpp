// Books a heard line names, and whether its words announce a reading, introduce a quotation
// or mention a passage in passing.

#include "scripture/bookmentions.h"
#include "scripture/readingintent.h"

#include <QTest>

#include <algorithm>

using namespace qiv;

class TestMentions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void books_data();
    void books();
    void lexicon();
    void words();
    void intent_data();
    void intent();
    void passing_data();
    void passing();
    void normalForm();
};

static QString sorted(const QSet<QString> &set)
{
    QStringList list(set.cbegin(), set.cend());
    std::sort(list.begin(), list.end());
    return list.join(QLatin1Char('|'));
}

void TestMentions::books_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("books");
    QTest::newRow("lead word") << "the gospel of Mark" << "Mark";
    QTest::newRow("cue word") << "Mark writes" << "Mark";
    QTest::newRow("everyday word alone") << "mark my words" << "";
    QTest::newRow("name alone") << "mark" << "";
    QTest::newRow("lead at the end") << "turn to mark" << "Mark";
    QTest::newRow("cue on the wrong side") << "says mark" << "";
    QTest::newRow("lead on the wrong side") << "mark of" << "";
    QTest::newRow("in Acts") << "in Acts" << "Acts";
    QTest::newRow("psalmist") << "as the psalmist says" << "Psalms";
    QTest::newRow("numbered remainder") << "John" << "1 John|2 John|3 John|John";
    QTest::newRow("numbered name") << "1 Kings" << "1 Kings";
    QTest::newRow("kings after a lead") << "in kings" << "1 Kings|2 Kings";
    QTest::newRow("multi-word key") << "Song of Solomon" << "Song of Solomon";
    QTest::newRow("whole words only") << "marking" << "";
    QTest::newRow("plural is another word") << "gospel of marks" << "";
    QTest::newRow("spanish lead") << "el libro de hechos" << "Acts";
    QTest::newRow("spanish alone") << "hechos" << "";
    QTest::newRow("accent in line") << "en Números" << "Numbers";
    QTest::newRow("accent folded") << "en numeros" << "Numbers";
    QTest::newRow("letter case") << "ROMANS and GENESIS" << "Genesis|Romans";
    QTest::newRow("repeated") << "Romans, Romans" << "Romans";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("punctuation") << "?! -- ..." << "";
    QTest::newRow("second occurrence counts") << "mark my words in mark" << "Mark";
}

void TestMentions::books()
{
    QFETCH(QString, line);
    QFETCH(QString, books);
    QCOMPARE(sorted(mentionedBooks(line)), books);
}

void TestMentions::lexicon()
{
    const QHash<QString, QSet<QString>> &lexicon = bookMentionLexicon();
    QCOMPARE(lexicon.value(QStringLiteral("psalmist")), QSet<QString>{QStringLiteral("Psalms")});
    QVERIFY(lexicon.value(QStringLiteral("psalm")).contains(QStringLiteral("Psalms")));
    QCOMPARE(lexicon.value(QStringLiteral("kings")),
             (QSet<QString>{QStringLiteral("1 Kings"), QStringLiteral("2 Kings")}));
    QVERIFY(lexicon.value(QStringLiteral("reyes")).contains(QStringLiteral("1 Kings")));
    for (auto it = lexicon.cbegin(); it != lexicon.cend(); ++it) {
        QVERIFY2(it.key().size() >= 3, qPrintable(it.key()));
        QVERIFY(!it.value().isEmpty());
    }
    QCOMPARE(commonWordBookNames().size(), 18);
    QCOMPARE(mentionLeadWords().size(), 8);
    QCOMPARE(mentionCueWords().size(), 18);
}

void TestMentions::words()
{
    QCOMPARE(spokenWords(QStringLiteral("Paul's letter—to the Romans: 8")),
             (QStringList{"paul", "s", "letter", "to", "the", "romans", "8"}));
    QVERIFY(spokenWords(QStringLiteral(" .,; ")).isEmpty());
}

void TestMentions::intent_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("score");
    QTest::newRow("announce") << "" << "Turn with me to John three" << 1.0;
    QTest::newRow("announce over two lines") << "turn with me" << "to John three" << 1.0;
    QTest::newRow("quote") << "" << "And it says" << 0.6;
    QTest::newRow("announce before quote") << "" << "the Bible says, listen to this" << 1.0;
    QTest::newRow("apostrophe removed") << "" << "Let's read John 3" << 1.0;
    QTest::newRow("verb alone") << "" << "read John 3" << 0.5;
    QTest::newRow("verb in previous line only") << "please read" << "John 3" << 0.0;
    QTest::newRow("not a whole verb") << "" << "Reading John 3" << 0.0;
    QTest::newRow("passing alone") << "" << "My favourite verse is John 3:16" << 0.0;
    QTest::newRow("announce and passing") << "" << "turn to my favourite verse" << 0.4;
    QTest::newRow("quote and passing") << "last week" << "it says" << 0.0;
    QTest::newRow("across word edges") << "" << "a week ago today" << 1.0;
    QTest::newRow("accents and capitals") << "" << "Ouvrez vos Bibles" << 1.0;
    QTest::newRow("lower case") << "" << "ouvrez vos bibles" << 1.0;
    QTest::newRow("empty line") << "turn with me to" << "" << 0.0;
    QTest::newRow("punctuation line") << "turn with me to" << "..." << 0.0;
    QTest::newRow("nothing") << "" << "God so loved the world" << 0.0;
}

void TestMentions::intent()
{
    QFETCH(QString, previous);
    QFETCH(QString, line);
    QFETCH(double, score);
    QCOMPARE(readingIntentScore(line, previous), score);
}

void TestMentions::passing_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("passing");
    QTest::newRow("favourite") << "" << "My favourite verse is John 3:16" << true;
    QTest::newRow("accented french") << "" << "Verset préféré" << true;
    QTest::newRow("previous line") << "as we said" << "John 3:16" << true;
    QTest::newRow("reading") << "" << "turn to John 3:16" << false;
    QTest::newRow("empty line") << "last week" << "" << false;
}

void TestMentions::passing()
{
    QFETCH(QString, previous);
    QFETCH(QString, line);
    QFETCH(bool, passing);
    QCOMPARE(isPassingMention(line, previous), passing);
}

void TestMentions::normalForm()
{
    QCOMPARE(normalizeIntentText(QStringLiteral("  Today's  text, aujourd'hui! Ouçam ")),
             QStringLiteral("todays text aujourdhui oucam"));
    // Every stored phrase is already in normal form.
    for (const QStringList *list : {&announcePhrases(), &quotePhrases(), &passingMentionPhrases()}) {
        for (const QString &phrase : *list)
            QCOMPARE(normalizeIntentText(phrase), phrase);
    }
    QCOMPARE(announcePhrases().size(), 54);
    QCOMPARE(quotePhrases().size(), 17);
    QCOMPARE(passingMentionPhrases().size(), 23);
}

QTEST_APPLESS_MAIN(TestMentions)
#include "tst_mentions.moc"
