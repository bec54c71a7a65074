// The reference scan and the parser entry.

#include "scripture/referencescan.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>
#include <QXmlStreamReader>

using namespace qiv;

class TestReferenceScan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void textFormParsesBack();
    void positions();
    void fitChapter_data();
    void fitChapter();
    void splitNumber();
    void verseCounts();
    void teenTyTwins_data();
    void teenTyTwins();
    void numberlessBooks_data();
    void numberlessBooks();
    void written_data();
    void written();
    void japaneseAndTraditionalChinese_data();
    void japaneseAndTraditionalChinese();
    void indonesianItalianRomanianUkrainian_data();
    void indonesianItalianRomanianUkrainian();
    void theReferenceBoxExampleParses_data();
    void theReferenceBoxExampleParses();
};

static QString joined(const QList<BibleReference> &references)
{
    QStringList texts;
    for (const BibleReference &reference : references)
        texts.append(reference.toString());
    return texts.join(QStringLiteral("; "));
}

void TestReferenceScan::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("references");
    QTest::newRow("plain") << "John 3:16"
                           << "John 3:16";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("no book") << "for God so loved the world"
                             << "";
    QTest::newRow("book without number") << "let us turn to Romans"
                                         << "";
    QTest::newRow("longer name wins") << "1 John 2:1"
                                      << "1 John 2:1";
    QTest::newRow("verse word before digit") << "verse 1 John 3"
                                             << "John 3";
    QTest::newRow("ambiguous without verse") << "number 6"
                                             << "";
    QTest::newRow("ambiguous with verse") << "number 6:24"
                                          << "Numbers 6:24";
    QTest::newRow("verse required") << "Job 3"
                                    << "";
    QTest::newRow("verse required with verse") << "Job 3:1"
                                               << "Job 3:1";
    QTest::newRow("march") << "on the fifth of march 5 we met"
                           << "";
    QTest::newRow("run together") << "John 316"
                                  << "John 3:16";
    QTest::newRow("jude") << "Jude 15"
                          << "Jude 1:15";
    QTest::newRow("obadiah chapter word") << "Obadiah verse 3"
                                          << "Obadiah 1:3";
    QTest::newRow("two references, longer alias first")
            << "read Romans 8:28 and then 1 Corinthians 13:4"
            << "1 Corinthians 13:4; Romans 8:28";
    QTest::newRow("spoken") << "turn with me to John chapter three verse sixteen"
                            << "John 3:16";
    QTest::newRow("spoken numbered") << "if you have your Bibles, first Corinthians thirteen"
                                     << "1 Corinthians 13";
    QTest::newRow("psalm twenty three") << "Psalm twenty three"
                                        << "Psalms 23";
    QTest::newRow("genesis one one") << "in Genesis one one"
                                     << "Genesis 1:1";
    QTest::newRow("spanish colon") << "Romanos 8 dos puntos 28"
                                   << "Romans 8:28";
    QTest::newRow("french numbered") << "1er Jean 3:16"
                                     << "1 John 3:16";
    // Said as a preacher says them: chapter four and a verse in the twenties,
    // "and" inside a number after a chapter, one-chapter books with "one".
    QTest::newRow("leviticus four twenty eight") << "Leviticus four twenty eight"
                                                 << "Leviticus 4:28";
    QTest::newRow("john four twenty four") << "John four twenty four"
                                           << "John 4:24";
    QTest::newRow("exodus four twenty two") << "Exodus four twenty two"
                                            << "Exodus 4:22";
    QTest::newRow("genesis four twenty") << "Genesis four twenty"
                                         << "Genesis 4:20";
    QTest::newRow("mark four twenty") << "Mark four twenty"
                                      << "Mark 4:20";
    QTest::newRow("mark four thirty five") << "Mark four thirty five"
                                           << "Mark 4:35";
    QTest::newRow("romans eight twenty eight") << "Romans eight twenty eight"
                                               << "Romans 8:28";
    QTest::newRow("psalm 119 with and")
            << "Psalm one hundred and nineteen verse one hundred and five"
            << "Psalms 119:105";
    QTest::newRow("psalm 119 without and")
            << "Psalm one hundred nineteen verse one hundred and five"
            << "Psalms 119:105";
    QTest::newRow("jude one twenty") << "Jude one twenty"
                                     << "Jude 1:20";
    QTest::newRow("obadiah one fifteen") << "Obadiah one fifteen"
                                         << "Obadiah 1:15";
    QTest::newRow("philemon one six") << "Philemon one six"
                                      << "Philemon 1:6";
    QTest::newRow("jude three") << "Jude three"
                                << "Jude 1:3";
    QTest::newRow("jude one") << "Jude one"
                              << "Jude 1:1";
    QTest::newRow("french quatre vingt") << "Psaumes quatre vingt dix"
                                         << "Psalms 90";
    QTest::newRow("german") << "Johannes 3, 16"
                            << "John 3:16";
    QTest::newRow("german fourth moses") << "4. Mose 6:24"
                                         << "Numbers 6:24";
    QTest::newRow("russian") << "От Иоанна 3:16"
                             << "John 3:16";
    QTest::newRow("russian kingdoms") << "3-я Царств 18:21"
                                      << "1 Kings 18:21";
    QTest::newRow("chinese") << "约翰福音三章十六节"
                             << "John 3:16";
    QTest::newRow("korean") << "요한복음 3장 16절"
                            << "John 3:16";
    QTest::newRow("arabic") << "يوحنا ٣:١٦"
                            << "John 3:16";
    QTest::newRow("yoruba rewrite") << "Johanu ori kẹta ẹsẹ kẹrindinlogun"
                                    << "John 3:16";
    QTest::newRow("swahili rewrite") << "1 Samweli sura tatu mstari saba"
                                     << "1 Samuel 3:7";
    QTest::newRow("swahili suffix alias") << "Samweli wa pili 7:12"
                                          << "2 Samuel 7:12";
    QTest::newRow("verse zero") << "John 3:0"
                                << "";
    QTest::newRow("chapter out of range") << "John 45:3"
                                          << "";
    QTest::newRow("ends on chapter word") << "turn with me to John chapter"
                                          << "";
    QTest::newRow("ends on from") << "Jude, from"
                                  << "";
    QTest::newRow("ends on verse word") << "John 3 verse"
                                        << "John 3";
    // The recogniser's splits of the reference words, read as the words that were said.
    QTest::newRow("verse is, through") << "Matthew chapter five verse is three through twelve"
                                       << "Matthew 5:3-12";
    QTest::newRow("versus, to") << "Ephesians chapter two versus eight to nine"
                                << "Ephesians 2:8-9";
    QTest::newRow("verse is, two") << "Proverbs chapter three verse is five two six"
                                   << "Proverbs 3:5-6";
    // "First" as the recogniser hears it before "Corinthians".
    QTest::newRow("for us corinthians")
            << "for us corinthians thirteen verse four tells us that love is patient"
            << "1 Corinthians 13:4";
    // "Psalm" heard with the vowel of "sell".
    QTest::newRow("cell before a number") << "acts are his cell twenty three"
                                          << "Psalms 23";
    QTest::newRow("sell before a range") << "our reading is from sell twenty three verses one to "
                                            "four"
                                         << "Psalms 23:1-4";
    QTest::newRow("cell before no number") << "paul and silas in the cell sang" << "";
    QTest::newRow("verse as, to") << "is from psalm twenty three verse as one to four"
                                  << "Psalms 23:1-4";
    QTest::newRow("chapter is") << "Romans chapter is eight verse twenty eight"
                                << "Romans 8:28";
    QTest::newRow("threw") << "Psalm twenty three verses one threw six"
                           << "Psalms 23:1-6";
    QTest::newRow("verse is, digits") << "John 3 verse is 16"
                                      << "John 3:16";
    QTest::newRow("a verse is not a range") << "the verse is clear, John 3:16"
                                            << "John 3:16";
    // A chapter and verse belong to the last book named before them.
    QTest::newRow("next book ends the reading") << "Exodus chapter twenty and Ruth chapter "
                                                   "eleven verse one"
                                                << "Exodus 20";
    // A number said after "chapter" is the chapter, never a chapter and verse run together.
    QTest::newRow("named chapter not in the book") << "and Ruth chapter eleven" << "";
    QTest::newRow("named chapter, no verse number") << "and ruth chapter eleven verse line at "
                                                       "the peacemakers"
                                                    << "";
    QTest::newRow("next book, both read") << "Exodus chapter twenty and Hebrews chapter eleven "
                                             "verse one"
                                          << "Hebrews 11:1; Exodus 20";
    // An ordinal before a book with no numbered books names a book that does not exist (a
    // misheard "first john"): not read as the unnumbered one.
    QTest::newRow("first job") << "first job chapter one verse nine" << "";
    QTest::newRow("second psalm") << "the second psalm twenty three" << "";
    QTest::newRow("first, a numbered book") << "first john one nine" << "1 John 1:9";
    QTest::newRow("job after another word") << "the book of job chapter one verse nine"
                                            << "Job 1:9";
    // "verse to" with no number after it: verse two, its "two" heard as "to".
    QTest::newRow("verse to") << "to the romans in chapter twelve verse to be not conformed"
                              << "Romans 12:2";
    QTest::newRow("verse too") << "hebrews chapter twelve verse too" << "Hebrews 12:2";
    QTest::newRow("verse to a number") << "romans chapter twelve verse to twelve"
                                       << "Romans 12";
    QTest::newRow("verses to") << "romans chapter twelve verses to" << "Romans 12";
}

