// Screen setup on a show of 8 screens and 16 outputs over four displays, with the fake NDI
// runtime: opening the dialog to its first paint (goal under 200 ms), selecting another output
// with both columns rebuilt and the preview rendered (under 50 ms), and one colour-slider step
// to the saved record and two output windows repainted (under 8 ms).

#include "engine/revozoruvengine.h"
#include "outputs/liveoutputwindow.h"
#include "setup/screens/screensetupdialog.h"
#include "support/offscreenscreens.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

using namespace qiv;

namespace {

// A fresh engine with 8 screens of two outputs each, on its own database and settings. Members are
// destroyed in reverse order, so the engine goes while its directory still exists.
struct Show
{
    QTemporaryDir dir;
    std::unique_ptr<RevozoruvEngine> engine;

    Show()
    {
        // setPath affects only QSettings objects created afterwards, so it has to come before the
        // engine is built.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        engine = std::make_unique<RevozoruvEngine>(dir.filePath(QStringLiteral("qiv.db")), nullptr);
        ScreenModel &model = engine->lookModel().screenModel();
        // Whatever the new engine put in the model is dropped, so that the counts are exactly 8
        // and 16.
        model.screens.clear();
        model.outputs.clear();
        const QStringList displays{QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("D3"),
                                   QStringLiteral("D4")};
        for (int s = 0; s < 8; ++s) {
            Screen screen;
            screen.role = s < 5 ? ScreenRole::audience : ScreenRole::stage;
            screen.id = QStringLiteral("screen-%1").arg(s);
            screen.name = QStringLiteral("Screen %1").arg(s);
            for (int o = 0; o < 2; ++o) {
                Output output;
                output.id = QStringLiteral("out-%1-%2").arg(s).arg(o);
                output.name = QStringLiteral("Output %1.%2").arg(s).arg(o);
                // Only the second output of screens 0, 3 and 6 is NDI; the other 13 are HDMI.
                output.kind = o == 1 && s % 3 == 0 ? OutputKind::ndi : OutputKind::hdmi;
                model.outputs.append(output);
                screen.outputAssignments.append({output.id, OutputGroup()});
                // Even screens use D1 and D2, odd ones D3 and D4, so each display carries four
                // outputs. For example out-6-1 gives (12 + 1) % 4 = 1, which is D2.
                QSettings().setValue(QStringLiteral("screen/%1Display").arg(output.id),
                                     displays.at((s * 2 + o) % 4));
            }
            model.screens.append(screen);
        }
        engine->lookModel().saveScreens();
    }
};

// Carries out pending deleteLater calls only; other posted events stay queued.
void flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// All rows share one object name, so the id property tells them apart. Callers use the result
// unchecked, so the id must be one that Show creates.
QToolButton *row(const QWidget &dialog, const QString &id)
{
    for (QToolButton *button : dialog.findChildren<QToolButton *>(QStringLiteral("OutputRow"))) {
        if (button->property("qivOutputId").toString() == id)
            return button;
    }
    return nullptr;
}

void openToFirstPaint(benchmark::State &state)
{
    Show show;
    for (auto _ : state) {
        ScreenSetupDialog dialog(nullptr, show.engine.get());
        dialog.show();
        // repaint paints at once, where update would only queue the paint and leave it out of the
        // measured time.
        dialog.repaint();
        benchmark::DoNotOptimize(dialog.isVisible());
        state.PauseTiming();
        // Hiding and clearing up are kept out of the measured time.
        dialog.hide();
        flush();
        state.ResumeTiming();
    }
}
BENCHMARK(openToFirstPaint)->Unit(benchmark::kMillisecond);

void selectAnotherOutput(benchmark::State &state)
{
    Show show;
    ScreenSetupDialog dialog(nullptr, show.engine.get());
    dialog.show();
    QCoreApplication::processEvents();
    // An HDMI output of an audience screen and an NDI output of a stage screen, so every click
    // changes both kind and role.
    const QStringList ids{QStringLiteral("out-1-0"), QStringLiteral("out-6-1")};
    int next = 0;
    for (auto _ : state) {
        // The row is looked up on each pass because a selection may replace the buttons, which
        // would leave a kept pointer dangling.
        row(dialog, ids.at(next))->click();
        flush();
        dialog.repaint();
        next = 1 - next;
    }
}
BENCHMARK(selectAnotherOutput)->Unit(benchmark::kMillisecond);

void colourSliderStep(benchmark::State &state)
{
    Show show;
    ScreenSetupDialog dialog(nullptr, show.engine.get());
    dialog.show();
    // The output is selected and old widgets are deleted before the slider is looked up, so
    // findChild cannot return one that is about to go. The pointer is then kept for the whole
    // loop, so a slider step must not rebuild the column that holds it.
    row(dialog, QStringLiteral("out-2-0"))->click();
    flush();
    QSlider *brightness = dialog.findChild<QSlider *>(QStringLiteral("ColorSlider0"));
    LiveOutputWindow first(show.engine.get(), nullptr, QStringLiteral("out-2-0"));
    LiveOutputWindow second(show.engine.get(), nullptr, QStringLiteral("out-2-0"));
    for (LiveOutputWindow *window : {&first, &second}) {
        window->resize(960, 540);
        window->show();
    }
    QCoreApplication::processEvents();
    int value = 0;
    for (auto _ : state) {
        // Runs from 1 up to 50, jumps to -50 and climbs again. QSlider emits valueChanged only for
        // a new value, so two equal steps in a row would measure nothing but the repaints.
        value = value >= 50 ? -50 : value + 1;
        brightness->setValue(value);
        first.repaint();
        second.repaint();
    }
}
BENCHMARK(colourSliderStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The environment and the screens are set up before QApplication, whose constructor loads the
    // platform plugin. The names match the displays that Show assigns, and the rectangles lie side
    // by side without gaps: 3840 + 2560 = 6400.
    qiv::test::useOffscreenScreens({{QStringLiteral("D1"), QRect(0, 0, 1920, 1080)},
                                    {QStringLiteral("D2"), QRect(1920, 0, 1920, 1080)},
                                    {QStringLiteral("D3"), QRect(3840, 0, 2560, 1080)},
                                    {QStringLiteral("D4"), QRect(6400, 0, 1280, 1024)}});
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
#ifdef QIV_FAKE_NDI
    qputenv("QIV_NDI_DLL", QIV_FAKE_NDI);
#endif
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar Bench"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
