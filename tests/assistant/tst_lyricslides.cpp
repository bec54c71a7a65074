// Pasted lyrics made into a song draft without the model.

#include "assistant/lyricslides.h"

#include <QTest>

using namespace qiv::askqiv;

namespace {

// "Label: n" per slide, in order.
QStringList shape(const Draft &draft)
{
    QStringList out;
    // A slide without a section gives an empty label in place of a failure, so the mismatch shows
    // in the compared lists.
    for (const Draft::Slide &slide : draft.slides)
        out << QStringLiteral("%1: %2").arg(slide.section.value_or(QString())).arg(slide.lines.size());
    return out;
}

// Nine lines leave a remainder at both four and two per slide: 4 + 4 + 1 and 2 + 2 + 2 + 2 + 1.
// Single line breaks keep them one block, so the slides all belong to Verse 1.
const QString nineLines = QStringLiteral("a1\na2\na3\na4\na5\na6\na7\na8\na9");

} // namespace

class TstLyricSlides : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void slides_data();
    void slides();
    void titles_data();
    void titles();
    void linesPerSlide_data();
    void linesPerSlide();
    void draftShape();
};

void TstLyricSlides::slides_data()
{
    QTest::addColumn<QString>("paste");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QStringList>("expected");
    // Each slide cut from a long verse repeats the verse's label. An empty request leaves the
    // default of four lines.
    QTest::newRow("default four") << nineLines << "" << QStringList{"Verse 1: 4", "Verse 1: 4", "Verse 1: 1"};
    QTest::newRow("2 lines per slide") << nineLines << "Make it 2 lines per slide"
                                       << QStringList{"Verse 1: 2", "Verse 1: 2", "Verse 1: 2", "Verse 1: 2",
                                                      "Verse 1: 1"};
    // Nine copies of the same entry, one for each line.
    QTest::newRow("1 line each slide") << nineLines << "1 line each slide" << QStringList(9, "Verse 1: 1");
    // More than four lines are not allowed, so 10 gives the same slides as the default.
    QTest::newRow("10 is cut to 4") << nineLines << "10 lines per slide"
                                    << QStringList{"Verse 1: 4", "Verse 1: 4", "Verse 1: 1"};
    // Zero is treated as if no number had been asked for, so the slides cannot end up empty.
    QTest::newRow("0 is the default") << nineLines << "0 lines per slide"
                                      << QStringList{"Verse 1: 4", "Verse 1: 4", "Verse 1: 1"};
    // "Title line" stands alone at the top and becomes the title, so the first slide starts at
    // "One". The block that comes twice is the chorus, and "Three" goes on as Verse 2.
    QTest::newRow("windows line ends, repeated chorus")
            << "Title line\r\n\r\nOne\r\nTwo\r\n\r\nSing it\r\nLoud\r\n\r\nThree\r\n\r\nSing it\r\nLoud" << ""
            << QStringList{"Verse 1: 2", "Chorus: 2", "Verse 2: 1", "Chorus: 2"};
    // "Bee" has no heading and follows Verse 1, so it becomes Verse 2. The line of spaces between
    // C and D neither splits the chorus nor counts as a line on the slide.
    QTest::newRow("headings and blank inner lines")
            << "[Verse 1]\nA\n\nBee\n\nCHORUS (x2)\nC\n   \nD" << ""
            << QStringList{"Verse 1: 1", "Verse 2: 1", "Chorus: 2"};
    QTest::newRow("only blank lines") << "\n\n   \n\n" << "" << QStringList{};
    // A heading with nothing to sing under it gives no draft, the same as an empty paste.
    QTest::newRow("only a heading") << "Chorus:" << "" << QStringList{};
}

