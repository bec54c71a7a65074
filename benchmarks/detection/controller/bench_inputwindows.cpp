// The input check's two windows: what each captured 100 ms block costs the capture thread, and
// what the once-a-second summaries cost the GUI thread over full ten-second windows.
#include "detection/controller/inputwindows.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace qiv;

namespace {

// 100 ms of 16 kHz audio: a voice-like tone that swells and fades.
std::vector<float> block(int index)
{
    std::vector<float> samples(1600);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = (double(index) * 1600 + double(i)) / 16000.0;
        samples[i] = float(0.2 * std::sin(2 * M_PI * 220.0 * t) * (0.6 + 0.4 * std::sin(t * 9)));
    }
    return samples;
}

void BM_BandWindowAdd(benchmark::State &state)
{
    BandWindow window;
    const std::vector<float> samples = block(0);
    for (auto _ : state)
        window.add(samples, 16000);
}
BENCHMARK(BM_BandWindowAdd)->Unit(benchmark::kMicrosecond);

void BM_LevelWindowAdd(benchmark::State &state)
{
    LevelWindow window;
    std::vector<std::vector<float>> blocks;
    for (int i = 0; i < 10; ++i)
        blocks.push_back(block(i));
    size_t next = 0;
    for (auto _ : state) {
        window.add(blocks[next]);
        next = (next + 1) % blocks.size();
    }
}
BENCHMARK(BM_LevelWindowAdd)->Unit(benchmark::kMicrosecond);

void BM_SummaryAndHealth(benchmark::State &state)
{
    BandWindow band;
    LevelWindow levels;
    for (int i = 0; i < 120; ++i) { // 12 s: full windows
        const std::vector<float> samples = block(i);
        band.add(samples, 16000);
        levels.add(samples);
    }
    for (auto _ : state) {
        const VoiceBandSummary summary = band.summary();
        benchmark::DoNotOptimize(
                levels.health(summary.hasShare ? std::optional(summary.share) : std::nullopt));
    }
}
BENCHMARK(BM_SummaryAndHealth)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
