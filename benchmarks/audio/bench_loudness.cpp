#include "audio/loudnessmeter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <mutex>
#include <random>

namespace {

// Three hours of program sound: one gating block and one short-term value every 100 ms.
constexpr int kBlocks = 3 * 60 * 60 * 10;

qiv::LoudnessMeter threeHours()
{
    qiv::LoudnessMeter meter;
    std::mt19937 random(47);
    // Mostly music and speech between -30 and -10 LUFS, with some quiet passages.
    std::normal_distribution<double> lufs(-18.0, 6.0);
    meter.momentaryHistory.reserve(kBlocks + 1);
    meter.shortTermHistory.reserve(kBlocks + 1);
    for (int i = 0; i < kBlocks; ++i) {
        meter.momentaryHistory.push_back(std::pow(10.0, (lufs(random) + 0.691) / 10.0));
        meter.shortTermHistory.push_back(std::pow(10.0, (lufs(random) + 0.691) / 10.0));
    }
    meter.momentary = -17.0;
    meter.shortTerm = -18.0;
    meter.maxTruePeak = 0.7;
    return meter;
}

// What the mix waits for: the copy under its lock, with a new gating block since the last
// reading (so the integrated loudness is walked again), as the panel sees four times a second.
void readingUnderTheLock(benchmark::State &state)
{
    qiv::LoudnessMeter meter = threeHours();
    for (auto _ : state) {
        meter.integratedCount = -1;
        qiv::LoudnessMeter::Sample sample = meter.sample();
        benchmark::DoNotOptimize(sample.shortTermEnergies.data());
    }
}

// The whole reading: the copy, then the loudness range sorted outside the lock.
void wholeReading(benchmark::State &state)
{
    qiv::LoudnessMeter meter = threeHours();
    std::mutex lock;
    for (auto _ : state) {
        meter.integratedCount = -1;
        const qiv::LoudnessReading reading = meter.reading(lock);
        benchmark::DoNotOptimize(reading.range);
    }
}

} // namespace

BENCHMARK(readingUnderTheLock)->Unit(benchmark::kMicrosecond);
BENCHMARK(wholeReading)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
