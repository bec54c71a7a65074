// One slide step with the operator panels connected: the cue plan sidebar and the Song
// workspace showing the live song.

#include "engine/revozoruvengine.h"
#include "model/libraryentry.h"
#include "store/store.h"
#include "workspaces/cueplansidebar.h"
#include "workspaces/songworkspace.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qiv;

namespace {

Cue textCue(int n, int slides)
{
    Cue cue;
    cue.kind = CueKind::custom;
    cue.title = QStringLiteral("Item %1").arg(n);
    cue.plannedSeconds = 120;
    for (int i = 0; i < slides; ++i)
        cue.slides.append(
                Slide::fromLines({QStringLiteral("Item %1 slide %2").arg(n).arg(i)}, QString()));
    return cue;
}

LibraryEntry longSong(int sections)
{
    LibraryEntry entry;
    entry.title = QStringLiteral("Long song");
    entry.artist = QStringLiteral("Anon");
    for (int i = 0; i < sections; ++i) {
        SongSection section;
        section.label
                = i % 2 ? QStringLiteral("Chorus") : QStringLiteral("Verse %1").arg(i / 2 + 1);
        section.lines = {QStringLiteral("Line one of part %1").arg(i), QStringLiteral("Line two")};
        entry.sections.append(section);
    }
    return entry;
}

void BM_StepWithPanels(benchmark::State &state)
{
    QTemporaryDir dir;
    QStandardPaths::setTestModeEnabled(true);
    const QString path = dir.filePath(QStringLiteral("qiv.db"));
    QList<Cue> cues;
    for (int i = 0; i < 99; ++i)
        cues.append(textCue(i, 4));
    {
        Store store(path, BackupPolicy(path, 10, 14, 524288000));
        store.open();
        store.saveRunningOrder(cues);
    }
    RevozoruvEngine engine(path, nullptr);
    const LibraryEntry song = engine.songLibrary().add(longSong(60));
    engine.addSongToPlan(song.id); // the 100th cue
    engine.songLibrary().setPreviewed(song.id);

    CuePlanSidebar sidebar(&engine);
    SongWorkspace workspace(&engine);
    sidebar.resize(320, 900);
    workspace.resize(1200, 900);
    const int songIndex = int(engine.runningOrder().cues().size()) - 1;
    engine.live().goLive(songIndex, 0);
    QCoreApplication::processEvents();

    int step = 0;
    for (auto _ : state) {
        // Forward through the song and back, one step per iteration.
        if ((step / 59) % 2 == 0)
            engine.live().next();
        else
            engine.live().previous();
        ++step;
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (engine.live().cueIndex() != songIndex)
        state.SkipWithError("stepped out of the song");
}
BENCHMARK(BM_StepWithPanels)->Unit(benchmark::kMillisecond);

// A change of the plan rebuilds the cue plan and the Song workspace's 60 tiles, whose
// thumbnails come from the cache.
void BM_PlanChangeRebuild(benchmark::State &state)
{
    const int sections = int(state.range(0));
    const bool withSidebar = state.range(1) != 0;
    QTemporaryDir dir;
    QStandardPaths::setTestModeEnabled(true);
    const QString path = dir.filePath(QStringLiteral("qiv.db"));
    RevozoruvEngine engine(path, nullptr);
    for (int i = 0; i < 99; ++i)
        engine.runningOrder().append(textCue(i, 4));
    const LibraryEntry song = engine.songLibrary().add(longSong(sections));
    engine.addSongToPlan(song.id);
    engine.songLibrary().setPreviewed(song.id);
    std::unique_ptr<CuePlanSidebar> sidebar;
    if (withSidebar)
        sidebar = std::make_unique<CuePlanSidebar>(&engine);
    SongWorkspace workspace(&engine);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        Q_EMIT engine.runningOrder().presentationChanged();
        state.PauseTiming();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlanChangeRebuild)
        ->Args({0, 1})
        ->Args({40, 0})
        ->Args({60, 0})
        ->Unit(benchmark::kMillisecond);

// An edit of the plan as the operator makes one, with the cue plan and the Song workspace on
// screen: a note on one cue, then a cue moved to the end and back. Timed to the end of the
// repaint that follows (layout, paint and the deletion of replaced widgets).
void BM_PlanEdit(benchmark::State &state)
{
    const int cues = int(state.range(0));
    QTemporaryDir dir;
    QStandardPaths::setTestModeEnabled(true);
    const QString path = dir.filePath(QStringLiteral("qiv.db"));
    QList<Cue> plan;
    for (int i = 0; i < cues - 1; ++i)
        plan.append(textCue(i, 4));
    {
        Store store(path, BackupPolicy(path, 10, 14, 524288000));
        store.open();
        store.saveRunningOrder(plan);
    }
    RevozoruvEngine engine(path, nullptr);
    const LibraryEntry song = engine.songLibrary().add(longSong(12));
    engine.addSongToPlan(song.id);
    engine.songLibrary().setPreviewed(song.id);
    CuePlanSidebar sidebar(&engine);
    SongWorkspace workspace(&engine);
    sidebar.resize(320, 900);
    workspace.resize(1200, 900);
    sidebar.show();
    workspace.show();
    engine.live().goLive(cues / 2, 0);
    QCoreApplication::processEvents();
    const QString noted = engine.runningOrder().cues().at(cues / 3).id;
    int edit = 0;
    for (auto _ : state) {
        switch (edit++ % 3) {
        case 0:
            engine.runningOrder().setCueOperatorNote(
                    noted, edit % 2 ? QStringLiteral("Watch the key change") : QString());
            break;
        case 1:
            engine.moveCue(1, cues - 1);
            break;
        default:
            engine.moveCue(cues - 1, 1);
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PlanEdit)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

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
