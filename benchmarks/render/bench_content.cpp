// Work a content lower third does on every painted frame: choosing its layout
// and blending a running content change (goal: both well under 0.1 ms, a small
// share of a 60 Hz frame).

#include "render/contentblend.h"
#include "render/contentlowerthird.h"
#include "model/contentpresets.h"

#include <benchmark/benchmark.h>

using namespace qiv;

namespace {

ObjectGroup placedGroup(const ThemeLayout &layout, const QString &text)
{
    ObjectGroup group;
    group.layoutId = layout.id;
    double y = 0.7;
    for (const ThemeObject &object : layout.objects) {
        const QString shown = object.kind == ThemeObjectKind::text ? text + object.id : QString();
        group.objects.append(PlacedObject{object, shown, QRectF(0.1, y, 0.3, 0.05)});
        y += 0.01;
    }
    return group;
}

void chooseLayout(benchmark::State &state)
{
    const QList<ThemeLayout> layouts{compareContentPreset(2, true), compareContentPreset(3, true)};
    ContentLowerThirdSettings settings;
    settings.scriptureTemplateID = QStringLiteral("preset.scripture.typewriter");
    ContentFields single;
    single.kind = QStringLiteral("scripture");
    ContentFields compare = single;
    compare.verses = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    for (auto _ : state) {
        benchmark::DoNotOptimize(resolveContentLowerThirdLayout(single, settings, layouts));
        benchmark::DoNotOptimize(resolveContentLowerThirdLayout(compare, settings, layouts));
    }
}
BENCHMARK(chooseLayout)->Unit(benchmark::kMicrosecond);

void blendCompareChange(benchmark::State &state)
{
    const ThemeLayout layout = compareContentPreset(4, true);
    const ObjectGroup before = placedGroup(layout, QStringLiteral("old "));
    const ObjectGroup after = placedGroup(layout, QStringLiteral("new "));
    double elapsed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(contentBlendStates(after, MotionPhase{}, before, elapsed));
        elapsed = elapsed > 0.5 ? 0 : elapsed + 0.016;
    }
}
BENCHMARK(blendCompareChange)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
