// The stream panel's speed: opening it (constructor to first paint) with four destinations,
// six presets and five schedule entries; the once-a-second page signs; one paint of the crop
// picker.

#include "engine/revozoruvengine.h"
#include "stream/core/streamcontrolcenter.h"
#include "stream/core/streamdestinations.h"
#include "stream/core/streamschedule.h"
#include "stream/core/streamsecrets.h"
#include "stream/core/streamtargets.h"
#include "stream/engine/streamcontroller.h"
#include "stream/extras/streamextras.h"
#include "stream/panel/extraoutputsections.h"
#include "stream/panel/streampaneldialog.h"
#include "stream/panel/streampresets.h"
#include "support/enginefixture.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPixmap>

#include <memory>

using namespace qiv;

namespace {

// Both objects live at file scope so that the benchmarks share one engine and one controller. The
// controller is built on the fixture's engine, so it has to go first; main() resets them in that
// order.
std::unique_ptr<test::EngineFixture> fixture;
std::unique_ptr<StreamController> stream;

// Builds the shared state on the first call and returns the same pointer afterwards, still owned
// by `stream`. Whatever one benchmark leaves on the controller, such as a camera picture, is there
// for the next.
StreamController *controller()
{
    if (!fixture) {
        fixture = std::make_unique<test::EngineFixture>();
        stream = std::make_unique<StreamController>(fixture->engine());
        QList<StreamDestinationEntry> list;
        for (int i = 0; i < 4; ++i) {
            StreamDestinationEntry entry;
            entry.id = QStringLiteral("dest-%1").arg(i);
            entry.name = QStringLiteral("Destination %1").arg(i + 1);
            entry.url = QStringLiteral("rtmp://live%1.example/app").arg(i);
            entry.key = QStringLiteral("key-%1").arg(i);
            // The last of the four destinations, dest-3, is the vertical one.
            entry.vertical = i == 3;
            list.append(entry);
        }
        saveStreamDestinations(list, streamSecretStore());
        QList<StreamPreset> presets;
        for (int i = 0; i < 6; ++i) {
            StreamPreset preset;
            preset.id = QStringLiteral("preset-%1").arg(i);
            preset.name = QStringLiteral("Preset %1").arg(i + 1);
            // Presets take a prefix of the list, with 1, 2, 3, 4, 1 and 2 destinations, so
            // preset-3 alone includes the vertical one.
            preset.destinations = list.mid(0, 1 + i % 4);
            preset.encoding = makeStreamSettings(1080, 30, 6000, StreamVideoSettings());
            presets.append(preset);
        }
        saveStreamPresets(presets, streamSecretStore());
        StreamControlCenter *centre = StreamControlCenter::instance();
        // The control centre is a single shared instance, so entries already there are removed
        // first; otherwise the panel could list more than five.
        while (!centre->schedule().isEmpty())
            centre->removeScheduleEntry(centre->schedule().first().id);
        // The entries lie one to five days ahead, so none falls due during a run. The last
        // argument alternates 0, 1, 0, 1, 0.
        for (int i = 0; i < 5; ++i)
            centre->addScheduleEntry(makeScheduleEntry(
                    QDateTime::currentDateTime().addDays(i + 1), {StreamAction::goLive}, i % 2));
    }
    return stream.get();
}

// The panel is created inside the timed loop, so its destruction counts as well. grab() lays out
// and renders the widget without showing it.
void openPanel(benchmark::State &state)
{
    StreamController *stream = controller();
    for (auto _ : state) {
        StreamPanelDialog panel(stream, nullptr);
        panel.resize(1120, 760);
        QPixmap painted = panel.grab();
        benchmark::DoNotOptimize(painted);
    }
}
BENCHMARK(openPanel)->Unit(benchmark::kMillisecond);

void refreshPageSigns(benchmark::State &state)
{
    // Built once outside the loop, so the figure holds the refresh alone.
    StreamPanelDialog panel(controller(), nullptr);
    for (auto _ : state)
        panel.refreshPageSigns();
}
BENCHMARK(refreshPageSigns)->Unit(benchmark::kMicrosecond);

// The same while live to four local test destinations.
void refreshPageSignsLive(benchmark::State &state)
{
    StreamController *stream = controller();
    QList<StreamTarget> targets;
    for (int i = 0; i < 4; ++i) {
        StreamTarget target = localTestDestination().toTarget();
        target.name = QStringLiteral("Test %1").arg(i + 1);
        targets.append(target);
    }
    if (!stream->goLive(targets)) {
        state.SkipWithError("the local test stream did not start");
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // Events have to be processed here for the controller to make progress, in slices of up to 10
    // ms and for no longer than 10 s.
    while (stream->status() != StreamController::Status::Live && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    StreamPanelDialog panel(stream, nullptr);
    for (auto _ : state)
        panel.refreshPageSigns();
    // Read before stop(), while the stream's destinations are still in use. The controller is
    // shared, so the stream is ended before the next benchmark.
    state.counters["destinations"] = double(stream->destinationHealth().size());
    stream->stop();
}
BENCHMARK(refreshPageSignsLive)->Unit(benchmark::kMicrosecond);

void paintCropPicker(benchmark::State &state)
{
    StreamController *stream = controller();
    QImage camera(1920, 1080, QImage::Format_RGB32);
    camera.fill(Qt::darkCyan);
    // Set before the picker exists, so the painted picker has a full-HD source picture.
    stream->setCameraPicture(camera);
    VerticalCropPicker picker(StreamExtras::of(stream), stream, nullptr);
    for (auto _ : state) {
        QPixmap painted = picker.grab();
        benchmark::DoNotOptimize(painted);
    }
}
BENCHMARK(paintCropPicker)->Unit(benchmark::kMicrosecond);

// A 60 fps camera for one second: the picker paints on its 250 ms timer, about 4 times.
struct PaintCounter : QObject
{
    int paints = 0;
    // Returning false passes the event on, so the picker still paints as usual while being
    // counted.
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

void cropPickerPaintsPerSecond(benchmark::State &state)
{
    StreamController *stream = controller();
    QImage camera(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        VerticalCropPicker picker(StreamExtras::of(stream), stream, nullptr);
        picker.show();
        // Handles the events of the first show before the counter is installed, so those paints
        // stay out of the result.
        QCoreApplication::processEvents();
        PaintCounter counter;
        picker.installEventFilter(&counter);
        QElapsedTimer clock;
        clock.start();
        int frame = 0;
        while (clock.elapsed() < 1000) {
            // Due times are worked out from the start, so rounding doesn't add up: frame 1 is due
            // at 16 ms, frame 2 at 33 ms, frame 3 at 50 ms and frame 59 at 983 ms. A late loop
            // catches up by one frame per pass.
            if (clock.elapsed() >= frame * 1000 / 60) {
                // The hue moves on with each frame, so successive pictures differ.
                camera.fill(QColor::fromHsv(frame % 360, 200, 200));
                stream->setCameraPicture(camera);
                ++frame;
            }
            // Short slices of up to 2 ms let the picker's timer run without missing the next
            // frame's due time.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        }
        state.counters["paints"] = counter.paints;
        state.counters["frames"] = frame;
    }
}
// One iteration is enough, as its body already lasts a full second; the counters are the result,
// not the time.
BENCHMARK(cropPickerPaintsPerSecond)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // A value from the environment wins over these defaults. Both are set before QApplication,
    // which picks its platform plugin when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Released while the application object still exists; as globals they would otherwise outlive
    // it.
    stream.reset();
    fixture.reset();
    return 0;
}
