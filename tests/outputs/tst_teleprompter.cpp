// The stage teleprompter: prompter lines and word states, the current line, the eased scroll
// and what the painted object shows.

#include "outputs/teleprompter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace qiv;

namespace {

// The script is shared and const because a view holds it by shared pointer; one script can serve
// several paints.
std::shared_ptr<const follow::Script> script(const QString &text)
{
    return std::make_shared<const follow::Script>(follow::buildScript(text));
}

// The default size of 40 fixes the geometry used below: a line is 1.28 * 40 = 51.2 px high and the
// text starts 0.9 * 40 = 36 px from the left.
StageObject prompterObject(double fontSize = 40)
{
    StageObject object;
    object.id = QStringLiteral("prompter");
    object.type = StageObjectType::linkedText;
    object.source = StageObjectSource::current_slide;
    object.teleprompter = true;
    object.fontSize = fontSize;
    object.fontColor = QColor(255, 255, 255);
    return object;
}

// Painting goes onto plain black, so any brightness found later was put there by the prompter.
// Without an ease the text is drawn in its place at once, with no scroll.
QImage paint(const StageObject &object, const follow::TeleprompterView &view,
             const QSize &size = QSize(800, 600), ScrollEase *ease = nullptr, qint64 now = 0)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    paintTeleprompter(&painter, QRectF(QPointF(0, 0), size), 1.0, object, view, ease, now);
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

struct Ink
{
    // The brightest pixel is kept, not an average, because glyph edges are blended and most of an
    // area is background.
    int maxGray = 0;
    bool accent = false; // a clearly red pixel
};

Ink inkIn(const QImage &image, const QRect &area)
{
    Ink ink;
    // Clipping keeps pixel() inside the image. An area wholly outside gives an empty rectangle,
    // the loops do not run, and the result is no ink.
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            ink.maxGray = std::max(ink.maxGray, qGray(p));
            if (qRed(p) > 200 && qGreen(p) < 120 && qBlue(p) < 130)
                ink.accent = true;
        }
    }
    return ink;
}

// Writes a line as text:firstIndex/count per word, with a trailing b for a bracketed one and the
// label in front, such as "Host| Hello:0/1 there:1/1". The expected rows use this form.
QString describe(const TeleprompterLine &line)
{
    QStringList words;
    for (const TeleprompterWord &w : line.words)
        words.append(QStringLiteral("%1:%2/%3%4")
                             .arg(w.text)
                             .arg(w.firstWordIndex)
                             .arg(w.spokenCount)
                             .arg(w.bracketed ? QStringLiteral("b") : QString()));
    return (line.label ? *line.label + QStringLiteral("| ") : QString()) + words.join(QLatin1Char(' '));
}

} // namespace

// The first tests check layout, line lookup, word states and easing as plain values; the later
// ones paint into an image and look at pixels.
class TestTeleprompter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutLines_data();
    void layoutLines();
    void lineAt_data();
    void lineAt();
    void wordStates_data();
    void wordStates();
    void easeValues();
    void paintedWordStates_data();
    void paintedWordStates();
    void readingMarkerAndMirroring();
    void narrowObjectKeepsTwelveCharacters();
    void scrollRestartsMidway();
};

void TestTeleprompter::layoutLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");
    // A direction counts no spoken words. It carries the index of the next one, so [pause] and
    // everyone both show 2.
    QTest::newRow("direction between words")
            << QStringLiteral("Good morning [pause] everyone") << 80
            << QStringList{"Good:0/1 morning:1/1 [pause]:2/0b everyone:2/1"};
    // Each token from the opening to the closing bracket is marked and the index stands still at 1
    // until please.
    QTest::newRow("bracket over four tokens")
            << QStringLiteral("Now [turn to the screen] please") << 80
            << QStringList{"Now:0/1 [turn:1/0b to:1/0b the:1/0b screen]:1/0b please:1/1"};
    // "aaaa bbbb" takes 9 characters, and a third word would make 14, over the 12 allowed. Indexes
    // run on across lines and blocks.
    QTest::newRow("broken at the width")
            << QStringLiteral("aaaa bbbb cccc dddd\n\néé") << 12
            << QStringList{"aaaa:0/1 bbbb:1/1", "cccc:2/1 dddd:3/1", "éé:4/1"};
    // A word longer than the width is kept whole: 15 characters stand on a line meant for 5.
    QTest::newRow("a long word on its own line")
            << QStringLiteral("a extraordinarily b") << 5
            << QStringList{"a:0/1", "extraordinarily:1/1", "b:2/1"};
    // A label with no text still gets its line, with an empty word list.
    QTest::newRow("labelled block without text")
            << QStringLiteral("Pastor:\n\nHost: Hello there") << 40
            << QStringList{"Pastor| ", "Host| Hello:0/1 there:1/1"};
    // "aa bb cc" alone is 8 characters and would fit in 13; the label forces the break after aa.
    // The next line has no label and gets the full width.
    QTest::newRow("label takes room") << QStringLiteral("Pastor: aa bb cc\n\nplain") << 13
                                      << QStringList{"Pastor| aa:0/1", "bb:1/1 cc:2/1", "plain:3/1"};
    // One token can hold several spoken words: well-known covers 0 and 1, so truth starts at 2.
    QTest::newRow("hyphenated token") << QStringLiteral("well-known truth") << 40
                                      << QStringList{"well-known:0/2 truth:2/1"};
}

