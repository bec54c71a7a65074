// The Inbox watcher's hot paths. One directoryChanged in an Inbox of 10,000 files in
// 200 folders, handled on the GUI thread (goal: under 5 ms); and 2,000 ProRevozoruv 7
// documents landing in the Inbox together, each imported once (goal: under 30 s wall).

#include "engine/revozoruvengine.h"
#include "importers/workspacewatcher.h"
#include "store/sourcemappingstore.h"
#include "support/proplaylistwire.h"
#include "support/temphome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qiv;
namespace pl = qiv::test::proplaylist;

namespace {

// Runs the workspace watcher on real folders, with the engine database and the source mappings in
// a temporary home. The first benchmark calls the watcher's slot itself, which leaves the wait for
// a file system notice out of the figure. The second moves files in and waits for the taken
// signal, so it covers the whole way from notice to import. Both stop the watcher while the engine
// and the mapping store it was given by pointer still exist.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void directoryChangedInALargeInbox(benchmark::State &state)
{
    qiv::test::TempHome home;
    QTemporaryDir inbox;
    for (int f = 0; f < 200; ++f) {
        const QString folder = inbox.filePath(QStringLiteral("Folder %1").arg(f));
        QDir().mkpath(folder);
        for (int i = 0; i < 50; ++i)
            write(folder + QStringLiteral("/Picture %1.png").arg(i), "x");
    }
    auto engine = std::make_unique<RevozoruvEngine>(home.dataDir() + QStringLiteral("/qiv.db"),
                                                    nullptr);
    SourceMappingStore mappings(home.dataDir() + QStringLiteral("/source-mappings.json"));
    WorkspaceWatcher watcher;
    watcher.start(engine.get(), inbox.path(), &mappings, true);
    const QString changed = inbox.filePath(QStringLiteral("Folder 100"));
    // Written after start, so the changed folder holds one file that was not there when the
    // watcher began.
    write(changed + QStringLiteral("/New.png"), "y");
    for (auto _ : state) {
        // The direct connection runs the slot in this thread before the call returns, so the loop
        // times the handling itself. The slot is looked up by name at run time: renaming it still
        // compiles, and this string has to follow.
        QMetaObject::invokeMethod(&watcher, "onDirectoryChanged", Qt::DirectConnection,
                                  Q_ARG(QString, changed));
    }
    watcher.stop();
}
BENCHMARK(directoryChangedInALargeInbox)->Unit(benchmark::kMillisecond);

void twoThousandDocumentsLanding(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        qiv::test::TempHome home;
        QTemporaryDir inbox;
        // Documents are written here first and moved in later, which keeps the writing out of the
        // timing and lets each one arrive in the Inbox with its content complete.
        QTemporaryDir outside;
        QStringList names;
        for (int i = 0; i < 2000; ++i) {
            const QString name = QStringLiteral("Song %1.pro").arg(i);
            write(outside.filePath(name),
                  pl::song(QStringLiteral("Song %1").arg(i), QStringLiteral("line of %1").arg(i)));
            names.append(name);
        }
        auto engine = std::make_unique<RevozoruvEngine>(home.dataDir() + QStringLiteral("/qiv.db"),
                                                        nullptr);
        SourceMappingStore mappings(home.dataDir() + QStringLiteral("/source-mappings.json"));
        WorkspaceWatcher watcher;
        watcher.start(engine.get(), inbox.path(), &mappings, true);
        // The spy counts only signals sent after it is made, so it has to exist before the first
        // file is moved.
        QSignalSpy taken(&watcher, &WorkspaceWatcher::taken);
        state.ResumeTiming();

        for (const QString &name : std::as_const(names))
            QFile::rename(outside.filePath(name), inbox.filePath(name));
        // Waiting runs the event loop, which the watcher needs to receive its notices. It ends at
        // 2,000 signals or after 120 seconds; the "taken" counter tells which of the two happened.
        QTest::qWaitFor([&] { return taken.count() >= 2000; }, 120000);

        state.PauseTiming();
        state.counters["taken"] = double(taken.count());
        state.counters["songs"] = double(engine->songLibrary().songs().size());
        state.counters["mappings"] = double(mappings.mappings().size());
        watcher.stop();
        engine.reset();
        state.ResumeTiming();
    }
}
// Much of a pass may be spent waiting, which CPU time would not show, so the wall clock is used.
BENCHMARK(twoThousandDocumentsLanding)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the application is constructed, which is when Qt picks its platform
    // plugin; with it no display is needed.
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
