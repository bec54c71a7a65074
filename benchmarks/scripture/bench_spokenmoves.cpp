// What every heard line goes through besides the reference parser: reading intent and the
// passing-mention test, verse steps, relative moves and the book mentions of the last three
// lines, over 10,000 synthetic sermon lines of 20 to 40 words, 5 % of them with a command
// phrase.

#include "scripture/bookmentions.h"
#include "scripture/readingintent.h"
#include "scripture/relativereference.h"
#include "scripture/versestep.h"
#include "sermonlines.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cstdio>

using namespace qiv;

namespace {

// Both the list and the counters below use this, so a change here keeps the time per line right.
constexpr int lineCount = 10000;

const QStringList &sermonLines()
{
    static const QStringList lines = [] {
        // The pieces are joined before the split, so every one but the last must end in a space to
        // keep its last word apart from the next piece's first. The words include Romans and Mark,
        // so book names also turn up outside the command phrases.
        const QStringList words = QStringLiteral("and so this morning I want us to think about "
                                                 "grace the Lord meets us where we are he is "
                                                 "faithful when we are not some of you came in "
                                                 "carrying a heavy load let me tell you a story "
                                                 "about my father he used to say that love is "
                                                 "patient church family we have been walking "
                                                 "through this letter of Paul to the Romans for "
                                                 "three weeks now the apostle writes to people "
                                                 "who were afraid and tired and he says do not "
                                                 "lose heart in Mark the gospel tells us amen")
                                          .split(QLatin1Char(' '));
        const QStringList commands = {"read on",          "skip two verses",
                                      "the next chapter", "go back a verse",
                                      "let's continue",   "the verse after next",
                                      "turn with me to",  "my favourite verse"};
        return bench::sermonLines(lineCount, words, commands, 20260302);
    }();
    return lines;
}

// Everything a line costs; `window` is the last three lines joined.
qsizetype oneLine(const QString &line, const QString &previous, const QString &window)
{
    // The results are added up only so that every call has an effect the compiler must keep. The
    // total mixes a score test, an enum value and list sizes, and has no meaning of its own.
    qsizetype n = 0;
    n += readingIntentScore(line, previous) > 0 ? 1 : 0;
    n += isPassingMention(line, previous) ? 1 : 0;
    n += int(classifyVerseStep(line));
    n += verseStepOccurrences(line).size();
    n += RelativeScriptureReference::parse(line).size();
    n += mentionedBooks(window).size();
    return n;
}

// The first call of each builds its tables; measured once per process.
void BM_ColdFirstCalls(benchmark::State &state)
{
    // Later calls of this function find the tables built, so the first time is stored in a static
    // and reported again unchanged.
    static double coldMs = -1;
    if (coldMs < 0) {
        QElapsedTimer timer;
        timer.start();
        // The line holds a call to turn, a book name and a reading command, so the different tests
        // have something to find. It is also passed as the window, since there are no earlier
        // lines.
        const QString line = QStringLiteral("turn with me to the gospel of Mark and read on");
        benchmark::DoNotOptimize(oneLine(line, QString(), line));
        coldMs = timer.nsecsElapsed() / 1e6;
        std::fprintf(stderr, "cold first calls (every table built): %.1f ms\n", coldMs);
    }
    // The warm passes use a short phrase with no previous line and an empty window, so their time
    // does not stand for a normal line; BM_SermonLines gives that.
    for (auto _ : state)
        benchmark::DoNotOptimize(oneLine(QStringLiteral("read on"), QString(), QString()));
    state.counters["cold_ms"] = coldMs;
}
// This must be registered first, because either benchmark below would build the tables before they
// could be timed.
BENCHMARK(BM_ColdFirstCalls)->Iterations(1);

void BM_SermonLines(benchmark::State &state)
{
    const QStringList &lines = sermonLines();
    qsizetype found = 0;
    for (auto _ : state) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // The first line has nothing before it and gets an empty string.
            const QString previous = i > 0 ? lines.at(i - 1) : QString();
            const QString window = lines.mid(std::max<qsizetype>(0, i - 2), i < 2 ? i + 1 : 3)
                                           .join(QLatin1Char(' '));
            found += oneLine(lines.at(i), previous, window);
        }
    }
    benchmark::DoNotOptimize(found);
    // The rate is inverted, so the value is seconds per line, printed with a 1,000-based prefix:
    // 0.00002 s appears as 20u. The divisor is right because the loop visits every line once per
    // pass.
    state.counters["us_per_line"] = benchmark::Counter(
            static_cast<double>(state.iterations()) * lineCount,
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_SermonLines)->Unit(benchmark::kMillisecond)->Iterations(3);

// This times the book search alone, on the same full windows BM_SermonLines uses, so the two
// counters show how much of a line's cost it makes up. The joining is included in both.
void BM_MentionedBooksOnly(benchmark::State &state)
{
    const QStringList &lines = sermonLines();
    qsizetype found = 0;
    for (auto _ : state) {
        // Starting at 2 gives every window its full three lines, so no special case is needed at
        // the start.
        for (qsizetype i = 2; i < lines.size(); ++i)
            found += mentionedBooks(lines.mid(i - 2, 3).join(QLatin1Char(' '))).size();
    }
    benchmark::DoNotOptimize(found);
    state.counters["us_per_line"] = benchmark::Counter(
            static_cast<double>(state.iterations()) * (lineCount - 2),
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_MentionedBooksOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// The standard main is enough here, as these benchmarks only process strings and set up no Qt
// application object.
BENCHMARK_MAIN();
