/*
 * Checks what a slide canvas paints, when it repaints and when its timers stop, by reading back
 * pixels and by watching paint events. Most checks render the canvas into an image of its own,
 * while those about partial repaints read the window back from the screen and compare the two.
 * Time in the fade tests comes from a fake clock that moves only when the test moves it, although
 * the canvas's timers go on ticking in real time. A fade is started before the new theme or slide
 * is set, because the start keeps the picture shown until then as the old one. Tests with deferred
 * pictures wait until the canvas has its picture before they judge a frame.
 */
#include "render/widgets/slidecanvaswidget.h"
#include "render/changedregion.h"
#include "render/slidepictures.h"

#include "engine/revozoruvengine.h"
#include "support/fakeclock.h"
#include "support/paintregions.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

using namespace qiv;

namespace {

// Drops the theme's objects and layouts, so that a blank slide drawn with it is one flat colour
// and a single pixel tells which theme is on screen.
Theme solidTheme(const QColor &colour)
{
    Theme theme;
    theme.background = colour;
    theme.backgroundMode = BackgroundMode::solid;
    theme.objects.clear();
    theme.slides.clear();
    return theme;
}

Slide blank()
{
    Slide slide;
    slide.kind = SlideKind::blank;
    return slide;
}

QImage grabbed(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Takes a position in widget coordinates and scales it by the image's device pixel ratio: at ratio
// 2 the point (160, 90) is read at (320, 180). Every call renders the whole widget again, so two
// calls may see different moments of a fade if the clock moved between them.
QColor pixel(QWidget &widget, QPoint at)
{
    const QImage image = grabbed(widget);
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(int(at.x() * dpr), int(at.y() * dpr));
}

// Compares red, green and blue one by one and ignores alpha. A difference equal to the tolerance
// still passes, so 122 matches 128 by default and 121 does not.
bool near(const QColor &a, const QColor &b, int tolerance = 6)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Counts paint events of one widget.
class PaintCounter : public QObject
{
public:
    // Paints seen since the last reset. Tests set it back to 0 themselves once the paints of
    // showing the window are over.
    int paints = 0;
    // Optional condition, asked at the moment a paint event arrives. Left empty, every paint
    // counts.
    std::function<bool()> onlyWhen;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && (!onlyWhen || onlyWhen()))
            ++paints;
        // False passes the event on to the widget. True would swallow the paint, and the canvas
        // would never draw.
        return false;
    }
};

// A 200 x 100 picture: red left half, green right half.
QImage halves()
{
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.fillRect(0, 0, 100, 100, Qt::red);
    painter.fillRect(100, 0, 100, 100, Qt::green);
    return image;
}

// A shown canvas of the program tile's size with deferred pictures, on a held clock, showing
// its first picture.
void showHeldTile(SlideCanvasWidget &canvas, test::FakeClock &clock)
{
    // Set before the theme and slide, so the very first picture is already made the deferred way
    // and the wait below has something to wait for.
    canvas.setDeferredPictures(true);
    canvas.resize(456, 256);
    // The canvas goes on reading this same clock object, so the caller has to keep it alive as
    // long as the canvas. The tests do so by declaring the clock first, which destroys it last.
    canvas.setClock(clock);
    canvas.setTheme(ThemeModel::builtinThemes().at(0));
    canvas.setSlide(Slide::fromLines({QStringLiteral("Amazing grace")}, QString()));
    canvas.show();
    // A failing check here returns from this helper only, not from the test that called it.
    // Callers therefore ask QTest::currentTestFailed() afterwards and return themselves.
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    QTRY_VERIFY(!canvas.isWaitingForPicture());
    // Handles the events still queued once the picture has arrived, so that its paint is not
    // mistaken later for one the test caused.
    QCoreApplication::processEvents();
}

