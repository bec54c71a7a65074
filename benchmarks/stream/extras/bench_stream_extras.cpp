// The stream extras' speed: the vertical picture from the text cache and after a refresh, the
// GUI thread's ISO render tick for three outputs, and the ISO pump's real-time factor with
// three 1080p H.264 files.

#include "stream/extras/streamextras.h"

#include "engine/revozoruvengine.h"
#include "recording/framestore.h"
#include "recording/isorecorder.h"
#include "stream/engine/streamcontroller.h"
#include "support/enginefixture.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

using namespace qiv;

namespace {

// Both objects are shared by the benchmarks and built on first use. The controller is given the
// fixture's engine, so it has to be destroyed before the fixture; main does this by hand while the
// application object still exists.
std::unique_ptr<test::EngineFixture> fixture;
std::unique_ptr<StreamController> controller;

// Builds the shared scene once and then returns the same controller's extras on each call. It
// needs the QApplication that main creates first.
StreamExtras *extras()
{
    if (!fixture) {
        fixture = std::make_unique<test::EngineFixture>();
        // The 8 goes with the % 8 in the ISO benchmark, which steps through this cue.
        fixture->engine()->runningOrder().append(
                test::textCue(QStringLiteral("Amazing grace how sweet"), 8));
        fixture->engine()->live().goLive(0, 0);
        ScreenModel &model = fixture->engine()->lookModel().screenModel();
        // The names Feed 0 to Feed 2 matter: the ISO benchmark finds its three outputs by the
        // "Feed " prefix.
        for (int n = 0; n < 3; ++n)
            model.addCleanFeedScreen(OutputKind::ndi, QStringLiteral("Feed %1").arg(n));
        fixture->engine()->lookModel().saveScreens();
        Q_EMIT fixture->engine()->lookModel().screensChanged();
        controller = std::make_unique<StreamController>(fixture->engine());
        QImage camera(1920, 1080, QImage::Format_RGB32);
        camera.fill(QColor(90, 60, 30));
        controller->setCameraPicture(camera);
    }
    return StreamExtras::of(controller.get());
}

void renderVerticalCached(benchmark::State &state)
{
    StreamExtras *x = extras();
    // One untimed render fills the cache, so the loop does not include the cost of the first
    // picture.
    x->renderVertical(QSize(1080, 1920));
    for (auto _ : state)
        benchmark::DoNotOptimize(x->renderVertical(QSize(1080, 1920)));
}
BENCHMARK(renderVerticalCached)->Unit(benchmark::kMillisecond);

void renderVerticalAfterRefresh(benchmark::State &state)
{
    StreamExtras *x = extras();
    for (auto _ : state) {
        state.PauseTiming();
        // The refresh itself is not timed; only the render that follows it is, which has to do
        // again what the refresh made stale.
        x->refreshVerticalState();
        state.ResumeTiming();
        benchmark::DoNotOptimize(x->renderVertical(QSize(1080, 1920)));
    }
}
BENCHMARK(renderVerticalAfterRefresh)->Unit(benchmark::kMillisecond);

// One GUI-thread tick with three recorded-only outputs (the aim: under 15 ms of 33).
void renderISOFramesThreeOutputs(benchmark::State &state)
{
    StreamExtras *x = extras();
    QTemporaryDir folder;
    // The folder is set before recording starts so the files land in the temporary directory,
    // which is deleted when this function ends.
    QSettings().setValue(QStringLiteral("recording/folder"), folder.path());
    QSet<QString> ids;
    for (const ISOSource &source : x->isoSources()) {
        if (source.name.startsWith(QLatin1String("Feed ")))
            ids.insert(source.id);
    }
    // The outputs are chosen before startRecordings, so the recording begins with this set of
    // sources.
    x->setIsoOutputs(ids);
    x->startRecordings(QStringLiteral("Bench"));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The step counts 1, 2 up to 7 and then wraps to 0. It starts at 1 because extras() has
        // already put 0 live. Going live is left out of the timing.
        fixture->engine()->live().goLive(0, ++n % 8); // every tick shows something new
        state.ResumeTiming();
        x->renderISOFrames();
    }
    // Recording stops while the temporary folder still exists, since the folder's destructor
    // removes it.
    x->stopRecordings();
    state.counters["sources"] = double(x->iso()->sources().size());
}
BENCHMARK(renderISOFramesThreeOutputs)->Unit(benchmark::kMillisecond)->Iterations(60);

// Three 1080p30 H.264 files from one pump for five seconds: pictures taken per source over
// the pictures real time asks for.
void isoPumpRealTimeFactor(benchmark::State &state)
{
    QTemporaryDir folder;
    QSettings().setValue(QStringLiteral("recording/folder"), folder.path());
    std::vector<QImage> pictures;
    for (int i = 0; i < 8; ++i) {
        QImage picture(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor::fromHsv(i * 40, 180, 160));
        QPainter painter(&picture);
        painter.fillRect(i * 100, 200, 600, 400, Qt::white);
        pictures.push_back(picture);
    }
    for (auto _ : state) {
        ISORecorder recorder;
        // The counter is atomic so that it stays right if the recorder calls the picture function
        // from another thread.
        std::atomic<int> calls = 0;
        RecordingSettings settings; // H.264, 30 fps
        const QList<ISOSource> sources{{"a", "A", 1920, 1080, false},
                                       {"b", "B", 1920, 1080, false},
                                       {"c", "C", 1920, 1080, false}};
        QElapsedTimer clock;
        clock.start();
        recorder.start(QStringLiteral("Bench"), sources, settings, RecordingSplit(),
                       [&](const QString &) {
                           // Three calls in a row share a picture, one for each source: calls 0 to
                           // 2 use picture 0, calls 3 to 5 use picture 1, and call 24 wraps back
                           // to picture 0.
                           const int n = calls++;
                           return pictures[size_t(n / 3) % pictures.size()];
                       });
        // The wait runs the event loop instead of sleeping, so timers and queued signals on this
        // thread are still delivered.
        while (clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The time is taken before stop, so closing the files does not lengthen the measured span.
        const double seconds = clock.elapsed() / 1000.0;
        recorder.stop();
        // Stopping may go on after stop returns. The picture function refers to calls and
        // pictures, so they must outlive the recorder's work; the loop holds on until it is Idle.
        while (recorder.state() != RecordingState::Idle)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // 450 calls over 5 seconds are 150 for each source against the 150 wanted, a factor of
        // 1.0. A lower value means the pump fell behind.
        state.counters["realTimeFactor"] = calls.load() / 3.0 / (seconds * 30.0);
    }
}
BENCHMARK(isoPumpRealTimeFactor)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // Defaults are set only where the variable is empty, so a caller can still choose another
    // platform. They must be in place before QApplication is constructed, because it loads the
    // platform plugin then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    // QApplication has already taken its own options out of argc and argv, so the benchmark
    // library parses what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The controller goes before the engine it was built on, and both go before app is destroyed
    // at the end of main.
    controller.reset();
    fixture.reset();
    return 0;
}
