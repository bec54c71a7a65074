// The Edit workspace on a 100-cue plan with a 60-slide cue selected: one slide step, and
// one change of the plan that rebuilds the cue list and the cue's 60 tiles.

#include "engine/revozoruvengine.h"
#include "workspaces/editworkspace.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qiv;

namespace {

Cue textCue(int n, int slides, CueKind kind)
{
    Cue cue;
    cue.kind = kind;
    cue.title = QStringLiteral("Item %1").arg(n);
    for (int i = 0; i < slides; ++i)
        cue.slides.append(Slide::fromLines(
                {QStringLiteral("Item %1 slide %2 first line").arg(n).arg(i),
                 QStringLiteral("and its second line")},
                i % 2 ? QStringLiteral("Chorus") : QStringLiteral("Verse %1").arg(i / 2 + 1)));
    return cue;
}

struct Plan
{
    QTemporaryDir dir;
    std::unique_ptr<RevozoruvEngine> engine;
    int longCue = 0;

    Plan()
    {
        QStandardPaths::setTestModeEnabled(true);
        engine = std::make_unique<RevozoruvEngine>(dir.filePath(QStringLiteral("qiv.db")), nullptr);
        engine->runningOrder().beginBatch();
        for (int i = 0; i < 99; ++i)
            engine->runningOrder().append(textCue(i, 4, CueKind::custom));
        engine->runningOrder().append(textCue(99, 60, CueKind::song));
        engine->runningOrder().endBatch();
        longCue = int(engine->runningOrder().cues().size()) - 1;
        engine->live().goLive(longCue, 0); // the workspace selects the live cue
    }
};

// Arg 0: a step inside the 60-slide cue, which moves no live mark in the list. Arg 1: a
// step from the last slide of one cue into the next, which moves it (two rows refilled).
void BM_EditWorkspaceNext(benchmark::State &state)
{
    const bool crossing = state.range(0) != 0;
    Plan plan;
    EditWorkspace workspace(plan.engine.get());
    workspace.resize(1200, 900);
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        if (crossing) {
            state.PauseTiming();
            const int cue = step % 98;
            plan.engine->live().goLive(cue, 3);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            state.ResumeTiming();
            plan.engine->live().next();
        } else if ((step / 59) % 2 == 0) {
            plan.engine->live().next(); // forward through the long cue and back
        } else {
            plan.engine->live().previous();
        }
        ++step;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (!crossing && plan.engine->live().cueIndex() != plan.longCue)
        state.SkipWithError("stepped out of the cue");
}
BENCHMARK(BM_EditWorkspaceNext)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EditWorkspacePresentationChanged(benchmark::State &state)
{
    Plan plan;
    EditWorkspace workspace(plan.engine.get());
    workspace.resize(1200, 900);
    QCoreApplication::processEvents();
    // Timed with the layout it asks for and the deletion of the pages it replaced.
    for (auto _ : state) {
        Q_EMIT plan.engine->runningOrder().presentationChanged();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_EditWorkspacePresentationChanged)->Unit(benchmark::kMillisecond);


} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrelby"));
    QCoreApplication::setApplicationName(QStringLiteral("QIV Vavozarar bench"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
