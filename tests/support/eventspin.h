#pragma once

// Waiting in a real event loop. QTest::qWait sleeps between rounds of events, which throttles
// decoders and sound sinks.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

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

} // namespace qiv::test
