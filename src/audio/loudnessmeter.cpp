#include "audio/loudnessmeter.h"

#include <algorithm>
#include <cmath>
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
    double sum = 0;
    qsizetype count = 0;
    for (double e : blockEnergies) {
        if (e > kAbsoluteGate) {
            sum += e;
            ++count;
        }
    }
    if (count == 0)
        return kNoValue;
    const double relativeGate = energyOf(loudnessOf(sum / double(count)) - 10.0);
    sum = 0;
    count = 0;
    for (double e : blockEnergies) {
        if (e > kAbsoluteGate && e > relativeGate) {
            sum += e;
            ++count;
        }
    }
    return count == 0 ? kNoValue : loudnessOf(sum / double(count));
}

double LoudnessMeter::loudnessRange(std::vector<double> energies)
{
    double sum = 0;
    qsizetype count = 0;
    for (double e : energies) {
        if (e > kAbsoluteGate) {
            sum += e;
            ++count;
        }
    }
    if (count == 0)
        return 0;
    const double relativeGate = energyOf(loudnessOf(sum / double(count)) - 20.0);
    // The loudness of every value above both gates, in place.
    auto end = energies.begin();
    for (double e : energies) {
        if (e > kAbsoluteGate && e > relativeGate)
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
