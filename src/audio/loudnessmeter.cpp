/*
 * Measures stereo loudness and true peak from a running stream. process filters each frame and
 * adds up its energy; closeBlock turns full blocks into overlapping 400 ms and 3 s mean squares,
 * kept as histories. sample copies the results and refreshes the integrated loudness, and
 * readingFrom does the costlier range work on that copy. Histories hold mean squares rather than
 * LUFS, because averaging and gating are done on energy and converted to decibels last.
 */
#include "audio/loudnessmeter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace qiv {

namespace {

constexpr double kNoValue = -std::numeric_limits<double>::infinity();

// Expects a mean square per frame, not a block's sum: 1.0 gives -0.691 LUFS. Zero has no logarithm
// and yields kNoValue.
double loudnessOf(double energy)
{
    return energy > 0 ? 10.0 * std::log10(energy) - 0.691 : kNoValue;
}

// The energy of a loudness in LUFS.
double energyOf(double lufs)
{
    return std::pow(10.0, (lufs + 0.691) / 10.0);
}

// Held as an energy so that gating compares stored values directly, without a logarithm for each.
const double kAbsoluteGate = energyOf(-70.0);

// The mean of the energies strictly above gate; none when no energy is.
std::optional<double> meanAbove(const std::vector<double> &energies, double gate)
{
    double sum = 0;
    qsizetype count = 0;
    for (double e : energies) {
        if (e > gate) {
            sum += e;
            ++count;
        }
    }
    if (count == 0)
        return std::nullopt;
    return sum / double(count);
}

// The 49-tap four-phase interpolation filter of the true-peak estimate.
struct TruePeakTable
{
    // 49 taps do not fill 4 * 13 places: phase 0 gets 13, the others 12, and their last place
    // stays zero.
    std::array<std::array<double, 13>, 4> phase{};
};

// Sums the power series of the modified Bessel function, deriving each term from the one before,
// until a term no longer matters to the sum.
double besselI0(double x)
{
    double sum = 1;
    double term = 1;
    for (int k = 1; k < 500; ++k) {
        const double factor = (x / 2) / double(k);
        term *= factor * factor;
        sum += term;
        if (term < 1e-12 * sum)
            break;
    }
    return sum;
}

const TruePeakTable &truePeakTable()
{
    static const TruePeakTable table = [] {
        TruePeakTable t;
        const double i0Beta = besselI0(7.0);
        for (int i = 0; i <= 48; ++i) {
            const double x = (i - 24) / 4.0;
            // The centre tap, i = 24, would divide by zero. It lands in phase[0][6] with value 1,
            // so phase 0 gives back the sample six back.
            const double sinc = x == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double r = (i - 24) / 24.0;
            const double window = besselI0(7.0 * std::sqrt(std::max(0.0, 1.0 - r * r))) / i0Beta;
            t.phase[i % 4][i / 4] = sinc * window;
        }
        return t;
    }();
    return table;
}

} // namespace

double TruePeakEstimator::next(double x)
{
    // The index runs backwards and each sample is written twice, so the 13 newest always lie in
    // one unbroken run, newest first. From index 0 it moves to 12, writes places 12 and 25, and
    // reads 12 to 24.
    index = index == 0 ? 12 : index - 1;
    history[index] = x;
    history[index + 13] = x;
    const TruePeakTable &table = truePeakTable();
    double best = 0;
    for (const auto &phase : table.phase) {
        double y = 0;
        for (int k = 0; k < 13; ++k)
            y += phase[k] * history[index + k];
        best = std::max(best, std::abs(y));
    }
    return best;
}

void loudnessMeasureReset(TruePeakEstimator &estimator)
{
    estimator.history.fill(0);
    estimator.index = 0;
}

BiquadCoefficients kWeightingShelf(double fs)
{
    const double K = std::tan(std::numbers::pi * 1681.974450955533 / fs);
    const double Q = 0.7071752369554196;
    const double Vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double Vb = std::pow(Vh, 0.4996667741545416);
    const double a0 = 1 + K / Q + K * K;
    BiquadCoefficients c;
    c.b0 = (Vh + Vb * K / Q + K * K) / a0;
    c.b1 = 2 * (K * K - Vh) / a0;
    c.b2 = (Vh - Vb * K / Q + K * K) / a0;
    c.a1 = 2 * (K * K - 1) / a0;
    c.a2 = (1 - K / Q + K * K) / a0;
    return c;
}

BiquadCoefficients kWeightingHighPass(double fs)
{
    const double K = std::tan(std::numbers::pi * 38.13547087602444 / fs);
    const double Q = 0.5003270373238773;
    const double a0 = 1 + K / Q + K * K;
    BiquadCoefficients c;
    // The numerator sums to zero, which removes any constant offset; only the feedback terms are
    // divided by a0.
    c.b0 = 1;
    c.b1 = -2;
    c.b2 = 1;
    c.a1 = 2 * (K * K - 1) / a0;
    c.a2 = (1 - K / Q + K * K) / a0;
    return c;
}