// The window system holds what a whole paint of the canvas gives.
bool showsWholePicture(SlideCanvasWidget &canvas)
{
    // Reads the window's pixels from the screen, which shows what partial repaints have really
    // left there. The grab below paints the canvas anew and would hide a region that was never
    // updated.
    const QImage shown = canvas.screen()
                                 ->grabWindow(canvas.winId())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
    // Both images become RGB32, so alpha plays no part in the comparison. The grab sends the
    // canvas a paint event for its whole area, which is why callers check their recorded regions
    // before they call this.
    const QImage whole = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return shown.size() == whole.size() && changedRegion(whole, shown).isEmpty();
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test: it fills the table of rows for the slot of the same name without the ending, which then
// runs once per row.
class TestSlideCanvas : public QObject
{
    Q_OBJECT

private slots:
    void renderSize_data();
    void renderSize();
    void contentRectLeavesBars();
    void frameModes_data();
    void frameModes();
    void mediaFrameHidesBackground();
    void changedThemeReachesThePicture_data();
    void changedThemeReachesThePicture();
    void crossFadeCurve();
    void crossFadeThatIsOverDoesNothing();
    void interruptedFadeHasNoJump();
    void fadeFrameIsOneBlendOfBoth_data();
    void fadeFrameIsOneBlendOfBoth();
    void shownFadeFrameIsTheSameBlend();
    void changedRegionOfTwoPictures_data();
    void changedRegionOfTwoPictures();
    void stepRepaintsWhereThePicturesDiffer_data();
    void stepRepaintsWhereThePicturesDiffer();
    void fadeRepaintsWhereThePicturesDiffer();
    void fadeLeavesOutWhatTheScreenShows_data();
    void fadeLeavesOutWhatTheScreenShows();
    void fadeStartRepaintsNothing();
    void buildAnimationRunsUntilLastBuildEnds();
    void animationOffStopsAtNextTick();
};

// The render size is the content size times the pixel ratio, held between 1920 x 1080 and 7680 x
// 4320. So 1600 x 900 at 1.5 gives 2400 x 1350, 5000 wide at 2 would be 10000 and is cut to 7680,
// and 400 x 225 is raised to 1920 x 1080.
void TestSlideCanvas::renderSize_data()
{
    QTest::addColumn<QSize>("content");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("render");
    QTest::newRow("retina 1200") << QSize(1200, 675) << 2.0 << QSize(2400, 1350);
    QTest::newRow("retina capped at 4x") << QSize(5000, 2812) << 2.0 << QSize(7680, 4320);
    QTest::newRow("small never below design") << QSize(400, 225) << 1.0 << QSize(1920, 1080);
    QTest::newRow("design at 1") << QSize(1920, 1080) << 1.0 << QSize(1920, 1080);
    QTest::newRow("fractional ratio") << QSize(1600, 900) << 1.5 << QSize(2400, 1350);
}

void TestSlideCanvas::renderSize()
{
    QFETCH(QSize, content);
    QFETCH(double, ratio);
    QFETCH(QSize, render);
    QCOMPARE(previewRenderSize(content, ratio), render);
}

void TestSlideCanvas::contentRectLeavesBars()
{
    // The picture is 16:9 and centred. A width of 320 gives a height of 180, which leaves (400 -
    // 180) / 2 = 110 rows above and below; in the next case a height of 180 gives a width of 320
    // and leaves 40 columns at each side.
    QCOMPARE(slideContentRect(QSize(320, 400)), QRect(0, 110, 320, 180));
    QCOMPARE(slideContentRect(QSize(400, 180)), QRect(40, 0, 320, 180));

    SlideCanvasWidget canvas;
    canvas.resize(320, 400);
    canvas.setFillColor(QColor(255, 0, 0));
    canvas.setTheme(solidTheme(QColor(0, 0, 255)));
    canvas.setSlide(blank());
    canvas.setOutlined(true);
    // With the picture in rows 110 to 289, row 50 lies in the upper bar, 350 in the lower one and
    // 200 inside the picture. Red fill against a blue theme tells bar from picture.
    QVERIFY(near(pixel(canvas, {160, 50}), QColor(255, 0, 0)));
    QVERIFY(near(pixel(canvas, {160, 350}), QColor(255, 0, 0)));
    QVERIFY(near(pixel(canvas, {160, 200}), QColor(0, 0, 255)));
    // The outline follows the picture, not the widget.
    const QColor edge = pixel(canvas, {160, 110});
    // Row 110 is the picture's first row. Without an outline it would be plain blue, with red 0
    // and blue 255, and both limits would fail.
    QVERIFY2(edge.red() > 60 && edge.blue() < 230, qPrintable(edge.name()));
    QVERIFY(near(pixel(canvas, {160, 5}), QColor(255, 0, 0)));
}

void TestSlideCanvas::frameModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("left");
    QTest::addColumn<QColor>("right");
    QTest::addColumn<QColor>("top");
    // Into a 100 x 100 target: cover and crop keeps the middle; fit leaves bars.
    QTest::newRow("fill") << 0 << QColor(Qt::red) << QColor(Qt::green) << QColor(Qt::red);
    // The target starts out black, so a black pixel means the mode left that place unpainted. A
    // 200 x 100 picture fitted into 100 x 100 becomes 100 x 50 with bars of 25 rows, so the pixel
    // at row 5 stays black; the modes that cover the target have picture there.
    QTest::newRow("tile as fill") << 3 << QColor(Qt::red) << QColor(Qt::green) << QColor(Qt::red);
    QTest::newRow("stretch") << 2 << QColor(Qt::red) << QColor(Qt::green) << QColor(Qt::red);
    QTest::newRow("fit") << 1 << QColor(Qt::red) << QColor(Qt::green) << QColor(Qt::black);
    QTest::newRow("blur fill as fit")
            << 4 << QColor(Qt::red) << QColor(Qt::green) << QColor(Qt::black);
}

void TestSlideCanvas::frameModes()
{
    QFETCH(int, mode);
    QFETCH(QColor, left);
    QFETCH(QColor, right);
    QFETCH(QColor, top);
    QImage target(100, 100, QImage::Format_ARGB32);
    target.fill(Qt::black);
    {
        // The inner block ends the painter before the target's pixels are read.
        QPainter painter(&target);
        drawMediaFrame(painter, target.rect(), halves(), ScalingMode(mode));
    }
    QCOMPARE(target.pixelColor(10, 50), left);
    QCOMPARE(target.pixelColor(90, 50), right);
    QCOMPARE(target.pixelColor(25, 5), top);
    // Cropping keeps source columns 50 to 149 at full scale, so target column 48 shows source
    // column 98, just left of the edge between red and green at 100.
    if (mode == 0) // cropped to the middle: 50 px of each half
        QCOMPARE(target.pixelColor(48, 50), QColor(Qt::red));
}

