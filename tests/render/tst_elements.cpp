/*
 * Paints single placed objects onto a transparent 1920 x 1080 image and checks the bounds, alpha
 * and colour of the pixels that come out. Small builders make a shape, a text or an animated text;
 * paint() hands one to paintElement with a transform, a phase and an origin, and the test slots
 * measure the image. Other checks skip the painter and ask objectShapePath, objectFont and
 * measureObjectText directly. The built-in fonts have to be registered before the text slots run,
 * which initTestCase sees to.
 */
#include "rendertest.h"

#include "render/elementpainter.h"
#include "resources/builtinfonts.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <QtTest>

using namespace qiv;
using namespace Qt::StringLiterals;

namespace {

// Progress equals elapsed time with this curve, so riseAndFade can expect exactly half the rise
// and half the alpha at half the duration.
constexpr Easing linear{0, 0, 1, 1};

// The rect is in fractions of the canvas: {0.1, 0.1, 0.2, 0.2} covers 384 x 216 px from (192,
// 108). The fill is opaque white, so a pixel's alpha alone tells how much of it the shape covers.
PlacedObject shapeAt(const QRectF &rect, const QString &path = u"rect"_s)
{
    PlacedObject placed;
    placed.object.kind = ThemeObjectKind::shape;
    placed.object.fillColor = Qt::white;
    placed.object.shapePath = path;
    placed.rect = rect;
    return placed;
}

// The words go into placed.text, which is what gets painted, and not into object.text. The font
// size of 60 px is part of the numbers that wordUnits and riseAndFade expect.
PlacedObject textAt(const QString &text, const QRectF &rect = {0.1, 0.1, 0.8, 0.5})
{
    PlacedObject placed;
    placed.object.kind = ThemeObjectKind::text;
    placed.object.fontSize = 60;
    placed.object.alignment = TextAlignment::leading;
    placed.text = text;
    placed.rect = rect;
    return placed;
}

// The image starts out transparent, so whatever alpha it holds afterwards came from paintElement.
// The origin is in canvas fractions too; it matters to an object whose motion asks for the group
// origin, while the other shapes scale and turn about their own centre.
QImage paint(const PlacedObject &placed, const MotionTransform &transform = {},
             const MotionPhase &phase = {}, QPointF origin = {0.5, 0.5})
{
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintElement(painter, placed, transform, phase, origin);
    return image;
}

// Measures how soft an edge is: pixels that are neither clear nor opaque are counted, so a wider
// blur gives a larger number.
int partialAlpha(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(image.pixel(x, y));
            count += a > 0 && a < 255 ? 1 : 0;
        }
    }
    return count;
}

// An entering word or character animation where unit i appears at i seconds.
PlacedObject animated(const QString &text, TextAnimation::Unit unit)
{
    PlacedObject placed = textAt(text);
    TextAnimation animation;
    animation.unit = unit;
    // Without a duration a unit is either absent or complete, so the tests sample halfway between
    // two steps: at 1.5 s units 0 and 1 are there and unit 2 is not.
    animation.duration = 0;
    animation.stagger = 1;
    animation.delay = 0;
    animation.easing = linear;
    ObjectMotion motion;
    motion.text = animation;
    placed.object.motion = motion;
    return placed;
}

const MotionPhase entering{MotionPhase::Kind::entering, 0};

MotionPhase enteringAt(double seconds)
{
    return {MotionPhase::Kind::entering, seconds};
}

} // namespace

