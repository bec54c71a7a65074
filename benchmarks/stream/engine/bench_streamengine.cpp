// The stream engine's speed: audio latency while pictures encode, one shared encode against
// three, libx264's real-time factor and the encode-speed measurement.

#include "stream/engine/rtmpencode.h"
#include "stream/engine/rtmpstreamoutput.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

using namespace qiv;

namespace {

QImage programPicture(int width, int height, int n)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The modulo keeps the hue inside the 0 to 359 that fromHsv accepts; n = 7 gives 49. The bars
    // drawn below start at less than width / 2 and are width / 2 wide, so at 1280 the furthest
    // right edge is 639 + 640 = 1279, still inside the picture.
    image.fill(QColor::fromHsv((n * 7) % 360, 160, 140));
    QPainter painter(&image);
    // Moving bars stand in for lyrics: no fonts are needed without a GUI application.
    for (int row = 0; row < 4; ++row)
        painter.fillRect((n * 9 + row * 131) % (width / 2), height / 5 * (row + 1), width / 2,
                         height / 14, Qt::white);
    return image;
}

// The count takes in the main url, so three destinations mean url plus two extraUrls, and one
// leaves extraUrls empty. Writing to /dev/null keeps disk and network speed out of the timings.
// Passing 0 for audioChannels asks for a stream without sound.
StreamStartOptions options720(int destinations, bool distinct, int audioChannels)
{
    StreamStartOptions options;
    options.url = QStringLiteral("/dev/null");
    for (int i = 1; i < destinations; ++i)
        options.extraUrls.append(QStringLiteral("/dev/null"));
    options.width = 1280;
    options.height = 720;
    options.fps = 30;
    options.bitrateKbps = 4500;
    options.audioChannels = audioChannels;
    options.audioKbps = 160;
    if (distinct) {
        for (int i = 0; i < destinations; ++i) {
            StreamEncodeSettings encoding;
            encoding.width = 1280;
            encoding.height = 720;
            // Three destinations get 4500, 4000 and 3500 kbps. The size stays the same, so the
            // bitrate alone makes the encodings differ. Without distinct the encodings list stays
            // empty.
            encoding.bitrateKbps = 4500 - 500 * i;
            options.encodings.append(encoding);
        }
    }
    return options;
}

// pushAudio of 10 ms blocks while 720p30 pictures encode on another thread (arg 1) or with
// no pictures (arg 0, the AAC encoder's own cost); p99 in µs.
void BM_PushAudioWhileVideoEncodes(benchmark::State &state)
{
    const bool withVideo = state.range(0) != 0;
    RtmpStreamOutput output;
    // The two channels asked for here must match the interleaved block built below. A failed start
    // returns before the video thread exists, so there is nothing to join.
    if (!output.start(options720(1, false, 2))) {
        state.SkipWithError("no encoder");
        return;
    }
    std::atomic<bool> running{true};
    // The thread holds references to output, running and withVideo, so it must be joined before
    // any of them goes out of scope.
    std::thread video([&] {
        std::vector<QImage> pictures;
        for (int i = 0; i < 8; ++i)
            pictures.push_back(programPicture(1280, 720, i));
        const auto began = std::chrono::steady_clock::now();
        // With arg 0 the condition fails at once: the thread only draws its pictures and ends, and
        // the join below works the same way for both arguments.
        for (int n = 0; running && withVideo; ++n) {
            // Timestamps are milliseconds worked out from the frame number, not summed, so
            // rounding does not build up: frames 1, 2 and 3 get 33, 66 and 100.
            output.pushVideo(pictures[size_t(n) % pictures.size()], qint64(n) * 1000 / 30);
            // Each deadline is counted from the start, so the time spent in pushVideo does not
            // slow the rate. After a late picture the sleep returns at once and the next ones
            // catch up.
            std::this_thread::sleep_until(began + std::chrono::microseconds(33333) * (n + 1));
        }
    });
    // 480 is frames per channel, so stereo needs 960 samples; pushAudio is given the frame count,
    // not the sample count.
    std::vector<qint16> block(480 * 2, 1000);
    std::vector<double> micros;
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        output.pushAudio(block.data(), 480);
        micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - began)
                        .count());
        // This pause lies outside the measured span but inside the benchmark's own time, so p99_us
        // is the figure to read. It also stretches 1500 iterations to at least three seconds, long
        // enough for about 90 pictures to be pushed beside them.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The order matters: the flag ends the loop, the join waits for the last pushVideo, and only
    // then may the output be stopped.
    running = false;
    video.join();
    output.stop();
    std::sort(micros.begin(), micros.end());
    // The index is rounded down: 1500 sorted samples give 1499 * 0.99 = 1484.01, so element 1484
    // is reported.
    state.counters["p99_us"] = micros[size_t(double(micros.size() - 1) * 0.99)];
}
BENCHMARK(BM_PushAudioWhileVideoEncodes)->Arg(1)->Arg(0)->Iterations(1500)->UseRealTime();

