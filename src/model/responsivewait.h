#pragma once

#include <functional>

namespace qiv {

// Runs work on a named worker thread and returns when it is done. Meanwhile the calling
// thread keeps handling timers, painting and queued calls, but not user input, so that
// the outputs keep running while a long file operation blocks nothing but its caller.
// Without an application object the work runs directly.
void waitResponsively(const char *threadName, const std::function<void()> &work);

} // namespace qiv
