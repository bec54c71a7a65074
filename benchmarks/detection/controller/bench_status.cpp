// What the GUI thread pays for the once-a-second status snapshot, for one detection log line
// (the file is opened, appended and closed every time) and for a suggestion offered in suggest mode.
#include "detection/controller/detectioncontroller.h"
#include "detection/controller/detectionlog.h"
#include "support/fakeclock.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qiv;

namespace {

// Each benchmark here makes a Home first, so that settings and data go to a temporary folder that
// outlives the controller using it. The paths are redirected before the first setting is written,
// which chooses the "none" backend. Setup stays outside the timed loops, leaving only the
// snapshot, the log write or the offer to be measured.
struct Home
{
    Home()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings().setValue(QStringLiteral("detection/backend"), QStringLiteral("none"));
    }
    QTemporaryDir dir;
};

void BM_StatusSnapshot(benchmark::State &state)
{
    Home home;
    DetectionController controller(nullptr);
    controller.start();
    for (auto _ : state)
        benchmark::DoNotOptimize(controller.statusSnapshot().state());
    controller.stop();
}
BENCHMARK(BM_StatusSnapshot);

void BM_DetectionLogLine(benchmark::State &state)
{
    Home home;
    const QString text = QStringLiteral("lyric-follow: cue 3 slide 4 -> 5 (confidence 0.812)");
    for (auto _ : state)
        writeDetectionLog(text);
}
BENCHMARK(BM_DetectionLogLine);

void BM_SuggestionOffered(benchmark::State &state)
{
    Home home;
    // Declared ahead of the controller, so it is destroyed after the controller that was given it.
    test::FakeClock clock(QDateTime::currentDateTimeUtc());
    DetectionController controller(nullptr);
    controller.setFollowMode(follow::suggest);
    controller.setClock(clock);
    PendingSuggestion s;
    s.detail = QStringLiteral("heard: amazing grace how sweet the sound");
    int n = 0;
    for (auto _ : state) {
        // Five titles in turn, so no offer repeats the one just before: n = 7 gives "Song 2".
        s.text = QStringLiteral("Song %1").arg(n++ % 5);
        // Moves the controller's clock on 11 s per offer without waiting: 100 offers span 1100 s
        // of its time.
        clock.setWallNow(clock.wallNow().addSecs(11));
        benchmark::DoNotOptimize(controller.gateMove(follow::takeSongOrOtherCue, s));
    }
}
BENCHMARK(BM_SuggestionOffered);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A default-constructed QSettings takes its file from these names, so they are set before any
    // benchmark makes a Home.
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