void TestReferenceScan::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, references);
    QCOMPARE(joined(parseBibleReferences(text)), references);
}

void TestReferenceScan::textFormParsesBack()
{
    for (const QString &book : canonicalBookNames()) {
        const int chapters = bookChapterCounts().value(book);
        const BibleReference verse{book, chapters, 2, std::nullopt};
        QCOMPARE(joined(parseBibleReferences(verse.toString())), verse.toString());
        const BibleReference range{book, chapters, 1, 3};
        QCOMPARE(joined(parseBibleReferences(range.toString())), range.toString());
        if (chapters > 1) {
            const BibleReference chapter{book, chapters, std::nullopt, std::nullopt};
            const QString expected = book == QLatin1String("Job") ? QString() : chapter.toString();
            QCOMPARE(joined(parseBibleReferences(chapter.toString())), expected);
        }
    }
}

void TestReferenceScan::positions()
{
    QList<ReferenceHit> hits = scanReferenceHits(QStringLiteral("John 3:16"));
    QCOMPARE(hits.size(), 1);
    QCOMPARE(hits.front().position, 0);

    hits = scanReferenceHits(QStringLiteral("John 3:16, again John 3:16"));
    QCOMPARE(hits.size(), 1);
    QCOMPARE(hits.front().position, 17);

    // Not consulted when the first scan finds something.
    hits = scanReferenceHits(QStringLiteral("Johano ori 3 ese 16 and Romans 8:28"));
    QCOMPARE(hits.size(), 1);
    QCOMPARE(hits.front().reference.toString(), QStringLiteral("Romans 8:28"));
    hits = scanReferenceHits(QStringLiteral("Johano ori 3 ese 16"));
    QCOMPARE(hits.size(), 1);
    QCOMPARE(hits.front().reference.toString(), QStringLiteral("John 3:16"));
    QCOMPARE(hits.front().position, 0); // in the rewritten text "John 3:16"
}

