// The reference parser and the tracker on synthetic sermon lines: 10,000 lines
// of 20 to 40 words, 5 % of them naming a passage.

#include "scripture/referencescan.h"
#include "scripture/spokenreferencetracker.h"
#include "sermonlines.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdio>

using namespace qiv;

namespace {

// This is both the number of lines asked for and the divisor of the per-line counters, so the two
// cannot drift apart.
constexpr int lineCount = 10000;

const QStringList &sermonLines()
{
    static const QStringList lines = [] {
        // Adjacent literals are joined before the split, so each piece but the last needs its
        // trailing space. Without it "where we " and "are he" would give the single word "weare".
        // A space after the last piece would add an empty word.
        const QStringList words = QStringLiteral("and so this morning I want us to think about "
                                                 "grace the Lord meets us where we "
                                                 "are he is faithful when we are not some of you "
                                                 "came in carrying a heavy load "
                                                 "let me tell you a story about my father he used "
                                                 "to say that love is patient "
                                                 "church family we have been walking through this "
                                                 "letter for three weeks now "
                                                 "the apostle writes to people who were afraid and "
                                                 "tired and he says do not lose "
                                                 "heart because the one who called you is with you "
                                                 "amen can I get a witness "
                                                 "today we will see how faith works in ordinary "
                                                 "days at home at work in the car")
                                          .split(QLatin1Char(' '));
        // The phrases are kept whole, not split into words. They mix digits, spelled-out numbers,
        // ranges and a phrase that is not English, so the parser's different forms all get
        // exercised.
        const QStringList references = {"John 3:16",
                                        "turn with me to Romans chapter eight verse twenty eight",
                                        "first Corinthians thirteen four",
                                        "Psalm 23",
                                        "Hebrews 11:1-3",
                                        "Genesis one one",
                                        "Johanu ori kẹta ẹsẹ kinni",
                                        "Matthew 5 verse 3 to 12",
                                        "Isaiah 40:31",
                                        "2 Timothy 3:16",
                                        "Philippians four thirteen",
                                        "Jude 24"};
        return bench::sermonLines(lineCount, words, references, 20260301);
    }();
    return lines;
}

// The first parse builds every table (aliases, numbers, word lists); measured
// once per process.
void BM_ColdFirstParse(benchmark::State &state)
{
    // The static holds the first time across repeated calls of this function; a later call finds
    // the tables already built and must not overwrite it.
    static double coldMs = -1;
    if (coldMs < 0) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(parseBibleReferences(QStringLiteral("turn to John 3:16")));
        coldMs = timer.nsecsElapsed() / 1e6;
        std::fprintf(stderr, "cold first parseBibleReferences call: %.1f ms\n", coldMs);
    }
    // These passes run after the tables exist, so the benchmark's own time is that of a warm call
    // and only the counter shows the cold one.
    for (auto _ : state)
        benchmark::DoNotOptimize(parseBibleReferences(QStringLiteral("turn to John 3:16")));
    state.counters["cold_ms"] = coldMs;
}
// This has to be registered before the other benchmarks, which parse lines too and would build the
// tables first.
BENCHMARK(BM_ColdFirstParse)->Iterations(1);

void BM_ParseSermonLines(benchmark::State &state)
{
    // Fetching the list before the loop keeps the making of the lines out of the measured time.
    const QStringList &lines = sermonLines();
    qsizetype found = 0;
    for (auto _ : state) {
        for (const QString &line : lines)
            found += parseBibleReferences(line).size();
    }
    // The sum over all passes is used only here. It gives the parsing a visible result, so the
    // compiler cannot drop it.
    benchmark::DoNotOptimize(found);
    // kIsRate divides the line count by the elapsed time and kInvert turns that into time per
    // line. Three passes over 10,000 lines in 1.5 s give 20,000 lines a second, so 0.00005 s a
    // line, printed as 50u. The stored value is in seconds, despite the counter's name.
    state.counters["us_per_line"] = benchmark::Counter(
            static_cast<double>(state.iterations()) * lineCount,
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_ParseSermonLines)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TrackSermonLines(benchmark::State &state)
{
    const QStringList &lines = sermonLines();
    // A fixed start instead of the current time gives the tracker the same timestamps on every
    // run.
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    qsizetype found = 0;
    for (auto _ : state) {
        // Each pass gets a new tracker and starts again from zero. With a shared one, the second
        // pass would carry over the last lines of the first and its clock would jump back by
        // 20,000 s.
        SpokenReferenceTracker tracker;
        qint64 ms = 0;
        for (const QString &line : lines) {
            ms += 2000; // a final line every two seconds keeps a window of several lines
            // At most one is added for each line, unlike the parser benchmark, which adds the
            // number of references found.
            found += tracker.feed(line, start.addMSecs(ms)).has_value() ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(found);
    state.counters["us_per_line"] = benchmark::Counter(
            static_cast<double>(state.iterations()) * lineCount,
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_TrackSermonLines)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
