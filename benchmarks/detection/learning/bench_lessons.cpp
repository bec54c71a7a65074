// What learning costs: the lessons a rebuild of the indexes compiles after a plan edit (2,000
// active lessons, a 30-cue plan, a 2,000-song library of 30 lines), adding a pending lesson to
// a full store with its save, one heard line's screening, rewrite and recording, and a replay
// check over 8 recorded services of 3,000 lines on one pool thread.
#include "detection/controller/detectioncontroller.h"
#include "detection/learning/heardlinescreening.h"
#include "detection/learning/lessoncompilation.h"
#include "detection/learning/songlessonrecorder.h"
#include "engine/revozoruvengine.h"
#include "support/fakeclock.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include "../madeuplyrics.h"

#include <atomic>
#include <memory>
#include <random>

using namespace qiv;
using bench::line;
using bench::vocabulary;

namespace {

constexpr int librarySongs = 2000;
constexpr int planSongs = 22;
constexpr int planOthers = 8;

// A lesson heard from one of the song's lines, one word misheard.
SongLesson lessonFor(std::mt19937 &random, const QString &key, const QString &sungLine,
                     const QDateTime &now, int n)
{
    QStringList words = sungLine.split(u' ');
    words[qsizetype(random() % words.size())] = QStringLiteral("misheard%1").arg(n % 50);
    const LessonSource sources[] = {LessonSource::operatorCorrection,
                                    LessonSource::acceptedSuggestion, LessonSource::slideCorrection,
                                    LessonSource::typedCorrection};
    return makeSongLesson(words.join(u' '), key, sources[n % 4], now.addSecs(-3600LL * (n % 900)),
                          n % 7 == 0, -1, QStringLiteral("2026-%1").arg(n % 12));
}

struct Show : bench::MadeUpShow
{
    Show()
        : MadeUpShow({librarySongs, 5, planSongs, 15, false, planOthers, 1})
    {
        now = QDateTime::currentDateTimeUtc();
        clock.setWallNow(now);
        controller = std::make_unique<DetectionController>(engine.get());
        controller->setClock(clock);
        // 2,000 active lessons of 400 songs, kept in four checks of 500.
        SongLessonStore *store = controller->songLessons();
        const QList<LibraryEntry> songs = engine->songLibrary().songs();
        for (int batch = 0; batch < 4; ++batch) {
            for (int i = 0; i < 500; ++i) {
                const int n = batch * 500 + i;
                const LibraryEntry &entry = songs.at((n * 5) % librarySongs);
                store->addPending(lessonFor(random, entry.id, entry.sections.first().lines.first(),
                                            now, n));
            }
            store->applyVerdict(true, std::nullopt, std::nullopt, now);
        }
        controller->rebuildIndexes();
        controller->ensureIndexes();
    }

    test::FakeClock clock; // the controller's, at `now`; outlives the controller
    std::unique_ptr<DetectionController> controller;
    QDateTime now;
};

Show &show()
{
    static Show s;
    return s;
}

// The first build: the lyric scorer over the plan and library with the lessons compiled.
void BM_FirstIndexBuild(benchmark::State &state)
{
    Show &s = show();
    const QList<SongLesson> active = s.controller->songLessons()->activeLessons();
    for (auto _ : state) {
        LyricScorer scorer;
        scorer.rebuild(s.engine->runningOrder().cues(), s.engine->songLibrary().songs());
        scorer.applyLessons(compileSongLessons(active, s.engine->runningOrder().cues(),
                                               s.engine->songLibrary().songs(), s.now));
        benchmark::DoNotOptimize(scorer.positiveBySong().size());
    }
}
BENCHMARK(BM_FirstIndexBuild)->Unit(benchmark::kMillisecond);

// A plan edit as the GUI thread pays for it: the rebuild's own work (the copies, migration,
// the lessons for the worker) and taking over the built indexes with their lessons; the
// worker's build runs outside the timing.
void BM_ApplyLessonsAfterPlanEdit(benchmark::State &state)
{
    Show &s = show();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Cue cue = s.engine->runningOrder().cues().at(planSongs);
        cue.title = QStringLiteral("Notice %1").arg(++n);
        s.engine->replaceCue(cue);
        QThread::msleep(300);
        s.controller->ensureIndexes();
        state.ResumeTiming();
        s.controller->rebuildIndexes();
        state.PauseTiming();
        QThread::msleep(300); // the worker's build
        state.ResumeTiming();
        s.controller->ensureIndexes();
    }
    state.counters["lessons"] = s.controller->lyricScorer().lessons().lessonCount;
}
BENCHMARK(BM_ApplyLessonsAfterPlanEdit)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same rebuild's compilation, on the index worker.
void BM_CompileLessons(benchmark::State &state)
{
    Show &s = show();
    const QList<SongLesson> active = s.controller->songLessons()->activeLessons();
    for (auto _ : state)
        benchmark::DoNotOptimize(
                compileSongLessons(active, s.engine->runningOrder().cues(), s.engine->songLibrary().songs(), s.now)
                        .lessonCount);
}
BENCHMARK(BM_CompileLessons)->Unit(benchmark::kMillisecond);

