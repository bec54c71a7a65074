/*
 * Runs the small text helpers behind a draft on short inputs with known results: counting and
 * cutting text, comparison keys, Bible references, colours, fonts and blank checks. The tables in
 * the _data slots feed the slots of the same name, one row per run. Helpers that repair a value
 * take a DraftFixer, which gathers a count of shortened texts and a list of notices. The tests
 * reuse one fixer over several calls, so those checks depend on the order of the calls before
 * them.
 */
#include "assistant/draftbible.h"
#include "assistant/drafttext.h"

#include <QTest>

using namespace qiv;
using namespace qiv::askqiv;

class TstDraftText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void graphemeCounts_data();
    void graphemeCounts();
    void shortening_data();
    void shortening();
    void clamping();
    void chunks();
    void comparisonKeys_data();
    void comparisonKeys();
    void references_data();
    void references();
    void colours();
    void fonts();
    void blankAndLyrics();
};

void TstDraftText::graphemeCounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("plain") << "grace" << 5;
    // Five code points but three graphemes, since each accent belongs to the "e" before it.
    QTest::newRow("combining accent") << QString::fromUtf8("e\u0301te\u0301") << 3;
    // Four people joined by three zero-width joiners count as one grapheme; the exclamation mark
    // is the second.
    QTest::newRow("family emoji") << QString::fromUtf8("👨‍👩‍👧‍👦!") << 2;
    QTest::newRow("flag") << QString::fromUtf8("🇳🇬") << 1;
    QTest::newRow("empty") << QString() << 0;
}

void TstDraftText::graphemeCounts()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    const QStringList pieces = graphemes(text);
    QCOMPARE(pieces.size(), count);
    // The pieces joined again must give the input back, so splitting may neither drop nor
    // normalise a character.
    QCOMPARE(pieces.join(QString()), text);
}

void TstDraftText::shortening_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("cut");
    const QString ellipsis = QString(QChar(0x2026));
    const QString word(100, QLatin1Char('a'));
    QTest::newRow("exactly n") << "abcde" << 5 << "abcde";
    // The ellipsis counts towards n: four letters and the ellipsis make five.
    QTest::newRow("n + 1") << "abcdef" << 5 << QStringLiteral("abcd") + ellipsis;
    QTest::newRow("long word") << word << 60 << word.left(59) + ellipsis;
    // With n at 17 there is room for 16 characters, "Grace upon grace". The cut still goes back to
    // the last space inside them, although the word there was complete.
    QTest::newRow("at the last space") << "Grace upon grace again" << 17 << QStringLiteral("Grace upon") + ellipsis;
    // The nine characters that fit are "Hi wonder". Going back to the space would leave just "Hi",
    // so the word is cut in the middle instead.
    QTest::newRow("space in the first half") << "Hi wonderfulness" << 10 << QStringLiteral("Hi wonder") + ellipsis;
    // Eight characters fit, "Come, th". The cut goes back to the space, and the comma left at the
    // end is dropped before the ellipsis is added.
    QTest::newRow("comma before the space") << "Come, thou fount" << 9 << QStringLiteral("Come") + ellipsis;
    // Seven graphemes with n at 5: three letters and the whole family fill the four places before
    // the ellipsis. Counting UTF-16 units would break the emoji.
    QTest::newRow("emoji kept whole")
        << QString::fromUtf8("abc👨‍👩‍👧‍👦def") << 5 << QString::fromUtf8("abc👨‍👩‍👧‍👦") + ellipsis;
    // Six code points but five graphemes, so the text fits and stays uncut. One more character in
    // the next row forces a cut, and the accent must stay on its letter.
    QTest::newRow("accent kept whole") << QString::fromUtf8("cafe\u0301s") << 5 << QString::fromUtf8("cafe\u0301s");
    QTest::newRow("accent at the cut") << QString::fromUtf8("cafe\u0301s!") << 5
                                       << QString::fromUtf8("cafe\u0301") + ellipsis;
    // With room for one grapheme, the ellipsis is all that is left.
    QTest::newRow("n of one") << "abc" << 1 << ellipsis;
}

