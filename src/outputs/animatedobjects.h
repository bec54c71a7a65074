#pragma once

#include "model/theme.h"

#include <QList>
#include <QString>

#include <optional>

// Stand-ins for the renderer's object timeline until the renderer provides it: entrance and
// exit fades only, no keyframes or content transitions.
namespace qiv::interim {

// A lower third's drawing group: its objects and the timing of its entrance and exit.
struct LowerThirdGroup
{
    QString id;
    QList<ThemeObject> objects;
    double entranceSeconds = 0.5;
    double exitSeconds = 0.5;
};

// One group on the overlay timeline.
struct AnimatedObjectState
{
    QString id;
    LowerThirdGroup group;
    qint64 startMs = 0;
    std::optional<qint64> exitStartMs;

    // Visibility from 0 to 1 at t.
    double opacityAt(qint64 t) const;
};

// Implicitly shared list of states on the overlay timeline.
class AnimatedObjects
{
public:
    AnimatedObjects() = default;
    AnimatedObjects(QList<AnimatedObjectState> states)
        : m_states(std::move(states))
    { }

    const QList<AnimatedObjectState> &states() const { return m_states; }
    bool isEmpty() const { return m_states.isEmpty(); }

    bool allGoneAt(qint64 t) const;
    // The earliest time after t at which a state's drawing changes.
    std::optional<qint64> changeTimes(qint64 t) const;
    bool isAnimatingAt(qint64 t) const;

private:
    QList<AnimatedObjectState> m_states;
};

} // namespace qiv::interim