// Checks the order of the layers: a media frame covers a background frame, which covers the
// theme's own background. Taking one away has to bring back the layer beneath it, not a blank.
void TestSlideCanvas::mediaFrameHidesBackground()
{
    SlideCanvasWidget canvas;
    canvas.resize(320, 180);
    canvas.setTheme(solidTheme(QColor(0, 0, 255)));
    canvas.setSlide(blank());
    // At 64 x 36 both frames have the canvas's 16:9 shape, so even the fitted one covers all of it
    // and the centre pixel can judge the layers.
    QImage yellow(64, 36, QImage::Format_ARGB32_Premultiplied);
    yellow.fill(Qt::yellow);
    QImage cyan(64, 36, QImage::Format_ARGB32_Premultiplied);
    cyan.fill(Qt::cyan);

    canvas.setBackgroundFrame(yellow, ScalingMode::fill);
    QVERIFY(near(pixel(canvas, {160, 90}), Qt::yellow));
    canvas.setMediaFrame(cyan, ScalingMode::fit);
    QVERIFY(near(pixel(canvas, {160, 90}), Qt::cyan));
    canvas.clearMediaFrame();
    QVERIFY(near(pixel(canvas, {160, 90}), Qt::yellow));
    canvas.clearBackgroundFrame();
    QVERIFY(near(pixel(canvas, {160, 90}), QColor(0, 0, 255)));

    // Clearing an absent background frame does not repaint.
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    PaintCounter counter;
    canvas.installEventFilter(&counter);
    // Lets the paints that come with showing the window pass before the counter is set to 0.
    QTest::qWait(50);
    counter.paints = 0;
    canvas.clearBackgroundFrame();
    QTest::qWait(50);
    QCOMPARE(counter.paints, 0);
    // The media frame was already cleared above, yet this call does repaint. It also proves that
    // the counter sees paints, so the 0 before it means something.
    canvas.clearMediaFrame();
    QTRY_VERIFY(counter.paints > 0);
}

void TestSlideCanvas::changedThemeReachesThePicture_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("background colour") << QStringLiteral("colour") << QPoint(40, 20);
    QTest::newRow("shape of a layout") << QStringLiteral("layout") << QPoint(160, 90);
    QTest::newRow("background file rewritten") << QStringLiteral("file") << QPoint(40, 20);
}

