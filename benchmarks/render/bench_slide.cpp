// Rendering 1920 x 1080 output frames: a six-line verse in the built-in dark
// theme (cold: fit and text-layer caches emptied before every frame; warm), a song slide over a
// full-screen picture, and a lyric slide with four theme objects.
#include "render/imagecache.h"
#include "render/sliderenderer.h"
#include "render/textfitting.h"
#include "render/textlayercache.h"
#include "resources/builtinfonts.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace qiv;
using namespace Qt::StringLiterals;

namespace {

// Every benchmark here starts from this theme and changes its own copy, so no benchmark alters
// what another one draws.
Theme darkTheme()
{
    Theme theme;
    theme.id = u"default-dark"_s;
    theme.name = u"Dark"_s;
    theme.sectionLabelFontSize = 22;
    theme.sectionLabelColor = QColor(200, 16, 46);
    // songOverPicture calls slides.first() on the result, which needs at least one layout in the
    // list.
    theme.ensureSeededLayouts();
    return theme;
}

Slide verse()
{
    Slide slide = Slide::fromLines(
            {u"Amazing grace how sweet the sound"_s, u"That saved a wretch like me"_s,
             u"I once was lost but now am found"_s, u"Was blind but now I see"_s,
             u"Through many dangers toils and snares"_s, u"I have already come"_s},
            u"Verse 1"_s);
    return slide;
}

// Both caches are cleared inside the timed loop, so the figure includes the clearing itself.
// Moving the calls out of the loop would leave only the first frame cold.
void verseCold(benchmark::State &state)
{
    const Theme theme = darkTheme();
    const Slide slide = verse();
    for (auto _ : state) {
        clearFitCache();
        clearTextLayerCache();
        benchmark::DoNotOptimize(SlideRenderer::renderImage(slide, theme));
    }
}
BENCHMARK(verseCold)->Unit(benchmark::kMillisecond);

void verseWarm(benchmark::State &state)
{
    const Theme theme = darkTheme();
    const Slide slide = verse();
    // This untimed render fills the caches first, so the first measured frame is already a warm
    // one and the mean holds no cold start.
    SlideRenderer::renderImage(slide, theme);
    for (auto _ : state)
        benchmark::DoNotOptimize(SlideRenderer::renderImage(slide, theme));
}
BENCHMARK(verseWarm)->Unit(benchmark::kMillisecond);

// A full-screen "{{image}}" picture under the lyrics, as an output renders it.
void songOverPicture(benchmark::State &state)
{
    // The directory and the picture in it are deleted when dir goes out of scope, so it has to
    // live until the last render of the loop.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"background.jpg"_s);
    QImage picture(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        // The colours change from pixel to pixel, unlike the flat fill in
        // previewWithBackgroundPicture. For example, x = 300 and y = 10 give red 44, green 10 and
        // blue 54.
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    }
    picture.save(path, "JPEG", 90);
    Theme theme = darkTheme();
    ThemeObject background;
    background.kind = ThemeObjectKind::image;
    background.imagePath = u"{{image}}"_s;
    background.rect = {0, 0, 1, 1};
    // The picture covers the full rect, so it has to be drawn before the lyrics or it would hide
    // them. It is put first in the list and also given a z-index below zero.
    background.zIndex = -1;
    theme.slides.first().objects.prepend(background);
    Slide slide = verse();
    // The key must match the name inside the braces of imagePath above, since this field is what
    // gives the placeholder its file.
    slide.fields.insert(u"image"_s, path);
    slide.showSongFooter = true;
    slide.creditLine = u"Amazing Grace — John Newton · Public Domain"_s;
    SlideRenderer::renderImage(slide, theme);
    for (auto _ : state)
        benchmark::DoNotOptimize(SlideRenderer::renderImage(slide, theme));
}
BENCHMARK(songOverPicture)->Unit(benchmark::kMillisecond);

// The preview of the same slide with the picture as the theme background,
// which is read from disk on every paint.
void previewWithBackgroundPicture(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"background.jpg"_s);
    QImage picture(1920, 1080, QImage::Format_RGB32);
    picture.fill(QColor(30, 60, 90));
    picture.save(path, "JPEG", 90);
    Theme theme = darkTheme();
    theme.backgroundMode = BackgroundMode::image;
    theme.backgroundImagePath = path;
    theme.backgroundDim = 0.3;
    const Slide slide = verse();
    // The untimed render takes the one-time work out of the loop. The file must still exist
    // afterwards, because each measured paint reads it again.
    SlideRenderer::renderPreviewImage(slide, theme);
    for (auto _ : state)
        benchmark::DoNotOptimize(SlideRenderer::renderPreviewImage(slide, theme));
}
BENCHMARK(previewWithBackgroundPicture)->Unit(benchmark::kMillisecond);

