// Spoken numbers: one word, and numbers spelled over several words.

#include "scripture/spokennumbers.h"
#include "scripture/spokentext.h"

#include <QTest>

using namespace qiv;

class TestNumbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readAt_data();
    void readAt();
    void readAtStartIndex();
    void parseWord_data();
    void parseWord();
    void ordinalWords();
};

// The words as the reader sees them: normalised, split at white space.
static QStringList heard(const QString &spoken)
{
    return normalizeSpokenReference(spoken).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void TestNumbers::readAt_data()
{
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<int>("value"); // 0: nothing
    QTest::addColumn<int>("next");

    // English
    QTest::newRow("twenty one") << "twenty one" << 21 << 2;
    QTest::newRow("twenty first") << "twenty first" << 21 << 2;
    QTest::newRow("sixty five") << "sixty five" << 65 << 2;
    QTest::newRow("one two") << "one two" << 1 << 1;
    QTest::newRow("twenty thirty") << "twenty thirty" << 20 << 1;
    QTest::newRow("one hundred and five") << "one hundred and five" << 105 << 4;
    QTest::newRow("hundred") << "hundred" << 100 << 1;
    QTest::newRow("three hundred hundred") << "three hundred hundred" << 300 << 2;
    QTest::newRow("twelve hundred") << "twelve hundred" << 1200 << 2;
    QTest::newRow("two hundred twenty two") << "two hundred twenty two" << 222 << 4;
    QTest::newRow("hundred and") << "hundred and" << 100 << 1;
    QTest::newRow("four twenty") << "four twenty" << 4 << 1;
    QTest::newRow("four twenty eight") << "four twenty eight" << 4 << 1;
    QTest::newRow("twenty and five") << "twenty and five" << 20 << 1;
    QTest::newRow("five and twenty") << "five and twenty" << 5 << 1;
    QTest::newRow("sixteen verse") << "sixteen verse" << 16 << 1;
    // Spanish and Portuguese
    QTest::newRow("treinta y cinco") << "treinta y cinco" << 35 << 3;
    QTest::newRow("cien y cinco") << "cien y cinco" << 105 << 3;
    QTest::newRow("ciento uno") << "ciento uno" << 101 << 2;
    QTest::newRow("veintidós") << "veintidós" << 22 << 1;
    QTest::newRow("diez y seis") << "diez y seis" << 10 << 1;
    QTest::newRow("vinte e um") << "vinte e um" << 21 << 3;
    QTest::newRow("cento e vinte") << "cento e vinte" << 120 << 3;
    // French
    QTest::newRow("vingt et un") << "vingt et un" << 21 << 3;
    QTest::newRow("trente et un") << "trente et un" << 31 << 3;
    QTest::newRow("soixante dix") << "soixante dix" << 70 << 2;
    QTest::newRow("soixante douze") << "soixante douze" << 72 << 2;
    QTest::newRow("quatre vingt dix sept") << "quatre vingt dix sept" << 97 << 4;
    QTest::newRow("dix sept") << "dix sept" << 17 << 2;
    QTest::newRow("cent dix sept") << "cent dix sept" << 117 << 3;
    QTest::newRow("deux cent") << "deux cent" << 200 << 2;
    QTest::newRow("soixante et onze") << "soixante et onze" << 60 << 1;
    QTest::newRow("quatre vingts dix") << "quatre vingts dix" << 80 << 2;
    // German
    QTest::newRow("einundzwanzig") << "einundzwanzig" << 21 << 1;
    QTest::newRow("zwölf") << "zwölf" << 12 << 1;
    // Swahili, Hausa, Igbo, Yoruba, Russian, Arabic
    QTest::newRow("kumi na mbili") << "kumi na mbili" << 12 << 3;
    QTest::newRow("goma sha biyu") << "goma sha biyu" << 12 << 3;
    QTest::newRow("ishirini na tatu") << "ishirini na tatu" << 23 << 3;
    QTest::newRow("ashirin da biyu") << "ashirin da biyu" << 22 << 3;
    QTest::newRow("iri abụọ na atọ") << "iri abụọ na atọ" << 23 << 4;
    QTest::newRow("kẹrindinlogun") << "kẹrindinlogun" << 16 << 1;
    QTest::newRow("mọkandinlọgọrun") << "mọkandinlọgọrun" << 99 << 1;
    QTest::newRow("двадцать один") << "двадцать один" << 21 << 2;
    QTest::newRow("ثلاثة عشر") << "ثلاثة عشر" << 13 << 2;
    QTest::newRow("خمسة و عشرون") << "خمسة و عشرون" << 25 << 3;
    QTest::newRow("خمسة وعشرون") << "خمسة وعشرون" << 25 << 3;
    // Digits and refusals
    QTest::newRow("digits") << "3 16" << 3 << 1;
    QTest::newRow("zero digit") << "0" << 0 << 0;
    QTest::newRow("3rd") << "3rd" << 3 << 1;
    QTest::newRow("twenty 3") << "twenty 3" << 20 << 1;
    QTest::newRow("and five") << "and five" << 0 << 0;
    QTest::newRow("zero") << "zero" << 0 << 0;
    QTest::newRow("zero hundred") << "zero hundred" << 0 << 0;
    QTest::newRow("un") << "un" << 0 << 0;
    QTest::newRow("not a number") << "love" << 0 << 0;
}

void TestNumbers::readAt()
{
    QFETCH(QString, spoken);
    QFETCH(int, value);
    QFETCH(int, next);
    const std::optional<NumberAt> read = readSpokenNumberAt(heard(spoken), 0);
    if (value == 0) {
        QVERIFY2(!read, read ? qPrintable(QString::number(read->value)) : "");
        return;
    }
    QVERIFY(read);
    QCOMPARE(read->value, value);
    QCOMPARE(read->next, next);
}

void TestNumbers::readAtStartIndex()
{
    const QStringList words = heard(QStringLiteral("verse twenty one"));
    QCOMPARE(readSpokenNumberAt(words, 1)->value, 21);
    QVERIFY(!readSpokenNumberAt(words, 0));
    QVERIFY(!readSpokenNumberAt(words, 3));
    QVERIFY(!readSpokenNumberAt(words, -1));
    QVERIFY(!readSpokenNumberAt(QStringList(), 0));
}

void TestNumbers::parseWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("value");
    QTest::newRow("7") << "7" << true << 7;
    QTest::newRow("0") << "0" << true << 0;
    QTest::newRow("-3") << "-3" << true << -3;
    QTest::newRow("out of range") << "99999999999" << false << 0;
    QTest::newRow("1st") << "1st" << true << 1;
    QTest::newRow("22nd") << "22nd" << true << 22;
    QTest::newRow("3th") << "3th" << true << 3;
    QTest::newRow("fourth") << "fourth" << true << 4;
    QTest::newRow("ninth") << "ninth" << true << 9;
    QTest::newRow("twentieth") << "twentieth" << true << 20;
    QTest::newRow("hundredth") << "hundredth" << true << 100;
    QTest::newRow("month") << "month" << false << 0;
    QTest::newRow("einundzwanzig") << "einundzwanzig" << true << 21;
    QTest::newRow("zweiundneunzig") << "zweiundneunzig" << true << 92;
    QTest::newRow("einsundzwanzig") << "einsundzwanzig" << false << 0;
    QTest::newRow("first") << "first" << true << 1;
    QTest::newRow("third") << "third" << true << 3;
    QTest::newRow("dieciseis") << "dieciseis" << true << 16;
    QTest::newRow("fünf normalised") << "funf" << true << 5;
    QTest::newRow("swahili") << "themanini" << true << 80;
    QTest::newRow("hausa hooked") << "dari" << true << 100;
    QTest::newRow("empty") << "" << false << 0;
}

void TestNumbers::parseWord()
{
    QFETCH(QString, word);
    QFETCH(bool, found);
    QFETCH(int, value);
    const std::optional<int> parsed = parseSpokenNumber(word);
    QCOMPARE(parsed.has_value(), found);
    if (found)
        QCOMPARE(*parsed, value);
}

void TestNumbers::ordinalWords()
{
    const QMap<int, QStringList> &words = numberedBookOrdinalWords();
    QCOMPARE(words.keys(), (QList<int>{1, 2, 3}));
    QCOMPARE(words.value(1).size(), 19);
    QCOMPARE(words.value(2).size(), 17);
    QCOMPARE(words.value(3).size(), 17);
    QCOMPARE(words.value(2).front(), QStringLiteral("2"));
    // Built-in words keep their value over the spoken-words file's.
    QCOMPARE(numberWordTable().value(QStringLiteral("dos")), 2);
    QVERIFY(!numberWordTable().contains(QStringLiteral("un")));
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
