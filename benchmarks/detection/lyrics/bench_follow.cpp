// What one heard line costs the GUI thread: the lyric follow against a 30-cue plan of about
// 400 slides, and the song decision's ranking over a 5,000-song library; and what a rebuild
// of the lyric indexes costs over that library, warm (songs unchanged) and cold.
//
// BM_FirstLineCold: the first line heard while nothing is indexed yet, as just after listening
// starts.
//
// BM_LyricIndexSize: a cold build of the lyric scorer's index over 5,000 and 20,000 library
// songs of 24 lines, its time, the heap it keeps (index_MB) and that against the UTF-8 size of
// the lyrics it indexes (text_MB, per_text_x). Aim: a small multiple of the text.
#include "detection/controller/detectioncontroller.h"
#include "detection/lyrics/lyricscorer.h"
#include "detection/lyrics/wordindex.h"
#include "engine/revozoruvengine.h"
#include "support/fakeclock.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "../madeuplyrics.h"

#include <malloc.h>

#include <memory>
#include <random>

using namespace qiv;
using bench::line;
using bench::vocabulary;

namespace {

constexpr int librarySongs = 5000;
constexpr int planSongs = 22;
constexpr int planOthers = 8;

// A temporary home, an engine with the library and the plan, and a controller on it.
struct Show : bench::MadeUpShow
{
    Show()
        : MadeUpShow({librarySongs, 4, planSongs, 16, true, planOthers, 6})
    {
        controller = std::make_unique<DetectionController>(engine.get());
        // Lines come a few seconds apart in a service, so the histories stay as short as
        // they would be there.
        clock.setWallNow(QDateTime::currentDateTimeUtc());
        controller->setClock(clock);
    }

    void nextLine() { clock.setWallNow(clock.wallNow().addSecs(3)); }

