/*
 * Turns lower thirds and slide content into timed groups of objects and paints them for a given
 * moment. A state holds its group, a start, perhaps an end, a change of content and the groups it
 * is lifted above; phase, lift and next event are worked out from these times on each call, so
 * nothing is advanced between frames. Callers build the states, stack them with
 * carryLowerGroups(), settle them if a still picture is wanted, and paint them with a time from
 * the same clock. The overflow answers are the only data shared between calls, and a mutex guards
 * them.
 */
#include "render/animatedobjects.h"

#include "render/contentblend.h"
#include "render/contentlowerthird.h"
#include "render/elementpainter.h"
#include "render/lowerthirdlayout.h"

#include <QHash>
#include <QLinearGradient>
#include <QMutex>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace qiv {

namespace {

constexpr qint64 hourMs = 3'600'000;
constexpr qint64 dayMs = 86'400'000;
// Space between a lifted group and the group below it.
constexpr double carryGap = 0.018;

// Cuts off what is below a millisecond: 0.25 gives 250, 0.0015 gives 1.
qint64 toMs(double seconds)
{
    return qint64(seconds * 1000);
}

TextMeasurer objectMeasurer()
{
    return [](const ThemeObject &object, const QString &text, double maxWidth) {
        return measureObjectText(object, text, maxWidth);
    };
}

// Allows a thousandth of the width on each count, so that rounding in a layout does not turn a
// full-width bar into a narrow piece.
bool isFullWidth(const QRectF &rect)
{
    return rect.left() <= 0.001 && rect.width() >= 0.999;
}

QRectF unite(const QRectF &a, const QRectF &b)
{
    if (a.isEmpty())
        return b;
    return a.united(b);
}

} // namespace

double CarriedGroup::presence(qint64 nowMs) const
{
    return stackPresence(group.phaseAt(nowMs, startMs, endMs), group.inSeconds, group.outSeconds);
}

// Takes the largest lift and not the sum, since clearing the highest obstacle clears the others
// too. A lift of 0.10 at presence 1 and one of 0.20 at presence 0.25 give 0.10.
double AnimatedObjectState::liftAt(qint64 nowMs) const
{
    double lift = 0;
    for (const CarriedGroup &carriedGroup : carried)
        lift = std::max(lift, carriedGroup.presence(nowMs) * carriedGroup.lift);
    return lift;
}

// Lists the spans in which something moves: entrance, exit, change of content and the same for the
// carried groups. Start 1000, end 5000, 0.5 seconds in and 0.25 out give 1000 to 1500 and 5000 to
// 5250.
QList<TimeInterval> activeIntervals(const AnimatedObjectState &state)
{
    QList<TimeInterval> intervals;
    const ObjectGroup &group = state.group;
    if (state.endMs) {
        // An entrance cut short by the end stops there: start 1000 with 0.5 seconds in and end
        // 1200 gives 1000 to 1200. If the end is not after the start, there is no entrance span.
        if (state.startMs < *state.endMs)
            intervals.append(
                    {state.startMs, std::min(state.startMs + toMs(group.inSeconds), *state.endMs)});
        intervals.append({*state.endMs, *state.endMs + toMs(group.outSeconds)});
    } else {
        intervals.append({state.startMs, state.startMs + toMs(group.inSeconds)});
    }
    if (state.change) {
        const double seconds = contentChangeDuration(group, state.change->group);
        intervals.append({state.change->atMs, state.change->atMs + toMs(seconds)});
    }
    for (const CarriedGroup &carriedGroup : state.carried) {
        // This state gets neither a change nor carried groups of its own, so the recursion goes
        // one level deep and stops.
        AnimatedObjectState own;
        own.group = carriedGroup.group;
        own.startMs = carriedGroup.startMs;
        own.endMs = carriedGroup.endMs;
        intervals.append(activeIntervals(own));
    }
    return intervals;
}

bool AnimatedObjects::isAnimatingAt(qint64 nowMs) const
{
    for (const AnimatedObjectState &state : *this) {
        if (state.group.isAnimating(state.group.phaseAt(nowMs, state.startMs, state.endMs)))
            return true;
        // The phase covers only the group's own motion. The spans add the change of content and
        // the carried groups, which move this group while it is otherwise at rest. Both ends of a
        // span count as moving.
        for (const TimeInterval &interval : activeIntervals(state)) {
            if (interval.first <= nowMs && nowMs <= interval.second)
                return true;
        }
    }
    return false;
}

