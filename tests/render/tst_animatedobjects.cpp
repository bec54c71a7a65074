/*
 * Checks how groups of drawn objects behave over time and what they look like when painted. Small
 * helpers build a group with chosen timing, wrap it in a state with a start and an optional end,
 * and paint a list of states onto a transparent image. The first tests query phases, intervals and
 * events without painting; later ones build states from banners and content, lift or settle them,
 * and probe the pixels. Moments are passed in as numbers, so no test waits for a clock. Group
 * durations are in seconds, while starts, ends and the current time are in milliseconds.
 */
#include "render/animatedobjects.h"
#include "render/contentblend.h"
#include "render/lowerthirdpresets.h"
#include "model/lowerthirdthemes.h"
#include "rendertest.h"
#include "resources/builtinfonts.h"

#include <QPainter>
#include <QtTest>

using namespace qiv;

namespace {

using Kind = MotionPhase::Kind;

// One solid bar in a group whose timing the test sets.
ObjectGroup barGroup(const QRectF &rect, double in = 0.5, double out = 0.4, double loop = 0,
                     const QColor &color = QColor(0, 0, 200))
{
    ThemeObject bar;
    bar.id = QStringLiteral("bar");
    bar.kind = ThemeObjectKind::shape;
    bar.rect = rect;
    bar.fillColor = color;
    ObjectGroup group;
    group.layoutId = QStringLiteral("bars");
    // The rectangle is given both to the object and to its placement, in fractions of the canvas.
    // The group's origin below is the middle of that rectangle.
    group.objects = {PlacedObject{bar, QString(), rect}};
    group.inSeconds = in;
    group.outSeconds = out;
    group.loopSeconds = loop;
    group.originX = rect.center().x();
    group.originY = rect.center().y();
    return group;
}

// Without an end the state stays up after its entrance. The id is the same for each state made
// here, so a test that must tell states apart sets its own.
AnimatedObjectState stateOf(const ObjectGroup &group, qint64 start,
                            std::optional<qint64> end = std::nullopt)
{
    AnimatedObjectState state;
    state.id = QStringLiteral("s");
    state.group = group;
    state.startMs = start;
    state.endMs = end;
    return state;
}

QImage paintAt(const AnimatedObjects &states, qint64 now, QSize size = {480, 270})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. The transparent fill also lets the probes count just
    // what the painting added.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The target is the whole image, so a rectangle's fractions map straight to pixels: 0.25
    // across 480 is column 120.
    paintAnimatedObjects(painter, QRectF(QPointF(0, 0), size), states, now);
    return image;
}

LowerThird banner(const QString &id, std::optional<double> autoHide = std::nullopt)
{
    LowerThird lowerThird;
    lowerThird.id = id;
    lowerThird.title = QStringLiteral("Anna Lindqvist");
    lowerThird.subtitle = QStringLiteral("Pastor");
    lowerThird.autoHideSeconds = autoHide;
    return lowerThird;
}

using Intervals = QList<TimeInterval>;

} // namespace

// Registers the enum with Qt's meta-type system so that it can be a test data column. The macro
// has to stand at global scope, ahead of the tests that use the type.
Q_DECLARE_METATYPE(MotionPhase::Kind)

class TestAnimatedObjects : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before the other slots and skips them if it fails, so no banner text is
    // laid out without the built-in fonts.
    void initTestCase() { QVERIFY(!registerBuiltInFonts().isEmpty()); }
    void phases_data();
    void phases();
    void intervals_data();
    void intervals();
    void timelineQueries();
    void lowerThirdStates();
    void contentStates();
    void carrying();
    void settledStates();
    void painting();
    void thumbnail();
    void everyPresetDraws();
    void overflowCache();
};

