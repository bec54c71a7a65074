// The command palette and the presenter window under the offscreen platform.
// Palette: one key press, from the changed search text to the painted rows, over 200 cues,
// 5,000 library songs, 60 themes and 40 plans; typing "a", then "amazing" letter by letter.
// Aim: under 16 ms a key.
// Presenter: one slide step of the live cue, with its two preview renders and the repaint.
// Aim: under 10 ms.

#include "engine/revozoruvengine.h"
#include "shell/commandpalette.h"
#include "shell/revozoruvwindow.h"
#include "support/enginefixture.h"
#include "support/generatedlibrary.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace qiv;

namespace {

// Built on the first call and shared by the benchmarks here, so the 5,000 songs are stored once
// per process. The fixture is not deleted, so its destructor does not run at exit, after main's
// QApplication has gone.
test::EngineFixture &showFixture()
{
    static test::EngineFixture *fixture = [] {
        auto *f = new test::EngineFixture;
        // The songs go into the database by its path while the fixture is closed; the engine used
        // from here on is the one reopen() returns.
        f->close();
        test::storeGeneratedSongs(f->databasePath(), 5000, 6);
        RevozoruvEngine *engine = f->reopen();
        for (int i = 0; i < 200; ++i)
            engine->runningOrder().findOrAppend(
                    test::textCue(QStringLiteral("Service item %1").arg(i), 10,
                                  i % 3 ? CueKind::custom : CueKind::song));
        for (int i = 0; i < 60; ++i) {
            Theme theme = test::solidTheme(QStringLiteral("bench-theme-%1").arg(i), QColor(i, 40, 80));
            theme.name = QStringLiteral("Look %1").arg(i);
            engine->themeModel().upsert(theme);
        }
        for (int i = 0; i < 40; ++i) {
            ServiceTemplate plan;
            plan.name = QStringLiteral("Plan %1").arg(i);
            engine->runningOrder().saveServiceTemplate(plan);
        }
        return f;
    }();
    return *fixture;
}

// Lays out and paints without running the event loop: waiting layout requests are delivered first,
// so the paint sees the new geometry, and repaint() paints before it returns, where update() would
// only queue it. The widget must be shown, as repaint() does nothing on a hidden one.
void paintNow(QWidget &widget)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    widget.repaint();
}

void typeInPalette(benchmark::State &state, const QString &word)
{
    RevozoruvEngine *engine = showFixture().engine();
    CommandPalette palette(engine, [](int) {}, [](const QString &) {}, nullptr, [] {});
    palette.show();
    auto *field = palette.findChild<QLineEdit *>(QStringLiteral("CmdSearch"));
    paintNow(palette);
    qint64 keys = 0;
    qint64 totalNs = 0;
    qint64 slowestNs = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        // Emptying the field is left out of the time. Without it the second round would go on from
        // the first and search for "amazinga".
        state.PauseTiming();
        field->clear();
        paintNow(palette);
        state.ResumeTiming();
        for (const QChar letter : word) {
            clock.start();
            field->insert(QString(letter));
            paintNow(palette);
            const qint64 ns = clock.nsecsElapsed();
            totalNs += ns;
            slowestNs = std::max(slowestNs, ns);
            ++keys;
        }
    }
    // Seven keys in 21,000,000 ns give 3 ms a key; max() keeps a run without keys from dividing by
    // zero.
    state.counters["ms_per_key"] = double(totalNs) / double(std::max<qint64>(keys, 1)) / 1e6;
    state.counters["slowest_key_ms"] = double(slowestNs) / 1e6;
    state.counters["rows"] = double(palette.shownItems().size());
}

void paletteTypeA(benchmark::State &state)
{
    typeInPalette(state, QStringLiteral("a"));
}
BENCHMARK(paletteTypeA)->Unit(benchmark::kMillisecond);

void paletteTypeAmazing(benchmark::State &state)
{
    typeInPalette(state, QStringLiteral("amazing"));
}
BENCHMARK(paletteTypeAmazing)->Unit(benchmark::kMillisecond);

void presenterSlideStep(benchmark::State &state)
{
    RevozoruvEngine *engine = showFixture().engine();
    RevozoruvWindow window(engine, nullptr);
    window.show();
    engine->live().goLive(0, 0);
    paintNow(window);
    int slide = 0;
    for (auto _ : state) {
        // Goes 1, 2 and so on to 8, then 0, so no step repeats the slide that is already live.
        slide = (slide + 1) % 9;
        engine->live().goLive(0, slide);
        paintNow(window);
    }
}
BENCHMARK(presenterSlideStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // QApplication reads this when constructed, so it is set before; a platform already named in
    // the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
