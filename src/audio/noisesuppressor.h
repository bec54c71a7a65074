#pragma once

#include <array>
#include <vector>

namespace qiv {

// A radix-2 complex FFT of 512 points, in place and unscaled.
class ComplexFft
{
public:
    static constexpr int size = 512;

    ComplexFft();
    // sign -1: forward; +1: inverse.
    void transform(double *re, double *im, double sign) const;

private:
    std::array<double, size / 2> m_cos{}, m_sin{};
    std::array<int, size> m_reversed{};
};

// A short-time spectral suppressor of steady background noise on both channels together:
// 512-frame windows every 256 frames, a slowly rising minimum as the noise floor of each bin and
// a decision-directed Wiener gain. Delays the signal by 511 frames.
class NoiseSuppressor
{
public:
    static constexpr int latency = 511;
    enum Mode { light = 1, strong = 2 };

    NoiseSuppressor();
    void reset();
    // In place: each frame is replaced by the suppressed signal 511 frames earlier.
    void process(float *left, float *right, int n);

    int mode = light;
    int frameCount() const { return m_frameCount; }
    // The gains of the last analysed frame, one per bin.
    const std::array<double, 257> &gains() const { return m_gains; }

private:
    void processFrame();

    ComplexFft m_fft;
    std::array<double, 512> m_window{};
    std::array<double, 512> m_ringLeft{}, m_ringRight{};
    int m_writeIndex = 0;
    int m_hopCount = 0;
    std::array<double, 512> m_re{}, m_im{};
    std::array<double, 257> m_smoothedPower{}, m_noise{}, m_previousGain{}, m_previousSnr{},
            m_gains{};
    std::array<double, 512> m_accLeft{}, m_accRight{};
    std::vector<float> m_outLeft, m_outRight;
    int m_readIndex = 0;
    int m_frameCount = 0;
};

} // namespace qiv
