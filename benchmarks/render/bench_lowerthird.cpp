// A name banner entering over a lyric slide as an output draws it: every
// frame rebuilds the banner's states from the lower third and paints the
// slide and the banner into one 1920 x 1080 picture, 16 ms apart, over the
// whole entrance (goal: under 8 ms a frame). One run per preset with the
// most demanding entrances: a plain bar, blur and letter-by-letter text.

#include "render/animatedobjects.h"
#include "render/lowerthirdpresets.h"
#include "render/sliderenderer.h"
#include "rendermain.h"

#include <QPainter>

#include <benchmark/benchmark.h>

using namespace qiv;
using namespace Qt::StringLiterals;

namespace {

Theme darkTheme()
{
    Theme theme;
    theme.id = u"default-dark"_s;
    theme.name = u"Dark"_s;
    theme.ensureSeededLayouts();
    return theme;
}

void bannerEntrance(benchmark::State &state, const QString &presetId)
{
    const Theme theme = darkTheme();
    const Slide slide = Slide::fromLines(
            {u"Amazing grace how sweet the sound"_s, u"That saved a wretch like me"_s,
             u"I once was lost but now am found"_s, u"Was blind but now I see"_s},
            u"Verse 1"_s);
    LowerThird lowerThird;
    lowerThird.id = u"speaker"_s;
    lowerThird.title = u"Anna Lindqvist"_s;
    lowerThird.subtitle = u"Senior Pastor"_s;
    lowerThird.templateID = presetId;
    const qint64 shownAt = 1'000'000;
    const qint64 entranceMs
            = qint64(lowerThirdThemeObjects(lowerThird, theme.slides).inSeconds * 1000);
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    qint64 elapsed = 0;
    for (auto _ : state) {
        frame.fill(Qt::black);
        QPainter painter(&frame);
        SlideRenderer::paintSlide(painter, slide, theme, frame.rect(), false);
        const AnimatedObjects states
                = lowerThirdObjectStates(&lowerThird, shownAt, std::nullopt, 0, theme.slides);
        paintAnimatedObjects(painter, frame.rect(), states, shownAt + elapsed);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
        elapsed = elapsed + 16 > entranceMs ? 0 : elapsed + 16;
    }
}

void classicBar(benchmark::State &state)
{
    bannerEntrance(state, u"preset.classicBar"_s);
}
BENCHMARK(classicBar)->Unit(benchmark::kMillisecond);

void glassPanel(benchmark::State &state)
{
    bannerEntrance(state, u"preset.glassPanel"_s);
}
BENCHMARK(glassPanel)->Unit(benchmark::kMillisecond);

void kineticType(benchmark::State &state)
{
    bannerEntrance(state, u"preset.kinetic"_s);
}
BENCHMARK(kineticType)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return qiv::runRenderBenchmarks(argc, argv);
}
