#include "support/clocksteps.h"

#include <QCoreApplication>
#include <QTest>

#include <algorithm>

namespace qiv::test {

namespace {

bool settle(const std::function<bool()> &settled)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !settled || QTest::qWaitFor(settled, 5000);
}

} // namespace

bool advanceUntil(FakeClock &clock, const std::function<bool()> &done, qint64 limitMs,
                  qint64 stepMs, const std::function<bool()> &settled)
{
    for (qint64 moved = 0;; moved += stepMs) {
        if (!settle(settled))
            return false;
        if (done())
            return true;
        if (moved >= limitMs)
            return QTest::qWaitFor(done, 5000); // the peers' part of it may still be on its way
        clock.advance(std::min(stepMs, limitMs - moved));
    }
}

bool advanceWithPeers(FakeClock &clock, qint64 ms, qint64 stepMs,
                      const std::function<bool()> &settled)
{
    for (qint64 moved = 0; moved < ms; moved += stepMs) {
        if (!settle(settled))
            return false;
        clock.advance(std::min(stepMs, ms - moved));
    }
    return settle(settled);
}

} // namespace qiv::test
