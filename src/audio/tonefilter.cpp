/*
 * Designs up to four biquads from tone bands and runs stereo sound through them in series.
 * ToneMailbox::post stores bands from one thread; the pulling thread calls refresh, which passes
 * them to ToneCascade::setBands, and then processes its samples. processFrame and processBlock
 * work on the same filter state, so either can continue where the other stopped.
 */
#include "audio/tonefilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qiv {

BiquadCoefficients designBiquad(const ToneBand &band, double fs)
{
    // The negated test also catches NaN.
    if (!(fs > 0))
        fs = 48000;
    // Staying just below half the sample rate keeps sw above zero, as it is a divisor below.
    const double f = std::clamp(band.frequency, 20.0, 0.999 * fs / 2);
    const double bw = std::clamp(band.q, 0.05, 5.0);
    const double g = std::clamp(band.gainDb, -96.0, 24.0);
    // The square root of the linear gain. The peaking filter multiplies by A above and divides by
    // A below, which makes A * A at the centre: for 12 dB, A is about 1.995 and the gain about
    // 3.98.
    const double A = std::pow(10.0, g / 40);
    const double w = 2 * std::numbers::pi * f / fs;
    const double sw = std::sin(w);
    const double cw = std::cos(w);
    // Near half the sample rate w / sw grows to about 1000, and with bw = 5 the argument would
    // pass 1700, where sinh overflows; the cap at 30 keeps alpha finite.
    const double alpha = sw * std::sinh(std::min(std::log(2.0) / 2 * bw * w / sw, 30.0));
    // This is sw / (2 * Q) with Q = 1/sqrt(2).
    const double alphaB = sw / std::sqrt(2.0);
    const double sqA = std::sqrt(A);

    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    auto lowPass = [&](double a) {
        b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = (1 - cw) / 2;
        a0 = 1 + a; a1 = -2 * cw; a2 = 1 - a;
    };
    auto highPass = [&](double a) {
        b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = (1 + cw) / 2;
        a0 = 1 + a; a1 = -2 * cw; a2 = 1 - a;
    };
    auto lowShelf = [&](double a) {
        b0 = A * ((A + 1) - (A - 1) * cw + 2 * sqA * a);
        b1 = 2 * A * ((A - 1) - (A + 1) * cw);
        b2 = A * ((A + 1) - (A - 1) * cw - 2 * sqA * a);
        a0 = (A + 1) + (A - 1) * cw + 2 * sqA * a;
        a1 = -2 * ((A - 1) + (A + 1) * cw);
        a2 = (A + 1) + (A - 1) * cw - 2 * sqA * a;
    };
    auto highShelf = [&](double a) {
        b0 = A * ((A + 1) + (A - 1) * cw + 2 * sqA * a);
        b1 = -2 * A * ((A - 1) + (A + 1) * cw);
        b2 = A * ((A + 1) + (A - 1) * cw - 2 * sqA * a);
        a0 = (A + 1) - (A - 1) * cw + 2 * sqA * a;
        a1 = 2 * ((A - 1) - (A + 1) * cw);
        a2 = (A + 1) - (A - 1) * cw - 2 * sqA * a;
    };
    switch (band.type) {
    case 0:
        b0 = 1 + alpha * A; b1 = -2 * cw; b2 = 1 - alpha * A;
        a0 = 1 + alpha / A; a1 = -2 * cw; a2 = 1 - alpha / A;
        break;
    case 1: lowPass(alphaB); break;
    case 2: highPass(alphaB); break;
    case 3: lowPass(alpha); break;
    case 4: highPass(alpha); break;
    case 5:
        b0 = alpha; b1 = 0; b2 = -alpha;
        a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
        break;
    case 6:
        b0 = 1; b1 = -2 * cw; b2 = 1;
        a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
        break;
    case 7: lowShelf(alphaB); break;
    case 8: highShelf(alphaB); break;
    case 9: lowShelf(alpha); break;
    case 10: highShelf(alpha); break;
    default:
        return BiquadCoefficients();
    }
    return BiquadCoefficients{b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

void ToneCascade::setBands(const ToneBands &bands, double sampleRate)
{
    if (bands == m_bands && sampleRate == m_sampleRate)
        return;
    const bool rateChanged = sampleRate != m_sampleRate;
    m_bands = bands;
    m_sampleRate = sampleRate;
    m_activeCount = 0;
    for (int i = 0; i < 4; ++i) {
        if (bands[i].bypassed) {
            // Clearing a bypassed band stops it from resuming later with the remains of old sound.
            std::fill(&m_state[i][0][0], &m_state[i][0][0] + 4, 0.0);
            continue;
        }
        m_coefficients[i] = designBiquad(bands[i], sampleRate);
        if (rateChanged)
            std::fill(&m_state[i][0][0], &m_state[i][0][0] + 4, 0.0);
        // Lists the stages to run, while coefficients and state stay at the band's own index. With
        // bands 0 and 2 on, m_active starts {0, 2}, and switching band 0 off leaves the history of
        // band 2 in place.
        m_active[m_activeCount++] = i;
    }
}

// The signal stays in double precision between stages; processBlock rounds to float after each
// one.
void ToneCascade::processFrame(float &left, float &right)
{
    double channel[2] = {left, right};
    for (int a = 0; a < m_activeCount; ++a) {
        const int stage = m_active[a];
        const BiquadCoefficients &c = m_coefficients[stage];
        for (int ch = 0; ch < 2; ++ch) {
            double *s = m_state[stage][ch];
            const double x = channel[ch];
            const double y = c.b0 * x + s[0];
            s[0] = c.b1 * x - c.a1 * y + s[1];
            s[1] = c.b2 * x - c.a2 * y;
            channel[ch] = y;
        }
    }
    left = float(channel[0]);
    right = float(channel[1]);
}

void ToneCascade::processBlock(float *left, float *right, int frames)
{
    if (m_activeCount == 0)
        return;
    // Each stage finishes the whole block before the next starts, which suits stages in series
    // since each needs only the output of the one before.
    for (int a = 0; a < m_activeCount; ++a) {
        const int stage = m_active[a];
        const BiquadCoefficients c = m_coefficients[stage];
        for (int ch = 0; ch < 2; ++ch) {
            float *data = ch == 0 ? left : right;
            double s1 = m_state[stage][ch][0];
            double s2 = m_state[stage][ch][1];
            for (int i = 0; i < frames; ++i) {
                const double x = data[i];
                const double y = c.b0 * x + s1;
                s1 = c.b1 * x - c.a1 * y + s2;
                s2 = c.b2 * x - c.a2 * y;
                data[i] = float(y);
            }
            // Saved so that the next block continues without a jump.
            m_state[stage][ch][0] = s1;
            m_state[stage][ch][1] = s2;
        }
    }
}

void ToneMailbox::post(const ToneBands &bands)
{
    {
        std::lock_guard lock(m_mutex);
        m_bands = bands;
    }
    // Raised only after the bands are stored; the other way round, refresh could clear the flag,
    // read the old bands and miss the new ones.
    m_dirty.store(true);
}

void ToneMailbox::refresh(ToneCascade &cascade, double sampleRate)
{
    // The flag is cleared before the bands are read, so a post that arrives in between raises it
    // again for the next pull. Of several posts between two pulls, only the last takes effect.
    if (!m_dirty.exchange(false))
        return;
    ToneBands bands;
    {
        std::lock_guard lock(m_mutex);
        bands = m_bands;
    }
    // Called after the lock is released, so post never waits for the filter design.
    cascade.setBands(bands, sampleRate);
}

} // namespace qiv
