// The rewrite of Yoruba, Igbo, Hausa and Swahili references into reference form.

#include "scripture/extralanguagerewrite.h"
#include "scripture/referencescan.h"

#include <QTest>

using namespace qiv;

// Checks the rewrite from the whole line down to its parts. rewriteExtraLanguage takes a heard
// line and gives an English reference such as John 3:16, or an empty string when book, chapter or
// verse cannot be settled. The helper tests pin the steps beneath it: romanising kana, splitting
// run-together marker words, reading numbers and finding the book before the chapter word. The
// helpers get plain lowercase words without accents and one language's word record, here Yoruba.
class TestRewrite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedLines_data();
    void workedLines();
    void kana_data();
    void kana();
    void distances();
    void markerWords();
    void numbers();
    void emptyRecord();
};

void TestRewrite::workedLines_data()
{
    // Literals streamed into a QString column are read as UTF-8, so this file must keep that
    // encoding for the accented and kana rows.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("result");
    QTest::newRow("yoruba words") << "Johanu ori kẹta ẹsẹ kẹrindinlogun"
                                  << "John 3:16";
    QTest::newRow("run together markers") << "Johanu orikẹta ẹsẹkinni"
                                          << "John 3:1";
    QTest::newRow("number one edit away") << "Johanu ori kẹta ẹsẹ kerindinlogu"
                                          << "John 3:16";
    QTest::newRow("suffix numbers the book") << "Samueli keji ori kinni ẹsẹ kẹta"
                                             << "2 Samuel 1:3";
    // There is no second Ephesians, so the number after the name is dropped instead of spoiling
    // the match.
    QTest::newRow("not canonical with number") << "Efesu keji ori 2 ese 8"
                                               << "Ephesians 2:8";
    QTest::newRow("swahili digit before name") << "1 Samweli sura tatu mstari saba"
                                               << "1 Samuel 3:7";
    QTest::newRow("digits") << "Orin Dafidi ori 23 ẹsẹ 1"
                            << "Psalms 23:1";
    QTest::newRow("last word key") << "Dafidi ori 23 ese 1"
                                   << "Psalms 23:1";
    QTest::newRow("hausa before swahili") << "Zabura sura 23 aya 1"
                                          << "Psalms 23:1";
    QTest::newRow("one filler") << "Luka sura 2 ya mstari 10"
                                << "Luke 2:10";
    // In Swahili "na" joins the parts of a number, as in "kumi na sita" for 16 below, so it may
    // not be skipped like "ya".
    QTest::newRow("na is no filler") << "Luka sura 2 na mstari 10"
                                     << "";
    // A name that fits more than one book gives no result rather than a guess.
    QTest::newRow("ambiguous key") << "Yohana sura tatu mstari kumi"
                                   << "";
    QTest::newRow("tie at the shorter window") << "Ẹkun Jeremaya ori 3 ẹsẹ 22"
                                               << "";
    QTest::newRow("number replaced by marker") << "Matiu isi ise amaokwu atọ"
                                               << "";
    QTest::newRow("no verse word") << "Johanu ori 3"
                                   << "";
    QTest::newRow("no book") << "ori 3 ese 16"
                             << "";
    QTest::newRow("no letters") << "3 16"
                                << "";
    QTest::newRow("compound swahili") << "Mathayo sura kumi na sita mstari 2"
                                      << "Matthew 16:2";
    QTest::newRow("kana book") << "ヨハネ ori 3 ese 16"
                               << "John 3:16";
    QTest::newRow("kana within two edits") << "マタイ ori 5 ese 3"
                                           << "Malachi 5:3";
    QTest::newRow("chapter 0 skipped") << "Johanu ori 0 ese 16"
                                       << "";
    // A chapter word that leads nowhere does not end the search; the next one is tried with the
    // book before it.
    QTest::newRow("second chapter word") << "Johanu ori 0 ese 1 Romu ori 8 ese 28"
                                         << "Romans 8:28";
    // This row and the next two stop where a number or verse word is still due, so reading must
    // not run past the last word.
    QTest::newRow("ends on chapter word") << "Johanu ori"
                                          << "";
    QTest::newRow("ends on verse word") << "Johanu ori 3 ese"
                                        << "";
    QTest::newRow("ends on filler") << "Luka sura 2 ya"
                                    << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestRewrite::workedLines()
{
    QFETCH(QString, line);
    QFETCH(QString, result);
    // QString compares null and empty as equal, so either passes for the rows that expect no
    // result.
    QCOMPARE(rewriteExtraLanguage(line), result);
}

void TestRewrite::kana_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("latin");
    QTest::newRow("katakana") << "ヨハネ"
                              << "yohane";
    QTest::newRow("hiragana") << "よはね"
                              << "yohane";
    // The small yo replaces the vowel before it: "ji" loses its i and gives "jyo".
    QTest::newRow("small yo") << "ジョン"
                              << "jyon";
    QTest::newRow("small a") << "ファ"
                             << "fa";
    // The long mark repeats the vowel before it.
    QTest::newRow("long mark") << "ローマ"
                               << "rooma";
    // The small tsu doubles the consonant that follows, and the long mark then doubles the last a.
    QTest::newRow("small tsu") << "サッカー"
                               << "sakkaa";
    QTest::newRow("no kana") << "John 3:16"
                             << "John 3:16";
    QTest::newRow("mixed") << "ヨハネ 3"
                           << "yohane 3";
}

