/*
 * Paints small hand-made slides and themes into 1920 x 1080 images and checks the outcome by pixel
 * colours, by the bounds of the painted area and by comparing whole images. Small builders make
 * the shape, theme or slide, a test changes the few fields it is about, and the expected positions
 * are fractions of the frame worked out in pixels. Output images are expected to be transparent
 * where nothing is painted, while previews have the theme's background under them. A few tests
 * call the layout functions directly instead of reading pixels. Text tests depend on the fonts
 * registered before the first test, and footer tests on a licence number in QSettings that is
 * removed again before every test and data row.
 */
#include "rendertest.h"
#include "support/temphome.h"

#include "render/background.h"
#include "render/fallbacklayout.h"
#include "render/renderfonts.h"
#include "render/sliderenderer.h"
#include "render/songfooter.h"
#include "render/textfitting.h"
#include "resources/builtinfonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSettings>
#include <QtTest>

#include <thread>

using namespace qiv;
using namespace Qt::StringLiterals;

namespace {

// The rectangle is in fractions of the frame, not pixels: x = 0.25 lands on pixel 480 of 1920, and
// y = 0.25 on pixel 270 of 1080.
ThemeObject shape(const QRectF &rect, const QColor &color, int z = 0)
{
    ThemeObject object;
    object.kind = ThemeObjectKind::shape;
    object.rect = rect;
    object.fillColor = color;
    object.zIndex = z;
    return object;
}

Theme themeWith(const QList<ThemeObject> &objects)
{
    Theme theme;
    theme.objects = objects;
    return theme;
}

Slide textSlide(const QStringList &lines, const QString &label = {})
{
    return Slide::fromLines(lines, label);
}

// Paints straight through paintFallbackLines, without a slide or theme, so the result can stand as
// the reference for a whole render. The canvas starts transparent because output images do too,
// and `start` is the size from which the shrinking begins.
QImage paintLines(const QStringList &lines, double start)
{
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintFallbackLines(painter, fallbackContentRect(image.rect()), lines, Qt::white, start,
                       TextAlignment::center);
    return image;
}

// Lines of "Word" that fit the fallback box at `fits` pixels but not at `fits + 2`.
QStringList linesFittingAt(int fits)
{
    const QRectF box = fallbackContentRect(QRectF(0, 0, 1920, 1080));
    QStringList lines;
    // Adds one line at a time, so the text grows until it fills the box at `fits` and overflows it
    // two pixels larger. The count depends on the font's metrics, which is why it is searched for
    // and not written down.
    for (int n = 1; n < 200; ++n) {
        lines.append(u"Word"_s);
        auto height = [&](int size) {
            return QFontMetricsF(uiFontSemibold(size))
                    .boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, lines.join(u'\n'))
                    .height();
        };
        if (height(fits) <= box.height() && height(fits + 2) > box.height())
            return lines;
    }
    // No count below 200 met both conditions. The caller has to check for an empty list, or it
    // would go on to compare pictures without text.
    return {};
}

// The id and the label colour both matter: sectionLabel changes each one alone and then gets no
// styled label object. Keep these values in step with what sectionLabelObject looks for.
Theme builtInDark()
{
    Theme theme;
    theme.id = u"default-dark"_s;
    theme.sectionLabelFontSize = 22;
    theme.sectionLabelColor = QColor(200, 16, 46);
    return theme;
}

} // namespace

class TestSlidePaint : public QObject
{
    Q_OBJECT

private:
    // As a member it is built before initTestCase runs and lives until the last test has ended, so
    // it spans every QSettings call made here.
    test::TempHome m_home;

private Q_SLOTS:
    // When this check fails Qt Test runs none of the tests, so measurements are not made with some
    // substitute font.
    void initTestCase() { QVERIFY(registerBuiltInFonts().contains(u"Geist"_s)); }
    // Runs before each test and again before each data row. Without it the number stored by the
    // footer tests would still be set for the tests after them.
    void init() { QSettings().remove(u"prefs/ccli"_s); }

    void blankSlide()
    {
        Theme theme;
        theme.background = QColor(10, 120, 200);
        Slide blank;
        blank.kind = SlideKind::blank;
        const QImage preview = SlideRenderer::renderPreviewImage(blank, theme);
        QCOMPARE(preview.size(), QSize(1920, 1080));
        QCOMPARE(preview.format(), QImage::Format_ARGB32_Premultiplied);
        // An empty rectangle means that no pixel differs from the background, so the preview is
        // filled right to its edges.
        QCOMPARE(test::inkBounds(preview, theme.background, 0), QRect());
        QCOMPARE(test::alphaCount(SlideRenderer::renderImage(blank, theme)), 0);
    }

