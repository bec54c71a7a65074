#pragma once

namespace qiv {

// Gives memory freed while it is alive back to the system, from every thread's heap. glibc keeps
// the free top of a thread's heap up to twice the largest block it has mapped on its own (as
// much as 64 MB a heap), and malloc_trim gives back only the main heap's top; while one of these
// is alive, each large free trims the top of the heap it lands in, whichever thread made it. At
// its end the heaps' free pages go back (malloc_trim), and the allocator's thresholds are left
// where its own sliding takes them at most (blocks mapped on their own from 32 MB, tops trimmed
// from 64 MB), so the program's later work is trimmed no more often than before. Elsewhere than
// glibc it does nothing.
class HeapReturn
{
public:
    HeapReturn();
    ~HeapReturn();

    HeapReturn(const HeapReturn &) = delete;
    HeapReturn &operator=(const HeapReturn &) = delete;
};

} // namespace qiv
