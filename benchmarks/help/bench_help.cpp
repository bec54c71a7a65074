#include "help/helplibrary.h"
#include "help/helpwindow.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

// Loading happens once per help window; it must not delay the window.
static void loadBuiltInLibrary(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(qiv::loadBuiltInHelp(QStringLiteral("en")));
}
BENCHMARK(loadBuiltInLibrary)->Unit(benchmark::kMillisecond);

// One keystroke in the search field: the whole library searched and the tree
// rebuilt from the results.
static void searchKeystroke(benchmark::State &state)
{
    qiv::HelpWindow window(qiv::loadBuiltInHelp(QStringLiteral("en")), nullptr);
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("helpSearch"));
    const QStringList queries{QStringLiteral("strea"), QStringLiteral("stream")};
    int i = 0;
    for (auto _ : state)
        field->setText(queries.at(++i % 2));
    benchmark::DoNotOptimize(window.listedPageIds());
}
BENCHMARK(searchKeystroke)->Unit(benchmark::kMillisecond);

static void searchOnly(benchmark::State &state)
{
    const qiv::HelpLibrary library = qiv::loadBuiltInHelp(QStringLiteral("en"));
    for (auto _ : state)
        benchmark::DoNotOptimize(library.search(QStringLiteral("stream key")));
}
BENCHMARK(searchOnly)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
