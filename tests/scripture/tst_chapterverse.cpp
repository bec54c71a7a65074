// The chapter, verse and range grammar after a book name, and its word readers.

#include "scripture/chapterverse.h"
#include "scripture/spokentext.h"

#include <QTest>

using namespace qiv;

class TestChapterVerse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void afterBook_data();
    void afterBook();
    void wordReaders();
    void lineEndsOnMarkerWord_data();
    void lineEndsOnMarkerWord();
};

static QString show(const std::optional<ChapterVerse> &read)
{
    if (!read)
        return QStringLiteral("nothing");
    if (!read->verse)
        return QStringLiteral("chapter %1").arg(read->chapter);
    QString text = QStringLiteral("%1:%2").arg(read->chapter).arg(*read->verse);
    if (read->endVerse)
        text += QStringLiteral("-%1").arg(*read->endVerse);
    return text;
}

void TestChapterVerse::afterBook_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // Digit forms
    QTest::newRow("colon") << "John"
                           << "3:16"
                           << "3:16";
    QTest::newRow("space") << "John"
                           << "3 16"
                           << "3:16";
    QTest::newRow("point range") << "John"
                                 << "3.16-18"
                                 << "3:16-18";
    QTest::newRow("to") << "John"
                        << "3:16 to 18"
                        << "3:16-18";
    QTest::newRow("hasta el") << "John"
                              << "3:16 hasta el 18"
                              << "3:16-18";
    QTest::newRow("comma range") << "John"
                                 << "3:16,18"
                                 << "3:16-18";
    QTest::newRow("end not greater") << "John"
                                     << "3:18-16"
                                     << "3:18";
    QTest::newRow("through the") << "John"
                                 << "3:16 through the 18"
                                 << "3:16";
    QTest::newRow("verse 0 read as said") << "John"
                                          << "3:0"
                                          << "3:0";
    QTest::newRow("leading comma") << "John"
                                   << ", 3:16"
                                   << "3:16";
    // Dash form against the book's chapters
    QTest::newRow("psalms 23-4") << "Psalms"
                                 << "23-4"
                                 << "23:4";
    QTest::newRow("john 3-25") << "John"
                               << "3-25"
                               << "3:25";
    QTest::newRow("romans 3-5") << "Romans"
                                << "3-5"
                                << "chapter 3";
    // Chapter alone
    QTest::newRow("chapter digits") << "John"
                                    << "3"
                                    << "chapter 3";
    QTest::newRow("run together") << "John"
                                  << "316"
                                  << "chapter 316";
    QTest::newRow("five digits") << "John"
                                 << "12345"
                                 << "nothing";
    QTest::newRow("3 verse") << "John"
                             << "3 verse"
                             << "chapter 3";
    // Single-chapter books
    QTest::newRow("jude 5") << "Jude"
                            << "5"
                            << "1:5";
    QTest::newRow("jude 1:5") << "Jude"
                              << "1:5"
                              << "1:5";
    QTest::newRow("jude verse 5") << "Jude"
                                  << "verse 5"
                                  << "1:5";
    QTest::newRow("jude sixteen") << "Jude"
                                  << "sixteen"
                                  << "1:16";
    QTest::newRow("jude range") << "Jude"
                                << "verses 3 to 5"
                                << "1:3-5";
    QTest::newRow("jude one twenty") << "Jude"
                                     << "one twenty"
                                     << "1:20";
    QTest::newRow("jude 1 20") << "Jude"
                               << "1 20"
                               << "1:20";
    QTest::newRow("jude one sixteen two eighteen") << "Jude"
                                                   << "one sixteen two eighteen"
                                                   << "1:16-18";
    QTest::newRow("jude verse one twenty") << "Jude"
                                           << "verse one twenty"
                                           << "1:1";
    // Chapter and verse words
    QTest::newRow("chapter three verse sixteen") << "John"
                                                 << "chapter three verse sixteen"
                                                 << "3:16";
    QTest::newRow("3 verse 16") << "John"
                                << "3 verse 16"
                                << "3:16";
    QTest::newRow("verse pair") << "John"
                                << "3 verses 16-18"
                                << "3:16-18";
    QTest::newRow("capitulo versiculo al") << "John"
                                           << "capitulo 3 versiculo 16 al 18"
                                           << "3:16-18";
    QTest::newRow("capitulo um") << "John"
                                 << "capitulo um versiculo 5"
                                 << "1:5";
    QTest::newRow("from to") << "John"
                             << "3 from 16 to 18"
                             << "3:16-18";
    QTest::newRow("desde hasta") << "John"
                                 << "3 desde el 16 hasta el 18"
                                 << "3:16-18";
    QTest::newRow("chapter and verse") << "John"
                                       << "chapter 3 and verse 16"
                                       << "3:16";
    QTest::newRow("verse and") << "John"
                               << "3 verse 16 and 17"
                               << "3:16-17";
    QTest::newRow("chapter number with and")
            << "Psalms"
            << "one hundred and nineteen verse one hundred and five"
            << "119:105";
    QTest::newRow("chapter word, number with and") << "Psalms"
                                                   << "chapter one hundred and twenty verse two"
                                                   << "120:2";
    QTest::newRow("and that joins nothing") << "John"
                                            << "twenty and five verse 3"
                                            << "5:3";
    QTest::newRow("verse um") << "John"
                              << "3 verse um"
                              << "chapter 3";
    QTest::newRow("ciento dos") << "Psalms"
                                << "ciento dos versiculo 3"
                                << "102:3";
    QTest::newRow("3 dos") << "Psalms"
                           << "3 dos versiculo 4"
                           << "3:4";
    QTest::newRow("twenty one verse") << "Psalms"
                                      << "twenty one verse one"
                                      << "21:1";
    QTest::newRow("verse beyond 176") << "Psalms"
                                      << "119 verse 200"
                                      << "chapter 119";
    // Spoken numbers alone
    QTest::newRow("three sixteen") << "John"
                                   << "three sixteen"
                                   << "3:16";
    QTest::newRow("tres dieciseis") << "John"
                                    << "tres dieciseis"
                                    << "3:16";
    QTest::newRow("three sixteen to eighteen") << "John"
                                               << "three sixteen to eighteen"
                                               << "3:16-18";
    QTest::newRow("sixteen two eighteen") << "John"
                                          << "three sixteen two eighteen"
                                          << "3:16-18";
    QTest::newRow("three") << "John"
                           << "three"
                           << "chapter 3";
    QTest::newRow("chapter 3") << "John"
                               << "chapter 3"
                               << "chapter 3";
    QTest::newRow("chapter the 3") << "John"
                                   << "chapter the 3"
                                   << "chapter 3";
    QTest::newRow("chapter 200") << "John"
                                 << "chapter 200"
                                 << "nothing";
    QTest::newRow("is love") << "John"
                             << "is love"
                             << "nothing";
    // Han and Hangul
    QTest::newRow("han") << "John"
                         << "3章16节"
                         << "3:16";
    QTest::newRow("han range") << "John"
                               << "第3章16到18节"
                               << "3:16-18";
    QTest::newRow("han numerals") << "John"
                                  << "三章十六节"
                                  << "3:16";
    QTest::newRow("hangul") << "John"
                            << "3장 16절"
                            << "3:16";
    QTest::newRow("hangul range") << "John"
                                  << "3장 16절부터 18절"
                                  << "3:16-18";
    QTest::newRow("han chapter above 150") << "Psalms"
                                           << "200章"
                                           << "chapter 200";
    QTest::newRow("empty") << "John"
                           << ""
                           << "nothing";
}

