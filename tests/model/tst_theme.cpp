/*
 * Pins down the theme model's defaults, its layout lookup, and the way scaling, easing, motion and
 * fit settings are read from JSON and written back. Most JSON rows pair an input with the exact
 * text expected after one read and write, which shows both the fallback for bad values and which
 * keys are left out. Motion and fit output is then fed through a second time and must not change.
 * The remaining slots cover keyframe order, equality and the easing helpers on hand-made values.
 */
#include "model/objectfit.h"
#include "model/objectmotion.h"
#include "model/theme.h"

#include "jsontest.h"

#include <QJsonArray>
#include <QTest>

using namespace qiv;

// Each _data slot supplies the rows for the slot named without that suffix. Column names and types
// are matched at run time by QFETCH, so a mismatch shows up as a failing run, not as a build
// error.
class TestTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void copyKeepsOptionals();
    void names_data();
    void names();
    void layoutLookup();
    void customLayouts();
    void scaling_data();
    void scaling();
    void easing_data();
    void easing();
    void motionJson_data();
    void motionJson();
    void keyframesSortStably();
    void motionEquality();
    void editorEasing();
    void fitJson_data();
    void fitJson();
};

void TestTheme::defaults()
{
    const Theme a, b;
    // Default construction hands out a fresh id every time, for themes, objects and layouts alike.
    // Code that needs a stable id must set it itself, as the template layouts do.
    QVERIFY(a.id != b.id);
    QVERIFY(isNewId(a.id));
    QCOMPARE(a.name, QStringLiteral("Default"));
    QCOMPARE(a.background, QColor(8, 8, 8));
    QVERIFY(a.objects.isEmpty() && a.slides.isEmpty() && a.seededLayouts.isEmpty());
    QVERIFY(!a.contentLowerThirds);

    const ThemeObject o, p;
    QVERIFY(o.id != p.id);
    QCOMPARE(o.rect, QRectF(0.05, 0.1, 0.9, 0.8));
    QCOMPARE(o.text, QStringLiteral("{{lyrics}}"));
    QCOMPARE(o.fillColor.alpha(), 0);
    QCOMPARE(o.shapePath, QStringLiteral("rect"));
    QCOMPARE(o.lineReplacement, QStringLiteral(" / "));
    // The optional parts start out unset, which is a different state from being set with default
    // values; the scaling rows further down depend on that difference.
    QVERIFY(!o.motion && !o.fit && !o.textFit && !o.scaling);

    const ThemeLayout l, m;
    QVERIFY(l.id != m.id);
    QVERIFY(l.name.isEmpty() && l.objects.isEmpty() && !l.autoPlace);
}

void TestTheme::copyKeepsOptionals()
{
    ThemeObject object;
    // The part must be given a value before its members are written, since going through an empty
    // optional with -> is undefined.
    object.motion = ObjectMotion{};
    object.motion->origin = ObjectMotion::Origin::group;
    ThemeObject copy = object;
    QVERIFY(copy.motion && !copy.fit && !copy.textFit && !copy.scaling);
    QCOMPARE(copy.motion->origin, ObjectMotion::Origin::group);
    // A copy keeps the id of its source, in contrast to a newly constructed object, so the two
    // cannot be told apart by id.
    QCOMPARE(copy.id, object.id);
}

void TestTheme::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("transform");

    QTest::newRow("center") << "center" << int(TextAlignment::center) << int(LineTransform::none);
    QTest::newRow("empty") << "" << int(TextAlignment::center) << int(LineTransform::none);
    // Names are matched with case, so "Trailing" is not recognised and falls back to center, just
    // like an empty name.
    QTest::newRow("capital Trailing")
            << "Trailing" << int(TextAlignment::center) << int(LineTransform::none);
    QTest::newRow("leading") << "leading" << int(TextAlignment::leading)
                             << int(LineTransform::none);
    QTest::newRow("replaceLineReturns") << "replaceLineReturns" << int(TextAlignment::center)
                                        << int(LineTransform::replaceLineReturns);
    QTest::newRow("capital ReplaceLineReturns")
            << "ReplaceLineReturns" << int(TextAlignment::center) << int(LineTransform::none);
}