// addPending on a full store (2,000 active, 500 pending, 5 snapshots) with its save.
void BM_AddPendingFullStore(benchmark::State &state)
{
    QTemporaryDir dir(QStringLiteral("/dev/shm/qiv-bench-XXXXXX"));
    SongLessonStore store(dir.path());
    std::mt19937 random(3);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    int n = 0;
    auto add500 = [&] {
        for (int i = 0; i < 500; ++i, ++n)
            store.addPending(lessonFor(random, QStringLiteral("song%1").arg(n % 300),
                                       QStringLiteral("one two three four five six"), now, n));
    };
    for (int batch = 0; batch < 5; ++batch) {
        add500();
        store.applyVerdict(true, std::nullopt, std::nullopt, now);
    }
    add500();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.addPending(lessonFor(
                random, QStringLiteral("song1"), QStringLiteral("one two three four five six"),
                now, ++n)));
    state.counters["active"] = double(store.activeLessons().size());
    state.counters["pending"] = double(store.pendingLessons().size());
    state.counters["snapshots"] = double(store.snapshots().size());
}
BENCHMARK(BM_AddPendingFullStore)->Unit(benchmark::kMillisecond);

// One heard line on the GUI thread: screening, the sounds-like rules and the recorder.
void BM_HeardLine(benchmark::State &state)
{
    Show &s = show();
    const SoundsLikeRules &rules = s.controller->soundsLike();
    SongLessonRecorder &recorder = s.controller->lessonRecorder();
    std::mt19937 random(5);
    QStringList lines;
    for (int i = 0; i < 64; ++i)
        lines.append(line(random, s.words, 8));
    int i = 0;
    for (auto _ : state) {
        const QString &heard = lines.at(++i % lines.size());
        s.now = s.now.addSecs(3);
        s.clock.setWallNow(s.now);
        if (isNoiseLine(heard, 4, false))
            continue;
        const QString rewritten = rules.apply(cleanHeardLine(heard));
        recorder.noteHeard(rewritten, s.now);
        benchmark::DoNotOptimize(rewritten.size());
    }
}
BENCHMARK(BM_HeardLine)->Unit(benchmark::kMicrosecond);

QList<ServiceReplay> recordedServices()
{
    Show &s = show();
    std::mt19937 random(9);
    const QList<LibraryEntry> songs = s.engine->songLibrary().songs();
    QList<ServiceReplay> services;
    for (int d = 0; d < 8; ++d) {
        ServiceReplay service;
        service.serviceID = QStringLiteral("2026-03-%1").arg(d + 1, 2, 10, QLatin1Char('0'));
        QDateTime t = s.now.addDays(d - 10);
        for (int part = 0; part < 30; ++part) {
            const LibraryEntry &entry = songs.at(int(random() % songs.size()));
            service.setlist.append(entry.id);
            service.outcomes.append({t, entry.id, part % 5 == 4});
            for (int l = 0; l < 100; ++l) {
                const SongSection &section = entry.sections.at(l / 5 % entry.sections.size());
                service.lines.append({t, section.lines.at(l % section.lines.size())});
                t = t.addSecs(4);
            }
        }
        services.append(service);
    }
    return services;
}

// The replay check of one stop on one pool thread; meanwhile the GUI thread's line handling
// is timed as above (counter "lineUs").
void BM_ReplayCheck(benchmark::State &state)
{
    Show &s = show();
    const QList<ServiceReplay> services = recordedServices();
    auto store = std::make_shared<SongLessonStore>(QString());
    const QList<SongLesson> active = s.controller->songLessons()->activeLessons();
    std::mt19937 random(13);
    double lineUs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store->reset(s.now);
        for (int i = 0; i < 40; ++i) {
            const LibraryEntry &entry = s.engine->songLibrary().songs().at(i * 7);
            store->addPending(lessonFor(random, entry.id, entry.sections.first().lines.first(),
                                        s.now, i));
        }
        state.ResumeTiming();
        std::atomic<bool> done{false};
        QThreadPool pool;
        pool.setMaxThreadCount(1);
        pool.start([&] {
            runLessonReplayCheck(*store, services, s.engine->runningOrder().cues(),
                                 s.engine->songLibrary().songs(), LyricScorerSettings(), s.now);
            done = true;
        });
        // The GUI thread goes on with heard lines while the check runs.
        SongLessonRecorder recorder(store.get(), nullptr);
        QElapsedTimer timer;
        int lines = 0;
        timer.start();
        while (!done.load()) {
            const QString heard = services.first().lines.at(lines % 3000).text;
            recorder.noteHeard(s.controller->soundsLike().apply(cleanHeardLine(heard)), s.now);
            ++lines;
            if (lines % 1000 == 0)
                QThread::msleep(1);
        }
        lineUs = lines ? double(timer.nsecsElapsed()) / 1000.0 / lines : 0;
        pool.waitForDone();
    }
    state.counters["lineUs"] = lineUs;
    state.counters["activeLessons"] = double(active.size());
}
BENCHMARK(BM_ReplayCheck)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QIV-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_detection_learning_lessons"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