void TestChapterVerse::afterBook()
{
    QFETCH(QString, book);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(show(readChapterVerseAfterBook(normalizeSpokenReference(QLatin1Char(' ') + text),
                                            book)),
             result);
}

void TestChapterVerse::wordReaders()
{
    // A letter run on to the verse (only in text that was not normalised).
    QVERIFY(!readChapterVerseAfterBook(" 3:16b", "John"));
    const QStringList words{"desde", "el", "dos", "el", "cinco"};
    QCOMPARE(skipFillerWords(words, 0), 4);
    QVERIFY(!readArticleNumber(words, 2, QString())); // a number follows "dos"
    QCOMPARE(skipFillerWords(QStringList{"desde", "dos"}, 0), 1);
    QCOMPARE(readArticleNumber(QStringList{"um"}, 0, "versiculo"), std::optional<int>(1));
    QVERIFY(!readArticleNumber(QStringList{"um"}, 0, "verse"));
    QCOMPARE(readArticleNumber(QStringList{"dos"}, 0, QString()), std::optional<int>(2));
    QVERIFY(!readArticleNumber(QStringList{"dos"}, 1, QString()));
    QVERIFY(!readArticleNumber(QStringList{"dos"}, -1, QString()));
    QCOMPARE(parseNumberPhrase("Twenty-One"), std::optional<int>(21));
    QCOMPARE(parseNumberPhrase(" 3. "), std::optional<int>(3));
    QCOMPARE(parseNumberPhrase("3rd"), std::optional<int>(3));
    QVERIFY(!parseNumberPhrase("twenty love"));
    QVERIFY(!parseNumberPhrase(""));
    QCOMPARE(readRangeEnd({"to", "the", "18"}, 0, 16, verseMarkerWordSet())->value, 18);
    QVERIFY(!readRangeEnd({"to", "12"}, 0, 16, verseMarkerWordSet()));
    QVERIFY(!readRangeEnd({"to", "200"}, 0, 16, verseMarkerWordSet()));
    QVERIFY(!readRangeEnd({"to"}, 0, 16, verseMarkerWordSet()));
    QVERIFY(!readRangeEnd({"two"}, 0, 16, verseMarkerWordSet()));
    QVERIFY(!readRangeEnd({"to", "18"}, 5, 16, verseMarkerWordSet()));
    QVERIFY(numberFollows({"the", "verse", "3"}, 0));
    QVERIFY(!numberFollows({"the", "love"}, 0));
    QVERIFY(!numberFollows({"3"}, 1));
    QVERIFY(chapterMarkerWords().contains("sura"));
    QVERIFY(chapterMarkerWords().contains("ori"));
    QVERIFY(verseMarkerWords().contains("versus"));
    QVERIFY(verseMarkerWords().contains("ese"));
    QVERIFY(!baseVerseMarkerWords().contains("versus"));
    QVERIFY(referenceFillerWords().contains("ninu"));
}

void TestChapterVerse::lineEndsOnMarkerWord_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<QString>("text");
    QTest::newRow("john chapter") << "John"
                                  << "chapter";
    QTest::newRow("jude from") << "Jude"
                               << ", from";
    QTest::newRow("jude verse") << "Jude"
                                << "verse";
    QTest::newRow("jude the") << "Jude"
                              << "the";
    QTest::newRow("chapter the") << "John"
                                 << "chapter the";
    QTest::newRow("three from") << "John"
                                << "3 from";
    QTest::newRow("verse word only") << "John"
                                     << "verse";
    QTest::newRow("capitulo um") << "John"
                                 << "capitulo um";
    QTest::newRow("desde") << "John"
                           << "3 desde el";
}

void TestChapterVerse::lineEndsOnMarkerWord()
{
    QFETCH(QString, book);
    QFETCH(QString, text);
    const std::optional<ChapterVerse> read
            = readChapterVerseAfterBook(normalizeSpokenReference(QLatin1Char(' ') + text), book);
    QVERIFY2(!read || !read->verse, qPrintable(show(read)));
}

QTEST_GUILESS_MAIN(TestChapterVerse)
#include "tst_chapterverse.moc"