void TestTheme::names()
{
    QFETCH(QString, name);
    QFETCH(int, alignment);
    QFETCH(int, transform);
    // Every row goes through both parsers, so a name that is valid for one also serves as an
    // unknown name for the other: "leading" sets the alignment but leaves the transform at none.
    QCOMPARE(int(textAlignmentFromName(name)), alignment);
    QCOMPARE(int(lineTransformFromName(name)), transform);
    // Writers give the first or middle name for values outside the enumeration.
    QCOMPARE(textAlignmentName(TextAlignment(9)), QStringLiteral("center"));
    QCOMPARE(lineTransformName(LineTransform(-1)), QStringLiteral("none"));
    QCOMPARE(scalingModeName(TextScalingMode(7)), QStringLiteral("none"));
}

void TestTheme::layoutLookup()
{
    ThemeLayout lowerThird;
    lowerThird.name = QStringLiteral("Lyrics");
    lowerThird.role = QStringLiteral("lowerThird");
    ThemeLayout first, second;
    first.name = QStringLiteral("Lyrics");
    second.name = QStringLiteral("LYRICS");
    // The match ignores case and the first hit wins, yet the lower-third layout is skipped
    // although its name fits. The result is a position in the whole list, skipped entries
    // included, hence 1 and not 0.
    QCOMPARE(indexOfLayoutNamed({lowerThird, first, second}, QStringLiteral("lyrics")), 1);
    QCOMPARE(indexOfLayoutNamed({lowerThird}, QStringLiteral("lyrics")), -1);
    QCOMPARE(indexOfLayoutNamed({}, QStringLiteral("lyrics")), -1);
}

void TestTheme::customLayouts()
{
    Theme theme;
    QVERIFY(!theme.hasCustomLayouts());
    ThemeLayout templ;
    templ.id = QStringLiteral("layout-title-std");
    ThemeLayout lowerThird;
    lowerThird.role = QStringLiteral("lowerThird");
    // Neither entry counts as custom: the first because its id has the template form, the second
    // because of its lowerThird role, even though its id is a generated one.
    theme.slides = {templ, lowerThird};
    QVERIFY(isTemplateLayoutId(templ));
    QVERIFY(!theme.hasCustomLayouts());
    ThemeLayout upper;
    // With the other two entries ruled out above, this one alone must turn the result to true, so
    // an id of "Layout-x" is not taken for a template's.
    upper.id = QStringLiteral("Layout-x");
    theme.slides.append(upper);
    QVERIFY(theme.hasCustomLayouts());
}

void TestTheme::scaling_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("set");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("minSize");
    QTest::addColumn<double>("maxSize");

    // An object without keys still counts as set and takes the defaults 18 and 400, whereas a text
    // value or a missing key leaves the scaling unset.
    QTest::newRow("empty object") << QByteArray(R"({"v":{}})") << true << 0 << 18.0 << 400.0;
    // The minimum is raised to at least 1 and the maximum to at least the minimum: 0 becomes 1,
    // then 0.5 becomes 1.
    QTest::newRow("bounded") << QByteArray(
            R"({"v":{"mode":"down","minFontSize":0,"maxFontSize":0.5}})")
                             << true << int(TextScalingMode::down) << 1.0 << 1.0;
    // When the limits are reversed, the minimum wins and the maximum is pulled up to it, 20 to 40;
    // the two are not swapped.
    QTest::newRow("max below min")
            << QByteArray(R"({"v":{"mode":"upOrDown","minFontSize":40,"maxFontSize":20}})") << true
            << int(TextScalingMode::upOrDown) << 40.0 << 40.0;
    // A number given as text is not converted: "9" is ignored and the default 18 is used.
    QTest::newRow("capital mode and text sizes")
            << QByteArray(R"({"v":{"mode":"Up","minFontSize":"9"}})") << true << 0 << 18.0 << 400.0;
    QTest::newRow("a text") << QByteArray(R"({"v":"down"})") << false << 0 << 0.0 << 0.0;
    QTest::newRow("absent") << QByteArray(R"({})") << false << 0 << 0.0 << 0.0;
}