// The same theme (same id) handed again with one thing changed is drawn anew; handed again
// unchanged it keeps its picture.
void TestSlideCanvas::changedThemeReachesThePicture()
{
    QFETCH(QString, change);
    QFETCH(QPoint, at);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ground.png"));
    const auto writeGround = [&file](const QColor &colour) {
        QImage image(64, 36, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(file);
    };
    Theme theme = solidTheme(QColor(255, 0, 0));
    if (change == QLatin1String("file")) {
        QVERIFY(writeGround(QColor(255, 0, 0)));
        theme.backgroundMode = BackgroundMode::image;
        theme.backgroundImagePath = file;
    }
    ThemeObject shape;
    shape.kind = ThemeObjectKind::shape;
    // In fractions of the slide: on 320 x 180 the shape covers columns 128 to 191 and rows 72 to
    // 107. The layout row therefore looks at (160, 90), while the other rows look at (40, 20),
    // outside the shape, to see the background.
    shape.rect = QRectF(0.4, 0.4, 0.2, 0.2);
    shape.fillColor = QColor(255, 0, 0);
    ThemeLayout layout;
    layout.name = QStringLiteral("Lyrics");
    layout.objects = {shape};
    theme.slides = {layout};

    SlideCanvasWidget canvas;
    canvas.resize(320, 180);
    canvas.setTheme(theme);
    Slide slide = blank();
    slide.kind = SlideKind::text;
    // The slide picks its layout by this name. With another name the shape would not be the
    // slide's own, and a change of its colour would prove nothing.
    slide.layout = layout.name;
    canvas.setSlide(slide);
    // Shape and background both start red, so each row begins from the same colour wherever it
    // looks. The check is repeated until it holds or times out, and renders the canvas each time.
    QTRY_VERIFY2(near(pixel(canvas, at), QColor(255, 0, 0)), qPrintable(pixel(canvas, at).name()));
    canvas.setTheme(theme);
    QVERIFY(near(pixel(canvas, at), QColor(255, 0, 0)));

    if (change == QLatin1String("colour")) {
        theme.background = QColor(0, 0, 255);
    } else if (change == QLatin1String("layout")) {
        theme.slides.first().objects.first().fillColor = QColor(0, 0, 255);
    } else {
        // Written later, so with another modification time.
        QTest::qWait(1100);
        QVERIFY(writeGround(QColor(0, 0, 255)));
    }
    canvas.setTheme(theme);
    QTRY_VERIFY2(near(pixel(canvas, at), QColor(0, 0, 255)), qPrintable(pixel(canvas, at).name()));
}

void TestSlideCanvas::crossFadeCurve()
{
    qint64 now = 10'000;
    test::FakeClock clock(QDateTime::fromMSecsSinceEpoch(now, Qt::UTC));
    SlideCanvasWidget canvas;
    canvas.resize(320, 180);
    canvas.setClock(clock);
    canvas.setSlide(blank());
    canvas.setTheme(solidTheme(QColor(255, 0, 0)));

    // Keeps the red picture as the one to fade from. If the blue theme were set first, the fade
    // would run from blue to blue and the pixel checks would fail.
    canvas.startCrossFade(now, 400);
    canvas.setTheme(solidTheme(QColor(0, 0, 255)));
    // The opacity is that of the old picture lying over the new one: it starts at 1, where only
    // the old one shows, and falls to 0.
    QCOMPARE(canvas.fadeOpacity(), 1.0);
    QVERIFY(near(pixel(canvas, {160, 90}), QColor(255, 0, 0)));

    // The timers are found by object name, so renaming them in the canvas breaks these tests.
    auto *timer = canvas.findChild<QTimer *>(QStringLiteral("fadeTimer"));
    QVERIFY(timer);
    clock.advance(100); // t = 0.25: 1 - 4 t^3
    QCOMPARE(canvas.fadeOpacity(), 1 - 4 * 0.25 * 0.25 * 0.25);
    clock.advance(100); // half way
    // Both halves of the curve meet here: 1 - 4 * 0.5^3 and (2 - 2 * 0.5)^3 / 2 are both 0.5, so
    // the fade has no step in the middle.
    QCOMPARE(canvas.fadeOpacity(), 0.5);
    const QColor half = pixel(canvas, {160, 90});
    QVERIFY2(near(half, QColor(128, 0, 128), 10), qPrintable(half.name()));
    clock.advance(100); // t = 0.75: (2 - 1.5)^3 / 2
    QCOMPARE(canvas.fadeOpacity(), 0.0625);
    QVERIFY(timer->isActive());

    clock.advance(100);
    QCOMPARE(canvas.fadeOpacity(), 0.0);
    // The timer has to stop once the clock reaches the end of the fade, not a tick later: the test
    // handles no events between moving the clock and this check.
    QVERIFY(!timer->isActive());
    QVERIFY(near(pixel(canvas, {160, 90}), QColor(0, 0, 255)));
}

void TestSlideCanvas::crossFadeThatIsOverDoesNothing()
{
    qint64 now = 5'000;
    test::FakeClock clock(QDateTime::fromMSecsSinceEpoch(now, Qt::UTC));
    SlideCanvasWidget canvas;
    canvas.resize(320, 180);
    canvas.setClock(clock);
    canvas.setTheme(solidTheme(QColor(255, 0, 0)));

    // A fade of no length is over as it starts, so the opacity is 0 at once.
    canvas.startCrossFade(now, 0);
    QCOMPARE(canvas.fadeOpacity(), 0.0);

    canvas.startCrossFade(now, 1000);
    QVERIFY(canvas.fadeOpacity() > 0.99);
    // A start a whole duration in the past drops the running fade.
    canvas.startCrossFade(now - 1000, 1000);
    QCOMPARE(canvas.fadeOpacity(), 0.0);
    // With no fade left, the new theme has to show straight away although the clock has not moved.
    canvas.setTheme(solidTheme(QColor(0, 0, 255)));
    QVERIFY(near(pixel(canvas, {160, 90}), QColor(0, 0, 255)));
}

void TestSlideCanvas::interruptedFadeHasNoJump()
{
    qint64 now = 0;
    test::FakeClock clock(QDateTime::fromMSecsSinceEpoch(now, Qt::UTC));
    SlideCanvasWidget canvas;
    canvas.resize(320, 180);
    canvas.setClock(clock);
    canvas.setSlide(blank());
    canvas.setTheme(solidTheme(QColor(255, 0, 0)));
    canvas.startCrossFade(now, 1000);
    canvas.setTheme(solidTheme(QColor(0, 0, 255)));

    // This variable is only the test's own copy of the time. The canvas sees the change when the
    // clock is set on the next line.
    now = 500;
    test::setWallMs(clock, now);
    const QColor before = pixel(canvas, {160, 90});
    // Half way from red to blue the canvas shows about (128, 0, 128), and the new fade has to
    // begin from that blend. Starting from the blue picture instead would make the colour jump at
    // this very moment.
    canvas.startCrossFade(now, 1000);
    canvas.setTheme(solidTheme(QColor(0, 255, 0)));
    const QColor after = pixel(canvas, {160, 90});
    QVERIFY2(near(before, after, 4), qPrintable(before.name() + u' ' + after.name()));

    // The second fade started at 500 and lasts 1000 ms, so it ends here and only green is left.
    now = 1500;
    test::setWallMs(clock, now);
    QVERIFY(near(pixel(canvas, {160, 90}), QColor(0, 255, 0)));
}

void TestSlideCanvas::fadeFrameIsOneBlendOfBoth_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("atMs");
    // The output panel's tile, and a window large enough to be blended in one piece.
    QTest::newRow("tile, early") << QSize(456, 256) << 60;
    QTest::newRow("tile, half way") << QSize(456, 256) << 200;
    QTest::newRow("tile, late") << QSize(456, 256) << 340;
    // The 16:9 picture in 500 x 216 is 384 x 216, which leaves a bar of 58 columns at each side.
    QTest::newRow("tile with bars") << QSize(500, 216) << 150;
    QTest::newRow("window") << QSize(1280, 720) << 200;
}

