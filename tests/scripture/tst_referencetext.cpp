// References, canonical tables, the normal form and the book-name lexicon.

#include "scripture/biblereference.h"
#include "scripture/booklexicon.h"
#include "scripture/spokentext.h"

#include <QTest>

using namespace qiv;

// Checks the text form and equality of Bible references, the canonical book tables, the normaliser
// for spoken references with its helpers, and the localized book names. Qt Test runs each private
// slot as a test. A slot whose name ends in _data fills a table first, and its partner then runs
// once per row, so the names and types in QFETCH must match the addColumn calls. Comparisons are
// exact, down to spaces and list order. No state is kept between slots.
class TestReferenceText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void referenceText_data();
    void referenceText();
    void referenceEquality();
    void canonicalTables();
    void normalize_data();
    void normalize();
    void asciiIsNotUnicodeNormalised();
    void splitWords_data();
    void splitWords();
    void chineseNumerals_data();
    void chineseNumerals();
    void lexicon_data();
    void lexicon();
    void lexiconInvariants();
};

// Leaving out verse or end gives an empty optional, which is different from any number, so
// ref("John", 3) names a whole chapter.
static BibleReference ref(const QString &book, int chapter, std::optional<int> verse = {},
                          std::optional<int> end = {})
{
    return BibleReference{book, chapter, verse, end};
}

void TestReferenceText::referenceText_data()
{
    QTest::addColumn<BibleReference>("reference");
    QTest::addColumn<QString>("text");
    QTest::newRow("range") << ref("John", 3, 16, 18) << "John 3:16-18";
    // A range that ends where it starts collapses to a single verse in the text.
    QTest::newRow("end equals verse") << ref("John", 3, 16, 16) << "John 3:16";
    QTest::newRow("chapter") << ref("John", 3) << "John 3";
    // An end has no meaning without a start verse, so the 18 is dropped and only the chapter is
    // printed.
    QTest::newRow("end without verse") << ref("John", 3, {}, 18) << "John 3";
    QTest::newRow("numbered book") << ref("1 Samuel", 17, 45) << "1 Samuel 17:45";
}

void TestReferenceText::referenceText()
{
    QFETCH(BibleReference, reference);
    QFETCH(QString, text);
    QCOMPARE(reference.toString(), text);
}

void TestReferenceText::referenceEquality()
{
    QVERIFY(ref("John", 3, 16) == ref("John", 3, 16));
    // Equality compares the stored fields, not the printed text: both sides print "John 3:16", yet
    // an empty end differs from an end of 16.
    QVERIFY(!(ref("John", 3, 16) == ref("John", 3, 16, 16)));
    QVERIFY(!(ref("John", 3, 16, 18) == ref("John", 3, 16)));
    QVERIFY(!(ref("John", 3, 16) == ref("john", 3, 16)));
    QVERIFY(!(ref("John", 3) == ref("John", 3, 1)));
}

void TestReferenceText::canonicalTables()
{
    const QStringList &names = canonicalBookNames();
    QCOMPARE(names.size(), 66);
    QCOMPARE(names.front(), QStringLiteral("Genesis"));
    QCOMPARE(names.at(18), QStringLiteral("Psalms"));
    QCOMPARE(names.back(), QStringLiteral("Revelation"));
    QCOMPARE(bookChapterCounts().size(), 66);
    QCOMPARE(bookChapterCounts().value(QStringLiteral("Psalms")), 150);
    QVERIFY(!bookChapterCounts().contains(QStringLiteral("psalms")));
    // value() gives 0 for an unknown key, so a canonical name missing from the chapter counts
    // lowers the total. This ties the two tables together, which the size checks alone would not.
    int total = 0;
    for (const QString &name : names)
        total += bookChapterCounts().value(name);
    QCOMPARE(total, 1189);
}

void TestReferenceText::normalize_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::newRow("spoken colon") << "Romanos 8 dos puntos 28"
                                  << "romanos 8:28";
    QTest::newRow("deux points") << "Jean 3 deux points 16"
                                 << "jean 3:16";
    QTest::newRow("1er") << "1er Jean 3"
                         << "1 jean 3";
    QTest::newRow("2ª") << "2ª Corintios"
                        << "2 corintios";
    // The dot after the number goes for "1. Mose" but stays for "4. Mose" in the next row, so the
    // rule must not be widened to every number.
    QTest::newRow("1. Mose") << "1. Mose"
                             << "1 mose";
    QTest::newRow("4. Mose stays") << "4. Mose"
                                   << "4. mose";
    QTest::newRow("russian 1-е") << "1-е Коринфянам"
                                 << "1 коринфянам";
    QTest::newRow("hyphen between letters") << "Twenty-One"
                                            << "twenty one";
    QTest::newRow("digit and word") << "3john"
                                    << "3 john";
    QTest::newRow("english ordinal kept") << "1st John"
                                          << "1st john";
    // A digit followed by a unit word is read as tens and units: 3 and five become thirty five,
    // not "3 five".
    QTest::newRow("digit unit word") << "John 3five"
                                     << "john thirty five";
    QTest::newRow("arabic digits") << "٣:١٦"
                                   << "3:16";
    QTest::newRow("arabic joined and") << "وعشرين"
                                       << "و عشرين";
    QTest::newRow("arabic letters") << "إصحاح"
                                    << "اصحاح";
    QTest::newRow("chinese") << "约翰福音三章十六节"
                             << "约翰福音 3 章 16 节";
    // The expected text ends in a space, because the normal form puts one after the split-off word
    // and does not trim it here.
    QTest::newRow("korean") << "요한복음 3장 16절부터"
                            << "요한복음 3 장 16 절 부터 ";
    QTest::newRow("accents") << "Capítulo Sprüche"
                             << "capitulo spruche";
    QTest::newRow("yoruba marks") << "Ẹsẹ kẹta"
                                  << "ese keta";
    // These hooked letters have no Unicode decomposition, so stripping combining marks would leave
    // them unchanged; they need a mapping of their own.
    QTest::newRow("hooked letters") << "Waƙar ɗaya"
                                    << "wakar daya";
    // The apostrophe is dropped inside these words but kept in "don't" below, so removal cannot
    // apply to every apostrophe.
    QTest::newRow("hausa apostrophe") << "Sama'ila arba'in"
                                      << "samaila arbain";
    QTest::newRow("apostrophe kept") << "don't"
                                     << "don't";
    // The short i decomposes into a plain i and a breve, so it loses its mark like any accented
    // letter.
    QTest::newRow("cyrillic short i") << "второй"
                                      << "второи";
    // Only the colon becomes ASCII; the full-width digits stay as they are.
    QTest::newRow("full width") << "ヨハネ３：１６"
                                << "ヨハネ３:１６";
    QTest::newRow("en dash") << "3:16–18"
                             << "3:16-18";
    QTest::newRow("empty") << ""
                           << "";
}