void TestTheme::scaling()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, set);
    const auto scaling = scalingFromJson(parseObject(input).value(QLatin1String("v")));
    QCOMPARE(scaling.has_value(), set);
    // The zeros in the unset rows are fillers with no result to compare against. Going on would
    // also dereference an empty optional.
    if (!set)
        return;
    QFETCH(int, mode);
    QFETCH(double, minSize);
    QFETCH(double, maxSize);
    QCOMPARE(int(scaling->mode), mode);
    QCOMPARE(scaling->minFontSize, minSize);
    QCOMPARE(scaling->maxFontSize, maxSize);
}

void TestTheme::easing_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("name") << QByteArray(R"({"v":"easeOut"})") << QByteArray(R"({"v":"easeOut"})");
    // Four numbers that equal a named curve are written back as its name, so the array form is not
    // preserved for such curves.
    QTest::newRow("array of a named curve")
            << QByteArray(R"({"v":[0,0,0.58,1]})") << QByteArray(R"({"v":"easeOut"})");
    // An array that is too short is rejected as a whole and gives linear; the missing number is
    // not filled in.
    QTest::newRow("three numbers")
            << QByteArray(R"({"v":[0,0,0.58]})") << QByteArray(R"({"v":"linear"})");
    QTest::newRow("capital name") << QByteArray(R"({"v":"EaseOut"})")
                                  << QByteArray(R"({"v":"linear"})");
    QTest::newRow("free curve") << QByteArray(R"({"v":[0.1,0.2,0.3,0.4]})")
                                << QByteArray(R"({"v":[0.1,0.2,0.3,0.4]})");
    // With the right count, a bad element becomes 0 and the other three are kept, which is milder
    // than the treatment of a wrong length.
    QTest::newRow("text element") << QByteArray(R"({"v":[0.1,"a",0.3,0.4]})")
                                  << QByteArray(R"({"v":[0.1,0,0.3,0.4]})");
    QTest::newRow("object") << QByteArray(R"({"v":{"x1":1}})") << QByteArray(R"({"v":"linear"})");
    QTest::newRow("overshoot") << QByteArray(R"({"v":"backOut"})")
                               << QByteArray(R"({"v":"backOut"})");
}

void TestTheme::easing()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, written);
    const Easing easing = easingFromJson(parseObject(input).value(QLatin1String("v")));
    // An easing is written either as a text or as an array, so it is wrapped under "v" to compare
    // both forms as objects.
    QCOMPARE_JSON(QJsonObject({{QLatin1String("v"), easingToJson(easing)}}), parseObject(written));
}

