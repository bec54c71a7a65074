// Building a program theme from a draft theme with the watercolour decoration.

#include "assistant/drafttheme.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

using namespace qiv::askqiv;

namespace {

// Times buildTheme alone. The spec is derived from the draft once, before the loop, and each
// iteration builds a new theme from it.
void BM_BuildWatercolourTheme(benchmark::State &state)
{
    DraftTheme draft{QStringLiteral("Harvest"), "#1B2A3A", "#FFFFFF", "#F2B33D", "Lora", "Inter",
                     BackgroundStyle::Gradient, std::nullopt, Decoration::Watercolour};
    const ThemeSpec spec = themeSpecFromDraft(draft);
    for (auto _ : state) {
        qiv::Theme theme = spec.buildTheme(QStringLiteral("t"), QString());
        benchmark::DoNotOptimize(theme);
    }
}
BENCHMARK(BM_BuildWatercolourTheme)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first. With offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
