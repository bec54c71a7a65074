/*
 * Checks how a content change inside a displayed group is blended. The cases build a before and an
 * after ObjectGroup, pass them with a phase and an elapsed time to contentBlendStates(), and
 * inspect the elements that come back. Unchanged objects glide to their new rectangle over 0.3 s,
 * while changed text becomes two elements: a leaving one, keyed "was-" plus the id, and an
 * entering one. contentChangeDuration() tells when the blend ends, and withChangeMotion() prepares
 * the motion of either copy. The last two cases cover the easing curves and the helpers for
 * stacking groups.
 */
#include "render/contentblend.h"
#include "model/contentpresets.h"
#include "model/texttransitions.h"

#include <QtTest>

using namespace qiv;

namespace {

PlacedObject placed(const ThemeObject &object, const QString &text, const QRectF &rect)
{
    return PlacedObject{object, text, rect};
}

// Looks the preset up on the first call and returns the same layout afterwards. The id has to name
// a built-in preset, because the result is dereferenced without a check.
const ThemeLayout &solidBand()
{
    static const ThemeLayout layout
            = *builtinContentPresetById(QStringLiteral("preset.lyrics.solidBand"));
    return layout;
}

// The solid band as the placement leaves it: the band fitted to the lyrics.
ObjectGroup bandGroup(const QString &lyrics, double lyricsTop)
{
    ObjectGroup group;
    group.layoutId = solidBand().id;
    // Objects are taken by position, so the band must stay first and the lyrics second in the
    // preset.
    const ThemeObject &band = solidBand().objects.at(0);
    const ThemeObject &text = solidBand().objects.at(1);
    // The text's bottom is pinned at 0.92, so a lower top means a shorter block. A top of 0.78
    // gives a text height of 0.14 and, with 0.024 added above and below, a band from 0.756 to
    // 0.944. A top of 0.84 gives a band from 0.816 to the same 0.944.
    const QRectF textRect(0.2, lyricsTop, 0.6, 0.92 - lyricsTop);
    group.objects
            = {placed(band, QString(), QRectF(0, lyricsTop - 0.024, 1, textRect.height() + 0.048)),
               placed(text, lyrics, textRect)};
    return group;
}

// Flattens elements to "key:kind" in list order, so one comparison covers which elements exist,
// their phase and their stacking. The numbers follow the enumerators: 0 entering, 1 shown, 2
// exiting.
QStringList keys(const QList<ObjectElement> &elements)
{
    QStringList out;
    for (const ObjectElement &element : elements)
        out << element.key + u':' + QString::number(int(element.phase.kind));
    return out;
}

// The reference points into the list, so a temporary list may only be used within the same
// expression. An unknown key ends the run in qFatal(), which is why no return follows the loop.
const ObjectElement &byKey(const QList<ObjectElement> &elements, const QString &key)
{
    for (const ObjectElement &element : elements) {
        if (element.key == key)
            return element;
    }
    qFatal("no element %s", qPrintable(key));
}

// Fixed tolerance for values that went through interpolation or subtraction, where rounding can
// exceed the tiny relative error that QCOMPARE allows.
bool near(double a, double b)
{
    return qAbs(a - b) < 1e-9;
}

// Without a change the object gets no motion at all, the case that must fall back to the default
// change. With one, the origin is set to group so a test can see whether it survives when the
// motion is rebuilt.
ThemeObject textObject(const QString &id, int z, const std::optional<ContentChangeMotion> &change)
{
    ThemeObject object;
    object.id = id;
    object.zIndex = z;
    if (change) {
        ObjectMotion motion;
        motion.change = change;
        motion.origin = ObjectMotion::Origin::group;
        object.motion = motion;
    }
    return object;
}

} // namespace

class TestContentBlend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void solidBandLyricsChange();
    void notBlendedWhileEnteringOrLeaving();
    void cutSwitchesTextAtOnce();
    void unchangedTextOnlyGlides();
    void objectsComingAndGoing();
    void changeDuration_data();
    void changeDuration();
    void withChangeMotionParts();
    void easing();
    void stacking();
};