void TestReferenceScan::fitChapter_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse"); // 0: none; -1: a verse 0
    QTest::addColumn<QString>("result");
    QTest::newRow("john 316") << "John" << 316 << 0 << "3:16";
    QTest::newRow("psalms 11911") << "Psalms" << 11911 << 0 << "119:11";
    QTest::newRow("jude 15") << "Jude" << 15 << 0 << "1:5";
    QTest::newRow("jude 5") << "Jude" << 5 << 0 << "nothing";
    QTest::newRow("chapter out of range with verse") << "John" << 45 << 3 << "nothing";
    QTest::newRow("chapter 0") << "John" << 0 << 0 << "nothing";
    QTest::newRow("verse 0") << "John" << 3 << -1 << "nothing";
    QTest::newRow("in range") << "John" << 21 << 25 << "21:25";
    QTest::newRow("unknown book") << "Tobit" << 900 << 0 << "900";
}

void TestReferenceScan::fitChapter()
{
    QFETCH(QString, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(QString, result);
    ChapterVerse reading{chapter, std::nullopt, std::nullopt};
    if (verse != 0)
        reading.verse = verse < 0 ? 0 : verse;
    const std::optional<ChapterVerse> fitted = fitChapterToBook(reading, book);
    QString text = QStringLiteral("nothing");
    if (fitted) {
        text = QString::number(fitted->chapter);
        if (fitted->verse)
            text += QLatin1Char(':') + QString::number(*fitted->verse);
    }
    QCOMPARE(text, result);
}

void TestReferenceScan::splitNumber()
{
    QCOMPARE(splitChapterVerseNumber(305, "John"), std::make_optional(std::make_pair(3, 5)));
    QCOMPARE(splitChapterVerseNumber(2200, "John"), std::nullopt);
    QCOMPARE(splitChapterVerseNumber(21, "John"), std::nullopt);
    QCOMPARE(splitChapterVerseNumber(316, "Nothing"), std::nullopt);
    QCOMPARE(splitChapterVerseNumber(1177, "Psalms"), std::make_optional(std::make_pair(11, 77)));
}

void TestReferenceScan::verseCounts()
{
    const VerseCountLookup john3 = [](const QString &book, int chapter) -> std::optional<int> {
        if (book == QLatin1String("John") && chapter == 3)
            return 36;
        return std::nullopt;
    };
    QCOMPARE(joined(parseBibleReferences("John 3:36", john3)), QStringLiteral("John 3:36"));
    QCOMPARE(joined(parseBibleReferences("John 3:41", john3)), QString());
    // Fourteen heard as forty.
    QCOMPARE(joined(parseBibleReferences("John 3:40", john3)), QStringLiteral("John 3:14"));
    QCOMPARE(joined(parseWrittenReferences("John 3:40", john3)), QString());
    QCOMPARE(joined(parseBibleReferences("John 4:40", john3)), QStringLiteral("John 4:40"));
    QCOMPARE(joined(parseBibleReferences("John 3", john3)), QStringLiteral("John 3"));
    QVERIFY(!verseWithinChapter(BibleReference{"John", 3, 0, std::nullopt}));
    QVERIFY(verseWithinChapter(BibleReference{"John", 3, std::nullopt, std::nullopt}, john3));
}

// Heard text with a teen or ty misheard; John 3 has 36 verses, John 16 33 and Psalm 80 19,
// Psalm 18 50, every other chapter 40 here.
void TestReferenceScan::teenTyTwins_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("verse") << "john chapter three verse sixty"
                           << "John 3:16";
    QTest::newRow("range") << "john chapter three verses sixty to eighty"
                           << "John 3:16-18";
    QTest::newRow("range end") << "john three verses sixteen to eighty"
                               << "John 3:16-18";
    QTest::newRow("chapter") << "john chapter sixty verse three"
                             << "John 16:3";
    QTest::newRow("chapter with a verse beyond the heard one")
            << "john chapter sixty verse thirteen"
            << "John 16:13";
    QTest::newRow("digits") << "john 3:60"
                            << "John 3:16";
    QTest::newRow("fits as heard") << "john chapter three verse thirteen"
                                   << "John 3:13";
    QTest::newRow("two readings, one swap each") << "psalm eighty verse forty"
                                                 << "";
    QTest::newRow("the twin beyond too") << "john chapter three verse ninety nine"
                                         << "";
    QTest::newRow("no twin") << "john chapter three verse fifty five"
                             << "";
}