// Each frame of a cross-fade is the new picture with the old one blended over it once, at the
// fade's opacity, whichever way the canvas splits the work.
void TestSlideCanvas::fadeFrameIsOneBlendOfBoth()
{
    QFETCH(QSize, size);
    QFETCH(int, atMs);
    qint64 now = 20'000;
    test::FakeClock clock(QDateTime::fromMSecsSinceEpoch(now, Qt::UTC));
    SlideCanvasWidget canvas;
    canvas.resize(size);
    canvas.setClock(clock);
    const QList<Theme> themes = ThemeModel::builtinThemes();
    QVERIFY(themes.size() >= 2);
    canvas.setTheme(themes.at(0));
    canvas.setSlide(Slide::fromLines({QStringLiteral("Amazing grace, how sweet the sound"),
                                      QStringLiteral("That saved a wretch like me")},
                                     QStringLiteral("Verse 1")));
    // The old picture has to be grabbed before the fade starts, as the expected frame is built
    // from it.
    const QImage before = canvas.grab().toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);

    const qint64 start = now;
    canvas.startCrossFade(start, 400);
    canvas.setTheme(themes.at(1));
    canvas.setSlide(Slide::fromLines({QStringLiteral("I once was lost, but now am found"),
                                      QStringLiteral("Was blind, but now I see")},
                                     QStringLiteral("Verse 2")));
    now = start + atMs;
    test::setWallMs(clock, now);
    const qreal opacity = canvas.fadeOpacity();
    QVERIFY(opacity > 0 && opacity < 1);
    const QImage frame = canvas.grab().toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
    // At the end of the fade the canvas shows the new picture alone, the lower layer of the
    // expected frame. The opacity was read earlier, since it is 0 by now.
    now = start + 400;
    test::setWallMs(clock, now);
    QImage expected = canvas.grab().toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
    {
        const QRect content = slideContentRect(size);
        QPainter painter(&expected);
        painter.setOpacity(opacity);
        // Blends inside the picture's rectangle only; the bars are the same before and after.
        painter.drawImage(content, before, content);
    }
    QCOMPARE(frame.size(), expected.size());
    int worst = 0;
    for (int y = 0; y < frame.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x)
            worst = std::max({worst, qAbs(qRed(a[x]) - qRed(b[x])),
                              qAbs(qGreen(a[x]) - qGreen(b[x])),
                              qAbs(qBlue(a[x]) - qBlue(b[x]))});
    }
    // One step per channel is allowed for rounding, as the canvas and this painter may round the
    // same blend differently.
    QVERIFY2(worst <= 1, qPrintable(QStringLiteral("differs by %1").arg(worst)));
    // The clock still stands at the end, so this grab is the finished picture. The frame has to
    // differ from it, or the comparison above would say little about blending.
    QVERIFY(frame != canvas.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// A shown canvas with deferred pictures has its fade frames blended off the GUI thread: what
// reaches the window is the same one blend of the new picture and the old one.
void TestSlideCanvas::shownFadeFrameIsTheSameBlend()
{
    qint64 now = 30'000;
    test::FakeClock clock(QDateTime::fromMSecsSinceEpoch(now, Qt::UTC));
    SlideCanvasWidget canvas;
    canvas.setDeferredPictures(true);
    canvas.setOutlined(true);
    canvas.resize(456, 256);
    canvas.setClock(clock);
    const QList<Theme> themes = ThemeModel::builtinThemes();
    QVERIFY(themes.size() >= 2);
    canvas.setTheme(themes.at(0));
    canvas.setSlide(Slide::fromLines({QStringLiteral("Amazing grace, how sweet the sound")},
                                     QStringLiteral("Verse 1")));
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    QTRY_VERIFY(!canvas.isWaitingForPicture());
    const QImage before = canvas.grab().toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);

    const qint64 start = now;
    canvas.startCrossFade(start, 400);
    canvas.setTheme(themes.at(1));
    canvas.setSlide(Slide::fromLines({QStringLiteral("I once was lost, but now am found")},
                                     QStringLiteral("Verse 2")));
    // The clock stands still at the fade's start while the deferred picture is made, so the wait
    // uses up none of the 400 ms.
    QTRY_VERIFY(!canvas.isWaitingForPicture());
    // Held half way while the fade's timer runs and the worker's frames reach the window.
    now = start + 200;
    test::setWallMs(clock, now);
    const qreal opacity = canvas.fadeOpacity();
    QVERIFY(opacity > 0 && opacity < 1);
    auto *timer = canvas.findChild<QTimer *>(QStringLiteral("fadeTimer"));
    QVERIFY(timer && timer->isActive());
    int ticks = 0;
    connect(timer, &QTimer::timeout, &canvas, [&ticks] { ++ticks; });
    // The timer ticks in real time although the fade's clock is held. Several ticks give the
    // frames blended on the worker time to reach the window.
    QTRY_VERIFY(ticks >= 4);

    // Visits the end of the fade just to grab the new picture, then goes back to half way before
    // events are handled and the window is read.
    now = start + 400;
    test::setWallMs(clock, now);
    QImage expected = canvas.grab().toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
    {
        const QRect content = slideContentRect(canvas.size());
        QPainter painter(&expected);
        painter.setOpacity(opacity);
        painter.drawImage(content, before, content);
    }
    now = start + 200;
    test::setWallMs(clock, now);
    QCoreApplication::processEvents();
    const QImage shown = canvas.screen()
                                 ->grabWindow(canvas.winId())
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown.size(), expected.size());
    // Leaves 8 pixels out at each edge of the picture, where the outline is drawn, and compares
    // the inside.
    const QRect content = slideContentRect(canvas.size()).adjusted(8, 8, -8, -8);
    int worst = 0;
    for (int y = content.top(); y <= content.bottom(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        for (int x = content.left(); x <= content.right(); ++x)
            worst = std::max({worst, qAbs(qRed(a[x]) - qRed(b[x])),
                              qAbs(qGreen(a[x]) - qGreen(b[x])),
                              qAbs(qBlue(a[x]) - qBlue(b[x]))});
    }
    QVERIFY2(worst <= 1, qPrintable(QStringLiteral("differs by %1").arg(worst)));
}

