// The vertical picture's geometry and its composed pixels: camera crop, the text band only over
// a camera, the overlay band ending at 80 %, the theme background without a camera.

#include "stream/extras/verticalpicture.h"

#include "support/enginefixture.h"

#include <QCoreApplication>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace qiv;

namespace {

// Left half red, right half blue.
QImage splitCamera()
{
    // The split at 960 makes the crop readable from colour. A 9:16 crop of this picture is 608
    // wide, so at position 0 it lies wholly in the red and at position 1, from 1312 on, wholly in
    // the blue.
    QImage camera(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&camera);
    painter.fillRect(0, 0, 960, 1080, Qt::red);
    painter.fillRect(960, 0, 960, 1080, Qt::blue);
    return camera;
}

Slide textSlide()
{
    Slide slide;
    slide.kind = SlideKind::text;
    slide.lines = {QStringLiteral("Amazing grace"), QStringLiteral("how sweet the sound")};
    return slide;
}

} // namespace

// Checks the geometry functions against whole-pixel rectangles first, then samples single pixels
// of composed frames at points worked out from the same text box. The sampled points avoid the
// glyphs, so the results do not depend on fonts.
class TestVerticalPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cropRect_data()
    {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<double>("position");
        QTest::addColumn<QRectF>("crop");
        const QSizeF landscape(1920, 1080);
        // The full height is kept: 1080 x 9 / 16 = 607.5, rounded to 608. Of the 1312 pixels left
        // over, position 0.5 puts 656 on the left.
        QTest::newRow("centre") << landscape << 0.5 << QRectF(656, 0, 608, 1080);
        QTest::newRow("left") << landscape << 0.0 << QRectF(0, 0, 608, 1080);
        QTest::newRow("right") << landscape << 1.0 << QRectF(1312, 0, 608, 1080);
        QTest::newRow("beyond") << landscape << 7.0 << QRectF(1312, 0, 608, 1080);
        // NaN passes through ordinary range comparisons, so it needs its own answer, the centre.
        QTest::newRow("not a number") << landscape << std::numeric_limits<double>::quiet_NaN()
                                      << QRectF(656, 0, 608, 1080);
        QTest::newRow("portrait") << QSizeF(1080, 1920) << 0.5 << QRectF(0, 0, 1080, 1920);
        QTest::newRow("square") << QSizeF(1000, 1000) << 0.5 << QRectF(219, 0, 563, 1000);
        // Too tall for 9:16, so the width is kept and the height cut: 500 x 16 / 9 gives 889,
        // starting at 556 to centre it.
        QTest::newRow("tall") << QSizeF(500, 2000) << 0.5 << QRectF(0, 556, 500, 889);
        QTest::newRow("empty") << QSizeF(0, 1080) << 0.5 << QRectF();
    }

    void cropRect()
    {
        QFETCH(QSizeF, picture);
        QFETCH(double, position);
        QFETCH(QRectF, crop);
        QCOMPARE(verticalCropRect(picture, position, verticalAspect), crop);
    }

    void cropPositionAndTextBox()
    {
        const QSizeF camera(1920, 1080);
        QCOMPARE(cropPositionForPoint(0.5, camera, verticalAspect), 0.5);
        // The point becomes the crop's centre: 0.1 x 1920 = 192, less half the crop width is below
        // zero, so the position stops at 0. At 0.95 the left edge would pass 1312 and stops at 1.
        QCOMPARE(cropPositionForPoint(0.1, camera, verticalAspect), 0.0);
        QCOMPARE(cropPositionForPoint(0.95, camera, verticalAspect), 1.0);
        // A picture already 9:16 leaves the crop no room to move, so there is no travel to divide
        // by and the answer is the centre.
        QCOMPARE(cropPositionForPoint(0.3, QSizeF(1080, 1920), verticalAspect), 0.5);
        QCOMPARE(cropPositionForPoint(0.3, QSizeF(), verticalAspect), 0.5);
        QCOMPARE(verticalTextRect(QSizeF(1080, 1920)), QRectF(70, 259, 902, 1200));
        // The box scales with the frame: two thirds of the size gives two thirds of each edge,
        // rounded to whole pixels.
        QCOMPARE(verticalTextRect(QSizeF(720, 1280)), QRectF(47, 173, 601, 800));
        const QImage text = renderVerticalText(textSlide(), test::solidTheme("t", Qt::black),
                                               QSize(1080, 1920));
        QCOMPARE(text.size(), QSize(902, 1200));
        QCOMPARE(qAlpha(text.pixel(0, 0)), 0); // no background
    }

    void composedPixels()
    {
        const Theme theme = test::solidTheme(QStringLiteral("green"), QColor(0, 128, 0));
        const Slide slide = textSlide();
        const QSize size(1080, 1920);
        const QRectF box = verticalTextRect(QSizeF(size));
        const QPoint inBand(5, int(box.center().y())); // beside the text, inside the band
        // The box ends at 1459, and 5 % of 1920 adds 96, so this samples row 1555.
        const QPoint belowBand(5, int(box.bottom() + 0.05 * size.height()));

        // Camera, cropped at the left: red everywhere but darker in the text band.
        VerticalFrame withCamera;
        withCamera.camera = splitCamera();
        withCamera.cropPosition = 0.0;
        withCamera.slide = &slide;
        withCamera.theme = &theme;
        const QImage cameraPicture = composeVerticalFrame(withCamera, size);
        QCOMPARE(cameraPicture.size(), size);
        QCOMPARE(QColor(cameraPicture.pixel(belowBand)), QColor(Qt::red));
        // Full red would be 255, so a value under 160 shows the darkening. Blue at 0 shows that
        // the crop has not reached the right half.
        QVERIFY(qRed(cameraPicture.pixel(inBand)) < 160);
        QCOMPARE(qBlue(cameraPicture.pixel(inBand)), 0);
        withCamera.cropPosition = 1.0;
        QCOMPARE(QColor(composeVerticalFrame(withCamera, size).pixel(belowBand)),
                 QColor(Qt::blue));

        // No camera: the theme background, and no band behind the text.
        VerticalFrame noCamera = withCamera;
        noCamera.camera = QImage();
        const QImage themed = composeVerticalFrame(noCamera, size);
        QCOMPARE(QColor(themed.pixel(inBand)), QColor(0, 128, 0));
        QCOMPARE(QColor(themed.pixel(belowBand)), QColor(0, 128, 0));

        // The overlay fills the full width, its bottom edge at 80 % of the height.
        QImage overlay(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        overlay.fill(Qt::white);
        noCamera.overlay = overlay;
        // Without a slide no text can fall on the column sampled below.
        noCamera.slide = nullptr;
        const QImage banded = composeVerticalFrame(noCamera, size);
        // 1920x1080 fitted to a width of 1080 is 607.5 high. Its bottom edge is 0.8 x 1920 = 1536,
        // so its top is at 928.5; the samples sit just outside and just inside both edges.
        QCOMPARE(QColor(banded.pixel(540, 927)), QColor(0, 128, 0));
        QCOMPARE(QColor(banded.pixel(540, 929)), QColor(Qt::white));
        QCOMPARE(QColor(banded.pixel(540, 1534)), QColor(Qt::white));
        QCOMPARE(QColor(banded.pixel(540, 1537)), QColor(0, 128, 0));

        withCamera.overlay = QImage();
        // The centred crop spans the colour split, so the saved picture shows both halves. It is
        // for viewing and is not compared.
        withCamera.cropPosition = 0.5;
        QImage camera = splitCamera();
        withCamera.camera = camera;
        composeVerticalFrame(withCamera, size)
                .save(QCoreApplication::applicationDirPath() + QStringLiteral("/vertical-frame.png"));
    }

    void mediaSlideShowsNoText()
    {
        const Theme theme = test::solidTheme(QStringLiteral("grey"), QColor(60, 60, 60));
        Slide blank;
        blank.kind = SlideKind::blank;
        // Lines on a blank slide are there to be ignored: the kind decides whether text is drawn,
        // not whether there are lines.
        blank.lines = {QStringLiteral("never drawn")};
        VerticalFrame frame;
        frame.camera = splitCamera();
        frame.slide = &blank;
        frame.theme = &theme;
        const QImage picture = composeVerticalFrame(frame, QSize(720, 1280));
        const QRectF box = verticalTextRect(QSizeF(720, 1280));
        // No gradient band and no text: the camera's left half untouched at the text's place.
        frame.cropPosition = 0.0;
        const QImage left = composeVerticalFrame(frame, QSize(720, 1280));
        // Exact red at the centre of the text box rules out the band too, since the band would
        // darken it.
        QCOMPARE(QColor(left.pixel(int(box.center().x()), int(box.center().y()))),
                 QColor(Qt::red));
        QCOMPARE(picture.size(), QSize(720, 1280));
    }
};

QTEST_MAIN(TestVerticalPicture)
#include "tst_verticalpicture.moc"