void TestTeleprompter::layoutLines()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    const auto s = script(text);
    const QList<TeleprompterLine> laid = layoutTeleprompterLines(*s, width);
    QStringList described;
    for (qsizetype i = 0; i < laid.size(); ++i) {
        // The stored index must equal the place in the list, since teleprompterLineAt() answers
        // with such a number.
        QCOMPARE(laid.at(i).lineIndex, int(i));
        described.append(describe(laid.at(i)));
    }
    QCOMPARE(described, lines);
    // The words counted agree with the script's own.
    const TeleprompterLine &last = laid.last();
    // After the loop this holds the end of the last word, its first index plus its count, which
    // must equal the script's total. The comparison above has already stopped a row with no lines,
    // so last() has something to return.
    int counted = 0;
    for (const TeleprompterWord &w : last.words)
        counted = w.firstWordIndex + w.spokenCount;
    if (!last.words.isEmpty())
        QCOMPARE(counted, s->wordCount());
}

void TestTeleprompter::lineAt_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<int>("line");
    // A position is the index of the last word read, so -1 means that nothing has been read yet.
    QTest::newRow("before the first word") << -1.0 << 0;
    QTest::newRow("fraction") << 0.5 << 0;
    QTest::newRow("last word of line 0 read") << 1.0 << 1;
    QTest::newRow("skips the direction line") << 3.0 << 3;
    QTest::newRow("past the end") << 40.0 << 3;
}

void TestTeleprompter::lineAt()
{
    QFETCH(double, position);
    QFETCH(int, line);
    // Lines: "aaaa bbbb" (0, 1), "cccc dddd" (2, 3), "[pause]", "eeee" (4).
    const auto s = script(QStringLiteral("aaaa bbbb cccc dddd\n\n[pause]\n\neeee"));
    const QList<TeleprompterLine> lines = layoutTeleprompterLines(*s, 12);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(teleprompterLineAt(lines, position), line);
}

void TestTeleprompter::wordStates_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("bracketed");
    QTest::addColumn<double>("position");
    QTest::addColumn<int>("state");
    // The test word starts at index 2, so with a count of 1 it is spoken once the position reaches
    // 2.
    QTest::newRow("spoken") << 1 << false << 2.0 << int(spokenWord);
    QTest::newRow("current") << 1 << false << 1.0 << int(currentWord);
    // Only whole words count as read: 1.7 still means word 1 is the last one, so word 2 is
    // current.
    QTest::newRow("current, fraction") << 1 << false << 1.7 << int(currentWord);
    QTest::newRow("ahead") << 1 << false << 0.5 << int(aheadWord);
    // The token covers words 2 and 3. With only 2 read it stays current until the position reaches
    // 3.
    QTest::newRow("two words, half read") << 2 << false << 2.0 << int(currentWord);
    // With nothing to speak a token stays ahead however far the position runs; a bracketed one is
    // a direction at any position.
    QTest::newRow("no spoken words") << 0 << false << 9.0 << int(aheadWord);
    QTest::newRow("direction") << 0 << true << 9.0 << int(directionWord);
}

void TestTeleprompter::wordStates()
{
    QFETCH(int, count);
    QFETCH(bool, bracketed);
    QFETCH(double, position);
    QFETCH(int, state);
    const TeleprompterWord word{QStringLiteral("word"), 2, count, bracketed};
    QCOMPARE(teleprompterWordState(word, position), state);
}