void TestTheme::motionJson_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("empty") << QByteArray("{}") << QByteArray("{}");
    // The group origin is written, the default one is not. The next row relies on this: "Group" is
    // unknown because of its capital, falls back to the default and leaves an empty object.
    QTest::newRow("group origin only")
            << QByteArray(R"({"origin":"group"})") << QByteArray(R"({"origin":"group"})");
    QTest::newRow("other origin") << QByteArray(R"({"origin":"Group"})") << QByteArray("{}");
    // A key that is present with a value of the wrong type still creates its part, filled with
    // defaults. Only a missing key leaves the part out.
    QTest::newRow("parts that are no objects")
            << QByteArray(R"({"in":3,"text":"x"})")
            << QByteArray(
                       R"({"in":{"tracks":[]},"text":{"unit":"character","style":"rise","duration":0.4,"stagger":0.03,"delay":0,"easing":"easeOut"}})");
    // A track with an unknown property is dropped along with its keyframes, while a known one
    // without keyframes stays with an empty list. Inside a keyframe, a missing time becomes 0 and
    // a missing easing becomes linear.
    QTest::newRow("unknown property drops its track")
            << QByteArray(
                       R"({"out":{"preset":"fall","tracks":[{"property":"Opacity","keyframes":[{"time":1}]},{"property":"blur"},{"property":"opacity","keyframes":[{"value":0.5},{"time":0.3,"value":1,"easing":"expoOut"}]}]}})")
            << QByteArray(
                       R"({"out":{"preset":"fall","tracks":[{"property":"blur","keyframes":[]},{"property":"opacity","keyframes":[{"time":0,"value":0.5,"easing":"linear"},{"time":0.3,"value":1,"easing":"expoOut"}]}]}})");
    QTest::newRow("empty preset not written")
            << QByteArray(R"({"loop":{"preset":""}})") << QByteArray(R"({"loop":{"tracks":[]}})");
    // Unknown unit and style names fall back one by one without losing the rest. A negative
    // duration is raised to 0, not replaced by the default 0.4, while the absent stagger does get
    // its default 0.03.
    QTest::newRow("text animation fallbacks")
            << QByteArray(
                       R"({"text":{"unit":"line","style":"wave","duration":-1,"delay":0.2,"easing":[0.1,0.2,0.3,0.4]}})")
            << QByteArray(
                       R"({"text":{"unit":"character","style":"rise","duration":0,"stagger":0.03,"delay":0.2,"easing":[0.1,0.2,0.3,0.4]}})");
    // An explicit stagger of 0 has to survive; treating 0 as "not given" would turn it into 0.03.
    QTest::newRow("word blur")
            << QByteArray(R"({"text":{"unit":"word","style":"blur","stagger":0}})")
            << QByteArray(
                       R"({"text":{"unit":"word","style":"blur","duration":0.4,"stagger":0,"delay":0,"easing":"easeOut"}})");
    QTest::newRow("empty change") << QByteArray(R"({"change":{}})")
                                  << QByteArray(R"({"change":{}})");
    // An array in place of the object gives an empty change, not a missing one, so that the
    // written key stays.
    QTest::newRow("change of another type")
            << QByteArray(R"({"change":[1]})") << QByteArray(R"({"change":{}})");
    // A loop inside a change is discarded, although the motion itself accepts one at its top
    // level.
    QTest::newRow("change parts")
            << QByteArray(R"({"change":{"out":{},"text":{"style":"fade"},"loop":{}}})")
            << QByteArray(
                       R"({"change":{"out":{"tracks":[]},"text":{"unit":"character","style":"fade","duration":0.4,"stagger":0.03,"delay":0,"easing":"easeOut"}}})");
}

void TestTheme::motionJson()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, written);
    const ObjectMotion motion = ObjectMotion::fromJson(parseObject(input));
    const QJsonObject once = ObjectMotion::toJson(motion);
    QCOMPARE_JSON(once, parseObject(written));
    // Reading the written form again must give the same output. This catches a default that is
    // written in a form the reader does not take back.
    QCOMPARE_JSON(ObjectMotion::toJson(ObjectMotion::fromJson(once)), once);
}

void TestTheme::keyframesSortStably()
{
    // The times 0.5, 0, 0.5 carry the values 1, 2, 3. Sorting by time moves 2 to the front, and
    // the two keys at 0.5 must keep their input order, giving 2, 1, 3. An unstable sort could
    // exchange the last two.
    const KeyframeMotion motion = KeyframeMotion::fromJson(parseObject(
            R"({"tracks":[{"property":"scale","keyframes":[{"time":0.5,"value":1},{"time":0,"value":2},{"time":0.5,"value":3}]}]})"));
    QCOMPARE(motion.tracks.size(), 1);
    const QList<Keyframe> &keys = motion.tracks.first().keyframes;
    QCOMPARE(keys.size(), 3);
    QCOMPARE(keys.at(0).value, 2.0);
    QCOMPARE(keys.at(1).value, 1.0);
    QCOMPARE(keys.at(2).value, 3.0);
}

void TestTheme::motionEquality()
{
    const QByteArray base
            = R"({"preset":"%1","tracks":[{"property":"opacity","keyframes":[{"time":0,"value":0,"easing":"%2"},{"time":1,"value":1}]}]})";
    // Builds a motion from the text above with only preset and easing varied. Wrapping it in an
    // optional means the comparisons below also cover the unset cases.
    const auto make = [&](const char *preset, const char *easing) {
        return std::optional<KeyframeMotion>(KeyframeMotion::fromJson(
                parseObject(QString::fromUtf8(base)
                                    .arg(QLatin1String(preset), QLatin1String(easing))
                                    .toUtf8())));
    };
    // The preset name does not take part in equality; motions with the same tracks are equal
    // whatever preset they carry, while a single differing keyframe easing makes them unequal.
    QVERIFY(make("rise", "linear") == make("fade", "linear"));
    QVERIFY(!(make("rise", "linear") == make("rise", "easeIn")));
    QVERIFY(std::optional<KeyframeMotion>() == std::optional<KeyframeMotion>());
    QVERIFY(!(make("rise", "linear") == std::optional<KeyframeMotion>()));
}

