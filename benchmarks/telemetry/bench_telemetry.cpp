#include "telemetry/telemetry.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Recording an event happens on the GUI thread, on every cue change.
static void track(benchmark::State &state)
{
    qiv::Telemetry telemetry;
    telemetry.setConsent(qiv::Telemetry::Granted);
    const QVariantMap props{{QStringLiteral("source"), QStringLiteral("operator")},
                            {QStringLiteral("cue_kind"), QStringLiteral("song")}};
    int n = 0;
    for (auto _ : state) {
        telemetry.track(QStringLiteral("cue_change"), props);
        // Stay below the batch size so only recording is measured.
        if (++n == qiv::Telemetry::batchEventCount - 1) {
            state.PauseTiming();
            telemetry.setConsent(qiv::Telemetry::Denied); // clears the pending events
            telemetry.setConsent(qiv::Telemetry::Granted);
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(track)->Unit(benchmark::kMicrosecond);

// The consent is read from the settings on every event.
static void consent(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(qiv::Telemetry::consent());
}
BENCHMARK(consent)->Unit(benchmark::kMicrosecond);

// A flush of 50 events: the batch built and the queue saved atomically. The
// upload goes to a refused loopback port and is not part of the figure.
static void flushFifty(benchmark::State &state)
{
    qiv::Telemetry telemetry;
    telemetry.setConsent(qiv::Telemetry::Granted);
    const QVariantMap props{{QStringLiteral("engine"), QStringLiteral("whisperkit")},
                            {QStringLiteral("conf"), 0.91},
                            {QStringLiteral("latency_ms"), 420}};
    for (auto _ : state) {
        state.PauseTiming();
        telemetry.setConsent(qiv::Telemetry::Denied);
        telemetry.setConsent(qiv::Telemetry::Granted);
        for (int i = 0; i < qiv::Telemetry::batchEventCount - 1; ++i)
            telemetry.track(QStringLiteral("detect_match"), props);
        state.ResumeTiming();
        telemetry.track(QStringLiteral("detect_match"), props); // the 50th flushes
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(flushFifty)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar Bench"));
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    QSettings().setValue(QStringLiteral("telemetry/endpoint"),
                         QStringLiteral("http://127.0.0.1:9/v1/telemetry/batch"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
