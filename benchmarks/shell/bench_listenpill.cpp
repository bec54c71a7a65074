// The listening pill's refresh, run every second while detection listens: the controller's
// health snapshot, the input check, the pill's look, the matcher pill and the microphone
// banner. Aim: under 1 ms.
//
// START pressed in a shown main window five seconds after it came up (the program's own Bible
// translations in reach): the GUI thread's
// longest stall from the press until three seconds later (max_stall_ms, the longest gap
// between the ticks of a 5 ms timer) and the press itself (press_ms). Aim: no stall over
// 50 ms.

#include "detection/controller/detectioncontroller.h"
#include "shell/shellwindow.h"
#include "support/eventspin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QTimer>
#include <QToolButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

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

static void runEventsFor(int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

static void pressStart(benchmark::State &state)
{
    double worstStall = 0, worstPress = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ShellWindow window;
        window.show();
        auto *detection = window.findChild<DetectionController *>();
        detection->setBackend(QStringLiteral("stub"));
        runEventsFor(5000);
        auto *start = window.findChild<QToolButton *>(QStringLiteral("StartBtn"));
        test::StallProbe stalls;
        state.ResumeTiming();
        stalls.start();
        QElapsedTimer press;
        press.start();
        start->click();
        const double pressMs = double(press.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        runEventsFor(3000);
        worstStall = std::max(worstStall, double(stalls.longestMs()));
        worstPress = std::max(worstPress, pressMs);
        detection->stop();
        state.ResumeTiming();
    }
    state.counters["max_stall_ms"] = worstStall;
    state.counters["press_ms"] = worstPress;
}
BENCHMARK(pressStart)->Iterations(3)->Unit(benchmark::kMillisecond);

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
    // The program's Bible folder as the user's Bibles.
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(appData);
    QFile::link(QStringLiteral(QIV_PROGRAM_BIBLE_DIR), appData + QStringLiteral("/Bibles"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
