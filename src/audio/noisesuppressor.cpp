#include "audio/noisesuppressor.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace qiv {

ComplexFft::ComplexFft()
{
    for (int k = 0; k < size / 2; ++k) {
        m_cos[size_t(k)] = std::cos(2 * std::numbers::pi * k / size);
        m_sin[size_t(k)] = std::sin(2 * std::numbers::pi * k / size);
    }
    for (int j = 0; j < size; ++j) {
        int r = 0;
        for (int b = 0; b < 9; ++b)
            r |= ((j >> b) & 1) << (8 - b);
        m_reversed[size_t(j)] = r;
    }
}

void ComplexFft::transform(double *re, double *im, double sign) const
{
    for (int j = 0; j < size; ++j) {
        const int r = m_reversed[size_t(j)];
        if (r > j) {
            std::swap(re[j], re[r]);
            std::swap(im[j], im[r]);
        }
    }
    for (int span = 2; span <= size; span *= 2) {
        const int half = span / 2;
        const int stride = size / span;
        for (int s = 0; s < size; s += span) {
            for (int m = 0; m < half; ++m) {
                const double wr = m_cos[size_t(m * stride)];
                const double wi = sign * m_sin[size_t(m * stride)];
                const int a = s + m;
                const int b = a + half;
                const double tr = wr * re[b] - wi * im[b];
                const double ti = wr * im[b] + wi * re[b];
                re[b] = re[a] - tr;
                im[b] = im[a] - ti;
                re[a] += tr;
                im[a] += ti;
            }
        }
    }
}

NoiseSuppressor::NoiseSuppressor()
{
    for (int k = 0; k < 512; ++k)
        m_window[size_t(k)] = std::sqrt(0.5 - 0.5 * std::cos(2 * std::numbers::pi * k / 512));
    reset();
}

void NoiseSuppressor::reset()
{
    m_ringLeft.fill(0);
    m_ringRight.fill(0);
    m_accLeft.fill(0);
    m_accRight.fill(0);
    m_re.fill(0);
    m_im.fill(0);
    m_smoothedPower.fill(0);
    m_noise.fill(0);
    m_previousGain.fill(1.0);
    m_previousSnr.fill(1.0);
    m_gains.fill(1.0);
    m_writeIndex = 0;
    m_hopCount = 0;
    m_readIndex = 0;
    m_frameCount = 0;
    m_outLeft.assign(255, 0.0f);
    m_outRight.assign(255, 0.0f);
}

void NoiseSuppressor::process(float *left, float *right, int n)
{
    for (int i = 0; i < n; ++i) {
        m_ringLeft[size_t(m_writeIndex)] = left[i];
        m_ringRight[size_t(m_writeIndex)] = right[i];
        m_writeIndex = (m_writeIndex + 1) % 512;
        if (++m_hopCount == 256) {
            m_hopCount = 0;
            processFrame();
        }
        left[i] = m_outLeft[size_t(m_readIndex)];
        right[i] = m_outRight[size_t(m_readIndex)];
        ++m_readIndex;
    }
    if (m_readIndex >= 1) {
        m_outLeft.erase(m_outLeft.begin(), m_outLeft.begin() + m_readIndex);
        m_outRight.erase(m_outRight.begin(), m_outRight.begin() + m_readIndex);
        m_readIndex = 0;
    }
}

void NoiseSuppressor::processFrame()
{
    for (int k = 0; k < 512; ++k) {
        const int at = (m_writeIndex + k) % 512;
        m_re[size_t(k)] = m_window[size_t(k)] * m_ringLeft[size_t(at)];
        m_im[size_t(k)] = m_window[size_t(k)] * m_ringRight[size_t(at)];
    }
    m_fft.transform(m_re.data(), m_im.data(), -1);
    const bool first = m_frameCount == 0;
    ++m_frameCount;
    const bool isStrong = mode == strong;
    const double floor = isStrong ? 0.1 : std::pow(10.0, -0.5);
    const double over = isStrong ? 1.6 : 1.0;
    m_gains.fill(1.0);
    for (int k = 0; k <= 256; ++k) {
        const int j = (512 - k) % 512;
        const double lr = (m_re[size_t(k)] + m_re[size_t(j)]) / 2;
        const double li = (m_im[size_t(k)] - m_im[size_t(j)]) / 2;
        const double rr = (m_im[size_t(k)] + m_im[size_t(j)]) / 2;
        const double ri = (m_re[size_t(j)] - m_re[size_t(k)]) / 2;
        const double power = lr * lr + li * li + rr * rr + ri * ri;
        double &smoothed = m_smoothedPower[size_t(k)];
        double &noise = m_noise[size_t(k)];
        if (first) {
            smoothed = power;
            noise = smoothed;
        } else {
            smoothed = 0.3 * power + 0.7 * smoothed;
            noise = smoothed < noise ? smoothed : noise * 1.0037;
        }
        const double snr = power / std::max(1e-20, over * noise);
        const double prior = 0.02 * std::max(0.0, snr - 1)
                + 0.98 * m_previousGain[size_t(k)] * m_previousGain[size_t(k)]
                        * m_previousSnr[size_t(k)];
        const double gain = std::max(floor, std::min(1.0, prior / (prior + 1)));
        m_gains[size_t(k)] = gain;
        m_previousGain[size_t(k)] = gain;
        m_previousSnr[size_t(k)] = snr;
    }
    for (int k = 0; k <= 256; ++k) {
        m_re[size_t(k)] *= m_gains[size_t(k)];
        m_im[size_t(k)] *= m_gains[size_t(k)];
        if (k > 0 && k < 256) {
            m_re[size_t(512 - k)] *= m_gains[size_t(k)];
            m_im[size_t(512 - k)] *= m_gains[size_t(k)];
        }
    }
    m_fft.transform(m_re.data(), m_im.data(), 1);
    for (int k = 0; k < 512; ++k) {
        m_accLeft[size_t(k)] += m_re[size_t(k)] / 512 * m_window[size_t(k)];
        m_accRight[size_t(k)] += m_im[size_t(k)] / 512 * m_window[size_t(k)];
    }
    for (int k = 0; k < 256; ++k) {
        m_outLeft.push_back(float(m_accLeft[size_t(k)]));
        m_outRight.push_back(float(m_accRight[size_t(k)]));
    }
    std::copy(m_accLeft.begin() + 256, m_accLeft.end(), m_accLeft.begin());
    std::copy(m_accRight.begin() + 256, m_accRight.end(), m_accRight.begin());
    std::fill(m_accLeft.begin() + 256, m_accLeft.end(), 0.0);
    std::fill(m_accRight.begin() + 256, m_accRight.end(), 0.0);
}

} // namespace qiv
