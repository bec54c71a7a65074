// The shared store of finished slide pictures through a service: one new verse slide after
// another, each asked for as the views of a Sunday morning ask (the audience output at 1920 x
// 1080, the preview canvas and the program tile composed from the preview picture), painted by
// the store's workers, the views keeping only the picture they show. Counters: resident memory
// growth in MB from the fifth slide to the 60th, while the caches fill to their bounds (the
// pictures' 64 MiB, the text layers' 64 MiB), and from the 60th to the last, once they are full
// (aim: nothing beyond noise; a service would otherwise grow for as long as it runs).
#include "engine/revozoruvengine.h"
#include "render/slidepictures.h"
#include "rendermain.h"
#include "support/residentmemory.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

using namespace qiv;
using namespace Qt::StringLiterals;

namespace {

// The first built-in look, as a new church has it.
Theme builtInTheme()
{
    const QList<Theme> themes = ThemeModel::builtinThemes();
    return themes.isEmpty() ? Theme() : themes.first();
}

void storeThroughService(benchmark::State &state)
{
    constexpr int warm = 60;
    const int slides = int(state.range(0));
    const Theme theme = builtInTheme();
    const QByteArray themeBytes = themePictureBytes(theme);
    const QList<QSize> composed{QSize(1012, 569), QSize(376, 212)};
    double warmMb = 0;
    double steadyMb = 0;
    for (auto _ : state) {
        SlidePictures::shared().clear();
        // The views: the audience output, then the preview canvas and the program tile.
        int ready = 0;
        std::vector<std::unique_ptr<SlidePictureClient>> views;
        for (qsizetype v = 0; v <= composed.size(); ++v)
            views.push_back(std::make_unique<SlidePictureClient>([&ready] { ++ready; }));
        QList<QImage> shown(qsizetype(views.size()));
        qint64 settled = 0;
        qint64 warmed = 0;
        for (int i = 0; i < slides; ++i) {
            const Slide slide = Slide::fromLines(
                    {u"Verse %1: and God said, Let there be light: and there was light."_s.arg(i),
                     u"And God saw the light, that it was good"_s},
                    u"Genesis 1:%1"_s.arg(i + 1));
            const SlidePictureSpec output{slide, theme, SlidePictureMode::output};
            QList<std::pair<QByteArray, SlidePictureSpec>> asked{{slidePictureKey(output), output}};
            const SlidePictureSpec preview{slide, theme, SlidePictureMode::preview};
            const QByteArray previewKey = slidePictureKey(slide, themeBytes,
                                                          SlidePictureMode::preview, preview.size);
            for (const QSize &size : composed) {
                SlidePictureSpec spec = preview;
                spec.composedSize = size;
                spec.composedFill = Qt::black;
                spec.pictureKey = previewKey;
                asked.append({composedPictureKey(previewKey, size, Qt::black), spec});
            }
            ready = 0;
            int waiting = 0;
            for (size_t v = 0; v < views.size(); ++v) {
                const QImage now = views[v]->request(asked[v].first, asked[v].second);
                if (now.isNull())
                    ++waiting;
                else
                    shown[v] = now;
            }
            while (ready < waiting)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            for (size_t v = 0; v < views.size(); ++v) {
                const QImage now = views[v]->request(asked[v].first, asked[v].second);
                if (!now.isNull())
                    shown[v] = now;
            }
            if (i == 4)
                settled = test::residentBytes();
            if (i == warm - 1)
                warmed = test::residentBytes();
        }
        warmMb = double(warmed - settled) / (1 << 20);
        steadyMb = double(test::residentBytes() - warmed) / (1 << 20);
    }
    state.counters["RssWarmGrowthMB"] = warmMb;
    state.counters["RssSteadyGrowthMB"] = steadyMb;
}
BENCHMARK(storeThroughService)->Arg(240)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return qiv::runRenderBenchmarks(argc, argv);
}
