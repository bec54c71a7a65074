// Matching 1,000 incoming songs against a 5,000-song library.
#include "model/songmatch.h"

#include <benchmark/benchmark.h>

using namespace qiv;

namespace {

// The result depends on i alone, so the same number gives an equal song in the library and in the
// incoming list. Each has five sections of four lines.
LibraryEntry makeSong(int i)
{
    LibraryEntry e;
    e.title = QStringLiteral("Song Title Number %1").arg(i);
    for (int s = 0; s < 5; ++s) {
        SongSection section;
        section.label = QStringLiteral("Verse %1").arg(s + 1);
        for (int l = 0; l < 4; ++l)
            section.lines.append(QStringLiteral("Line %1 of verse %2 of song %3").arg(l).arg(s).arg(i));
        e.sections.append(section);
    }
    return e;
}

struct Fixture
{
    QList<LibraryEntry> library;
    QList<LibraryEntry> incoming;
    Fixture()
    {
        for (int i = 0; i < 5000; ++i)
            library.append(makeSong(i));
        // The source numbers run from 0 to 6993 in steps of 7. Up to i = 714 (4998) they exist in
        // the library; the 285 songs from i = 715 (5005) on do not. Every third song also has its
        // first line changed, so its title may be known while its text differs.
        for (int i = 0; i < 1000; ++i) {
            LibraryEntry e = makeSong(i * 7); // every 5th one falls outside the library
            if (i % 3 == 0)
                e.sections[0].lines[0] = QStringLiteral("changed");
            incoming.append(e);
        }
    }
};

// Built on the first call, ahead of the timed loop, and shared by both benchmarks so they work on
// identical data.
const Fixture &fixture()
{
    static const Fixture f;
    return f;
}

void BM_MatchThousandWithMatcher(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state) {
        // Constructed inside the loop on purpose of the comparison: the cost of preparing the
        // library counts along with the 1,000 lookups.
        const LibraryMatcher matcher(f.library);
        qsizetype found = 0;
        // The comparison yields 0 or 1, so found counts the songs with a non-negative index.
        for (const LibraryEntry &e : f.incoming)
            found += matcher.find(e.title, e.effectiveSlides()) >= 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_MatchThousandWithMatcher)->Unit(benchmark::kMillisecond);

// The counterpart without a prepared matcher: each call is handed the whole library again.
void BM_MatchThousandOneByOne(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state) {
        qsizetype found = 0;
        for (const LibraryEntry &e : f.incoming)
            found += findMatchingEntryIndex(e.title, e.effectiveSlides(), f.library) >= 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_MatchThousandOneByOne)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
