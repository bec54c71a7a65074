/*
 * Compares asking for an icon already in the cache with rendering one at a new size. Each
 * benchmark steers the cache through the arguments it passes to iconPixmap.
 */
#include "ui/icons.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

// A cached icon must cost a lookup, not a rendering: pills re-tint their
// glyphs on every refresh.
static void iconCacheHit(benchmark::State &state)
{
    const QString name = QStringLiteral("plus");
    const QColor colour(255, 255, 255, 217);
    // Fills the cache, so the loop sees hits only.
    qiv::iconPixmap(name, colour, 11);
    for (auto _ : state)
        benchmark::DoNotOptimize(qiv::iconPixmap(name, colour, 11));
}
BENCHMARK(iconCacheHit);

static void iconFirstRendering(benchmark::State &state)
{
    // Incremented before each call, giving sizes 9 to 208 over 200 iterations, none repeated.
    int size = 8;
    for (auto _ : state)
        benchmark::DoNotOptimize(
                qiv::iconPixmap(QStringLiteral("speaker.wave.2"), Qt::white, ++size));
}
BENCHMARK(iconFirstRendering)->Iterations(200);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
