/*
 * Turns a change between two object groups into a list of elements to paint. Objects are matched
 * by id: equal texts glide between their rectangles, while differing texts become a leaving and an
 * entering element, whose motions come from the object's change motion or the default one. The
 * computed change duration decides when blending stops and the current group is painted plainly.
 * Easing curves drive both the glide and the presence used for stacking, and the remaining helpers
 * move a group or measure its edges.
 */
#include "render/contentblend.h"

#include "model/contentpresets.h"
#include "model/texttransitions.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

// Takes the last keyframe of a track as its latest, so keyframes must be stored in time order.
// Without motion or keyframes the result is 0.
double keyframesEnd(const std::optional<KeyframeMotion> &motion)
{
    double end = 0;
    if (!motion)
        return end;
    for (const MotionTrack &track : motion->tracks) {
        if (!track.keyframes.isEmpty())
            end = std::max(end, track.keyframes.constLast().time);
    }
    return end;
}

double bezier(double a, double b, double t)
{
    // One coordinate of a cubic Bezier from 0 to 1 with control values a and b.
    const double u = 1 - t;
    return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
}

// Derivative of the curve above with respect to t, needed for the Newton steps in easedProgress.
double bezierSlope(double a, double b, double t)
{
    const double u = 1 - t;
    return 3 * u * u * a + 6 * u * t * (b - a) + 3 * t * t * (1 - b);
}

ContentChangeMotion changeOf(const ThemeObject &object)
{
    if (object.motion && object.motion->change)
        return *object.motion->change;
    return defaultContentChangeMotion();
}

ObjectElement element(const QString &key, const PlacedObject &placed, MotionPhase::Kind phase, double seconds)
{
    return ObjectElement{key, placed, MotionPhase{phase, seconds}};
}

} // namespace

// The curve gives x and y as functions of a parameter t, so t is first solved for the wanted x and
// then put into the y coordinate. Inputs outside 0..1 are pinned to the ends.
double easedProgress(const Easing &easing, double x)
{
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    double t = x;
    for (int i = 0; i < 8; ++i) {
        const double slope = bezierSlope(easing.x1, easing.x2, t);
        // Dividing by a nearly flat slope would throw t far off; the check after the loop decides
        // whether the value reached is good enough.
        if (std::abs(slope) < 1e-6)
            break;
        t -= (bezier(easing.x1, easing.x2, t) - x) / slope;
    }
    // When Newton left the range or missed x, halving the interval takes over. It relies on x
    // rising with t, which holds for x1 and x2 within 0..1.
    if (t < 0 || t > 1 || std::abs(bezier(easing.x1, easing.x2, t) - x) > 1e-7) {
        double low = 0;
        double high = 1;
        t = x;
        for (int i = 0; i < 60; ++i) {
            if (bezier(easing.x1, easing.x2, t) < x)
                low = t;
            else
                high = t;
            t = (low + high) / 2;
        }
    }
    return bezier(easing.y1, easing.y2, t);
}

// "In the beginning" counts as 3 words or 14 characters; runs of spaces add nothing. Characters
// are UTF-16 units, so one stored as a surrogate pair counts twice.
int textAnimationUnits(const TextAnimation &animation, const QString &text)
{
    if (animation.unit == TextAnimation::Unit::word) {
        int words = 0;
        bool inWord = false;
        for (QChar c : text) {
            if (c.isSpace()) {
                inWord = false;
            } else if (!inWord) {
                inWord = true;
                ++words;
            }
        }
        return words;
    }
    int characters = 0;
    for (QChar c : text) {
        if (!c.isSpace())
            ++characters;
    }
    return characters;
}

double changeMotionDuration(const ContentChangeMotion &change, int units)
{
    double duration = std::max(keyframesEnd(change.out), keyframesEnd(change.in));
    // The last unit starts after units - 1 staggers. With delay 0.1, stagger 0.05, duration 0.3
    // and 5 units, the text ends at 0.1 + 0.2 + 0.3 = 0.6 seconds.
    if (change.text && units > 0)
        duration = std::max(duration, change.text->delay + (units - 1) * change.text->stagger
                                              + change.text->duration);
    return duration;
}

double contentChangeDuration(const ObjectGroup &current, const ObjectGroup &previous)
{
    QHash<QString, QString> previousTexts;
    for (const PlacedObject &old : previous.objects)
        previousTexts.insert(old.object.id, old.text);

    // Starting from the morph time lets the glides finish even when no text changed.
    double result = contentMorphSeconds;
    for (const PlacedObject &placed : current.objects) {
        if (placed.text.isEmpty())
            continue;
        const auto old = previousTexts.constFind(placed.object.id);
        // An object with no counterpart in the previous group counts as changed, since its text
        // has to enter.
        if (old != previousTexts.constEnd() && *old == placed.text)
            continue;
        const ContentChangeMotion change = changeOf(placed.object);
        const int units = change.text ? textAnimationUnits(*change.text, placed.text) : 0;
        result = std::max(result, changeMotionDuration(change, units));
    }
    return result;
}

