#pragma once

#include <complex>
#include <vector>

namespace qiv {

// In-place forward FFT, unscaled; the size must be a power of two.
void fftRadix2(std::vector<std::complex<float>> &buffer);

} // namespace qiv
