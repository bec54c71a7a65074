// A backup of 5,000 songs, 50 themes and 20 saved services into the documents folder.

#include "engine/documentsbackup.h"
#include "engine/revozoruvengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qiv;

namespace {

// Points the documents location at a temporary folder, fills an engine with songs, themes and
// services, and times one backup of it. All the filling happens before the loop.
void BM_BackupToDocuments(benchmark::State &state)
{
    QTemporaryDir dir;
    // On Linux, QStandardPaths reads the documents folder from this file in the configuration
    // home, which main() has set to a temporary one. It is written and closed before the engine
    // exists, so any lookup finds the complete line.
    QFile dirs(QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
                       .filePath(QStringLiteral("user-dirs.dirs")));
    if (!dirs.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no private documents location");
        return;
    }
    // The format is a shell-like assignment with the path in double quotes, for example
    // XDG_DOCUMENTS_DIR="/tmp/x".
    dirs.write(QByteArray("XDG_DOCUMENTS_DIR=\"") + QFile::encodeName(dir.path())
               + QByteArray("\"\n"));
    dirs.close();
    RevozoruvEngine engine(dir.filePath(QStringLiteral("qiv.db")), nullptr);
    // One batch spans all 5,000 additions and is closed again before the songs are used in the
    // plan.
    engine.songLibrary().setBatchOpen(true);
    QStringList songIds;
    for (int i = 0; i < 5000; ++i) {
        LibraryEntry entry;
        entry.title = QStringLiteral("Song %1").arg(i);
        for (int s = 0; s < 5; ++s) {
            SongSection section;
            section.label = QStringLiteral("V%1").arg(s + 1);
            section.lines = {QStringLiteral("First line of verse %1").arg(s),
                             QStringLiteral("Second line"), QStringLiteral("Third line")};
            entry.sections.append(section);
        }
        songIds.append(engine.songLibrary().add(entry).id);
    }
    engine.songLibrary().setBatchOpen(false);
    for (int i = 0; i < 50; ++i) {
        Theme theme;
        theme.name = QStringLiteral("Theme %1").arg(i);
        engine.themeModel().upsert(theme);
    }
    for (int i = 0; i < 200; ++i)
        engine.addSongToPlan(songIds.at(i));
    QStringList cueIds;
    // The services are made from cues, not songs, so the ids are read back from the running order
    // once it is filled.
    for (const Cue &cue : engine.runningOrder().cues())
        cueIds.append(cue.id);
    // 20 services of 10 cues use up the 200 songs added above: service 0 takes cues 0 to 9,
    // service 19 takes 190 to 199.
    for (int p = 0; p < 20; ++p)
        engine.runningOrder().saveServiceTemplateFromCues(QStringLiteral("Service %1").arg(p),
                                                          cueIds.mid(p * 10, 10));
    for (auto _ : state)
        benchmark::DoNotOptimize(QivDocumentIO::backupToDocuments(engine));
}
// Fixed at one pass, so the library does not repeat the backup to steady the figure.
BENCHMARK(BM_BackupToDocuments)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // A private configuration and data home: the documents location is read from the
    // user's folder list in the configuration home.
    QTemporaryDir home;
    // Each variable gets a folder of the same name under home. They must be set before anything
    // asks for a standard path. Qt's test mode is not turned on here, since it would put its own
    // folders in place of these.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString folder = home.filePath(QString::fromLatin1(name));
        QDir().mkpath(folder);
        qputenv(name, QFile::encodeName(folder));
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
