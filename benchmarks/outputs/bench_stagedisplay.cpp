// The stage display on the GUI thread over a live song in the built-in layout: what its clock's
// tick reads from the show each second (`captureScene` and the scene's signature), and what a
// step costs the window itself (the engine's step with the window's slots, its worker frame
// landing and the repaint of what changed).

#include "engine/revozoruvengine.h"
#include "outputs/stagedisplaywindow.h"
#include "support/threadcpu.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace qiv;

namespace {

struct Show
{
    QTemporaryDir dir;
    std::unique_ptr<RevozoruvEngine> engine;
    std::unique_ptr<StageDisplayWindow> window;

    Show()
    {
        engine = std::make_unique<RevozoruvEngine>(dir.filePath(QStringLiteral("qiv.db")), nullptr);
        for (const QString &title :
             {QStringLiteral("Amazing Grace"), QStringLiteral("It Is Well")}) {
            Cue song;
            song.title = title;
            song.kind = CueKind::song;
            for (int i = 0; i < 8; ++i) {
                Slide slide;
                slide.lines = {QStringLiteral("%1, verse line %2 of the song").arg(title).arg(i),
                               QStringLiteral("and the second line that follows it %1").arg(i)};
                song.slides.append(slide);
            }
            engine->runningOrder().append(song);
        }
        engine->live().goLive(0, 0);
        window = std::make_unique<StageDisplayWindow>(engine.get());
        window->resize(1920, 1080);
        window->show();
        if (!QTest::qWaitFor([this] { return !window->isWaitingForFrame(); }, 5000))
            qWarning("the first stage frame did not come");
        QTest::qWait(200);
    }
};

std::unique_ptr<Show> show;

Show &theShow()
{
    if (!show)
        show = std::make_unique<Show>();
    return *show;
}

void clockTickCapture(benchmark::State &state)
{
    Show &s = theShow();
    for (auto _ : state) {
        const StageScene scene = s.window->captureScene(s.window->rect());
        benchmark::DoNotOptimize(scene.signature());
    }
}
BENCHMARK(clockTickCapture)->Unit(benchmark::kMicrosecond);

// The GUI thread's CPU from the step to the worker frame on screen.
void stepToFrame(benchmark::State &state)
{
    Show &s = theShow();
    int slide = 0;
    for (auto _ : state) {
        slide = (slide + 1) % 8;
        const double start = test::threadCpuSeconds();
        s.engine->live().goLive(0, slide);
        if (!QTest::qWaitFor([&s] { return !s.window->isWaitingForFrame(); }, 5000))
            state.SkipWithError("no stage frame");
        QCoreApplication::processEvents();
        state.SetIterationTime(test::threadCpuSeconds() - start);
    }
}
BENCHMARK(stepToFrame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    show.reset();
    return 0;
}