bool AnimatedObjects::allGoneAt(qint64 nowMs) const
{
    for (const AnimatedObjectState &state : *this) {
        // A group without objects shows nothing and cannot hold up the answer; an empty list
        // counts as gone.
        if (state.group.objects.isEmpty())
            continue;
        if (state.group.phaseAt(nowMs, state.startMs, state.endMs).kind != MotionPhase::Kind::gone)
            return false;
    }
    return true;
}

// Gives the earliest time strictly after nowMs at which the picture may change, or nothing.
// pictureParts() uses it as the time limit of a kept picture.
std::optional<qint64> AnimatedObjects::nextEventAfter(qint64 nowMs) const
{
    std::optional<qint64> next;
    auto consider = [&](qint64 time) {
        if (time > nowMs && (!next || time < *next))
            next = time;
    };
    for (const AnimatedObjectState &state : *this) {
        if (state.endMs)
            consider(*state.endMs);
        // The end of an entrance counts only for a looping group. For the others just the start of
        // each span is considered below.
        if (state.group.loopSeconds > 0)
            consider(state.startMs + toMs(state.group.inSeconds));
        for (const TimeInterval &interval : activeIntervals(state))
            consider(interval.first);
    }
    return next;
}

ObjectGroup lowerThirdThemeObjects(const LowerThird &lowerThird, const QList<ThemeLayout> &layouts)
{
    return placeLowerThird(resolveLowerThirdLayout(lowerThird, layouts), lowerThird,
                           objectMeasurer());
}

// Current, previous and outgoing content all pass through here with the theme of the moment, so
// content that is leaving is also laid out by the theme now in use.
ObjectGroup contentLowerThirdGroup(const ContentFields &fields, const Theme &theme)
{
    const ThemeLayout layout
            = resolveContentLowerThirdLayout(fields, theme.contentLowerThirds, theme.slides);
    return contentLowerThirdObjects(fields, layout, theme.contentLowerThirds, objectMeasurer());
}

AnimatedObjects lowerThirdObjectStates(const LowerThird *incoming, qint64 shownAtMs,
                                       const std::optional<LowerThird> &outgoing, qint64 hiddenAtMs,
                                       const QList<ThemeLayout> &layouts)
{
    AnimatedObjects states;
    if (outgoing) {
        AnimatedObjectState state;
        // The time is part of the id, so the same lower third shown or hidden again counts as a
        // new state.
        state.id = QStringLiteral("out-%1-%2").arg(outgoing->id).arg(hiddenAtMs);
        state.group = lowerThirdThemeObjects(*outgoing, layouts);
        // Puts the start an hour before the hiding, so that the entrance is long over and only the
        // exit is seen.
        state.startMs = hiddenAtMs - hourMs;
        state.endMs = hiddenAtMs;
        states.append(state);
    }
    // Added after the outgoing one and therefore painted over it while both are visible.
    if (incoming) {
        AnimatedObjectState state;
        state.id = QStringLiteral("in-%1-%2").arg(incoming->id).arg(shownAtMs);
        state.group = lowerThirdThemeObjects(*incoming, layouts);
        state.startMs = shownAtMs;
        // Shown at 5000 with 8 seconds to stay, it starts to leave at 13000. Without a value it
        // has no end.
        if (incoming->autoHideSeconds)
            state.endMs = shownAtMs + toMs(*incoming->autoHideSeconds);
        states.append(state);
    }
    return states;
}

AnimatedObjects contentLowerThirdStates(const std::optional<ContentFields> &current,
                                        qint64 currentAtMs,
                                        const std::optional<ContentFields> &previous,
                                        qint64 changedAtMs,
                                        const std::optional<ContentFields> &outgoing,
                                        qint64 outgoingAtMs, const Theme &theme)
{
    AnimatedObjects states;
    if (outgoing) {
        AnimatedObjectState state;
        state.id = QStringLiteral("content-out-%1").arg(outgoingAtMs);
        state.group = contentLowerThirdGroup(*outgoing, theme);
        state.startMs = outgoingAtMs - hourMs;
        state.endMs = outgoingAtMs;
        states.append(state);
    }
    if (current) {
        AnimatedObjectState state;
        // Built from the time the content first appeared and not from the last change, so the id
        // stays the same while the text changes and the change blends within one state.
        state.id = QStringLiteral("content-%1-%2").arg(current->kind).arg(currentAtMs);
        state.group = contentLowerThirdGroup(*current, theme);
        state.startMs = currentAtMs;
        // A change time of 0 means there was none, and the previous content is then ignored.
        if (previous && changedAtMs > 0)
            state.change = ContentChange{contentLowerThirdGroup(*previous, theme), changedAtMs};
        states.append(state);
    }
    return states;
}

