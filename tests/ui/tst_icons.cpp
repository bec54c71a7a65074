/*
 * Checks that the listed icons are bundled as drawings that can be tinted, and that the pixmap
 * helper scales, caches and colours them as its callers expect. One test walks the list in the
 * source tree and compares it with the compiled-in resources; the others ask iconPixmap() or
 * icon() for single names and look at sizes, cache keys or pixels. The pixel positions are worked
 * out from the 24-unit view box that the first test demands of every listed icon.
 */
#include "ui/icons.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

using namespace qiv;

class TestIcons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyProgramIconIsBundled();
    void sizeAndPixelRatio();
    void repeatedRequestsShareTheCachedImage();
    void unknownNameGivesNullOnce();
    void tintReachesStrokeAndFill();
    void alphaDoesNotReachTheDrawing();
};

void TestIcons::everyProgramIconIsBundled()
{
    // The test run has to set this variable to the source tree; without it the path becomes
    // "/resources/icons.tsv".
    const QString source = qEnvironmentVariable("QIV_TEST_SOURCE_DIR");
    QFile icons(source + QStringLiteral("/resources/icons.tsv"));
    QVERIFY(icons.open(QIODevice::ReadOnly | QIODevice::Text));
    int count = 0;
    while (!icons.atEnd()) {
        const QString line = QString::fromUtf8(icons.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The first tab-separated column is the icon's name and also the base name of its SVG
        // resource.
        const QString name = line.section(u'\t', 0, 0);
        QFile svg(QStringLiteral(":/icons/") + name + QStringLiteral(".svg"));
        QVERIFY2(svg.open(QIODevice::ReadOnly), qPrintable(name));
        const QByteArray bytes = svg.readAll();
        QVERIFY2(bytes.contains("currentColor"), qPrintable(name));
        QVERIFY2(bytes.contains("viewBox=\"0 0 24 24\""), qPrintable(name));
        QVERIFY2(!iconPixmap(name, Qt::white, 16).isNull(), qPrintable(name));
        ++count;
    }
    // Catches entries that vanish from the list, which the loop alone would not notice. The number
    // has to change together with icons.tsv.
    QCOMPARE(count, 150);
}

void TestIcons::sizeAndPixelRatio()
{
    const QPixmap plus = iconPixmap(QStringLiteral("plus"), Qt::white, 11);
    // The size asked for is in logical pixels: 11 at a ratio of 2.0 gives an image of 22 by 22.
    QCOMPARE(plus.size(), QSize(22, 22));
    QCOMPARE(plus.devicePixelRatio(), 2.0);
    QCOMPARE(plus.deviceIndependentSize(), QSizeF(11, 11));
    const QIcon fromHelper = icon(QStringLiteral("plus"), Qt::white, 11);
    QVERIFY(!fromHelper.isNull());
}

void TestIcons::repeatedRequestsShareTheCachedImage()
{
    const QPixmap a = iconPixmap(QStringLiteral("mic.fill"), Qt::white, 12);
    const QPixmap b = iconPixmap(QStringLiteral("mic.fill"), Qt::white, 12);
    // Copies of one pixmap share a cache key, while a newly drawn one gets its own; equal keys
    // therefore mean that the second request was not drawn again.
    QCOMPARE(a.cacheKey(), b.cacheKey());
    const QPixmap other = iconPixmap(QStringLiteral("mic.fill"), Qt::white, 13);
    QVERIFY(other.cacheKey() != a.cacheKey());
}

void TestIcons::unknownNameGivesNullOnce()
{
    QVERIFY(iconPixmap(QStringLiteral("no.such.icon"), Qt::white, 12).isNull());
    QVERIFY(icon(QStringLiteral("no.such.icon"), Qt::white, 12).isNull());
    // Asked again after a miss, the name must still give null.
    QVERIFY(iconPixmap(QStringLiteral("no.such.icon"), Qt::white, 12).isNull());
}

void TestIcons::tintReachesStrokeAndFill()
{
    // "stop.fill" is a square whose outline and inside are both currentColor.
    const QColor red(0xC8, 0x10, 0x2E);
    // A request for 20 gives an image 40 pixels wide, so the centre is pixel 20 and the edge at 3
    // of 24 units is pixel 5.
    const QImage image = iconPixmap(QStringLiteral("stop.fill"), red, 20).toImage();
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    QCOMPARE(centre.rgb(), red.rgb());
    QCOMPARE(centre.alpha(), 255);
    // The stroke at the square's edge (x = 3 of 24 units) is tinted as well.
    const QColor edge = image.pixelColor(int(3.0 / 24 * image.width()), image.height() / 2);
    QCOMPARE(edge.rgb(), red.rgb());
    // The corner lies outside the square and must stay transparent, which rules out a tint that
    // simply floods the image.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);

    // An outline icon is tinted and stays hollow.
    const QImage ring = iconPixmap(QStringLiteral("circle"), Qt::green, 20).toImage();
    QCOMPARE(ring.pixelColor(ring.width() / 2, ring.height() / 2).alpha(), 0);
    // The ring's top is at 2 of 24 units: 2.0 / 24 * 40 is 3.33, so row 3 is read.
    QCOMPARE(ring.pixelColor(ring.width() / 2, int(2.0 / 24 * ring.height())).rgb(),
             QColor(Qt::green).rgb());
}

void TestIcons::alphaDoesNotReachTheDrawing()
{
    QColor translucent(Qt::white);
    translucent.setAlpha(140);
    const QPixmap faint = iconPixmap(QStringLiteral("stop.fill"), translucent, 12);
    const QPixmap solid = iconPixmap(QStringLiteral("stop.fill"), Qt::white, 12);
    // The two requests give separate pixmaps with the same pixels. A caller that wants a faint
    // icon has to apply the opacity when painting it.
    QVERIFY(faint.cacheKey() != solid.cacheKey());
    QCOMPARE(faint.toImage(), solid.toImage());
}

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