    test::FakeClock clock; // outlives the controller
    std::unique_ptr<DetectionController> controller;
};

Show &show()
{
    static Show s;
    return s;
}

int plannedSlides()
{
    int n = 0;
    for (const Cue &cue : show().engine->runningOrder().cues())
        n += int(cue.slides.size());
    return n;
}

// One heard line through ingestFrom: the live song's slides are sung in turn.
void BM_IngestLine(benchmark::State &state)
{
    Show &s = show();
    const Cue &live = s.engine->runningOrder().cues().at(3);
    s.engine->live().goLive(3, 0);
    int slide = 0;
    for (auto _ : state) {
        slide = (slide + 1) % int(live.slides.size());
        if (slide == 0)
            s.engine->live().goLive(3, 0);
        s.nextLine();
        s.controller->ingest(live.slides.at(slide).lines.first());
    }
    state.counters["slides"] = plannedSlides();
}
BENCHMARK(BM_IngestLine)->Unit(benchmark::kMillisecond);

// The first line heard by a controller that has indexed nothing yet, as right after listening
// starts: the indexes are built for it (against BM_IngestLine, a line once they are built).
void BM_FirstLineCold(benchmark::State &state)
{
    Show &s = show();
    const Cue &live = s.engine->runningOrder().cues().at(3);
    for (auto _ : state) {
        state.PauseTiming();
        s.engine->live().goLive(3, 0);
        auto controller = std::make_unique<DetectionController>(s.engine.get());
        controller->setClock(s.clock);
        s.nextLine();
        state.ResumeTiming();
        controller->ingest(live.slides.at(1).lines.first());
        state.PauseTiming();
        if (s.engine->live().slideIndex() != 1)
            state.SkipWithError("the first line was not followed");
        controller.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstLineCold)->Iterations(3)->Unit(benchmark::kMillisecond);

// The same lines in hold mode: everything but the engine's move.
void BM_IngestLineHold(benchmark::State &state)
{
    Show &s = show();
    s.controller->setFollowMode(follow::hold);
    const Cue &live = s.engine->runningOrder().cues().at(3);
    s.engine->live().goLive(3, 0);
    int slide = 0;
    for (auto _ : state) {
        slide = (slide + 1) % int(live.slides.size());
        s.nextLine();
        s.controller->ingest(live.slides.at(slide).lines.first());
    }
    s.controller->setFollowMode(follow::follow);
}
BENCHMARK(BM_IngestLineHold)->Unit(benchmark::kMillisecond);

// The lyric follow's own queries of one line: the live song's best line, its near matches
// and the non-song cues of the plan.
void BM_LyricMatch(benchmark::State &state)
{
    Show &s = show();
    WordIndex index;
    index.build(s.engine->runningOrder().cues(), {});
    const Cue &live = s.engine->runningOrder().cues().at(3);
    int slide = 0;
    for (auto _ : state) {
        slide = (slide + 1) % int(live.slides.size());
        const QString &heard = live.slides.at(slide).lines.first();
        benchmark::DoNotOptimize(index.bestCandidate(heard, 3).score);
        benchmark::DoNotOptimize(index.nearBestLines(heard, 0.08, 3).size());
        benchmark::DoNotOptimize(index.best(heard, -1, true).score);
    }
}
BENCHMARK(BM_LyricMatch)->Unit(benchmark::kMillisecond);

// The scripture share of ingestFrom: the same lines through hearScripture alone.
void BM_HearScripture(benchmark::State &state)
{
    Show &s = show();
    const Cue &live = s.engine->runningOrder().cues().at(3);
    int slide = 0;
    for (auto _ : state) {
        slide = (slide + 1) % int(live.slides.size());
        s.nextLine();
        benchmark::DoNotOptimize(s.controller->hearScripture(live.slides.at(slide).lines.first()));
    }
}
BENCHMARK(BM_HearScripture)->Unit(benchmark::kMillisecond);

// The song decision of one heard line: a line into the history, then the ranking of every
// indexed song (the plan's and the library's).
void BM_PlaceInSong(benchmark::State &state)
{
    Show &s = show();
    LyricScorer scorer;
    scorer.rebuild(s.engine->runningOrder().presentation(), s.engine->songLibrary().songs());
    const Cue &live = s.engine->runningOrder().cues().at(3);
    QDateTime t = QDateTime::currentDateTimeUtc();
    int slide = 0;
    for (auto _ : state) {
        slide = (slide + 1) % int(live.slides.size());
        t = t.addSecs(3);
        scorer.hear(live.slides.at(slide).lines.first(), t);
        benchmark::DoNotOptimize(scorer.placeInSong(3, t, 0, -1).topScore);
    }
    state.counters["songs"] = double(scorer.indexedSongs().size());
}
BENCHMARK(BM_PlaceInSong)->Unit(benchmark::kMillisecond);

// What every plan or library change costs: the lyric scorer and the sounds-like rules.
void BM_RebuildIndexes(benchmark::State &state)
{
    Show &s = show();
    for (auto _ : state)
        s.controller->rebuildIndexes();
}
BENCHMARK(BM_RebuildIndexes)->Unit(benchmark::kMillisecond);

void BM_ScorerRebuildWarm(benchmark::State &state)
{
    Show &s = show();
    LyricScorer scorer;
    scorer.rebuild(s.engine->runningOrder().presentation(), s.engine->songLibrary().songs());
    for (auto _ : state)
        scorer.rebuild(s.engine->runningOrder().presentation(), s.engine->songLibrary().songs());
}
BENCHMARK(BM_ScorerRebuildWarm)->Unit(benchmark::kMillisecond);

// A lyric edit of one library song: that song is read again and the library share of the
// index is rebuilt.
void BM_ScorerRebuildAfterSongEdit(benchmark::State &state)
{
    Show &s = show();
    QList<LibraryEntry> library = s.engine->songLibrary().songs();
    LyricScorer scorer;
    scorer.rebuild(s.engine->runningOrder().presentation(), library);
    int n = 0;
    for (auto _ : state) {
        library[100].sections[0].lines[0] = QStringLiteral("edited line %1").arg(++n);
        scorer.rebuild(s.engine->runningOrder().presentation(), library);
    }
}
BENCHMARK(BM_ScorerRebuildAfterSongEdit)->Unit(benchmark::kMillisecond);

void BM_ScorerRebuildCold(benchmark::State &state)
{
    Show &s = show();
    for (auto _ : state) {
        LyricScorer scorer;
        scorer.rebuild(s.engine->runningOrder().presentation(), s.engine->songLibrary().songs());
    }
}
BENCHMARK(BM_ScorerRebuildCold)->Unit(benchmark::kMillisecond);

double heapMegabytes()
{
    malloc_trim(0);
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

void BM_LyricIndexSize(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QStringList words = vocabulary();
    std::mt19937 random(11);
    QList<LibraryEntry> library;
    qint64 textBytes = 0;
    for (int n = 0; n < count; ++n) {
        LibraryEntry song = bench::librarySong(random, words, n, 4);
        song.id = QStringLiteral("song-%1").arg(n);
        for (const SongSection &section : std::as_const(song.sections)) {
            for (const QString &text : section.lines)
                textBytes += text.toUtf8().size() + 1;
        }
        library.append(std::move(song));
    }
    double kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = heapMegabytes();
        auto scorer = std::make_unique<LyricScorer>();
        state.ResumeTiming();
        scorer->rebuild(QList<Cue>(), library);
        state.PauseTiming();
        kept = std::max(kept, heapMegabytes() - before);
        scorer.reset();
        state.ResumeTiming();
    }
    const double text = double(textBytes) / (1024.0 * 1024.0);
    state.counters["index_MB"] = kept;
    state.counters["text_MB"] = text;
    state.counters["per_text_x"] = kept / text;
}
BENCHMARK(BM_LyricIndexSize)->Arg(5000)->Arg(20000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
