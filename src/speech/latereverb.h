#pragma once

#include <array>
#include <complex>
#include <span>
#include <vector>

namespace qiv {

// Lessens a room's late sound in 16 kHz audio before the recogniser's features: per frequency,
// what a decaying copy of the power a little earlier accounts for is taken out (Lebart's late
// reverberation estimate: the smoothed power `delayHops` hops before, attenuated by the room's
// decay over that time), never below `floor` of the power. The decay is the room's own, measured
// where its sound falls (a dry room's is gone in that time, so its sound passes as it came), and
// never slower than a reverberation time of `reverbSeconds` gives. 32 ms windows every 8 ms. The
// output keeps the input's clock: sample n out is sample n in, given out once the window after it
// is in (`latency` samples later).
class LateReverbSuppressor
{
public:
    static constexpr int window = 512;
    static constexpr int hop = 128;
    static constexpr int latency = window - hop;

    explicit LateReverbSuppressor(double reverbSeconds = 1.0);
    void reset();
    // Appends to `out` the samples finished by `in`: as many as it holds, less `latency` at the
    // stream's start.
    void process(std::span<const float> in, std::vector<float> &out);

    static constexpr int delayHops = 6; // 48 ms
    static constexpr float floor = 0.1f;

private:
    static constexpr int bins = window / 2 + 1;

    void processWindow();

    float m_decay = 0;
    std::array<float, window> m_shape{};
    std::vector<float> m_input; // the last `window` samples, oldest first
    int m_fresh = 0; // samples in it since the last window
    int m_windows = 0; // windows done, up to window / hop
    std::vector<float> m_output; // the overlap-add sum, `window` long
    std::array<std::array<float, bins>, delayHops> m_past{}; // smoothed powers of recent windows
    int m_pastAt = 0;
    std::array<float, bins> m_smoothed{};
    // The log of the share of the power left `delayHops` hops after the sound falls; it starts
    // as a dry room's, a thousandth.
    static constexpr double kDryLogLeft = -6.9;
    double m_logLeft = kDryLogLeft;
    std::vector<std::complex<float>> m_buffer;
};

} // namespace qiv