void TestSlideCanvas::changedRegionOfTwoPictures_data()
{
    QTest::addColumn<QImage>("before");
    QTest::addColumn<QImage>("after");
    QTest::addColumn<QRegion>("changed");
    QImage base(64, 40, QImage::Format_RGB32);
    base.fill(QColor(10, 20, 30));
    QImage onePixel = base.copy();
    onePixel.setPixel(5, 9, qRgb(200, 0, 0));
    QImage twoBands = base.copy();
    // Rows 0 to 7 form one band. Its changes at (3, 1) and (40, 6) span columns 3 to 40 and rows 1
    // to 6, hence a rectangle of 38 x 6, while the change in row 30 lies in the band of rows 24 to
    // 31 and gets its own.
    twoBands.setPixel(3, 1, qRgb(200, 0, 0));
    twoBands.setPixel(40, 6, qRgb(200, 0, 0));
    twoBands.setPixel(20, 30, qRgb(0, 200, 0));
    QTest::newRow("alike") << base << base.copy() << QRegion();
    QTest::newRow("one pixel") << base << onePixel << QRegion(5, 9, 1, 1);
    // One rectangle a band of 8 rows, as wide and as tall as its changes.
    QTest::newRow("bands")
            << base << twoBands << (QRegion(3, 1, 38, 6) + QRegion(20, 30, 1, 1));
    QTest::newRow("opaque premultiplied against RGB32")
            << base.convertToFormat(QImage::Format_ARGB32_Premultiplied) << base << QRegion();
    // Pictures of different sizes cannot be compared pixel by pixel, so the whole area of the new
    // one counts as changed. A null image as the old picture gives the same result.
    QTest::newRow("another size") << base.copy(0, 0, 32, 40) << base << QRegion(0, 0, 64, 40);
    QTest::newRow("nothing before") << QImage() << base << QRegion(0, 0, 64, 40);
}

void TestSlideCanvas::changedRegionOfTwoPictures()
{
    QFETCH(QImage, before);
    QFETCH(QImage, after);
    QFETCH(QRegion, changed);
    QCOMPARE(changedRegion(before, after, 8), changed);
}

void TestSlideCanvas::stepRepaintsWhereThePicturesDiffer_data()
{
    QTest::addColumn<QSize>("size");
    // The audience's picture is blitted as the store paints it; a smaller view blits the
    // store's composition of it.
    QTest::newRow("picture's own size") << QSize(1920, 1080);
    QTest::newRow("stage page") << QSize(894, 502);
}

// With the slides a step shows painted ahead, a step repaints only where the new picture
// differs from the one on screen (once the window has shown both), and the window then shows
// the new picture, whole.
void TestSlideCanvas::stepRepaintsWhereThePicturesDiffer()
{
    QFETCH(QSize, size);
    SlideCanvasWidget canvas;
    canvas.setDeferredPictures(true);
    canvas.resize(size);
    const Theme theme = ThemeModel::builtinThemes().at(0);
    canvas.setTheme(theme);
    const QList<Slide> slides{Slide::fromLines({QStringLiteral("Amazing grace")}, QString()),
                              Slide::fromLines({QStringLiteral("How sweet the sound")}, QString())};
    canvas.setSlide(slides.at(0));
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    QTRY_VERIFY(!canvas.isWaitingForPicture());
    QCoreApplication::processEvents();

    const QRect content = slideContentRect(canvas.size());
    // Builds the key under which the canvas's picture of a slide is stored. It has to follow the
    // canvas's own choice of size and bar colour: 894 x 502 is still painted at 1920 x 1080, the
    // smallest render size, and then composed to the view. With a key that differs, the wait below
    // would time out.
    const auto keyOf = [&](const Slide &slide) {
        const QByteArray picture = slidePictureKey(slide, themePictureBytes(theme),
                                                   SlidePictureMode::preview, QSize(1920, 1080),
                                                   true);
        return content.size() == QSize(1920, 1080)
                       ? picture
                       : composedPictureKey(picture, content.size(), Qt::black);
    };
    test::PaintRegions paints;
    canvas.installEventFilter(&paints);
    bool first = true;
    // Slide 0 is on screen at first and the steps alternate, so slides.at(1 - step) is always the
    // one being left.
    for (int step : {1, 0, 1, 0}) {
        canvas.prefetch({slides.at(step)});
        // Waits until the store can tell where the two pictures differ. Stepping earlier could
        // leave the canvas with no region to go by and make it repaint everything.
        QTRY_VERIFY(SlidePictures::shared()
                            .changedRegion(keyOf(slides.at(1 - step)), keyOf(slides.at(step)))
                            .has_value());
        // Whatever the window still had to repaint is painted before the step (its update
        // request may wait on the window system).
        canvas.repaint();
        paints.regions.clear();
        canvas.setSlide(slides.at(step));
        QTRY_VERIFY(!paints.regions.isEmpty());
        QCoreApplication::processEvents();
        // The first step is not judged, as the window has not shown both pictures before it. The
        // flag is cleared in the same expression.
        if (std::exchange(first, false))
            continue;
        for (const QRegion &region : paints.regions) {
            QVERIFY(!region.isEmpty());
            // The text fills only part of the height, so a region of half the picture's rows or
            // more means that alike rows were repainted too.
            QVERIFY2(region.boundingRect().height() < content.height() / 2,
                     qPrintable(QStringLiteral("step to %1: painted %2 rows of %3 paints")
                                        .arg(step)
                                        .arg(region.boundingRect().height())
                                        .arg(paints.regions.size())));
        }
        QVERIFY(showsWholePicture(canvas));
    }
}