    void mediaSlidesPaintNothingOnOutputs_data()
    {
        QTest::addColumn<int>("kind");
        // The rows hold the plain number of the enum value, which the test casts back to
        // SlideKind. Renumbering the enum would change what these rows test.
        QTest::newRow("image") << 2;
        QTest::newRow("video") << 3;
    }
    void mediaSlidesPaintNothingOnOutputs()
    {
        QFETCH(int, kind);
        QTemporaryDir dir;
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString path = dir.filePath(u"p.png"_s);
        QVERIFY(picture.save(path));
        Slide slide;
        slide.kind = SlideKind(kind);
        slide.source = path;
        // The green shape covers the whole frame, so an alpha count of zero rules out the theme's
        // objects as well as the slide's own picture.
        Theme theme = themeWith({shape({0, 0, 1, 1}, Qt::green)});
        QCOMPARE(test::alphaCount(SlideRenderer::renderImage(slide, theme)), 0);
    }

    void zOrder()
    {
        // b is listed first but lies above a; c and d share a z and keep list order.
        const ThemeObject b = shape({0.1, 0.1, 0.3, 0.3}, Qt::blue, 2);
        const ThemeObject a = shape({0.2, 0.2, 0.3, 0.3}, Qt::red, 1);
        const ThemeObject c = shape({0.6, 0.6, 0.2, 0.2}, Qt::green, 5);
        const ThemeObject d = shape({0.65, 0.65, 0.2, 0.2}, Qt::yellow, 5);
        const QImage image
                = SlideRenderer::renderImage(textSlide({u"x"_s}), themeWith({b, a, c, d}));
        // The point at 0.35 lies in both a (0.2 to 0.5) and b (0.1 to 0.4), so the higher z
        // decides. At 0.45 only a is left. At 0.7 both c (0.6 to 0.8) and d (0.65 to 0.85) are
        // hit, and the later one in the list wins.
        QCOMPARE(test::pixel(image, 0.35 * 1920, 0.35 * 1080), QColor(Qt::blue));
        QCOMPARE(test::pixel(image, 0.45 * 1920, 0.45 * 1080), QColor(Qt::red));
        QCOMPARE(test::pixel(image, 0.7 * 1920, 0.7 * 1080), QColor(Qt::yellow));
    }