void LoudnessMeter::process(const float *left, const float *right, int n)
{
    // Only the filters follow a new rate. blockFrames is a separate field, so whoever changes fs
    // must set it too, for example 4410 at 44100, to keep blocks at 100 ms.
    if (fs != m_coefficientRate) {
        kWeighting.shelf = kWeightingShelf(fs);
        kWeighting.highPass = kWeightingHighPass(fs);
        m_coefficientRate = fs;
    }
    for (int i = 0; i < n; ++i) {
        const double l = left[i];
        const double r = right[i];
        energy += kWeighting.weighedEnergy(l, r);
        maxTruePeak = std::max({maxTruePeak, peakLeft.next(l), peakRight.next(r)});
        // A partly filled block carries over to the next call, so n need not match the block
        // length.
        if (++frames >= blockFrames)
            closeBlock();
    }
}

void LoudnessMeter::closeBlock()
{
    blocks.push_back(energy);
    if (blocks.size() > 30)
        blocks.pop_front();
    energy = 0;
    frames = 0;
    const auto count = blocks.size();
    if (count >= 4) {
        double sum = 0;
        // Only the newest four blocks count, so successive 400 ms windows overlap by three blocks.
        for (auto it = blocks.end() - 4; it != blocks.end(); ++it)
            sum += *it;
        const double mean = sum / (4.0 * blockFrames);
        momentaryHistory.push_back(mean);
        momentary = loudnessOf(mean);
    }
    // The deque is capped at 30, so this holds for every block from the 30th after a reset.
    if (count == 30) {
        double sum = 0;
        for (double e : blocks)
            sum += e;
        const double mean = sum / (30.0 * blockFrames);
        shortTermHistory.push_back(mean);
        shortTerm = loudnessOf(mean);
    }
}

void LoudnessMeter::reset()
{
    kWeighting.clearState();
    energy = 0;
    frames = 0;
    blocks.clear();
    momentaryHistory.clear();
    shortTermHistory.clear();
    loudnessMeasureReset(peakLeft);
    loudnessMeasureReset(peakRight);
    maxTruePeak = 0;
    // No history has length -1, so the next sample recomputes even with an empty history and
    // replaces the 0 below with kNoValue.
    integratedCount = -1;
    integratedValue = 0;
    momentary = kNoValue;
    shortTerm = kNoValue;
}

double LoudnessReading::displayLoudness() const
{
    return std::isfinite(integrated) ? integrated : shortTerm;
}

QString formatLufs(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("\u2014");
    return QStringLiteral("%1 LUFS").arg(value, 0, 'f', 1);
}

// Gates twice, as the second gate depends on the first mean. With equal numbers of blocks at -20
// and -60 LUFS, the first mean is about -23, the gate becomes -33, and the result is -20.
double LoudnessMeter::integratedLoudness(const std::vector<double> &blockEnergies)
{
    const auto absolute = meanAbove(blockEnergies, kAbsoluteGate);
    if (!absolute)
        return kNoValue;
    const double relativeGate = energyOf(loudnessOf(*absolute) - 10.0);
    const auto gated = meanAbove(blockEnergies, std::max(kAbsoluteGate, relativeGate));
    return gated ? loudnessOf(*gated) : kNoValue;
}

double LoudnessMeter::loudnessRange(std::vector<double> energies)
{
    const auto absolute = meanAbove(energies, kAbsoluteGate);
    if (!absolute)
        return 0;
    const double gate = std::max(kAbsoluteGate, energyOf(loudnessOf(*absolute) - 20.0));
    // The loudness of every value above both gates, in place.
    auto end = energies.begin();
    for (double e : energies) {
        // The write position never overtakes the read position, so no energy is overwritten before
        // it is read.
        if (e > gate)
            *end++ = loudnessOf(e);
    }
    const auto n = std::distance(energies.begin(), end);
    if (n < 2)
        return 0;
    // With n = 21 these are ranks 19 and 2. From two values up, low stays below high.
    const auto high = energies.begin() + qsizetype(std::round(double(n - 1) * 0.95));
    const auto low = energies.begin() + qsizetype(std::round(double(n - 1) * 0.10));
    std::nth_element(energies.begin(), high, end);
    const double highValue = *high;
    // The first call left the smaller values in front of high, so searching that part is enough.
    std::nth_element(energies.begin(), low, high);
    return highValue - *low;
}

LoudnessMeter::Sample LoudnessMeter::sample()
{
    const auto blockCount = qsizetype(momentaryHistory.size());
    // Between resets the history only grows, so an equal length means unchanged contents.
    if (blockCount != integratedCount) {
        integratedValue = integratedLoudness(momentaryHistory);
        integratedCount = blockCount;
    }
    Sample copy;
    copy.momentary = momentary;
    copy.shortTerm = shortTerm;
    copy.integrated = integratedValue;
    copy.maxTruePeak = maxTruePeak;
    copy.shortTermEnergies = shortTermHistory;
    return copy;
}

LoudnessReading LoudnessMeter::readingFrom(Sample sample)
{
    LoudnessReading reading;
    reading.momentary = sample.momentary;
    reading.shortTerm = sample.shortTerm;
    reading.integrated = sample.integrated;
    reading.range = loudnessRange(std::move(sample.shortTermEnergies));
    // Linear to decibels: 1.0 gives 0 dB and 0.5 about -6 dB; no peak yet gives kNoValue.
    reading.peak = sample.maxTruePeak > 0 ? 20.0 * std::log10(sample.maxTruePeak) : kNoValue;
    reading.gain = 0;
    reading.target = -14;
    return reading;
}

} // namespace qiv
