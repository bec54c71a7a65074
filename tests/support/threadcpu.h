#pragma once

// CPU time of the calling thread, in seconds. Header only, for the benchmarks and tools that
// link nothing else of the tests.

#include <ctime>

namespace qiv::test {

inline double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

} // namespace qiv::test