void TstDraftText::shortening()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, cut);
    const QString result = shortenText(text, n);
    QCOMPARE(result, cut);
    QVERIFY(graphemes(result).size() <= n);
}

void TstDraftText::clamping()
{
    DraftFixer fixer;
    QVERIFY(!clampOptionalText(fixer, std::nullopt, 10));
    // Text of spaces and tabs counts as no value, just like a missing one, and neither counts as
    // shortened.
    QVERIFY(!clampOptionalText(fixer, QStringLiteral("   \t "), 10));
    QCOMPARE(fixer.shortenedCount, 0);
    QCOMPARE(clampOptionalText(fixer, QStringLiteral("  a   b\nc "), 10), QStringLiteral("a b c"));
    // Squeezing spaces and line breaks is no shortening, so the count stays at 0 although the text
    // got shorter.
    QCOMPARE(fixer.shortenedCount, 0);
    QCOMPARE(clampText(fixer, QStringLiteral("Grace  upon   grace again"), 17), QStringLiteral("Grace upon\u2026"));
    QCOMPARE(fixer.shortenedCount, 1);
    // For blank text clampText gives an empty string where clampOptionalText gives no value.
    QCOMPARE(clampText(fixer, QStringLiteral("  "), 18), QString());
    QCOMPARE(fixer.shortenedCount, 1);
    // Shortening raises the count but adds no notice.
    QVERIFY(fixer.notices.isEmpty());
}

void TstDraftText::chunks()
{
    const QStringList items{"1", "2", "3", "4", "5"};
    QCOMPARE(chunkPoints(items, 2), (QList<QStringList>{{"1", "2"}, {"3", "4"}, {"5"}}));
    QCOMPARE(chunkPoints(items, 5), (QList<QStringList>{items}));
    // No items give no chunks, not a single empty one.
    QVERIFY(chunkPoints({}, 4).isEmpty());
}

void TstDraftText::comparisonKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("punctuation") << "Amazing Grace!" << "amazing grace";
    QTest::newRow("spacing") << "  amazing   grace " << "amazing grace";
    QTest::newRow("capitals") << "AMAZING GRACE" << "amazing grace";
    // Tone marks and the dots below letters are dropped, so words typed with and without them
    // compare equal.
    QTest::newRow("accents") << QString::fromUtf8("Ẹ̀yin Olúwa, ọba") << "eyin oluwa oba";
    // Punctuation inside a word acts as a space, so one word becomes three parts here.
    QTest::newRow("apostrophe splits") << "Heav'n's" << "heav n s";
    QTest::newRow("digits") << "Verse 2:" << "verse 2";
    QTest::newRow("only punctuation") << "... !!" << "";
}

void TstDraftText::comparisonKeys()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(comparisonKey(text), key);
}

void TstDraftText::references_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reference");
    QTest::newRow("verse") << "John 3:16" << "John 3:16";
    // The reference is picked out of the surrounding words; the point becomes a colon and the
    // spaces around the dash go.
    QTest::newRow("range with a point") << "see Romans 8.28 - 30" << "Romans 8:28-30";
    QTest::newRow("no verse") << "Psalm 23" << "";
    // "John" is also a book name, but without chapter and verse numbers it is no reference. The
    // next row is the reverse: numbers shaped like chapter and verse with no book before them.
    QTest::newRow("a person") << "Pastor John Okafor" << "";
    QTest::newRow("numbers without a book") << "Service at 10:30" << "";
}

void TstDraftText::references()
{
    QFETCH(QString, text);
    QFETCH(QString, reference);
    const std::optional<QString> found = normaliseReference(text);
    // An empty string in the table stands for "no reference found".
    QCOMPARE(found.value_or(QString()), reference);
    QVERIFY(!normaliseReference(std::nullopt));
}