void TestContentBlend::solidBandLyricsChange()
{
    const ObjectGroup before
            = bandGroup(QStringLiteral("Amazing grace\nhow sweet the sound"), 0.78);
    const ObjectGroup after = bandGroup(QStringLiteral("That saved a wretch"), 0.84);
    // Twelve seconds differs from the elapsed times below, so the band's check would notice if the
    // change restarted its clock.
    const MotionPhase shown{MotionPhase::Kind::shown, 12};
    QCOMPARE(contentChangeDuration(after, before), 0.3);

    for (double elapsed : {0.0, 0.15, 0.29}) {
        const QList<ObjectElement> elements = contentBlendStates(after, shown, before, elapsed);
        QCOMPARE(keys(elements), (QStringList{"band:1", "was-lyrics:2", "lyrics:0"}));

        const ObjectElement &band = byKey(elements, "band");
        QCOMPARE(band.phase.seconds, 12.0);
        // The glide follows the eased share of 0.3 s. At 0.15 s that share is 0.5, which puts the
        // band's top at 0.786, halfway between 0.756 and 0.816.
        const double c = easedProgress(easeInOutCurve, elapsed / 0.3);
        const QRectF from = before.objects.at(0).rect;
        const QRectF to = after.objects.at(0).rect;
        QVERIFY(near(band.placed.rect.top(), from.top() + (to.top() - from.top()) * c));
        QVERIFY(near(band.placed.rect.height(), from.height() + (to.height() - from.height()) * c));

        // The leaving text stays in its old rectangle instead of gliding, and its clock starts
        // with the change. It has no in motion, so it cannot play an entrance on its way out.
        const ObjectElement &old = byKey(elements, "was-lyrics");
        QCOMPARE(old.placed.text, before.objects.at(1).text);
        QCOMPARE(old.placed.rect, before.objects.at(1).rect);
        QCOMPARE(old.phase.seconds, elapsed);
        QVERIFY(!old.placed.object.motion->in);
        QVERIFY(old.placed.object.motion->out == defaultContentChangeMotion().out);

        const ObjectElement &now = byKey(elements, "lyrics");
        QCOMPARE(now.placed.text, after.objects.at(1).text);
        QVERIFY(now.placed.object.motion->in == defaultContentChangeMotion().in);
        QVERIFY(!now.placed.object.motion->out);
    }
    QVERIFY(near(byKey(contentBlendStates(after, shown, before, 0.15), "band").placed.rect.top(),
                 (before.objects.at(0).rect.top() + after.objects.at(0).rect.top()) / 2));

    // The end is inclusive: at exactly 0.3 s the leaving copy is gone and the group is back as
    // placed. Having no previous group gives the same elements.
    const QList<ObjectElement> settled = contentBlendStates(after, shown, before, 0.3);
    QCOMPARE(keys(settled), (QStringList{"band:1", "lyrics:1"}));
    QCOMPARE(settled.at(0).placed.rect, after.objects.at(0).rect);
    QVERIFY(settled.at(1).placed.object.motion->in); // its own entrance motion again
    QCOMPARE(keys(contentBlendStates(after, shown, std::nullopt, 0)),
             (QStringList{"band:1", "lyrics:1"}));
}

void TestContentBlend::notBlendedWhileEnteringOrLeaving()
{
    // A group that is itself entering or exiting ignores the previous content, even 0.05 s into
    // the change. Both objects follow the group's phase and clock, and the band sits at its final
    // rectangle at once.
    const ObjectGroup before = bandGroup("old", 0.8);
    const ObjectGroup after = bandGroup("new", 0.84);
    for (const MotionPhase phase :
         {MotionPhase{MotionPhase::Kind::entering, 0.1}, MotionPhase{MotionPhase::Kind::exiting, 0.2}}) {
        const QList<ObjectElement> elements = contentBlendStates(after, phase, before, 0.05);
        QCOMPARE(elements.size(), 2);
        for (const ObjectElement &element : elements) {
            QCOMPARE(element.phase.kind, phase.kind);
            QCOMPARE(element.phase.seconds, phase.seconds);
        }
        QCOMPARE(elements.at(1).placed.text, QStringLiteral("new"));
        QCOMPARE(elements.at(0).placed.rect, after.objects.at(0).rect);
    }
}

