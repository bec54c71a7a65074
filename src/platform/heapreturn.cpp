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
// Twice the largest block glibc's sliding threshold still serves from a heap on a 64-bit system.
// Once set, the thresholds stop sliding: the block size from which glibc maps a block on its own
// stays where it had slid to.
constexpr int kTrimAfter = 64 * 1024 * 1024;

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
    mallopt(M_TRIM_THRESHOLD, kTrimAfter);
#endif
}

} // namespace qiv
