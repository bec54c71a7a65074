// The All Screens window with six tiles over a live lyric slide and a playing 1080p30 video:
// the GUI thread's CPU time per 66 ms tick of the event loop (every monitor renders its output
// once per tick). The goal is under 33 ms a tick.

#include "audio/mediadecoder.h"
#include "engine/revozoruvengine.h"
#include "outputs/allscreenswindow.h"
#include "support/threadcpu.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace qiv;

namespace {

// Sets up everything the tiles need in its constructor. If a step fails, ready stays false, and
// after a failed encode engine and window are still null, so ready must be checked before anything
// else is used.
struct Show
{
    // Declared before the engine and so destroyed after it; the engine's database file lives in
    // this directory.
    QTemporaryDir dir;
    std::unique_ptr<RevozoruvEngine> engine;
    AllScreensWindow *window = nullptr;
    bool ready = false;

    Show()
    {
        const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
        // Blocks until ffmpeg has finished. A failed start or a crash also gives a non-zero
        // result, so a machine without ffmpeg ends up here too.
        if (QProcess::execute(QStringLiteral("ffmpeg"),
                              {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                               "testsrc2=size=1920x1080:rate=30", "-t", "20", "-pix_fmt",
                               "yuv420p", clip})
            != 0)
            return;
        engine = std::make_unique<RevozoruvEngine>(dir.filePath(QStringLiteral("qiv.db")), nullptr);
        Screen audience;
        audience.id = QStringLiteral("aud");
        audience.name = QStringLiteral("Main");
        Screen stage;
        stage.id = QStringLiteral("stage");
        stage.name = QStringLiteral("Stage");
        stage.role = ScreenRole::stage;
        // Outputs 1, 3 and 5 are HDMI and 2, 4 and 6 are NDI. The first four go to the audience
        // screen, the last two to the stage screen.
        for (int i = 1; i <= 6; ++i) {
            Output output;
            output.id = QStringLiteral("out-%1").arg(i);
            output.name = QStringLiteral("Output %1").arg(i);
            output.kind = i % 2 ? OutputKind::hdmi : OutputKind::ndi;
            engine->lookModel().screenModel().outputs.append(output);
            (i <= 4 ? audience : stage).outputAssignments.append({output.id, OutputGroup()});
        }
        // Stores copies of the two screens, so this has to follow the loop that fills their output
        // assignments.
        engine->lookModel().screenModel().screens = {audience, stage};
        Cue song;
        song.title = QStringLiteral("Amazing Grace");
        song.kind = CueKind::song;
        Slide slide;
        slide.lines = {QStringLiteral("Amazing grace, how sweet the sound"),
                       QStringLiteral("That saved a wretch like me")};
        song.slides = {slide, slide};
        engine->runningOrder().append(song);
        // Goes live with the first slide of the first cue, which is why the song has to be in the
        // running order already.
        engine->live().goLive(0, 0);
        MediaDecoder::video()->bindEngine(engine.get());
        MediaDecoder::background()->bindEngine(engine.get());
        engine->presentMedia(clip, true);
        // The clip lasts 20 s; looping keeps it playing however long set-up and measuring take.
        MediaDecoder::video()->player()->setLoops(QMediaPlayer::Infinite);
        window = AllScreensWindow::open(engine.get(), nullptr);
        QEventLoop wait;
        // Waits for the first frame, but for 3 s at most. Whichever comes first ends the loop, and
        // the check for a null frame below tells a timeout from success.
        QTimer::singleShot(3000, &wait, &QEventLoop::quit);
        QObject::connect(MediaDecoder::video(), &MediaDecoder::frameReady, &wait,
                         &QEventLoop::quit);
        wait.exec();
        ready = window->tiles().size() == 6 && !MediaDecoder::video()->currentFrame().isNull();
    }
};

// Global so that main() can destroy it while the application object still exists; widgets must not
// outlive QApplication.
std::unique_ptr<Show> show;

void sixTilesOverLiveVideo(benchmark::State &state)
{
    // Built once, on the first entry, and kept for later ones, so encoding and start-up stay out
    // of the measured ticks.
    if (!show)
        show = std::make_unique<Show>();
    if (!show->ready) {
        state.SkipWithError("no video");
        return;
    }
    for (auto _ : state) {
        // The reading is CPU time, not elapsed time: a tick that lasts 66 ms but keeps the thread
        // busy for 20 ms reports 20 ms. At 30 frames a second about two video frames fall into
        // each tick.
        const double start = test::threadCpuSeconds();
        QEventLoop tick;
        QTimer::singleShot(66, &tick, &QEventLoop::quit);
        tick.exec();
        state.SetIterationTime(test::threadCpuSeconds() - start);
    }
}
BENCHMARK(sixTilesOverLiveVideo)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Only fills in a default, so the benchmark can also be run on a real display by setting the
    // variable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // Sends QStandardPaths to its separate test locations, away from the user's own data. It has
    // to precede the creation of the engine.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    show.reset();
    return 0;
}
