// The stream controller's speed: program frames repeated and composed anew, the GUI thread's
// layer refresh at 1080p and 2160p, the 44.1 kHz resampler, the program sound's push into a
// live 720p30 stream, the pump's real-time factor, and the event loop during a Go Live that
// waits on a server that never answers.

#include "engine/revozoruvengine.h"
#include "render/sliderenderer.h"
#include "stream/core/streamcapacity.h"
#include "stream/core/streamsettings.h"
#include "stream/engine/programframecomposer.h"
#include "stream/engine/streamaudio.h"
#include "stream/engine/streamcontroller.h"
#include "support/enginefixture.h"
#include "support/tcpfaultproxy.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace qiv;

namespace {

std::unique_ptr<test::EngineFixture> fixture;

RevozoruvEngine *engine()
{
    if (!fixture) {
        fixture = std::make_unique<test::EngineFixture>();
        Cue cue = test::textCue(QStringLiteral("Amazing grace how sweet the sound"), 8);
        fixture->engine()->runningOrder().append(cue);
        fixture->engine()->live().goLive(0, 0);
    }
    return fixture->engine();
}

void waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

QImage cameraPicture(int n)
{
    QImage picture(1920, 1080, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv((n * 13) % 360, 120, 120));
    return picture;
}

void setSettings(const QString &resolution)
{
    QSettings settings;
    settings.setValue(QStringLiteral("stream/resolution"), resolution);
    settings.setValue(QStringLiteral("stream/fps"), 30);
    settings.setValue(QStringLiteral("stream/bitrateKbps"), 4500);
    settings.setValue(QStringLiteral("stream/audioSampleRate"), 48000);
    StreamVideoSettings video;
    video.quality = QStringLiteral("speed");
    saveStreamVideoSettings(video);
    CapacityRecords records;
    setCapacity(records, 2160, 30, QStringLiteral("h264"), 90);
    saveCapacityRecords(records);
}

// takeProgramFrame with nothing changed: the cached frame.
void takeProgramFrameUnchanged(benchmark::State &state)
{
    StreamController stream(engine());
    stream.setCameraPicture(cameraPicture(0));
    stream.takeProgramFrame(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(stream.takeProgramFrame(false));
}
BENCHMARK(takeProgramFrameUnchanged)->Unit(benchmark::kMicrosecond);

// A new text slide over a 1920 x 1080 camera picture each frame (the GUI thread's render is
// outside the timing, as on air).
void takeProgramFrameNewSlideOverCamera(benchmark::State &state)
{
    StreamController stream(engine());
    stream.setCameraPicture(cameraPicture(0));
    int slide = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine()->live().goLive(0, ++slide % 8);
        state.ResumeTiming();
        benchmark::DoNotOptimize(stream.takeProgramFrame(false));
    }
}
BENCHMARK(takeProgramFrameNewSlideOverCamera)->Unit(benchmark::kMillisecond);

// refreshProgramLayers on the GUI thread; arg 0 at 1080p, 1 at 2160p (a Go Live to a server
// that never answers sets the canvas and stays Starting).
void refreshProgramLayers(benchmark::State &state)
{
    setSettings(state.range(0) ? QStringLiteral("2160p") : QStringLiteral("1080p"));
    quint16 port = 0;
    const int silent = test::listenOnLoopback(&port);
    StreamController stream(engine());
    stream.goLive(QStringLiteral("rtmp://127.0.0.1:%1/live/key").arg(port));
    state.counters["canvasHeight"] = stream.canvasSize().height();
    for (auto _ : state)
        stream.refreshProgramLayers();
    stream.stop();
    ::close(silent);
}
BENCHMARK(refreshProgramLayers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void resampler480Frames(benchmark::State &state)
{
    StreamAudioResampler resampler;
    resampler.configure(48000, 44100);
    std::vector<qint16> block(960);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = qint16(8000 * std::sin(double(i / 2) * 0.13));
    for (auto _ : state)
        benchmark::DoNotOptimize(resampler.process(block.data(), 480));
}
BENCHMARK(resampler480Frames)->Unit(benchmark::kMicrosecond);

// A live 720p30 stream to the local test target; the pump encodes while the work runs.
struct LiveStream
{
    explicit LiveStream(const QString &resolution)
    {
        setSettings(resolution);
        stream = std::make_unique<StreamController>(engine());
        stream->goLive(QStringLiteral("/dev/null"));
        waitFor([this] { return stream->status() == StreamController::Status::Live; }, 20000);
    }
    ~LiveStream() { stream->stop(); }
    bool live() const { return stream->status() == StreamController::Status::Live; }
    std::unique_ptr<StreamController> stream;
};

// The mixer's push of one 10 ms block into the live stream; p99 in µs.
void programAudioPushLive720p30(benchmark::State &state)
{
    LiveStream live(QStringLiteral("720p"));
    if (!live.live()) {
        state.SkipWithError("the stream did not go live");
        return;
    }
    std::vector<float> left(480, 0.1f), right(480, -0.1f);
    std::vector<double> micros;
    std::atomic<bool> done{false};
    // The mixer's own thread, at its pace, while the GUI thread keeps the event loop.
    std::thread mixer([&] {
        auto next = std::chrono::steady_clock::now();
        for (int i = 0; i < 500; ++i) {
            const auto began = std::chrono::steady_clock::now();
            live.stream->pushProgramAudio(left.data(), right.data(), 480);
            micros.push_back(std::chrono::duration<double, std::micro>(
                                     std::chrono::steady_clock::now() - began)
                                     .count());
            next += std::chrono::milliseconds(10);
            std::this_thread::sleep_until(next);
        }
        done = true;
    });
    for (auto _ : state)
        waitFor([&] { return done.load(); }, 30000);
    mixer.join();
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
}
BENCHMARK(programAudioPushLive720p30)->Iterations(1)->Unit(benchmark::kMillisecond);

// Frames the pump sent against the slots of 10 s; 1.0 keeps up. Arg 0 720p30, 1 1080p30.
void pumpRealTimeFactor(benchmark::State &state)
{
    LiveStream live(state.range(0) ? QStringLiteral("1080p") : QStringLiteral("720p"));
    if (!live.live()) {
        state.SkipWithError("the stream did not go live");
        return;
    }
    double factor = 0;
    for (auto _ : state) {
        const qint64 before = live.stream->framesPushed();
        QElapsedTimer clock;
        clock.start();
        waitFor([&] { return clock.elapsed() >= 10000; }, 11000);
        factor = double(live.stream->framesPushed() - before) / (clock.elapsed() / 1000.0 * 30);
    }
    state.counters["realTimeFactor"] = factor;
}
BENCHMARK(pumpRealTimeFactor)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The longest delay of a 10 ms timer on the GUI thread while Go Live waits for 3 s on a
// server that never answers.
void eventLoopDuringASilentGoLive(benchmark::State &state)
{
    setSettings(QStringLiteral("720p"));
    quint16 port = 0;
    const int silent = test::listenOnLoopback(&port);
    double worstMs = 0;
    for (auto _ : state) {
        StreamController stream(engine());
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            worstMs = std::max(worstMs, double(now - last - 10));
            last = now;
        });
        ticker.start(10);
        stream.goLive(QStringLiteral("rtmp://127.0.0.1:%1/live/key").arg(port));
        waitFor([&] { return clock.elapsed() >= 3000; }, 4000);
        ticker.stop();
        const qint64 stopBegan = clock.elapsed();
        stream.stop();
        state.counters["stopMs"] = double(clock.elapsed() - stopBegan);
    }
    state.counters["worstDelayMs"] = worstMs;
    ::close(silent);
}
BENCHMARK(eventLoopDuringASilentGoLive)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture.reset();
    return 0;
}
