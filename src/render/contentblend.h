#pragma once

// What a content lower third draws while its text changes: the old text
// leaving, the new text entering and the unchanged objects gliding to their
// new geometry; and the small geometry used to stack auto-placed groups.

#include "render/objectgroup.h"

#include "model/objectmotion.h"

#include <QList>
#include <QString>

#include <optional>

namespace qiv {

// Seconds over which a change of content morphs the geometry.
inline constexpr double contentMorphSeconds = 0.3;

// Value of a timing curve at progress x in 0..1.
double easedProgress(const Easing &easing, double x);
// The units a text animation reveals: words, or non-space characters.
int textAnimationUnits(const TextAnimation &animation, const QString &text);
// How long a change motion runs for a text of `units` units.
double changeMotionDuration(const ContentChangeMotion &change, int units);

// The elements to paint for `current`; while a change from `previous` runs in
// the shown phase (elapsed seconds since the change), old and new texts are
// separate elements and unchanged objects glide.
QList<ObjectElement> contentBlendStates(const ObjectGroup &current, const MotionPhase &timing,
                                        const std::optional<ObjectGroup> &previous, double elapsed);
// At least the morph time; longer when a changed text's motion takes longer.
double contentChangeDuration(const ObjectGroup &current, const ObjectGroup &previous);
// The object with its motion reduced to the entering or leaving half of its
// change motion.
PlacedObject withChangeMotion(const PlacedObject &object, bool entering);

// How far a neighbouring group is present (0..1) in its phase.
double stackPresence(const MotionPhase &timing, double entranceSeconds, double exitSeconds);
// A copy moved up by `amount` of the canvas height, its origin with it.
ObjectGroup shiftedUp(const ObjectGroup &group, double amount);
// Largest bottom edge of the objects; 0 without objects.
double lowestEdge(const ObjectGroup &group);
// Smallest top edge of the objects; 1 without objects.
double highestEdge(const ObjectGroup &group);

} // namespace qiv