void TestReferenceScan::teenTyTwins()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    const VerseCountLookup counts = [](const QString &book, int chapter) -> std::optional<int> {
        if (book == QLatin1String("John"))
            return chapter == 3 ? 36 : chapter == 16 ? 33 : 40;
        if (book == QLatin1String("Psalms"))
            return chapter == 80 ? 19 : chapter == 18 ? 50 : 40;
        return 40;
    };
    QCOMPARE(joined(parseBibleReferences(text, counts)), result);
}

// 1 and 2 Corinthians both have a 13:4; only the first has chapter 16, only the second a
// 13:14; 2 Thessalonians has three chapters.
void TestReferenceScan::numberlessBooks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("verse for the number")
            << "in another way and verse corinthians thirteen verse four"
            << "1 Corinthians 13:4; 2 Corinthians 13:4";
    QTest::newRow("no number") << "corinthians thirteen four"
                               << "1 Corinthians 13:4; 2 Corinthians 13:4";
    QTest::newRow("one has the chapter") << "corinthians sixteen verse thirteen"
                                         << "1 Corinthians 16:13";
    QTest::newRow("one has the verse") << "corinthians thirteen verse fourteen"
                                       << "2 Corinthians 13:14";
    QTest::newRow("one has the chapter, another name") << "thessalonians four verse eighteen"
                                                       << "1 Thessalonians 4:18";
    QTest::newRow("named with its number") << "second corinthians thirteen verse four"
                                           << "";
    QTest::newRow("a chapter alone") << "corinthians thirteen"
                                     << "";
    QTest::newRow("john is the gospel") << "john three verse sixteen"
                                        << "";
    QTest::newRow("neither") << "kings forty verse one"
                             << "";
}

void TestReferenceScan::numberlessBooks()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    const VerseCountLookup counts = [](const QString &book, int chapter) -> std::optional<int> {
        if (book == QLatin1String("1 Corinthians") && chapter == 13)
            return 13;
        return book == QLatin1String("2 Corinthians") && chapter == 13 ? 14 : 40;
    };
    QCOMPARE(joined(numberlessBookReadings(text, counts)), result);
}

void TestReferenceScan::written_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written"); // parseWrittenReferences
    QTest::addColumn<QString>("heard"); // parseBibleReferences, unchanged by abbreviations
    QTest::newRow("Jn") << "Jn 3:16" << "John 3:16" << "";
    QTest::newRow("Jn, no colon") << "Jn 3 16" << "John 3:16" << "";
    QTest::newRow("Jn with a full stop") << "Jn. 3:16" << "John 3:16" << "";
    QTest::newRow("Jhn") << "Jhn 3:16" << "John 3:16" << "";
    QTest::newRow("Ps, a chapter") << "Ps 23" << "Psalms 23" << "";
    QTest::newRow("Ps.") << "Ps. 23" << "Psalms 23" << "";
    QTest::newRow("Psa") << "Psa 23:1" << "Psalms 23:1" << "Psalms 23:1";
    QTest::newRow("Pss") << "Pss 120" << "Psalms 120" << "";
    QTest::newRow("Mk") << "Mk 1:1" << "Mark 1:1" << "";
    QTest::newRow("Mrk") << "Mrk 1:1" << "Mark 1:1" << "";
    QTest::newRow("Lk") << "Lk 2" << "Luke 2" << "";
    QTest::newRow("1 Sam") << "1 Sam 3" << "1 Samuel 3" << "";
    QTest::newRow("1Sam") << "1Sam 3" << "1 Samuel 3" << "";
    QTest::newRow("1 Sam. with a verse") << "1 Sam. 3:10" << "1 Samuel 3:10" << "";
    QTest::newRow("I Samuel") << "I Samuel 3" << "1 Samuel 3" << "1 Samuel 3";
    QTest::newRow("First Sam") << "First Sam 3" << "1 Samuel 3" << "";
    QTest::newRow("2 Kgs") << "2 Kgs 2" << "2 Kings 2" << "";
    QTest::newRow("Rom") << "Rom 8:28" << "Romans 8:28" << "Romans 8:28";
    QTest::newRow("Rom.") << "Rom. 8:28" << "Romans 8:28" << "";
    QTest::newRow("1 Cor") << "1 Cor 13" << "1 Corinthians 13" << "1 Corinthians 13";
    QTest::newRow("Song") << "Song 2:1" << "Song of Solomon 2:1" << "Song of Solomon 2:1";
    QTest::newRow("SoS") << "SoS 2:1" << "Song of Solomon 2:1" << "Song of Solomon 2:1";
    QTest::newRow("Phil") << "Phil 4:13" << "Philippians 4:13" << "Philippians 4:13";
    QTest::newRow("Phlm, one chapter") << "Phlm 6" << "Philemon 1:6" << "";
    QTest::newRow("Jas") << "Jas 1:2" << "James 1:2" << "James 1:2";
    QTest::newRow("Jud, one chapter") << "Jud 3" << "Jude 1:3" << "Jude 1:3";
    QTest::newRow("Rev") << "Rev 21:4" << "Revelation 21:4" << "Revelation 21:4";
    QTest::newRow("Qoh") << "Qoh 3:1" << "Ecclesiastes 3:1" << "";
    QTest::newRow("1 Jn") << "1 Jn 4:8" << "1 John 4:8" << "";
    QTest::newRow("a book's name with a chapter alone") << "Job 38" << "Job 38" << "";
    QTest::newRow("in a sentence") << "Read Jn 3:16 and Ps 23 today"
                                   << "John 3:16; Psalms 23" << "";
    // Everyday words are no books unless a number follows, and some not even then.
    QTest::newRow("Song of joy") << "Song of joy" << "" << "";
    QTest::newRow("Job well done") << "Job well done" << "" << "";
    QTest::newRow("Mark my words") << "Mark my words" << "" << "";
    QTest::newRow("I am 5") << "I am 5" << "" << "";
    QTest::newRow("is with a number") << "It is 53 miles" << "" << "";
    QTest::newRow("a month") << "March 3" << "" << "";
    QTest::newRow("a full name's full stop ends a sentence") << "We read Psalms. 23 came" << ""
                                                              << "";
}

