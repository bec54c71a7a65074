#pragma once

// The value at fraction p (0 to 1) of the sorted values, nearest rank; 0 for none. Header only,
// for the benchmarks and tools that link nothing else of the tests.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace qiv::test {

inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t i = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[i];
}

} // namespace qiv::test