void TestContentBlend::cutSwitchesTextAtOnce()
{
    const ThemeObject verse = textObject("verse", 2, textTransitionMotion(TextTransition::cut));
    const ThemeObject panel = textObject("panel", 0, std::nullopt);
    ObjectGroup before;
    before.objects = {placed(panel, "", QRectF(0.1, 0.7, 0.8, 0.2)),
                      placed(verse, "old", QRectF(0.12, 0.72, 0.7, 0.16))};
    ObjectGroup after;
    after.objects = {placed(panel, "", QRectF(0.1, 0.75, 0.8, 0.15)),
                     placed(verse, "new", QRectF(0.12, 0.77, 0.6, 0.11))};

    // A cut takes no time itself, but the duration does not drop below the 0.3 s of the glide.
    QCOMPARE(contentChangeDuration(after, before), 0.3);
    const QList<ObjectElement> elements = contentBlendStates(after, MotionPhase{}, before, 0);
    QCOMPARE(keys(elements), (QStringList{"panel:1", "was-verse:2", "verse:0"}));
    // A single keyframe at time 0 leaves no ramp: the old text is at its end value of 0
    // immediately, although its element is still listed.
    const KeyframeMotion &out = *elements.at(1).placed.object.motion->out;
    QCOMPARE(out.tracks.at(0).keyframes.size(), 1);
    QCOMPARE(out.tracks.at(0).keyframes.at(0).value, 0.0);
    QCOMPARE(out.tracks.at(0).keyframes.at(0).time, 0.0);
    // The entering copy must stay without any entrance. Filling in the default in motion here
    // would make the new text fade in instead of switching.
    const ObjectMotion &in = *elements.at(2).placed.object.motion;
    QVERIFY(!in.in && !in.text && !in.out && !in.loop && !in.change);
    QCOMPARE(in.origin, ObjectMotion::Origin::group);
    // The panel still glides while the text has already switched.
    QVERIFY(elements.at(0).placed.rect != after.objects.at(0).rect);
    // Both panels are 0.8 wide, so the width must hold still partway through, while top and height
    // are moving.
    QCOMPARE(contentBlendStates(after, MotionPhase{}, before, 0.2).at(0).placed.rect.width(), 0.8);
}

void TestContentBlend::unchangedTextOnlyGlides()
{
    // Both objects have a change motion, but only the verse gets new text, so the translation must
    // remain one element. Their z-index is equal, and the list order then decides: translation
    // before verse.
    const ThemeObject verse = textObject("verse", 2, riseChangeMotion());
    const ThemeObject translation = textObject("translation", 2, riseChangeMotion());
    ObjectGroup before;
    before.objects = {placed(translation, "KJV", QRectF(0.7, 0.7, 0.1, 0.03)),
                      placed(verse, "a", QRectF(0.1, 0.74, 0.8, 0.2))};
    ObjectGroup after;
    after.objects = {placed(translation, "KJV", QRectF(0.7, 0.76, 0.1, 0.03)),
                     placed(verse, "b", QRectF(0.1, 0.8, 0.8, 0.14))};

    QCOMPARE(contentChangeDuration(after, before), 0.5); // the rise's entrance ends at 0.5 s
    // 0.4 s lies between the two ends: the glide is over after 0.3 s, while the verse still has
    // both copies until 0.5 s.
    const QList<ObjectElement> elements = contentBlendStates(after, MotionPhase{}, before, 0.4);
    QCOMPARE(keys(elements), (QStringList{"translation:1", "was-verse:2", "verse:0"}));
    QCOMPARE(elements.at(0).placed.rect, after.objects.at(0).rect); // morph done after 0.3 s
    QVERIFY(elements.at(0).placed.object.motion->change); // its own motion, untouched
    QCOMPARE(elements.at(1).placed.object.motion->out->preset, QStringLiteral("lift"));
    QCOMPARE(elements.at(2).placed.object.motion->in->preset, QStringLiteral("rise"));
    QCOMPARE(keys(contentBlendStates(after, MotionPhase{}, before, 0.5)),
             (QStringList{"translation:1", "verse:1"}));
}