class TestElements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this slot first and skips the others when it fails, so no text is measured or
    // painted with a substitute font.
    void initTestCase() { QVERIFY(registerBuiltInFonts().contains(u"Geist"_s)); }

    // Recording into a QPicture shows whether a command was issued at all. Pixels could not prove
    // it, since an opacity of 0.001 gives an alpha of about 0.26 out of 255, which would round to
    // nothing anyway.
    void opacityThreshold()
    {
        auto recorded = [](double opacity) {
            QPicture picture;
            QPainter painter(&picture);
            MotionTransform transform;
            transform.opacity = opacity;
            paintElement(painter, shapeAt({0.1, 0.1, 0.2, 0.2}), transform, {}, {});
            painter.end();
            return picture.size();
        };
        QPicture empty;
        // A painter opens and closes the empty picture as well, so whatever a bare recording costs
        // is contained in both sizes.
        QPainter(&empty).end();
        QCOMPARE(recorded(0.001), empty.size());
        QVERIFY(recorded(0.002) > empty.size());
    }

    void transforms_data()
    {
        QTest::addColumn<MotionTransform>("transform");
        QTest::addColumn<QRect>("bounds");
        const QRect place(192, 108, 384, 216); // (0.1, 0.1, 0.2, 0.2)
        MotionTransform offset;
        // The two moves have different units. offsetX is a fraction of the canvas, 0.1 x 1920 =
        // 192 px, and shiftY a fraction of the object's own height, 0.5 x 216 = 108 px.
        offset.offsetX = 0.1;
        offset.shiftY = 0.5;
        QTest::newRow("offset and shift") << offset << place.translated(192, 108);
        MotionTransform scaled;
        // The centre stays at x = 384 and the width halves to 192, so the left edge lands at 384 -
        // 96 = 288.
        scaled.scaleX = 0.5;
        QTest::newRow("scale about the centre") << scaled << QRect(288, 108, 192, 216);
        MotionTransform masked;
        // Masks are fractions of the object: the left one hides 192 of 384 px, the bottom one 54
        // of 216 px, and what remains does not move.
        masked.maskLeft = 0.5;
        masked.maskBottom = 0.25;
        QTest::newRow("masks") << masked << QRect(384, 108, 192, 162);
        MotionTransform turned;
        // Turning about the centre (384, 216) swaps width and height, so the left edge is 384 -
        // 108 = 276 and the top 216 - 192 = 24.
        turned.rotation = 90;
        QTest::newRow("rotation") << turned << QRect(276, 24, 216, 384);
    }
    void transforms()
    {
        QFETCH(MotionTransform, transform);
        QFETCH(QRect, bounds);
        const QRect ink = test::inkBounds(paint(shapeAt({0.1, 0.1, 0.2, 0.2}), transform),
                                          Qt::transparent, 127);
        // Antialiasing may put an edge one pixel off; with two edges a width or height can differ
        // by two.
        QVERIFY2(std::abs(ink.left() - bounds.left()) <= 1
                         && std::abs(ink.top() - bounds.top()) <= 1
                         && std::abs(ink.width() - bounds.width()) <= 2
                         && std::abs(ink.height() - bounds.height()) <= 2,
                 qPrintable(u"%1,%2 %3x%4"_s.arg(ink.left())
                                    .arg(ink.top())
                                    .arg(ink.width())
                                    .arg(ink.height())));
    }

    void degenerate()
    {
        MotionTransform closed;
        // The two masks add up to the whole width, so nothing is left between them and nothing may
        // be painted.
        closed.maskLeft = 0.6;
        closed.maskRight = 0.4;
        QCOMPARE(test::alphaCount(paint(shapeAt({0.1, 0.1, 0.2, 0.2}), closed)), 0);
        MotionTransform flat;
        flat.scaleX = 0;
        QVERIFY(test::alphaCount(paint(shapeAt({0.1, 0.1, 0.2, 0.2}), flat), {}, 100) == 0);
        PlacedObject bright = shapeAt({0.1, 0.1, 0.2, 0.2});
        // Opacity is held to the range 0 to 1: 1.5 paints like 1 at the shape's centre, and -1
        // paints nothing.
        bright.object.opacity = 1.5;
        QCOMPARE(qAlpha(paint(bright).pixel(384, 216)), 255);
        bright.object.opacity = -1;
        QCOMPARE(test::alphaCount(paint(bright)), 0);
    }

    void groupOrigin()
    {
        PlacedObject placed = shapeAt({0.5, 0.5, 0.2, 0.2});
        ObjectMotion motion;
        // The shape starts at (960, 540) with 384 x 216 px, so halving it about (0, 0) halves
        // position and size alike. About its own centre it would land at (1056, 594) instead.
        motion.origin = ObjectMotion::Origin::group;
        placed.object.motion = motion;
        MotionTransform half;
        half.scaleX = half.scaleY = 0.5;
        // Scaled about the group origin at the canvas's top left corner.
        const QRect ink = test::inkBounds(paint(placed, half, {}, {0, 0}), Qt::transparent, 127);
        QCOMPARE(ink, QRect(480, 270, 192, 108));
    }

    void blur_data()
    {
        QTest::addColumn<double>("blur");
        QTest::addColumn<int>("softness"); // 0 direct, 1 a one-pixel edge, 2 a wide edge
        // A blur of 0.5 has to give the very image of the unblurred shape, while 0.6 must already
        // leave a soft edge.
        QTest::newRow("0.5 paints directly") << 0.5 << 0;
        QTest::newRow("0.6 full resolution") << 0.6 << 1;
        QTest::newRow("8 at half resolution") << 8.0 << 1;
        QTest::newRow("24") << 24.0 << 2;
    }
    void blur()
    {
        QFETCH(double, blur);
        QFETCH(int, softness);
        const PlacedObject placed = shapeAt({0.1, 0.1, 0.2, 0.2});
        MotionTransform blurred;
        blurred.blur = blur;
        const QImage image = paint(placed, blurred);
        // The blur must spread evenly to both sides: the horizontal centre stays at 192 + 384 / 2
        // = 384.
        QVERIFY(std::abs(test::inkBounds(image, Qt::transparent, 127).center().x() - 384) <= 1);
        // The outline is 1200 px long, so a narrow edge may have up to 2.1 x 1200 = 2520 partly
        // covered pixels and a wide one needs more than 3600.
        const int perimeter = 2 * (384 + 216);
        const int edge = partialAlpha(image);
        if (softness == 0)
            QCOMPARE(image, paint(placed));
        else if (softness == 1)
            QVERIFY2(edge > 0 && edge <= 2.1 * perimeter, qPrintable(QString::number(edge)));
        else
            QVERIFY2(edge > 3 * perimeter, qPrintable(QString::number(edge)));
    }

    void wordUnits()
    {
        // Three units: the double space and the line feed separate words without taking a turn of
        // their own. The samples show "aa", then "aa  bb", then "cc" on the second line as well.
        const PlacedObject placed = animated(u"aa  bb\ncc"_s, TextAnimation::Unit::word);
        const QRect first = test::inkBounds(paint(placed, {}, enteringAt(0.5)));
        const QRect two = test::inkBounds(paint(placed, {}, enteringAt(1.5)));
        const QRect all = test::inkBounds(paint(placed, {}, enteringAt(2.5)));
        QVERIFY(!first.isEmpty());
        // The second word widens the ink but keeps its lower edge, which shows that it stands on
        // the same line as the first.
        QVERIFY(two.width() > first.width() + 60 && two.bottom() == first.bottom());
        QVERIFY(all.height() > two.height() + 40); // the counter runs on past the line feed
        // Shown, the text is plain and complete.
        QCOMPARE(test::inkBounds(paint(placed, {}, {MotionPhase::Kind::shown, 0})), all);
    }

    void noBreakSpaceJoinsAWord()
    {
        // A no-break space does not end a word, so the first unit is "aa", the space and "bb"
        // together, against "aa" alone with a plain space.
        const QRect joined = test::inkBounds(paint(
                animated(u"aa\u00a0bb cc"_s, TextAnimation::Unit::word), {}, enteringAt(0.5)));
        const QRect single = test::inkBounds(
                paint(animated(u"aa bb cc"_s, TextAnimation::Unit::word), {}, enteringAt(0.5)));
        QVERIFY(joined.width() > single.width() + 60);
        TextAnimation words;
        words.unit = TextAnimation::Unit::word;
        QCOMPARE(words.units(u"aa\u00a0bb cc"_s).size(), 2);
    }

    void characterUnits()
    {
        // The blank takes no turn in the stagger: the second W is unit 1 and is there at 1.5 s. If
        // the blank were counted, the W would wait until 2 s and both samples would be equally
        // wide.
        const PlacedObject placed = animated(u"W W"_s, TextAnimation::Unit::character);
        const QRect one = test::inkBounds(paint(placed, {}, enteringAt(0.5)));
        const QRect both = test::inkBounds(paint(placed, {}, enteringAt(1.5)));
        QVERIFY(both.width() > 2 * one.width());
        // Only blanks: the plain path, which paints nothing visible.
        QCOMPARE(test::alphaCount(
                         paint(animated(u"   "_s, TextAnimation::Unit::word), {}, entering)),
                 0);
    }

    void riseAndFade()
    {
        PlacedObject placed = animated(u"Hi"_s, TextAnimation::Unit::word);
        // animated() has filled in both the motion and its text, so they can be reached through
        // here.
        placed.object.motion->text->duration = 1;
        placed.object.motion->text->style = TextAnimation::Style::rise;
        const QRect done = test::inkBounds(paint(placed, {}, enteringAt(1)));
        const QRect half = test::inkBounds(paint(placed, {}, enteringAt(0.5)));
        // The y axis points down, so a word still rising sits lower than the finished one.
        QCOMPARE(half.top(), done.top() + 18); // 0.5 x 0.6 x 60
        const QImage halfImage = paint(placed, {}, enteringAt(0.5));
        // Glyph edges are fainter than the fade itself, so the strongest pixel is taken as the one
        // that shows it: 0.5 x 255 rounds to 128.
        int strongest = 0;
        for (int y = half.top(); y <= half.bottom(); ++y)
            for (int x = half.left(); x <= half.right(); ++x)
                strongest = std::max(strongest, qAlpha(halfImage.pixel(x, y)));
        QVERIFY(std::abs(strongest - 128) <= 2);
    }

    void shapes()
    {
        const QRectF wide(0, 0, 300, 20);
        const QRectF tall(0, 0, 300, 100);
        // Shape names match in any case. "Rounded" has a radius of 12, held to half the height in
        // the low box: 20 px high gives 10.
        ThemeObject object;
        object.shapePath = u"Rounded"_s;
        QPainterPath expected;
        expected.addRoundedRect(wide, 10, 10);
        QCOMPARE(objectShapePath(object, wide), expected);
        expected.clear();
        expected.addRoundedRect(tall, 12, 12);
        QCOMPARE(objectShapePath(object, tall), expected);
        object.shapePath = u"PILL"_s;
        expected.clear();
        expected.addRoundedRect(tall, 50, 50);
        QCOMPARE(objectShapePath(object, tall), expected);
        // A circle fills the whole rect, so in a box of 300 x 100 it comes out as an ellipse.
        object.shapePath = u"Circle"_s;
        expected.clear();
        expected.addEllipse(tall);
        QCOMPARE(objectShapePath(object, tall), expected);
        // A name that is not known falls back to the plain rectangle.
        object.shapePath = u"hexagon"_s;
        expected.clear();
        expected.addRect(tall);
        QCOMPARE(objectShapePath(object, tall), expected);

        // The fill runs from clear at the top to opaque at the bottom, so the middle row has about
        // half the alpha.
        PlacedObject fade = shapeAt({0, 0, 1, 1}, u"FADEUP"_s);
        fade.object.strokeWidth = 10;
        fade.object.strokeColor = Qt::red;
        const QImage image = paint(fade);
        QVERIFY(qAlpha(image.pixel(960, 1)) < 3);
        QVERIFY(qAlpha(image.pixel(960, 1078)) > 250);
        QVERIFY(std::abs(qAlpha(image.pixel(960, 540)) - 128) <= 2);
        // White has a green value of 255 and the red stroke would have 0, so this tells the two
        // apart.
        QCOMPARE(test::pixel(image, 960, 1078).green(), 255); // no stroke

        // The 10 px stroke leaves the outer bounds as they were, and x = 195 lies 3 px inside the
        // left edge, within the stroke.
        PlacedObject stroked = shapeAt({0.1, 0.1, 0.2, 0.2});
        stroked.object.strokeWidth = 10;
        stroked.object.strokeColor = Qt::red;
        const QImage box = paint(stroked);
        QCOMPARE(test::inkBounds(box), QRect(192, 108, 384, 216)); // the stroke sits inside
        QCOMPARE(test::pixel(box, 195, 200), QColor(Qt::red));
    }

    void fonts()
    {
        ThemeObject object;
        // A size that would round to 0 becomes 1 px, because QFont takes no pixel size of 0.
        object.fontSize = 0.4;
        object.letterSpacing = 10;
        QFont font = objectFont(object);
        QCOMPARE(font.pixelSize(), 1);
        QCOMPARE(font.family(), u"Geist"_s);
        // The spacing is added to QFont's 100 percent, so 10 gives 110. A spacing of 0, tested
        // below, leaves the font's default untouched.
        QCOMPARE(font.letterSpacing(), 110.0);
        QCOMPARE(font.hintingPreference(), QFont::PreferNoHinting);
        object.letterSpacing = 0;
        // Sizes are rounded to whole pixels, with the half going up: 44.5 becomes 45.
        object.fontSize = 44.5;
        object.bold = true;
        font = objectFont(object);
        QCOMPARE(font.letterSpacing(), QFont().letterSpacing());
        QCOMPARE(font.pixelSize(), 45);
        QCOMPARE(font.weight(), 700);
        // "System Mono" and "System" are no families of their own but stand for the platform's
        // fixed and general fonts.
        object.fontFamily = u"System Mono"_s;
        QCOMPARE(objectFont(object).family(),
                 QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        object.fontFamily = u"System"_s;
        QCOMPARE(objectFont(object).family(),
                 QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    }

    void measure()
    {
        ThemeObject object;
        object.fontSize = 40;
        const QSizeF one = measureObjectText(object, u"Grace"_s, 1000);
        // One and a half times the width of "Grace" does not hold two of these words, so the text
        // must need more than two lines.
        const QSizeF wrapped
                = measureObjectText(object, u"Grace upon grace upon grace"_s, one.width() * 1.5);
        QVERIFY(one.width() == std::ceil(one.width()));
        QVERIFY(wrapped.height() > 2 * one.height());
        // A width below 1 counts as 1: one word per line.
        QVERIFY(measureObjectText(object, u"Grace upon grace"_s, -5).height() > 2 * one.height());
    }

    void pictures()
    {
        QTemporaryDir dir;
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(dir.filePath(u"p.png"_s)));
        PlacedObject placed;
        placed.object.kind = ThemeObjectKind::image;
        placed.object.imagePath = dir.filePath(u"p.png"_s);
        // The scale is the smaller of 480 / 200 = 2.4 and 540 / 100 = 5.4, and the 300 px left
        // over in height are split into 150 above and below.
        placed.rect = {0, 0, 0.25, 0.5}; // 480 x 540: fitted 480 x 240, centred
        QCOMPARE(test::inkBounds(paint(placed)), QRect(0, 150, 480, 240));
        placed.object.imagePath = dir.filePath(u"missing.png"_s);
        QCOMPARE(test::alphaCount(paint(placed)), 0);
    }
};

// Fonts and text painting need a GUI application object, which this macro creates.
QTEST_MAIN(TestElements)
#include "tst_elements.moc"
