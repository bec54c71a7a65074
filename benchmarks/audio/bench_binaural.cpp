// Real-time factors of the readers that run in the audio callback: the binaural renderer
// (stereo pair, and one source whose azimuth moves every 20 ms so that a glide always runs)
// and a zone reader on six-channel frames with every tone band on. The "rtf" counter is CPU
// time over audio time; the aims are 0.05 for the renderer and 0.01 for the zone reader.

#include "audio/busreaders.h"
#include "audio/pcmbuffer.h"

#include <benchmark/benchmark.h>

#include <QAudioFormat>

#include <chrono>
#include <cmath>
#include <memory>

using namespace qiv;

namespace {

constexpr int rate = 48000;
constexpr int seconds = 10;
constexpr int block = 960; // 20 ms

std::shared_ptr<PcmBuffer> music(int channels)
{
    auto buffer = std::make_shared<PcmBuffer>();
    QByteArray pcm(qsizetype(rate) * seconds * channels * 2, Qt::Uninitialized);
    auto *s = reinterpret_cast<qint16 *>(pcm.data());
    for (qint64 i = 0; i < qint64(rate) * seconds; ++i)
        for (int c = 0; c < channels; ++c)
            s[i * channels + c] = qint16(9000 * std::sin(i * 0.031 * (c + 1)));
    // Appended in decoder-sized pieces, as a cue is.
    for (qsizetype at = 0; at < pcm.size(); at += 16384)
        buffer->append(pcm.mid(at, 16384));
    return buffer;
}

QAudioFormat int16(int channels)
{
    QAudioFormat f;
    f.setSampleFormat(QAudioFormat::Int16);
    f.setChannelCount(channels);
    f.setSampleRate(rate);
    return f;
}

// Pulls the reader in 20 ms blocks until the ten seconds are read; reports CPU time over
// audio time.
template<typename Reader, typename EachBlock>
void pullAll(benchmark::State &state, Reader &makeReader, int outChannels, EachBlock eachBlock)
{
    std::vector<float> out(size_t(block) * outChannels);
    double rtf = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto reader = makeReader();
        reader->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < rate * seconds / block; ++n) {
            eachBlock(*reader, n);
            benchmark::DoNotOptimize(
                    reader->read(reinterpret_cast<char *>(out.data()), qint64(out.size()) * 4));
        }
        rtf = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / seconds;
    }
    state.counters["rtf"] = rtf;
}

void binauralPair(benchmark::State &state)
{
    const auto buffer = music(2);
    auto make = [&] {
        return std::make_unique<BinauralReader>(buffer, int16(2), BusChannelMap{}, false, 0, 0, nullptr);
    };
    pullAll(state, make, 2, [](BinauralReader &, int) {});
}

void binauralMovingSource(benchmark::State &state)
{
    const auto buffer = music(2);
    auto make = [&] {
        return std::make_unique<BinauralReader>(buffer, int16(2), BusChannelMap{}, true, 0, 0, nullptr);
    };
    pullAll(state, make, 2, [](BinauralReader &reader, int n) { reader.setAzimuth((n % 2) ? 40.0 : -40.0); });
}

void zoneSixChannelsAllBands(benchmark::State &state)
{
    const auto buffer = music(6);
    const ToneBands bands{ToneBand{2, 120, 0.5, 0, false}, ToneBand{7, 100, 0.5, 4, false},
                          ToneBand{0, 1000, 1.0, -3, false}, ToneBand{8, 8000, 0.5, 2, false}};
    auto make = [&] {
        auto reader = std::make_unique<ZoneReader>(buffer, int16(6), BusChannelMap{6, 2, 2}, 0.8f,
                                                   480, 0, false, nullptr);
        reader->toneMailbox().post(bands);
        return reader;
    };
    pullAll(state, make, 6, [](ZoneReader &, int) {});
}

} // namespace

BENCHMARK(binauralPair)->Unit(benchmark::kMillisecond);
BENCHMARK(binauralMovingSource)->Unit(benchmark::kMillisecond);
BENCHMARK(zoneSixChannelsAllBands)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
