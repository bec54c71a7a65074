// A cue edit on a running order of 200 cues: every edit writes the running order and the
// plans to the library database.

#include "engine/revozoruvengine.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qiv;

namespace {

// Measures the cost of a single cue edit on an engine whose database lives in a temporary folder.
// The 200 cues of eight slides and the five plans saved from them are built before the timed loop,
// so only the note changes count. main creates the Qt application first, because the engine is
// constructed inside the benchmark.
void BM_CueEditSaves200Cues(benchmark::State &state)
{
    QTemporaryDir dir;
    RevozoruvEngine engine(dir.filePath(QStringLiteral("qiv.db")), nullptr);
    QStringList ids;
    for (int i = 0; i < 200; ++i) {
        Cue cue;
        cue.kind = CueKind::song;
        cue.title = QStringLiteral("Song %1").arg(i);
        for (int s = 0; s < 8; ++s)
            cue.slides.append(Slide::fromLines({QStringLiteral("First line of slide %1").arg(s),
                                                QStringLiteral("Second line")},
                                               QStringLiteral("Verse %1").arg(s)));
        ids.append(engine.runningOrder().append(cue));
    }
    // Plan p takes cues p * 40 to p * 40 + 39, so plan 4 holds 160 to 199 and each cue is in
    // exactly one plan.
    for (int p = 0; p < 5; ++p)
        engine.runningOrder().saveServiceTemplateFromCues(QStringLiteral("Plan %1").arg(p),
                                                          ids.mid(p * 40, 40));
    int n = 0;
    for (auto _ : state) {
        // The index wraps but the number in the text does not: edit 200 returns to cue 0 with
        // "note 200" in place of "note 0", so each edit is a real change.
        engine.runningOrder().setCueOperatorNote(ids.at(n % 200), QStringLiteral("note %1").arg(n));
        ++n;
    }
}
BENCHMARK(BM_CueEditSaves200Cues)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
