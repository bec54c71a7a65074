/*
 * Works out fades purely from stored times and the t passed in, which must be on the same
 * millisecond clock as startMs; nothing here advances time.
 */
#include "outputs/animatedobjects.h"

#include <algorithm>

namespace qiv::interim {

namespace {

qint64 entranceEnd(const AnimatedObjectState &state)
{
    return state.startMs + qint64(state.group.entranceSeconds * 1000);
}

// Reads exitStartMs without a check, so callers test it first.
qint64 exitEnd(const AnimatedObjectState &state)
{
    return *state.exitStartMs + qint64(state.group.exitSeconds * 1000);
}

} // namespace

double AnimatedObjectState::opacityAt(qint64 t) const
{
    if (t < startMs || group.objects.isEmpty())
        return 0;
    double value = 1;
    const qint64 in = entranceEnd(*this);
    // This branch needs an entrance end later than startMs, so an entrance of 0 seconds skips it
    // and never divides by zero.
    if (t < in)
        value = double(t - startMs) / double(in - startMs);
    if (exitStartMs && t >= *exitStartMs) {
        const qint64 out = exitEnd(*this);
        if (t >= out)
            return 0;
        // An exit may begin during the entrance, so the lower fade wins. With 0.5 s each, start 0
        // and exit at 250, t = 300 gives min(0.6, 0.9) = 0.6.
        value = std::min(value, double(out - t) / double(out - *exitStartMs));
    }
    return value;
}

bool AnimatedObjects::allGoneAt(qint64 t) const
{
    return std::all_of(m_states.cbegin(), m_states.cend(), [t](const AnimatedObjectState &s) {
        return s.group.objects.isEmpty() || (s.exitStartMs && t >= exitEnd(s));
    });
}

std::optional<qint64> AnimatedObjects::changeTimes(qint64 t) const
{
    std::optional<qint64> earliest;
    const auto consider = [&](qint64 time) {
        // Strictly later than t, so feeding each result back in steps through the changes and ends
        // with no value.
        if (time > t && (!earliest || time < *earliest))
            earliest = time;
    };
    for (const AnimatedObjectState &state : m_states) {
        consider(state.startMs);
        consider(entranceEnd(state));
        if (state.exitStartMs) {
            consider(*state.exitStartMs);
            consider(exitEnd(state));
        }
    }
    return earliest;
}

bool AnimatedObjects::isAnimatingAt(qint64 t) const
{
    return std::any_of(m_states.cbegin(), m_states.cend(), [t](const AnimatedObjectState &s) {
        if (t >= s.startMs && t < entranceEnd(s))
            return true;
        return s.exitStartMs && t >= *s.exitStartMs && t < exitEnd(s);
    });
}

} // namespace qiv::interim
