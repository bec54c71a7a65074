#pragma once

// Waiting in a real event loop. QTest::qWait sleeps between rounds of events, which throttles
// decoders and sound sinks.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace qiv::test {

inline void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Spins until the predicate holds; false after ms.
template<typename Predicate>
bool waitFor(Predicate predicate, int ms, int step = 5)
{
    QElapsedTimer clock;
    clock.start();
    while (!predicate()) {
        if (clock.elapsed() > ms)
            return false;
        spin(step);
    }
    return true;
}

// The event loop's longest stall from start() on: the widest gap between the ticks of a 5 ms
// timer, the gap still open when read included.
class StallProbe
{
public:
    StallProbe()
    {
        m_ticks.setInterval(5);
        QObject::connect(&m_ticks, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_sinceTick.restart()); });
    }
    StallProbe(const StallProbe &) = delete;
    StallProbe &operator=(const StallProbe &) = delete;

    void start()
    {
        m_longest = 0;
        m_ticks.start();
        m_sinceTick.start();
    }
    qint64 longestMs() const { return std::max(m_longest, m_sinceTick.elapsed()); }

private:
    QTimer m_ticks;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
};

} // namespace qiv::test