// Three destinations at 720p30: one shared encode (arg 0) or three encodes (arg 1).
void BM_ThreeDestinations(benchmark::State &state)
{
    const bool distinct = state.range(0) != 0;
    RtmpStreamOutput output;
    if (!output.start(options720(3, distinct, 0))) {
        state.SkipWithError("no encoder");
        return;
    }
    std::vector<QImage> pictures;
    for (int i = 0; i < 8; ++i)
        pictures.push_back(programPicture(1280, 720, i));
    qint64 frames = 0;
    // On POSIX systems std::clock adds up the processor time of all threads in the process, so
    // work on encoder threads counts here though it does not run on this one.
    const std::clock_t cpuBegan = std::clock();
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Pictures are pushed without pacing, while their timestamps advance as if at 30 fps;
        // frame 30 is stamped 1000 ms.
        output.pushVideo(pictures[size_t(frames) % pictures.size()], frames * 1000 / 30);
        ++frames;
    }
    // Both clocks are read before stop, so the time stop takes is in neither counter.
    const double wall
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const double cpu = double(std::clock() - cpuBegan) / CLOCKS_PER_SEC;
    output.stop();
    state.counters["fps"] = double(frames) / wall;
    // The 120 frames stand for 4 seconds of video, so 2 seconds of processor time would be
    // reported as 0.5.
    state.counters["cpu_s_per_s_of_video"] = cpu / (double(frames) / 30.0);
}
BENCHMARK(BM_ThreeDestinations)->Arg(0)->Arg(1)->Iterations(120)->UseRealTime();

// libx264 with the stream's options over 120 frames (measureEncodeSpeed): frames a second
// and the real-time factor at 30 fps.
void BM_X264RealTime(benchmark::State &state)
{
    const int height = int(state.range(0));
    // Multiplying first keeps the integer division exact: 720 gives 1280 and 1080 gives 1920.
    const int width = height * 16 / 9;
    StreamEncodeSettings encoding;
    encoding.width = width;
    encoding.height = height;
    encoding.bitrateKbps = height >= 1080 ? 6000 : 4500;
    std::vector<QImage> pictures;
    for (int i = 0; i < 8; ++i)
        pictures.push_back(programPicture(width, height, i));
    double fps = 0;
    for (auto _ : state) {
        // The pictures are drawn beforehand and QImage shares its pixels, so the callback costs
        // little beside the encode being measured.
        const auto measured = measureEncodeSpeed(
                encoding, 30, 120, [&](int i) { return pictures[size_t(i) % pictures.size()]; });
        if (!measured) {
            state.SkipWithError("no encoder");
            return;
        }
        fps = *measured;
    }
    state.counters["fps"] = fps;
    // Above 1.0 the encoder outruns a 30 fps stream; 60 fps gives 2.0.
    state.counters["realtime_factor"] = fps / 30.0;
}
// One iteration is enough because each already encodes 120 frames.
BENCHMARK(BM_X264RealTime)
        ->Arg(720)
        ->Arg(1080)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
