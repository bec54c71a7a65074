/*
 * Works on stereo sound in place, with a slow leveller and a fast limiter that share no state. The
 * leveller sums weighted energy frame by frame; each full block may move its gated loudness
 * estimate and so the target gain, which the gain then approaches in small steps. The limiter
 * first derives a gain for every frame from the incoming sound, then applies these gains to the
 * delayed sound, so a gain is already down when its peak comes out.
 */
#include "audio/loudnessleveller.h"

#include <algorithm>
#include <cmath>

namespace qiv {

void LoudnessLeveller::reset()
{
    kWeighting.clearState();
    energy = 0;
    frames = 0;
    blocks.clear();
    count = 0;
    hasEstimate = false;
    estimate = 0;
    gainDb = 0;
    targetGainDb = 0;
    gain = 1.0;
}

void LoudnessLeveller::process(float *left, float *right, int n)
{
    const double up = 1.0 / fs;
    const double down = 3.0 / fs;
    for (int i = 0; i < n; ++i) {
        // Measured before the gain is applied, so the leveller does not chase its own output.
        energy += kWeighting.weighedEnergy(left[i], right[i]);
        if (++frames >= blockFrames)
            closeBlock();
        if (targetGainDb != gainDb) {
            if (targetGainDb > gainDb)
                gainDb = std::min(targetGainDb, gainDb + up);
            else
                gainDb = std::max(targetGainDb, gainDb - down);
            gain = std::pow(10.0, gainDb / 20.0);
        }
        left[i] = float(left[i] * gain);
        right[i] = float(right[i] * gain);
    }
}

void LoudnessLeveller::closeBlock()
{
    blocks.push_back(energy);
    if (blocks.size() > 4)
        blocks.pop_front();
    energy = 0;
    frames = 0;
    if (blocks.size() < 4)
        return;
    double sum = 0;
    for (double e : blocks)
        sum += e;
    const double mean = sum / (4.0 * blockFrames);
    // The negated test turns away NaN as well as silence; either would otherwise spoil the running
    // estimate.
    if (!(mean > 0))
        return;
    const double loudness = 10.0 * std::log10(mean) - 0.691;
    if (!(loudness > -50.0))
        return;
    if (hasEstimate) {
        // Passages over 15 dB below the estimate are ignored, so pauses do not drive the gain up.
        if (loudness < 10.0 * std::log10(estimate) - 0.691 - 15.0)
            return;
        ++count;
        // A plain average for the first 80 accepted windows, after which each new one weighs 1/80
        // and old sound fades out.
        estimate += (mean - estimate) * std::max(1.0 / count, 0.0125);
    } else {
        count = 1;
        estimate = mean;
    }
    hasEstimate = true;
    targetGainDb = std::clamp(targetLufs - (10.0 * std::log10(estimate) - 0.691), -18.0, 12.0);
}

TruePeakLimiter::TruePeakLimiter()
    : ceiling(std::pow(10.0, -0.05))
    , release(1.0 - std::exp(-1.0 / (0.2 * 48000)))
{
    reset();
}

void TruePeakLimiter::reset()
{
    loudnessMeasureReset(m_left);
    loudnessMeasureReset(m_right);
    m_previousPeak = 0;
    m_gainRing.fill(1.0);
    m_gainIndex = 0;
    m_averageRing.fill(1.0);
    m_averageIndex = 0;
    // Must equal the sum of m_averageRing, here 64 ones, because process only adds the difference
    // of each replaced entry.
    m_averageSum = 64.0;
    m_smoothed = 1.0;
    m_delay.setLength(0);
    m_delay.setLength(delayFrames);
}

void TruePeakLimiter::process(float *left, float *right, int n)
{
    if (int(m_gains.size()) < n)
        m_gains.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        const double peak = std::max(m_right.next(right[i]), m_left.next(left[i]));
        const double held = std::max(peak, m_previousPeak);
        m_previousPeak = peak;
        m_gainRing[size_t(m_gainIndex)] = held > ceiling ? ceiling / held : 1.0;
        m_gainIndex = (m_gainIndex + 1) % 64;
        // A peak seen at frame i lies about six frames back and leaves the delay at i + 63. The
        // minimum holds its gain through that frame, just when all 64 averaged values include it.
        const double floorGain = std::min(1.0, *std::min_element(m_gainRing.begin(), m_gainRing.end()));
        m_smoothed = std::min(floorGain, m_smoothed + (1.0 - m_smoothed) * release);
        m_averageSum += m_smoothed - m_averageRing[size_t(m_averageIndex)];
        m_averageRing[size_t(m_averageIndex)] = m_smoothed;
        m_averageIndex = (m_averageIndex + 1) % 64;
        m_gains[size_t(i)] = std::min(m_averageSum / 64.0, 1.0);
    }
    m_delay.process(left, right, n);
    const float c = float(ceiling);
    for (int i = 0; i < n; ++i) {
        left[i] = std::clamp(float(left[i] * m_gains[size_t(i)]), -c, c);
        right[i] = std::clamp(float(right[i] * m_gains[size_t(i)]), -c, c);
    }
}

} // namespace qiv
