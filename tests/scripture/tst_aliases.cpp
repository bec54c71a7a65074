// The book alias table: sources, ordinal variants, collisions, order, patterns
// and candidate look-ups.

#include "scripture/bookaliases.h"
#include "scripture/bookglossary.h"
#include "scripture/spokentext.h"

#include <QTest>

using namespace qiv;

class TestAliases : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtInRows();
    void bookAliasSources();
    void aliasMap_data();
    void aliasMap();
    void entryFlags_data();
    void entryFlags();
    void tableOrder();
    void patterns_data();
    void patterns();
    void candidates_data();
    void candidates();
    void candidatesOfNumberedText();
};

static const BookAlias *entry(const QString &alias)
{
    for (const BookAlias &candidate : bookAliasTable()) {
        if (candidate.alias == alias)
            return &candidate;
    }
    return nullptr;
}

static int positionOf(const QString &alias)
{
    const QList<BookAlias> &table = bookAliasTable();
    for (int i = 0; i < table.size(); ++i) {
        if (table.at(i).alias == alias)
            return i;
    }
    return -1;
}

static QStringList candidateAliases(const QString &text)
{
    QStringList aliases;
    for (const BookAlias *candidate : candidateBookAliases(normalizeSpokenReference(text)))
        aliases.append(candidate->alias);
    return aliases;
}

void TestAliases::builtInRows()
{
    const QMap<QString, QStringList> &rows = builtInBookAliases();
    QCOMPARE(rows.size(), 66);
    int strings = 0;
    for (const QStringList &row : rows)
        strings += row.size();
    QCOMPARE(strings, 294);
    QVERIFY(builtInBookAliases().value(QStringLiteral("Not a book")).isEmpty());
}

void TestAliases::bookAliasSources()
{
    QCOMPARE(extraLanguageBookAliases(QStringLiteral("1 Samuel")),
             (QStringList{"1 sama'ila", "sama'ila na farko", "sama'ila ta farko", "1 samuel",
                          "1 samuele", u"サムエル記上"_qs, u"サムエル記第一"_qs, "1 samuel",
                          "1 samweli", "samweli wa kwanza", u"1 самуїлова"_qs, "1 samueli",
                          "samueli kinni", "samueli kini", "samueli kiini", u"撒母耳記上"_qs}));
    QCOMPARE(extraLanguageBookAliases(QStringLiteral("2 Samuel")),
             (QStringList{"2 sama'ila", "2 samuel", "2 samuele", u"サムエル記下"_qs,
                          u"サムエル記第二"_qs, "2 samuel", "2 samweli", "samweli wa pili",
                          u"2 самуїлова"_qs, "2 samueli", "samueli keji", u"撒母耳記下"_qs}));
    const QStringList matthew = aliasesForBook(QStringLiteral("Matthew"));
    QVERIFY(matthew.contains(QStringLiteral("от матфея")));
    QVERIFY(matthew.contains(QStringLiteral("матфея")));
    QVERIFY(matthew.contains(QStringLiteral("mathew")));
    QVERIFY(aliasesForBook(QStringLiteral("Judges")).contains(QStringLiteral("судей")));
    QCOMPARE(aliasesForBook(QStringLiteral("Genesis")).front(), QStringLiteral("genesis"));
    QVERIFY(aliasesForBook(QStringLiteral("genesis")).isEmpty());
}

void TestAliases::aliasMap_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("book"); // empty: no such key
    QTest::newRow("accent folded") << "genesis"
                                   << "Genesis";
    QTest::newRow("run together") << "1 samuel"
                                  << "1 Samuel";
    QTest::newRow("de form") << "1 de samuel"
                             << "1 Samuel";
    QTest::newRow("english ordinal") << "2nd peter"
                                     << "2 Peter";
    QTest::newRow("ordinal word") << "second of peter"
                                  << "2 Peter";
    QTest::newRow("roman") << "ii de peter"
                           << "2 Peter";
    QTest::newRow("spanish ordinal") << "segunda de peter"
                                     << "2 Peter";
    QTest::newRow("german ordinal") << "zweite peter"
                                    << "2 Peter";
    QTest::newRow("russian ordinal") << "второи of peter"
                                     << "2 Peter";
    QTest::newRow("french ordinal") << "premiere jean"
                                    << "1 John";
    QTest::newRow("a built-in alias keeps its book") << "jon"
                                                     << "Jonah";
    QTest::newRow("lexicon korean") << "요한복음"
                                    << "John";
    QTest::newRow("lexicon chinese") << "约翰福音"
                                     << "John";
    QTest::newRow("lexicon russian rest") << "иоанна"
                                          << "John";
    QTest::newRow("russian kings") << "3 царств"
                                   << "1 Kings";
    QTest::newRow("swahili suffix") << "samweli wa kwanza"
                                    << "1 Samuel";
    QTest::newRow("yoruba") << "orin dafidi"
                            << "Psalms";
    QTest::newRow("igbo suffix") << "kọrint nke abụọ"
                                 << "";
    QTest::newRow("igbo suffix normalised") << "ndi korint nke abuo"
                                            << "2 Corinthians";
    QTest::newRow("first samuel not expanded") << "first de first samuel"
                                               << "";
    QTest::newRow("raw accented") << "génesis"
                                  << "";
}

void TestAliases::aliasMap()
{
    QFETCH(QString, alias);
    QFETCH(QString, book);
    QCOMPARE(bookAliasMap().value(alias), book);
}

void TestAliases::entryFlags_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<bool>("numbered");
    QTest::addColumn<bool>("hanOrHangul");
    QTest::newRow("1st samuel") << "1st samuel" << false << false;
    QTest::newRow("1 de samuel") << "1 de samuel" << true << false;
    QTest::newRow("first samuel") << "first samuel" << false << false;
    QTest::newRow("1 john") << "1 john" << true << false;
    QTest::newRow("korean") << "요한일서" << false << true;
    QTest::newRow("chinese numeral inside") << "约翰一书" << false << true; // "约翰 1书"
}

