/*
 * Renders stereo or mono sound for headphones by convolving it with head-related impulse
 * responses. A set is built or resampled once per rate, normalised with its post equaliser
 * included, and then shared read-only. The renderer collects a block of left and right input, runs
 * it through one moving source or a fixed pair of convolvers, both of which add into zeroed ear
 * buffers, then equalises and interleaves the result. Convolvers keep their input history and
 * crossfade state between blocks, so init must come first and the blocks must arrive in stream
 * order.
 */
#include "audio/hrir.h"

#include "audio/hrir/hrirtables.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>

namespace qiv {

namespace {

constexpr double pi = std::numbers::pi;

ToneBands postEqBands()
{
    return ToneBands{ToneBand{7, 110.9, 0.5, 10.1, false}, ToneBand{0, 2448.1, 1.038, -9.56, false},
                     ToneBand{0, 300.0, 2.457, 1.97, false},
                     ToneBand{8, 10952.8, 0.5, -6.0, false}};
}

// Multiplies the squared magnitudes of the active bands at f, so the result is a power, not an
// amplitude gain. The set's postEq and rate must already be filled in.
double eqPowerAt(const HrirSet &set, double f)
{
    double power = 1;
    const double w = 2 * pi * f / set.rate;
    const std::complex<double> z1 = std::polar(1.0, -w);
    const std::complex<double> z2 = z1 * z1;
    for (const ToneBand &band : set.postEq) {
        if (band.bypassed)
            continue;
        const BiquadCoefficients c = designBiquad(band, set.rate);
        const std::complex<double> h = (c.b0 + c.b1 * z1 + c.b2 * z2) / (1.0 + c.a1 * z1 + c.a2 * z2);
        power *= std::norm(h);
    }
    return power;
}

std::complex<double> hrirResponseAt(const HrirSet &set, int direction, int ear, double f)
{
    std::complex<double> sum;
    const float *h = set.response(direction, ear);
    for (int k = 0; k < set.taps; ++k)
        sum += double(h[k]) * std::polar(1.0, -2 * pi * f * k / set.rate);
    return sum;
}

// Averages powers over 64 logarithmically spaced frequencies from 50 Hz to fmax, each weighted by
// the equaliser. At 48000 the top is 16000 Hz; at 22050 it is 9922.5 Hz, which stays below half
// the rate.
void normalizeHrirSet(HrirSet &set)
{
    const double fmax = std::min(0.45 * set.rate, 16000.0);
    double p0 = 0, psum = 0, pcoh = 0;
    for (int i = 0; i < 64; ++i) {
        const double f = 50 * std::pow(fmax / 50, i / 63.0);
        const double w = eqPowerAt(set, f);
        const std::complex<double> F = hrirResponseAt(set, 0, 0, f);
        // Direction 6 is 30 degrees. By left-right symmetry, A and B are also what one ear gets
        // from the far and the near loudspeaker of the pair, so A + B is the response to the same
        // signal in both.
        const std::complex<double> A = hrirResponseAt(set, 6, 0, f);
        const std::complex<double> B = hrirResponseAt(set, 6, 1, f);
        p0 += std::norm(F) * w;
        psum += (std::norm(A) + std::norm(B)) * w;
        pcoh += std::norm(A + B) * w;
    }
    p0 /= 64;
    psum /= 64;
    pcoh /= 64;
    set.singleGain = float(1 / std::sqrt(std::max(p0, 1e-12)));
    const double g2 = double(set.singleGain) * double(set.singleGain);
    // Uncorrelated channels add in power (psum), identical ones in amplitude (pcoh). The factor is
    // one over the square root of the geometric mean of both: levelled powers of 8 and 2 have the
    // mean 4 and give 0.5. The floor keeps silent responses from dividing by zero.
    set.pairFactor = float(std::pow(std::max((psum * g2) * (pcoh * g2), 1e-24), -0.25));
}

HrirSet *buildHrirSet(int rate, int taps, const float *table)
{
    auto *set = new HrirSet;
    set->rate = rate;
    set->taps = taps;
    set->responses.assign(table, table + hrirtables::directions * 2 * taps);
    set->postEq = postEqBands();
    normalizeHrirSet(*set);
    return set;
}

// Resamples the 44100 table with a Blackman-windowed sinc. Below 44100 the cutoff falls with ratio
// and the kernel widens to match: for 22050, ratio is 0.5, halfWidth 32, step 2 and taps 64 + 2 =
// 66. Above it, ratio stays 1 and halfWidth 16.
HrirSet *resampleHrirSet(int r)
{
    constexpr int srcTaps = hrirtables::taps44100;
    const double ratio = std::min(r / 44100.0, 1.0);
    const int halfWidth = int(std::ceil(16 / ratio));
    const double step = 44100.0 / r;
    const int n = int(std::ceil(srcTaps / step));
    const int taps = n + 2;
    auto *set = new HrirSet;
    set->rate = r;
    set->taps = taps;
    set->responses.assign(size_t(hrirtables::directions) * 2 * taps, 0.0f);
    for (int d = 0; d < hrirtables::directions; ++d) {
        for (int ear = 0; ear < 2; ++ear) {
            const float *src = hrirtables::table44100 + (d * 2 + ear) * srcTaps;
            float *dst = set->responses.data() + (qint64(d) * 2 + ear) * taps;
            for (int i = 0; i < taps; ++i) {
                const double m = i * step;
                const int o = int(m);
                double sum = 0;
                for (int j = std::max(o - halfWidth, 0); j <= std::min(o + halfWidth, srcTaps - 1);
                     ++j) {
                    const double t = m - j;
                    const double x = pi * ratio * t;
                    const double sinc = t == 0 ? 1.0 : std::sin(x) / x;
                    const double u = (t / halfWidth + 1) / 2;
                    // Since o is m rounded down, t can exceed halfWidth by a fraction. The window
                    // formula would rise again there, so anything outside 0 to 1 counts as zero.
                    const double window = (u > 0 && u < 1)
                            ? 0.42 - 0.5 * std::cos(2 * pi * u) + 0.08 * std::cos(4 * pi * u)
                            : 0.0;
                    sum += src[j] * ratio * sinc * window;
                }
                dst[i] = float(sum);
            }
        }
    }
    set->postEq = postEqBands();
    // Resampling keeps the height of the response but changes the number of taps, so the filter's
    // gain grows roughly with r / 44100, about 2.18 times at 96000. The gains measured here take
    // that out.
    normalizeHrirSet(*set);
    return set;
}

} // namespace

const HrirSet *hrirForRate(int rate)
{
    const int r = rate <= 0 ? 48000 : rate;
    static std::mutex mutex;
    // Never freed: readers on audio threads may hold a set until the process ends.
    static std::map<int, const HrirSet *> *cache = new std::map<int, const HrirSet *>;
    // The lock is held while a set is built, so two threads asking for the same new rate get one
    // set; a request for another rate waits meanwhile.
    std::lock_guard lock(mutex);
    auto it = cache->find(r);
    if (it != cache->end())
        return it->second;
    const HrirSet *set = nullptr;
    if (r == 44100)
        set = buildHrirSet(44100, hrirtables::taps44100, hrirtables::table44100);
    else if (r == 48000)
        set = buildHrirSet(48000, hrirtables::taps48000, hrirtables::table48000);
    else
        set = resampleHrirSet(r);
    cache->emplace(r, set);
    return set;
}

// Blends the two nearest 5-degree directions. For -32, b is 6.4, so directions 6 and 7 mix with
// weight 0.4, and the ears are exchanged because the table covers the right side. At 180 both
// indices are 36 and the weight is 0.
void interpolateHrir(const HrirSet &set, double x, float *left, float *right)
{
    // This has to precede the clamp, which lets NaN through to the conversion to int below.
    if (!std::isfinite(x))
        x = 0;
    x = std::clamp(x, -180.0, 180.0);
    const double b = std::abs(x) / 5;
    const int d0 = std::min(int(std::floor(b)), 36);
    const int d1 = std::min(d0 + 1, 36);
    const float frac = float(b - d0);
    const float *h00 = set.response(d0, 0), *h01 = set.response(d0, 1);
    const float *h10 = set.response(d1, 0), *h11 = set.response(d1, 1);
    float *e0 = x >= 0 ? left : right;
    float *e1 = x >= 0 ? right : left;
    for (int k = 0; k < set.taps; ++k) {
        e0[k] = h00[k] + (h10[k] - h00[k]) * frac;
        e1[k] = h01[k] + (h11[k] - h01[k]) * frac;
    }
}

void HrirConvolver::init(const HrirSet *set, double azimuth)
{
    m_set = set;
    m_taps = set ? set->taps : 0;
    // At 48000 this is 960 samples; very low rates still get a fade of 64.
    m_fadeLength = set ? std::max(64, int(std::lround(set->rate * 20 / 1000.0))) : 960;
    m_history.assign(size_t(std::max(m_taps - 1, 0)), 0.0f);
    m_curLeft.assign(size_t(m_taps), 0.0f);
    m_curRight.assign(size_t(m_taps), 0.0f);
    m_nextLeft.assign(size_t(m_taps), 0.0f);
    m_nextRight.assign(size_t(m_taps), 0.0f);
    m_current = targetAzimuth = std::isfinite(azimuth) ? std::clamp(azimuth, -180.0, 180.0) : 0.0;
    if (set)
        setFilters(m_curLeft, m_curRight, m_current);
    m_fadePos = -1;
}

void HrirConvolver::clearHistory()
{
    std::fill(m_history.begin(), m_history.end(), 0.0f);
}

// Stores the responses reversed, so that firAccumulate can walk filter and samples forward
// together: the last entry is tap 0 and meets the newest sample.
void HrirConvolver::setFilters(std::vector<float> &left, std::vector<float> &right, double azimuth)
{
    std::vector<float> l(static_cast<size_t>(m_taps)), r(static_cast<size_t>(m_taps));
    interpolateHrir(*m_set, azimuth, l.data(), r.data());
    for (int k = 0; k < m_taps; ++k) {
        left[size_t(m_taps - 1 - k)] = l[size_t(k)];
        right[size_t(m_taps - 1 - k)] = r[size_t(k)];
    }
}

// Reads n + taps - 1 samples from work, the oldest first, and overwrites out.
void HrirConvolver::firAccumulate(const float *work, const std::vector<float> &filter, int n,
                                  float *out)
{
    const int taps = int(filter.size());
    const float *f = filter.data();
    for (int k = 0; k < n; ++k) {
        const float *w = work + k;
        float sum = 0;
        for (int t = 0; t < taps; ++t)
            sum += f[t] * w[t];
        out[k] = sum;
    }
}

void HrirConvolver::process(const float *in, int n, float gain, float *outLeft, float *outRight)
{
    if (!m_set || n <= 0)
        return;
    if (targetAzimuth != m_current || std::isnan(targetAzimuth) || std::isnan(m_current)) {
        // A new target during a fade first freezes the present mixture as the starting filter.
        // Convolution is linear, so this continues from the last output without a jump: after 480
        // of 960 samples, both filters count half.
        if (m_fadePos >= 0) {
            const float w = float(m_fadePos) / float(m_fadeLength);
            for (int k = 0; k < m_taps; ++k) {
                m_curLeft[size_t(k)] += w * (m_nextLeft[size_t(k)] - m_curLeft[size_t(k)]);
                m_curRight[size_t(k)] += w * (m_nextRight[size_t(k)] - m_curRight[size_t(k)]);
            }
        }
        m_current = std::isfinite(targetAzimuth) ? targetAzimuth : 0.0;
        // Written back so that the next block compares equal; a NaN left here would restart the
        // fade on every block.
        targetAzimuth = m_current;
        setFilters(m_nextLeft, m_nextRight, m_current);
        m_fadePos = 0;
    }
    // The taps - 1 samples before this block go in front of it, so that its first output already
    // has a full filter length of input.
    const int hist = m_taps - 1;
    m_work.resize(size_t(hist + n));
    std::copy(m_history.begin(), m_history.end(), m_work.begin());
    std::copy(in, in + n, m_work.begin() + hist);
    m_aLeft.resize(size_t(n));
    m_aRight.resize(size_t(n));
    firAccumulate(m_work.data(), m_curLeft, n, m_aLeft.data());
    firAccumulate(m_work.data(), m_curRight, n, m_aRight.data());
    if (m_fadePos < 0) {
        for (int k = 0; k < n; ++k) {
            outLeft[k] += gain * m_aLeft[size_t(k)];
            outRight[k] += gain * m_aRight[size_t(k)];
        }
    } else {
        m_bLeft.resize(size_t(n));
        m_bRight.resize(size_t(n));
        firAccumulate(m_work.data(), m_nextLeft, n, m_bLeft.data());
        firAccumulate(m_work.data(), m_nextRight, n, m_bRight.data());
        for (int k = 0; k < n; ++k) {
            const float aL = m_aLeft[size_t(k)], aR = m_aRight[size_t(k)];
            const float bL = m_bLeft[size_t(k)], bR = m_bRight[size_t(k)];
            if (m_fadePos >= 0 && m_fadePos < m_fadeLength) {
                const float w = float(m_fadePos + 1) / float(m_fadeLength);
                outLeft[k] += gain * (aL + (bL - aL) * w);
                outRight[k] += gain * (aR + (bR - aR) * w);
                // With blocks of 512 and a fade of 960, the second block ends the fade after 448
                // samples and takes its last 64 from B. Swapping the filters here is harmless to
                // those, since B's output is already computed.
                if (++m_fadePos >= m_fadeLength) {
                    m_curLeft.swap(m_nextLeft);
                    m_curRight.swap(m_nextRight);
                    m_fadePos = -2; // finished inside this block; later samples take B
                }
            } else {
                outLeft[k] += gain * bL;
                outRight[k] += gain * bR;
            }
        }
        if (m_fadePos == -2)
            m_fadePos = -1;
    }
    // Taken from m_work rather than in, because a block shorter than the history must keep part of
    // the older samples.
    std::copy(m_work.end() - hist, m_work.end(), m_history.begin());
}

void HrirStereoPair::init(const HrirSet *set)
{
    m_left.init(set, -30);
    m_right.init(set, 30);
    m_pairGain = set ? set->singleGain * set->pairFactor : 1.0f;
}

// Both convolvers add to the same two outputs, so the caller clears them beforehand.
void HrirStereoPair::process(const float *left, const float *right, int n, float gain,
                             float *outLeft, float *outRight)
{
    m_left.process(left, n, gain * m_pairGain, outLeft, outRight);
    m_right.process(right, n, gain * m_pairGain, outLeft, outRight);
}

void BinauralRenderer::init(const HrirSet *set, Mode mode, double azimuth)
{
    m_set = set;
    m_mode = mode;
    if (mode == single) {
        m_single.init(set, azimuth);
        m_singleGain = set ? set->singleGain : 1.0f;
    } else {
        m_pair.init(set);
    }
    // A fresh cascade drops the filter state of an earlier stream.
    m_postEq = ToneCascade();
    if (set)
        m_postEq.setBands(set->postEq, set->rate);
}

// Takes effect at the next rendered block, where the convolver notices the change and starts its
// fade. The pair mode does not use this azimuth.
void BinauralRenderer::setTargetAzimuth(double degrees)
{
    m_single.targetAzimuth = std::isfinite(degrees) ? std::clamp(degrees, -180.0, 180.0) : 0.0;
}

// Grows but never shrinks; growing keeps the samples already written but may move them, so fetch
// the pointer again after asking for a larger n.
float *BinauralRenderer::inputLeft(int n)
{
    if (int(m_left.size()) < n)
        m_left.resize(size_t(n));
    return m_left.data();
}

float *BinauralRenderer::inputRight(int n)
{
    if (int(m_right.size()) < n)
        m_right.resize(size_t(n));
    return m_right.data();
}

qint64 BinauralRenderer::renderFromBuffer(const PcmBuffer &buffer, qint64 &cursor, SampleKind kind,
                                          int sourceChannels, float *out, int frames)
{
    if (sourceChannels <= 0 || frames <= 0)
        return 0;
    const int sampleBytes = bytesPerSample(kind);
    const qint64 frameBytes = qint64(sampleBytes) * sourceChannels;
    // Rounds the trim base up to a whole frame: 10 bytes with 4-byte frames gives 3, as frame 2 is
    // partly gone.
    const qint64 lead = std::max<qint64>((buffer.trimBase() + frameBytes - 1) / frameBytes, 0);
    float *left = inputLeft(frames);
    float *right = inputRight(frames);
    std::fill(left, left + frames, 0.0f);
    std::fill(right, right + frames, 0.0f);
    // With cursor 100, lead 130 and 512 frames wanted, 30 frames stay silent and reading starts at
    // frame 130 for the other 482.
    const qint64 silent = cursor < lead ? std::min<qint64>(frames, lead - cursor) : 0;
    qint64 got = 0;
    if (silent < frames) {
        const qint64 want = (frames - silent) * frameBytes;
        m_raw.resize(size_t(want));
        got = buffer.read((cursor + silent) * frameBytes, m_raw.data(), want) / frameBytes;
        for (qint64 i = 0; i < got; ++i) {
            const char *frame = m_raw.data() + i * frameBytes;
            const float l = sampleToFloat(frame, kind);
            left[silent + i] = l;
            // Mono feeds both sides; channels beyond the second are skipped.
            right[silent + i] = sourceChannels < 2 ? l : sampleToFloat(frame + sampleBytes, kind);
        }
    }
    // The silence counts as rendered and moves the cursor too. When nothing could be read, cursor
    // and out stay untouched.
    const qint64 r = silent + got;
    if (r <= 0)
        return 0;
    renderBlock(int(r), out);
    cursor += r;
    return r;
}

void BinauralRenderer::renderBlock(int n, float *out)
{
    m_earLeft.assign(size_t(n), 0.0f);
    m_earRight.assign(size_t(n), 0.0f);
    const float *left = inputLeft(n);
    const float *right = inputRight(n);
    if (m_mode == single) {
        m_mono.resize(size_t(n));
        for (int k = 0; k < n; ++k)
            m_mono[size_t(k)] = (left[k] + right[k]) * 0.5f;
        m_single.process(m_mono.data(), n, m_singleGain, m_earLeft.data(), m_earRight.data());
    } else {
        m_pair.process(left, right, n, 1.0f, m_earLeft.data(), m_earRight.data());
    }
    m_postEq.processBlock(m_earLeft.data(), m_earRight.data(), n);
    for (int k = 0; k < n; ++k) {
        out[2 * k] = m_earLeft[size_t(k)];
        out[2 * k + 1] = m_earRight[size_t(k)];
    }
}

} // namespace qiv