void TestTeleprompter::easeValues()
{
    // The values are from, to, start time and active. A start of -1 means no scroll is running, so
    // the target comes back whatever the time.
    ScrollEase ease{10, 30, -1, true};
    QCOMPARE(ease.valueAt(5000), 30.0);
    ease.startMs = 1000;
    // A time before the start is held at the starting value, just as a late one is held at the
    // target.
    QCOMPARE(ease.valueAt(900), 10.0);
    QCOMPARE(ease.valueAt(1000), 10.0);
    // The scroll lasts 450 ms, so 225 ms in is the middle, and the value is half-way between 10
    // and 30.
    QCOMPARE(ease.valueAt(1225), 20.0);
    QCOMPARE(ease.valueAt(1450), 30.0);
    QCOMPARE(ease.valueAt(2000), 30.0);
}

void TestTeleprompter::paintedWordStates_data()
{
    QTest::addColumn<bool>("live");
    QTest::newRow("following") << true;
    QTest::newRow("slide start") << false;
}

void TestTeleprompter::paintedWordStates()
{
    QFETCH(bool, live);
    const StageObject object = prompterObject();
    // Position 0 means Good has been read, morning is current and everyone is ahead: one word for
    // each state.
    const follow::TeleprompterView view{script(QStringLiteral("Good morning everyone")), 0.0, live};
    const QImage image = paint(object, view);

    // Regions of the three words on the current line, measured as the painter measures.
    QFont font(QStringLiteral("Geist"));
    font.setPixelSize(40);
    font.setWeight(QFont::Medium);
    const QFontMetricsF metrics(font);
    const double h = 1.28 * 40;
    // The reading line is centred 30 % down: 180 - 25.6 = 154.4, so the search starts at 154.
    const int top = int(0.3 * 600 - 0.5 * h);
    double x = 0.9 * 40;
    QList<QRect> regions;
    // The later words include their leading space, so adding the advances gives the place where
    // each word begins.
    for (const QString &shown :
         {QStringLiteral("Good"), QStringLiteral(" morning"), QStringLiteral(" everyone")}) {
        const double advance = metrics.horizontalAdvance(shown);
        // Two pixels are trimmed from each side so that the blended edge of a neighbouring word is
        // not counted.
        regions.append(QRect(int(x) + 2, top, int(advance) - 4, int(h)));
        x += advance;
    }
    const Ink spoken = inkIn(image, regions.at(0));
    // A spoken word is dimmed but not hidden, so its brightness needs a lower as well as an upper
    // bound.
    QVERIFY(spoken.maxGray > 30);
    QVERIFY2(spoken.maxGray < 100, qPrintable(QString::number(spoken.maxGray)));
    const Ink current = inkIn(image, regions.at(1));
    // The current word turns red only while following. At a slide start it is drawn bright, like
    // the words ahead.
    QCOMPARE(current.accent, live);
    if (!live)
        QVERIFY(current.maxGray > 200);
    const Ink ahead = inkIn(image, regions.at(2));
    QVERIFY(ahead.maxGray > 200);
    QVERIFY(!ahead.accent);
}

void TestTeleprompter::readingMarkerAndMirroring()
{
    StageObject object = prompterObject();
    const follow::TeleprompterView view{script(QStringLiteral("Good morning everyone")), -1.0, false};
    QImage image = paint(object, view);
    // The marker: #C70F2E at 0.6 over black, 30 % down, just inside the left margin.
    const QRgb marker = image.pixel(14, 180);
    // The expected red is 0.6 * 199 = 119.4; the tolerance of 3 allows for rounding in the
    // blending.
    QVERIFY(std::abs(qRed(marker) - 119) <= 3 && qGreen(marker) < 20 && qBlue(marker) < 40);
    // 60 px above and below the reading line the margin is black, so the marker is a short mark
    // and not a full-height bar.
    QCOMPARE(qGray(image.pixel(14, 120)), 0);
    QCOMPARE(qGray(image.pixel(14, 240)), 0);
    QVERIFY(inkIn(image, QRect(30, 150, 200, 60)).maxGray > 200);

    object.mirrored = true;
    image = paint(object, view);
    // Mirroring maps x to 799 - x, so the marker at 14 moves to 785. The text area from 30 to 229
    // likewise moves to 570 to 769.
    QVERIFY(std::abs(qRed(image.pixel(800 - 15, 180)) - 119) <= 3);
    QCOMPARE(qGray(image.pixel(14, 180)), 0);
    QVERIFY(inkIn(image, QRect(570, 150, 200, 60)).maxGray > 200);
    QCOMPARE(inkIn(image, QRect(30, 150, 200, 60)).maxGray, 0);

    // Without a script, or into an empty rectangle, nothing is painted.
    image = paint(object, follow::TeleprompterView{});
    QCOMPARE(inkIn(image, image.rect()).maxGray, 0);
}

