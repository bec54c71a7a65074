// The stream panel on the GUI thread: one health report with four live destinations (cards
// rebuilt, top bar and banner refreshed) and one keystroke in a key field (the list saved,
// the key sealed), and the camera preview: the copy of the latest camera picture under the
// controller's lock alone, and a whole preview refresh (copy, scale, cut).

#include "stream/extras/streamextras.h"
#include "stream/core/streamdestinations.h"
#include "stream/core/streamsecrets.h"
#include "stream/engine/streamcontroller.h"
#include "stream/engine/streamoutput.h"
#include "stream/panel/streampaneldialog.h"
#include "support/enginefixture.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>

#include <memory>

using namespace qiv;

namespace {

// An output whose destinations are all live; it sends nothing anywhere.
class LiveOutput : public StreamOutput
{
public:
    // Each target is live at once, with no connecting phase. Statuses are appended and not
    // cleared, so an instance expects to be started once; the factory below makes a new one for
    // each call.
    bool start(const StreamStartOptions &options) override
    {
        for (const StreamTarget &target : options.targets) {
            StreamDestinationStatus status;
            status.name = target.name;
            status.destinationId = target.destinationId;
            status.state = StreamDestinationState::live;
            m_statuses.append(status);
        }
        return true;
    }
    void stop() override {}
    bool isAlive() const override { return true; }
    // The picture is ignored and only the totals grow, equally for each destination, so the health
    // report has moving figures: 30 pictures add 300,000 bytes and 30 frames.
    void pushVideo(const QImage &, qint64) override
    {
        for (StreamDestinationStatus &status : m_statuses) {
            status.bytesSent += 10000;
            ++status.framesSent;
        }
    }
    bool setFrameRate(int) override { return true; }
    void pushAudio(const qint16 *, int) override {}
    bool isOpen() const override { return true; }
    QList<StreamDestinationStatus> destinationStatus() const override { return m_statuses; }
    bool setDestinationBitrate(int, int) override { return true; }
    // This output holds nothing back, so it declines to finish after a delay and reports the delay
    // as drained.
    bool finishAfterDelay() override { return false; }
    bool delayDrained() const override { return true; }

private:
    QList<StreamDestinationStatus> m_statuses;
};

// Each benchmark creates this when it is empty, so any of them can be run alone or in any order.
std::unique_ptr<test::EngineFixture> fixture;

// The ids d0 to d3 are relied on elsewhere: the keystroke benchmark edits d2. The url and key only
// have to fill the fields, since LiveOutput does not connect.
QList<StreamDestinationEntry> fourDestinations()
{
    QList<StreamDestinationEntry> list;
    for (int i = 0; i < 4; ++i) {
        StreamDestinationEntry d;
        d.id = QStringLiteral("d%1").arg(i);
        d.name = QStringLiteral("Destination %1").arg(i);
        d.url = QStringLiteral("rtmp://127.0.0.1:1/live");
        d.key = QStringLiteral("key-%1-abcdefgh").arg(i);
        list.append(d);
    }
    return list;
}

void BM_HealthReportFourLive(benchmark::State &state)
{
    if (!fixture)
        fixture = std::make_unique<test::EngineFixture>();
    QSettings().setValue(QStringLiteral("stream/resolution"), QStringLiteral("720p"));
    // The destinations are saved before the controller and panel are built, so both find them in
    // place from the start.
    saveStreamDestinations(fourDestinations(), streamSecretStore());
    StreamController controller(fixture->engine());
    // The factory has to be set before going live, so that the controller gets a LiveOutput and no
    // connection is attempted.
    controller.setOutputFactory([] { return std::make_unique<LiveOutput>(); });
    StreamPanelDialog panel(&controller, nullptr);
    panel.resize(1280, 760);
    panel.show();
    // The returned text is empty on success; anything else means the start was refused.
    if (!startGoLive(&controller).isEmpty()) {
        state.SkipWithError("Go live did not start");
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // Going live finishes through the event loop, so this thread must keep processing events. The
    // 20 second limit keeps a failed start from hanging the run, and the check for four
    // destinations follows it.
    while (controller.status() != StreamController::Status::Live && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The health is updated by hand here, so the check and the loop have a report to work on
    // without waiting for the next regular one.
    controller.updateHealth();
    if (controller.destinationHealth().size() != 4) {
        state.SkipWithError("four live destinations expected");
        return;
    }
    for (auto _ : state) {
        // Calling the slot directly times the panel's own work on an unchanged report, without the
        // gathering of the figures.
        panel.onHealthChanged();
        // The old cards go as they would between two reports.
        state.PauseTiming();
        // Objects given to deleteLater are freed only when their deferred delete event is
        // delivered, which this loop would otherwise not do. Without this line old cards could
        // pile up and slow later iterations. A null receiver means the events of all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    controller.stop(false);
    // Stopping also finishes through the event loop. The wait, limited to 10 seconds, gives the
    // controller time to reach Idle before it and the panel are destroyed.
    clock.restart();
    while (controller.status() != StreamController::Status::Idle && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
BENCHMARK(BM_HealthReportFourLive)->Unit(benchmark::kMillisecond)->UseRealTime();

// Nothing goes live and the panel is not shown, so the figure is the cost of one edit without a
// running stream.
void BM_KeyKeystroke(benchmark::State &state)
{
    if (!fixture)
        fixture = std::make_unique<test::EngineFixture>();
    saveStreamDestinations(fourDestinations(), streamSecretStore());
    StreamController controller(fixture->engine());
    StreamPanelDialog panel(&controller, nullptr);
    QString key = QStringLiteral("live_");
    int n = 0;
    for (auto _ : state) {
        key += QChar(u'a' + (n++ % 26));
        // The key starts at 5 characters and grows by one each time; on reaching 41 it drops back
        // to 5, a cycle of 36 edits. So the length stays bounded however many iterations are run,
        // and each edit stores a key that differs from the one before.
        if (key.size() > 40)
            key = QStringLiteral("live_");
        // The edit is handed over as a function that changes the entry in place; d2 must be one of
        // the ids saved above.
        panel.editDestination(QStringLiteral("d2"),
                              [&key](StreamDestinationEntry &e) { e.key = key; });
    }
}
BENCHMARK(BM_KeyKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime();

QImage cameraFrame()
{
    QImage picture(1920, 1080, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    return picture;
}

void BM_CameraCopyUnderLock(benchmark::State &state)
{
    if (!fixture)
        fixture = std::make_unique<test::EngineFixture>();
    StreamController controller(fixture->engine());
    controller.setCameraPicture(cameraFrame());
    for (auto _ : state) {
        // Releasing the copy at the end of each pass is timed as well. DoNotOptimize keeps the
        // compiler from dropping a result that nothing else reads.
        QImage copy = controller.cameraPicture();
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CameraCopyUnderLock)->Unit(benchmark::kMicrosecond);

void BM_CameraPreviewRefresh(benchmark::State &state)
{
    if (!fixture)
        fixture = std::make_unique<test::EngineFixture>();
    // The camera id is stored before the panel is built, so it is there whenever the panel looks
    // it up. It is removed after the loop so that it does not carry over to other benchmarks or
    // later runs.
    QSettings().setValue(QStringLiteral("stream/cameraId"), QStringLiteral("bench-camera"));
    StreamController controller(fixture->engine());
    StreamPanelDialog panel(&controller, nullptr);
    // The same picture serves every pass, so the loop measures repeated refreshes of one 1920 by
    // 1080 frame.
    controller.setCameraPicture(cameraFrame());
    for (auto _ : state)
        panel.refreshCameraPreview();
    QSettings().remove(QStringLiteral("stream/cameraId"));
}
BENCHMARK(BM_CameraPreviewRefresh)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // These must be set before QApplication is constructed; offscreen lets the panel be shown on a
    // machine without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The controllers and panels were locals of their benchmarks and are already gone, so only the
    // fixture is left to free before the application object.
    fixture.reset();
    return 0;
}