PlacedObject withChangeMotion(const PlacedObject &object, bool entering)
{
    const ContentChangeMotion change = changeOf(object.object);
    ObjectMotion motion;
    // The origin is carried over so the change motion keeps the object's own reference point; the
    // rest of its usual motion is dropped.
    if (object.object.motion)
        motion.origin = object.object.motion->origin;
    if (entering) {
        motion.in = change.in;
        motion.text = change.text;
    } else {
        // A change motion without an exit of its own borrows the default one.
        motion.out = change.out ? change.out : defaultContentChangeMotion().out;
    }
    PlacedObject result = object;
    result.object.motion = motion;
    return result;
}

QList<ObjectElement> contentBlendStates(const ObjectGroup &current, const MotionPhase &timing,
                                        const std::optional<ObjectGroup> &previous, double elapsed)
{
    QList<ObjectElement> elements;
    // Outside the shown phase, without a previous group or once the change has run out, the
    // current objects go out unchanged, in group order and with the caller's timing.
    if (timing.kind != MotionPhase::Kind::shown || !previous
        || elapsed >= contentChangeDuration(current, *previous)) {
        for (const PlacedObject &placed : current.objects)
            elements.append(ObjectElement{placed.object.id, placed, timing});
        return elements;
    }

    // Clamped because a long text motion can outlast the morph: at 0.5 seconds the glide is
    // complete while letters may still be arriving.
    const double c = easedProgress(easeInOutCurve, std::min(1.0, elapsed / contentMorphSeconds));
    QHash<QString, qsizetype> previousIndex;
    for (qsizetype i = 0; i < previous->objects.size(); ++i)
        previousIndex.insert(previous->objects.at(i).object.id, i);

    QSet<QString> currentIds;
    for (const PlacedObject &now : current.objects) {
        currentIds.insert(now.object.id);
        const auto found = previousIndex.constFind(now.object.id);
        if (found == previousIndex.constEnd()) {
            elements.append(element(now.object.id, withChangeMotion(now, true),
                                    MotionPhase::Kind::entering, elapsed));
            continue;
        }
        const PlacedObject &old = previous->objects.at(*found);
        // Only the rectangle is blended; everything else is already the new object's. A top edge
        // going from 0.7 to 0.6 stands at 0.65 when c is 0.5.
        if (old.text == now.text) {
            PlacedObject gliding = now;
            const QRectF a = old.rect;
            const QRectF b = now.rect;
            gliding.rect = QRectF(a.x() + (b.x() - a.x()) * c, a.y() + (b.y() - a.y()) * c,
                                  a.width() + (b.width() - a.width()) * c,
                                  a.height() + (b.height() - a.height()) * c);
            elements.append(ObjectElement{now.object.id, gliding, timing});
        } else {
            // Old and new text share an object id while both are in the list, so the prefix keeps
            // their keys apart.
            elements.append(element(QStringLiteral("was-") + old.object.id,
                                    withChangeMotion(old, false), MotionPhase::Kind::exiting, elapsed));
            elements.append(element(now.object.id, withChangeMotion(now, true),
                                    MotionPhase::Kind::entering, elapsed));
        }
    }
    for (const PlacedObject &old : previous->objects) {
        if (!currentIds.contains(old.object.id))
            elements.append(element(QStringLiteral("was-") + old.object.id,
                                    withChangeMotion(old, false), MotionPhase::Kind::exiting, elapsed));
    }
    // Objects that left the group were appended last and would cover the others without sorting by
    // z index. Stability keeps an old text beneath its replacement when both have the same index.
    std::stable_sort(elements.begin(), elements.end(),
                     [](const ObjectElement &a, const ObjectElement &b) {
                         return a.placed.object.zIndex < b.placed.object.zIndex;
                     });
    return elements;
}

double stackPresence(const MotionPhase &timing, double entranceSeconds, double exitSeconds)
{
    switch (timing.kind) {
    case MotionPhase::Kind::entering:
        // A zero length means the group is fully there at once, and it also avoids a division by
        // zero; the exit below mirrors this with 0.
        if (entranceSeconds <= 0)
            return 1;
        return easedProgress(easeOutCurve, std::min(1.0, timing.seconds / entranceSeconds));
    case MotionPhase::Kind::shown:
        return 1;
    case MotionPhase::Kind::exiting:
        if (exitSeconds <= 0)
            return 0;
        return 1 - easedProgress(easeInCurve, std::min(1.0, timing.seconds / exitSeconds));
    default:
        return 0;
    }
}

ObjectGroup shiftedUp(const ObjectGroup &group, double amount)
{
    ObjectGroup moved = group;
    if (amount == 0)
        return moved;
    // Y grows downward, so moving up subtracts; a negative amount moves the group down.
    for (PlacedObject &placed : moved.objects)
        placed.rect.translate(0, -amount);
    moved.originY -= amount;
    return moved;
}

double lowestEdge(const ObjectGroup &group)
{
    double edge = 0;
    bool any = false;
    for (const PlacedObject &placed : group.objects) {
        // The first object sets the edge instead of competing with the initial 0, so a group lying
        // wholly above the canvas yields a negative value.
        edge = any ? std::max(edge, placed.rect.bottom()) : placed.rect.bottom();
        any = true;
    }
    return edge;
}

double highestEdge(const ObjectGroup &group)
{
    double edge = 1;
    bool any = false;
    for (const PlacedObject &placed : group.objects) {
        // Likewise, a group starting below the canvas yields a value above 1 instead of being
        // capped by the initial 1.
        edge = any ? std::min(edge, placed.rect.top()) : placed.rect.top();
        any = true;
    }
    return edge;
}

} // namespace qiv
