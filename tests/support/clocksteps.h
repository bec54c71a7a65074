#pragma once

// Runs a fake clock against real peers (sockets, threads): the clock moves a step at a time and
// the event loop runs between steps, so that what a timer set off can reach the peer and back.

#include "support/fakeclock.h"

#include <functional>

namespace qiv::test {

// Moves the clock on by stepMs at a time until done() holds, at most limitMs (then waiting up
// to 5 s of real time for the peers); false when it did not come. Before each step the event
// loop runs, and then waits (up to 5 s of real time) until settled() holds: for the peers that
// must answer before the time goes on.
bool advanceUntil(FakeClock &clock, const std::function<bool()> &done, qint64 limitMs,
                  qint64 stepMs = 10, const std::function<bool()> &settled = {});

// Moves the clock on by ms in the same steps; false when settled() did not come in time.
bool advanceWithPeers(FakeClock &clock, qint64 ms, qint64 stepMs = 10,
                      const std::function<bool()> &settled = {});

} // namespace qiv::test