void TestReferenceText::normalize()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QCOMPARE(normalizeSpokenReference(input), output);
}

void TestReferenceText::asciiIsNotUnicodeNormalised()
{
    const QString ascii = QStringLiteral("John 3:16, verse 17");
    // Compares buffer addresses, not text: ASCII input must come back sharing the same data, so
    // rebuilding an equal string would fail.
    QCOMPARE(stripNonSpacingMarks(ascii).constData(), ascii.constData());
    QCOMPARE(stripNonSpacingMarks(QStringLiteral("Jọn")), QStringLiteral("Jon"));
}

void TestReferenceText::splitWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("reference") << "1 john 3:16-18" << QStringList{"1", "john", "3", "16", "18"};
    QTest::newRow("punctuation only") << " ,.;" << QStringList{};
    // Brackets separate words, but a digit and the letter after it stay together, unlike in the
    // normal form, which puts a space between them.
    QTest::newRow("scripts") << "(요한복음) 3章" << QStringList{"요한복음", "3章"};
}

void TestReferenceText::splitWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(splitReferenceWords(text), words);
}

void TestReferenceText::chineseNumerals_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::newRow("31") << "三十一"
                        << "31";
    // A ten with no digit before it counts as one ten: 10 + 6 = 16. With digits, the row below
    // gives 1 × 100 + 1 × 10 + 9 = 119.
    QTest::newRow("16") << "十六"
                        << "16";
    QTest::newRow("119") << "一百一十九"
                         << "119";
    QTest::newRow("200") << "两百"
                         << "200";
    QTest::newRow("zero") << "〇"
                          << "0";
    // Only the numeral is replaced, with no spaces added around it.
    QTest::newRow("mixed") << "第三章"
                           << "第3章";
}

void TestReferenceText::chineseNumerals()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QCOMPARE(convertChineseNumerals(input), output);
}

void TestReferenceText::lexicon_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<QStringList>("names");
    // The order is fixed: Arabic, German, Spanish, French, Korean, Portuguese, Russian, Chinese.
    QTest::newRow("Genesis") << "Genesis" << QStringList{"التكوين", "1. Mose", "Génesis", "Genèse",
                                                         "창세기",  "Gênesis", "Бытие",   "创世记"};
    // Equal spellings are repeated, not merged, so each language keeps its index.
    QTest::newRow("Daniel") << "Daniel" << QStringList{"دانيال", "Daniel", "Daniel", "Daniel",
                                                       "다니엘", "Daniel", "Даниил", "但以理书"};
    // From here on the keys are not exact canonical names, and each gives an empty list.
    QTest::newRow("singular") << "Psalm" << QStringList{};
    QTest::newRow("lower case") << "psalms" << QStringList{};
    QTest::newRow("trailing space") << "Psalms " << QStringList{};
    QTest::newRow("other language") << "Génesis" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestReferenceText::lexicon()
{
    QFETCH(QString, book);
    QFETCH(QStringList, names);
    QCOMPARE(localizedBookNames(book), names);
}

void TestReferenceText::lexiconInvariants()
{
    // Index 6 is Russian, which counts Samuel and Kings as one series, so 1 Kings is the third
    // book there and its number cannot be taken from the English name.
    QCOMPARE(localizedBookNames(QStringLiteral("1 Kings")).at(6), QStringLiteral("3-я Царств"));
    QCOMPARE(localizedBookNames(QStringLiteral("1 Samuel")).at(6), QStringLiteral("1-я Царств"));
    // Every book has eight names, stored NFC, and no name stands for two books.
    QHash<QString, QString> bookOfName;
    for (const QString &book : canonicalBookNames()) {
        const QStringList names = localizedBookNames(book);
        QCOMPARE(names.size(), 8);
        for (const QString &name : names) {
            QCOMPARE(name, name.normalized(QString::NormalizationForm_C));
            QCOMPARE(name, name.trimmed());
            const QString key = name.toLower();
            // The default makes a name seen for the first time pass, and a repeat within one book,
            // as with Daniel, passes too. Only a name already stored for another book fails,
            // ignoring case.
            QVERIFY2(bookOfName.value(key, book) == book, qPrintable(name));
            bookOfName.insert(key, book);
        }
    }
}

// Runs the tests without a GUI application. The moc include below is needed because the Q_OBJECT
// class is defined in a source file.
QTEST_GUILESS_MAIN(TestReferenceText)
#include "tst_referencetext.moc"
