// Real-time factor of the program mix: 10 s of 48 kHz stereo (1,000 blocks of 480 frames)
// through renderBlock with a 44.1 kHz Int16 input and three own-sound queues fed, every
// microphone stage on (high-pass, strong noise suppression, gate, EQ, speech compressor),
// levelling, the limiter and the meter. The "rtf" counter is CPU time over audio time; the aim
// is under 0.05 on one core. The stage benchmarks give each stage's share of the same 10 s.

#include "audio/loudnessleveller.h"
#include "audio/loudnessmeter.h"
#include "audio/micchain.h"
#include "audio/programaudiomix.h"
#include "audio/sourcequeue.h"
#include "support/threadcpu.h"

#include <benchmark/benchmark.h>

#include <QAudioFormat>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

using namespace qiv;

namespace {

constexpr int blocks = 1000;
constexpr int frames = 480;
// 1,000 blocks of 480 frames are 480,000 frames, which at 48,000 a second last 10 s.
constexpr double audioSeconds = blocks * frames / 48000.0;

// A 180 Hz tone whose level swells and fades between 0 and 0.2, with noise on top. One swell takes
// about 18,850 samples, or 0.39 s at 48 kHz. The seed fixes the noise, so each run processes the
// same signal.
std::vector<float> speechLike(int count, unsigned seed)
{
    std::vector<float> s(static_cast<size_t>(count));
    std::mt19937 random(seed);
    std::normal_distribution<float> noise(0, 0.05f);
    for (int i = 0; i < count; ++i)
        s[size_t(i)] = float(0.2 * std::sin(2 * std::numbers::pi * 180 * i / 48000.0)
                             * (0.5 + 0.5 * std::sin(i / 3000.0)))
                + noise(random);
    return s;
}

// Expects CPU seconds summed over all iterations, and so divides by the audio of all of them. For
// example, 1 s of CPU over 2 iterations is 1 / (2 * 10) = 0.05.
void report(benchmark::State &state, double cpuSeconds)
{
    state.counters["rtf"] = cpuSeconds / (double(state.iterations()) * audioSeconds);
}

MicProcessingSettings everyStage()
{
    MicProcessingSettings s;
    s.highPassOn = true;
    s.noiseSuppression = NoiseSuppression::strong;
    s.gateOn = true;
    s.eqOn = true;
    s.eqLowDB = -3;
    s.eqMidDB = 2;
    s.eqHighDB = 4;
    s.compressor = MicCompressor::speech;
    return s;
}

void fullMix(benchmark::State &state)
{
    ProgramAudioMix mix;
    mix.setMicProcessing(everyStage());
    mix.setLoudness({LoudnessTarget::streaming14, true});
    mix.updateSettings([](ProgramAudioSettings &s) { s.inputOn = true; });
    QAudioFormat input;
    input.setSampleFormat(QAudioFormat::Int16);
    input.setChannelCount(2);
    input.setSampleRate(44100);
    // 10 ms of input and of each own-sound source per block.
    const std::vector<float> speech = speechLike(441 * 2, 1);
    std::vector<qint16> pcm(speech.size());
    // Scales to the 16-bit range. The tone's peak of 0.2 becomes about 6,553, which leaves ample
    // room for the noise before a sample could overflow.
    for (size_t i = 0; i < speech.size(); ++i)
        pcm[i] = qint16(speech[i] * 32767);
    const std::vector<float> own = speechLike(480 * 2, 2);
    std::vector<float> left(frames), right(frames), tracks(4 * frames);
    double cpu = 0;
    for (auto _ : state) {
        // Only the block loop lies between the two clock readings, so setting up the mix and the
        // signals stays out of the factor.
        const double start = test::threadCpuSeconds();
        // Each pass supplies 10 ms from every source and renders 10 ms, so supply and demand stay
        // in step over the thousand blocks.
        for (int b = 0; b < blocks; ++b) {
            // The length is in bytes: 882 samples of 2 bytes are 1,764. The own-sound calls below
            // count frames instead, 480 for each block.
            mix.pushSource("input", SourceKind::input, reinterpret_cast<const char *>(pcm.data()),
                           qint64(pcm.size() * 2), input);
            mix.queueSource("qiv.foh", SourceKind::ownSound, own.data(), 2, 480, 48000);
            mix.queueSource("qiv.video", SourceKind::ownSound, own.data(), 2, 480, 48000);
            mix.queueSource("qiv.background", SourceKind::ownSound, own.data(), 2, 480, 48000);
            mix.renderBlock(frames, left.data(), right.data(), tracks.data());
        }
        cpu += test::threadCpuSeconds() - start;
        benchmark::DoNotOptimize(left.data());
    }
    report(state, cpu);
}

// One stage over the same 10 s.
template<typename Run>
void stage(benchmark::State &state, Run run)
{
    // Different seeds give the two channels different noise, so they aren't copies of each other.
    std::vector<float> l = speechLike(frames, 3), r = speechLike(frames, 4);
    double cpu = 0;
    for (auto _ : state) {
        const double start = test::threadCpuSeconds();
        for (int b = 0; b < blocks; ++b)
            run(l.data(), r.data());
        cpu += test::threadCpuSeconds() - start;
        benchmark::DoNotOptimize(l.data());
    }
    report(state, cpu);
}

// Gives a chain with just the stage that edit turns on, other settings keeping their defaults. The
// high-pass is switched off first so that its cost doesn't slip into the other stages' figures. As
// edit is a plain function pointer, only lambdas without captures can be passed.
MicChain chainWith(void (*edit)(MicProcessingSettings &))
{
    MicProcessingSettings s;
    s.highPassOn = false;
    edit(s);
    MicChain chain;
    // Configured after the edit, since the chain has to be given the finished settings.
    chain.configure(s);
    return chain;
}

void stageHighPass(benchmark::State &state)
{
    // The chain is made once and kept across blocks and iterations, so its state carries on as it
    // would in a continuous signal.
    MicChain c = chainWith([](MicProcessingSettings &s) { s.highPassOn = true; });
    stage(state, [&](float *l, float *r) { c.process(l, r, frames); });
}

void stageNoiseSuppression(benchmark::State &state)
{
    MicChain c = chainWith([](MicProcessingSettings &s) { s.noiseSuppression = NoiseSuppression::strong; });
    stage(state, [&](float *l, float *r) { c.process(l, r, frames); });
}

void stageGate(benchmark::State &state)
{
    MicChain c = chainWith([](MicProcessingSettings &s) { s.gateOn = true; });
    stage(state, [&](float *l, float *r) { c.process(l, r, frames); });
}

void stageEq(benchmark::State &state)
{
    // The same three gains as in everyStage, so this figure can be set against the full mix.
    MicChain c = chainWith([](MicProcessingSettings &s) {
        s.eqOn = true;
        s.eqLowDB = -3;
        s.eqMidDB = 2;
        s.eqHighDB = 4;
    });
    stage(state, [&](float *l, float *r) { c.process(l, r, frames); });
}

void stageCompressor(benchmark::State &state)
{
    MicChain c = chainWith([](MicProcessingSettings &s) { s.compressor = MicCompressor::speech; });
    stage(state, [&](float *l, float *r) { c.process(l, r, frames); });
}

void stageLeveller(benchmark::State &state)
{
    LoudnessLeveller leveller;
    // Goes through the same stage loop as the microphone stages, so the factors can be compared
    // directly.
    stage(state, [&](float *l, float *r) { leveller.process(l, r, frames); });
}

void stageLimiter(benchmark::State &state)
{
    TruePeakLimiter limiter;
    stage(state, [&](float *l, float *r) { limiter.process(l, r, frames); });
}

void stageMeter(benchmark::State &state)
{
    LoudnessMeter meter;
    stage(state, [&](float *l, float *r) { meter.process(l, r, frames); });
}

// Covers the way from 44.1 kHz to 48 kHz: each block pushes 441 frames and takes out 480, both 10
// ms, so the queue is drained as fast as it is filled.
void stageResampling(benchmark::State &state)
{
    SourceQueue queue(SourceKind::input, 960);
    const std::vector<float> input = speechLike(441 * 2, 5);
    stage(state, [&](float *l, float *r) {
        // Left and right are passed as two pointers into one interleaved buffer. The right one
        // starts a sample later, and the step of 2 skips the other channel.
        queue.push(input.data(), input.data() + 1, 2, 441, 44100);
        queue.mixInto(frames, 1.0f, l, r);
    });
}

} // namespace

BENCHMARK(fullMix)->Unit(benchmark::kMillisecond);
BENCHMARK(stageHighPass)->Unit(benchmark::kMillisecond);
BENCHMARK(stageNoiseSuppression)->Unit(benchmark::kMillisecond);
BENCHMARK(stageGate)->Unit(benchmark::kMillisecond);
BENCHMARK(stageEq)->Unit(benchmark::kMillisecond);
BENCHMARK(stageCompressor)->Unit(benchmark::kMillisecond);
BENCHMARK(stageLeveller)->Unit(benchmark::kMillisecond);
BENCHMARK(stageLimiter)->Unit(benchmark::kMillisecond);
BENCHMARK(stageMeter)->Unit(benchmark::kMillisecond);
BENCHMARK(stageResampling)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The mix reads and writes its settings: keep them away from the user's.
    QTemporaryDir home;
    // Has to be set before the settings are first looked up. The temporary folder is declared
    // first in main, so it outlasts the application object and the benchmarks.
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar bench"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
