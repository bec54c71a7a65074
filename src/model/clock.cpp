/*
 * Provides the process's clock and the timers that run on a clock. ClockTimer asks its Clock for a
 * timer and keeps only the id, 0 meaning stopped; SystemClock maps that id to a QTimer, whose
 * timeout leads back into ClockTimer::fired. Timers leave the map through take, both when
 * cancelled and when a single shot has finished.
 */
#include "model/clock.h"

#include <QHash>
#include <QMutex>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>

namespace qiv {

namespace {

class SystemClock final : public Clock
{
public:
    QDateTime wallNow() const override { return QDateTime::currentDateTimeUtc(); }

    qint64 monotonicNs() const override
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
    }

    TimerId startTimer(int ms, bool repeating, std::function<void()> fire) override
    {
        auto *timer = new QTimer;
        timer->setTimerType(Qt::PreciseTimer);
        timer->setSingleShot(!repeating);
        TimerId id = 0;
        {
            QMutexLocker locker(&m_lock);
            // Counted up before use, so the first id is 1 and 0 stays free for "stopped".
            id = ++m_lastId;
            m_timers.insert(id, timer);
        }
        QObject::connect(timer, &QTimer::timeout, timer, [this, id, repeating, fire] {
            // A single shot leaves the map before fire, so cancelling its id inside the call does
            // nothing.
            if (!repeating && !take(id))
                return;
            fire();
        });
        timer->start(qMax(0, ms));
        return id;
    }

    void cancelTimer(TimerId id) override { take(id); }

private:
    // Forgets the timer; true when it was running.
    bool take(TimerId id)
    {
        QTimer *timer = nullptr;
        {
            QMutexLocker locker(&m_lock);
            timer = m_timers.take(id);
        }
        if (!timer)
            return false;
        timer->stop();
        timer->deleteLater(); // it may be the sender of the running call
        return true;
    }

    QMutex m_lock;
    QHash<TimerId, QTimer *> m_timers;
    TimerId m_lastId = 0;
};

} // namespace

Clock &Clock::system()
{
    static SystemClock clock;
    return clock;
}

bool Clock::sleepFor(qint64 ms, const std::function<bool()> &stop) const
{
    const qint64 until = monotonicMs() + ms;
    for (;;) {
        // stop is asked before the time, so a stopped wait gives false even when ms is 0.
        // Otherwise 120 ms is slept as about 50, 50 and 20.
        if (stop && stop())
            return false;
        const qint64 left = until - monotonicMs();
        if (left <= 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min<qint64>(left, 50)));
    }
}

ClockTimer::ClockTimer(Clock &clock, int intervalMs, bool singleShot, std::function<void()> fire)
    : m_clock(&clock)
    , m_fire(std::move(fire))
    , m_intervalMs(intervalMs)
    , m_singleShot(singleShot)
{ }

void ClockTimer::setInterval(int ms)
{
    m_intervalMs = ms;
    if (isActive())
        start();
}

void ClockTimer::start()
{
    stop();
    m_startedMs = m_clock->monotonicMs();
    m_id = m_clock->startTimer(qMax(0, m_intervalMs), !m_singleShot, [this] { fired(); });
}

void ClockTimer::start(int ms)
{
    m_intervalMs = ms;
    start();
}

void ClockTimer::stop()
{
    if (m_id == 0)
        return;
    const Clock::TimerId id = m_id;
    m_id = 0;
    m_clock->cancelTimer(id);
}

int ClockTimer::remainingTime() const
{
    if (m_id == 0)
        return -1;
    const qint64 elapsed = m_clock->monotonicMs() - m_startedMs;
    // A late event would make this negative: 620 ms into a 500 ms interval counts as 0.
    return int(qBound<qint64>(0, m_intervalMs - elapsed, qint64(m_intervalMs)));
}

void ClockTimer::setClock(Clock &clock)
{
    // The id belongs to the old clock, so it has to be cancelled there before the switch.
    stop();
    m_clock = &clock;
}

void ClockTimer::fired()
{
    // Cleared before the callback, which may start the timer again; clearing afterwards would lose
    // the new id.
    if (m_singleShot)
        m_id = 0;
    else
        m_startedMs = m_clock->monotonicMs();
    if (m_fire)
        m_fire();
}

} // namespace qiv
