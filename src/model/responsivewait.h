#pragma once

#include <atomic>
#include <functional>

namespace qiv {

// Runs work on a named worker thread and returns when it is done. Meanwhile the calling
// thread keeps handling timers, painting and queued calls, but not user input, so that
// the outputs keep running while a long file operation blocks nothing but its caller.
// Without an application object the work runs directly.
void waitResponsively(const char *threadName, const std::function<void()> &work);

// The same for work that can be ended early: stop turns true once keepGoing (asked every 50 ms
// on the calling thread, where it may serve user input, a Cancel) says no, or once the
// application quits (which ends the wait); the work looks at it often and ends soon after.
void waitResponsively(const char *threadName,
                      const std::function<void(const std::atomic_bool &stop)> &work,
                      const std::function<bool()> &keepGoing);

} // namespace qiv
