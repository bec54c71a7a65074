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

const QList<QPair<QString, QString>> &entrancePresetNames()
{
    static const QList<QPair<QString, QString>> names{
            {u"fade"_s, u"Fade in"_s},
            {u"rise"_s, u"Rise"_s},
            {u"drop"_s, u"Drop in"_s},
            {u"slideFromLeft"_s, u"Slide from left"_s},
            {u"slideFromRight"_s, u"Slide from right"_s},
            {u"wipeRight"_s, u"Wipe right"_s},
            {u"wipeLeft"_s, u"Wipe left"_s},
            {u"wipeUp"_s, u"Wipe up"_s},
            {u"wipeDown"_s, u"Wipe down"_s},
            {u"emergeUp"_s, u"Emerge upward"_s},
            {u"emergeDown"_s, u"Emerge downward"_s},
            {u"emergeRight"_s, u"Emerge rightward"_s},
            {u"pop"_s, u"Pop"_s},
            {u"grow"_s, u"Grow from centre"_s},
            {u"focus"_s, u"Blur into focus"_s},
    };
    return names;
}

const QList<QPair<QString, QString>> &exitPresetNames()
{
    static const QList<QPair<QString, QString>> names{
            {u"fade"_s, u"Fade out"_s},
            {u"drop"_s, u"Drop away"_s},
            {u"rise"_s, u"Rise away"_s},
            {u"slideToLeft"_s, u"Slide to left"_s},
            {u"slideToRight"_s, u"Slide to right"_s},
            {u"wipeLeft"_s, u"Wipe left"_s},
            {u"wipeRight"_s, u"Wipe right"_s},
            {u"wipeUp"_s, u"Wipe up"_s},
            {u"wipeDown"_s, u"Wipe down"_s},
            {u"sinkDown"_s, u"Sink downward"_s},
            {u"sinkUp"_s, u"Sink upward"_s},
            {u"sinkLeft"_s, u"Sink leftward"_s},
            {u"shrink"_s, u"Shrink"_s},
            {u"defocus"_s, u"Blur out"_s},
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
    return {track(p->shift, p->direction, 0, duration, delay, easing),
            track(p->mask, 1, 0, duration, delay, easing)};
}

QList<MotionTrack> sinkTracks(MotionEdge edge, double duration, double delay, const Easing &easing)
{
    const std::optional<EdgeProperties> p = edgeProperties(edge);
    if (!p)
        return {};
    return {track(p->shift, 0, p->direction, duration, delay, easing),
            track(p->mask, 0, 1, duration, delay, easing)};
}

std::optional<KeyframeMotion> entrancePreset(const QString &name, double D, double d,
                                             const std::optional<Easing> &easing)
{
    const Easing E = easing.value_or(name == "fade"_L1  ? easeOut
                                     : name == "pop"_L1 ? backOut
                                                        : expoOut);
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
    if (name == "wipeRight"_L1)
        return motion(name, {enterFromTrack(P::maskRight, 1, D, d, E)});
    if (name == "wipeLeft"_L1)
        return motion(name, {enterFromTrack(P::maskLeft, 1, D, d, E)});
    if (name == "wipeUp"_L1)
        return motion(name, {enterFromTrack(P::maskTop, 1, D, d, E)});
    if (name == "wipeDown"_L1)
        return motion(name, {enterFromTrack(P::maskBottom, 1, D, d, E)});
    if (name == "emergeUp"_L1)
        return motion(name, emergeTracks(MotionEdge::bottom, D, d, E));
    if (name == "emergeDown"_L1)
        return motion(name, emergeTracks(MotionEdge::top, D, d, E));
    if (name == "emergeRight"_L1)
        return motion(name, emergeTracks(MotionEdge::left, D, d, E));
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
    if (name == "wipeLeft"_L1)
        return motion(name, {exitToTrack(P::maskRight, 1, D, d, E)});
    if (name == "wipeRight"_L1)
        return motion(name, {exitToTrack(P::maskLeft, 1, D, d, E)});
    if (name == "wipeUp"_L1)
        return motion(name, {exitToTrack(P::maskBottom, 1, D, d, E)});
    if (name == "wipeDown"_L1)
        return motion(name, {exitToTrack(P::maskTop, 1, D, d, E)});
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
    return std::nullopt;
}

ContentChangeMotion defaultContentChange()
{
    ContentChangeMotion change;
    change.in = motion(u"fade"_s, fadeInTracks(0.22, 0.08, easeOut));
    change.out = motion(u"fade"_s, fadeOutTracks(0.16, 0, easeIn));
    return change;
}

} // namespace qiv
