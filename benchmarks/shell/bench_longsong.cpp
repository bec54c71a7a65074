// The whole window, its phone remote on with one approved phone, and a song of 10,000 sections
// (and, to compare, of 10) next in the plan (a phone's createSong can make one): the operator steps through the cue
// before it, into the song and through its first slides, and back again, a step every 150 ms.
//
// Reports the longest the GUI thread held the event loop (max_stall_ms: the longest gap
// between the ticks of a 1 ms timer, the steps and their repaints included, over three rounds)
// and what the program grew by (growth_MB: its peak resident memory in the second and third
// rounds over what it held after the first; first_round_MB: the first round's growth over
// what it held before the first step, the song already in the plan, most of it the outputs'
// and the phone's picture caches filling, as the ten-section song shows). Aims: under 16 ms;
// under 50 MB.
//
// Run it inside a network namespace (tests/support/netns-run.sh): the remote listens.

#include "engine/revozoruvengine.h"
#include "remote/remoteaccessstore.h"
#include "remote/remoteserver.h"
#include "shell/shellwindow.h"
#include "support/residentmemory.h"
#include "support/temphome.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>
#include <QWebSocket>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

using namespace qiv;

namespace {

constexpr int kStepMs = 150;

LibraryEntry longSong(int sections)
{
    LibraryEntry entry;
    entry.title = QStringLiteral("Ten thousand parts");
    for (int i = 0; i < sections; ++i) {
        SongSection section;
        section.label = i % 2 ? QStringLiteral("Chorus") : QStringLiteral("Verse %1").arg(i / 2 + 1);
        section.lines = {QStringLiteral("Line one of part %1").arg(i), QStringLiteral("Line two")};
        entry.sections.append(section);
    }
    return entry;
}

Cue textCue(const QString &title, int slides)
{
    Cue cue;
    cue.kind = CueKind::custom;
    cue.title = title;
    for (int i = 0; i < slides; ++i)
        cue.slides.append(Slide::fromLines({QStringLiteral("%1 slide %2").arg(title).arg(i + 1)}, {}));
    return cue;
}

// Runs the event loop until done() holds or limitMs has passed.
bool runUntil(const std::function<bool()> &done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

void stepsBesideALongSong(benchmark::State &state)
{
    test::TempHome home;
    home.keepServicesLocal();
    QSettings().setValue(QStringLiteral("update/checkOnLaunch"), false);
    RemoteAccessStore::instance()->approve(QStringLiteral("127.0.0.1"), QStringLiteral("Phone"));
    ShellWindow window;
    window.resize(1600, 1000);
    window.show();
    RevozoruvEngine *engine = window.engine();
    engine->removeCuesWhere([](const Cue &) { return true; });
    engine->runningOrder().append(textCue(QStringLiteral("Welcome"), 4));
    const LibraryEntry song = engine->songLibrary().add(longSong(int(state.range(0))));
    engine->addSongToPlan(song.id);
    engine->runningOrder().append(textCue(QStringLiteral("Notices"), 2));
    if (!runUntil([&] { return window.remoteServer() && window.remoteServer()->isRunning(); }, 5000)) {
        state.SkipWithError("the remote did not start (run it in a network namespace)");
        return;
    }
    QWebSocket phone;
    int messages = 0;
    QObject::connect(&phone, &QWebSocket::textMessageReceived, [&messages] { ++messages; });
    phone.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(window.remoteServer()->port())));
    if (!runUntil([&] { return messages >= 6; }, 5000)) {
        state.SkipWithError("the phone was not greeted");
        return;
    }
    engine->live().goLive(0, 0);
    runUntil([] { return false; }, 1000);

    // Welcome's four slides (on its last the song is next), into the song and six of its
    // slides, and back out the way it came.
    QList<bool> steps;
    for (int i = 0; i < 3 + 7; ++i)
        steps << true;
    for (int i = 0; i < 7 + 3; ++i)
        steps << false;

    qint64 worstStall = 0;
    qint64 peak = 0;
    const qint64 start = test::residentBytes();
    qint64 firstRound = 0;
    qint64 before = 0;
    for (auto _ : state) {
        // After the first round: its growth is the outputs' and the phone's picture caches
        // filling, as with any song.
        if (peak > 0 && before == 0) {
            firstRound = peak - start;
            before = test::residentBytes();
            peak = before;
        }
        QElapsedTimer gap;
        gap.start();
        qint64 stall = 0;
        // The same since the last step, for QIV_BENCH_TRACE.
        qint64 sinceStep = 0;
        const bool trace = qEnvironmentVariableIsSet("QIV_BENCH_TRACE");
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 held = gap.restart();
            stall = qMax(stall, held);
            sinceStep = qMax(sinceStep, held);
            peak = qMax(peak, test::residentBytes());
        });
        probe.start(1);
        int done = 0;
        QTimer stepper;
        QObject::connect(&stepper, &QTimer::timeout, [&] {
            if (trace && done > 0)
                fprintf(stderr, "step %d: held the loop %lld ms at most\n", done - 1, sinceStep);
            sinceStep = 0;
            if (done < steps.size()) {
                if (steps.at(done))
                    engine->live().next();
                else
                    engine->live().previous();
            }
            ++done;
        });
        stepper.start(kStepMs);
        runUntil([&] { return done > steps.size(); }, 60000);
        worstStall = qMax(worstStall, stall);
    }
    state.counters["max_stall_ms"] = double(worstStall);
    state.counters["growth_MB"] = double(peak - before) / (1024.0 * 1024.0);
    state.counters["first_round_MB"] = double(firstRound) / (1024.0 * 1024.0);
    state.counters["live_cue"] = engine->live().cueIndex();
    RemoteAccessStore::instance()->forget(QStringLiteral("127.0.0.1"));
}
// A song of ten sections for comparison: what any steps cost the window, the pictures of the
// outputs and the phone's filling their caches.
BENCHMARK(stepsBesideALongSong)->Arg(10000)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QIV_NO_LAUNCH_SHEETS", "1");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
