// Reading the live slide and stepping through a running order.

#include "engine/revozoruvengine.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qiv;

namespace {

// Builds a song of two-line slides, with labels that count from zero like the slide index: slide
// 150 is Verse 150.
Cue textCue(int slides)
{
    Cue cue;
    cue.kind = CueKind::song;
    cue.title = QStringLiteral("Song");
    for (int i = 0; i < slides; ++i)
        cue.slides.append(Slide::fromLines(
                {QStringLiteral("Line one of slide %1").arg(i), QStringLiteral("Line two")},
                QStringLiteral("Verse %1").arg(i)));
    return cue;
}

// An engine on a temporary library whose running order is cues.
struct Bench
{
    // The cues reach the engine through the database: the store writes them and is destroyed at
    // the end of the inner block, and only then does the engine open the same file. The engine
    // thus starts with the running order as loaded, not as built in memory.
    explicit Bench(const QList<Cue> &cues)
    {
        const QString path = dir.filePath(QStringLiteral("qiv.db"));
        {
            Store store(path, BackupPolicy(path, 10, 14, 524288000));
            store.open();
            store.saveRunningOrder(cues);
        }
        engine = std::make_unique<RevozoruvEngine>(path, nullptr);
    }

    // Declared before the engine, so it is destroyed after it and the database file stays in place
    // while the engine is open.
    QTemporaryDir dir;
    // Held by pointer because it cannot be built in the initializer list: the store has to finish
    // with the file first.
    std::unique_ptr<RevozoruvEngine> engine;
};

// Reads a slide from the middle of a 300-slide cue; the next benchmark reads the last one, index
// 299. A cost that grows with the position or the size of the cue would show in them.
void BM_LiveSlide300(benchmark::State &state)
{
    Bench bench({textCue(300)});
    bench.engine->live().goLive(0, 150);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.engine->live().liveSlide());
}
BENCHMARK(BM_LiveSlide300)->Unit(benchmark::kMicrosecond);

void BM_DisplayedSlide300(benchmark::State &state)
{
    Bench bench({textCue(300)});
    bench.engine->live().goLive(0, 299);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.engine->live().displayedSlide());
}
BENCHMARK(BM_DisplayedSlide300)->Unit(benchmark::kMicrosecond);

void BM_Next100Cues(benchmark::State &state)
{
    QList<Cue> cues;
    for (int i = 0; i < 100; ++i)
        cues.append(textCue(8));
    Bench bench(cues);
    RevozoruvEngine *engine = bench.engine.get();
    int heard = 0;
    // Stands in for an output that fetches the slide on each change. The signal is delivered
    // directly in this thread, so the fetch is part of the time of next().
    QObject::connect(&engine->live(), &LiveModel::liveChanged, engine, [&] {
        benchmark::DoNotOptimize(engine->live().displayedSlide());
        ++heard;
    });
    QObject::connect(engine, &RevozoruvEngine::timersChanged, engine, [&] { ++heard; });
    engine->live().goLive(0, 0);
    for (auto _ : state) {
        // 100 cues of 8 slides end at cue 99, slide 7. From there the position is set back to the
        // start with the clock paused, so that each timed next() has a slide to go to.
        if (engine->live().cueIndex() == 99 && engine->live().slideIndex() == 7) {
            state.PauseTiming();
            engine->live().goLive(0, 0);
            state.ResumeTiming();
        }
        engine->live().next();
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_Next100Cues)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the first lookup of a standard path. A QCoreApplication is enough here,
    // as no widget is created.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
