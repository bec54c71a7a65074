/*
 * Checks the colour grade, the wall slices and the corner pin of an output on pixels whose values
 * can be worked out by hand. The grade and slice tests fill a picture with known colours, pass it
 * to applyGrade or sliceFrame and read pixels back, with no window involved. The other tests go
 * through OutputGradeEffect: one asks which slices it stores, and one sets it on a shown widget
 * and grabs what comes out. Colours are compared exactly, while blended edges are tested by ranges
 * of alpha.
 */
#include "outputs/outputgradeeffect.h"

#include <QGraphicsEffect>
#include <QPainter>
#include <QWidget>
#include <QtTest>

using namespace qiv;

namespace {

// A widget that fills itself with one colour, or with a left-to-right pattern of bars.
class Picture : public QWidget
{
public:
    // Read at paint time only. Assigning it schedules no repaint, so a test sets it before the
    // widget is shown.
    QColor color = Qt::white;
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), color); }
};

// What the window shows: the widget's picture through its effect, over black.
QImage grabEffect(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    // A QImage made from a size starts with undefined pixels, and wherever the effect leaves the
    // grab transparent this black is what the test reads.
    image.fill(Qt::black);
    QPainter(&image).drawPixmap(0, 0, widget.grab());
    return image;
}

} // namespace

