// One step on a live 60-slide cue with 20 full-HD picture slides while the Stage workspace
// and the run view are both shown, and the first show of that cue.

#include "engine/revozoruvengine.h"
#include "workspaces/cueplanworkspace.h"
#include "workspaces/stageworkspace.h"

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qiv;

namespace {

// Members are destroyed in reverse order: both workspaces go before the engine they point to, and
// the engine goes before the folder holding its database and the pictures.
struct Show
{
    QTemporaryDir dir;
    std::unique_ptr<RevozoruvEngine> engine;
    std::unique_ptr<StageWorkspace> stage;
    std::unique_ptr<CuePlanWorkspace> run;
};

// 60 slides, every third a 1920 x 1080 JPEG of its own.
Cue pictureCue(const QTemporaryDir &dir)
{
    Cue cue;
    cue.kind = CueKind::presentation;
    cue.title = QStringLiteral("Announcements");
    for (int i = 0; i < 60; ++i) {
        if (i % 3 == 0) {
            QImage image(1920, 1080, QImage::Format_RGB32);
            QPainter painter(&image);
            QLinearGradient gradient(0, 0, 1920, 1080);
            // Both hues depend on i, so the pictures differ: picture 3 starts at hue 51 and ends
            // at hue 93.
            gradient.setColorAt(0, QColor::fromHsv((i * 17) % 360, 200, 200));
            gradient.setColorAt(1, QColor::fromHsv((i * 31) % 360, 160, 90));
            painter.fillRect(image.rect(), gradient);
            // The painter has to finish with the image before it is saved.
            painter.end();
            const QString path = dir.filePath(QStringLiteral("picture-%1.jpg").arg(i));
            image.save(path, "JPEG", 85);
            Slide slide;
            slide.kind = SlideKind::image;
            slide.source = path;
            slide.sectionLabel = QStringLiteral("Picture %1").arg(i);
            cue.slides.append(slide);
        } else {
            cue.slides.append(Slide::fromLines(
                    {QStringLiteral("Notice %1").arg(i), QStringLiteral("Second line")},
                    QStringLiteral("Slide %1").arg(i)));
        }
    }
    return cue;
}

// Puts a one-slide cue at index 0 and the picture cue at index 1, which is why the benchmarks call
// goLive(1, 0). Both workspaces are shown and their first events handled before it returns.
std::unique_ptr<Show> makeShow()
{
    // Set before the engine is created, so standard paths looked up from then on point to Qt's
    // test locations and not to the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    auto show = std::make_unique<Show>();
    show->engine = std::make_unique<RevozoruvEngine>(show->dir.filePath(QStringLiteral("qiv.db")),
                                                     nullptr);
    Cue opening;
    opening.title = QStringLiteral("Opening");
    opening.slides.append(Slide::fromLines({QStringLiteral("Welcome")}, QString()));
    show->engine->runningOrder().append(opening);
    show->engine->runningOrder().append(pictureCue(show->dir));
    show->stage = std::make_unique<StageWorkspace>(show->engine.get());
    show->run = std::make_unique<CuePlanWorkspace>(show->engine.get());
    show->stage->resize(1200, 800);
    show->run->resize(1200, 800);
    show->stage->show();
    show->run->show();
    QCoreApplication::processEvents();
    return show;
}

// The second call is needed because processEvents() alone doesn't carry out deleteLater() requests
// made outside a running event loop; replaced widgets would pile up between steps.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Only the goLive() call is timed. Setup, the events that follow and the teardown fall in the
// paused stretches, and a new Show gives every iteration a cue not shown before.
void BM_FirstShowOfPictureCue(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Show> show = makeShow();
        settle();
        state.ResumeTiming();
        show->engine->live().goLive(1, 0);
        state.PauseTiming();
        settle();
        show.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstShowOfPictureCue)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NextOnPictureCue(benchmark::State &state)
{
    std::unique_ptr<Show> show = makeShow();
    RevozoruvEngine &engine = *show->engine;
    // The first show happens before the loop, so its cost stays out of the step figure.
    engine.live().goLive(1, 0);
    settle();
    // Sixty slides are 59 steps apart: steps 0 to 58 go forward to the last slide, steps 59 to 117
    // go back to the first, and step 118 turns forward again.
    int step = 0;
    for (auto _ : state) {
        // Forward through the cue and back, one step per iteration.
        if ((step / 59) % 2 == 0)
            engine.live().next();
        else
            engine.live().previous();
        ++step;
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    // The picture cue is index 1; any other index means a step crossed into a neighbouring cue, so
    // the result is rejected.
    if (engine.live().cueIndex() != 1)
        state.SkipWithError("stepped out of the cue");
}
BENCHMARK(BM_NextOnPictureCue)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Both variables are set before QApplication is constructed, as the platform is chosen there;
    // no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar bench"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
