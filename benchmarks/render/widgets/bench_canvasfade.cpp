// The program tile's cross-fade as the GUI thread pays for it: a 379 x 213 canvas with deferred
// pictures and its outline, in a window, fading over 180 ms on the wall clock between two slides
// of one theme painted ahead, until its fade timer stops and the end is painted. CPU time is the
// GUI thread's (the fade thread's blends are not in it); "paints" counts the canvas's paint
// events a fade. Offscreen unless QT_QPA_PLATFORM says otherwise: with xcb on an X server the
// frames reach the window system through its shared-memory put, as in the program.

#include "engine/revozoruvengine.h"
#include "render/widgets/slidecanvaswidget.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <functional>

using namespace qiv;

namespace {

struct PaintCount : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void waitFor(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void BM_TileCrossFade(benchmark::State &state)
{
    QWidget window;
    window.resize(600, 400);
    SlideCanvasWidget canvas(&window);
    canvas.setGeometry(10, 10, 379, 213);
    canvas.setOutlined(true);
    canvas.setAnimated(true);
    canvas.setDeferredPictures(true);
    canvas.setTheme(ThemeModel::builtinThemes().at(0));
    const QList<Slide> slides{
            Slide::fromLines({QStringLiteral("Amazing grace, how sweet the sound"),
                              QStringLiteral("That saved a wretch like me")},
                             QStringLiteral("Verse 1")),
            Slide::fromLines({QStringLiteral("I once was lost, but now am found"),
                              QStringLiteral("Was blind, but now I see")},
                             QStringLiteral("Verse 1"))};
    canvas.setSlide(slides.at(0));
    window.show();
    waitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); });
    waitFor([&] { return !canvas.isWaitingForPicture(); });
    auto *timer = static_cast<QTimer *>(nullptr);
    PaintCount count;
    canvas.installEventFilter(&count);
    int shown = 0;
    const auto fade = [&] {
        shown = 1 - shown;
        canvas.startCrossFade(QDateTime::currentMSecsSinceEpoch(), 180);
        canvas.setSlide(slides.at(shown));
        canvas.prefetch({slides.at(1 - shown)});
        if (!timer)
            timer = canvas.findChild<QTimer *>(QStringLiteral("fadeTimer"));
        // Woken by the fade's own ticks only.
        while (timer && timer->isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The end's paint.
        QCoreApplication::processEvents();
    };
    // Both pictures painted ahead and composed at the tile's size.
    for (int i = 0; i < 4; ++i)
        fade();
    count.paints = 0;
    for (auto _ : state)
        fade();
    state.counters["paints"]
            = benchmark::Counter(count.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TileCrossFade)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
