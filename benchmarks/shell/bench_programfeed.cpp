// The network program feed on the GUI thread, sending into the fake NDI runtime: one frame while
// a lower third animates in (a copy of the cached picture with the banner painted over it; aim
// under 8 ms), and the full re-render that each decoded 1080p30 video frame causes (aim under
// 15 ms).

#include "engine/revozoruvengine.h"
#include "outputs/ndisender.h"
#include "shell/programpicture.h"
#include "shell/shellwindow.h"
#include "support/fakeclock.h"
#include "support/temphome.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QSettings>

#include <memory>

using namespace qiv;

namespace {

// The order of the members matters: the window is destroyed first, while the clock and the
// temporary home still exist.
struct Feed
{
    test::TempHome home;
    test::FakeClock clock;
    std::unique_ptr<ShellWindow> window;

    Feed()
    {
        home.keepServicesLocal();
        QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
        // Made here and not as a plain member, so that the home and the setting are in place
        // before its constructor runs.
        window = std::make_unique<ShellWindow>();
        window->engine()->setClock(clock);
        window->programSender()->start(QStringLiteral("Program"));
    }
};

void animatedFrame(benchmark::State &state)
{
    Feed feed;
    if (feed.window->programSender()->status() != NdiSender::Live) {
        state.SkipWithError("the NDI runtime did not start (set QIV_NDI_DLL)");
        return;
    }
    RevozoruvEngine *engine = feed.window->engine();
    LowerThird banner;
    banner.id = QStringLiteral("lt");
    banner.title = QStringLiteral("Pastor Ada Mensah");
    banner.subtitle = QStringLiteral("Lead pastor");
    engine->saveLowerThird(banner);
    // Set before the banner is shown and then advanced by 1 a frame, so how far the entrance has
    // come depends on the number of frames and not on the machine's speed.
    test::setWallMs(feed.clock, 1000);
    engine->lowerThirdModel().show(banner.id);
    for (auto _ : state) {
        feed.clock.advance(1); // inside the entrance
        feed.window->sendNdiProgramFrame();
    }
    // Read after the last frame: 1 if the feed's timer is still active then, 0 if it has stopped.
    state.counters["animating"] = feed.window->programFeedTimer()->isActive() ? 1 : 0;
}
// The library calls the function again with more iterations until a second is filled; each call
// builds a new Feed and starts the entrance afresh.
BENCHMARK(animatedFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void videoFrameRender(benchmark::State &state)
{
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    {
        // The block ends the painter before the image is shared with the parts below. The fill
        // covers every pixel, which the QImage constructor leaves uninitialised.
        QPainter painter(&frame);
        QLinearGradient gradient(0, 0, 1920, 1080);
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(1, Qt::darkRed);
        painter.fillRect(frame.rect(), gradient);
    }
    ProgramPictureParts parts;
    parts.slide.id = QStringLiteral("v");
    parts.slide.kind = SlideKind::video;
    parts.theme = ThemeModel::builtinThemes().first();
    parts.mediaFrame = frame;
    parts.mediaFit = ScalingMode::fit;
    // Times the render alone, with no window or sender; DoNotOptimize keeps the unused picture
    // from being optimised away.
    for (auto _ : state)
        benchmark::DoNotOptimize(renderProgramPicture(parts));
}
BENCHMARK(videoFrameRender)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QIV_NO_LAUNCH_SHEETS", "1");
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    // QSettings() finds its file by these two names, so they are set before a Feed writes to it.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