// QTest runs the private slots in the order they are declared, and a slot with a _data twin once
// for each row of it.
class TestGrade : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void grade_data()
    {
        QTest::addColumn<double>("brightness");
        QTest::addColumn<double>("contrast");
        QTest::addColumn<double>("saturation");
        QTest::addColumn<QColor>("in");
        QTest::addColumn<QColor>("out");
        // 0.1 adds 25.5, so 100 becomes 125.5 and must round up to 126.
        QTest::newRow("brightness rounds half up")
                << 0.1 << 1.0 << 1.0 << QColor(100, 100, 100) << QColor(126, 126, 126);
        // Contrast spreads values around 127.5: (200 - 127.5) * 2 + 127.5 = 272.5, which is
        // clipped to 255. In the next row 50 becomes -27.5 and is clipped to 0.
        QTest::newRow("contrast clips high")
                << 0.0 << 2.0 << 1.0 << QColor(200, 200, 200) << QColor(255, 255, 255);
        QTest::newRow("contrast clips low")
                << 0.0 << 2.0 << 1.0 << QColor(50, 50, 50) << QColor(0, 0, 0);
        // Pure red has the luma 0.299 * 255 = 76.245, and without saturation all three channels
        // take that value.
        QTest::newRow("no saturation gives luma")
                << 0.0 << 1.0 << 0.0 << QColor(255, 0, 0) << QColor(76, 76, 76);
        QTest::newRow("identity keeps colour")
                << 0.0 << 1.0 << 1.0 << QColor(12, 200, 99) << QColor(12, 200, 99);
        // -0.5 subtracts 127.5: 100 falls below zero, 200 becomes 72.5 and rounds to 73, and 255
        // becomes 127.5 and rounds to 128.
        QTest::newRow("negative brightness")
                << -0.5 << 1.0 << 1.0 << QColor(100, 200, 255) << QColor(0, 73, 128);
        // The luma is 124.2 and each distance from it doubles: 200 becomes 275.8, 100 becomes 75.8
        // and 50 becomes -24.2, before clipping and rounding.
        QTest::newRow("oversaturated")
                << 0.0 << 1.0 << 2.0 << QColor(200, 100, 50) << QColor(255, 76, 0);
    }
    void grade()
    {
        QFETCH(double, brightness);
        QFETCH(double, contrast);
        QFETCH(double, saturation);
        QFETCH(QColor, in);
        QFETCH(QColor, out);
        QImage image(3, 2, QImage::Format_ARGB32);
        // An alpha other than 255 shows that the grade leaves alpha alone. The format is not
        // premultiplied, so the colour channels are stored unscaled.
        image.fill(QColor(in.red(), in.green(), in.blue(), 200));
        // The fields go brightness, saturation, contrast, which is not the order of the test's
        // columns.
        applyGrade(image, ColorAdjustments{brightness, saturation, contrast});
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                const QRgb pixel = image.pixel(x, y);
                QCOMPARE(QColor(qRed(pixel), qGreen(pixel), qBlue(pixel)), out);
                QCOMPARE(qAlpha(pixel), 200);
            }
        }
    }

    // The grade against the per-pixel formula in doubles, on every 8-bit value and on a
    // picture large enough to be graded in bands.
    void gradeMatchesFormulaEverywhere()
    {
        // Brightness 0.07, saturation 1.3 and contrast 0.8, so that all three steps take part at
        // once.
        const ColorAdjustments grade{0.07, 1.3, 0.8};
        QImage image(1024, 520, QImage::Format_ARGB32);
        quint32 seed = 99;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Unsigned arithmetic wraps, and the fixed start value gives the same picture on
                // every run. Rows alternate between a ramp with unequal channels, a grey ramp and
                // these scattered colours; x % 256 takes both ramps through every 8-bit value.
                seed = seed * 1664525u + 1013904223u;
                const int v = x % 256;
                image.setPixel(x, y,
                               y % 3 == 0 ? qRgb(v, 255 - v, v / 2)
                               : y % 3 == 1
                                       ? qRgb(v, v, v)
                                       : qRgb(seed >> 24, (seed >> 16) & 255, (seed >> 8) & 255));
            }
        }
        // Shares its pixels with image until image is written to, and then keeps the ungraded
        // values the formula starts from.
        const QImage original = image;
        applyGrade(image, grade);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = original.pixel(x, y);
                const double c[3] = {double(qRed(p)), double(qGreen(p)), double(qBlue(p))};
                double c1[3];
                for (int i = 0; i < 3; ++i)
                    c1[i] = (c[i] + 255 * grade.brightness - 127.5) * grade.contrast + 127.5;
                // The luma is taken after brightness and contrast and from values not yet clipped.
                // Clipping c1 first would shift the luma of bright and dark colours, so the clamp
                // comes last.
                const double luma = 0.299 * c1[0] + 0.587 * c1[1] + 0.114 * c1[2];
                int expected[3];
                for (int i = 0; i < 3; ++i)
                    expected[i] = int(std::round(
                            std::clamp((c1[i] - luma) * grade.saturation + luma, 0.0, 255.0)));
                const QRgb got = image.pixel(x, y);
                // Compared by hand so that a failure names the pixel; QFAIL leaves the test at the
                // first one.
                if (qRed(got) != expected[0] || qGreen(got) != expected[1]
                    || qBlue(got) != expected[2])
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }

    // A slice is kept only if there is more than one display and the index lies from 0 to count -
    // 1.
    void storedSlices_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("stored");
        QTest::newRow("middle of three") << 1 << 3 << true;
        QTest::newRow("one display") << 0 << 1 << false;
        QTest::newRow("index equals count") << 3 << 3 << false;
        QTest::newRow("negative index") << -1 << 3 << false;
    }
    void storedSlices()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(bool, stored);
        OutputGradeEffect effect;
        effect.setWallSlice(SplitSlice{index, count, 0, 0, 0, 0});
        QCOMPARE(effect.wallSlice().has_value(), stored);
    }

    // Three slices side by side: the middle display shows the middle third of the frame.
    void sliceShowsItsPart()
    {
        QImage frame(1920, 1080, QImage::Format_ARGB32);
        QPainter painter(&frame);
        painter.fillRect(0, 0, 640, 1080, Qt::red);
        painter.fillRect(640, 0, 640, 1080, Qt::green);
        painter.fillRect(1280, 0, 640, 1080, Qt::blue);
        // This painter lives to the end of the function, so it is ended before the frame is read.
        painter.end();
        for (int i = 0; i < 3; ++i) {
            const QImage out = sliceFrame(frame, SplitSlice{i, 3, 0, 0, 0, 0});
            QCOMPARE(out.size(), frame.size());
            const QColor expected = i == 0 ? Qt::red : i == 1 ? Qt::green : Qt::blue;
            // The middle and two opposite corners show that the 640 pixel wide part fills the
            // whole output and is not left as a strip.
            QCOMPARE(out.pixelColor(960, 540), expected);
            QCOMPARE(out.pixelColor(20, 20), expected);
            QCOMPARE(out.pixelColor(1900, 1060), expected);
        }
        // Stacked: the second of two shows the lower half.
        QImage stacked(200, 100, QImage::Format_ARGB32);
        stacked.fill(Qt::white);
        QPainter(&stacked).fillRect(0, 50, 200, 50, Qt::black);
        const QImage lower = sliceFrame(stacked, SplitSlice{1, 2, 1, 0, 0, 0});
        QCOMPARE(lower.pixelColor(100, 50), QColor(Qt::black));
        // A pan of half the wall moves the picture by one display.
        const QImage panned = sliceFrame(frame, SplitSlice{0, 3, 0, 1.0 / 3, 0, 0});
        // The pan is a fraction of the wall: with 1/3, slice 0 shows columns 640 to 1279, the
        // green part.
        QCOMPARE(panned.pixelColor(960, 540), QColor(Qt::green));
    }

    // Only an edge shared with a neighbour is softened; the outer edges of the wall keep their
    // alpha.
    void edgeBlend_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("leftSoft");
        QTest::addColumn<bool>("rightSoft");
        QTest::newRow("first") << 0 << false << true;
        QTest::newRow("middle") << 1 << true << true;
        QTest::newRow("last") << 2 << true << false;
    }
    void edgeBlend()
    {
        QFETCH(int, index);
        QFETCH(bool, leftSoft);
        QFETCH(bool, rightSoft);
        QImage frame(300, 100, QImage::Format_ARGB32);
        frame.fill(Qt::white);
        const QImage out = sliceFrame(frame, SplitSlice{index, 3, 0, 0, 0, 0.5});
        QCOMPARE(qAlpha(out.pixel(0, 50)) < 20, leftSoft);
        QCOMPARE(qAlpha(out.pixel(299, 50)) < 20, rightSoft);
        // 0.5 is taken as 0.3: at 40 % of the width the picture is fully opaque.
        QCOMPARE(qAlpha(out.pixel(120, 50)), 255);
        // The ramp is 0.3 * 300 = 90 pixels wide on either side. One of 150 pixels would still
        // cover columns 120 and 180.
        QCOMPARE(qAlpha(out.pixel(180, 50)), 255);
        // Column 45 is halfway up the 90 pixel ramp. The wide range leaves the shape of the curve
        // open.
        if (leftSoft)
            QVERIFY(qAlpha(out.pixel(45, 50)) > 60 && qAlpha(out.pixel(45, 50)) < 200);
    }

    void effectOnWidget()
    {
        Picture picture;
        picture.resize(200, 100);
        picture.color = QColor(100, 100, 100);
        auto *effect = new OutputGradeEffect(&picture);
        // The widget takes ownership of the effect and deletes it, so the raw pointer is valid
        // while picture lives.
        picture.setGraphicsEffect(effect);
        picture.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picture));
        QCOMPARE(grabEffect(picture).pixelColor(100, 50), QColor(100, 100, 100));
        effect->setColorAdjustments(ColorAdjustments{0.1, 1, 1});
        QCOMPARE(grabEffect(picture).pixelColor(100, 50), QColor(126, 126, 126));
        // Without this the pin checks below would read the graded 126 instead of 100.
        effect->setColorAdjustments(std::nullopt);

        // The pin narrows the top: the top corners are left black, the middle is drawn.
        effect->setCornerPin(CornerPin{{0.1, 0}, {0.9, 0}, {1, 1}, {0, 1}});
        // The corners are fractions of the size, clockwise from the top left. The top edge runs
        // from x 20 to 180, so columns 2 and 197 lie outside it, while near the bottom the picture
        // reaches almost the full width.
        const QImage pinned = grabEffect(picture);
        QCOMPARE(pinned.pixelColor(2, 2), QColor(Qt::black));
        QCOMPARE(pinned.pixelColor(197, 2), QColor(Qt::black));
        QCOMPARE(pinned.pixelColor(100, 2), QColor(100, 100, 100));
        QCOMPARE(pinned.pixelColor(2, 97), QColor(100, 100, 100));

        // No transform exists for a pin that collapses to a point: drawn unwarped.
        effect->setCornerPin(CornerPin{{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}});
        const QImage degenerate = grabEffect(picture);
        QCOMPARE(degenerate.pixelColor(2, 2), QColor(100, 100, 100));
        QCOMPARE(degenerate.pixelColor(197, 97), QColor(100, 100, 100));
    }
};

QTEST_MAIN(TestGrade)
#include "tst_grade.moc"
