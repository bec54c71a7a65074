#include "audio/loudnessmeter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace qiv {

namespace {

constexpr double kNoValue = -std::numeric_limits<double>::infinity();

double loudnessOf(double energy)
{
    return energy > 0 ? 10.0 * std::log10(energy) - 0.691 : kNoValue;
}

// The energy of a loudness in LUFS.
double energyOf(double lufs)
{
    return std::pow(10.0, (lufs + 0.691) / 10.0);
}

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

} // namespace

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
        if (e > gate)
            *end++ = loudnessOf(e);
    }
    const auto n = std::distance(energies.begin(), end);
    if (n < 2)
        return 0;
    const auto high = energies.begin() + qsizetype(std::round(double(n - 1) * 0.95));
    const auto low = energies.begin() + qsizetype(std::round(double(n - 1) * 0.10));
    std::nth_element(energies.begin(), high, end);
    const double highValue = *high;
    std::nth_element(energies.begin(), low, high);
    return highValue - *low;
}

LoudnessMeter::Sample LoudnessMeter::sample()
{
    const auto blockCount = qsizetype(momentaryHistory.size());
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
    reading.peak = sample.maxTruePeak > 0 ? 20.0 * std::log10(sample.maxTruePeak) : kNoValue;
    reading.gain = 0;
    reading.target = -14;
    return reading;
}

} // namespace qiv
