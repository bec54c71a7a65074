#include "platform/heapreturn.h"

#include <cstdlib> // __GLIBC__

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qiv {

#ifdef __GLIBC__
namespace {

// glibc's own default: what may stay free at a heap's top.
constexpr int kTrimWhileFreeing = 128 * 1024;
// Once one threshold is set, glibc's thresholds stop sliding up with the blocks the program frees;
// they are set where sliding takes them at most on a 64-bit system (a service of listening takes
// them near there: the recogniser frees a 24 MB table), so no block is mapped on its own, and no
// heap trimmed, more often than before.
constexpr int kMapFrom = 32 * 1024 * 1024;
constexpr int kTrimFrom = 2 * kMapFrom;

} // namespace
#endif

HeapReturn::HeapReturn()
{
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, kTrimWhileFreeing);
#endif
}

HeapReturn::~HeapReturn()
{
#ifdef __GLIBC__
    // The free pages inside the heaps, and the main heap's top.
    malloc_trim(0);
    mallopt(M_MMAP_THRESHOLD, kMapFrom);
    mallopt(M_TRIM_THRESHOLD, kTrimFrom);
#endif
}

} // namespace qiv
