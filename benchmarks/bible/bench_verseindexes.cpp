// The two verse indexes over the full King James Version (31,102 verses): building each
// (goal: under 150 ms, they are built when listening starts), a heard line of 20 words against
// each (goal: under 5 ms), and the memory of the verbatim index over three translations.

#include "bible/bibleservice.h"
#include "bible/verbatimverseindex.h"
#include "bible/versetextindex.h"
#include "support/biblefolders.h"
#include "support/convertedbible.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

using namespace qiv;

namespace {

// Twenty words, read from John 3:16 with a slip or two.
const char kHeard[] = "for god so loved the world that he gave his only begotten son that "
                      "whosoever believeth in him should not perish";

// The service is loaded before the loop, so only the building of the index is timed. Each pass
// starts from an empty index.
void buildTextIndex(benchmark::State &state)
{
    BibleService bible;
    for (auto _ : state) {
        VerseTextIndex index;
        index.build(bible);
        benchmark::DoNotOptimize(index.terms);
        // The counters are overwritten in each pass. As the input is the same each time, the last
        // values stand for all passes.
        state.counters["verses"] = double(index.verses.size());
        state.counters["terms"] = double(index.terms.size());
    }
}
BENCHMARK(buildTextIndex)->Unit(benchmark::kMillisecond);

void buildVerbatimIndex(benchmark::State &state)
{
    const BibleService bible;
    // The verses are fetched before the loop, so the time covers the builder alone, from adding
    // them to finishing the index.
    const QList<Verse> verses = bible.allVerses(QStringLiteral("kjv"));
    for (auto _ : state) {
        VerbatimVerseIndexBuilder builder;
        builder.addVerses(QString(), verses, true);
        const VerbatimVerseIndex index = builder.finish();
        benchmark::DoNotOptimize(index.runs);
        state.counters["runs"] = double(index.runs.size());
    }
}
BENCHMARK(buildVerbatimIndex)->Unit(benchmark::kMillisecond);

void searchTextIndex(benchmark::State &state)
{
    BibleService bible;
    VerseTextIndex index;
    // Built once up front, so the loop measures only lookups in a finished index.
    index.build(bible);
    const QString heard = QString::fromLatin1(kHeard);
    for (auto _ : state)
        benchmark::DoNotOptimize(index.search(heard, 5, 0.45, {}, {}));
}
BENCHMARK(searchTextIndex)->Unit(benchmark::kMicrosecond);

// One iteration makes both queries on the same heard line, so the reported time is their sum.
void searchVerbatimIndex(benchmark::State &state)
{
    const BibleService bible;
    VerbatimVerseIndexBuilder builder;
    builder.addVerses(QString(), bible.allVerses(QStringLiteral("kjv")), true);
    const VerbatimVerseIndex index = builder.finish();
    const QString heard = QString::fromLatin1(kHeard);
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.bestVerse(heard, {}));
        benchmark::DoNotOptimize(index.commonRunShare(heard));
    }
}
BENCHMARK(searchVerbatimIndex)->Unit(benchmark::kMicrosecond);

// Reads the first two numbers of /proc/self/statm, total and resident size, both in pages. The
// second is multiplied by the page size: 25,000 pages of 4,096 bytes are 102,400,000 bytes. If the
// file can't be opened or parsed, the result is 0.
long residentBytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// The verbatim index over the King James, the World English Bible and the Reina-Valera 1909:
// what its tables take, and what the process grew by while building it.
void verbatimMemoryThreeTranslations(benchmark::State &state)
{
    const BibleService bible;
    // All three translations are fetched before the first memory reading, so their own size isn't
    // counted as growth of the index.
    QList<QList<Verse>> sources;
    for (const char *id : {"kjv", "web", "rv1909"})
        sources.append(bible.allVerses(QString::fromLatin1(id)));
    for (auto _ : state) {
        const long before = residentBytes();
        VerbatimVerseIndexBuilder builder;
        builder.addVerses(QString(), sources.at(0), true);
        builder.addVerses(QStringLiteral("web"), sources.at(1), false);
        builder.addVerses(QStringLiteral("rv1909"), sources.at(2), false);
        const VerbatimVerseIndex index = builder.finish();
        // Read while the builder is still alive, so anything it still holds counts towards the
        // growth along with the index.
        const long after = residentBytes();
        // Uses capacity rather than size, because reserved but unused room takes memory too. Runs
        // are counted at 8 bytes an entry and the counts below at 2, the size of a quint16.
        double tables = double(index.runs.capacity()) * 8;
        for (const QList<quint16> &counts : index.runCounts)
            tables += double(counts.capacity()) * 2;
        // sizeof covers only the Verse object itself, not anything it may point to elsewhere.
        tables += double(index.verses.capacity()) * double(sizeof(Verse));
        state.counters["runs"] = double(index.runs.size());
        state.counters["verses"] = double(index.verses.size());
        state.counters["tableMiB"] = tables / (1024.0 * 1024.0);
        // This can differ from tableMiB: resident memory changes in whole pages, and new tables
        // may fit into heap that was already resident.
        state.counters["rssGrowthMiB"] = double(after - before) / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(index.runs);
    }
}
// One pass only, since a second could reuse memory freed by the first and show little growth.
BENCHMARK(verbatimMemoryThreeTranslations)->Unit(benchmark::kMillisecond)->Iterations(1);

// Links the converted file of one translation into the data folder as id.json, for example
// web.json. Returns false if there is no converted file or the link can't be made. QFile::link
// doesn't replace an existing file.
bool install(const qiv::test::BibleFolders &folders, const QString &id)
{
    QString error;
    const QString path = qiv::test::convertedBiblePath(id, &error);
    if (path.isEmpty()) {
        std::fprintf(stderr, "bench_bible_verseindexes: no %s: %s\n", qPrintable(id),
                     qPrintable(error));
        return false;
    }
    return QFile::link(path, folders.dataBibles() + QLatin1Char('/') + id + QLatin1String(".json"));
}

} // namespace

int main(int argc, char **argv)
{
    qiv::test::prepareBibleTestProcess();
    QCoreApplication app(argc, argv);
    qiv::test::nameBibleTestApplication();
    if (!qEnvironmentVariableIsSet("QIV_TEST_SOURCE_DIR"))
        qputenv("QIV_TEST_SOURCE_DIR", QIV_SOURCE_DIR);

    qiv::test::BibleFolders folders;
    // The benchmarks construct their own services, so all three links have to exist before they
    // run. The first one that fails ends the process.
    for (const char *id : {"kjv", "web", "rv1909"}) {
        if (!install(folders, QString::fromLatin1(id)))
            return 1;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