// Typed and printed references take the printed abbreviations; heard text does not.
void TestReferenceScan::written()
{
    QFETCH(QString, text);
    QTEST(joined(parseWrittenReferences(text)), "written");
    QTEST(joined(parseBibleReferences(text)), "heard");
}


namespace {

// Every book as Japanese and Traditional Chinese Bibles print it, in canonical order, with the
// usual short forms in Japanese ("ヨハネ 3:16").
// The name each book has in the common Indonesian, Italian, Romanian and Ukrainian Bibles.
struct EuropeanAndIndonesianBook
{
    const char *book;
    const char16_t *indonesian;
    const char16_t *italian;
    const char16_t *romanian;
    const char16_t *ukrainian;
};

const EuropeanAndIndonesianBook kMoreBooks[] = {
        {"Genesis", u"Kejadian", u"Genesi", u"Geneza", u"Буття"},
        {"Exodus", u"Keluaran", u"Esodo", u"Exodul", u"Вихід"},
        {"Leviticus", u"Imamat", u"Levitico", u"Leviticul", u"Левит"},
        {"Numbers", u"Bilangan", u"Numeri", u"Numeri", u"Числа"},
        {"Deuteronomy", u"Ulangan", u"Deuteronomio", u"Deuteronomul", u"Повторення Закону"},
        {"Joshua", u"Yosua", u"Giosuè", u"Iosua", u"Ісус Навин"},
        {"Judges", u"Hakim-hakim", u"Giudici", u"Judecători", u"Суддів"},
        {"Ruth", u"Rut", u"Rut", u"Rut", u"Рут"},
        {"1 Samuel", u"1 Samuel", u"1 Samuele", u"1 Samuel", u"1 Самуїлова"},
        {"2 Samuel", u"2 Samuel", u"2 Samuele", u"2 Samuel", u"2 Самуїлова"},
        {"1 Kings", u"1 Raja-raja", u"1 Re", u"1 Împărați", u"1 Царів"},
        {"2 Kings", u"2 Raja-raja", u"2 Re", u"2 Împărați", u"2 Царів"},
        {"1 Chronicles", u"1 Tawarikh", u"1 Cronache", u"1 Cronici", u"1 Хронік"},
        {"2 Chronicles", u"2 Tawarikh", u"2 Cronache", u"2 Cronici", u"2 Хронік"},
        {"Ezra", u"Ezra", u"Esdra", u"Ezra", u"Ездра"},
        {"Nehemiah", u"Nehemia", u"Neemia", u"Neemia", u"Неемія"},
        {"Esther", u"Ester", u"Ester", u"Estera", u"Естер"},
        {"Job", u"Ayub", u"Giobbe", u"Iov", u"Йов"},
        {"Psalms", u"Mazmur", u"Salmi", u"Psalmii", u"Псалми"},
        {"Proverbs", u"Amsal", u"Proverbi", u"Proverbe", u"Приповісті"},
        {"Ecclesiastes", u"Pengkhotbah", u"Qoèlet", u"Eclesiastul", u"Екклезіяст"},
        {"Song of Solomon", u"Kidung Agung", u"Cantico dei Cantici", u"Cântarea Cântărilor",
         u"Пісня над піснями"},
        {"Isaiah", u"Yesaya", u"Isaia", u"Isaia", u"Ісая"},
        {"Jeremiah", u"Yeremia", u"Geremia", u"Ieremia", u"Єремія"},
        {"Lamentations", u"Ratapan", u"Lamentazioni", u"Plângerile lui Ieremia", u"Плач Єремії"},
        {"Ezekiel", u"Yehezkiel", u"Ezechiele", u"Ezechiel", u"Єзекіїль"},
        {"Daniel", u"Daniel", u"Daniele", u"Daniel", u"Даниїл"},
        {"Hosea", u"Hosea", u"Osea", u"Osea", u"Осія"},
        {"Joel", u"Yoel", u"Gioele", u"Ioel", u"Йоіл"},
        {"Amos", u"Amos", u"Amos", u"Amos", u"Амос"},
        {"Obadiah", u"Obaja", u"Abdia", u"Obadia", u"Овдій"},
        {"Jonah", u"Yunus", u"Giona", u"Iona", u"Йона"},
        {"Micah", u"Mikha", u"Michea", u"Mica", u"Михей"},
        {"Nahum", u"Nahum", u"Naum", u"Naum", u"Наум"},
        {"Habakkuk", u"Habakuk", u"Abacuc", u"Habacuc", u"Авакум"},
        {"Zephaniah", u"Zefanya", u"Sofonia", u"Țefania", u"Софонія"},
        {"Haggai", u"Hagai", u"Aggeo", u"Hagai", u"Огій"},
        {"Zechariah", u"Zakharia", u"Zaccaria", u"Zaharia", u"Захарія"},
        {"Malachi", u"Maleakhi", u"Malachia", u"Maleahi", u"Малахія"},
        {"Matthew", u"Matius", u"Matteo", u"Matei", u"Від Матвія"},
        {"Mark", u"Markus", u"Marco", u"Marcu", u"Від Марка"},
        {"Luke", u"Lukas", u"Luca", u"Luca", u"Від Луки"},
        {"John", u"Yohanes", u"Giovanni", u"Ioan", u"Від Івана"},
        {"Acts", u"Kisah Para Rasul", u"Atti degli Apostoli", u"Faptele Apostolilor",
         u"Дії апостолів"},
        {"Romans", u"Roma", u"Romani", u"Romani", u"До римлян"},
        {"1 Corinthians", u"1 Korintus", u"1 Corinzi", u"1 Corinteni", u"1 до коринтян"},
        {"2 Corinthians", u"2 Korintus", u"2 Corinzi", u"2 Corinteni", u"2 до коринтян"},
        {"Galatians", u"Galatia", u"Galati", u"Galateni", u"До галатів"},
        {"Ephesians", u"Efesus", u"Efesini", u"Efeseni", u"До ефесян"},
        {"Philippians", u"Filipi", u"Filippesi", u"Filipeni", u"До филип'ян"},
        {"Colossians", u"Kolose", u"Colossesi", u"Coloseni", u"До колоссян"},
        {"1 Thessalonians", u"1 Tesalonika", u"1 Tessalonicesi", u"1 Tesaloniceni",
         u"1 до солунян"},
        {"2 Thessalonians", u"2 Tesalonika", u"2 Tessalonicesi", u"2 Tesaloniceni",
         u"2 до солунян"},
        {"1 Timothy", u"1 Timotius", u"1 Timoteo", u"1 Timotei", u"1 до Тимофія"},
        {"2 Timothy", u"2 Timotius", u"2 Timoteo", u"2 Timotei", u"2 до Тимофія"},
        {"Titus", u"Titus", u"Tito", u"Tit", u"До Тита"},
        {"Philemon", u"Filemon", u"Filemone", u"Filimon", u"До Филимона"},
        {"Hebrews", u"Ibrani", u"Ebrei", u"Evrei", u"До євреїв"},
        {"James", u"Yakobus", u"Giacomo", u"Iacov", u"Якова"},
        {"1 Peter", u"1 Petrus", u"1 Pietro", u"1 Petru", u"1 Петра"},
        {"2 Peter", u"2 Petrus", u"2 Pietro", u"2 Petru", u"2 Петра"},
        {"1 John", u"1 Yohanes", u"1 Giovanni", u"1 Ioan", u"1 Івана"},
        {"2 John", u"2 Yohanes", u"2 Giovanni", u"2 Ioan", u"2 Івана"},
        {"3 John", u"3 Yohanes", u"3 Giovanni", u"3 Ioan", u"3 Івана"},
        {"Jude", u"Yudas", u"Giuda", u"Iuda", u"Юди"},
        {"Revelation", u"Wahyu", u"Apocalisse", u"Apocalipsa", u"Об'явлення"},
};

struct EastAsianBook
{
    const char *book;
    const char16_t *japanese;
    const char16_t *traditional;
};

const EastAsianBook kEastAsianBooks[] = {
        {"Genesis", u"創世記", u"創世記"}, {"Exodus", u"出エジプト記", u"出埃及記"},
        {"Leviticus", u"レビ記", u"利未記"}, {"Numbers", u"民数記", u"民數記"},
        {"Deuteronomy", u"申命記", u"申命記"}, {"Joshua", u"ヨシュア記", u"約書亞記"},
        {"Judges", u"士師記", u"士師記"}, {"Ruth", u"ルツ記", u"路得記"},
        {"1 Samuel", u"サムエル記上", u"撒母耳記上"}, {"2 Samuel", u"サムエル記下", u"撒母耳記下"},
        {"1 Kings", u"列王記上", u"列王紀上"}, {"2 Kings", u"列王記下", u"列王紀下"},
        {"1 Chronicles", u"歴代誌上", u"歷代志上"}, {"2 Chronicles", u"歴代誌下", u"歷代志下"},
        {"Ezra", u"エズラ記", u"以斯拉記"}, {"Nehemiah", u"ネヘミヤ記", u"尼希米記"},
        {"Esther", u"エステル記", u"以斯帖記"}, {"Job", u"ヨブ記", u"約伯記"},
        {"Psalms", u"詩編", u"詩篇"}, {"Proverbs", u"箴言", u"箴言"},
        {"Ecclesiastes", u"コヘレトの言葉", u"傳道書"}, {"Song of Solomon", u"雅歌", u"雅歌"},
        {"Isaiah", u"イザヤ書", u"以賽亞書"}, {"Jeremiah", u"エレミヤ書", u"耶利米書"},
        {"Lamentations", u"哀歌", u"耶利米哀歌"}, {"Ezekiel", u"エゼキエル書", u"以西結書"},
        {"Daniel", u"ダニエル書", u"但以理書"}, {"Hosea", u"ホセア書", u"何西阿書"},
        {"Joel", u"ヨエル書", u"約珥書"}, {"Amos", u"アモス書", u"阿摩司書"},
        {"Obadiah", u"オバデヤ書", u"俄巴底亞書"}, {"Jonah", u"ヨナ書", u"約拿書"},
        {"Micah", u"ミカ書", u"彌迦書"}, {"Nahum", u"ナホム書", u"那鴻書"},
        {"Habakkuk", u"ハバクク書", u"哈巴谷書"}, {"Zephaniah", u"ゼファニヤ書", u"西番雅書"},
        {"Haggai", u"ハガイ書", u"哈該書"}, {"Zechariah", u"ゼカリヤ書", u"撒迦利亞書"},
        {"Malachi", u"マラキ書", u"瑪拉基書"}, {"Matthew", u"マタイによる福音書", u"馬太福音"},
        {"Mark", u"マルコによる福音書", u"馬可福音"}, {"Luke", u"ルカによる福音書", u"路加福音"},
        {"John", u"ヨハネによる福音書", u"約翰福音"}, {"Acts", u"使徒言行録", u"使徒行傳"},
        {"Romans", u"ローマの信徒への手紙", u"羅馬書"},
        {"1 Corinthians", u"コリントの信徒への手紙一", u"哥林多前書"},
        {"2 Corinthians", u"コリントの信徒への手紙二", u"哥林多後書"},
        {"Galatians", u"ガラテヤの信徒への手紙", u"加拉太書"},
        {"Ephesians", u"エフェソの信徒への手紙", u"以弗所書"},
        {"Philippians", u"フィリピの信徒への手紙", u"腓立比書"},
        {"Colossians", u"コロサイの信徒への手紙", u"歌羅西書"},
        {"1 Thessalonians", u"テサロニケの信徒への手紙一", u"帖撒羅尼迦前書"},
        {"2 Thessalonians", u"テサロニケの信徒への手紙二", u"帖撒羅尼迦後書"},
        {"1 Timothy", u"テモテへの手紙一", u"提摩太前書"}, {"2 Timothy", u"テモテへの手紙二", u"提摩太後書"},
        {"Titus", u"テトスへの手紙", u"提多書"}, {"Philemon", u"フィレモンへの手紙", u"腓利門書"},
        {"Hebrews", u"ヘブライ人への手紙", u"希伯來書"}, {"James", u"ヤコブの手紙", u"雅各書"},
        {"1 Peter", u"ペトロの手紙一", u"彼得前書"}, {"2 Peter", u"ペトロの手紙二", u"彼得後書"},
        {"1 John", u"ヨハネの手紙一", u"約翰一書"}, {"2 John", u"ヨハネの手紙二", u"約翰二書"},
        {"3 John", u"ヨハネの手紙三", u"約翰三書"}, {"Jude", u"ユダの手紙", u"猶大書"},
        {"Revelation", u"ヨハネの黙示録", u"啟示錄"},
};

} // namespace