void TestSlideCanvas::fadeRepaintsWhereThePicturesDiffer()
{
    // Two slides of one theme: the rows above and below their lines are alike, and a worker's
    // frame repaints neither; what the window shows at the end is the new picture, whole.
    qint64 now = 30'000;
    test::FakeClock clock(QDateTime::fromMSecsSinceEpoch(now, Qt::UTC));
    SlideCanvasWidget canvas;
    showHeldTile(canvas, clock);
    if (QTest::currentTestFailed())
        return;

    test::PaintRegions paints;
    const qint64 start = now;
    canvas.startCrossFade(start, 400);
    canvas.setSlide(Slide::fromLines({QStringLiteral("How sweet the sound")}, QString()));
    QTRY_VERIFY(!canvas.isWaitingForPicture());
    QCoreApplication::processEvents();
    // Installed only after the fade has started and its events are handled, so that what is
    // recorded are the fade's own frames.
    canvas.installEventFilter(&paints);
    clock.advance(200);
    auto *timer = canvas.findChild<QTimer *>(QStringLiteral("fadeTimer"));
    QVERIFY(timer && timer->isActive());
    int ticks = 0;
    connect(timer, &QTimer::timeout, &canvas, [&ticks] { ++ticks; });
    QTRY_VERIFY(ticks >= 4);
    QCoreApplication::processEvents();

    const QRect content = slideContentRect(canvas.size());
    // The fade thread's frames reach the window however late it runs.
    QTRY_VERIFY(!paints.regions.isEmpty());
    for (const QRegion &region : paints.regions) {
        QVERIFY(!region.isEmpty());
        QVERIFY2(region.boundingRect().height() < content.height() / 2,
                 qPrintable(QStringLiteral("painted %1 rows").arg(region.boundingRect().height())));
    }

    clock.advance(200);
    QVERIFY(!timer->isActive());
    QCoreApplication::processEvents();
    QVERIFY(showsWholePicture(canvas));
}

void TestSlideCanvas::fadeLeavesOutWhatTheScreenShows_data()
{
    QTest::addColumn<int>("heldAtMs");
    QTest::addColumn<bool>("endRepaints");
    // Half way the last frame is a blend, which the end replaces; at the very end of the curve
    // the frame already is the new picture.
    QTest::newRow("half way") << 200 << true;
    // At 395 of 400 ms, t is 0.9875 and the old picture's opacity 0.025^3 / 2, about 0.000008.
    // That is far less than one step of a colour channel, so the blend equals the new picture and
    // the end has nothing left to paint.
    QTest::newRow("at the end of the curve") << 395 << false;
}

// With the clock held every tick would blend the same frame: only the first is painted. The
// fade's end repaints only where the screen does not show the new picture yet, and leaves it
// showing the new picture, whole.
void TestSlideCanvas::fadeLeavesOutWhatTheScreenShows()
{
    QFETCH(int, heldAtMs);
    QFETCH(bool, endRepaints);
    qint64 now = 30'000;
    test::FakeClock clock(QDateTime::fromMSecsSinceEpoch(now, Qt::UTC));
    SlideCanvasWidget canvas;
    showHeldTile(canvas, clock);
    if (QTest::currentTestFailed())
        return;

    const qint64 start = now;
    canvas.startCrossFade(start, 400);
    canvas.setSlide(Slide::fromLines({QStringLiteral("How sweet the sound")}, QString()));
    QTRY_VERIFY(!canvas.isWaitingForPicture());
    QCoreApplication::processEvents();
    test::PaintRegions paints;
    canvas.installEventFilter(&paints);
    clock.advance(heldAtMs);
    auto *timer = canvas.findChild<QTimer *>(QStringLiteral("fadeTimer"));
    QVERIFY(timer && timer->isActive());
    int ticks = 0;
    connect(timer, &QTimer::timeout, &canvas, [&ticks] { ++ticks; });
    // The fade thread's frame reaches the window however late it runs; later ticks bring the
    // same blend.
    QTRY_VERIFY(!paints.regions.isEmpty());
    // Counted from the first painted frame, so the four ticks waited for all come after it. Each
    // of them could have painted the same blend again, and the one recorded region shows that none
    // did.
    const int before = ticks;
    QTRY_VERIFY(ticks >= before + 4);
    QCoreApplication::processEvents();
    QCOMPARE(paints.regions.size(), 1);

    paints.regions.clear();
    clock.advance(400 - heldAtMs);
    QVERIFY(!timer->isActive());
    QCoreApplication::processEvents();
    // When the end repaints nothing, the loop below has no regions to check, and the comparison
    // with the screen alone proves the result.
    QCOMPARE(!paints.regions.isEmpty(), endRepaints);
    const QRect content = slideContentRect(canvas.size());
    for (const QRegion &region : paints.regions)
        QVERIFY(region.boundingRect().height() < content.height() / 2);
    QVERIFY(showsWholePicture(canvas));
}

