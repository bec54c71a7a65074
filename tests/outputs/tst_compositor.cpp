/*
 * Exercises OverlayCompositor in two ways: rendered off-screen over white, where single pixels are
 * compared with positions worked out from font metrics and fractions of the frame, and shown over
 * a black window, where the screen itself is grabbed. State goes in through setters, or through
 * JSON strings in QSettings that must be written before reloadSettings is called. A TempHome
 * therefore has to exist before a test touches the settings. Timeline tests use a fake clock and
 * ask for objects and timers instead of waiting.
 */
#include "outputs/overlaycompositor.h"
#include "outputs/overlaypainters.h"
#include "resources/builtinfonts.h"
#include "support/fakeclock.h"
#include "support/paintregions.h"
#include "support/temphome.h"

#include <QFontMetricsF>
#include <QJsonDocument>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QtTest>

using namespace qiv;

namespace {

// Composes the overlays of compositor over a white picture.
QImage compose(OverlayCompositor &compositor, const QString &name)
{
    QImage image(compositor.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // DrawChildren alone leaves out DrawWindowBackground, which is on by default. With it the
    // widget's background could cover the white that the tests treat as "nothing drawn here".
    compositor.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // If this variable names an existing directory, each composed frame is also saved there as a
    // PNG to be looked at. The result of the save does not affect the test.
    if (qEnvironmentVariableIsSet("QIV_SAVE_FRAMES"))
        image.save(qEnvironmentVariable("QIV_SAVE_FRAMES") + QLatin1Char('/') + name
                   + QStringLiteral(".png"));
    return image;
}

// Compares red, green and blue separately and ignores alpha. It serves colours that come from
// blending, where rounding may move a channel by a level or two; unblended colours are compared
// exactly.
bool near(const QColor &a, const QColor &b, int tolerance = 2)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

ObjectGroup bandGroup(double entrance, double exit)
{
    ObjectGroup group;
    group.layoutId = QStringLiteral("lt");
    ThemeObject bar;
    bar.kind = ThemeObjectKind::shape;
    // The rectangle is in fractions of the frame. At 1920 x 1080 the bar covers x 192 to 1728 and
    // y 810 to 972, so the probe at (960, 900) in previewLoop lies inside it.
    bar.rect = QRectF(0.1, 0.75, 0.8, 0.15);
    bar.fillColor = QColor(0, 0, 200);
    group.objects = {PlacedObject{bar, QString(), bar.rect}};
    group.inSeconds = entrance;
    group.outSeconds = exit;
    return group;
}

// A widget that fills itself with `colour`.
void fill(QWidget &widget, const QColor &colour)
{
    // A child widget shows its parent through unless it fills its own background, and the fill
    // takes its colour from the palette's Window role.
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
}

// A compositor over a black 640 x 360 window, with the settings of a fresh home.
struct OverTarget
{
    // The order of the members matters. The home comes first, so the compositor is built with its
    // settings in place. The compositor comes after its parent, so it is destroyed first and
    // removes itself from the target, which would otherwise try to delete a child that is not on
    // the heap.
    test::TempHome home;
    QWidget target;
    OverlayCompositor compositor{&target};
    OverTarget()
    {
        fill(target, Qt::black);
        // This size is already 16:9, so the fitted layer covers the whole target without bars.
        target.resize(640, 360);
        compositor.attachTo(&target);
        compositor.reloadSettings();
    }
};

} // namespace

class TestCompositor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected positions are computed from overlayFont metrics, so the built-in fonts are
    // registered before any test measures or paints text.
    void initTestCase() { QVERIFY(!registerBuiltInFonts().isEmpty()); }