void TestReferenceScan::japaneseAndTraditionalChinese_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    for (const EastAsianBook &book : kEastAsianBooks) {
        const QString expected = QString::fromLatin1(book.book) + QStringLiteral(" 1:1");
        QTest::addRow("ja %s", book.book) << QString::fromUtf16(book.japanese) + QStringLiteral(" 1:1")
                                          << expected;
        QTest::addRow("zh-Hant %s", book.book)
                << QString::fromUtf16(book.traditional) + QStringLiteral(" 1:1") << expected;
    }
    // The short forms and the older (口語訳) names; Japanese runs a number into the name.
    QTest::newRow("ja short John") << u"ヨハネ 3:16"_qs << "John 3:16";
    QTest::newRow("ja short John, no space") << u"ヨハネ3:16"_qs << "John 3:16";
    QTest::newRow("ja short Romans") << u"ローマ 8:28"_qs << "Romans 8:28";
    QTest::newRow("ja Romans, older name") << u"ローマ人への手紙 8:28"_qs << "Romans 8:28";
    QTest::newRow("ja short Matthew") << u"マタイ 5:3"_qs << "Matthew 5:3";
    QTest::newRow("ja Hebrews, older name") << u"ヘブル人への手紙 12:1-3"_qs << "Hebrews 12:1-3";
    QTest::newRow("ja 1 Corinthians, older name") << u"コリント人への第一の手紙 13:4"_qs
                                                  << "1 Corinthians 13:4";
    QTest::newRow("ja 1 John is not John") << u"ヨハネの手紙一 4:8"_qs << "1 John 4:8";
    QTest::newRow("ja Revelation is not John") << u"ヨハネの黙示録 21:4"_qs << "Revelation 21:4";
    QTest::newRow("ja Psalms, older name") << u"詩篇 23"_qs << "Psalms 23";
    QTest::newRow("zh-Hant in a sentence") << u"請讀羅馬書 8:28"_qs << "Romans 8:28";
    QTest::newRow("zh-Hant 1 John is not John") << u"約翰一書 4:8"_qs << "1 John 4:8";
    QTest::newRow("zh-Hans still") << u"罗马书 8:28"_qs << "Romans 8:28";
}

