/*
 * Pins down two functions over spoken lines: one picks the unknown word standing where a book name
 * belongs before a given chapter and verse, the other replaces such words by the books learned for
 * them. The word lists both lean on are checked in between. The data methods fill tables and the
 * methods of the same name run once per row. Nothing is stored here, so the rows do not depend on
 * one another.
 */
#include "detection/learning/misheardbooks.h"

#include <QTest>

using namespace qiv;

using Corrections = QHash<QString, QString>;

class TestMisheardBooks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void misheardBookWord_data();
    void misheardBookWord();
    void knownBookWords();
    void rewrite_data();
    void rewrite();
    void rewriteWithoutCorrections();
};

void TestMisheardBooks::misheardBookWord_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("word");

    // The expected word is lower case even where the line says "Zorn", so the result can serve
    // directly as a lookup key.
    const QString w = QStringLiteral("zorn");
    QTest::newRow("lead-in and number words") << QStringLiteral("open to Zorn three sixteen") << w;
    QTest::newRow("chapter and verse words")
            << QStringLiteral("zorn chapter three verse sixteen") << w;
    QTest::newRow("digits") << QStringLiteral("zorn 3 16") << w;
    QTest::newRow("spoken colon") << QStringLiteral("zorn 3:16") << w;
    QTest::newRow("verses and") << QStringLiteral("zorn 3 verses and 16 to 18") << w;
    QTest::newRow("two words") << QStringLiteral("3 16") << QString();
    QTest::newRow("two letters") << QStringLiteral("zo 3 16") << QString();
    QTest::newRow("holds a digit") << QStringLiteral("zorn2 3 16") << QString();
    QTest::newRow("non-book word") << QStringLiteral("the three sixteen") << QString();
    // The word before "three sixteen" is itself a number, so it cannot be a misheard book.
    QTest::newRow("number word") << QStringLiteral("three three sixteen") << QString();
    QTest::newRow("known book name") << QStringLiteral("in John 3 16") << QString();
    QTest::newRow("known alias") << QStringLiteral("in Jon 3 16") << QString();
    QTest::newRow("other chapter") << QStringLiteral("zorn four sixteen") << QString();
    QTest::newRow("other verse") << QStringLiteral("zorn three seventeen") << QString();
    QTest::newRow("no verse") << QStringLiteral("open zorn three") << QString();
    // "the 3 16" matches the numbers first and "the" is no candidate. The search ends there,
    // although "zorn 3 16" further on would have given a word.
    QTest::newRow("first place decides") << QStringLiteral("the 3 16 and zorn 3 16") << QString();
}

void TestMisheardBooks::misheardBookWord()
{
    QFETCH(QString, line);
    QFETCH(QString, word);
    // Chapter 3 and verse 16 are fixed, so the rows vary only the line. An empty QString stands
    // for "no candidate".
    QCOMPARE(qiv::misheardBookWord(3, 16, line), word);
}

void TestMisheardBooks::knownBookWords()
{
    // Canonical and localised names, numbered remainders and aliases count;
    // everyday words do not.
    for (const char *word : {"john", "psalmist", "psalm", "kings", "corinthians", "juan", "jon"})
        QVERIFY2(isSpokenBookWord(QString::fromUtf8(word)), word);
    for (const char *word : {"zorn", "rome", "shawn", "1"})
        QVERIFY2(!isSpokenBookWord(QString::fromUtf8(word)), word);
    // The sizes are fixed on purpose: adding or dropping a word in either list means changing the
    // number here too.
    QCOMPARE(nonBookWords().size(), 42);
    QCOMPARE(bookLeadInWords().size(), 11);
}

void TestMisheardBooks::rewrite_data()
{
    QTest::addColumn<Corrections>("corrections");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("used");

    // The key is lower case and the value has the spelling that goes into the text, so "READ ZORN
    // 3" becomes "READ John 3".
    const Corrections john{{QStringLiteral("zorn"), QStringLiteral("John")}};
    const QStringList zorn{QStringLiteral("zorn")};
    QTest::newRow("after a lead-in word") << john << QStringLiteral("turn to zorn three sixteen")
                                          << QStringLiteral("turn to John three sixteen") << zorn;
    QTest::newRow("start of the line")
            << john << QStringLiteral("zorn chapter 3") << QStringLiteral("John chapter 3") << zorn;
    // Punctuation is not a word, so "Zorn" still counts as the start of the line.
    QTest::newRow("punctuation before")
            << john << QStringLiteral("... Zorn 3 16") << QStringLiteral("... John 3 16") << zorn;
    QTest::newRow("any case") << john << QStringLiteral("READ ZORN 3")
                              << QStringLiteral("READ John 3") << zorn;
    // Two places are replaced, yet the key is listed once in the used words.
    QTest::newRow("every place") << john << QStringLiteral("zorn 3 or in zorn 4")
                                 << QStringLiteral("John 3 or in John 4") << zorn;
    // A number after the word is not enough: it must also open the line or follow a lead-in word,
    // and "saw" is neither.
    QTest::newRow("no lead-in word") << john << QStringLiteral("we saw zorn three")
                                     << QStringLiteral("we saw zorn three") << QStringList();
    QTest::newRow("no number follows") << john << QStringLiteral("zorn loves you")
                                       << QStringLiteral("zorn loves you") << QStringList();
    QTest::newRow("line ends") << john << QStringLiteral("read zorn") << QStringLiteral("read zorn")
                               << QStringList();
    QTest::newRow("part of a word")
            << john << QStringLiteral("zornx 3") << QStringLiteral("zornx 3") << QStringList();
    QTest::newRow("inside a word") << john << QStringLiteral("to xzorn 3")
                                   << QStringLiteral("to xzorn 3") << QStringList();

    const Corrections twoWords{{QStringLiteral("zorn bee"), QStringLiteral("Job")}};
    // The key holds one space but matches the space, tab and space in the line; the used list
    // gives the key, not the text found.
    QTest::newRow("several words, any white space")
            << twoWords << QStringLiteral("read zorn \t bee 3 4") << QStringLiteral("read Job 3 4")
            << QStringList{QStringLiteral("zorn bee")};

    const Corrections nested{{QStringLiteral("zorn"), QStringLiteral("John")},
                             {QStringLiteral("zorn bee"), QStringLiteral("Job")}};
    // QHash has no fixed iteration order, so this row also pins the order of the used list: "zorn
    // bee" comes before "zorn".
    QTest::newRow("longer first") << nested << QStringLiteral("to zorn bee 3 from zorn 4")
                                  << QStringLiteral("to Job 3 from John 4")
                                  << QStringList{QStringLiteral("zorn bee"),
                                                 QStringLiteral("zorn")};
}

void TestMisheardBooks::rewrite()
{
    // The alias is needed here: the comma in QHash<QString, QString> would split the macro's
    // arguments.
    QFETCH(Corrections, corrections);
    QFETCH(QString, line);
    QFETCH(QString, text);
    QFETCH(QStringList, used);
    const MishearingRewrite rewritten = rewriteMisheardBooks(corrections, line);
    QCOMPARE(rewritten.text, text);
    QCOMPARE(rewritten.usedHeard, used);
}

void TestMisheardBooks::rewriteWithoutCorrections()
{
    const MishearingRewrite rewritten = rewriteMisheardBooks({}, QStringLiteral("to zorn 3"));
    QCOMPARE(rewritten.text, QStringLiteral("to zorn 3"));
    QVERIFY(rewritten.usedHeard.isEmpty());
}

QTEST_GUILESS_MAIN(TestMisheardBooks)
#include "tst_misheardbooks.moc"
