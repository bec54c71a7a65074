#include "speech/latereverb.h"

#include "model/fft.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qiv {

namespace {

// Periodic Hann windows at a quarter of their length, on analysis and synthesis, sum to 1.5.
constexpr float kOverlapSum = 1.5f;
// The power is followed with this much of the window before: late sound is smooth in time.
constexpr float kSmoothing = 0.5f;
// The room's decay is measured from 94 Hz up, where there was sound and it falls to less than
// this share of it, followed over about half a second of such falls.
constexpr int kFirstBin = 3;
constexpr double kQuiet = 1e-4;
constexpr double kFalling = 0.8;
constexpr double kFollow = double(LateReverbSuppressor::hop) / (16000.0 * 0.5);

} // namespace

LateReverbSuppressor::LateReverbSuppressor(double reverbSeconds)
    : m_input(window, 0.0f)
    , m_output(window, 0.0f)
    , m_buffer(window)
{
    // Power falls by 60 dB over the reverberation time.
    const double delay = double(delayHops * hop) / 16000.0;
    m_decay = float(std::exp(-2.0 * 3.0 * std::log(10.0) * delay / reverbSeconds));
    for (int i = 0; i < window; ++i)
        m_shape[size_t(i)] = float(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / window));
}

void LateReverbSuppressor::reset()
{
    std::fill(m_input.begin(), m_input.end(), 0.0f);
    std::fill(m_output.begin(), m_output.end(), 0.0f);
    m_fresh = 0;
    m_windows = 0;
    for (auto &past : m_past)
        past.fill(0.0f);
    m_pastAt = 0;
    m_smoothed.fill(0.0f);
    m_logLeft = kDryLogLeft;
}

void LateReverbSuppressor::process(std::span<const float> in, std::vector<float> &out)
{
    for (const float sample : in) {
        m_input[size_t(window - hop + m_fresh)] = sample;
        if (++m_fresh < hop)
            continue;
        m_fresh = 0;
        processWindow();
        // The first hop of the sum is finished: no later window reaches it. In the first
        // windows it lies in the quiet ahead of the stream.
        if (m_windows < window / hop)
            ++m_windows;
        if (m_windows == window / hop)
            for (int i = 0; i < hop; ++i)
                out.push_back(m_output[size_t(i)] / kOverlapSum);
        std::copy(m_output.begin() + hop, m_output.end(), m_output.begin());
        std::fill(m_output.end() - hop, m_output.end(), 0.0f);
        std::copy(m_input.begin() + hop, m_input.end(), m_input.begin());
    }
}

void LateReverbSuppressor::processWindow()
{
    for (int i = 0; i < window; ++i)
        m_buffer[size_t(i)] = {m_input[size_t(i)] * m_shape[size_t(i)], 0.0f};
    fftRadix2(m_buffer);
    std::array<float, bins> &earlier = m_past[size_t(m_pastAt)];
    // How fast the room's sound falls: where it falls, the share of the earlier power that is
    // left. A dry room's sound is gone by then; a reverberant one's leaves what its decay
    // gives. The late sound is taken as decaying so, never slower than the reverberation time.
    double now = 0, before = 0;
    for (int b = kFirstBin; b < bins; ++b) {
        now += std::norm(m_buffer[size_t(b)]);
        before += earlier[size_t(b)];
    }
    if (before > kQuiet && now < kFalling * before) {
        const double left = std::max(now / before, 1e-4);
        m_logLeft += kFollow * (std::log(left) - m_logLeft);
    }
    const float decay = std::min(m_decay, float(std::exp(m_logLeft)));
    for (int b = 0; b < bins; ++b) {
        const float power = std::norm(m_buffer[size_t(b)]);
        const float late = decay * earlier[size_t(b)];
        const float kept = power > 0 ? std::max(floor, 1.0f - late / power) : 1.0f;
        const float gain = std::sqrt(kept);
        m_buffer[size_t(b)] *= gain;
        if (b > 0 && b < window / 2)
            m_buffer[size_t(window - b)] = std::conj(m_buffer[size_t(b)]);
        m_smoothed[size_t(b)] = kSmoothing * m_smoothed[size_t(b)] + (1 - kSmoothing) * power;
        earlier[size_t(b)] = m_smoothed[size_t(b)];
    }
    m_pastAt = (m_pastAt + 1) % delayHops;
    // The inverse through the forward transform: conj(fft(conj(x))) / n.
    for (auto &value : m_buffer)
        value = std::conj(value);
    fftRadix2(m_buffer);
    for (int i = 0; i < window; ++i)
        m_output[size_t(i)]
                += std::conj(m_buffer[size_t(i)]).real() / float(window) * m_shape[size_t(i)];
}

} // namespace qiv
