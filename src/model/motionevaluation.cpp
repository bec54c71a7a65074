// Evaluation of object motions: easing curves, keyframe values, transforms per
// phase, retiming and unit-by-unit text timing.
#include "model/objectmotion.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

// One coordinate of a cubic Bézier curve that runs from 0 to 1 with control values a and b, at
// curve parameter c. For a = 0, b = 0.58 and c = 0.5 it gives 0.2175 + 0.125 = 0.3425.
double bezier(double c, double a, double b)
{
    const double u = 1 - c;
    return 3 * u * u * c * a + 3 * u * c * c * b + c * c * c;
}

} // namespace

// Turns the elapsed share of time x into progress: finds the parameter c whose time coordinate is
// x, then reads the progress coordinate there. With control points (0, 0) and (0.58, 1), x =
// 0.3425 leads to c = 0.5 and progress 0.5.
double Easing::ease(double x) const
{
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    if (x1 == 0 && y1 == 0 && x2 == 1 && y2 == 1)
        return x;
    // Newton's method comes first, from c = x, for at most eight steps; slope is the derivative of
    // bezier in c.
    double c = x;
    bool solved = false;
    for (int step = 0; step < 8; ++step) {
        const double err = bezier(c, x1, x2) - x;
        if (std::abs(err) < 1e-6) {
            solved = true;
            break;
        }
        const double u = 1 - c;
        const double slope = 3 * u * u * x1 + 6 * u * c * (x2 - x1) + 3 * c * c * (1 - x2);
        // On a nearly flat curve the next step would land far away, so bisection takes over.
        if (std::abs(slope) < 1e-6)
            break;
        c -= err / slope;
    }
    // Bisection needs a time coordinate that rises with c, which holds while x1 and x2 lie within
    // 0 to 1.
    if (!solved) {
        c = x;
        double lower = 0;
        double upper = 1;
        for (int round = 0; round < 40; ++round) {
            const double bx = bezier(c, x1, x2);
            if (std::abs(bx - x) < 1e-6)
                break;
            if (x > bx)
                lower = c;
            else
                upper = c;
            c = (lower + upper) / 2;
        }
    }
    return bezier(c, y1, y2);
}

// The value at which a property leaves the object as placed. The presets use it as the fixed end
// of their tracks.
double motionRestValue(MotionProperty property)
{
    switch (property) {
    case MotionProperty::opacity:
    case MotionProperty::scale:
    case MotionProperty::scaleX:
    case MotionProperty::scaleY:
        return 1;
    default:
        return 0;
    }
}

double KeyframeMotion::valueAt(MotionProperty property, double seconds) const
{
    const auto track = std::find_if(tracks.begin(), tracks.end(),
                                    [&](const MotionTrack &t) { return t.property == property; });
    if (track == tracks.end() || track->keyframes.isEmpty())
        return motionRestValue(property);
    const QList<Keyframe> &keys = track->keyframes;
    // Holds the first value before the first key, so a delayed entrance stays in its starting
    // state until the delay is over.
    if (seconds <= keys.first().time)
        return keys.first().value;
    for (qsizetype i = 1; i < keys.size(); ++i) {
        const Keyframe &later = keys.at(i);
        if (seconds > later.time)
            continue;
        const Keyframe &earlier = keys.at(i - 1);
        const double span = later.time - earlier.time;
        if (span <= 0)
            return later.value;
        const double p = (seconds - earlier.time) / span;
        // Relies on keys sorted by time; the later key's easing shapes the segment. From 0 at 0 s
        // to 10 at 2 s, linear, 0.5 s gives p = 0.25 and the value 2.5.
        return earlier.value + later.easing.ease(p) * (later.value - earlier.value);
    }
    return keys.last().value;
}