AnimatedObjectState stillObjectState(const ObjectGroup &group)
{
    AnimatedObjectState state;
    state.id = QStringLiteral("still");
    state.group = group;
    // Far enough before time 0, at which renderGroupStill() paints, for the entrance to be over.
    state.startMs = -dayMs;
    return state;
}

// For still pictures: objects entering or shown appear fully in place, and those leaving or gone
// are dropped. The result fits only the nowMs given here, so paint it with that time.
AnimatedObjects settledObjectStates(const AnimatedObjects &states, qint64 nowMs)
{
    AnimatedObjects settled;
    for (const AnimatedObjectState &state : states) {
        const MotionPhase::Kind kind = state.group.phaseAt(nowMs, state.startMs, state.endMs).kind;
        if (kind != MotionPhase::Kind::entering && kind != MotionPhase::Kind::shown)
            continue;
        AnimatedObjectState copy = state;
        // Places the end of the entrance one millisecond in the past: at 10000 with 0.5 seconds
        // in, the start becomes 9499.
        copy.startMs = nowMs - toMs(state.group.inSeconds) - 1;
        copy.endMs.reset();
        settled.append(copy);
    }
    return settled;
}

// Notes for each upper group which lower groups it would run into and how far it must rise for
// each. The lower group's times go along, so the lift comes and goes with it in liftAt().
AnimatedObjects carryLowerGroups(const AnimatedObjects &upper, const AnimatedObjects &lower)
{
    if (lower.isEmpty())
        return upper;
    AnimatedObjects result;
    for (const AnimatedObjectState &u : upper) {
        AnimatedObjectState copy = u;
        for (const AnimatedObjectState &l : lower) {
            // Heights grow downwards. An upper group reaching down to 0.90 over a lower one that
            // begins at 0.80 gives 0.90 - (0.80 - 0.018) = 0.118, which raises its edge to 0.782,
            // just the gap above. Zero or less means there is room already.
            const double overlap = lowestEdge(u.group) - (highestEdge(l.group) - carryGap);
            if (overlap > 0 && !l.group.objects.isEmpty())
                copy.carried.append(CarriedGroup{l.group, l.startMs, l.endMs, overlap});
        }
        result.append(copy);
    }
    return result;
}

