#include "model/fft.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace qiv {

void fftRadix2(std::vector<std::complex<float>> &buffer)
{
    const size_t n = buffer.size();
    if (n < 2)
        return;
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(buffer[i], buffer[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / double(len);
        const std::complex<float> step(float(std::cos(angle)), float(std::sin(angle)));
        for (size_t start = 0; start < n; start += len) {
            std::complex<float> w(1.0f, 0.0f);
            for (size_t k = 0; k < len / 2; ++k) {
                std::complex<float> &first = buffer[start + k];
                std::complex<float> &second = buffer[start + k + len / 2];
                const std::complex<float> t = w * second;
                second = first - t;
                first = first + t;
                w *= step;
            }
        }
    }
}

} // namespace qiv