MotionTransform KeyframeMotion::transformAt(const std::optional<KeyframeMotion> &motion,
                                            double seconds)
{
    MotionTransform t;
    if (!motion)
        return t;
    auto v = [&](MotionProperty p) { return motion->valueAt(p, seconds); };
    // An easing may overshoot its target, so values with a fixed range are clamped; offsets,
    // scales and rotation keep the overshoot.
    t.opacity = std::clamp(v(MotionProperty::opacity), 0.0, 1.0);
    t.offsetX = v(MotionProperty::offsetX);
    t.offsetY = v(MotionProperty::offsetY);
    t.shiftX = v(MotionProperty::shiftX);
    t.shiftY = v(MotionProperty::shiftY);
    const double scale = v(MotionProperty::scale);
    t.scaleX = v(MotionProperty::scaleX) * scale;
    t.scaleY = v(MotionProperty::scaleY) * scale;
    t.rotation = v(MotionProperty::rotation);
    t.maskLeft = std::clamp(v(MotionProperty::maskLeft), 0.0, 1.0);
    t.maskRight = std::clamp(v(MotionProperty::maskRight), 0.0, 1.0);
    t.maskTop = std::clamp(v(MotionProperty::maskTop), 0.0, 1.0);
    t.maskBottom = std::clamp(v(MotionProperty::maskBottom), 0.0, 1.0);
    t.blur = std::max(v(MotionProperty::blur), 0.0);
    return t;
}

double KeyframeMotion::startTime() const
{
    // Without the flag the initial 0 would win over a first key at a positive time.
    bool any = false;
    double start = 0;
    for (const MotionTrack &track : tracks) {
        if (track.keyframes.isEmpty())
            continue;
        start = any ? std::min(start, track.keyframes.first().time) : track.keyframes.first().time;
        any = true;
    }
    return start;
}

double KeyframeMotion::endTime() const
{
    double end = 0;
    for (const MotionTrack &track : tracks)
        end = std::max(end, track.keyframes.isEmpty() ? 0.0 : track.keyframes.last().time);
    return end;
}

// Shifts and stretches the keys so the motion begins at start and lasts length. Keys at 0.08 and
// 0.3 with retimed(1, 0.44) get factor 2 and land on 1 and 1.44.
KeyframeMotion KeyframeMotion::retimed(double start, double length) const
{
    const double e = startTime();
    const double span = std::max(endTime() - e, 0.0);
    // With no span to stretch, factor 1 avoids a division by zero and the keys land on start.
    const double factor = span > 0 ? length / span : 1;
    KeyframeMotion result = *this;
    for (MotionTrack &track : result.tracks) {
        for (Keyframe &key : track.keyframes)
            key.time = std::max((key.time - e) * factor + start, 0.0);
    }
    return result;
}

QStringList TextAnimation::units(const QString &text) const
{
    if (unit == Unit::word) {
        static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
        return text.split(whiteSpace, Qt::SkipEmptyParts);
    }
    QStringList characters;
    for (const QChar c : text) {
        if (!c.isSpace())
            characters.append(QString(c));
    }
    return characters;
}

double TextAnimation::unitProgress(int index, double seconds) const
{
    const double start = delay + index * stagger;
    // Without a duration the unit jumps at its start time, which also avoids dividing by zero.
    if (duration <= 0)
        return seconds >= start ? 1 : 0;
    return easing.ease(std::clamp((seconds - start) / duration, 0.0, 1.0));
}

double TextAnimation::length(int count) const
{
    // The last unit starts count - 1 staggers after the first: five units with stagger 0.1, delay
    // 0.2 and duration 0.3 take 0.9 s.
    return count > 0 ? (count - 1) * stagger + delay + duration : 0;
}

double ContentChangeMotion::length(int count) const
{
    double result = 0;
    if (in)
        result = std::max(result, in->endTime());
    if (out)
        result = std::max(result, out->endTime());
    if (text && count > 0)
        result = std::max(result, text->length(count));
    return result;
}

MotionTransform ObjectMotion::transformAt(const std::optional<ObjectMotion> &motion,
                                          const MotionPhase &phase)
{
    if (!motion)
        return {};
    switch (phase.kind) {
    case MotionPhase::Kind::entering:
        return KeyframeMotion::transformAt(motion->in, phase.seconds);
    case MotionPhase::Kind::exiting:
        return KeyframeMotion::transformAt(motion->out, phase.seconds);
    case MotionPhase::Kind::shown: {
        if (!motion->loop)
            return {};
        const double end = motion->loop->endTime();
        // A loop without length has no cycle to wrap into; fmod by 0 would give NaN.
        if (end <= 0)
            return {};
        // Wraps the time into one cycle: 2.5 s in a 2 s loop shows the state at 0.5 s.
        return KeyframeMotion::transformAt(motion->loop, std::fmod(phase.seconds, end));
    }
    case MotionPhase::Kind::gone: {
        MotionTransform t;
        t.opacity = 0;
        return t;
    }
    }
    return {};
}

} // namespace qiv
