// What one captured block costs the capture thread inside the controller: the peaks, the silent
// run, the band window's four biquads and the level window with its scene classifier.
#include "detection/controller/detectioncontroller.h"
#include "speech/nulltranscriber.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>
#include <memory>
#include <vector>

using namespace qiv;

namespace {

// Feeds ready-made blocks of a 220 Hz tone to a DetectionController by emitting audioCaptured on
// the NullTranscriber its factory handed over. No recogniser or sound device takes part, and the
// blocks are built before timing starts.
void BM_CapturedBlock(benchmark::State &state)
{
    QSettings().setValue(QStringLiteral("detection/acousticId"), false);
    NullTranscriber *source = nullptr;
    // The controller receives ownership; source is only a borrowed pointer for emitting, valid
    // while the controller keeps the transcriber.
    DetectionController controller(nullptr, nullptr, [&source] {
        auto made = std::make_unique<NullTranscriber>();
        source = made.get();
        return made;
    });
    std::vector<std::vector<float>> blocks;
    for (int b = 0; b < 10; ++b) {
        std::vector<float> samples(1600);
        for (size_t i = 0; i < samples.size(); ++i) {
            // Time runs on across blocks. Each holds 0.1 s, or 22 whole cycles, so going from
            // block 9 back to 0 makes no jump in the wave.
            const double t = (double(b) * 1600 + double(i)) / 16000.0;
            samples[i] = float(0.2 * std::sin(2 * M_PI * 220.0 * t));
        }
        blocks.push_back(std::move(samples));
    }
    size_t next = 0;
    for (auto _ : state) {
        Q_EMIT source->audioCaptured(blocks[next]);
        next = (next + 1) % blocks.size();
    }
    // Items are samples: 16,000 a second would be real time.
    state.SetItemsProcessed(state.iterations() * 1600);
}
BENCHMARK(BM_CapturedBlock)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