void paintAnimatedObjects(QPainter &painter, const QRectF &target, const AnimatedObjects &states,
                          qint64 nowMs)
{
    if (states.isEmpty() || target.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(target.topLeft());
    // Everything below is drawn as on a canvas of 1920 by 1080 and scaled to the target; a target
    // of 960 by 540 halves it.
    painter.scale(target.width() / 1920.0, target.height() / 1080.0);
    for (const AnimatedObjectState &state : states) {
        const double lift = state.liftAt(nowMs);
        // The origin rises by the same amount as the objects, so the two keep their place relative
        // to each other.
        const QPointF origin(state.group.originX, state.group.originY - lift);
        const MotionPhase phase = state.group.phaseAt(nowMs, state.startMs, state.endMs);
        if (phase.kind == MotionPhase::Kind::gone)
            continue;
        const ObjectGroup moved = shiftedUp(state.group, lift);
        QList<ObjectElement> elements;
        // Old and new content are shifted by the same lift, or the blend would jump between two
        // heights. The time since the change is handed over in seconds.
        if (state.change) {
            elements = contentBlendStates(moved, phase, shiftedUp(state.change->group, lift),
                                          double(nowMs - state.change->atMs) / 1000.0);
        } else {
            elements = contentBlendStates(moved, phase, std::nullopt, 0);
        }
        for (const ObjectElement &element : std::as_const(elements)) {
            // The phase is the element's own, as the blend set it, and may differ from that of the
            // group.
            const MotionTransform transform
                    = ObjectMotion::transformAt(element.placed.object.motion, element.phase);
            paintElement(painter, element.placed, transform, element.phase, origin);
        }
    }
    painter.restore();
}

QImage renderGroupStill(const ObjectGroup &group, const QSize &size, double devicePixelRatio)
{
    auto scaled = [&](int side) {
        const double value = std::round(double(side) * devicePixelRatio);
        // The range is limited before the cast, because a double outside int cannot be converted.
        // A size of zero or one too large to allocate gives a null image, which is returned as it
        // is.
        return int(std::clamp(value, double(INT_MIN), double(INT_MAX)));
    };
    QImage image(scaled(size.width()), scaled(size.height()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // From here on the painter counts in units of size and not in pixels: 160 by 90 at a ratio of
    // 2 has 320 by 180 pixels but is still drawn as 160 by 90.
    image.setDevicePixelRatio(devicePixelRatio);
    const double width = size.width();
    const double height = size.height();

    QPainter painter(&image);
    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0, QColor(56, 56, 56));
    ground.setColorAt(1, QColor(97, 97, 97));
    painter.fillRect(QRectF(0, 0, width, height), ground);

    const QRectF unit(0, 0, 1, 1);
    QRectF all;
    QRectF narrow;
    for (const PlacedObject &placed : group.objects) {
        // Only the part on the canvas counts, so an object reaching past the edge does not widen
        // the view.
        const QRectF piece = placed.rect.intersected(unit);
        if (piece.isEmpty())
            continue;
        all = unite(all, piece);
        if (!isFullWidth(piece))
            narrow = unite(narrow, piece);
    }
    QRectF focus = unit;
    // The height covers all pieces, the width only those that are not full width. A small text on
    // a full-width bar is thus shown close up instead of across the whole canvas.
    if (!all.isEmpty())
        focus = narrow.isEmpty() ? all
                                 : QRectF(narrow.left(), all.top(), narrow.width(), all.height());
    focus = focus.adjusted(-0.03, -0.04, 0.03, 0.04).intersected(unit);

    // The smallest of three widths wins: the one where the focus fills the image's width, the one
    // where it fills the height, and six times the image. At 320 by 180, a focus 0.5 wide and 0.25
    // high gives 640, 1280 and 1920, so 640.
    const double cw = std::min({width / std::max(0.001, focus.width()),
                                height * 16 / 9 / std::max(0.001, focus.height()), width * 6});
    const double ch = cw * 9 / 16;
    // Places the canvas so that the centre of the focus falls on the centre of the image; parts of
    // the canvas may lie outside.
    const QRectF canvas(width * 0.5 - focus.center().x() * cw,
                        height * 0.5 - focus.center().y() * ch, cw, ch);
    if (!canvas.isEmpty())
        paintAnimatedObjects(painter, canvas, AnimatedObjects{stillObjectState(group)}, 0);
    return image;
}

namespace {

QMutex overflowMutex;
QHash<QString, bool> overflowCache;
constexpr int overflowCacheLimit = 4096;

} // namespace

bool contentLowerThirdOverflows(const ContentFields &fields, const Theme &theme)
{
    const ThemeLayout layout
            = resolveContentLowerThirdLayout(fields, theme.contentLowerThirds, theme.slides);
    const QStringList values = fields.placeholders().values();
    // Theme and layout enter by id and not by content, so after a change under the same id the old
    // answer stays until clearContentOverflowCache() is called. The separator between the texts
    // keeps "ab", "c" apart from "a", "bc".
    const QString key = layout.id % QLatin1Char('|') % theme.id % QLatin1Char('|')
                        % QString::number(qHash(values.join(QChar(0x1F)), 0)) % QLatin1Char('|')
                        % fields.kind % fields.lyrics % fields.verse;
    {
        // The lock is released before the measuring, so a slow layout does not hold up other
        // threads. Two threads may work out the same key, and the later one just stores its answer
        // again.
        QMutexLocker lock(&overflowMutex);
        const auto hit = overflowCache.constFind(key);
        if (hit != overflowCache.constEnd())
            return *hit;
    }
    const bool overflows
            = contentLowerThirdObjects(fields, layout, theme.contentLowerThirds, objectMeasurer())
                      .overflows;
    QMutexLocker lock(&overflowMutex);
    // Starts over once the limit is passed instead of choosing entries to drop. The check comes
    // before the insert, so up to 4097 entries can be held.
    if (overflowCache.size() > overflowCacheLimit)
        overflowCache.clear();
    overflowCache.insert(key, overflows);
    return overflows;
}

void clearContentOverflowCache()
{
    QMutexLocker lock(&overflowMutex);
    overflowCache.clear();
}

int contentOverflowCacheSize()
{
    QMutexLocker lock(&overflowMutex);
    return int(overflowCache.size());
}

} // namespace qiv
