#include "model/objectmotion.h"
#include "model/motionpresets.h"

#include <QJsonDocument>
#include <QtTest>

using namespace qiv;
using namespace Qt::StringLiterals;

namespace {

constexpr Easing linear{0, 0, 1, 1};
constexpr Easing easeOut{0, 0, 0.58, 1};
constexpr Easing easeIn{0.42, 0, 1, 1};
constexpr Easing expoOut{0.16, 1, 0.3, 1};
constexpr Easing backOut{0.34, 1.56, 0.64, 1};

KeyframeMotion motionOf(MotionProperty property, QList<Keyframe> keys)
{
    KeyframeMotion motion;
    motion.tracks = {MotionTrack::make(property, std::move(keys))};
    return motion;
}

// "property:time,value,easing;time,value,easing" per track, " | " between tracks.
QString describe(const KeyframeMotion &motion)
{
    QStringList tracks;
    for (const MotionTrack &track : motion.tracks) {
        QStringList keys;
        for (const Keyframe &key : track.keyframes) {
            const QString easing = easingName(key.easing);
            keys.append(u"%1,%2,%3"_s.arg(key.time).arg(key.value).arg(
                    easing.isEmpty() ? u"custom"_s : easing));
        }
        tracks.append(motionPropertyName(track.property) + u':' + keys.join(u';'));
    }
    return tracks.join(u" | "_s);
}

} // namespace