void TstDraftText::colours()
{
    DraftFixer fixer;
    // Colour names are not read. The fallback is used, and a notice keeps the text that could not
    // be read.
    const RgbF navy = colourOrDefault(fixer, QStringLiteral("navy"), QStringLiteral("#102030"));
    QCOMPARE(hexColour(navy), QStringLiteral("#102030"));
    QCOMPARE(fixer.notices.size(), 1);
    QCOMPARE(fixer.notices[0].kind, int(DraftNotice::ColourUnreadable));
    QCOMPARE(fixer.notices[0].text, QStringLiteral("navy"));

    // Each digit of the short form is doubled, so "abc" gives AA, BB and CC. The spaces around it
    // are ignored and no notice is added, which is why the count below is still 1.
    QCOMPARE(hexColour(colourOrDefault(fixer, QStringLiteral(" #abc "), QStringLiteral("#000000"))),
             QStringLiteral("#AABBCC"));
    QCOMPARE(fixer.notices.size(), 1);
    colourOrDefault(fixer, QString(30, QLatin1Char('x')), QStringLiteral("#000000"));
    // A notice holds at most the first 20 characters of an unreadable colour; 30 were given.
    QCOMPARE(fixer.notices.last().text.size(), 20);
    QVERIFY(!parseHexColour(QStringLiteral("#12345G")));
    QVERIFY(!parseHexColour(QStringLiteral("##123456")));
}

void TstDraftText::fonts()
{
    const QStringList fonts{"Inter", "Lora", "Open Sans"};
    // Case and outer spaces are ignored, and the result is spelled as in the list.
    QCOMPARE(matchFont(fonts, QStringLiteral("  open sans ")), QStringLiteral("Open Sans"));
    QVERIFY(!matchFont(fonts, QStringLiteral("Comic Sans")));

    DraftFixer fixer;
    // A font that differs just in case and outer spaces is the same font, so there is nothing to
    // report.
    noteFontReplaced(fixer, QStringLiteral(" inter "), QStringLiteral("Inter"));
    QVERIFY(fixer.notices.isEmpty());
    noteFontReplaced(fixer, QString(80, QLatin1Char('f')), QStringLiteral("Inter"));
    QCOMPARE(fixer.notices.size(), 1);
    QCOMPARE(fixer.notices[0].kind, int(DraftNotice::FontReplaced));
    // The notice cuts the 80-character font name to 64.
    QCOMPARE(fixer.notices[0].text.size(), 64);
    QCOMPARE(fixer.notices[0].to, QStringLiteral("Inter"));
}

void TstDraftText::blankAndLyrics()
{
    // An empty list counts as all blank.
    QVERIFY(allBlank(QStringList{}));
    QVERIFY(allBlank(QStringList{" ", "\t"}));
    QVERIFY(!allBlank(QStringList{" ", "a"}));

    DraftPayload::Slide lyrics;
    lyrics.layout = QStringLiteral("Lyrics");
    DraftPayload::Slide spaced;
    // The layout name is not trimmed: a leading space is enough to make it no match. In the list
    // of two, the search has to go past this slide to the second.
    spaced.layout = QStringLiteral(" lyrics");
    QVERIFY(hasLyricsLayout(QList<DraftPayload::Slide>{spaced, lyrics}));
    QVERIFY(!hasLyricsLayout(QList<DraftPayload::Slide>{spaced}));
    QVERIFY(!hasLyricsLayout(QList<DraftPayload::Slide>{}));

    // When the last verse equals the first, one number is written: 16 to 16 gives "3:16", and 16
    // to 18 gives "3:16-18". Without verses the chapter stands alone.
    BibleReference range{QStringLiteral("John"), 3, 16, 16};
    QCOMPARE(referenceText(range), QStringLiteral("John 3:16"));
    range.endVerse = 18;
    QCOMPARE(referenceText(range), QStringLiteral("John 3:16-18"));
    QCOMPARE(referenceText(BibleReference{QStringLiteral("Psalms"), 23, {}, {}}), QStringLiteral("Psalms 23"));
}

QTEST_GUILESS_MAIN(TstDraftText)
#include "tst_drafttext.moc"
