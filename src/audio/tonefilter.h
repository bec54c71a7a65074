#pragma once

#include <array>
#include <atomic>
#include <mutex>

namespace qiv {

// One band of a four-band tone filter; the type numbers are those of designBiquad.
struct ToneBand
{
    int type = 0;
    double frequency = 1000;
    double q = 0.5;
    double gainDb = 0;
    bool bypassed = true;

    friend bool operator==(const ToneBand &, const ToneBand &) = default;
};

using ToneBands = std::array<ToneBand, 4>;

// Normalised so that a0 is 1.
struct BiquadCoefficients
{
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

// The Audio EQ Cookbook designs: 0 peaking, 1/3 low-pass, 2/4 high-pass, 5 band-pass,
// 6 notch, 7/9 low shelf, 8/10 high shelf (the lower numbers with a Q of 1/sqrt(2) or shelf
// slope 1, the higher with q as bandwidth in octaves); anything else passes through.
BiquadCoefficients designBiquad(const ToneBand &band, double sampleRate);

// One sample through a biquad in transposed direct form II; state holds {z1, z2}.
inline double runBiquad(const BiquadCoefficients &c, std::array<double, 2> &state, double x)
{
    const double y = c.b0 * x + state[0];
    state[0] = c.b1 * x - c.a1 * y + state[1];
    state[1] = c.b2 * x - c.a2 * y;
    return y;
}

// Up to four biquads on two channels, in transposed direct form II; owned by the thread that
// pulls the reader.
class ToneCascade
{
public:
    // Same bands at the same rate change nothing; new settings at the same rate keep the
    // filter state (no click), a new rate clears it.
    void setBands(const ToneBands &bands, double sampleRate);
    void processFrame(float &left, float &right);
    void processBlock(float *left, float *right, int frames);
    int activeCount() const { return m_activeCount; }

private:
    ToneBands m_bands;
    double m_sampleRate = 0;
    std::array<BiquadCoefficients, 4> m_coefficients;
    // [stage][channel][s1, s2]
    double m_state[4][2][2] = {};
    int m_activeCount = 0;
    int m_active[4] = {};
};

// Hands new bands from the GUI thread to the pulling thread.
class ToneMailbox
{
public:
    void post(const ToneBands &bands);
    // At the start of a pull: applies posted bands to the cascade.
    void refresh(ToneCascade &cascade, double sampleRate);

private:
    std::mutex m_mutex;
    ToneBands m_bands;
    std::atomic<bool> m_dirty{false};
};

} // namespace qiv