void TestAnimatedObjects::phases_data()
{
    QTest::addColumn<double>("in");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<qint64>("end"); // -1: none
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("animating");

    // The state starts at 10 000 ms; entrance 0.5 s, exit 0.4 s.
    QTest::newRow("before the start")
            << 0.5 << qint64(9000) << qint64(-1) << Kind::entering << 0.0 << true;
    // Before the start, a group with an entrance is held at second 0 of it and counts as
    // animating. Without an entrance the group is already shown and at rest.
    QTest::newRow("before, no entrance")
            << 0.0 << qint64(9000) << qint64(-1) << Kind::shown << 0.0 << false;
    QTest::newRow("entering") << 0.5 << qint64(10'200) << qint64(-1) << Kind::entering << 0.2
                              << true;
    // The entrance covers 10 000 up to but not including 10 500; the boundary itself belongs to
    // the shown phase, whose seconds restart at 0.
    QTest::newRow("entrance complete")
            << 0.5 << qint64(10'500) << qint64(-1) << Kind::shown << 0.0 << false;
    // Seconds are counted from the end of the entrance, not from the start of the state: 12.5 -
    // 10.5 = 2.0.
    QTest::newRow("shown") << 0.5 << qint64(12'500) << qint64(20'000) << Kind::shown << 2.0
                           << false;
    // The end time is the first moment of the exit, and 20 000 + 400 is the first moment of being
    // gone.
    QTest::newRow("exit starts") << 0.5 << qint64(20'000) << qint64(20'000) << Kind::exiting << 0.0
                                 << true;
    QTest::newRow("exiting") << 0.5 << qint64(20'300) << qint64(20'000) << Kind::exiting << 0.3
                             << true;
    QTest::newRow("gone") << 0.5 << qint64(20'400) << qint64(20'000) << Kind::gone << 0.0 << false;
    // The end overrides an entrance that is still running: at 10 100 the entrance would last until
    // 10 500, yet the phase is 0.05 s into the exit.
    QTest::newRow("exit during the entrance")
            << 0.5 << qint64(10'100) << qint64(10'050) << Kind::exiting << 0.05 << true;
}

void TestAnimatedObjects::phases()
{
    QFETCH(double, in);
    QFETCH(qint64, now);
    QFETCH(qint64, end);
    QFETCH(Kind, kind);
    QFETCH(double, seconds);
    QFETCH(bool, animating);
    const ObjectGroup group = barGroup(QRectF(0.1, 0.8, 0.5, 0.1), in, 0.4);
    const std::optional<qint64> endMs = end < 0 ? std::nullopt : std::optional<qint64>(end);
    const MotionPhase phase = group.phaseAt(now, 10'000, endMs);
    QCOMPARE(phase.kind, kind);
    // An absolute bound, because the relative comparison of QCOMPARE is of little use around the
    // expected value 0.0.
    QVERIFY(std::abs(phase.seconds - seconds) < 1e-9);
    QCOMPARE(group.isAnimating(phase), animating);
    // A loop keeps a shown group moving; nothing moves once gone.
    ObjectGroup looping = group;
    looping.loopSeconds = 20;
    // Holds for each row, including the shown ones that are at rest without a loop.
    QCOMPARE(looping.isAnimating(phase), kind != Kind::gone);
}

void TestAnimatedObjects::intervals_data()
{
    QTest::addColumn<qint64>("end"); // -1: none
    QTest::addColumn<bool>("change");
    QTest::addColumn<Intervals>("expected");

    QTest::newRow("no end") << qint64(-1) << false << Intervals{{1000, 1500}};
    // One interval for the entrance, 1000 + 500, and one for the exit, 9000 + 400. The time
    // between them is at rest and not listed.
    QTest::newRow("with end") << qint64(9000) << false << Intervals{{1000, 1500}, {9000, 9400}};
    // The end falls inside the entrance, so the first interval stops at 1200 and the exit takes
    // its full 400 ms from there.
    QTest::newRow("end cuts the entrance")
            << qint64(1200) << false << Intervals{{1000, 1200}, {1200, 1600}};
    // The end equals the start in this row. An entrance of zero length is left out, and just the
    // exit remains.
    QTest::newRow("end before the start") << qint64(1000) << false << Intervals{{1000, 1400}};
    // Objects without a change motion still morph for the minimum 0.3 s.
    QTest::newRow("change") << qint64(-1) << true << Intervals{{1000, 1500}, {4000, 4300}};
}

void TestAnimatedObjects::intervals()
{
    QFETCH(qint64, end);
    QFETCH(bool, change);
    QFETCH(Intervals, expected);
    AnimatedObjectState state = stateOf(barGroup(QRectF(0.1, 0.8, 0.5, 0.1)), 1000,
                                        end < 0 ? std::nullopt : std::optional<qint64>(end));
    if (change)
        state.change = ContentChange{barGroup(QRectF(0.1, 0.7, 0.5, 0.2)), 4000};
    QCOMPARE(activeIntervals(state), expected);

    // A carried group adds the intervals of its own state.
    state.carried = {CarriedGroup{barGroup(QRectF(0, 0.9, 1, 0.1), 0.2, 0.3), 7000, 8000, 0.1}};
    // The carried group enters for 0.2 s at 7000 and exits for 0.3 s at 8000. Its intervals are
    // appended, not sorted in: in the row with an end, 7000 follows 9000, so callers must not rely
    // on time order.
    const Intervals withCarried = expected + Intervals{{7000, 7200}, {8000, 8300}};
    QCOMPARE(activeIntervals(state), withCarried);
}

void TestAnimatedObjects::timelineQueries()
{
    const AnimatedObjects none;
    // An empty list is at rest, counts as gone and has no next event, all at once.
    QVERIFY(!none.isAnimatingAt(0));
    QVERIFY(none.allGoneAt(0));
    QVERIFY(!none.nextEventAfter(0));

    const ObjectGroup bar = barGroup(QRectF(0.1, 0.8, 0.5, 0.1));
    // Moves during 1000 to 1500 and 9000 to 9400, the two intervals behind the checks below.
    const AnimatedObjects one{stateOf(bar, 1000, 9000)};
    QVERIFY(one.isAnimatingAt(1200));
    QVERIFY(!one.isAnimatingAt(5000));
    QVERIFY(one.isAnimatingAt(9000));
    QVERIFY(one.isAnimatingAt(9400)); // the end of an interval counts
    QVERIFY(!one.isAnimatingAt(9401));
    QVERIFY(!one.allGoneAt(9399));
    // At 9400 the state is gone and still counts as animating, because the end of an interval is
    // included there.
    QVERIFY(one.allGoneAt(9400));
    QCOMPARE(one.nextEventAfter(0), std::optional<qint64>(1000));
    QCOMPARE(one.nextEventAfter(1000), std::optional<qint64>(9000)); // never now itself
    QCOMPARE(one.nextEventAfter(5000), std::optional<qint64>(9000));
    // Starts of movement are events and ends are not: after 1000 the next one is 9000, not 1500,
    // and after 9000 the end at 9400 is not reported.
    QVERIFY(!one.nextEventAfter(9000));

    // A group without objects counts as gone.
    QVERIFY(AnimatedObjects{stateOf(ObjectGroup(), 0)}.allGoneAt(5));

    // A looping group repaints from the moment its loop begins.
    const AnimatedObjects loop{stateOf(barGroup(QRectF(0.1, 0.8, 0.5, 0.1), 0.5, 0.4, 20), 1000)};
    // The loop takes over when the entrance ends, at 1000 + 500. With no end set it then keeps the
    // group animating, as the check at 60 000 shows.
    QCOMPARE(loop.nextEventAfter(1200), std::optional<qint64>(1500));
    QVERIFY(loop.isAnimatingAt(60'000));
}

void TestAnimatedObjects::lowerThirdStates()
{
    const Theme theme;
    const LowerThird incoming = banner(QStringLiteral("anna"), 8);
    // The incoming banner is shown at 50 000 and the outgoing one was hidden at 49 000. The
    // outgoing state comes first in the result.
    const AnimatedObjects states = lowerThirdObjectStates(
            &incoming, 50'000, banner(QStringLiteral("ben")), 49'000, theme.slides);
    QCOMPARE(states.size(), 2);
    const AnimatedObjectState &out = states.at(0);
    const AnimatedObjectState &in = states.at(1);
    QCOMPARE(out.id, QStringLiteral("out-ben-49000"));
    // The start is put one hour before the hide time, so the entrance is long over and the exit
    // begins from the fully shown banner. The value is negative here, which the phase calculation
    // has to accept.
    QCOMPARE(out.startMs, 49'000 - 3'600'000);
    QCOMPARE(out.endMs, std::optional<qint64>(49'000));
    QCOMPARE(in.id, QStringLiteral("in-anna-50000"));
    QCOMPARE(in.startMs, 50'000);
    // The auto-hide of 8 s is turned into an end time: 50 000 + 8000.
    QCOMPARE(in.endMs, std::optional<qint64>(58'000));
    // Without a template both take the Classic Bar and its timing.
    QCOMPARE(in.group.layoutId, QStringLiteral("preset.classicBar"));
    QCOMPARE(in.group.inSeconds, 0.45);
    QCOMPARE(in.group.outSeconds, 0.3);
    QCOMPARE(in.group.objects.size(), 4);

    // The outgoing banner is shown until its hide time, exits, and is gone.
    const AnimatedObjects outOnly{out};
    // One millisecond before the hide time the banner is still shown. The exit of 0.3 s makes 49
    // 300 the first moment it is gone.
    QCOMPARE(out.group.phaseAt(48'999, out.startMs, out.endMs).kind, Kind::shown);
    QCOMPARE(out.group.phaseAt(49'100, out.startMs, out.endMs).kind, Kind::exiting);
    QVERIFY(!outOnly.allGoneAt(49'299));
    QVERIFY(outOnly.allGoneAt(49'300));
    // The incoming one exits after its auto-hide time.
    QCOMPARE(in.group.phaseAt(58'100, in.startMs, in.endMs).kind, Kind::exiting);

    // With neither an incoming nor an outgoing banner there are no states at all.
    QVERIFY(lowerThirdObjectStates(nullptr, 0, std::nullopt, 0, {}).isEmpty());
    const AnimatedObjects noHide = lowerThirdObjectStates(&incoming, 1, std::nullopt, 0, {});
    QCOMPARE(noHide.size(), 1);
    const LowerThird kept = banner(QStringLiteral("c"));
    // A banner without an auto-hide time gets no end and stays until it is hidden.
    QVERIFY(!lowerThirdObjectStates(&kept, 1, std::nullopt, 0, {}).first().endMs);
}

void TestAnimatedObjects::contentStates()
{
    const Theme theme = builtinLowerThirdTheme(QStringLiteral("lt-animated"),
                                               QStringLiteral("Animated"), true);
    // Both contents are lyrics and differ in their text alone, so the change between them is a
    // change of words.
    ContentFields first;
    first.kind = QStringLiteral("lyrics");
    first.lyrics = QStringLiteral("Amazing grace, how sweet the sound");
    ContentFields second = first;
    second.lyrics = QStringLiteral("That saved a wretch like me");

    // The current content entered at 1000 and replaced the earlier text at 4000, while another one
    // left at 900. As with banners, the leaving state comes first.
    const AnimatedObjects states
            = contentLowerThirdStates(second, 1000, first, 4000, first, 900, theme);
    QCOMPARE(states.size(), 2);
    QCOMPARE(states.at(0).id, QStringLiteral("content-out-900"));
    QCOMPARE(states.at(0).endMs, std::optional<qint64>(900));
    QCOMPARE(states.at(1).id, QStringLiteral("content-lyrics-1000"));
    QVERIFY(!states.at(1).endMs);
    QVERIFY(states.at(1).change);
    QCOMPARE(states.at(1).change->atMs, 4000);
    QVERIFY(!states.at(1).group.objects.isEmpty());
    // The change adds its own interval of at least 0.3 s.
    const Intervals intervals = activeIntervals(states.at(1));
    // The change's interval is the last in the list. It starts at the change time, well after the
    // entrance that began at 1000.
    QCOMPARE(intervals.last().first, 4000);
    QVERIFY(intervals.last().second >= 4300);
    QVERIFY(states.isAnimatingAt(4100));

    // No change without a change time.
    QVERIFY(!contentLowerThirdStates(second, 1000, first, 0, std::nullopt, 0, theme)
                     .first()
                     .change);
}

void TestAnimatedObjects::carrying()
{
    // A banner reaching down to 0.9 over content whose top is 0.8.
    const ObjectGroup bannerGroup = barGroup(QRectF(0.1, 0.8, 0.4, 0.1), 0.5, 0.4);
    const ObjectGroup content = barGroup(QRectF(0.05, 0.8, 0.9, 0.15), 0.6, 0.5);
    // The banner has no end, while the content is there from 10 000 to 20 000. The content's
    // entrance of 0.6 s and exit of 0.5 s shape the lift.
    const AnimatedObjects upper{stateOf(bannerGroup, 0)};
    const AnimatedObjects lower{stateOf(content, 10'000, 20'000)};

    // With nothing below, the upper states come back without any carried group.
    QCOMPARE(carryLowerGroups(upper, {}).first().carried.size(), 0);
    const AnimatedObjects carried = carryLowerGroups(upper, lower);
    QCOMPARE(carried.size(), 1);
    QCOMPARE(carried.first().carried.size(), 1);
    const double lift = carried.first().carried.first().lift;
    // The lift is a fraction of the canvas height: the overlap of 0.9 - 0.8 plus a gap of 0.018
    // gives 0.118.
    QVERIFY(std::abs(lift - 0.118) < 1e-9);
    const AnimatedObjectState &state = carried.first();
    QCOMPARE(state.liftAt(5000), 0.0); // content still to come (entering at 0 s)
    // The content enters until 10 600, so at 10 300 the banner is part of the way up. It does not
    // jump when the content appears.
    QVERIFY(state.liftAt(10'300) > 0 && state.liftAt(10'300) < lift);
    QVERIFY(std::abs(state.liftAt(15'000) - lift) < 1e-9);
    // The lift fades with the content's exit, from 20 000 to 20 500, and is exactly 0 at the end.
    QVERIFY(state.liftAt(20'250) > 0 && state.liftAt(20'250) < lift);
    QCOMPARE(state.liftAt(20'500), 0.0);

    // A banner ending above 0.782 is not carried; empty lower groups carry nothing.
    const AnimatedObjects high{stateOf(barGroup(QRectF(0.1, 0.6, 0.4, 0.18)), 0)};
    // This banner ends at 0.6 + 0.18 = 0.78, just above the limit of 0.782.
    QVERIFY(carryLowerGroups(high, lower).first().carried.isEmpty());
    QVERIFY(carryLowerGroups(upper, {stateOf(ObjectGroup(), 0)}).first().carried.isEmpty());

    // Painted, the banner rises by the lift while the content is present.
    const AnimatedObjects alone{stateOf(bannerGroup, -10'000)};
    // At 15 000 the banner has long entered and the content is fully present, so the picture shows
    // the whole lift.
    AnimatedObjects lifted = carryLowerGroups(alone, lower);
    const QRect before = test::inkBounds(paintAt(alone, 15'000, {1920, 1080}));
    const QRect after = test::inkBounds(paintAt(lifted, 15'000, {1920, 1080}));
    QCOMPARE(before.top(), 864);
    // 0.118 of 1080 rows is 127.44, which puts the top edge near 736.56; one pixel of tolerance
    // covers the fraction.
    QVERIFY(std::abs(after.top() - (864 - 0.118 * 1080)) <= 1);
    // By 30 000 the content has gone, and the banner must be back exactly where it was.
    QCOMPARE(test::inkBounds(paintAt(lifted, 30'000, {1920, 1080})), before);
}

void TestAnimatedObjects::settledStates()
{
    const ObjectGroup bar = barGroup(QRectF(0.1, 0.8, 0.5, 0.1));
    AnimatedObjectState entering = stateOf(bar, 1000);
    entering.id = QStringLiteral("entering");
    AnimatedObjectState shown = stateOf(bar, -5000, 9000);
    shown.id = QStringLiteral("shown");
    shown.change = ContentChange{bar, 100};
    // At 1200 this state is inside its exit, which runs from 1000 to 1400. The next one finished
    // its exit at 400.
    AnimatedObjectState exiting = stateOf(bar, -5000, 1000);
    AnimatedObjectState gone = stateOf(bar, -5000, 0);
    // States whose end has passed are dropped, even in the middle of the exit. The others keep
    // their order, and a change stays attached.
    const AnimatedObjects settled
            = settledObjectStates(AnimatedObjects{entering, exiting, shown, gone}, 1200);
    QCOMPARE(settled.size(), 2);
    QCOMPARE(settled.at(0).id, QStringLiteral("entering"));
    QCOMPARE(settled.at(1).id, QStringLiteral("shown"));
    QVERIFY(settled.at(1).change);
    for (const AnimatedObjectState &state : settled) {
        // The end is removed as well, so a settled state never starts to exit, although "shown"
        // had one at 9000.
        QVERIFY(!state.endMs);
        // The start is moved back by the entrance of 500 ms and one more millisecond, to 699. At
        // 1200 the phase is then shown and no longer entering.
        QCOMPARE(state.startMs, 1200 - 500 - 1);
        QCOMPARE(state.group.phaseAt(1200, state.startMs, state.endMs).kind, Kind::shown);
    }
}

void TestAnimatedObjects::painting()
{
    // On a canvas 270 high, a height of 0.25 is 67.5 rows. The bar ends at 202.5, so the partly
    // covered row 202 counts and the box is 68 rows high.
    const ObjectGroup bar = barGroup(QRectF(0.25, 0.5, 0.5, 0.25));
    const AnimatedObjects states{stateOf(bar, 0, 10'000)};
    QImage shown = paintAt(states, 5000);
    // The design canvas maps into the target: the bar covers (120, 135) to (360, 202).
    QCOMPARE(test::inkBounds(shown), QRect(120, 135, 240, 68));
    QCOMPARE(test::pixel(shown, 240, 160), QColor(0, 0, 200));
    QCOMPARE(test::alphaCount(paintAt(states, 10'400)), 0); // gone

    // Painting leaves the painter as it found it.
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // An opacity other than the default reveals a painter that is reset and not restored.
    painter.setOpacity(0.5);
    const QTransform before = painter.transform();
    paintAnimatedObjects(painter, QRectF(10, 10, 80, 45), states, 5000);
    QCOMPARE(painter.transform(), before);
    QCOMPARE(painter.opacity(), 0.5);
    QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
    // An empty target only has to return without trouble; the image is not examined afterwards.
    paintAnimatedObjects(painter, QRectF(), states, 5000);
    painter.end();

    // A real banner enters: invisible at its start, complete after its entrance.
    const LowerThird lowerThird = banner(QStringLiteral("anna"));
    const AnimatedObjects banners = lowerThirdObjectStates(&lowerThird, 0, std::nullopt, 0, {});
    QCOMPARE(test::alphaCount(paintAt(banners, 0)), 0);
    const QImage mid = paintAt(banners, 150);
    const QImage done = paintAt(banners, 1000);
    QVERIFY(test::alphaCount(mid, {}, 10) > 0);
    // The finished banner need not cover more pixels than the moving one, so it is compared with
    // half of that count. The alpha threshold of 10 ignores very faint pixels.
    QVERIFY(test::alphaCount(done, {}, 10) > test::alphaCount(mid, {}, 10) / 2);
    const QRect ink = test::inkBounds(done);
    // The ink must keep to the banner's margins on the small canvas: 0.945 * 270 gives row 255 and
    // 0.031 * 480 gives column 15, each with one pixel to spare.
    QVERIFY(ink.bottom() <= qRound(0.945 * 270) + 1);
    QVERIFY(ink.left() >= qRound(0.031 * 480) - 1);
}

void TestAnimatedObjects::thumbnail()
{
    // An empty group still gives a picture. The size is in logical pixels and is multiplied by the
    // ratio, so 160x90 at 2 has 320x180 real pixels.
    const QImage empty = renderGroupStill(ObjectGroup(), QSize(160, 90), 2);
    QCOMPARE(empty.size(), QSize(320, 180));
    QCOMPARE(empty.devicePixelRatio(), 2.0);
    QCOMPARE(empty.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(test::pixel(empty, 0, 0), QColor(56, 56, 56));
    // The background is not flat: it goes from 56 in the top row to about 97 in the bottom row.
    QVERIFY(std::abs(test::pixel(empty, 0, 179).red() - 97) <= 1);

    // A full-width band with a narrow name box: centred on the box across, on both down.
    ObjectGroup group = barGroup(QRectF(0, 0.8, 1, 0.1), 0, 0, 0, QColor(0, 0, 200));
    ObjectGroup name = barGroup(QRectF(0.1, 0.82, 0.2, 0.06), 0, 0, 0, QColor(200, 0, 0));
    // The id matters: the object called "name" decides the horizontal centre, while the whole
    // group decides the vertical one.
    name.objects.first().object.id = QStringLiteral("name");
    group.objects.append(name.objects.first());
    const QImage image = renderGroupStill(group, QSize(400, 200), 1);
    // Copies just the pixels of exactly the box's colour to an empty image, so that inkBounds
    // measures the box without the band and the background.
    QImage red(image.size(), QImage::Format_ARGB32);
    red.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(200, 0, 0))
                red.setPixelColor(x, y, Qt::red);
    const QRect box = test::inkBounds(red);
    QVERIFY(!box.isEmpty());
    QVERIFY(std::abs(box.center().x() - 200) <= 1);
    // The band is wider than the image and its middle lies on the image's middle.
    QCOMPARE(test::pixel(image, 2, 100), QColor(0, 0, 200));
    // Row 100 is the middle of an image 200 high. Blue near both side edges shows that the band
    // runs across the full width.
    QCOMPARE(test::pixel(image, 397, 100), QColor(0, 0, 200));

    // A tiny object never zooms the canvas past six image widths.
    const QImage tiny
            = renderGroupStill(barGroup(QRectF(0.5, 0.5, 0.001, 0.001)), QSize(200, 100), 1);
    // The tolerance of 60 skips the background, which strays from 56 by about 41 at most, but
    // still catches the bar, whose blue differs by 144.
    const QRect dot = test::inkBounds(tiny, QColor(56, 56, 56), 60);
    // At six widths of 200 the canvas is 1200 wide, so an object of 0.001 is 1.2 pixels across;
    // the bound leaves room for its edges.
    QVERIFY(dot.width() <= 3);
}

void TestAnimatedObjects::everyPresetDraws()
{
    // Each preset, entered and settled, draws inside the canvas; its exit leaves nothing.
    const QList<ThemeLayout> &presets = builtinLowerThirdPresets();
    // The sheet has three columns of 480 and four rows of 270, so it holds twelve presets.
    QImage sheet(1440, 1080, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(40, 60, 90));
    QPainter painter(&sheet);
    for (int i = 0; i < presets.size(); ++i) {
        LowerThird lowerThird = banner(QStringLiteral("p%1").arg(i));
        lowerThird.templateID = presets.at(i).id;
        lowerThird.accentHex = QStringLiteral("#2E7DD7");
        const AnimatedObjects states = lowerThirdObjectStates(&lowerThird, 0, std::nullopt, 0, {});
        // Confirms that the requested preset was used. A fallback to another layout would
        // otherwise pass the pixel checks unnoticed.
        QCOMPARE(states.first().group.layoutId, presets.at(i).id);
        // Ten milliseconds past the entrance, whose length differs between presets and is
        // therefore read from the group.
        const qint64 settled = qint64(states.first().group.inSeconds * 1000) + 10;
        const QImage frame = paintAt(states, settled, {960, 540});
        QVERIFY2(test::alphaCount(frame, {}, 20) > 500, qPrintable(presets.at(i).id));
        const AnimatedObjects leaving = lowerThirdObjectStates(nullptr, 0, lowerThird, 5000, {});
        // One second after the hide time each exit has to be over, so a preset with a longer exit
        // would fail here.
        QCOMPARE(test::alphaCount(paintAt(leaving, 5000 + 1000, {960, 540})), 0);
        // Fills the sheet row by row: preset 4 goes to column 1, row 1, at (480, 270).
        paintAnimatedObjects(painter, QRectF((i % 3) * 480, (i / 3) * 270, 480, 270), states,
                             settled);
    }
    painter.end();
    // The sheet is for looking at and takes no part in the checks. It is written just when the
    // variable names a folder.
    if (qEnvironmentVariableIsSet("QIV_SAVE_FRAMES"))
        sheet.save(qEnvironmentVariable("QIV_SAVE_FRAMES") + QStringLiteral("/presets.png"));
}

void TestAnimatedObjects::overflowCache()
{
    // The cache outlives a single test, so it has to be emptied first or the exact counts below
    // would depend on what ran before.
    clearContentOverflowCache();
    Theme theme
            = builtinLowerThirdTheme(QStringLiteral("lt-static"), QStringLiteral("Static"), false);
    ContentFields fields;
    fields.kind = QStringLiteral("lyrics");
    fields.lyrics = QStringLiteral("Amazing grace");
    QVERIFY(!contentLowerThirdOverflows(fields, theme));
    // The first question stores its answer, and the same fields asked again reuse that entry, so
    // the size stays at 1.
    QCOMPARE(contentOverflowCacheSize(), 1);
    QVERIFY(!contentLowerThirdOverflows(fields, theme));
    QCOMPARE(contentOverflowCacheSize(), 1);

    ContentFields longer = fields;
    // Twelve repeats make a text far too long for the layout. It is a different key, so the cache
    // grows to 2.
    longer.lyrics = QString(QStringLiteral("Amazing grace how sweet the sound that saved a "
                                           "wretch like me ")
                                    .repeated(12));
    QVERIFY(contentLowerThirdOverflows(longer, theme));
    QCOMPARE(contentOverflowCacheSize(), 2);

    // The cache empties itself on the first miss once it holds more than 4096 entries.
    for (int i = 0; contentOverflowCacheSize() <= 4096; ++i) {
        // The number makes each text a new key, so each pass adds one entry; a repeated key would
        // leave the size unchanged and the loop would never end.
        ContentFields other = fields;
        other.lyrics = QString::number(i);
        contentLowerThirdOverflows(other, theme);
    }
    // The limit is tested before an entry is added: with 4096 entries stored, one more still goes
    // in, which gives 4097.
    QCOMPARE(contentOverflowCacheSize(), 4097);
    QVERIFY(!contentLowerThirdOverflows(fields, theme)); // a hit changes nothing
    QCOMPARE(contentOverflowCacheSize(), 4097);
    fields.lyrics = QStringLiteral("a new line");
    contentLowerThirdOverflows(fields, theme);
    // This miss found 4097 entries, emptied the cache and then stored its own answer, which is the
    // one left.
    QCOMPARE(contentOverflowCacheSize(), 1);
}

QTEST_MAIN(TestAnimatedObjects)
#include "tst_animatedobjects.moc"