void TestReferenceScan::japaneseAndTraditionalChinese()
{
    QFETCH(QString, text);
    QTEST(joined(parseWrittenReferences(text)), "written");
}

void TestReferenceScan::indonesianItalianRomanianUkrainian_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    for (const EuropeanAndIndonesianBook &book : kMoreBooks) {
        const QString expected = QString::fromLatin1(book.book) + QStringLiteral(" 1:1");
        const std::pair<const char *, const char16_t *> names[] = {{"id", book.indonesian},
                                                                   {"it", book.italian},
                                                                   {"ro", book.romanian},
                                                                   {"uk", book.ukrainian}};
        for (const auto &[language, name] : names)
            QTest::addRow("%s %s", language, book.book)
                    << QString::fromUtf16(name) + QStringLiteral(" 1:1") << expected;
    }
    // The usual short forms, the names without "Від"/"До", and numbered books apart from their
    // book.
    QTest::newRow("id short John") << u"Yoh 3:16"_qs << "John 3:16";
    QTest::newRow("id short Psalms") << u"Mzm 23:1"_qs << "Psalms 23:1";
    QTest::newRow("id short Acts") << u"Kis 2:38"_qs << "Acts 2:38";
    QTest::newRow("id short 1 Corinthians") << u"1 Kor 13:4"_qs << "1 Corinthians 13:4";
    QTest::newRow("id 1 John is not John") << u"1 Yohanes 4:8"_qs << "1 John 4:8";
    QTest::newRow("it short 1 John") << u"1 Gv 4:8"_qs << "1 John 4:8";
    QTest::newRow("it Acts, short name") << u"Atti 2:38"_qs << "Acts 2:38";
    QTest::newRow("it Ecclesiastes, older name") << u"Ecclesiaste 3:1"_qs << "Ecclesiastes 3:1";
    QTest::newRow("it unaccented") << u"Giosue 1:9"_qs << "Joshua 1:9";
    QTest::newRow("ro 1 John is not John") << u"1 Ioan 4:8"_qs << "1 John 4:8";
    QTest::newRow("ro short Revelation") << u"Apoc 21:4"_qs << "Revelation 21:4";
    QTest::newRow("ro 1 Kings") << u"1 Împărați 19:12"_qs << "1 Kings 19:12";
    QTest::newRow("uk John without Від") << u"Івана 3:16"_qs << "John 3:16";
    QTest::newRow("uk Romans without До") << u"Римлян 8:28"_qs << "Romans 8:28";
    QTest::newRow("uk 1 John is not John") << u"1 Івана 4:8"_qs << "1 John 4:8";
    QTest::newRow("uk short Genesis") << u"Бут 1:1"_qs << "Genesis 1:1";
    QTest::newRow("uk apostrophe") << u"Об'явлення 21:4"_qs << "Revelation 21:4";
}