void TestContentBlend::objectsComingAndGoing()
{
    // The section exists only before and the lyrics only after, so one leaves and the other enters
    // without a partner. The new group lists lyrics ahead of panel, so the expected order needs
    // the sort.
    ObjectGroup before;
    before.objects = {
            placed(textObject("section", 3, std::nullopt), "Verse 1", QRectF(0.1, 0.7, 0.2, 0.03)),
            placed(textObject("panel", 0, std::nullopt), "", QRectF(0, 0.7, 1, 0.3))};
    ObjectGroup after;
    after.objects
            = {placed(textObject("lyrics", 2, std::nullopt), "Line", QRectF(0.1, 0.8, 0.8, 0.1)),
               placed(textObject("panel", 0, std::nullopt), "", QRectF(0, 0.75, 1, 0.25))};
    const QList<ObjectElement> elements = contentBlendStates(after, MotionPhase{}, before, 0.1);
    // Sorted by z-index: panel 0, lyrics 2, the leaving section 3.
    QCOMPARE(keys(elements), (QStringList{"panel:1", "lyrics:0", "was-section:2"}));
    QVERIFY(elements.at(2).placed.object.motion->out == defaultContentChangeMotion().out);
    QCOMPARE(elements.at(2).placed.text, QStringLiteral("Verse 1"));
}

void TestContentBlend::changeDuration_data()
{
    QTest::addColumn<int>("transition");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("seconds");

    // 120 characters of which 100 are not spaces.
    const QString verse = QStringLiteral("For God so loved the world");
    // Inserting at 0, 6, 12 and so on up to 114 puts a space before each run of five letters.
    // Spaces take no typing time, so 100 letters make 99 steps: 0.15 + 0.891 + 0.1 = 1.141 s.
    // Counting all 120 characters would give 1.321 s.
    QString longVerse = QString(100, u'x');
    for (int i = 0; i < 20; ++i)
        longVerse.insert(i * 6, u' ');
    QTest::newRow("typewriter on a long verse")
            << int(TextTransition::typewriter) << longVerse << 0.15 + 99 * 0.009 + 0.1;
    // The double space, the line break and the outer spaces must not add words. Nine words make
    // eight steps, 0.1 + 0.4 + 0.35 = 0.85 s.
    QTest::newRow("word by word, nine words")
            << int(TextTransition::wordByWord)
            << QStringLiteral(" one two  three four\nfive six seven eight nine ")
            << 0.1 + 8 * 0.05 + 0.35;
    QTest::newRow("short word change stays at the morph")
            << int(TextTransition::wordByWord) << QStringLiteral("one") << 0.45;
    QTest::newRow("crossfade") << int(TextTransition::crossfade) << verse << 0.3;
    QTest::newRow("focus") << int(TextTransition::focus) << verse << 0.43;
}

void TestContentBlend::changeDuration()
{
    QFETCH(int, transition);
    QFETCH(QString, text);
    QFETCH(double, seconds);
    ObjectGroup before;
    // The old object has no motion, so the expected time has to come from the transition on the
    // new one.
    before.objects = {placed(textObject("verse", 2, std::nullopt), "old", QRectF())};
    ObjectGroup after;
    after.objects
            = {placed(textObject("verse", 2, textTransitionMotion(TextTransition(transition))),
                      text, QRectF())};
    QVERIFY2(near(contentChangeDuration(after, before), seconds),
             qPrintable(QString::number(contentChangeDuration(after, before))));
    // The same text before and after does not count.
    QCOMPARE(contentChangeDuration(after, after), 0.3);
}

void TestContentBlend::withChangeMotionParts()
{
    // Without an out part the leaving copy still fades with the default change.
    ContentChangeMotion inOnly;
    inOnly.in = riseChangeMotion().in;
    const PlacedObject object
            = placed(textObject("verse", 2, inOnly), "v", QRectF(0.1, 0.1, 0.2, 0.2));
    // False asks for the leaving copy, true for the entering one. The leaving copy loses the in,
    // text and change parts, while origin, text and rectangle pass through.
    const PlacedObject leaving = withChangeMotion(object, false);
    QVERIFY(leaving.object.motion->out == defaultContentChangeMotion().out);
    QVERIFY(!leaving.object.motion->in && !leaving.object.motion->text
            && !leaving.object.motion->change);
    QCOMPARE(leaving.object.motion->origin, ObjectMotion::Origin::group);
    QCOMPARE(leaving.text, QStringLiteral("v"));
    QCOMPARE(leaving.rect, object.rect);
    const PlacedObject entering = withChangeMotion(object, true);
    QVERIFY(entering.object.motion->in == inOnly.in);
    QVERIFY(!entering.object.motion->out && !entering.object.motion->text);

    const PlacedObject words = withChangeMotion(
            placed(textObject("lyrics", 2, textTransitionMotion(TextTransition::wordByWord)), "a b",
                   QRectF()),
            true);
    // A text part is entrance enough: the missing in part is not replaced by the default, unlike
    // the missing out part above.
    QVERIFY(!words.object.motion->in);
    QCOMPARE(words.object.motion->text, textTransitionMotion(TextTransition::wordByWord)->text);

    const PlacedObject plain
            = withChangeMotion(placed(textObject("x", 0, std::nullopt), "t", QRectF()), true);
    QVERIFY(plain.object.motion->in == defaultContentChangeMotion().in);
    QCOMPARE(plain.object.motion->origin, ObjectMotion::Origin::object);
}

