// GUI-thread load while a 1080p30 video is live: two audience windows, three NDI feeds into the
// fake NDI runtime and a monitor reading the frame store every 66 ms. Each iteration is one
// 33 ms tick of the event loop, timed as the GUI thread's CPU time (waiting costs nothing);
// the goal is under 25 ms per tick.

#include "audio/mediadecoder.h"
#include "engine/revozoruvengine.h"
#include "outputs/liveoutputwindow.h"
#include "outputs/screenndioutputs.h"
#include "recording/framestore.h"
#include "support/threadcpu.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <vector>

using namespace qiv;

namespace {

// Members are destroyed in reverse order: the monitor, the windows and the feeds go before the
// engine whose raw pointer they were given, and the folder with the database and the clip goes
// last. Keep that order when adding a member.
struct Show
{
    QTemporaryDir dir;
    std::unique_ptr<RevozoruvEngine> engine;
    std::unique_ptr<ScreenNdiOutputs> feeds;
    std::vector<std::unique_ptr<LiveOutputWindow>> windows;
    QTimer monitor;
    bool ready = false;

    // Builds the whole load once. Either early return leaves `ready` false, which the benchmark
    // reports as an error instead of timing a lighter load.
    Show()
    {
        const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
        // Blocks until the 20 s test clip is written. A missing ffmpeg also gives a non-zero
        // result, as execute() returns a negative code when the program can't start.
        const int made = QProcess::execute(
                QStringLiteral("ffmpeg"),
                {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                 QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                 QStringLiteral("testsrc2=size=1920x1080:rate=30"), QStringLiteral("-t"),
                 QStringLiteral("20"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                 clip});
        if (made != 0)
            return;
        engine = std::make_unique<RevozoruvEngine>(dir.filePath(QStringLiteral("qiv.db")), nullptr);
        Screen screen;
        screen.id = QStringLiteral("aud");
        for (int i = 1; i <= 2; ++i) {
            Output output;
            output.id = QStringLiteral("audience-%1").arg(i);
            output.name = QStringLiteral("Audience %1").arg(i);
            engine->lookModel().screenModel().outputs.append(output);
            screen.outputAssignments.append({output.id, OutputGroup()});
        }
        for (int i = 1; i <= 3; ++i) {
            Output output;
            output.id = QStringLiteral("ndi-%1").arg(i);
            output.name = QStringLiteral("Feed %1").arg(i);
            output.kind = OutputKind::ndi;
            // One keyable feed: its premultiplied frames go out without a conversion.
            if (i == 3)
                output.alphaMode = AlphaMode::premultiplied;
            engine->lookModel().screenModel().outputs.append(output);
            screen.outputAssignments.append({output.id, OutputGroup()});
        }
        engine->lookModel().screenModel().screens = {screen};
        // The outputs and their screen are in the model by now, and the count is checked straight
        // after construction, with no event loop run between.
        feeds = std::make_unique<ScreenNdiOutputs>(engine.get());
        if (feeds->liveCount() != 3)
            return;
        QObject::connect(&monitor, &QTimer::timeout, [] {
            benchmark::DoNotOptimize(FrameStore::instance().frame(QStringLiteral("ndi-1")));
        });
        // The timer fires only while an event loop runs, so its reads of the store fall inside the
        // timed ticks.
        monitor.start(66);
        for (int i = 1; i <= 2; ++i) {
            auto window = std::make_unique<LiveOutputWindow>(engine.get(), nullptr,
                                                             QStringLiteral("audience-%1").arg(i));
            window->resize(1920, 1080);
            window->show();
            windows.push_back(std::move(window));
        }
        MediaDecoder::video()->bindEngine(engine.get());
        engine->presentMedia(clip, true);
        MediaDecoder::video()->player()->setLoops(QMediaPlayer::Infinite);
        // Ends at the first decoded frame or after 3 s, whichever comes first. `ready` is then
        // taken from the decoder's current frame, so a timeout without a picture leaves it false.
        QEventLoop wait;
        QTimer::singleShot(3000, &wait, &QEventLoop::quit);
        QObject::connect(MediaDecoder::video(), &MediaDecoder::frameReady, &wait,
                         &QEventLoop::quit);
        wait.exec();
        ready = !MediaDecoder::video()->currentFrame().isNull();
    }
};

// Created on first use, because its windows and timer need the QApplication from main(), and kept
// for later runs of the benchmark.
std::unique_ptr<Show> show;

void videoLiveTwoWindowsThreeNdiFeeds(benchmark::State &state)
{
    if (!show)
        show = std::make_unique<Show>();
    if (!show->ready) {
        state.SkipWithError("no video or no NDI runtime (set QIV_NDI_DLL to the fake runtime)");
        return;
    }
    qint64 frames = 0;
    QObject::connect(MediaDecoder::video(), &MediaDecoder::frameReady, [&frames] { ++frames; });
    for (auto _ : state) {
        // CPU seconds of this thread, not wall time: a tick that waits 30 ms and works 3 ms counts
        // as about 3 ms.
        const double start = test::threadCpuSeconds();
        QEventLoop tick;
        QTimer::singleShot(ScreenOutputPublisher::tickMs, &tick, &QEventLoop::quit);
        tick.exec();
        state.SetIterationTime(test::threadCpuSeconds() - start);
    }
    // A check on the load: 300 ticks of 33 ms last about 9.9 s, so a 30 fps clip should give close
    // to 297 frames. `windowsShowVideo` is 2 when both windows show the video.
    state.counters["videoFrames"] = double(frames);
    state.counters["windowsShowVideo"]
            = double(std::count_if(show->windows.begin(), show->windows.end(),
                                   [](const auto &window) { return window->isVideoShown(); }));
}
BENCHMARK(videoLiveTwoWindowsThreeNdiFeeds)
        ->UseManualTime()
        ->Iterations(300)
        ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Both variables must be set before the objects that read them exist. A value from the
    // caller's environment is kept, so the benchmark can also run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The windows must go while the QApplication still exists; left to static destruction, they
    // would outlive it.
    show.reset();
    return 0;
}