class TestMotion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ease_data()
    {
        QTest::addColumn<Easing>("easing");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        QTest::newRow("linear") << linear << 0.3 << 0.3;
        QTest::newRow("easeOut half") << easeOut << 0.5 << 0.6846;
        QTest::newRow("easeIn half") << easeIn << 0.5 << 0.3154;
        QTest::newRow("backOut peak") << backOut << 0.57 << 1.098;
        QTest::newRow("below 0") << backOut << -0.2 << 0.0;
        QTest::newRow("above 1") << backOut << 1.3 << 1.0;
        QTest::newRow("expoOut start") << expoOut << 0.0 << 0.0;
        // Flat at the start in x: Newton gives up and bisection finds c = 0.01^(1/3).
        QTest::newRow("flat start") << Easing{0, 1, 0, 1} << 0.01 << 0.51708;
    }
    void ease()
    {
        QFETCH(Easing, easing);
        QFETCH(double, x);
        QFETCH(double, expected);
        QVERIFY2(std::abs(easing.ease(x) - expected) <= 5e-4,
                 qPrintable(QString::number(easing.ease(x), 'g', 8)));
    }

    void backOutOvershoots()
    {
        QVERIFY(backOut.ease(0.35) < 1);
        QVERIFY(backOut.ease(0.39) > 1);
        double peak = 0;
        for (int i = 0; i <= 100; ++i)
            peak = std::max(peak, backOut.ease(i / 100.0));
        QVERIFY(std::abs(peak - 1.098) < 0.002);
    }

    void valueAt_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("value");
        QTest::newRow("before") << -1.0 << 0.0;
        QTest::newRow("at start") << 0.0 << 0.0;
        QTest::newRow("half") << 0.5 << 5.0;
        QTest::newRow("end") << 1.0 << 10.0;
        QTest::newRow("after") << 2.0 << 10.0;
    }
    void valueAt()
    {
        QFETCH(double, t);
        QFETCH(double, value);
        const KeyframeMotion motion
                = motionOf(MotionProperty::offsetX, {{0, 0, linear}, {1, 10, linear}});
        QCOMPARE(motion.valueAt(MotionProperty::offsetX, t), value);
        QCOMPARE(motion.valueAt(MotionProperty::scaleY, t), 1.0); // rest value
    }

    void keyframesAtOneTime()
    {
        // Out of order on input: the track sorts them, keeping equal times in order.
        const KeyframeMotion motion = motionOf(MotionProperty::offsetX,
                                               {{1, 10, linear}, {0, 0, linear}, {1, 20, linear}});
        QCOMPARE(motion.tracks.first().keyframes.at(1).value, 10.0);
        QCOMPARE(motion.valueAt(MotionProperty::offsetX, 1), 10.0);
        QCOMPARE(motion.valueAt(MotionProperty::offsetX, 1.0001), 20.0);
        // Through JSON the order is the same.
        const KeyframeMotion back = KeyframeMotion::fromJson(KeyframeMotion::toJson(motion));
        QVERIFY(std::optional(back) == std::optional(motion));
    }

    void transformAt()
    {
        KeyframeMotion motion;
        motion.tracks = {MotionTrack::make(MotionProperty::opacity, {}),
                         MotionTrack::make(MotionProperty::opacity, {{0, 0, linear}}),
                         MotionTrack::make(MotionProperty::blur, {{0, -3, linear}}),
                         MotionTrack::make(MotionProperty::maskLeft, {{0, 2, linear}}),
                         MotionTrack::make(MotionProperty::offsetX, {{0, 1.5, linear}}),
                         MotionTrack::make(MotionProperty::scale, {{0, 0.5, linear}}),
                         MotionTrack::make(MotionProperty::scaleX, {{0, 2, linear}})};
        const MotionTransform t = KeyframeMotion::transformAt(motion, 0.5);
        QCOMPARE(t.opacity, 1.0); // the empty first track hides the second
        QCOMPARE(t.blur, 0.0);
        QCOMPARE(t.maskLeft, 1.0);
        QCOMPARE(t.offsetX, 1.5);
        QCOMPARE(t.scaleX, 1.0);
        QCOMPARE(t.scaleY, 0.5);
        motion.tracks = {MotionTrack::make(MotionProperty::opacity, {{0, 1.4, linear}})};
        QCOMPARE(KeyframeMotion::transformAt(motion, 0).opacity, 1.0);
        QCOMPARE(KeyframeMotion::transformAt(std::nullopt, 3).scaleX, 1.0);
    }

    void phases()
    {
        ObjectMotion motion;
        motion.in = motionOf(MotionProperty::offsetY, {{0, 1, linear}, {1, 0, linear}});
        motion.out = motionOf(MotionProperty::offsetY, {{0, 0, linear}, {1, -1, linear}});
        motion.loop = motionOf(MotionProperty::rotation, {{0, 0, linear}, {2, 20, linear}});
        using K = MotionPhase::Kind;
        QCOMPARE(ObjectMotion::transformAt(motion, {K::entering, 0.25}).offsetY, 0.75);
        QCOMPARE(ObjectMotion::transformAt(motion, {K::exiting, 0.5}).offsetY, -0.5);
        QCOMPARE(ObjectMotion::transformAt(motion, {K::shown, 5}).rotation, 10.0);
        QCOMPARE(ObjectMotion::transformAt(motion, {K::gone, 1}).opacity, 0.0);
        QCOMPARE(ObjectMotion::transformAt(std::nullopt, {K::gone, 1}).opacity, 1.0);
        // A loop from 1 s to 3 s repeats every 3 s and holds its first value for a second.
        motion.loop = motionOf(MotionProperty::rotation, {{1, 0, linear}, {3, 20, linear}});
        QCOMPARE(ObjectMotion::transformAt(motion, {K::shown, 3.5}).rotation, 0.0);
        QCOMPARE(ObjectMotion::transformAt(motion, {K::shown, 5}).rotation, 10.0);
        motion.loop = motionOf(MotionProperty::rotation, {{0, 30, linear}});
        QCOMPARE(ObjectMotion::transformAt(motion, {K::shown, 5}).rotation, 0.0);
    }

    void retimed()
    {
        KeyframeMotion motion = motionOf(MotionProperty::opacity,
                                         {{0.2, 0, linear}, {0.4, 0.5, linear}, {0.6, 1, easeOut}});
        motion.preset = u"fade"_s;
        const KeyframeMotion r = motion.retimed(0, 1);
        QCOMPARE(r.tracks.first().keyframes.at(0).time, 0.0);
        QCOMPARE(r.tracks.first().keyframes.at(1).time, 0.5);
        QCOMPARE(r.tracks.first().keyframes.at(2).time, 1.0);
        QCOMPARE(r.tracks.first().keyframes.at(2).easing, easeOut);
        QCOMPARE(r.preset, u"fade"_s);
        const KeyframeMotion early = motion.retimed(-0.3, 0.4);
        QCOMPARE(early.tracks.first().keyframes.at(0).time, 0.0);
        QVERIFY(std::abs(early.tracks.first().keyframes.at(2).time - 0.1) < 1e-12);
        const KeyframeMotion still
                = motionOf(MotionProperty::blur, {{0.5, 1, linear}}).retimed(2, 9);
        QCOMPARE(still.tracks.first().keyframes.first().time, 2.0);
    }

    void textUnits_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("units");
        QTest::newRow("words") << 1 << u"  Holy\tholy\nholy "_s
                               << QStringList{u"Holy"_s, u"holy"_s, u"holy"_s};
        QTest::newRow("no-break space joins words")
                << 1 << u"\u2022\u00a0\u00a0Pray more"_s
                << QStringList{u"\u2022\u00a0\u00a0Pray"_s, u"more"_s};
        QTest::newRow("characters") << 0 << u"a b"_s << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("characters skip no-break spaces")
                << 0 << u"a\u00a0b"_s << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("astral character is two units")
                << 0 << u"\U0001F600"_s
                << QStringList{QString(QChar(0xD83D)), QString(QChar(0xDE00))};
        QTest::newRow("only spaces by word") << 1 << u"   "_s << QStringList{};
        QTest::newRow("only spaces by character") << 0 << u"   "_s << QStringList{};
    }
    void textUnits()
    {
        QFETCH(int, unit);
        QFETCH(QString, text);
        QFETCH(QStringList, units);
        TextAnimation animation;
        animation.unit = TextAnimation::Unit(unit);
        QCOMPARE(animation.units(text), units);
    }

    void textTiming()
    {
        TextAnimation animation;
        animation.unit = TextAnimation::Unit::word;
        animation.stagger = 0.03;
        animation.delay = 0.1;
        animation.duration = 0.4;
        animation.easing = linear;
        QCOMPARE(animation.units(u"one two three"_s).size(), 3);
        QCOMPARE(animation.unitProgress(2, 0.16), 0.0);
        QVERIFY(std::abs(animation.unitProgress(2, 0.36) - 0.5) < 1e-9);
        QCOMPARE(animation.unitProgress(2, 0.56), 1.0);
        QVERIFY(std::abs(animation.length(3) - 0.56) < 1e-12);
        QCOMPARE(animation.length(0), 0.0);
        animation.duration = 0;
        QCOMPARE(animation.unitProgress(2, 0.159), 0.0);
        QCOMPARE(animation.unitProgress(2, 0.16), 1.0);
    }

    void entrancePresets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("delay");
        QTest::addColumn<QString>("easing"); // empty: the default
        QTest::addColumn<QString>("tracks");
        QTest::newRow("rise")
                << u"rise"_s << 0.45 << 0.0 << QString()
                << u"offsetY:0,0.025,linear;0.45,0,expoOut | opacity:0,0,linear;0.315,1,easeOut"_s;
        QTest::newRow("pop")
                << u"pop"_s << 0.5 << 0.1 << QString()
                << u"scale:0.1,0.6,linear;0.6,1,backOut | opacity:0.1,0,linear;0.3,1,easeOut"_s;
        QTest::newRow("slide with easing")
                << u"slideFromLeft"_s << 1.0 << 0.0 << u"easeInOut"_s
                << u"offsetX:0,-0.3,linear;1,0,easeInOut | opacity:0,0,linear;0.5,1,easeOut"_s;
        QTest::newRow("fade") << u"fade"_s << 1.0 << 0.5 << QString()
                              << u"opacity:0.5,0,linear;1.5,1,easeOut"_s;
        QTest::newRow("wipe right") << u"wipeRight"_s << 1.0 << 0.0 << QString()
                                    << u"maskRight:0,1,linear;1,0,expoOut"_s;
        QTest::newRow("emerge up")
                << u"emergeUp"_s << 1.0 << 0.0 << u"linear"_s
                << u"shiftY:0,1,linear;1,0,linear | maskBottom:0,1,linear;1,0,linear"_s;
        QTest::newRow("emerge right")
                << u"emergeRight"_s << 1.0 << 0.0 << u"linear"_s
                << u"shiftX:0,-1,linear;1,0,linear | maskLeft:0,1,linear;1,0,linear"_s;
        QTest::newRow("grow")
                << u"grow"_s << 1.0 << 0.0 << QString()
                << u"scaleX:0,0,linear;1,1,expoOut | opacity:0,0,linear;0.2,1,easeOut"_s;
        QTest::newRow("focus")
                << u"focus"_s << 1.0 << 0.0 << QString()
                << u"blur:0,16,linear;1,0,expoOut | opacity:0,0,linear;0.8,1,easeOut"_s;
        QTest::newRow("capital letter") << u"Fade"_s << 1.0 << 0.0 << QString() << QString();
        QTest::newRow("an exit name") << u"slideToLeft"_s << 1.0 << 0.0 << QString() << QString();
    }
    void entrancePresets()
    {
        QFETCH(QString, name);
        QFETCH(double, duration);
        QFETCH(double, delay);
        QFETCH(QString, easing);
        QFETCH(QString, tracks);
        const std::optional<KeyframeMotion> motion = entrancePreset(
                name, duration, delay, easing.isEmpty() ? std::nullopt : namedEasing(easing));
        QCOMPARE(motion ? describe(*motion) : QString(), tracks);
        if (motion)
            QCOMPARE(motion->preset, name);
    }

    void exitPresets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("easing");
        QTest::addColumn<QString>("tracks");
        QTest::newRow("fade") << u"fade"_s << u"easeIn"_s << u"opacity:0,1,linear;0.3,0,easeIn"_s;
        QTest::newRow("drop")
                << u"drop"_s << u"linear"_s
                << u"offsetY:0,0,linear;0.3,0.02,linear | opacity:0,1,linear;0.3,0,easeIn"_s;
        QTest::newRow("rise")
                << u"rise"_s << u"linear"_s
                << u"offsetY:0,0,linear;0.3,-0.02,linear | opacity:0,1,linear;0.3,0,easeIn"_s;
        QTest::newRow("wipe left")
                << u"wipeLeft"_s << u"linear"_s << u"maskRight:0,0,linear;0.3,1,linear"_s;
        QTest::newRow("wipe up") << u"wipeUp"_s << u"linear"_s
                                 << u"maskBottom:0,0,linear;0.3,1,linear"_s;
        QTest::newRow("sink left")
                << u"sinkLeft"_s << u"linear"_s
                << u"shiftX:0,0,linear;0.3,-1,linear | maskLeft:0,0,linear;0.3,1,linear"_s;
        QTest::newRow("shrink")
                << u"shrink"_s << u"easeOut"_s
                << u"scale:0,1,linear;0.3,0.6,easeOut | opacity:0,1,linear;0.3,0,easeIn"_s;
        QTest::newRow("defocus")
                << u"defocus"_s << u"linear"_s
                << u"blur:0,0,linear;0.3,16,linear | opacity:0,1,linear;0.3,0,easeIn"_s;
        QTest::newRow("an entrance name") << u"emergeUp"_s << u"linear"_s << QString();
    }
    void exitPresets()
    {
        QFETCH(QString, name);
        QFETCH(QString, easing);
        QFETCH(QString, tracks);
        const std::optional<KeyframeMotion> motion = exitPreset(name, 0.3, 0, *namedEasing(easing));
        QCOMPARE(motion ? describe(*motion) : QString(), tracks);
    }

    void presetLists()
    {
        QCOMPARE(entrancePresetNames().size(), 15);
        QCOMPARE(exitPresetNames().size(), 14);
        QCOMPARE(entrancePresetNames().first().first, u"fade"_s);
        QCOMPARE(entrancePresetNames().last(), qMakePair(u"focus"_s, u"Blur into focus"_s));
        QCOMPARE(exitPresetNames().last(), qMakePair(u"defocus"_s, u"Blur out"_s));
        for (const auto &entry : entrancePresetNames())
            QVERIFY2(entrancePreset(entry.first, 1, 0), qPrintable(entry.first));
        for (const auto &entry : exitPresetNames())
            QVERIFY2(exitPreset(entry.first, 1, 0, linear), qPrintable(entry.first));
        QVERIFY(emergeTracks(MotionEdge(7), 1, 0, linear).isEmpty());
        QVERIFY(sinkTracks(MotionEdge(-1), 1, 0, linear).isEmpty());
    }

    void zeroDuration()
    {
        const KeyframeMotion fade = *entrancePreset(u"fade"_s, 0, 0.2);
        QCOMPARE(fade.valueAt(MotionProperty::opacity, 0.2), 0.0);
        QCOMPARE(fade.valueAt(MotionProperty::opacity, 0.2001), 1.0);
    }

    void presetsThroughJson()
    {
        for (const auto &entry : entrancePresetNames()) {
            const KeyframeMotion motion = *entrancePreset(entry.first, 0.6, 0.1);
            const QJsonObject json = KeyframeMotion::toJson(motion);
            const KeyframeMotion back = KeyframeMotion::fromJson(
                    QJsonDocument::fromJson(QJsonDocument(json).toJson()).object());
            QVERIFY2(std::optional(back) == std::optional(motion), qPrintable(entry.first));
        }
    }

    void contentChange()
    {
        const ContentChangeMotion change = defaultContentChange();
        QCOMPARE(describe(*change.in), u"opacity:0.08,0,linear;0.3,1,easeOut"_s);
        QCOMPARE(describe(*change.out), u"opacity:0,1,linear;0.16,0,easeIn"_s);
        QVERIFY(!change.text);
        QVERIFY(std::abs(change.length(0) - 0.30) < 1e-12);
        QVERIFY(std::abs(change.length(40) - 0.30) < 1e-12);
        ContentChangeMotion withText = change;
        withText.text = TextAnimation{};
        QVERIFY(std::abs(withText.length(3) - (2 * 0.03 + 0.4)) < 1e-12);
    }
};

QTEST_GUILESS_MAIN(TestMotion)
#include "tst_motion.moc"
