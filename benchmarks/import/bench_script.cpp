// Surtitle scripts of a whole play, 3.2 MB of UTF-8 each: goal under one second for each
// (the import runs on a worker thread, the operator waits for it).
// BM_ParagraphScript: one paragraph of 80,000 lines with two directions each.
// BM_TableScript: 80,000 rows whose shown text comes from the spoken cell.

#include "import/scriptimport.h"

#include <benchmark/benchmark.h>

using namespace qiv;

namespace {

QString script(bool table)
{
    QString text;
    for (int n = 0; n < 80000; ++n) {
        const QString line = u"[aside] MARIA: Hola [pause] amigo %1"_qs.arg(n, 5, 10, QLatin1Char('0'));
        text += table ? QString(u"Maria,\""_qs + line + u"\",\n"_qs) : QString(line + u'\n');
    }
    return text;
}

void BM_ParagraphScript(benchmark::State &state)
{
    const QString text = script(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(parseScript(text, ScriptFormat::Paragraphs));
}
BENCHMARK(BM_ParagraphScript)->Unit(benchmark::kMillisecond);

void BM_TableScript(benchmark::State &state)
{
    const QString text = script(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(parseScript(text, ScriptFormat::Csv));
}
BENCHMARK(BM_TableScript)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