void TestTeleprompter::narrowObjectKeepsTwelveCharacters()
{
    // 100 px at 40 px type gives room for 11 characters: the minimum of 12 keeps the two
    // five-letter words on one line, so nothing is painted where a second line would be.
    const StageObject object = prompterObject(40);
    const follow::TeleprompterView view{script(QStringLiteral("aaaaa bbbbb")), -1.0, false};
    const QImage image = paint(object, view, QSize(100, 400));
    const double h = 1.28 * 40;
    const int firstTop = int(0.3 * 400 - 0.5 * h);
    QVERIFY(inkIn(image, QRect(36, firstTop, 64, int(h))).maxGray > 200);
    // The first line fills 94 to 144, and this band runs from 147 to 193, just below it.
    QCOMPARE(inkIn(image, QRect(20, firstTop + int(h) + 2, 80, int(h) - 4)).maxGray, 0);
    // The control for the check above: at 11 columns the same words do break in two, so only the
    // minimum of 12 keeps them together.
    QCOMPARE(layoutTeleprompterLines(*view.script, 11).size(), 2);
}

void TestTeleprompter::scrollRestartsMidway()
{
    const StageObject object = prompterObject(40);
    // One block per line: line k holds words 2k and 2k + 1.
    const auto s = script(QStringLiteral("aa bb\n\ncc dd\n\nee ff\n\ngg hh\n\nii jj"));
    const double h = 1.28 * 40;
    // Each block adds its line height and a gap: 51.2 + 24 = 75.2 px from one line to the next.
    const double step = h + 0.6 * 40;
    const auto target = [&](int line) { return 0.3 * 600 - line * step - 0.5 * h; };

    // One ease is passed to each paint in turn; it carries the scroll from frame to frame.
    ScrollEase ease;
    paint(object, {s, -1.0, true}, QSize(800, 600), &ease, 1000);
    QVERIFY(ease.active);
    QVERIFY(!ease.running());
    QCOMPARE(ease.to, target(0));

    // Onto line 2: a 450 ms scroll from where the text stands.
    paint(object, {s, 3.0, true}, QSize(800, 600), &ease, 2000);
    QCOMPARE(ease.from, target(0));
    QCOMPARE(ease.to, target(2));
    QCOMPARE(ease.startMs, qint64(2000));

    // Half-way through, onto line 4: the scroll starts again from the point reached.
    const double midway = ease.valueAt(2225);
    // Half of 450 ms has passed, so the text stands at (154.4 + 4) / 2 = 79.2. The value is taken
    // before the next paint, which overwrites the ease.
    QCOMPARE(midway, (target(0) + target(2)) / 2);
    const QImage during = paint(object, {s, 7.0, true}, QSize(800, 600), &ease, 2225);
    QCOMPARE(ease.from, midway);
    QCOMPARE(ease.to, target(4));
    QCOMPARE(ease.startMs, qint64(2225));
    // The reading line is between lines: no text on it yet.
    QVERIFY(ease.valueAt(2225) > target(4));

    // Over after 450 ms: settled on line 4.
    const QImage settled = paint(object, {s, 7.0, true}, QSize(800, 600), &ease, 2700);
    // 475 ms have passed since the restart at 2225. Counted from that moment, not from 2000, the
    // scroll has just ended.
    QVERIFY(!ease.running());
    QCOMPARE(ease.valueAt(2700), target(4));
    QVERIFY(inkIn(settled, QRect(36, int(0.3 * 600 - 0.5 * h), 200, int(h))).maxGray > 60);
    QVERIFY(during != settled);
}

QTEST_MAIN(TestTeleprompter)
#include "tst_teleprompter.moc"
