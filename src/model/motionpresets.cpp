/*
 * Builds the named entrance and exit motions, and the default motion for changing content, from
 * tracks of two keyframes each. The preset name selects the tracks and is recorded in the result.
 * One end of each track is the property's rest value, so an entrance finishes with the object as
 * placed and an exit starts from there. The name lists supply the ids that entrancePreset and
 * exitPreset compare against; an id without a branch there yields no motion.
 */
#include "model/motionpresets.h"

namespace qiv {

using namespace Qt::StringLiterals;

namespace {

constexpr Easing linear{0, 0, 1, 1};
constexpr Easing easeOut{0, 0, 0.58, 1};
constexpr Easing easeIn{0.42, 0, 1, 1};
constexpr Easing expoOut{0.16, 1, 0.3, 1};
constexpr Easing backOut{0.34, 1.56, 0.64, 1};

MotionTrack track(MotionProperty property, double from, double to, double duration, double delay,
                  const Easing &easing)
{
    // Holds the from value until the delay is over, then eases to the other one. Duration 0.22 and
    // delay 0.08 put the keys at 0.08 and 0.3. The linear easing on the first key has no effect,
    // since valueAt uses that of the key being approached.
    return MotionTrack::make(
            property, {Keyframe{delay, from, linear}, Keyframe{delay + duration, to, easing}});
}

KeyframeMotion motion(const QString &name, QList<MotionTrack> tracks)
{
    KeyframeMotion result;
    result.preset = name;
    result.tracks = std::move(tracks);
    return result;
}

struct EdgeProperties
{
    MotionProperty shift;
    MotionProperty mask;
    // Sign of the shift towards the edge: -1 for top and left, 1 for bottom and right.
    double direction;
};

std::optional<EdgeProperties> edgeProperties(MotionEdge edge)
{
    switch (edge) {
    case MotionEdge::top:
        return EdgeProperties{MotionProperty::shiftY, MotionProperty::maskTop, -1};
    case MotionEdge::bottom:
        return EdgeProperties{MotionProperty::shiftY, MotionProperty::maskBottom, 1};
    case MotionEdge::left:
        return EdgeProperties{MotionProperty::shiftX, MotionProperty::maskLeft, -1};
    case MotionEdge::right:
        return EdgeProperties{MotionProperty::shiftX, MotionProperty::maskRight, 1};
    }
    return std::nullopt;
}

} // namespace

// Pairs of preset id and English label. The labels are only marked for translation here, so a
// caller wanting them translated must look them up in the context "qiv::PresetNames".
const QList<QPair<QString, QString>> &entrancePresetNames()
{
    static const QList<QPair<QString, QString>> names{
            {u"fade"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Fade in"))},
            {u"rise"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Rise"))},
            {u"drop"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Drop in"))},
            {u"slideFromLeft"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Slide from left"))},
            {u"slideFromRight"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Slide from right"))},
            {u"wipeRight"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Wipe right"))},
            {u"wipeLeft"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Wipe left"))},
            {u"wipeUp"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Wipe up"))},
            {u"wipeDown"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Wipe down"))},
            {u"emergeUp"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Emerge upward"))},
            {u"emergeDown"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Emerge downward"))},
            {u"emergeRight"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Emerge rightward"))},
            {u"pop"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Pop"))},
            {u"grow"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Grow from centre"))},
            {u"focus"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Blur into focus"))},
    };
    return names;
}

// Ids are separate from the entrance ones even where they are spelled alike: "drop" comes in from
// above but leaves downwards.
const QList<QPair<QString, QString>> &exitPresetNames()
{
    static const QList<QPair<QString, QString>> names{
            {u"fade"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Fade out"))},
            {u"drop"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Drop away"))},
            {u"rise"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Rise away"))},
            {u"slideToLeft"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Slide to left"))},
            {u"slideToRight"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Slide to right"))},
            {u"wipeLeft"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Wipe left"))},
            {u"wipeRight"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Wipe right"))},
            {u"wipeUp"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Wipe up"))},
            {u"wipeDown"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Wipe down"))},
            {u"sinkDown"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Sink downward"))},
            {u"sinkUp"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Sink upward"))},
            {u"sinkLeft"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Sink leftward"))},
            {u"shrink"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Shrink"))},
            {u"defocus"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("qiv::PresetNames", "Blur out"))},
    };
    return names;
}

QList<MotionTrack> fadeInTracks(double duration, double delay, const Easing &easing)
{
    return {track(MotionProperty::opacity, 0, 1, duration, delay, easing)};
}

QList<MotionTrack> fadeOutTracks(double duration, double delay, const Easing &easing)
{
    return {track(MotionProperty::opacity, 1, 0, duration, delay, easing)};
}

// Ends at the rest value: a scale from 0.6 runs to 1, an offset from 0.3 to 0.
MotionTrack enterFromTrack(MotionProperty property, double value, double duration, double delay,
                           const Easing &easing)
{
    return track(property, value, motionRestValue(property), duration, delay, easing);
}

MotionTrack exitToTrack(MotionProperty property, double value, double duration, double delay,
                        const Easing &easing)
{
    return track(property, motionRestValue(property), value, duration, delay, easing);
}

QList<MotionTrack> emergeTracks(MotionEdge edge, double duration, double delay,
                                const Easing &easing)
{
    const std::optional<EdgeProperties> p = edgeProperties(edge);
    if (!p)
        return {};
    // Shift and mask share timing and easing so they stay equal in size, which makes the object
    // seem to come from behind a fixed edge. For the bottom edge at progress 0.25 both are 0.75.
    return {track(p->shift, p->direction, 0, duration, delay, easing),
            track(p->mask, 1, 0, duration, delay, easing)};
}

QList<MotionTrack> sinkTracks(MotionEdge edge, double duration, double delay, const Easing &easing)
{
    const std::optional<EdgeProperties> p = edgeProperties(edge);
    if (!p)
        return {};
    // The same pair with its values reversed, so the mask closes as fast as the object moves over
    // the edge.
    return {track(p->shift, 0, p->direction, duration, delay, easing),
            track(p->mask, 0, 1, duration, delay, easing)};
}

std::optional<KeyframeMotion> entrancePreset(const QString &name, double D, double d,
                                             const std::optional<Easing> &easing)
{
    // A given easing wins over the default for the name. It steers the main track only; the extra
    // fade below keeps easeOut.
    const Easing E = easing.value_or(name == "fade"_L1  ? easeOut
                                     : name == "pop"_L1 ? backOut
                                                        : expoOut);
    // The fade begins with the main track but ends early, after share of the duration: for "rise"
    // with D = 1 and d = 0.5 the opacity is full at 1.2 while the movement lasts until 1.5.
    auto withFade = [&](MotionTrack main, double share) {
        return motion(name, {main, track(MotionProperty::opacity, 0, 1, share * D, d, easeOut)});
    };
    using P = MotionProperty;
    if (name == "fade"_L1)
        return motion(name, fadeInTracks(D, d, E));
    if (name == "rise"_L1)
        return withFade(enterFromTrack(P::offsetY, 0.025, D, d, E), 0.7);
    if (name == "drop"_L1)
        return withFade(enterFromTrack(P::offsetY, -0.025, D, d, E), 0.7);
    if (name == "slideFromLeft"_L1)
        return withFade(enterFromTrack(P::offsetX, -0.3, D, d, E), 0.5);
    if (name == "slideFromRight"_L1)
        return withFade(enterFromTrack(P::offsetX, 0.3, D, d, E), 0.5);
    // A wipe is named after the way the reveal travels: maskRight shrinks from 1 to 0, so the left
    // side appears first. No fade is added, as the mask already hides the object at the start.
    if (name == "wipeRight"_L1)
        return motion(name, {enterFromTrack(P::maskRight, 1, D, d, E)});
    if (name == "wipeLeft"_L1)
        return motion(name, {enterFromTrack(P::maskLeft, 1, D, d, E)});
    if (name == "wipeUp"_L1)
        return motion(name, {enterFromTrack(P::maskTop, 1, D, d, E)});
    if (name == "wipeDown"_L1)
        return motion(name, {enterFromTrack(P::maskBottom, 1, D, d, E)});
    // The edge is where the object comes from, opposite to the movement in the name.
    if (name == "emergeUp"_L1)
        return motion(name, emergeTracks(MotionEdge::bottom, D, d, E));
    if (name == "emergeDown"_L1)
        return motion(name, emergeTracks(MotionEdge::top, D, d, E));
    if (name == "emergeRight"_L1)
        return motion(name, emergeTracks(MotionEdge::left, D, d, E));
    // With the default backOut the scale passes its target, reaching about 1.04 before it rests at
    // 1.
    if (name == "pop"_L1)
        return withFade(enterFromTrack(P::scale, 0.6, D, d, E), 0.4);
    if (name == "grow"_L1)
        return withFade(enterFromTrack(P::scaleX, 0, D, d, E), 0.2);
    if (name == "focus"_L1)
        return withFade(enterFromTrack(P::blur, 16, D, d, E), 0.8);
    return std::nullopt;
}

std::optional<KeyframeMotion> exitPreset(const QString &name, double D, double d, const Easing &E)
{
    // Unlike in an entrance, the fade lasts the whole duration, so the object vanishes just as the
    // movement ends. It uses easeIn whatever E is.
    auto withFade = [&](MotionTrack main) {
        return motion(name, {main, track(MotionProperty::opacity, 1, 0, D, d, easeIn)});
    };
    using P = MotionProperty;
    if (name == "fade"_L1)
        return motion(name, fadeOutTracks(D, d, E));
    if (name == "drop"_L1)
        return withFade(exitToTrack(P::offsetY, 0.02, D, d, E));
    if (name == "rise"_L1)
        return withFade(exitToTrack(P::offsetY, -0.02, D, d, E));
    if (name == "slideToLeft"_L1)
        return withFade(exitToTrack(P::offsetX, -0.3, D, d, E));
    if (name == "slideToRight"_L1)
        return withFade(exitToTrack(P::offsetX, 0.3, D, d, E));
    // The cover grows from the side opposite to the named direction: for wipeLeft it starts at the
    // right edge and moves left. The entrance of the same name uses maskLeft instead.
    if (name == "wipeLeft"_L1)
        return motion(name, {exitToTrack(P::maskRight, 1, D, d, E)});
    if (name == "wipeRight"_L1)
        return motion(name, {exitToTrack(P::maskLeft, 1, D, d, E)});
    if (name == "wipeUp"_L1)
        return motion(name, {exitToTrack(P::maskBottom, 1, D, d, E)});
    if (name == "wipeDown"_L1)
        return motion(name, {exitToTrack(P::maskTop, 1, D, d, E)});
    // Here the edge is the one the object leaves over, so it agrees with the name.
    if (name == "sinkDown"_L1)
        return motion(name, sinkTracks(MotionEdge::bottom, D, d, E));
    if (name == "sinkUp"_L1)
        return motion(name, sinkTracks(MotionEdge::top, D, d, E));
    if (name == "sinkLeft"_L1)
        return motion(name, sinkTracks(MotionEdge::left, D, d, E));
    if (name == "shrink"_L1)
        return withFade(exitToTrack(P::scale, 0.6, D, d, E));
    if (name == "defocus"_L1)
        return withFade(exitToTrack(P::blur, 16, D, d, E));
    // An entrance-only id such as "pop" also ends up here.
    return std::nullopt;
}

ContentChangeMotion defaultContentChange()
{
    ContentChangeMotion change;
    // The two fades overlap: the old content goes from 0 to 0.16 s and the new comes from 0.08 to
    // 0.3 s, so both are partly visible in between and ContentChangeMotion::length sees an end of
    // 0.3 s.
    change.in = motion(u"fade"_s, fadeInTracks(0.22, 0.08, easeOut));
    change.out = motion(u"fade"_s, fadeOutTracks(0.16, 0, easeIn));
    return change;
}

} // namespace qiv
