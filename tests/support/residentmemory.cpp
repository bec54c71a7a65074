/*
 * Multiplies the second field of /proc/self/statm, a count of pages, by the page size; a failed
 * read counts as 0 pages.
 */
#include "support/residentmemory.h"

#include <cstdio>

#include <unistd.h>

namespace qiv::test {

qint64 residentBytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return qint64(resident) * sysconf(_SC_PAGESIZE);
}

} // namespace qiv::test
