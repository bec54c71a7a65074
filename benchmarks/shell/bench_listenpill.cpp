// The listening pill's refresh, run every second while detection listens: the controller's
// health snapshot, the input check, the pill's look, the matcher pill and the microphone
// banner. Aim: under 1 ms.

#include "detection/controller/detectioncontroller.h"
#include "shell/shellwindow.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qiv;

static void updateListenPill(benchmark::State &state)
{
    ShellWindow window;
    auto *detection = window.findChild<DetectionController *>();
    // The demo back end listens without a microphone.
    detection->setBackend(QStringLiteral("stub"));
    detection->start();
    QApplication::processEvents();
    for (auto _ : state)
        window.updateListenPill();
    detection->stop();
}
BENCHMARK(updateListenPill)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QIV_NO_LAUNCH_SHEETS", "1");
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + QStringLiteral("/cache")));
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    // No phone remote, update check or cloud back end from a benchmark.
    QStandardPaths::setTestModeEnabled(true);
    QSettings settings;
    settings.setValue(QStringLiteral("update/checkOnLaunch"), false);
    settings.setValue(QStringLiteral("detection/cloudSpeechDefault30"), true);
    settings.setValue(QStringLiteral("detection/backend"), QStringLiteral("none"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
