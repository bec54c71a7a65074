// Parsing ProRevozoruv 7 presentations of 40 cues (8 groups of 5 cues of two
// lines each). Goal: 2,000 presentations in under 2 s.

#include "import/prorevozoruvdocument.h"
#include "support/protowire.h"

#include <benchmark/benchmark.h>

using namespace qiv;
namespace p7 = qiv::test::protowire::pro7;

namespace {

// Builds one presentation in memory and parses those same bytes over and over, turning each result
// into a library entry as well. No file is read, so the time covers parsing and conversion alone.
// One reported iteration is the full batch of 2,000, which can be compared with the goal directly.
QByteArray fortyCuePresentation()
{
    QList<QByteArray> groups;
    QList<QByteArray> cues;
    for (int g = 0; g < 8; ++g) {
        QList<QByteArray> ids;
        for (int c = 0; c < 5; ++c) {
            // Numbers run on across groups, so group 2, cue 3 is 13. The group and the cue must
            // get the same uuid, as that is what ties them together.
            const int n = g * 5 + c;
            ids << p7::uuid(n);
            cues << p7::cue(p7::uuid(n), {QStringLiteral("Line %1 of a verse that is sung").arg(n),
                                          QStringLiteral("and the answer \u2019%1\u2019").arg(n)});
        }
        groups << p7::group(QStringLiteral("Verse %1").arg(g + 1), ids, p7::colour(0.2f, 0.4f, 0.8f));
    }
    return p7::presentation(QStringLiteral("Benchmark Song"), groups, cues);
}

void parseTwoThousandPresentations(benchmark::State &state)
{
    const QByteArray document = fortyCuePresentation();
    int slides = 0;
    for (auto _ : state) {
        for (int i = 0; i < 2000; ++i) {
            const prorevozoruv::DocumentImport import =
                    prorevozoruv::parseDocument(document, QString(), 2);
            // Kept from the last parse and reported, so a parser that starts dropping slides shows
            // up as a changed counter and not just as a faster run.
            slides = int(import.cue.slides.size());
            benchmark::DoNotOptimize(prorevozoruv::libraryEntryFromDocument(import));
        }
    }
    state.counters["bytes"] = double(document.size());
    state.counters["slides"] = slides;
}
BENCHMARK(parseTwoThousandPresentations)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