void TestTheme::editorEasing()
{
    const KeyframeMotion motion = KeyframeMotion::fromJson(parseObject(
            R"({"tracks":[{"property":"opacity","keyframes":[{"time":0},{"time":1,"easing":"easeIn"}]},{"property":"scale","keyframes":[{"time":0},{"time":1}]}]})"));
    // In the first track only the second keyframe has an easing of its own, so this result shows
    // that the default on the first keyframe is not what gets reported. The dereference requires a
    // name that namedEasing() knows.
    QCOMPARE(KeyframeMotion::primaryEasing(motion), *namedEasing(QStringLiteral("easeIn")));
    // A motion without tracks must give the default easing rather than reach for a first track.
    QCOMPARE(KeyframeMotion::primaryEasing(KeyframeMotion()), Easing());
    const Easing backOut = *namedEasing(QStringLiteral("backOut"));
    const KeyframeMotion eased = KeyframeMotion::withEasing(motion, backOut);
    // The new curve goes to the second keyframe of both tracks, including the scale track that had
    // no easing set, while the first keyframe of each keeps its default.
    for (const MotionTrack &track : eased.tracks) {
        QCOMPARE(track.keyframes.at(0).easing, Easing());
        QCOMPARE(track.keyframes.at(1).easing, backOut);
    }
}

void TestTheme::fitJson_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("written");

    // Targets, axes and all four padding sides are written even at their defaults, but pin and
    // thickness are absent as long as no pin is set.
    QTest::newRow("empty")
            << QByteArray("{}")
            << QByteArray(
                       R"({"targets":[],"axes":"both","padding":{"top":0,"leading":0,"bottom":0,"trailing":0}})");
    // A target that is no text becomes an empty string instead of being removed, so the list keeps
    // its length. With a pin set, the thickness is written too, as 0 when it was not given.
    QTest::newRow("pin top without thickness")
            << QByteArray(
                       R"({"targets":["a",4],"axes":"vertical","pin":"top","padding":{"top":12,"trailing":"x"}})")
            << QByteArray(
                       R"({"targets":["a",""],"axes":"vertical","padding":{"top":12,"leading":0,"bottom":0,"trailing":0},"pin":"top","thickness":0})");
    // Once the pin name is rejected, the thickness of 6 disappears with it, since it is written
    // only together with a pin. "Horizontal" fails on its capital and gives both axes.
    QTest::newRow("unknown pin and axes")
            << QByteArray(R"({"axes":"Horizontal","pin":"middle","thickness":6})")
            << QByteArray(
                       R"({"targets":[],"axes":"both","padding":{"top":0,"leading":0,"bottom":0,"trailing":0}})");
    QTest::newRow("trailing strip")
            << QByteArray(
                       R"({"targets":["t"],"axes":"horizontal","pin":"trailing","thickness":6,"padding":{"leading":4,"bottom":2}})")
            << QByteArray(
                       R"({"targets":["t"],"axes":"horizontal","padding":{"top":0,"leading":4,"bottom":2,"trailing":0},"pin":"trailing","thickness":6})");
}

void TestTheme::fitJson()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, written);
    const QJsonObject once = ObjectFit::toJson(ObjectFit::fromJson(parseObject(input)));
    QCOMPARE_JSON(once, parseObject(written));
    // The second pass matters for the filled-in values, such as the empty target and the thickness
    // of 0, which have to be read back as they were written.
    QCOMPARE_JSON(ObjectFit::toJson(ObjectFit::fromJson(once)), once);
}

QTEST_GUILESS_MAIN(TestTheme)
#include "tst_theme.moc"
