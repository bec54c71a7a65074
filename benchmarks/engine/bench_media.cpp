// The media library at the size of a large church's media folder: the folder walk over
// 10,000 files in 200 folders (goal 0.5 s), a smart-folder rescan of 2,000 files against
// 5,000 assets (goal 200 ms) and marking an asset used with 5,000 assets (goal 50 ms; every
// mark writes the asset list to the library database).

#include "engine/mediafiles.h"
#include "engine/revozoruvengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qiv;

namespace {

// Adds all the assets in one batch. The number is padded to eight digits in the id, so asset 42 is
// ma-00000042, but not in the address, photo-42.jpg, which the rescan benchmark has to match
// exactly.
void addAssets(RevozoruvEngine &engine, int count)
{
    engine.mediaModel().beginBatch();
    for (int i = 0; i < count; ++i) {
        MediaAsset asset;
        asset.id = QStringLiteral("ma-%1").arg(i, 8, 10, QLatin1Char('0'));
        asset.name = QStringLiteral("Photo %1").arg(i);
        asset.url = QStringLiteral("/media/library/photo-%1.jpg").arg(i);
        engine.mediaModel().addRecord(asset);
    }
    engine.mediaModel().endBatch();
}

void BM_ListMediaFiles10000In200Folders(benchmark::State &state)
{
    QTemporaryDir dir;
    for (int folder = 0; folder < 200; ++folder) {
        const QString path = dir.filePath(QStringLiteral("Service %1").arg(folder));
        QDir().mkpath(path);
        for (int file = 0; file < 50; ++file) {
            // Opening for writing creates the file, and the destructor closes it, so the files are
            // empty and the walk has only names and folders to deal with.
            QFile f(path + QStringLiteral("/Slide %1.jpg").arg(file));
            f.open(QIODevice::WriteOnly);
        }
    }
    for (auto _ : state) {
        const QStringList files = listMediaFiles(dir.path());
        // 200 folders of 50 files make 10,000. A walk that misses some would look faster than it
        // is, so it is reported as an error.
        if (files.size() != 10000)
            state.SkipWithError("the walk did not find every file");
        benchmark::DoNotOptimize(files);
    }
}
BENCHMARK(BM_ListMediaFiles10000In200Folders)->Unit(benchmark::kMillisecond);

void BM_SmartRescan2000FilesAgainst5000Assets(benchmark::State &state)
{
    QTemporaryDir dir;
    RevozoruvEngine engine(dir.filePath(QStringLiteral("qiv.db")), nullptr);
    addAssets(engine, 5000);
    // The playlist watches the same folder that the asset addresses begin with, so the scanned
    // files belong to it.
    const QString folder
            = engine.mediaModel().createPlaylist(QStringLiteral("Smart"), MediaPlaylistKind::smart,
                                                 QString(), QStringLiteral("/media/library"));
    // Two scans that differ, so that every iteration applies a change.
    QList<MediaAsset> scans[2];
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < 2000; ++i) {
            MediaAsset asset;
            // Scan 0 covers photos 0 to 1999 and scan 1 photos 1000 to 2999. Changing from one to
            // the other drops 1,000 files and brings in 1,000, while 1,000 stay. All of them are
            // among the 5,000 assets added before.
            asset.url = QStringLiteral("/media/library/photo-%1.jpg").arg(i + s * 1000);
            scans[s].append(asset);
        }
    }
    int n = 0;
    for (auto _ : state) {
        // The scans take turns, the even passes using the first. A false result counts as a failed
        // run, since it would mean that the pass had applied nothing.
        if (!engine.mediaModel().applySmartFolderScan(folder, scans[n % 2]))
            state.SkipWithError("the scan was not applied");
        ++n;
    }
}
BENCHMARK(BM_SmartRescan2000FilesAgainst5000Assets)->Unit(benchmark::kMillisecond);

// Marks the assets one after another by their position in the list, so successive passes do not
// keep to one position.
void BM_MarkMediaAssetUsed5000Assets(benchmark::State &state)
{
    QTemporaryDir dir;
    RevozoruvEngine engine(dir.filePath(QStringLiteral("qiv.db")), nullptr);
    addAssets(engine, 5000);
    int n = 0;
    for (auto _ : state) {
        // The position goes back to 0 after the last of the 5,000 assets: pass 5001 uses position
        // 1. Looking up the id is part of the measured time.
        engine.mediaModel().markUsed(engine.mediaModel().assets().at(n % 5000).id);
        ++n;
    }
}
BENCHMARK(BM_MarkMediaAssetUsed5000Assets)->Unit(benchmark::kMillisecond);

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