void TestRewrite::kana()
{
    QFETCH(QString, text);
    QFETCH(QString, latin);
    QCOMPARE(romanizeKana(text), latin);
}

void TestRewrite::distances()
{
    QCOMPARE(editDistance("", "abc"), 3);
    QCOMPARE(editDistance("abc", ""), 3);
    // Two replacements, k to s and e to i, and one added g.
    QCOMPARE(editDistance("kitten", "sitting"), 3);
    QCOMPARE(editDistance("matai", "maraki"), 2);
    QCOMPARE(editDistance("juani", "juanu"), 1);
    // Each letter widens to the sounds it is confused with, and a space may fall between letters,
    // so "ori" also matches "o li".
    QCOMPARE(soundAlikePattern("ori"), QStringLiteral("[ou] ?[rl] ?[ei]"));
    // An s may also be heard doubled, with or without a space between.
    QCOMPARE(soundAlikePattern("ese"), QStringLiteral("[ei] ?s(?: ?s)? ?[ei]"));
}

void TestRewrite::markerWords()
{
    const ExtraLanguageWords &yo = extraLanguageWords().value("yo");
    // The split is made only where a number follows: "oriketa" is "ori" and "keta", three. In the
    // next case "sa" is no number, so "orisa" stays whole.
    QCOMPARE(separateMarkerWords("johanu oriketa esekinni", {"ori", "ese"}, yo),
             QStringLiteral("johanu ori keta ese kinni"));
    // A marker-like run not followed by a number stays.
    QCOMPARE(separateMarkerWords("orisa ori 3", {"ori", "ese"}, yo), QStringLiteral("orisa ori 3"));
    // A number at the front is enough; the "la" after "keta" does not matter.
    QVERIFY(startsWithNumber("ketala", yo));
    QVERIFY(startsWithNumber(" 3 ese", yo));
    QVERIFY(!startsWithNumber("", yo));
    QVERIFY(!startsWithNumber("johanu", yo));
}

void TestRewrite::numbers()
{
    const ExtraLanguageWords &yo = extraLanguageWords().value("yo");
    // Both spellings have to give 1.
    QCOMPARE(matchNumberWord("kini", yo), std::optional<int>(1));
    QCOMPARE(matchNumberWord("kinni", yo), std::optional<int>(1));
    QVERIFY(!matchNumberWord("xyz", yo));
    const QStringList list{"ori", "ke", "ta", "ese"};
    // "ke" and "ta" are joined to "keta". The pair holds the value 3 and the index 3, just past
    // the two words used, where reading goes on.
    QCOMPARE(readExtraNumberAt(list, 1, yo), std::make_optional(std::make_pair(3, 3)));
    // Index 4 is the list's size; it and -1 must give nothing instead of reading out of bounds.
    QVERIFY(!readExtraNumberAt(list, 4, yo));
    QVERIFY(!readExtraNumberAt(list, -1, yo));
    // Zero is no chapter or verse number, which is why "ori 0" fails in the worked lines.
    QVERIFY(!readExtraNumberAt({"0"}, 0, yo));
    // The index is that of the chapter word, and the book is sought in the words before it. Index
    // 0 has none before it, and an index past the end gives an empty name.
    QCOMPARE(findBookBefore({"johanu", "ori"}, 1, yo), QStringLiteral("John"));
    QCOMPARE(findBookBefore({"ori"}, 0, yo), QString());
    QCOMPARE(findBookBefore({"johanu"}, 5, yo), QString());
}

void TestRewrite::emptyRecord()
{
    // A default-built record has no words to match, so even a well-formed line must come back
    // empty.
    QCOMPARE(rewriteInLanguage("johanu ori 3 ese 16", ExtraLanguageWords()), QString());
}

// Starts a core application without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestRewrite)
#include "tst_rewrite.moc"