void TestReferenceScan::indonesianItalianRomanianUkrainian()
{
    QFETCH(QString, text);
    QTEST(joined(parseWrittenReferences(text)), "written");
}

// The reference box shows "John 3:16" in the interface language: that example parses there.
void TestReferenceScan::theReferenceBoxExampleParses_data()
{
    QTest::addColumn<QString>("example");
    const QDir folder(qEnvironmentVariable("QIV_TEST_SOURCE_DIR") + QStringLiteral("/translations"));
    const QStringList files = folder.entryList({QStringLiteral("qiv_*.ts")}, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"source")
                source = xml.readElementText();
            else if (xml.name() == u"translation" && context == u"qiv::AddCueDialog"
                     && source == u"John 3:16")
                QTest::newRow(qPrintable(name)) << xml.readElementText();
        }
    }
}

void TestReferenceScan::theReferenceBoxExampleParses()
{
    QFETCH(QString, example);
    if (example.isEmpty())
        QSKIP("not translated");
    // With the interface in that language ("qiv_zh-Hant.ts" -> zh_Hant).
    const QString code = QString::fromLatin1(QTest::currentDataTag()).mid(4).chopped(3);
    QLocale::setDefault(QLocale(QString(code).replace(u'-', u'_')));
    const QString found = joined(parseWrittenReferences(example));
    QLocale::setDefault(QLocale::c());
    QCOMPARE(found, QStringLiteral("John 3:16"));
}

QTEST_GUILESS_MAIN(TestReferenceScan)
#include "tst_referencescan.moc"
