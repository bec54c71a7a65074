#include "support/fakeclock.h"

namespace qiv::test {

namespace {
constexpr qint64 nsPerMs = 1000000;
}

FakeClock::FakeClock(QDateTime wallStart)
    : m_wallStart(wallStart.isValid() ? wallStart.toUTC()
                                      : QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC))
    , m_nowNs(1000LL * 1000 * nsPerMs)
    , m_startNs(m_nowNs)
{ }

QDateTime FakeClock::wallNow() const
{
    std::lock_guard locker(m_lock);
    return m_wallStart.addMSecs((m_nowNs - m_startNs + m_wallOffsetNs) / nsPerMs);
}

qint64 FakeClock::monotonicNs() const
{
    std::lock_guard locker(m_lock);
    return m_nowNs;
}

Clock::TimerId FakeClock::startTimer(int ms, bool repeating, std::function<void()> fire)
{
    std::lock_guard locker(m_lock);
    const TimerId id = ++m_lastId;
    const qint64 intervalNs = qMax(0, ms) * nsPerMs;
    m_timers[id] = Timer{intervalNs, repeating, std::move(fire)};
    m_due[{m_nowNs + intervalNs, id}] = id;
    return id;
}

void FakeClock::cancelTimer(TimerId id)
{
    std::lock_guard locker(m_lock);
    if (m_timers.erase(id) == 0)
        return;
    for (auto it = m_due.begin(); it != m_due.end(); ++it) {
        if (it->second == id) {
            m_due.erase(it);
            break;
        }
    }
}

bool FakeClock::fireNext(qint64 untilNs)
{
    std::function<void()> fire;
    {
        std::lock_guard locker(m_lock);
        if (m_due.empty() || m_due.begin()->first.first > untilNs)
            return false;
        const auto [dueNs, id] = m_due.begin()->first;
        m_due.erase(m_due.begin());
        m_nowNs = qMax(m_nowNs, dueNs);
        auto it = m_timers.find(id);
        fire = it->second.fire;
        if (it->second.repeating)
            m_due[{dueNs + qMax<qint64>(it->second.intervalNs, 1), id}] = id;
        else
            m_timers.erase(it);
    }
    fire(); // unlocked: the call may start, cancel or read
    return true;
}

void FakeClock::advance(qint64 ms)
{
    qint64 untilNs;
    {
        std::lock_guard locker(m_lock);
        untilNs = m_nowNs + qMax<qint64>(0, ms) * nsPerMs;
    }
    while (fireNext(untilNs)) { }
    std::lock_guard locker(m_lock);
    m_nowNs = qMax(m_nowNs, untilNs);
}

bool FakeClock::advanceToNextTimer()
{
    qint64 dueNs;
    {
        std::lock_guard locker(m_lock);
        if (m_due.empty())
            return false;
        dueNs = m_due.begin()->first.first;
    }
    while (fireNext(dueNs)) { }
    return true;
}

void FakeClock::setWallNow(const QDateTime &wall)
{
    std::lock_guard locker(m_lock);
    m_wallOffsetNs = m_wallStart.msecsTo(wall.toUTC()) * nsPerMs - (m_nowNs - m_startNs);
}

int FakeClock::runningTimers() const
{
    std::lock_guard locker(m_lock);
    return int(m_timers.size());
}

} // namespace qiv::test