    void shapes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("corner");
        QTest::addColumn<bool>("centre");
        QTest::newRow("rect") << u"rect"_s << true << true;
        QTest::newRow("unknown is a rectangle") << u"star"_s << true << true;
        // The capital letter is deliberate input: the shape's name has to match whatever its case.
        QTest::newRow("ellipse") << u"Ellipse"_s << false << true;
        QTest::newRow("circle") << u"circle"_s << false << true;
        QTest::newRow("rounded") << u"roundedRect"_s << false << true;
    }
    void shapes()
    {
        QFETCH(QString, path);
        QFETCH(bool, corner);
        QFETCH(bool, centre);
        ThemeObject object = shape({0.25, 0.25, 0.5, 0.5}, QColor(0, 0, 0, 0));
        object.color = Qt::white; // the fill falls back to the colour
        object.shapePath = path;
        const QImage image = SlideRenderer::renderImage(textSlide({u"x"_s}), themeWith({object}));
        // The box starts at (480, 270), so this samples one pixel in from its top left corner. A
        // rectangle is opaque there, while an ellipse or a rounded corner leaves it at less than
        // full alpha.
        QCOMPARE(qAlpha(image.pixel(481, 271)) == 255, corner);
        QCOMPARE(qAlpha(image.pixel(960, 540)) == 255, centre);
        // Holds for every row, since the ellipse and the rounded box also touch all four sides of
        // the rectangle.
        QCOMPARE(test::inkBounds(image), QRect(480, 270, 960, 540));
    }

    void shapeStrokeOpacityRotation()
    {
        ThemeObject object = shape({0.25, 0.25, 0.5, 0.5}, QColor(255, 255, 255));
        object.strokeColor = QColor(255, 0, 0);
        object.strokeWidth = 20;
        object.opacity = 0.5;
        QImage image = SlideRenderer::renderImage(textSlide({u"x"_s}), themeWith({object}));
        QVERIFY(std::abs(test::pixel(image, 960, 540).alpha() - 128) <= 1);
        // The stroke is centred on the box's edge at x = 480 and is 20 wide, so it covers 470 to
        // 490. Pixel 474 is in its outer half, where there is no fill beneath it.
        const QColor edge = test::pixel(image, 474, 540);
        QVERIFY(edge.red() > 240 && edge.green() < 10 && std::abs(edge.alpha() - 128) <= 1);
        // Half of the stroke lies outside the box on each side: 480 - 10 = 470 and 270 - 10 = 260,
        // and the size grows by 20 both ways to 980 x 560.
        QCOMPARE(test::inkBounds(image), QRect(470, 260, 980, 560));
        // The stroke has to go before the turn is measured, or its outer half would add 20 pixels
        // to both sides.
        object.strokeWidth = 0;
        object.opacity = 1;
        object.rotation = 90; // a 960 x 540 box turned on its centre
        image = SlideRenderer::renderImage(textSlide({u"x"_s}), themeWith({object}));
        const QRect turned = test::inkBounds(image, Qt::transparent, 128);
        QVERIFY(std::abs(turned.width() - 540) <= 2 && std::abs(turned.height() - 960) <= 2);
    }

    void buildAnimation_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("alpha"); // of the object's fill, 255 opaque
        QTest::addColumn<QPoint>("offset"); // of the painted box from its place
        // An elapsed time of -1 asks for the finished slide: the object is opaque and in place
        // although it has a style, a delay and a duration.
        QTest::newRow("no animation") << 2 << qint64(-1) << 200 << 400 << 255 << QPoint();
        QTest::newRow("before delay") << 1 << qint64(0) << 200 << 400 << 0 << QPoint();
        // One millisecond after the delay the build is over: (201 - 200) / 1 = 1. The row also
        // covers a duration of zero, by which the elapsed time cannot be divided.
        QTest::newRow("zero duration counts as 1 ms")
                << 1 << qint64(201) << 200 << 0 << 255 << QPoint();
        // 200 of 400 ms is half the time, where the eased progress is 0.75, and 0.75 x 255 gives
        // an alpha of 191.
        QTest::newRow("fade half way") << 1 << qint64(200) << 0 << 400 << 191 << QPoint();
        // The object comes from below and still has a quarter of its own height to go: 108 / 4 =
        // 27 pixels. The sideways rows use the width in the same way, 192 / 4 = 48.
        QTest::newRow("slide up half way") << 2 << qint64(200) << 0 << 400 << 191 << QPoint(0, 27);
        QTest::newRow("slide down") << 3 << qint64(200) << 0 << 400 << 191 << QPoint(0, -27);
        QTest::newRow("slide left") << 4 << qint64(200) << 0 << 400 << 191 << QPoint(48, 0);
        QTest::newRow("slide right") << 5 << qint64(200) << 0 << 400 << 191 << QPoint(-48, 0);
        QTest::newRow("done") << 6 << qint64(400) << 0 << 400 << 255 << QPoint();
    }
    void buildAnimation()
    {
        QFETCH(int, style);
        QFETCH(qint64, elapsed);
        QFETCH(int, delay);
        QFETCH(int, duration);
        QFETCH(int, alpha);
        QFETCH(QPoint, offset);
        // A 192 x 108 box; e = 0.75 at half time, so the rest is a quarter of the box.
        ThemeObject object = shape({0.4, 0.4, 0.1, 0.1}, Qt::white);
        object.buildStyle = BuildStyle(style);
        object.buildDelayMs = delay;
        object.buildDurationMs = duration;
        const QImage image
                = SlideRenderer::renderImage(textSlide({u"x"_s}), themeWith({object}), elapsed);
        // Before the delay has passed there is no box to measure, so the checks on alpha and
        // position below cannot apply.
        if (alpha == 0) {
            QCOMPARE(test::alphaCount(image), 0);
            return;
        }
        // The point is inside the box for every offset in the table. Moved 48 to the right the box
        // begins exactly at x = 816, so a larger offset in a new row would need another sample
        // point.
        QVERIFY(std::abs(test::pixel(image, 816, 486).alpha() - alpha) <= 1);
        QCOMPARE(test::inkBounds(image), QRect(QPoint(768, 432) + offset, QSize(192, 108)));
    }

    void scaleIn()
    {
        ThemeObject object = shape({0.4, 0.4, 0.1, 0.1}, Qt::white);
        // Delay and duration keep their defaults. The expected scale holds only while 200 ms is
        // half way through the default build, so changing those defaults changes this test.
        object.buildStyle = BuildStyle::scaleIn;
        const QImage image
                = SlideRenderer::renderImage(textSlide({u"x"_s}), themeWith({object}), 200);
        // 0.8 + 0.2 x 0.75 = 0.95 about the centre.
        const QRect box = test::inkBounds(image, Qt::transparent, 100);
        // 192 x 0.95 = 182.4 and 108 x 0.95 = 102.6, with two pixels allowed for the soft edges.
        QVERIFY(std::abs(box.width() - 182) <= 2 && std::abs(box.height() - 103) <= 2);
        // The centre stays at 768 + 96 = 864 and 432 + 54 = 486. Scaling about the top left corner
        // would move it by about five pixels sideways.
        QVERIFY(std::abs(box.center().x() - 864) <= 1 && std::abs(box.center().y() - 486) <= 1);
    }

    void invisibleObject()
    {
        // Covers the whole frame in white, so it would show wherever it was painted.
        ThemeObject object = shape({0, 0, 1, 1}, Qt::white);
        object.visible = false;
        QCOMPARE(test::alphaCount(
                         SlideRenderer::renderImage(textSlide({u"x"_s}), themeWith({object}))),
                 0);
    }

    void textObjectWithPlaceholders()
    {
        // The kind is not set, so the test relies on a new ThemeObject being a text object.
        ThemeObject object;
        object.text = u"{{lyrics}}"_s;
        object.rect = {0.05, 0.5, 0.9, 0.4};
        object.color = QColor(255, 0, 0);
        const QImage image
                = SlideRenderer::renderImage(textSlide({u"Holy holy holy"_s}), themeWith({object}));
        const QRect ink = test::inkBounds(image);
        // The box runs from 0.5 x 1080 = 540 to 0.9 x 1080 = 972, and the ink has to stay within
        // it. The message gives the measured bounds, as they depend on the font.
        QVERIFY2(ink.top() > 540 && ink.bottom() < 972, qPrintable(QString("%1 %2 %3 %4")
                                                                           .arg(ink.left())
                                                                           .arg(ink.top())
                                                                           .arg(ink.right())
                                                                           .arg(ink.bottom())));
        // The box is centred on 0.05 + 0.45 = 0.5 of the width, which is 960. A few pixels are
        // allowed because glyphs do not fill their advance evenly.
        QVERIFY(std::abs(ink.center().x() - 960) < 6);
        // Only placeholders: an empty slide leaves nothing.
        QCOMPARE(test::alphaCount(SlideRenderer::renderImage(textSlide({}), themeWith({object}))),
                 0);
    }

    void imagePlaceholderObject()
    {
        ThemeObject object;
        object.kind = ThemeObjectKind::image;
        object.imagePath = u"{{image}}"_s;
        object.rect = {0.25, 0.25, 0.5, 0.5};
        // An output with no picture in the slide paints nothing.
        QCOMPARE(test::alphaCount(
                         SlideRenderer::renderImage(textSlide({u"x"_s}), themeWith({object}))),
                 0);
        // The theme editor's canvas shows the card.
        QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is read below.
            QPainter painter(&image);
            SlideRenderContext context;
            context.showPlaceholders = true;
            const Slide sample = textSlide({u"x"_s});
            // Calls the object painter directly, because the placeholder setting travels in the
            // context and renderImage is not given one here. The -1 again stands for no running
            // animation.
            SlideRenderer::paintObject(painter, object, image.rect(), &sample, -1, false, &context);
        }
        // Ten pixels in from the corner at (480, 270), where only the card's faint white fill is
        // expected.
        QCOMPARE(test::pixel(image, 490, 280), QColor(255, 255, 255, 20));
        QCOMPARE(test::inkBounds(image, Qt::transparent, 0), QRect(480, 270, 960, 540));
        QVERIFY(test::alphaCount(image, {}, 60) > 1000); // frame, sun and mountain
    }

    void fallbackLinesShrinkByTwo()
    {
        const QStringList at30 = linesFittingAt(30);
        QVERIFY(!at30.isEmpty());
        const QImage from72 = paintLines(at30, 72);
        // From 72 the size goes down in steps of two and stops at 30, the first that fits, so it
        // must match a paint that starts there. The comparison with 28 below shows that one more
        // step would be noticed.
        QCOMPARE(from72, paintLines(at30, 30));
        QVERIFY(from72 != paintLines(at30, 28));
        // Never fitting above 20: drawn at 20.
        const QStringList many(120, u"Word"_s);
        QCOMPARE(paintLines(many, 72), paintLines(many, 20));
        // The theme's lines use it on a slide without objects.
        Theme theme;
        theme.lineFontSize = 72;
        theme.textColor = Qt::white;
        theme.background = Qt::black;
        // Equal to the picture painted on a transparent canvas, so the render takes its size and
        // colour from the theme and leaves the black background out of the output.
        QCOMPARE(SlideRenderer::renderImage(textSlide(at30), theme), from72);
    }

    void sectionLabel()
    {
        const Theme dark = builtInDark();
        QVERIFY(sectionLabelObject(dark));
        // The theme says 22 and the styled object is expected at 44, so the two sizes are not
        // interchangeable.
        QCOMPARE(sectionLabelObject(dark)->fontSize, 44.0);
        const Slide slide = textSlide({u"Amazing grace"_s}, u"Chorus"_s);
        // Only the top 100 rows are measured, which keeps the lyric further down out of the
        // label's bounds.
        const QRect band(0, 0, 1920, 100);
        auto labelInk = [&](const Theme &theme) {
            const QImage image = SlideRenderer::renderImage(slide, theme);
            return test::inkBounds(image.copy(band));
        };
        const QRect styled = labelInk(dark);
        QVERIFY2(styled.height() >= 28, qPrintable(QString::number(styled.height())));
        Theme changed = dark;
        // One step of blue, 46 to 47, is enough to lose the styled label: the colour is matched
        // exactly, not roughly.
        changed.sectionLabelColor = QColor(200, 16, 47);
        QVERIFY(!sectionLabelObject(changed));
        const QRect mono = labelInk(changed);
        // The lower limit matters as much as the upper one: without the styled object a label must
        // still be painted, only smaller.
        QVERIFY2(mono.height() < 20 && mono.height() > 8,
                 qPrintable(QString::number(mono.height())));
        QVERIFY(mono.width() < styled.width());
        Theme other = dark;
        other.id = u"mine"_s;
        QVERIFY(!sectionLabelObject(other));
    }

    void scriptureFallback()
    {
        Theme theme;
        // Pure green and pure red share no channel, so the red channel is enough to tell the
        // reference from the verse.
        theme.referenceColor = QColor(0, 255, 0);
        theme.verseColor = QColor(255, 0, 0);
        Slide slide;
        slide.kind = SlideKind::scripture;
        slide.verses = {u"For God so loved the world"_s};
        slide.reference = u"John 3:16"_s;
        slide.translation = u"KJV"_s;
        const QImage image = SlideRenderer::renderImage(slide, theme);
        // Bounds found in the cut-out count from its own top, hence the 900 added wherever they
        // are compared with positions in the full image.
        const QRect reference = test::inkBounds(image.copy(0, 900, 1920, 180));
        QVERIFY(!reference.isEmpty());
        QVERIFY(reference.top() + 900 >= 928 && reference.bottom() + 900 < 1000);
        QCOMPARE(test::pixel(image, reference.center().x(), reference.center().y() + 900).red(), 0);
    }

    void compareColumns_data()
    {
        QTest::addColumn<int>("verses");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<int>("columns");
        // Three verses under two names must give two columns: the names in the translation set the
        // number, not the verses.
        QTest::newRow("two names, three verses") << 3 << u"KJV · WEB"_s << 2;
        QTest::newRow("four") << 4 << u"A · B · C · D"_s << 4;
    }
    void compareColumns()
    {
        QFETCH(int, verses);
        QFETCH(QString, translation);
        QFETCH(int, columns);
        Slide slide;
        slide.kind = SlideKind::scripture;
        slide.reference = u"John 1:1"_s;
        slide.translation = translation;
        for (int i = 0; i < verses; ++i)
            slide.verses.append(u"In the beginning was the Word"_s);
        const QImage image = SlideRenderer::renderImage(slide, Theme());
        // The columns share 1920 - 2 x 96 = 1728 pixels with gaps of 48 between them. Two columns
        // are (1728 - 48) / 2 = 840 wide, four are (1728 - 144) / 4 = 396.
        const double width = (1728.0 - (columns - 1) * 48) / columns;
        // Goes past the last column on purpose. The first slot too many starts at 96 + 2 x 888 =
        // 1872 for two columns and at 96 + 4 x 444 = 1872 for four, and has to be empty.
        for (int i = 0; i < 5; ++i) {
            const int left = int(96 + i * (width + 48));
            const QRect column(left + 2, 250, int(width) - 4, 500);
            QCOMPARE(test::alphaCount(image, column) > 0, i < columns);
            if (i + 1 < columns) // the gutter stays clear
                QCOMPARE(test::alphaCount(image, QRect(left + int(width) + 2, 200, 44, 700)), 0);
        }
    }

    void themeBackground_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("angle");
        QTest::addColumn<QColor>("start");
        QTest::addColumn<QColor>("end");
        QTest::newRow("solid") << 0 << 90.0 << QColor(Qt::red) << QColor(Qt::red);
        QTest::newRow("gradient down") << 1 << 90.0 << QColor(Qt::red) << QColor(Qt::blue);
        QTest::newRow("gradient across") << 1 << 0.0 << QColor(Qt::red) << QColor(Qt::blue);
        QTest::newRow("transparent") << 3 << 0.0 << QColor(Qt::black) << QColor(Qt::black);
        // A picture that cannot be loaded falls back to the theme's plain background colour
        // instead of leaving the slide bare.
        QTest::newRow("image that does not read") << 2 << 0.0 << QColor(Qt::red) << QColor(Qt::red);
    }
    void themeBackground()
    {
        QFETCH(int, mode);
        QFETCH(double, angle);
        QFETCH(QColor, start);
        QFETCH(QColor, end);
        Theme theme;
        theme.backgroundMode = BackgroundMode(mode);
        theme.background = Qt::red;
        theme.gradientEnd = Qt::blue;
        theme.gradientAngle = angle;
        theme.backgroundImagePath = u"/nonexistent/picture.png"_s;
        Slide blank;
        blank.kind = SlideKind::blank;
        const QImage image = SlideRenderer::renderPreviewImage(blank, theme);
        // These modes give one flat colour, so two opposite corners are enough. The start and end
        // columns are read only here; the gradient rows are worked out below.
        if (mode != 1) {
            QCOMPARE(test::pixel(image, 0, 0), start);
            QCOMPARE(test::pixel(image, 1919, 1079), end);
            return;
        }
        // The gradient runs over the diagonal's length through the centre, so
        // the edges hold a quarter and three quarters of the way.
        const QColor first
                = angle == 90 ? test::pixel(image, 1919, 0) : test::pixel(image, 0, 1079);
        const QColor last = angle == 90 ? test::pixel(image, 0, 1079) : test::pixel(image, 1919, 0);
        QCOMPARE(first, test::pixel(image, 0, 0));
        QCOMPARE(last, test::pixel(image, 1919, 1079));
        const double edge = angle == 90 ? 540 : 960;
        // The diagonal of 1920 x 1080 is 2202.9 and half of it 1101.45. Downwards t = (1101.45 -
        // 540) / 2202.9 = 0.255, about 65 of 255; across it is (1101.45 - 960) / 2202.9 = 0.064,
        // about 16.
        const double t = (1101.45 - edge) / 2202.9;
        QVERIFY(std::abs(first.blue() - 255 * t) <= 3);
        // The last edge is as far from the gradient's end as the first is from its start, so the
        // red left over there equals the blue already present at the first.
        QVERIFY(std::abs(last.red() - 255 * t) <= 3);
        QVERIFY(std::abs(test::pixel(image, 960, 540).red() - 128) <= 2);
    }

    void backgroundPictureDimmed()
    {
        QTemporaryDir dir;
        QImage picture(160, 90, QImage::Format_RGB32);
        picture.fill(Qt::white);
        const QString path = dir.filePath(u"bg.png"_s);
        QVERIFY(picture.save(path));
        Theme theme;
        theme.backgroundMode = BackgroundMode::image;
        theme.backgroundImagePath = path;
        Slide blank;
        blank.kind = SlideKind::blank;
        QCOMPARE(test::pixel(SlideRenderer::renderPreviewImage(blank, theme), 960, 540),
                 QColor(Qt::white));
        theme.backgroundDim = 0.5;
        // Half dimming takes white to 255 x 0.5 = 127.5, rounded up to 128.
        QCOMPARE(test::pixel(SlideRenderer::renderPreviewImage(blank, theme), 960, 540).red(), 128);
        // Out of range on purpose: anything above 1 has to act as full dimming.
        theme.backgroundDim = 1.5;
        QCOMPARE(test::pixel(SlideRenderer::renderPreviewImage(blank, theme), 960, 540),
                 QColor(Qt::black));
    }

    void mediaTargetRects_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("fit");
        QTest::addColumn<QRectF>("expected");
        const QSizeF wide(400, 100);
        const QSizeF tall(100, 400);
        // Without a size there is no ratio to scale by, so the whole area is returned.
        QTest::newRow("empty size") << QSizeF() << 1 << QRectF(0, 0, 200, 100);
        QTest::newRow("stretch") << wide << 2 << QRectF(0, 0, 200, 100);
        // Fitting takes the smaller ratio: min(200 / 400, 100 / 100) = 0.5 gives 200 x 50, centred
        // at y = 25.
        QTest::newRow("fit wide") << wide << 1 << QRectF(0, 25, 200, 50);
        QTest::newRow("fit tall") << tall << 1 << QRectF(87.5, 0, 25, 100);
        QTest::newRow("fill wide") << wide << 0 << QRectF(-100, 0, 400, 100);
        // Filling takes the larger ratio: max(200 / 100, 100 / 400) = 2 gives 200 x 800, which
        // hangs over by 350 above and below. The rectangle is not clipped, so the painter has to
        // do that.
        QTest::newRow("fill tall") << tall << 0 << QRectF(0, -350, 200, 800);
        QTest::newRow("tile covers") << wide << 3 << QRectF(-100, 0, 400, 100);
        QTest::newRow("blur fill covers") << tall << 4 << QRectF(0, -350, 200, 800);
    }
    void mediaTargetRects()
    {
        QFETCH(QSizeF, size);
        QFETCH(int, fit);
        QFETCH(QRectF, expected);
        QCOMPARE(mediaTargetRect(size, QRectF(0, 0, 200, 100), ScalingMode(fit)), expected);
    }

    void songFooter_data()
    {
        QTest::addColumn<QString>("ccli");
        QTest::addColumn<bool>("song");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("footer");
        // The spaces around the number must not count, and in the next row a value of spaces alone
        // must count as no number at all.
        QTest::newRow("song with licence") << u" 123456 "_s << true << 0 << true;
        QTest::newRow("no licence number") << u"  "_s << true << 0 << false;
        QTest::newRow("not a song") << u"123456"_s << false << 0 << false;
        QTest::newRow("scripture") << u"123456"_s << true << 1 << false;
    }
    void songFooter()
    {
        QFETCH(QString, ccli);
        QFETCH(bool, song);
        QFETCH(int, kind);
        QFETCH(bool, footer);
        // Stored before the render, since the footer takes the number from the settings and not
        // from the slide or theme.
        QSettings().setValue(u"prefs/ccli"_s, ccli);
        Slide slide; // no lines: only the footer can paint
        slide.kind = SlideKind(kind);
        slide.showSongFooter = song;
        slide.creditLine = u"Amazing Grace — John Newton"_s;
        const QImage image = SlideRenderer::renderImage(slide, Theme());
        if (!footer) {
            QCOMPARE(test::alphaCount(image), 0);
            return;
        }
        // The licence is at the right and the credit at the left, so each half of the bottom band
        // is measured alone. Adding 960 and 900 turns the result back into image positions.
        const QRect licence = test::inkBounds(image.copy(960, 900, 960, 180));
        // 19 pixels, 27 in from the right and bottom edges (the shadow one lower).
        QVERIFY2(licence.right() + 960 <= 1920 - 27 && licence.right() + 960 >= 1920 - 27 - 3,
                 qPrintable(QString::number(licence.right() + 960)));
        QVERIFY(licence.bottom() + 900 <= 1080 - 27 + 1 && licence.bottom() + 900 >= 1080 - 27 - 6);
        QVERIFY(licence.height() >= 12 && licence.height() <= 19);
        const QRect credit = test::inkBounds(image.copy(0, 900, 960, 180));
        QVERIFY(credit.left() >= 27 && credit.left() <= 30);
        QVERIFY(credit.height() < 30); // one line
        const QColor ink
                = test::pixel(image, licence.center().x() + 960, licence.center().y() + 900);
        QVERIFY(ink.alpha() <= 200);
    }

    void creditLineWrapsToTwoElidedLines()
    {
        // Without a licence number there would be no footer at all, and the render below would
        // have no credit to measure.
        QSettings().setValue(u"prefs/ccli"_s, u"99"_s);
        QString credit;
        for (int i = 0; i < 40; ++i)
            credit += u"Words and music by someone "_s;
        const QFont font = render::uiFont(19);
        const QStringList lines = songCreditLines(credit, font, 600);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(1).endsWith(u'\u2026'));
        // The ellipsis counts towards the width, so the text has to be cut early enough to leave
        // room for it.
        QVERIFY(QFontMetricsF(font).horizontalAdvance(lines.at(1)) <= 600);
        QCOMPARE(songCreditLines(u"Short"_s, font, 600), QStringList{u"Short"_s});
        Slide slide;
        slide.showSongFooter = true;
        slide.creditLine = credit;
        const QImage image = SlideRenderer::renderImage(slide, Theme());
        // The cut-out is 1400 wide, which leaves out the licence at the right but reaches past the
        // credit's limit of 1344 + 27 = 1371, so a line that runs too far would still be seen.
        const QRect ink = test::inkBounds(image.copy(0, 900, 1400, 180));
        QVERIFY(ink.height() > 30); // two lines
        QVERIFY(ink.right() <= int(0.7 * 1920) + 27);
    }

    void fourThreadsRenderAlike()
    {
        Theme theme = builtInDark();
        ThemeObject lyrics;
        lyrics.text = u"{{lyrics}}"_s;
        lyrics.shadowColor = QColor(0, 0, 0, 120);
        lyrics.shadowRadius = 6;
        lyrics.strokeWidth = 2;
        ThemeObject picture;
        picture.kind = ThemeObjectKind::image;
        picture.imagePath = u"{{image}}"_s;
        picture.rect = {0.7, 0.05, 0.25, 0.25};
        // Mixes a shape, text with shadow and stroke, and a picture taken from the slide's fields,
        // so the threads go through several kinds of painting at once.
        theme.objects = {shape({0, 0.8, 1, 0.2}, QColor(0, 0, 0, 128)), lyrics, picture};
        QTemporaryDir dir;
        QImage source(300, 200, QImage::Format_RGB32);
        source.fill(Qt::darkCyan);
        QVERIFY(source.save(dir.filePath(u"p.png"_s)));
        QList<Slide> slides;
        for (int i = 0; i < 6; ++i) {
            // Every slide has its own number in the text, so a result that belongs to another
            // slide would not match.
            Slide slide = textSlide({u"Line %1 of the verse"_s.arg(i), u"and another line"_s});
            slide.fields.insert(u"image"_s, dir.filePath(u"p.png"_s));
            slides.append(slide);
        }
        clearFitCache();
        QList<QImage> expected;
        for (const Slide &slide : slides)
            expected.append(SlideRenderer::renderImage(slide, theme));
        // Cleared again after the single-threaded pass, so that the threads have to work out the
        // text sizes themselves, at the same time, instead of finding them ready.
        clearFitCache();
        // The threads only count differences. The check is left to the main thread, because a
        // failed QCOMPARE in a thread would merely return from its lambda.
        std::atomic<int> mismatches{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            // The thread's number is copied because the loop goes on changing t. Everything else
            // is shared by reference and has to outlive the joins below.
            threads.emplace_back([&, t] {
                for (int round = 0; round < 3; ++round) {
                    for (int i = 0; i < slides.size(); ++i) {
                        // Each thread starts one slide further on, for example 3, 4, 5, 0, 1, 2
                        // for the last, so different slides are rendered side by side.
                        const int n = (i + t) % slides.size();
                        if (SlideRenderer::renderImage(slides.at(n), theme) != expected.at(n))
                            ++mismatches;
                    }
                }
            });
        }
        // All threads must be joined before the count is final, and before the slides, the
        // expected images and the folder with the picture go out of scope.
        for (std::thread &thread : threads)
            thread.join();
        QCOMPARE(mismatches.load(), 0);
    }
};

// Creates the application object that fonts and painting need, then runs the tests. The moc
// include must follow because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestSlidePaint)
#include "tst_slidepaint.moc"