void TestAliases::entryFlags()
{
    QFETCH(QString, alias);
    QFETCH(bool, numbered);
    QFETCH(bool, hanOrHangul);
    alias = normalizeSpokenReference(alias);
    const BookAlias *found = entry(alias);
    QVERIFY(found);
    QCOMPARE(found->numbered, numbered);
    QCOMPARE(found->hanOrHangul, hanOrHangul);
    QCOMPARE(found->book, bookAliasMap().value(alias));
}

void TestAliases::tableOrder()
{
    const QList<BookAlias> &table = bookAliasTable();
    // Every alias, every abbreviation of written references that is not also an alias, and
    // every glossary's short forms.
    QSet<QString> keys(bookAliasMap().keyBegin(), bookAliasMap().keyEnd());
    for (auto it = bookAbbreviationMap().keyBegin(); it != bookAbbreviationMap().keyEnd(); ++it)
        keys.insert(*it);
    for (const LanguageBookNames &language : glossaryBookNames()) {
        for (auto it = language.shortForms.keyBegin(); it != language.shortForms.keyEnd(); ++it)
            keys.insert(*it);
    }
    QCOMPARE(table.size(), keys.size());
    for (const BookAlias &alias : table)
        QCOMPARE(alias.writtenOnly, !bookAliasMap().contains(alias.alias));
    QVERIFY(table.size() > 5000);
    for (int i = 1; i < table.size(); ++i) {
        const QString &a = table.at(i - 1).alias;
        const QString &b = table.at(i).alias;
        QVERIFY2(a.size() > b.size() || (a.size() == b.size() && a < b), qPrintable(a + " / " + b));
    }
    QVERIFY(positionOf("song of solomon") < positionOf("song"));
    QVERIFY(positionOf("1 cor") < positionOf("1 tim"));
    QVERIFY(positionOf("1 san juan") < positionOf("san juan"));
}

void TestAliases::patterns_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::newRow("inside a longer word") << "john"
                                          << "johnson 3" << false;
    QTest::newRow("digit touching") << "john"
                                    << "john3" << false;
    QTest::newRow("spaced") << "john"
                            << "john 3" << true;
    QTest::newRow("brackets") << "john"
                              << "(john)" << true;
    QTest::newRow("hangul followed") << "요한복음"
                                     << "요한복음에서" << true;
    QTest::newRow("hangul preceded") << "요한복음"
                                     << "의요한복음" << false;
    QTest::newRow("hangul digit before") << "요한복음"
                                         << "3요한복음" << false;
    QTest::newRow("han anywhere") << "约翰福音"
                                  << "读约翰福音三" << true;
    QTest::newRow("escaped point") << "4. mose"
                                   << "4x mose 3" << false;
    QTest::newRow("point") << "4. mose"
                           << "4. mose 3" << true;
}

void TestAliases::patterns()
{
    QFETCH(QString, alias);
    QFETCH(QString, text);
    QFETCH(bool, found);
    const BookAlias *candidate = entry(alias);
    QVERIFY(candidate);
    QCOMPARE(candidate->pattern.match(text).hasMatch(), found);
}

void TestAliases::candidates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("mustHave");
    QTest::addColumn<QStringList>("mustNotHave");
    QTest::newRow("longer alias first")
            << "song of solomon 2:1" << QStringList{"song of solomon", "song of songs", "song"}
            << QStringList{"john"};
    QTest::newRow("hello") << "hello" << QStringList{} << QStringList{};
    QTest::newRow("korean inside")
            << "요한복음에서 3장" << QStringList{"요한복음"} << QStringList{};
    QTest::newRow("chinese") << "约翰福音三章十六节" << QStringList{"约翰福音"} << QStringList{};
    QTest::newRow("german fourth moses") << "4. Mose 3" << QStringList{"4. mose"} << QStringList{};
    QTest::newRow("russian fourth kingdoms")
            << "4-я Царств 2" << QStringList{"4-я царств"} << QStringList{};
}

void TestAliases::candidates()
{
    QFETCH(QString, text);
    QFETCH(QStringList, mustHave);
    QFETCH(QStringList, mustNotHave);
    const QStringList aliases = candidateAliases(text);
    if (mustHave.isEmpty() && mustNotHave.isEmpty())
        QVERIFY(aliases.isEmpty());
    for (const QString &alias : mustHave)
        QVERIFY2(aliases.contains(alias), qPrintable(alias));
    for (const QString &alias : mustNotHave)
        QVERIFY2(!aliases.contains(alias), qPrintable(alias));
    // Table order, no repeats.
    int last = -1;
    for (const QString &alias : aliases) {
        const int position = positionOf(alias);
        QVERIFY(position > last);
        last = position;
    }
}

void TestAliases::candidatesOfNumberedText()
{
    const QStringList aliases = candidateAliases(QStringLiteral("1 john 3 16"));
    QStringList expected;
    for (const BookAlias &alias : bookAliasTable()) {
        if (alias.hanOrHangul)
            continue;
        const QString first = alias.alias.section(QLatin1Char(' '), 0, 0);
        if (first == "1" || first == "3" || first == "john" || first == "16")
            expected.append(alias.alias);
    }
    QCOMPARE(aliases, expected);
    QVERIFY(aliases.indexOf("1 john") < aliases.indexOf("john"));
    QVERIFY(aliases.contains("1 samuel"));
    QVERIFY(!aliases.contains("2 samuel"));
}

QTEST_GUILESS_MAIN(TestAliases)
#include "tst_aliases.moc"