    void fitsSixteenByNineInTarget()
    {
        QWidget target;
        target.resize(1000, 1000);
        OverlayCompositor compositor(&target);
        compositor.attachTo(&target);
        target.show();
        // A width of 1000 allows 1000 x 9 / 16 = 562.5 lines, cut to 562, and (1000 - 562) / 2 =
        // 219 centres them.
        QCOMPARE(compositor.geometry(), QRect(0, 219, 1000, 562));
        // Only the target is resized, so the compositor has to follow by itself. The target is
        // visible by now, and Qt sends a resize event to a visible widget at once. 1920 x 1200
        // leaves 120 spare lines, 60 above and 60 below.
        target.resize(1920, 1200);
        QCOMPARE(compositor.geometry(), QRect(0, 60, 1920, 1080));
        QVERIFY(compositor.testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void messageBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("one line") << QStringLiteral("Please silence your phones") << 1;
        // The empty line in the middle must keep its full height, so the box is expected to be
        // three lines high.
        QTest::newRow("three lines, one empty") << QStringLiteral("Car park\n\nlights on") << 3;
    }
    void messageBox()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        OverlayCompositor compositor;
        compositor.resize(1920, 1080);
        compositor.setMessage(text);
        const QImage image = compose(compositor, QStringLiteral("message-%1").arg(lines));
        const double lineHeight = QFontMetricsF(overlayFont(46, 1, 600)).height();
        // The box is its lines, 6 pixels between neighbouring lines and 14 pixels of padding above
        // and below. Three lines therefore add 12 + 28 = 40 pixels to the text height. The bottom
        // edge stays 64 pixels above the frame's, so longer messages grow upwards.
        const double height = lines * lineHeight + (lines - 1) * 6 + 28;
        const int bottom = 1080 - 64;
        const int top = int(std::round(bottom - height));
        // Black at alpha 191 over white is grey 64; the frame shows around the box.
        const int probeY = bottom - 4;
        const int column = 960;
        // The probes lie 3 or 4 pixels inside the edges, within the padding, so no letter can
        // change the colour measured there.
        QVERIFY(near(image.pixelColor(column, probeY), QColor(64, 64, 64)));
        QCOMPARE(image.pixelColor(column, bottom + 3), QColor(Qt::white));
        QVERIFY(near(image.pixelColor(column, top + 3), QColor(64, 64, 64)));
        QCOMPARE(image.pixelColor(column, top - 3), QColor(Qt::white));
        // White text inside the box.
        int bright = 0;
        // Scans a row through the middle of the first line, which has text in both data rows. The
        // box is grey 64, so a red value above 200 can only come from the white letters.
        for (int x = 700; x < 1220; ++x)
            bright += image.pixelColor(x, int(top + 14 + lineHeight / 2)).red() > 200;
        QVERIFY(bright > 10);
        // An empty message draws nothing.
        compositor.setMessage(QString());
        const QImage empty = compose(compositor, QStringLiteral("message-empty"));
        QCOMPARE(empty.pixelColor(column, probeY), QColor(Qt::white));
    }