void lyricsWithFourObjects(benchmark::State &state)
{
    Theme theme = darkTheme();
    ThemeObject panel;
    panel.kind = ThemeObjectKind::shape;
    panel.shapePath = u"rounded"_s;
    panel.rect = {0.04, 0.08, 0.92, 0.84};
    panel.fillColor = QColor(20, 30, 60, 180);
    panel.strokeWidth = 3;
    panel.strokeColor = Qt::white;
    ThemeObject accent;
    accent.kind = ThemeObjectKind::shape;
    accent.shapePath = u"ellipse"_s;
    accent.rect = {0.9, 0.02, 0.06, 0.1};
    accent.fillColor = QColor(200, 16, 46);
    ThemeObject section;
    // No kind is set for this object or for lyrics, so both rely on the default kind of
    // ThemeObject, whereas the two shapes name theirs.
    section.text = u"{{section}}"_s;
    section.rect = {0.05, 0.1, 0.9, 0.06};
    section.fontSize = 36;
    section.bold = true;
    section.letterSpacing = 12;
    // Both text objects get z-index 1 while the shapes keep the default, so the half-transparent
    // panel is meant to lie beneath the words.
    section.zIndex = 1;
    ThemeObject lyrics;
    lyrics.text = u"{{lyrics}}"_s;
    lyrics.rect = {0.06, 0.18, 0.88, 0.7};
    lyrics.shadowColor = QColor(0, 0, 0, 140);
    lyrics.shadowDx = 3;
    lyrics.shadowDy = 3;
    lyrics.shadowRadius = 4;
    lyrics.strokeWidth = 2;
    lyrics.lineSpacing = 14;
    lyrics.zIndex = 1;
    ThemeLayout layout;
    layout.name = u"Lyrics"_s;
    layout.objects = {panel, accent, section, lyrics};
    // This replaces the seeded layouts instead of adding to them, which leaves the four objects as
    // the only layout the renderer can pick.
    theme.slides = {layout};
    const Slide slide = verse();
    SlideRenderer::renderImage(slide, theme);
    for (auto _ : state)
        benchmark::DoNotOptimize(SlideRenderer::renderImage(slide, theme));
}
BENCHMARK(lyricsWithFourObjects)->Unit(benchmark::kMillisecond);

} // namespace

// This main does the same steps as runRenderBenchmarks but times one frame between registering the
// fonts and starting the library, which the shared function has no place for.
int main(int argc, char **argv)
{
    // The variable must be set before QGuiApplication is constructed, because the constructor
    // loads the platform plugin. A variable that is set but empty counts as not named.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerBuiltInFonts();
    {
        // The first frame of the process also loads the fonts and fills Qt's
        // glyph cache; reported once, outside the measured loops.
        QElapsedTimer timer;
        timer.start();
        // This has to stay ahead of the benchmarks: once any of them had rendered, the fonts would
        // be loaded and the time would no longer be that of a first frame. Building the slide and
        // the theme is included in it.
        SlideRenderer::renderImage(verse(), darkTheme());
        // Writing to stderr keeps this line out of the results on stdout, which may be asked for
        // as JSON or CSV.
        std::fprintf(stderr, "first verse frame of the process: %.2f ms\n",
                     timer.nsecsElapsed() / 1e6);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
