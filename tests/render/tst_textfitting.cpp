#include "rendertest.h"

#include "render/glyphtext.h"
#include "render/renderfonts.h"
#include "render/sliderenderer.h"
#include "render/textfitting.h"
#include "render/textlayercache.h"
#include "resources/builtinfonts.h"

#include <QFontInfo>
#include <QPainter>
#include <QtTest>

#include <cmath>

using namespace qiv;
using namespace Qt::StringLiterals;

namespace {

const QString longVerse = u"Amazing grace how sweet the sound that saved a wretch like me\n"
                          "I once was lost but now am found was blind but now I see\n"
                          "T'was grace that taught my heart to fear and grace my fears relieved\n"
                          "How precious did that grace appear the hour I first believed"_s;

TextFitRequest request(const QString &text, double gapRatio = 0)
{
    TextFitRequest r;
    r.text = text;
    r.lineGapRatio = gapRatio;
    return r;
}

bool onHalfGrid(double size)
{
    return std::fmod(size * 2, 1.0) == 0;
}

QImage paintObject(const ThemeObject &object, const QString &text, QSize size = {800, 400})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    SlideRenderer::paintTextObject(painter, QRectF(QPointF(0, 0), size), text, object);
    return image;
}

} // namespace

class TestTextFitting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(registerBuiltInFonts().contains(u"Geist"_s));
        clearFitCache();
    }

    void lineTransform_data()
    {
        QTest::addColumn<int>("transform");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << 0 << u" a  b\n"_s << u" a  b\n"_s;
        QTest::newRow("word per line")
                << 1 << u" Holy\u2003holy \n holy "_s << u"Holy\nholy\nholy"_s;
        QTest::newRow("character per line") << 2 << u"e\u0301 a\u00a0b"_s << u"e\u0301\na\nb"_s;
        QTest::newRow("remove returns")
                << 3 << u" one \r\n\n two\u2028three "_s << u"one two three"_s;
        QTest::newRow("replace returns") << 4 << u"one\n\ntwo\r"_s << u"one / two"_s;
    }
    void lineTransform()
    {
        QFETCH(int, transform);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(applyLineTransform(LineTransform(transform), text, u" / "_s), expected);
    }

    void fonts()
    {
        const QFont semibold = uiFontSemibold(30);
        QCOMPARE(semibold.family(), u"Geist"_s);
        QCOMPARE(semibold.weight(), 600);
        QCOMPARE(QFontInfo(semibold).family(), u"Geist"_s);
        const QFont plain = makeObjectFont({}, 45.5, false, true, 10);
        QCOMPARE(plain.pixelSize(), 45);
        QCOMPARE(plain.weight(), 400);
        QVERIFY(plain.italic());
        QCOMPARE(plain.letterSpacingType(), QFont::PercentageSpacing);
        QCOMPARE(plain.letterSpacing(), 110.0);
        const QFont bold = makeObjectFont(u"Geist Mono"_s, 0.4, true, false, 0);
        QCOMPARE(bold.pixelSize(), 1);
        QCOMPARE(bold.weight(), 700);
        QCOMPARE(bold.letterSpacing(), 0.0);
    }

    void wrap()
    {
        const QFontMetricsF metrics(makeObjectFont({}, 40, false, false, 0));
        const double word = metrics.horizontalAdvance(u"grace"_s);
        QCOMPARE(wrapTextLines(metrics, u"grace grace\n\ngrace"_s, 10 * word),
                 (QStringList{u"grace grace"_s, QString(), u"grace"_s}));
        QCOMPARE(wrapTextLines(metrics, u"grace  grace grace"_s, 1.5 * word),
                 (QStringList{u"grace"_s, u"grace"_s, u"grace"_s}));
        QCOMPARE(wrapTextLines(metrics, u"extraordinarily a"_s, word),
                 (QStringList{u"extraordinarily"_s, u"a"_s}));
    }

    void search()
    {
        const QSizeF box(900, 500);
        for (double gap : {0.0, 0.2}) {
            const double size = searchFitSize(request(longVerse, gap), box, 18, 400);
            QVERIFY2(size > 18 && size < 400, qPrintable(QString::number(size)));
            QVERIFY(onHalfGrid(size));
            QVERIFY(fitsAtSize(request(longVerse, gap), size, box));
            QVERIFY(!fitsAtSize(request(longVerse, gap), size + 1, box));
        }
        // A single word too wide even at the minimum gives the minimum.
        QCOMPARE(searchFitSize(request(u"Hallelujah"_s), QSizeF(40, 500), 18, 400), 18.0);
        QCOMPARE(searchFitSize(request(u"Hi"_s), QSizeF(1900, 1000), 18, 400), 400.0);
    }

    void scalingModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // a number, "inside" or "fontSize"
        QTest::newRow("none keeps the size") << 0 << 72.0 << 18.0 << 400.0 << longVerse << u"72"_s;
        QTest::newRow("down shrinks") << 3 << 72.0 << 18.0 << 400.0 << longVerse << u"inside"_s;
        QTest::newRow("down never grows") << 3 << 72.0 << 18.0 << 400.0 << u"Short"_s << u"72"_s;
        QTest::newRow("down not below min")
                << 3 << 72.0 << 30.0 << 400.0 << longVerse + longVerse + longVerse << u"30"_s;
        QTest::newRow("down below min that fits keeps the size")
                << 3 << 10.0 << 18.0 << 400.0 << u"Short"_s << u"10"_s;
        QTest::newRow("up above max that fits gives max")
                << 2 << 120.0 << 18.0 << 90.0 << u"Short"_s << u"90"_s;
        QTest::newRow("up above max that does not fit keeps the size")
                << 2 << 120.0 << 18.0 << 90.0 << longVerse << u"120"_s;
        QTest::newRow("up grows") << 2 << 40.0 << 18.0 << 400.0 << u"Short line"_s << u"inside"_s;
        QTest::newRow("both ways") << 1 << 72.0 << 18.0 << 400.0 << longVerse << u"inside"_s;
    }
    void scalingModes()
    {
        QFETCH(int, mode);
        QFETCH(double, fontSize);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const TextScaling scaling{TextScalingMode(mode), min, max};
        const double size = fittedFontSize(request(text), fontSize, QSizeF(900, 500), scaling);
        if (expected == "inside"_L1) {
            QVERIFY2(size > min && size < max && size != fontSize,
                     qPrintable(QString::number(size)));
            QVERIFY(onHalfGrid(size));
        } else {
            QCOMPARE(size, expected.toDouble());
        }
    }

    void lyricsBoxShrinksTitleBoxOverflows()
    {
        ThemeObject object;
        object.fontSize = 72;
        object.text = u"{{lyrics}}"_s;
        const QImage lyrics = paintObject(object, longVerse);
        const QRect fitted = test::inkBounds(lyrics);
        QVERIFY(fitted.top() > 5 && fitted.bottom() < 395);
        object.text = u"{{title}}"_s;
        const QRect overflow = test::inkBounds(paintObject(object, longVerse));
        QVERIFY(overflow.top() <= 1 && overflow.bottom() >= 398);
    }

    void nothingForBlankText()
    {
        ThemeObject object;
        object.shadowColor = QColor(0, 0, 0, 255);
        object.strokeWidth = 4;
        QCOMPARE(test::alphaCount(paintObject(object, u" \n "_s)), 0);
    }

    void shadowPasses_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("passes");
        QTest::newRow("0") << 0.0 << 1;
        QTest::newRow("3") << 3.0 << 1;
        QTest::newRow("4") << 4.0 << 2;
        QTest::newRow("14") << 14.0 << 7;
        QTest::newRow("40") << 40.0 << 8;
    }
    void shadowPasses()
    {
        QFETCH(double, radius);
        QFETCH(int, passes);
        ThemeObject object;
        object.text = u"{{title}}"_s;
        object.fontSize = 120;
        object.bold = true;
        object.color = Qt::transparent;
        object.shadowColor = QColor(0, 0, 0, 40);
        object.shadowRadius = radius;
        const QImage image = paintObject(object, u"I"_s);
        int strongest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                strongest = std::max(strongest, qAlpha(image.pixel(x, y)));
        }
        // Each pass lays 40/255 over what is there.
        const double expected = 255 * (1 - std::pow(1 - 40.0 / 255, passes));
        QVERIFY2(std::abs(strongest - expected) <= 3,
                 qPrintable(u"%1 vs %2"_s.arg(strongest).arg(expected)));
    }

    void outlineShowsOutsideTheGlyphs()
    {
        ThemeObject object;
        object.text = u"{{title}}"_s;
        object.fontSize = 120;
        object.color = Qt::white;
        object.strokeColor = QColor(255, 0, 0);
        object.strokeWidth = 8;
        const QImage image = paintObject(object, u"O"_s);
        int red = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = test::pixel(image, x, y);
                if (c.alpha() > 200 && c.red() > 200 && c.green() < 60)
                    ++red;
            }
        }
        QVERIFY(red > 200);
        // The white fill is painted over the outline.
        const QRect ink = test::inkBounds(image);
        const QColor centreStroke = test::pixel(image, ink.center().x(), ink.top() + 6);
        QVERIFY(centreStroke.green() > 200);
    }

    void layerMatchesDirectPainting()
    {
        ThemeObject object;
        object.text = u"{{lyrics}}"_s;
        object.fontSize = 96;
        object.shadowColor = QColor(0, 0, 0, 120);
        object.shadowDx = 6;
        object.shadowDy = 6;
        object.shadowRadius = 4;
        object.strokeColor = QColor(255, 0, 0);
        object.strokeWidth = 3;
        object.lineSpacing = 20;
        auto render = [&](double opacity, QPointF at) {
            QImage image(1000, 600, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setOpacity(opacity); // below 1 paints directly
            SlideRenderer::paintTextObject(painter, QRectF(at, QSizeF(900, 500)),
                                           u"Holy holy holy\nLord God Almighty"_s, object);
            return image;
        };
        clearTextLayerCache();
        for (const QPointF at : {QPointF(20, 30), QPointF(20.25, 30.5)}) {
            const QImage layered = render(1, at);
            const QImage direct = render(0.99999, at);
            int worst = 0;
            for (int y = 0; y < layered.height(); ++y) {
                for (int x = 0; x < layered.width(); ++x) {
                    const QRgb a = layered.pixel(x, y);
                    const QRgb b = direct.pixel(x, y);
                    worst = std::max(
                            {worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                }
            }
            QVERIFY2(worst <= 3, qPrintable(QString::number(worst)));
            QVERIFY(test::alphaCount(layered) > 10000);
            QCOMPARE(render(1, at), layered); // served from the layer
        }
        QCOMPARE(textLayerCacheKeys().size(), 2); // one per sub-pixel position
    }

    void glyphPicturesMatchQt_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("text");
        const QString verse = u"Amazing grace how sweet the sound\nThat saved a wretch like me"_s;
        QTest::newRow("centred 72") << 72 << int(Qt::AlignCenter | Qt::TextWordWrap) << verse;
        QTest::newRow("top left 120")
                << 120 << int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap) << verse;
        QTest::newRow("bottom right 90")
                << 90 << int(Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap) << verse;
        QTest::newRow("one line, no wrap")
                << 80 << int(Qt::AlignHCenter | Qt::AlignVCenter) << u"Through many dangers "_s;
        QTest::newRow("cut at the bottom")
                << 100 << int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap)
                << verse + u"\n"_s + verse + u"\n"_s + verse;
    }
    void glyphPicturesMatchQt()
    {
        QFETCH(int, size);
        QFETCH(int, flags);
        QFETCH(QString, text);
        const QRectF box(40.25, 30.5, 1500, 500);
        auto render = [&](bool ours) {
            QImage image(1600, 600, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(makeObjectFont({}, size, false, false, 0));
            painter.setPen(Qt::white);
            if (ours)
                drawTextInRect(painter, box, flags, text);
            else
                painter.drawText(box, flags, text);
            return image;
        };
        const QImage qt = render(false);
        const QImage ours = render(true);
        auto coverage = [](const QImage &image) {
            qint64 sum = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    sum += qAlpha(image.pixel(x, y));
            return sum;
        };
        QVERIFY(coverage(qt) > 0);
        QVERIFY2(std::abs(coverage(ours) - coverage(qt)) < coverage(qt) / 100,
                 qPrintable(u"%1 vs %2"_s.arg(coverage(ours)).arg(coverage(qt))));
        const QRect a = test::inkBounds(qt, Qt::transparent, 64);
        const QRect b = test::inkBounds(ours, Qt::transparent, 64);
        QVERIFY2(std::abs(a.left() - b.left()) <= 2 && std::abs(a.right() - b.right()) <= 2
                         && std::abs(a.top() - b.top()) <= 2
                         && std::abs(a.bottom() - b.bottom()) <= 2,
                 qPrintable(u"%1,%2,%3,%4 vs %5,%6,%7,%8"_s.arg(a.left())
                                    .arg(a.top())
                                    .arg(a.right())
                                    .arg(a.bottom())
                                    .arg(b.left())
                                    .arg(b.top())
                                    .arg(b.right())
                                    .arg(b.bottom())));
    }

    void cacheKey()
    {
        TextFitRequest r = request(u"Hi"_s, 0.125);
        r.fontFamily = u"Geist"_s;
        r.bold = true;
        r.letterSpacing = 2.5;
        QCOMPARE(fitCacheKey(r, 72, QSizeF(100.5, 49.4), {TextScalingMode::down, 18, 400}),
                 u"Geist|10|2.5|0.125|72|101|49|3|18|400|Hi"_s);
    }

    void cacheFillsOncePerKey()
    {
        clearFitCache();
        const TextScaling scaling{TextScalingMode::down, 18, 400};
        const double first = fittedFontSize(request(longVerse), 72, QSizeF(900, 500), scaling);
        QCOMPARE(fitCacheKeys().size(), 1);
        QCOMPARE(fittedFontSize(request(longVerse), 72, QSizeF(900, 500), scaling), first);
        QCOMPARE(fitCacheKeys().size(), 1);
        // A stored size is what later calls get.
        fitCacheStore(fitCacheKeys().first(), 33.5);
        QCOMPARE(fittedFontSize(request(longVerse), 72, QSizeF(900, 500), scaling), 33.5);
        fittedFontSize(request(longVerse), 72, QSizeF(901, 500), scaling);
        QCOMPARE(fitCacheKeys().size(), 2);
    }

    void cacheEvictsFirstIn()
    {
        clearFitCache();
        for (int i = 0; i < fitCacheCapacity; ++i)
            fitCacheStore(u"key%1"_s.arg(i), i);
        QCOMPARE(fitCacheLookup(u"key0"_s), std::optional<double>(0));
        fitCacheStore(u"key1"_s, 100); // replacing keeps the place
        fitCacheStore(u"key512"_s, 512);
        QCOMPARE(fitCacheKeys().size(), fitCacheCapacity);
        QVERIFY(!fitCacheLookup(u"key0"_s));
        QCOMPARE(fitCacheLookup(u"key1"_s), std::optional<double>(100));
        fitCacheStore(u"key513"_s, 513);
        QVERIFY(!fitCacheLookup(u"key1"_s));
        QCOMPARE(fitCacheKeys().first(), u"key2"_s);
        QCOMPARE(fitCacheKeys().last(), u"key513"_s);
        clearFitCache();
    }
};

QTEST_MAIN(TestTextFitting)
#include "tst_textfitting.moc"
