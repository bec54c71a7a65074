// The Bible library over the full King James Version (31,102 verses):
// constructing a service with it current (goal: under 100 ms), searching
// every verse for a common word (goal: under 16 ms), and what the process keeps
// of a second translation read in while the service runs (goal: its verses,
// about 12 MiB for the World English Bible).

#include "bible/bibleservice.h"
#include "support/biblefolders.h"
#include "support/convertedbible.h"
#include "support/residentmemory.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace qiv;

namespace {

void constructWithFullKjv(benchmark::State &state)
{
    for (auto _ : state) {
        BibleService bible;
        benchmark::DoNotOptimize(bible.verseTexts);
        if (bible.verseTexts.value(QStringLiteral("kjv")).size() != 31102)
            state.SkipWithError("the King James Version did not load");
    }
}
BENCHMARK(constructWithFullKjv)->Unit(benchmark::kMillisecond);

void searchCommonWord(benchmark::State &state, const char *word)
{
    const BibleService bible;
    const QString text = QString::fromLatin1(word);
    qsizetype hits = 0;
    for (auto _ : state) {
        const QList<BibleSearchHit> found = bible.search(text, 200);
        hits = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["hits"] = double(hits);
    state.counters["matching"] = double(bible.search(text, 1000000).size());
}
// The first search of a service also lays the texts out for searching.
void firstSearch(benchmark::State &state)
{
    const BibleService loaded;
    for (auto _ : state) {
        state.PauseTiming();
        const BibleService fresh = loaded; // shares the texts, not yet searched
        state.ResumeTiming();
        benchmark::DoNotOptimize(fresh.search(QStringLiteral("love"), 200));
    }
}
BENCHMARK(firstSearch)->Unit(benchmark::kMillisecond);

// A verse heard in another translation's words reads that translation in. The document parsed
// from its file is several times the file and is freed among the verses kept; a search first
// leaves the heap as a running program has it, not fresh.
void secondTranslationResident(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BibleService bible;
        benchmark::DoNotOptimize(bible.search(QStringLiteral("love"), 200));
        const qint64 before = test::residentBytes();
        state.ResumeTiming();
        const bool loaded = bible.ensureLoaded(QStringLiteral("web"));
        state.PauseTiming();
        if (!loaded) {
            state.SkipWithError("the World English Bible did not load");
            return;
        }
        const qint64 after = test::residentBytes();
        state.counters["verses"] = double(bible.verseTexts.value(QStringLiteral("web")).size());
        state.counters["rssGrowthMiB"] = double(after - before) / (1024.0 * 1024.0);
        state.ResumeTiming();
    }
}
BENCHMARK(secondTranslationResident)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_CAPTURE(searchCommonWord, love, "love")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchCommonWord, LORD, "LORD")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchCommonWord, the, "the")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qiv::test::prepareBibleTestProcess();
    QCoreApplication app(argc, argv);
    qiv::test::nameBibleTestApplication();
    if (!qEnvironmentVariableIsSet("QIV_TEST_SOURCE_DIR"))
        qputenv("QIV_TEST_SOURCE_DIR", QIV_SOURCE_DIR);

    qiv::test::BibleFolders folders;
    QString error;
    const QString kjv = qiv::test::fullKjvPath(&error);
    if (kjv.isEmpty()) {
        std::fprintf(stderr, "bench_bible_service: no King James Version: %s\n", qPrintable(error));
        return 1;
    }
    if (!QFile::link(kjv, folders.dataBibles() + QStringLiteral("/kjv.json"))) {
        std::fprintf(stderr, "bench_bible_service: can't link %s\n", qPrintable(kjv));
        return 1;
    }
    const QString web = qiv::test::convertedBiblePath(QStringLiteral("web"), &error);
    if (web.isEmpty() || !QFile::link(web, folders.dataBibles() + QStringLiteral("/web.json"))) {
        std::fprintf(stderr, "bench_bible_service: no World English Bible: %s\n",
                     qPrintable(error));
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
