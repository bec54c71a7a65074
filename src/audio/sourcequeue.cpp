/*
 * Converts each delivery of a source to 48 kHz, holds the result in a ring and adds it to the mix
 * block by block. The two sides steer each other: push raises the target fill to suit the largest
 * delivery, and mixInto derives from the fill a rate correction that the next push applies. There
 * is no locking here, so calls to push and mixInto must not overlap.
 */
#include "audio/sourcequeue.h"

#include <algorithm>
#include <cmath>

namespace qiv {

namespace {

float finiteOrZero(float x)
{
    return std::isfinite(x) ? x : 0.0f;
}

// Interpolates between p[k] (d = 0) and p[k + 1] (d = 1). It reads p[k - 1] to p[k + 2], so k must
// be at least 1 and k + 2 a valid index.
double catmullRom(const std::vector<float> &p, int k, double d)
{
    const double a = p[size_t(k - 1)], b = p[size_t(k)], c = p[size_t(k + 1)],
                 e = p[size_t(k + 2)];
    return ((((b - c) * 1.5 + (e - a) * 0.5) * d + (a - 2.5 * b + 2 * c - 0.5 * e)) * d
            + (c - a) * 0.5)
                   * d
            + b;
}

} // namespace

SourceQueue::SourceQueue(SourceKind kind, int baseTarget, int capacity)
    : m_kind(kind)
    , m_capacity(std::max(capacity, 1))
    , m_baseTarget(baseTarget)
    , m_target(baseTarget)
    , m_ringLeft(size_t(m_capacity), 0.0f)
    , m_ringRight(size_t(m_capacity), 0.0f)
{
}

void SourceQueue::push(const float *left, const float *right, int stride, int frames, double rate)
{
    if (frames < 1 || !(rate > 0))
        return;
    m_pendingLeft.reserve(m_pendingLeft.size() + size_t(frames));
    m_pendingRight.reserve(m_pendingRight.size() + size_t(frames));
    for (int i = 0; i < frames; ++i) {
        m_pendingLeft.push_back(finiteOrZero(left[size_t(i) * size_t(stride)]));
        m_pendingRight.push_back(finiteOrZero(right[size_t(i) * size_t(stride)]));
    }
    // Input samples per output frame: 44100 Hz without correction gives 0.91875. A positive
    // correction lengthens the step, so fewer frames are made and an overfull ring shrinks.
    const double step = (1.0 + m_rateCorrection) * rate / 48000.0;
    const int pending = int(m_pendingLeft.size());
    int produced = 0;
    // Stops while two samples after k are still needed; the rest waits in pending, so the curve
    // runs smoothly across deliveries.
    for (int k = int(m_pos); k + 2 < pending; k = int(m_pos)) {
        const double d = m_pos - k;
        const float l = float(catmullRom(m_pendingLeft, k, d));
        const float r = float(catmullRom(m_pendingRight, k, d));
        if (m_fill == m_capacity) {
            m_readPos = (m_readPos + 1) % m_capacity;
            --m_fill;
            ++m_dropped;
        }
        const int at = (m_readPos + m_fill) % m_capacity;
        m_ringLeft[size_t(at)] = l;
        m_ringRight[size_t(at)] = r;
        ++m_fill;
        m_pos += step;
        ++produced;
    }
    const int k = int(m_pos);
    if (k >= 2) {
        // Keeps the sample before k for the next interpolation: at k = 481, 480 samples go and the
        // position becomes 1 plus its fraction.
        const int remove = std::min(k - 1, pending);
        m_pendingLeft.erase(m_pendingLeft.begin(), m_pendingLeft.begin() + remove);
        m_pendingRight.erase(m_pendingRight.begin(), m_pendingRight.begin() + remove);
        m_pos -= remove;
    }
    if (produced > m_maxBurst) {
        m_maxBurst = produced;
        // The target never falls again: a delivery of 96000 frames sets it to 96960, and
        // m_maxTarget caps it.
        m_target = std::min(std::max(m_baseTarget, produced + 960), m_maxTarget);
    }
}

void SourceQueue::mixInto(int n, float gain, float *left, float *right)
{
    if (!m_primed) {
        // A source that delivers in big blocks starts with its first whole one: its target (a
        // block and a little) would hold the sound back until the second. The rate correction
        // then builds the cushion up to the target over the following minutes.
        const int start = m_maxBurst >= bigBlock ? std::min(m_target, m_maxBurst) : m_target;
        if (m_fill < start)
            return;
        m_primed = true;
        m_smoothedFill = m_fill;
    }
    const int m = std::min(m_fill, n);
    for (int j = 0; j < m; ++j) {
        const int at = (m_readPos + j) % m_capacity;
        left[j] += gain * m_ringLeft[size_t(at)];
        right[j] += gain * m_ringRight[size_t(at)];
    }
    m_readPos = (m_readPos + m) % m_capacity;
    m_fill -= m;
    // On an underrun the source falls silent until the ring has refilled to its starting level.
    if (m < n) {
        m_primed = false;
        m_rateCorrection = 0;
    } else if (m_fill - m_target <= std::max(14400, m_maxBurst + 4800)) {
        // A source that delivers in blocks sits between its target and a block above it.
        m_smoothedFill += (m_fill - m_smoothedFill) * 0.02;
        // The correction reaches its limit of 0.2 % when the smoothed fill is 960 frames off
        // target.
        m_rateCorrection = std::clamp((m_smoothedFill - m_target) / 48000.0 * 0.1, -0.002, 0.002);
    } else {
        m_dropped += m_fill - m_target;
        m_readPos = (m_readPos + m_fill - m_target) % m_capacity;
        m_fill = m_target;
        m_smoothedFill = m_target;
    }
}

} // namespace qiv
