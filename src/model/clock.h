#pragma once

#include <QDateTime>
#include <QtGlobal>

#include <functional>
#include <utility>

namespace qiv {

// The time of the program: now on the wall (UTC) and on a monotonic clock, and timers that
// fire on that clock. Classes take one so that their tests can run it by hand. A timer is
// started, fired and cancelled on one thread; the system clock's timers need that thread's
// event loop.
class Clock
{
public:
    using TimerId = quint64;

    virtual ~Clock() = default;

    virtual QDateTime wallNow() const = 0; // UTC
    // Nanoseconds since an arbitrary start; never goes back. Safe from any thread.
    virtual qint64 monotonicNs() const = 0;
    qint64 monotonicMs() const { return monotonicNs() / 1000000; }
    double monotonicSeconds() const { return double(monotonicNs()) / 1e9; }

    // Calls fire after ms (and every ms after that when repeating) until cancelled; a single
    // shot ends once it has fired. The id is never 0.
    virtual TimerId startTimer(int ms, bool repeating, std::function<void()> fire) = 0;
    // Unknown and finished ids are ignored; safe inside the timer's own call.
    virtual void cancelTimer(TimerId id) = 0;

    // Blocks a worker thread (never one with an event loop to keep) until ms have passed on
    // this clock or stop() is true, looking every 50 ms of real time; false when stopped.
    bool sleepFor(qint64 ms, const std::function<bool()> &stop) const;

    // The process's clock: the system time, and Qt's timers on the calling thread.
    static Clock &system();
};

// A timer on a clock in the shape of QTimer, cancelled when it goes away.
class ClockTimer
{
public:
    explicit ClockTimer(Clock &clock)
        : m_clock(&clock)
    { }
    ClockTimer(Clock &clock, int intervalMs, bool singleShot, std::function<void()> fire);
    ~ClockTimer() { stop(); }
    ClockTimer(const ClockTimer &) = delete;
    ClockTimer &operator=(const ClockTimer &) = delete;

    void callOnTimeout(std::function<void()> fire) { m_fire = std::move(fire); }
    // A running timer starts again with the new interval, as a QTimer does.
    void setInterval(int ms);
    int interval() const { return m_intervalMs; }
    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }

    // (Re)starts the timer from now.
    void start();
    void start(int ms);
    void stop();
    bool isActive() const { return m_id != 0; }
    // Milliseconds until it fires next, or -1 when stopped.
    int remainingTime() const;

    // Moves the timer to another clock; stops it.
    void setClock(Clock &clock);
    Clock &clock() const { return *m_clock; }

private:
    void fired();

    Clock *m_clock;
    std::function<void()> m_fire;
    int m_intervalMs = 0;
    bool m_singleShot = false;
    Clock::TimerId m_id = 0;
    qint64 m_startedMs = 0;
};

// The time since a moment on a clock, used as QElapsedTimer is; start() names the clock.
class ClockElapsedTimer
{
public:
    void start(const Clock &clock)
    {
        m_clock = &clock;
        m_startMs = clock.monotonicMs();
    }
    // The milliseconds since the last start, and starts again on the same clock; after a start.
    qint64 restart()
    {
        const qint64 now = m_clock->monotonicMs();
        return now - std::exchange(m_startMs, now);
    }
    qint64 elapsed() const { return m_clock->monotonicMs() - m_startMs; }
    bool isValid() const { return m_clock != nullptr; }
    void invalidate() { m_clock = nullptr; }

private:
    const Clock *m_clock = nullptr;
    qint64 m_startMs = 0;
};

} // namespace qiv
