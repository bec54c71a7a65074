// The stream panel's Sound and Recording pages against the mix's 5 ms thread: the loudness
// reading's time under the mix's lock after two hours of sound, one meter refresh, and a
// refresh of the recording extras with twelve screen outputs.

#include "audio/loudnessmeter.h"
#include "engine/revozoruvengine.h"
#include "stream/engine/streamcontroller.h"
#include "stream/extras/streamextras.h"
#include "stream/panel/recordingextrassection.h"
#include "stream/panel/streamaudiosection.h"
#include "support/enginefixture.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>

#include <cmath>
#include <memory>
#include <random>

using namespace qiv;

namespace {

// Two hours: 72,000 gating blocks and as many short-term windows, one every 100 ms.
constexpr int kBlocks = 2 * 60 * 60 * 10;

LoudnessMeter twoHours()
{
    LoudnessMeter meter;
    std::mt19937 random(75);
    std::normal_distribution<double> lufs(-18.0, 6.0);
    for (int i = 0; i < kBlocks; ++i) {
        meter.momentaryHistory.push_back(std::pow(10.0, (lufs(random) + 0.691) / 10.0));
        meter.shortTermHistory.push_back(std::pow(10.0, (lufs(random) + 0.691) / 10.0));
    }
    meter.momentary = -17.0;
    meter.shortTerm = -18.0;
    meter.maxTruePeak = 0.7;
    return meter;
}

// What takeLoudnessReading holds the mix's lock for: the copy, with a new gating block since
// the last reading so the integrated loudness is walked again. Aim: under 1 ms.
void loudnessReadingUnderTheLock(benchmark::State &state)
{
    LoudnessMeter meter = twoHours();
    for (auto _ : state) {
        meter.integratedCount = -1;
        LoudnessMeter::Sample sample = meter.sample();
        benchmark::DoNotOptimize(sample.shortTermEnergies.data());
    }
}

// One refresh of the three meters: three short locks of the mix. Aim: under 0.3 ms.
void refreshMeters(benchmark::State &state)
{
    StreamAudioSection section(nullptr);
    for (auto _ : state)
        section.refreshMeters();
}

// A refresh of the recording extras with twelve outputs chosen: folder, split, ISO status and
// the space estimate. Aim: under 2 ms.
void refreshRecordingExtras(benchmark::State &state)
{
    test::EngineFixture fixture;
    RevozoruvEngine *engine = fixture.engine();
    ScreenModel &model = engine->lookModel().screenModel();
    model.screens.clear();
    model.outputs.clear();
    QSet<QString> chosen;
    for (int s = 0; s < 3; ++s) {
        Screen screen;
        screen.id = QStringLiteral("s%1").arg(s);
        screen.name = QStringLiteral("Screen %1").arg(s + 1);
        for (int o = 0; o < 4; ++o) {
            Output output;
            output.id = QStringLiteral("o%1-%2").arg(s).arg(o);
            output.name = QStringLiteral("NDI %1").arg(o + 1);
            output.kind = OutputKind::ndi;
            output.enabled = true;
            model.outputs.append(output);
            screen.outputAssignments.append({output.id, OutputGroup()});
            chosen.insert(output.id);
        }
        model.screens.append(screen);
    }
    engine->lookModel().saveScreens();
    Q_EMIT engine->lookModel().screensChanged();
    StreamController controller(engine);
    StreamExtras::of(&controller)->setIsoOutputs(chosen);
    RecordingExtrasSection section(&controller);
    if (StreamExtras::of(&controller)->isoSources().size() != 12) {
        state.SkipWithError(qPrintable(QStringLiteral("%1 sources, not twelve")
                                               .arg(StreamExtras::of(&controller)->isoSources().size())));
        return;
    }
    for (auto _ : state)
        section.refresh();
}

} // namespace

BENCHMARK(loudnessReadingUnderTheLock)->Unit(benchmark::kMicrosecond);
BENCHMARK(refreshMeters)->Unit(benchmark::kMicrosecond);
BENCHMARK(refreshRecordingExtras)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
