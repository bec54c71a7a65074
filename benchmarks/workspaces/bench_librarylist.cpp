// The library list over 20,000 songs of 30 lines each (stored once per run of the benchmark;
// QIV_BENCH_SONGS sets another number): typing a word as an operator does, each key's letter
// on screen (from the moment the key was due, p99 and worst) and the list settled after the
// last key; one keystroke in the search until the list is painted, the first keystroke after
// the list came up (at once, and after the second an operator needs to reach the field),
// clearing the field until the whole list is painted again, and scrolling the whole list by a
// page. Aims: a letter on screen under 16 ms at p99; the list settled, a keystroke, the first
// one and the clearing under 50 ms; a page of scrolling under 8 ms a frame.

#include "engine/revozoruvengine.h"
#include "store/store.h"
#include "support/generatedlibrary.h"
#include "support/temphome.h"
#include "workspaces/librarylist.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace qiv;

namespace {

int librarySize()
{
    const int asked = qEnvironmentVariableIntValue("QIV_BENCH_SONGS");
    return asked > 0 ? asked : 20000;
}

RevozoruvEngine &engine()
{
    static qiv::test::TempHome home;
    static std::unique_ptr<RevozoruvEngine> engine = [] {
        std::make_unique<RevozoruvEngine>().reset(); // makes the database
        qiv::test::storeGeneratedSongs(databasePath(), librarySize());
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
    list.settleSearch();
    QCoreApplication::sendPostedEvents();
    list.repaint();
}

// Types words key by key, one key every `gap` ms as a quick typist does, the events of the
// window running in between (rows of finished searches come in there). A key's lateness runs
// from the moment it was due until its letter is painted in the field; after the last key of a
// word, until the list shows that word's rows.
void typingWhileSearching(benchmark::State &state)
{
    auto list = shownList();
    QLineEdit *field = list->searchField();
    field->setFocus();
    const int gap = int(state.range(0));
    const QStringList words{QStringLiteral("mercy kin"), QStringLiteral("grace"),
                            QStringLiteral("holy ri"), QStringLiteral("light of")};
    std::vector<double> late;
    std::vector<double> settled;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        for (const QString &word : words) {
            field->clear();
            list->settleSearch();
            QCoreApplication::processEvents();
            qint64 due = clock.elapsed() + gap;
            for (const QChar c : word) {
                while (clock.elapsed() < due)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                const qint64 dueNs = due * 1000000;
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(field, &press);
                field->repaint();
                late.push_back(double(clock.nsecsElapsed() - dueNs) / 1e6);
                due += gap;
            }
            const qint64 lastKey = clock.nsecsElapsed();
            while (list->searchPending())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            list->repaint();
            settled.push_back(double(clock.nsecsElapsed() - lastKey) / 1e6);
        }
    }
    std::sort(late.begin(), late.end());
    std::sort(settled.begin(), settled.end());
    const auto at = [](const std::vector<double> &v, double q) {
        return v.empty() ? 0.0 : v.at(std::min(v.size() - 1, size_t(q * double(v.size()))));
    };
    state.counters["letter_p50_ms"] = at(late, 0.5);
    state.counters["letter_p99_ms"] = at(late, 0.99);
    state.counters["letter_max_ms"] = late.empty() ? 0.0 : late.back();
    state.counters["settled_p50_ms"] = at(settled, 0.5);
    state.counters["settled_max_ms"] = settled.empty() ? 0.0 : settled.back();
    state.counters["songs"] = double(librarySize());
}
BENCHMARK(typingWhileSearching)->Arg(80)->Arg(150)->Iterations(5)->Unit(benchmark::kMillisecond);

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
