/*
 * Times two mono mixdowns: 48 kHz float deliveries through a MonoConverter to 16 kHz, and 16-bit
 * stereo blocks through mixToMonoInt16. Input is built before each timed loop, so the sine
 * generation stays out of the figures.
 */
#include "speech/channellist.h"
#include "speech/monoconverter.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <cmath>
#include <vector>

using namespace qiv;

namespace {

// One 10 ms delivery of interleaved 48 kHz float audio.
QByteArray delivery(int channels)
{
    // 480 frames are 10 ms at 48 kHz; with 8 channels that is 3840 floats, or 15360 bytes.
    std::vector<float> samples(size_t(480 * channels));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * std::sin(float(i) * 0.01f);
    return QByteArray(reinterpret_cast<const char *>(samples.data()),
                      qsizetype(samples.size() * sizeof(float)));
}

// Capture conversion must stay far below real time: a 10 ms delivery per iteration.
void convert48kToMono16k(benchmark::State &state)
{
    const int channels = int(state.range(0));
    const QByteArray bytes = delivery(channels);
    const ChannelList selection = channels > 2 ? ChannelList{1} : ChannelList{};
    // One converter serves all iterations, as in a running capture, so its construction is not
    // timed.
    MonoConverter converter;
    for (auto _ : state) {
        std::vector<float> out
                = converter.convert(bytes, 48000, channels, QAudioFormat::Float, selection);
        benchmark::DoNotOptimize(out.data());
    }
    // Counts frames, not samples, so the rates for 1, 2 and 8 channels compare directly.
    state.SetItemsProcessed(state.iterations() * 480);
}
BENCHMARK(convert48kToMono16k)->Arg(1)->Arg(2)->Arg(8);

void mixInt16Stereo(benchmark::State &state)
{
    std::vector<int16_t> in(4800 * 2, 12000);
    std::vector<int16_t> out(4800);
    for (auto _ : state) {
        mixToMonoInt16(in.data(), 4800, 2, out.data(), {});
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 4800);
}
BENCHMARK(mixInt16Stereo);

} // namespace

BENCHMARK_MAIN();
