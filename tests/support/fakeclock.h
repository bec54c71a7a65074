#pragma once

// A clock that stands still until the test moves it: advance() fires the timers that come due
// on the way, earliest first, in the calling thread.

#include "model/clock.h"

#include <QDateTime>

#include <map>
#include <mutex>
#include <utility>

namespace qiv::test {

class FakeClock final : public Clock
{
public:
    // The wall starts at 2026-03-01 10:00 UTC unless given; the monotonic clock at 1000 s.
    explicit FakeClock(QDateTime wallStart = {});

    QDateTime wallNow() const override;
    qint64 monotonicNs() const override;
    TimerId startTimer(int ms, bool repeating, std::function<void()> fire) override;
    void cancelTimer(TimerId id) override;

    // Moves both clocks on by ms, stopping at each timer's moment to fire it; timers started
    // by a call fire within the same advance when they come due in it. advance(0) fires what
    // is due now.
    void advance(qint64 ms);
    // Moves on to the next timer's moment and fires what is due then; false when none runs.
    bool advanceToNextTimer();
    // Sets the wall clock alone (the system time was changed).
    void setWallNow(const QDateTime &wall);
    int runningTimers() const;

private:
    struct Timer
    {
        qint64 intervalNs = 0;
        bool repeating = false;
        std::function<void()> fire;
    };
    // Fires the earliest timer due by untilNs; false when none is.
    bool fireNext(qint64 untilNs);

    mutable std::mutex m_lock;
    QDateTime m_wallStart;
    qint64 m_wallOffsetNs = 0;
    qint64 m_nowNs;
    const qint64 m_startNs;
    TimerId m_lastId = 0;
    std::map<TimerId, Timer> m_timers;
    // Due moment and id of each running timer: ties fire in the order they were started.
    std::map<std::pair<qint64, TimerId>, TimerId> m_due;
};

} // namespace qiv::test

namespace qiv::test {

// Sets the fake clock's wall alone to ms since the epoch (UTC).
inline void setWallMs(FakeClock &clock, qint64 ms)
{
    clock.setWallNow(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC));
}

} // namespace qiv::test