void TestContentBlend::easing()
{
    QCOMPARE(easedProgress(linearCurve, 0.37), 0.37);
    QVERIFY(near(easedProgress(easeInOutCurve, 0.5), 0.5));
    QCOMPARE(easedProgress(expoOutCurve, 0), 0.0);
    QCOMPARE(easedProgress(expoOutCurve, 1), 1.0);
    QVERIFY(easedProgress(easeOutCurve, 0.5) > 0.5);
    QVERIFY(easedProgress(easeInCurve, 0.5) < 0.5);
    // Samples stay strictly between 0 and 1, since the overshoot lies there. Users of this curve
    // cannot assume that progress is capped at 1.
    double peak = 0;
    for (int i = 1; i < 100; ++i)
        peak = std::max(peak, easedProgress(backOutCurve, i / 100.0));
    QVERIFY(peak > 1.05); // the back curve overshoots
}

void TestContentBlend::stacking()
{
    // The in and out durations follow the phase. 0.25 s of 0.5 s is half the entrance; further
    // down, 0.2 s of 0.4 s is half the exit, subtracted from 1.
    QCOMPARE(stackPresence(MotionPhase{MotionPhase::Kind::entering, 0.25}, 0.5, 0.4),
             easedProgress(easeOutCurve, 0.5));
    QCOMPARE(stackPresence(MotionPhase{MotionPhase::Kind::entering, 2}, 0.5, 0.4), 1.0);
    // A zero duration counts as finished at once, giving 1 on entering and 0 on exiting, where
    // dividing by it would give no usable progress.
    QCOMPARE(stackPresence(MotionPhase{MotionPhase::Kind::entering, 0}, 0, 0.4), 1.0);
    QCOMPARE(stackPresence(MotionPhase{MotionPhase::Kind::shown, 9}, 0.5, 0.4), 1.0);
    QCOMPARE(stackPresence(MotionPhase{MotionPhase::Kind::exiting, 0.2}, 0.5, 0.4),
             1 - easedProgress(easeInCurve, 0.5));
    QCOMPARE(stackPresence(MotionPhase{MotionPhase::Kind::exiting, 0}, 0.5, 0), 0.0);
    QCOMPARE(stackPresence(MotionPhase{MotionPhase::Kind::gone, 0}, 0.5, 0.4), 0.0);

    // With y growing downwards, the lowest edge is the largest bottom and the highest edge the
    // smallest top. An empty group yields 0 and 1, so it takes up no room at either side.
    ObjectGroup group;
    QCOMPARE(lowestEdge(group), 0.0);
    QCOMPARE(highestEdge(group), 1.0);
    group.objects = {placed(ThemeObject(), "", QRectF(0, 0.7, 1, 0.1)),
                     placed(ThemeObject(), "", QRectF(0.2, 0.75, 0.5, 0.2))};
    QVERIFY(near(lowestEdge(group), 0.95));
    QVERIFY(near(highestEdge(group), 0.7));
    // The shift moves the rectangles and the group's origin by the same amount, 0.75 to 0.65 and
    // 0.5 to 0.4, so the origin keeps its place relative to the objects. Sizes stay as they are.
    const ObjectGroup moved = shiftedUp(group, 0.1);
    QVERIFY(near(moved.objects.at(1).rect.top(), 0.65));
    QCOMPARE(moved.objects.at(1).rect.height(), 0.2);
    QVERIFY(near(moved.originY, 0.4));
    QCOMPARE(shiftedUp(group, 0).objects.at(0).rect, group.objects.at(0).rect);
    QCOMPARE(shiftedUp(group, 0).originY, 0.5);
}

QTEST_GUILESS_MAIN(TestContentBlend)
#include "tst_contentblend.moc"