// A fade from the picture on screen to one painted ahead paints nothing when it starts (its
// first paint would show the picture on screen again): only its frames, where the pictures
// differ, and the window then shows the new picture, whole.
void TestSlideCanvas::fadeStartRepaintsNothing()
{
    qint64 now = 30'000;
    test::FakeClock clock(QDateTime::fromMSecsSinceEpoch(now, Qt::UTC));
    SlideCanvasWidget canvas;
    showHeldTile(canvas, clock);
    if (QTest::currentTestFailed())
        return;

    const Slide next = Slide::fromLines({QStringLiteral("How sweet the sound")}, QString());
    const QRect content = slideContentRect(canvas.size());
    // The key of the next slide's picture composed to this view, made from the same inputs the
    // canvas uses. Finding it in the store is the sign that the painting ahead is done.
    const QByteArray key = composedPictureKey(
            slidePictureKey(next, themePictureBytes(canvas.theme()), SlidePictureMode::preview,
                            previewRenderSize(content.size(), 1.0), true),
            content.size(), Qt::black);
    canvas.prefetch({next});
    QTRY_VERIFY(!SlidePictures::shared().find(key).isNull());
    QCoreApplication::processEvents();

    test::PaintRegions paints;
    // Installed before the fade starts, unlike in the other fade tests, because here a paint at
    // the start is the very thing that must not happen.
    canvas.installEventFilter(&paints);
    const qint64 start = now;
    canvas.startCrossFade(start, 400);
    canvas.setSlide(next);
    // Checked once and without waiting: a slide painted ahead has to be at hand immediately.
    QVERIFY(!canvas.isWaitingForPicture());
    QCoreApplication::processEvents();
    QVERIFY(paints.regions.isEmpty());

    // Only now that the clock moves does the blend differ from the screen, so the first paint has
    // to come from a frame of the fade.
    clock.advance(200);
    QTRY_VERIFY(!paints.regions.isEmpty());
    auto *timer = canvas.findChild<QTimer *>(QStringLiteral("fadeTimer"));
    QVERIFY(timer && timer->isActive());
    clock.advance(200);
    QVERIFY(!timer->isActive());
    QCoreApplication::processEvents();
    for (const QRegion &region : paints.regions)
        QVERIFY2(region.boundingRect().height() < content.height() / 2,
                 qPrintable(QStringLiteral("painted %1 rows").arg(region.boundingRect().height())));
    QVERIFY(showsWholePicture(canvas));
}

// The animation timer should run just as long as some object is still building. The steps move the
// clock to either side of the expected end to pin it to the millisecond.
void TestSlideCanvas::buildAnimationRunsUntilLastBuildEnds()
{
    Theme theme = solidTheme(QColor(0, 0, 0));
    ThemeObject text;
    text.buildStyle = BuildStyle::fadeIn;
    text.buildDelayMs = 700;
    text.buildDurationMs = 500;
    theme.objects = {text};

    test::FakeClock clock;
    SlideCanvasWidget canvas;
    canvas.resize(320, 180);
    canvas.setClock(clock);
    canvas.setTheme(theme);
    canvas.setAnimated(true);
    canvas.setSlide(Slide::fromLines({QStringLiteral("Amazing grace")}, QString()));
    auto *timer = canvas.findChild<QTimer *>(QStringLiteral("animationTimer"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    clock.advance(600);
    QVERIFY(timer->isActive());
    // Until the end of the last build, 700 + 500 ms in.
    clock.advance(600);
    // At exactly 1200 ms the timer still runs, so the last moment of the build counts as part of
    // it; one millisecond later it has to be off.
    QVERIFY(timer->isActive());
    clock.advance(1);
    QVERIFY(!timer->isActive());

    // A theme handed over while it builds ends it by its own builds.
    canvas.setSlide(Slide::fromLines({QStringLiteral("How sweet")}, QString()));
    clock.advance(100);
    // The builds keep counting from when the slide was set, 100 ms ago, and now end at 2000 + 500
    // = 2500 ms. The checks fall at 2499 and 2501. Keeping the old end would stop the timer at
    // 1200, and starting over with the new theme would let it run until 2600.
    theme.objects.first().buildDelayMs = 2000;
    canvas.setTheme(theme);
    clock.advance(2399);
    QVERIFY(timer->isActive());
    clock.advance(2);
    QVERIFY(!timer->isActive());

    // A slide whose objects are not built stops it at once.
    theme.objects.first().buildStyle = BuildStyle::none;
    canvas.setTheme(theme);
    canvas.setSlide(Slide::fromLines({QStringLiteral("How sweet")}, QString()));
    QVERIFY(!timer->isActive());
    canvas.setSlide(blank());
    QVERIFY(!timer->isActive());
}

void TestSlideCanvas::animationOffStopsAtNextTick()
{
    Theme theme = solidTheme(QColor(0, 0, 0));
    ThemeObject text;
    text.buildStyle = BuildStyle::slideUp;
    // A minute is far longer than the test, which runs on real time here, so the timer cannot stop
    // because the build has ended.
    text.buildDurationMs = 60'000;
    theme.objects = {text};

    SlideCanvasWidget canvas;
    canvas.resize(320, 180);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    canvas.setTheme(theme);
    canvas.setAnimated(true);
    canvas.setSlide(Slide::fromLines({QStringLiteral("Line")}, QString()));
    auto *timer = canvas.findChild<QTimer *>(QStringLiteral("animationTimer"));
    QVERIFY(timer && timer->isActive());
    // Gives the animation some real time to run before it is switched off.
    QTest::qWait(40);
    // Paints that follow the stopped timer; a tick's own repaint arrives before the next tick.
    PaintCounter counter;
    counter.onlyWhen = [timer] { return !timer->isActive(); };
    canvas.installEventFilter(&counter);
    canvas.setAnimated(false);
    // Switching off does not have to stop the timer inside the call, so the check waits for it.
    // The 50 ms that follow would let a late paint arrive and be counted.
    QTRY_VERIFY(!timer->isActive());
    QTest::qWait(50);
    QCOMPARE(counter.paints, 0);
}

// Supplies main() with an application object, which widgets need. The include after it brings in
// the meta-object code of the test class, needed because a class with Q_OBJECT is defined in a
// source file here and not in a header.
QTEST_MAIN(TestSlideCanvas)
#include "tst_slidecanvas.moc"
