// Building the book alias table, and candidate look-ups on sermon-like lines.

#include "scripture/bookaliases.h"
#include "scripture/spokentext.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

using namespace qiv;

namespace {

const QStringList &sermonLines()
{
    // The list is built on the first call and kept for the whole process. A benchmark that calls
    // this before its loop therefore does not time the normalising.
    static const QStringList lines = [] {
        const QStringList raw = {
                "and so this morning I want us to turn together to the book of Romans",
                "turn with me to John chapter three verse sixteen for God so loved the world",
                "we have been talking about grace and about how the Lord meets us where we are",
                "if you have your Bibles open them to first Corinthians thirteen",
                "the apostle Paul writes to the church and he says love is patient love is kind",
                "let us read together from Psalm twenty three the Lord is my shepherd",
                "now some of you came in this morning carrying a heavy load and I want to say",
                "in Genesis one one in the beginning God created the heavens and the earth",
                "Jesus said I am the way the truth and the life no one comes to the Father",
                "open your Bible to Hebrews eleven verse one now faith is the substance",
        };
        QStringList normalised;
        // The look-ups are given normalised text, so each line goes through the same step here
        // before it is stored.
        for (const QString &line : raw)
            normalised.append(normalizeSpokenReference(line));
        return normalised;
    }();
    return lines;
}

// The first call builds the alias map, the table of compiled patterns and the
// first-word index; it is measured once, before the steady-state benchmarks.
void BM_FirstCandidateCall(benchmark::State &state)
{
    // The library may call a benchmark function more than once, but the tables are built only once
    // per process. The static keeps the first time, and -1 marks that nothing has been measured
    // yet.
    static double firstCallMs = -1;
    if (firstCallMs < 0) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(candidateBookAliases(QStringLiteral("john 3 16")));
        // The time is taken before bookAliasTable() is called for the message, so that call is not
        // part of it.
        firstCallMs = timer.nsecsElapsed() / 1e6;
        std::fprintf(stderr, "first candidate call (builds the tables): %.1f ms, %lld aliases\n",
                     firstCallMs, static_cast<long long>(bookAliasTable().size()));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(candidateBookAliases(QStringLiteral("john 3 16")));
    state.counters["first_call_ms"] = firstCallMs;
}
// Benchmarks run in the order they are registered, so this must stay first: the look-ups below
// would build the tables and leave nothing cold to measure. One iteration is enough, as the figure
// of interest is the counter.
BENCHMARK(BM_FirstCandidateCall)->Iterations(1);

void BM_TenThousandCandidateLookups(benchmark::State &state)
{
    const QStringList &lines = sermonLines();
    for (auto _ : state) {
        qsizetype found = 0;
        for (int i = 0; i < 10000; ++i)
            found += candidateBookAliases(lines.at(i % lines.size())).size();
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_TenThousandCandidateLookups)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
