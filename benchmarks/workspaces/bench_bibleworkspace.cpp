// Stepping verse by verse through Psalm 119 (176 tiles) in the Bible
// workspace over the full King James Version: each step selects the next
// verse, which rebuilds the grid. Goal: under 33 ms per step.
// Stepping through John 3 while comparing three translations, one of them
// online with its chapter cached: each step also rebuilds the compare cards.
// Goal: under 16 ms per step.
// The arrow key through John to the painted grid (goal: under 16 ms per step);
// Alt+Down through all 1,189 chapters, each grid rebuilt and painted (goal: mean
// under 33 ms, worst, Psalm 119, under 100 ms); a keyword search for a word in
// nearly every verse from Enter to the shown menu (goal: under 50 ms).

#include "engine/revozoruvengine.h"
#include "support/biblefolders.h"
#include "support/convertedbible.h"
#include "support/temphome.h"
#include "workspaces/bibleworkspace.h"

#include "bible/licensedbibles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

using namespace qiv;

namespace {

void stepThroughPsalm119(benchmark::State &state)
{
    RevozoruvEngine engine;
    BibleWorkspace workspace(&engine);
    workspace.resize(1200, 800);
    workspace.show();
    workspace.setBook(QStringLiteral("Psalms"));
    workspace.setChapter(119);
    workspace.setVerse(1);
    if (workspace.tiles().size() != 176)
        state.SkipWithError("Psalm 119 did not load");
    int verse = 1;
    for (auto _ : state) {
        verse = verse % 176 + 1;
        workspace.setVerse(verse);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(stepThroughPsalm119)->Unit(benchmark::kMillisecond);

void stepWhileComparing(benchmark::State &state)
{
    RevozoruvEngine engine;
    BibleWorkspace workspace(&engine);
    workspace.resize(1200, 800);
    workspace.show();
    // The gateway address refuses: wait for that discovery to end before
    // offering the online translation by hand.
    QElapsedTimer waited;
    waited.start();
    while (workspace.discoveryRunning() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    BibleService &bible = workspace.bible();
    bible.setOnlineTranslations({{QStringLiteral("niv"), QStringLiteral("niv-remote"),
                                  QStringLiteral("apibible"), QString(),
                                  QStringLiteral("New International Version"), QString(),
                                  QStringLiteral("eng")},
                                 licensedbibles::esvTranslation()});
    QStringList chapter;
    for (int v = 1; v <= 36; ++v)
        chapter.append(QStringLiteral("Online text of John 3:%1, cached from the gateway.").arg(v));
    bible.storeCachedChapter(QStringLiteral("niv"), QStringLiteral("John"), 3, chapter);
    workspace.switchTranslation(QStringLiteral("kjv"));
    workspace.setBook(QStringLiteral("John"));
    workspace.setChapter(3);
    workspace.setVerse(1);
    for (const char *id : {"alt", "web", "niv"})
        workspace.toggleCompareTranslation(QString::fromLatin1(id));
    if (workspace.tiles().size() != 36 || workspace.compareTranslations().size() != 3)
        state.SkipWithError("John 3 or the compared translations did not load");
    int verse = 1;
    for (auto _ : state) {
        verse = verse % 36 + 1;
        workspace.setVerse(verse);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(stepWhileComparing)->Unit(benchmark::kMillisecond);

void arrowKeyThroughJohn(benchmark::State &state)
{
    RevozoruvEngine engine;
    BibleWorkspace workspace(&engine);
    workspace.resize(1200, 800);
    workspace.show();
    workspace.setBook(QStringLiteral("John"));
    workspace.setChapter(1);
    workspace.setVerse(1);
    for (auto _ : state) {
        if (workspace.chapter() == 21 && workspace.firstVerse() == 25) {
            workspace.setChapter(1);
            workspace.setVerse(1);
        }
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(&workspace, &key);
        workspace.repaint();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(arrowKeyThroughJohn)->Unit(benchmark::kMillisecond);

void altDownThroughTheBible(benchmark::State &state)
{
    RevozoruvEngine engine;
    BibleWorkspace workspace(&engine);
    workspace.resize(1200, 800);
    workspace.show();
    const QList<BibleBook> books = workspace.bible().books;
    for (auto _ : state) {
        double worst = 0;
        double total = 0;
        QString worstPlace;
        int chapters = 0;
        for (const BibleBook &book : books) {
            workspace.setBook(book.name);
            workspace.setChapter(1);
            workspace.setVerse(1);
            for (int c = 1; c <= book.chapters; ++c) {
                QElapsedTimer timer;
                timer.start();
                if (c > 1) {
                    QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier);
                    QCoreApplication::sendEvent(&workspace, &key);
                }
                workspace.repaint();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                const double ms = double(timer.nsecsElapsed()) / 1e6;
                total += ms;
                ++chapters;
                if (ms > worst) {
                    worst = ms;
                    worstPlace = QStringLiteral("%1 %2").arg(book.name).arg(c);
                }
            }
        }
        state.counters["chapters"] = chapters;
        state.counters["mean_ms"] = total / std::max(chapters, 1);
        state.counters["worst_ms"] = worst;
        std::fprintf(stderr, "worst chapter: %s\n", qPrintable(worstPlace));
    }
}
BENCHMARK(altDownThroughTheBible)->Unit(benchmark::kMillisecond)->Iterations(1);

void searchToShownMenu(benchmark::State &state)
{
    RevozoruvEngine engine;
    BibleWorkspace workspace(&engine);
    workspace.resize(1200, 800);
    workspace.show();
    workspace.searchBox()->setText(QStringLiteral("the"));
    workspace.bible().search(QStringLiteral("the"), 200); // the search layout is made once
    for (auto _ : state) {
        QElapsedTimer timer;
        double shownAfter = 0;
        // The menu runs modally: the first event of its loop finds it shown.
        QTimer::singleShot(0, &workspace, [&] {
            shownAfter = double(timer.nsecsElapsed()) / 1e6;
            if (QWidget *menu = QApplication::activePopupWidget())
                menu->close();
        });
        timer.start();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(workspace.searchBox(), &enter);
        state.SetIterationTime(shownAfter / 1000.0);
    }
}
BENCHMARK(searchToShownMenu)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    qiv::test::prepareBibleTestProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qiv::test::nameBibleTestApplication();
    if (!qEnvironmentVariableIsSet("QIV_TEST_SOURCE_DIR"))
        qputenv("QIV_TEST_SOURCE_DIR", QIV_SOURCE_DIR);

    qiv::test::TempHome home;
    qiv::test::BibleFolders folders;
    // Discovery asks a loopback port that refuses, never the real gateway.
    QSettings().setValue(QStringLiteral("app/gatewayOrigin"), QStringLiteral("http://127.0.0.1:9"));
    QString error;
    const QString kjv = qiv::test::fullKjvPath(&error);
    if (kjv.isEmpty()) {
        std::fprintf(stderr, "bench_workspaces_bible: no King James Version: %s\n",
                     qPrintable(error));
        return 1;
    }
    if (!QFile::link(kjv, folders.dataBibles() + QStringLiteral("/kjv.json"))
        || !QFile::link(kjv, folders.dataBibles() + QStringLiteral("/alt.json"))
        || !QFile::link(kjv, folders.dataBibles() + QStringLiteral("/web.json"))) {
        std::fprintf(stderr, "bench_workspaces_bible: can't link %s\n", qPrintable(kjv));
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
