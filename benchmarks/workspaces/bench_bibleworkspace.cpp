// Stepping verse by verse through Psalm 119 (176 tiles) in the Bible
// workspace over the full King James Version: each step selects the next
// verse, which rebuilds the grid. Goal: under 33 ms per step.

#include "engine/revozoruvengine.h"
#include "support/biblefolders.h"
#include "support/convertedbible.h"
#include "support/temphome.h"
#include "workspaces/bibleworkspace.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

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
    QString error;
    const QString kjv = qiv::test::fullKjvPath(&error);
    if (kjv.isEmpty()) {
        std::fprintf(stderr, "bench_workspaces_bible: no King James Version: %s\n",
                     qPrintable(error));
        return 1;
    }
    if (!QFile::link(kjv, folders.dataBibles() + QStringLiteral("/kjv.json"))) {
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
