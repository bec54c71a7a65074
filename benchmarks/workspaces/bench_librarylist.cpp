// The library list over 5,000 songs of 30 lines each (stored once per run of the benchmark):
// one keystroke in the search until the list is painted, the first keystroke after the list
// came up (at once, and after the second an operator needs to reach the field), clearing the
// field until the whole list is painted again, and scrolling the whole list by a page.
// Aims: a keystroke, the first one and the clearing under 50 ms; a page of scrolling under
// 8 ms a frame.

#include "engine/revozoruvengine.h"
#include "store/store.h"
#include "support/generatedlibrary.h"
#include "support/temphome.h"
#include "workspaces/librarylist.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qiv;

namespace {

constexpr int librarySize = 5000;

RevozoruvEngine &engine()
{
    static qiv::test::TempHome home;
    static std::unique_ptr<RevozoruvEngine> engine = [] {
        std::make_unique<RevozoruvEngine>().reset(); // makes the database
        qiv::test::storeGeneratedSongs(databasePath(), librarySize);
        return std::make_unique<RevozoruvEngine>();
    }();
    return *engine;
}

std::unique_ptr<LibraryList> shownList()
{
    auto list = std::make_unique<LibraryList>(&engine());
    list->resize(320, 600);
    list->show();
    QCoreApplication::processEvents();
    return list;
}

void settle(int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void type(LibraryList &list, const QString &text)
{
    list.searchField()->setText(text);
    QCoreApplication::sendPostedEvents();
    list.repaint();
}

void keystrokeInSearch(benchmark::State &state)
{
    auto list = shownList();
    // Alternates between two queries that match lyric lines of many songs.
    const QString queries[] = {QStringLiteral("mercy ki"), QStringLiteral("mercy kin")};
    type(*list, QStringLiteral("mercy k"));
    int n = 0;
    for (auto _ : state)
        type(*list, queries[n++ % 2]);
    state.counters["rows"] = double(list->visibleLibraryIds().size());
}
BENCHMARK(keystrokeInSearch)->Unit(benchmark::kMillisecond);

// The first letter typed after the list came up; arg: milliseconds between the two.
void firstKeystroke(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto list = shownList();
        settle(int(state.range(0)));
        state.ResumeTiming();
        type(*list, QStringLiteral("m"));
        state.PauseTiming();
        list.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(firstKeystroke)->Arg(0)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

void clearTheSearch(benchmark::State &state)
{
    auto list = shownList();
    for (auto _ : state) {
        state.PauseTiming();
        type(*list, QStringLiteral("mercy kin"));
        state.ResumeTiming();
        type(*list, QString());
    }
    state.counters["rows"] = double(list->visibleLibraryIds().size());
}
BENCHMARK(clearTheSearch)->MinTime(0.5)->Unit(benchmark::kMillisecond);

void scrollByPage(benchmark::State &state)
{
    auto list = shownList();
    QAbstractScrollArea *area = nullptr;
    for (auto *candidate : list->findChildren<QAbstractScrollArea *>()) {
        if (candidate->verticalScrollBar()->maximum() > 0)
            area = candidate;
    }
    if (!area) {
        state.SkipWithError("the list does not scroll");
        return;
    }
    QScrollBar *bar = area->verticalScrollBar();
    for (auto _ : state) {
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
        list->repaint();
    }
    state.counters["pages"] = double(bar->maximum()) / double(std::max(1, bar->pageStep()));
}
BENCHMARK(scrollByPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Orrelby"));
    app.setApplicationName(QStringLiteral("QIV Vavozarar"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
