#pragma once

// Theme objects that move over time: groups of placed objects with a start,
// an optional end, an optional content change and the groups that lift them;
// their timeline queries and their painting at a moment.

#include "engine/lowerthird.h"
#include "model/theme.h"
#include "model/contentfields.h"
#include "render/objectgroup.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>

class QPainter;

namespace qiv {

// A group below another one, which lifts the upper group while it is present.
struct CarriedGroup
{
    ObjectGroup group;
    qint64 startMs = 0;
    std::optional<qint64> endMs;
    double lift = 0; // fraction of the canvas height

    // 0..1: eased in over the entrance, 1 while shown, eased out over the exit.
    double presence(qint64 nowMs) const;
};

struct ContentChange
{
    ObjectGroup group; // shown before the change
    qint64 atMs = 0;
};

struct AnimatedObjectState
{
    QString id;
    ObjectGroup group;
    qint64 startMs = 0;
    std::optional<qint64> endMs;
    std::optional<ContentChange> change;
    QList<CarriedGroup> carried;

    // How far the carried groups lift this one at `nowMs`.
    double liftAt(qint64 nowMs) const;
};

// Paint order: later states over earlier ones.
class AnimatedObjects : public QList<AnimatedObjectState>
{
public:
    using QList<AnimatedObjectState>::QList;
    AnimatedObjects() = default;
    AnimatedObjects(const QList<AnimatedObjectState> &states)
        : QList<AnimatedObjectState>(states)
    { }

    bool isAnimatingAt(qint64 nowMs) const;
    // True when no state with objects is still to be seen (also when empty).
    bool allGoneAt(qint64 nowMs) const;
    // The first moment after `nowMs` at which the picture starts to change.
    std::optional<qint64> nextEventAfter(qint64 nowMs) const;
};

using TimeInterval = QPair<qint64, qint64>;

// Entrance, exit, content change and the intervals of the carried groups.
QList<TimeInterval> activeIntervals(const AnimatedObjectState &state);

ObjectGroup lowerThirdThemeObjects(const LowerThird &lowerThird, const QList<ThemeLayout> &layouts);
ObjectGroup contentLowerThirdGroup(const ContentFields &fields, const Theme &theme);

// The outgoing banner (shown until its hide time, then exiting), then the incoming one.
AnimatedObjects lowerThirdObjectStates(const LowerThird *incoming, qint64 shownAtMs,
                                       const std::optional<LowerThird> &outgoing, qint64 hiddenAtMs,
                                       const QList<ThemeLayout> &layouts);
// The outgoing content, then the current one with its change from `previous`.
AnimatedObjects contentLowerThirdStates(const std::optional<ContentFields> &current,
                                        qint64 currentAtMs,
                                        const std::optional<ContentFields> &previous,
                                        qint64 changedAtMs,
                                        const std::optional<ContentFields> &outgoing,
                                        qint64 outgoingAtMs, const Theme &theme);
// Shown at any time from a day before time 0.
AnimatedObjectState stillObjectState(const ObjectGroup &group);
// The entering and shown states, each shown at `nowMs` with its entrance complete.
AnimatedObjects settledObjectStates(const AnimatedObjects &states, qint64 nowMs);
// Copies of `upper`, each carrying the groups of `lower` it overlaps.
AnimatedObjects carryLowerGroups(const AnimatedObjects &upper, const AnimatedObjects &lower);

// Draws on the 1920 x 1080 design canvas mapped into `target`; the painter's
// state is restored before it returns.
void paintAnimatedObjects(QPainter &painter, const QRectF &target, const AnimatedObjects &states,
                          qint64 nowMs);
// A thumbnail on a grey ground, zoomed onto the group's objects.
QImage renderGroupStill(const ObjectGroup &group, const QSize &size, double devicePixelRatio);
// Whether the content lower third of the fields overflows its text fit; cached.
bool contentLowerThirdOverflows(const ContentFields &fields, const Theme &theme);
// Empties the overflow cache.
void clearContentOverflowCache();
int contentOverflowCacheSize();

} // namespace qiv