    void logo_data()
    {
        // The rectangles follow from the default fractions: 0.12 x 1920 = 230.4 gives the width,
        // the 2:1 source halves it to 115, and 0.04 x 1920 = 76.8 gives the margin on both axes.
        // The right-hand logos start at 1920 - 77 - 230 = 1613 and the lower ones at 1080 - 77 -
        // 115 = 888.
        QTest::addColumn<QString>("corner");
        QTest::addColumn<QRect>("rect");
        // 230 x 115 with a 77-pixel margin in a 1920 x 1080 frame.
        QTest::newRow("bottom right")
                << QStringLiteral("bottomTrailing") << QRect(1613, 888, 230, 115);
        // A corner name that is not known must give the same place as bottomTrailing instead of
        // hiding the logo.
        QTest::newRow("unknown name") << QStringLiteral("somewhere") << QRect(1613, 888, 230, 115);
        QTest::newRow("top left") << QStringLiteral("topLeading") << QRect(77, 77, 230, 115);
        QTest::newRow("top right") << QStringLiteral("topTrailing") << QRect(1613, 77, 230, 115);
        QTest::newRow("bottom left") << QStringLiteral("bottomLeading") << QRect(77, 888, 230, 115);
        QTest::newRow("centre") << QStringLiteral("center") << QRect(845, 482, 230, 115);
    }
    void logo()
    {
        QFETCH(QString, corner);
        QFETCH(QRect, rect);
        test::TempHome home;
        const QString path = home.path() + QStringLiteral("/logo.png");
        QImage source(200, 100, QImage::Format_ARGB32);
        source.fill(Qt::red);
        QVERIFY(source.save(path));
        // Width and margin are left out so that the defaults apply. Enabled must be given because
        // it is false by default, and full opacity keeps the red exact where the default 0.85
        // would mix in white.
        const QJsonObject json{{QStringLiteral("enabled"), true},
                               {QStringLiteral("imagePath"), path},
                               {QStringLiteral("corner"), corner},
                               {QStringLiteral("opacity"), 1.0}};
        QSettings().setValue(QStringLiteral("overlay/logo"),
                             QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)));
        OverlayCompositor compositor;
        compositor.resize(1920, 1080);
        compositor.reloadSettings();
        const QImage image = compose(compositor, QStringLiteral("logo-") + corner);
        QCOMPARE(image.pixelColor(rect.left() + 1, rect.top() + 1), QColor(Qt::red));
        QCOMPARE(image.pixelColor(rect.right() - 1, rect.bottom() - 1), QColor(Qt::red));
        // QRect::right() and bottom() are the last pixels inside, so + 2 lies clearly outside.
        // Together with the probes one pixel inside the corners, this fixes position and size to
        // within a pixel or two.
        QCOMPARE(image.pixelColor(rect.left() - 2, rect.center().y()), QColor(Qt::white));
        QCOMPARE(image.pixelColor(rect.right() + 2, rect.center().y()), QColor(Qt::white));
        QCOMPARE(image.pixelColor(rect.center().x(), rect.top() - 2), QColor(Qt::white));
        QCOMPARE(image.pixelColor(rect.center().x(), rect.bottom() + 2), QColor(Qt::white));

        // The bug painter for pictures without a compositor reads the same setting.
        QImage bug(1920, 1080, QImage::Format_ARGB32);
        bug.fill(Qt::white);
        QPainter painter(&bug);
        paintLogoBug(painter, bug.rect());
        painter.end();
        // Corner names other than bottomTrailing only run the painter here; its pixels are
        // compared for that one placement.
        if (corner == QLatin1String("bottomTrailing"))
            QCOMPARE(bug.pixelColor(rect.center()), QColor(Qt::red));
    }

    void translationBand_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QColor>("band");
        QTest::addColumn<int>("probeY");
        QTest::newRow("solid at the bottom")
                << QStringLiteral("lowerThird") << QStringLiteral("bottom") << QColor(Qt::black)
                << 1075;
        // Grey 115 over white is what black at about 55 % opacity leaves: 255 x 0.45 = 114.75.
        QTest::newRow("translucent at the top")
                << QStringLiteral("translucent") << QStringLiteral("top") << QColor(115, 115, 115)
                << 4;
        QTest::newRow("text only") << QStringLiteral("textOnly") << QStringLiteral("bottom")
                                   << QColor(Qt::white) << 1075;
        // A style that is not known must fall back to the solid band, so black is expected. The
        // centred band is probed at half height.
        QTest::newRow("unknown style")
                << QStringLiteral("neon") << QStringLiteral("center") << QColor(Qt::black) << 540;
    }
    void translationBand()
    {
        QFETCH(QString, style);
        QFETCH(QString, position);
        QFETCH(QColor, band);
        QFETCH(int, probeY);
        test::TempHome home;
        const QJsonObject json{
                {QStringLiteral("text"), QStringLiteral("Que la paix soit avec vous")},
                {QStringLiteral("languageCode"), QStringLiteral("fr")},
                {QStringLiteral("position"), position},
                {QStringLiteral("style"), style}};
        QSettings().setValue(QStringLiteral("overlay/translation"),
                             QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)));
        OverlayCompositor compositor;
        compositor.resize(1920, 1080);
        compositor.reloadSettings();
        const QImage image = compose(compositor, QStringLiteral("band-") + style);
        // Column 5 is at the far left, away from the centred text, so it shows the plain band and
        // also proves that the band reaches the frame's edge.
        QVERIFY2(near(image.pixelColor(5, probeY), band),
                 qPrintable(image.pixelColor(5, probeY).name()));
        // White text in the middle of the band, and for text only its dark shadow.
        int white = 0;
        int dark = 0;
        // Repeats the band's geometry: one text line plus 36 pixels, flush with the top or bottom
        // edge or centred. The pixel count below searches just that strip.
        const QFontMetrics metrics(overlayFont(44, 1, 600));
        const int bh = metrics.height() + 36;
        const int top = position == QLatin1String("top")      ? 0
                        : position == QLatin1String("center") ? (1080 - bh) / 2
                                                              : 1080 - bh;
        for (int y = top; y < top + bh; ++y) {
            for (int x = 600; x < 1320; ++x) {
                const QColor c = image.pixelColor(x, y);
                white += c == QColor(Qt::white);
                dark += c.red() < 60;
            }
        }
        QVERIFY(white > 100);
        // On a solid band almost every pixel is dark, so the count says something only for
        // textOnly, where the backdrop is white and the shadow is the only dark thing.
        if (style == QLatin1String("textOnly"))
            QVERIFY(dark > 100);
        // The frame must stay clear beside the band. Its middle line serves for the top and bottom
        // positions; for a centred band the probe moves up by one band height, which is half a
        // band above its top edge.
        QCOMPARE(image.pixelColor(5, 540 + (probeY == 540 ? -bh : 0)), QColor(Qt::white));
    }

    void settingsReaders()
    {
        // An empty object stands for a setting in which nothing was chosen, so each field has to
        // come out at its default.
        const LogoOverlaySettings logo = LogoOverlaySettings::fromJson(QJsonObject());
        QCOMPARE(logo.enabled, false);
        QCOMPARE(logo.corner, 3);
        QCOMPARE(logo.widthFraction, 0.12);
        QCOMPARE(logo.opacity, 0.85);
        QCOMPARE(logo.marginFraction, 0.04);
        const TranslationOverlaySettings band = TranslationOverlaySettings::fromJson(QJsonObject());
        QCOMPARE(band.languageCode, QStringLiteral("en"));
        QCOMPARE(band.position, 1);
        QCOMPARE(band.style, 0);
        // A setting that is not an object reads as the defaults.
        test::TempHome home;
        // The text is valid JSON, but an array. The translation setting was never written in this
        // fresh home, so its load covers a missing key as well.
        QSettings().setValue(QStringLiteral("overlay/logo"), QStringLiteral("[1,2]"));
        QCOMPARE(LogoOverlaySettings::load().corner, 3);
        QCOMPARE(TranslationOverlaySettings::load().text, QString());
    }

    void previewLoop()
    {
        const qint64 now = 1'000'000;
        test::FakeClock clock(QDateTime::fromMSecsSinceEpoch(now, Qt::UTC));
        OverlayCompositor compositor;
        // The clock is set before the preview starts, so the loop is laid out on fake time. It is
        // declared before the compositor and therefore outlives it.
        compositor.setClock(clock);
        compositor.previewLowerThird(bandGroup(0, 0), 0);
        QVERIFY(compositor.isAnimationTimerActive());
        // Entrance, hold and exit of 0 s repeat every 600 ms.
        const qint64 start = compositor.objectsAt(now).first().startMs;
        // objectsAt is given the time to look at, so a later moment of the loop can be checked
        // without moving the clock or waiting.
        QCOMPARE(compositor.objectsAt(now + 599).first().startMs, start);
        QCOMPARE(compositor.objectsAt(now + 600).first().startMs, start + 600);

        // The new preview replaces the running one. Its phase at the starting moment is already
        // "shown" despite an entrance of 0.5 s, so the start lies in the past, and the hold of 1.8
        // s puts the end at now + 1800.
        compositor.previewLowerThird(bandGroup(0.5, 0.4), 1.8);
        const AnimatedObjects objects = compositor.objectsAt(now);
        QCOMPARE(objects.size(), 1);
        const AnimatedObjectState state = objects.first();
        QCOMPARE(state.id, QStringLiteral("preview"));
        QCOMPARE(state.group.phaseAt(now, state.startMs, state.endMs).kind,
                 MotionPhase::Kind::shown);
        QCOMPARE(*state.endMs, now + 1800);
        compositor.resize(1920, 1080);
        const QImage frame = compose(compositor, QStringLiteral("preview"));
        QCOMPARE(frame.pixelColor(960, 900), QColor(0, 0, 200));

        // An empty group ends the preview; with nothing on the timeline no timer runs.
        compositor.previewLowerThird(ObjectGroup(), 1.8);
        QVERIFY(!compositor.isAnimationTimerActive());
        QVERIFY(!compositor.isEventTimerActive());
    }

    void repaintSchedule()
    {
        const qint64 now = 5'000'000;
        test::FakeClock clock(QDateTime::fromMSecsSinceEpoch(now, Qt::UTC));
        OverlayCompositor compositor;
        compositor.setClock(clock);
        AnimatedObjectState state;
        state.group = bandGroup(0.5, 0.5);
        state.startMs = now - 10'000;
        state.endMs = now + 30LL * 3600 * 1000;
        // The entrance of 0.5 s ended long ago and the end is far off, so no frame ticks are
        // needed, only one timer for the next change. Thirty hours are 108,000,000 ms, but the
        // interval is capped at 86,400,000, one day.
        compositor.setObjects(AnimatedObjects{state});
        QVERIFY(!compositor.isAnimationTimerActive());
        QVERIFY(compositor.isEventTimerActive());
        QCOMPARE(compositor.eventTimerInterval(), 86'400'000);

        state.endMs = now + 250;
        // With 250 ms left the cap no longer matters, and the timer is set for exactly the
        // remaining time.
        compositor.setObjects(AnimatedObjects{state});
        QCOMPARE(compositor.eventTimerInterval(), 250);

        // During the entrance the 16 ms tick runs.
        state.startMs = now - 100;
        compositor.setObjects(AnimatedObjects{state});
        QVERIFY(compositor.isAnimationTimerActive());

        // The end is 5 s past and the exit takes 0.5 s, so nothing is left to animate or to wait
        // for, and both timers must stop.
        state.endMs = now - 5000;
        state.startMs = now - 10'000;
        compositor.setObjects(AnimatedObjects{state});
        QVERIFY(!compositor.isAnimationTimerActive());
        QVERIFY(!compositor.isEventTimerActive());
    }

    void countdown()
    {
        OverlayCompositor compositor;
        compositor.resize(1920, 1080);
        Countdown countdown;
        countdown.running = true;
        // This test runs on the real clock, so the deadline is far enough away not to pass while
        // the picture is composed.
        countdown.deadline = QDateTime::currentDateTime().addSecs(95);
        countdown.label = QStringLiteral("Service starts");
        compositor.setCountdown(countdown);
        QVERIFY(compositor.isCountdownTimerActive());
        const QImage image = compose(compositor, QStringLiteral("countdown"));
        // The countdown box darkens the bottom right corner only.
        QVERIFY(image.pixelColor(1700, 1030).red() < 200);
        QCOMPARE(image.pixelColor(1700, 700), QColor(Qt::white));
        QCOMPARE(image.pixelColor(200, 1030), QColor(Qt::white));
        // The deadline still lies ahead, so it is the running flag alone that must stop the timer.
        countdown.running = false;
        compositor.setCountdown(countdown);
        QVERIFY(!compositor.isCountdownTimerActive());
    }

    // A layer with nothing to draw is left out of the paints of the picture beneath; what it
    // drew goes when its text does.
    void emptyLayerIsLeftOutOfPaints_data()
    {
        QTest::addColumn<bool>("quickScreen");
        QTest::newRow("operator message") << false;
        QTest::newRow("quick screen") << true;
    }
    void emptyLayerIsLeftOutOfPaints()
    {
        QFETCH(bool, quickScreen);
        OverTarget scene;
        QWidget &target = scene.target;
        OverlayCompositor &compositor = scene.compositor;
        target.show();
        QVERIFY(QTest::qWaitForWindowExposed(&target));
        // Records the regions of paint events that reach the compositor. It is installed only
        // after the window is exposed, so the paints of the first showing are not counted.
        test::PaintRegions paints;
        compositor.installEventFilter(&paints);
        // Text changes may only schedule an update, so pending events are handled first; otherwise
        // the grab could show the picture from before the change.
        const auto shown = [&target] {
            QCoreApplication::processEvents();
            return target.screen()->grabWindow(target.winId()).toImage().convertToFormat(
                    QImage::Format_RGB32);
        };
        const auto black = [](const QImage &image) {
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if ((image.pixel(x, y) & 0xffffff) != 0)
                        return false;
            return true;
        };
        const auto setText = [&](const QString &text) {
            if (quickScreen)
                compositor.setQuickScreenText(text);
            else
                compositor.setMessage(text);
        };

        // repaint() paints the target at once, and a layer taking part would get a paint event
        // too. An empty record therefore means that it was left out.
        target.repaint();
        QVERIFY(paints.regions.isEmpty());
        QVERIFY(black(shown()));

        setText(QStringLiteral("Nursery: parent of Sam, please"));
        QVERIFY(!black(shown()));
        QVERIFY(!paints.regions.isEmpty());

        setText(QString());
        QVERIFY(black(shown()));
        // Erasing the text may itself have painted the layer, so the record is cleared before the
        // repaint that must leave the layer alone.
        paints.regions.clear();
        target.repaint();
        QVERIFY(paints.regions.isEmpty());
    }

    // An empty layer's own child widgets (the program tile's "(empty)" label) still show, and
    // go when hidden.
    void childOfAnEmptyLayerShows()
    {
        OverTarget scene;
        QWidget &target = scene.target;
        OverlayCompositor &compositor = scene.compositor;
        // The compositor owns the child through Qt's parent link, so it is not deleted here.
        auto *child = new QWidget(&compositor);
        fill(*child, Qt::white);
        child->setGeometry(100, 50, 40, 20);
        target.show();
        QVERIFY(QTest::qWaitForWindowExposed(&target));
        // (120, 60) is the middle of the child at (100, 50) with size 40 x 20. Mapping it to the
        // target keeps the probe right wherever the layer sits.
        const QPoint inside = compositor.mapTo(&target, QPoint(120, 60));
        const auto shownAt = [&target](QPoint at) {
            QCoreApplication::processEvents();
            return target.screen()->grabWindow(target.winId()).toImage().pixelColor(at);
        };
        QCOMPARE(shownAt(inside), QColor(Qt::white));
        // Black must return where the child was, so hiding it has to repaint that area although
        // the layer draws nothing of its own.
        child->hide();
        QCOMPARE(shownAt(inside), QColor(Qt::black));
        // The child moves while hidden and shows up at its new place, whose middle is (320, 110).
        // The old place must stay black.
        child->move(300, 100);
        child->show();
        QCOMPARE(shownAt(compositor.mapTo(&target, QPoint(320, 110))), QColor(Qt::white));
        QCOMPARE(shownAt(inside), QColor(Qt::black));
    }

    // Everything at once, for a look at the layer order.
    void allLayers()
    {
        test::TempHome home;
        OverlayCompositor compositor;
        compositor.resize(1920, 1080);
        compositor.previewLowerThird(bandGroup(0.2, 0.2), 1.8);
        compositor.setQuickScreenText(QStringLiteral("Welcome\nPlease take a seat"));
        TranslationOverlaySettings band;
        band.text = QStringLiteral("Bienvenue");
        band.style = TranslationOverlaySettings::translucent;
        band.position = TranslationOverlaySettings::top;
        // The band is handed over directly instead of through the settings, so reloadSettings is
        // not needed here.
        compositor.setTranslation(band);
        compositor.setMessage(QStringLiteral("Nursery: parent of Sam, please"));
        const QImage image = compose(compositor, QStringLiteral("all-layers"));
        // The translation band sits at the top, and the bar and the message lie in the lower part,
        // so a changed pixel at the centre comes from the quick screen.
        QVERIFY(!near(image.pixelColor(960, 540), QColor(Qt::white)));
    }
};

// Creates the application object before the test object, which QWidget needs, and then runs each
// test slot with its data rows.
QTEST_MAIN(TestCompositor)
#include "tst_compositor.moc"