void TstLyricSlides::slides()
{
    QFETCH(QString, paste);
    QFETCH(QString, request);
    QFETCH(QStringList, expected);
    const std::optional<Draft> draft = lyricsToSlides(paste, linesPerSlideRequest(request));
    // An empty list in the table means that no draft comes back at all, not a draft without
    // slides. The early return keeps shape() from reading a missing draft.
    if (expected.isEmpty()) {
        QVERIFY(!draft);
        return;
    }
    QVERIFY(draft);
    QCOMPARE(shape(*draft), expected);
}

void TstLyricSlides::titles_data()
{
    QTest::addColumn<QString>("paste");
    QTest::addColumn<QString>("title");
    // A single line on its own at the top is taken as the title.
    QTest::newRow("first paragraph one line") << "Morning Light\n\nWake up\nand sing" << "Morning Light";
    QTest::newRow("title also in the words") << "Morning Light\n\nMorning light\nis here" << "Morning Light";
    // The heading is passed over, and the first line that is sung gives the title.
    QTest::newRow("heading is no title") << "Chorus\n\nWake up\nand sing" << "Wake up";
    QTest::newRow("two-line head") << "Wake up\nand sing\n\nAgain" << "Wake up";
    // The title is cut to 60 characters with no ellipsis.
    QTest::newRow("cut to 60") << QString(70, QLatin1Char('x')) + "\n\nWords" << QString(60, QLatin1Char('x'));
}

void TstLyricSlides::titles()
{
    QFETCH(QString, paste);
    QFETCH(QString, title);
    const std::optional<Draft> draft = lyricsToSlides(paste, std::nullopt);
    QVERIFY(draft);
    QCOMPARE(draft->title.value_or(QString()), title);
    // The title line is not sung: it leaves the lyrics when it was taken as the title.
    if (paste.startsWith(QLatin1String("Morning Light\n\nWake")))
        QCOMPARE(draft->slides.first().lines.first(), QStringLiteral("Wake up"));
    // Here the words repeat the title, in other capitals, and the title line stays in the lyrics.
    // The first slide therefore starts with it, spelled as in the top line.
    if (paste.contains(QLatin1String("Morning light\nis")))
        QCOMPARE(draft->slides.first().lines.first(), QStringLiteral("Morning Light"));
}

void TstLyricSlides::linesPerSlide_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("lines");
    QTest::newRow("per") << "2 lines per slide" << 2;
    QTest::newRow("a, any case") << "Turn these into slides, 3 LINES A SLIDE" << 3;
    QTest::newRow("each, singular") << "1 line each slide" << 1;
    // In this table -1 stands for "no number found", the value that the test puts in place of an
    // empty result.
    QTest::newRow("zero") << "0 lines per slide" << -1;
    // The number does not fit in a 32-bit int. It counts as no request and must not wrap round to
    // some small number of lines.
    QTest::newRow("too large") << "99999999999 lines per slide" << -1;
    QTest::newRow("none") << "short slides please" << -1;
}

void TstLyricSlides::linesPerSlide()
{
    QFETCH(QString, request);
    QFETCH(int, lines);
    QCOMPARE(linesPerSlideRequest(request).value_or(-1), lines);
}

void TstLyricSlides::draftShape()
{
    // The first block has two lines, so none of it is taken away as a title line and both lines
    // stay on the slide.
    const std::optional<Draft> draft = lyricsToSlides(QStringLiteral("Wake up\nla la"), std::nullopt);
    QVERIFY(draft);
    QCOMPARE(draft->kind, Mode::Song);
    QCOMPARE(draft->art, Art::Photo);
    // Made without the model, the draft leaves the theme unset and has no notices to show.
    QVERIFY(!draft->theme);
    QVERIFY(draft->notices.isEmpty());
    QCOMPARE(draft->slides.size(), 1);
    QCOMPARE(draft->slides.first().layout, Layout::Lyrics);
    QCOMPARE(draft->slides.first().section, QStringLiteral("Verse 1"));
    QCOMPARE(draft->slides.first().lines, (QStringList{"Wake up", "la la"}));
}

QTEST_GUILESS_MAIN(TstLyricSlides)
#include "tst_lyricslides.moc"
