// Planning a shared library cycle on the GUI thread over a large church library:
// 5,000 songs of 30 lines, 20 themes and 50 services of 20 cues, against a full
// change list that names every item. The first survey packs every theme; later
// surveys in which nothing changed reuse the theme hashes.

#include "sharedlibrary/sharedlibrarysync.h"
#include "engine/revozoruvengine.h"
#include "model/libraryentry.h"
#include "model/servicetemplate.h"
#include "model/theme.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qiv;

namespace {

struct Library
{
    QTemporaryDir dir;
    std::unique_ptr<RevozoruvEngine> engine;
    std::unique_ptr<SharedLibrarySync> sync;
    QMap<QString, SharedLibrarySync::RemoteItem> remote;

    Library()
    {
        QStandardPaths::setTestModeEnabled(true);
        engine = std::make_unique<RevozoruvEngine>(dir.filePath(QStringLiteral("qiv.db")), nullptr);
        engine->songLibrary().setBatchOpen(true);
        QStringList ids;
        for (int s = 0; s < 5000; ++s) {
            LibraryEntry entry;
            entry.title = QStringLiteral("Song %1").arg(s);
            for (int part = 0; part < 6; ++part) {
                SongSection section;
                section.label = part == 5 ? QStringLiteral("Chorus")
                                          : QStringLiteral("Verse %1").arg(part + 1);
                for (int line = 0; line < 5; ++line)
                    section.lines.append(QStringLiteral("Line %1 of part %2 in song %3")
                                                 .arg(line)
                                                 .arg(part)
                                                 .arg(s));
                entry.sections.append(section);
            }
            engine->storeSong(entry);
            ids.append(entry.id);
        }
        for (int t = 0; t < 20; ++t) {
            Theme theme;
            theme.name = QStringLiteral("Theme %1").arg(t);
            engine->themeModel().upsert(theme);
        }
        for (int v = 0; v < 50; ++v) {
            ServiceTemplate service;
            service.name = QStringLiteral("Service %1").arg(v);
            for (int c = 0; c < 20; ++c)
                service.cueIDs.append(ids[(v * 97 + c * 13) % ids.size()]);
            engine->runningOrder().saveServiceTemplate(service);
        }
        engine->songLibrary().setBatchOpen(false);
        sync = std::make_unique<SharedLibrarySync>(engine.get(), nullptr);
        sync->setStatePath(dir.filePath(QStringLiteral("shared-library.json")));
        // Every item is on the server at version 1, as after a first exchange.
        for (const auto &item : sync->listLocalItems()) {
            SharedLibrarySync::RemoteItem entry;
            entry.exists = true;
            entry.version = 1;
            entry.hash = item.hash;
            remote.insert(SharedLibrarySync::itemKey(item.kind, item.syncId), entry);
        }
    }
};

Library &library()
{
    static Library instance;
    return instance;
}

void planFirstSurvey(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // A new sync object: no theme hash cache, no baseline.
        Library &lib = library();
        lib.sync = std::make_unique<SharedLibrarySync>(lib.engine.get(), nullptr);
        lib.sync->setStatePath(lib.dir.filePath(QStringLiteral("none.json")));
        state.ResumeTiming();
        lib.sync->planWork(lib.remote, true);
        benchmark::DoNotOptimize(lib.sync->workList().size());
    }
}
BENCHMARK(planFirstSurvey)->Unit(benchmark::kMillisecond)->Iterations(3);

void planNothingChanged(benchmark::State &state)
{
    Library &lib = library();
    lib.sync->planWork(lib.remote, true); // warms the theme hash cache
    for (auto _ : state) {
        lib.sync->planWork(lib.remote, false);
        benchmark::DoNotOptimize(lib.sync->workList().size());
    }
}
BENCHMARK(planNothingChanged)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
