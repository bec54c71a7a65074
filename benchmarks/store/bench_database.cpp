// Opening a full library (5,000 songs, 50 themes, 2,000 media assets, a 60-cue running
// order), with the backup taken at open; saving a 60-cue running order of 30 slides each, and
// saving one song.
#include "store/store.h"
#include "store/storehealth.h"

#include "model/cue.h"
#include "model/cuestorejson.h"
#include "model/libraryentry.h"
#include "model/media.h"
#include "model/theme.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qiv;

namespace {

LibraryEntry makeSong(int i)
{
    LibraryEntry entry;
    entry.title = QStringLiteral("Song number %1").arg(i);
    entry.artist = QStringLiteral("Writer %1").arg(i % 300);
    entry.ccli = QString::number(1000000 + i);
    entry.copyright = QStringLiteral("Public domain");
    for (int s = 0; s < 7; ++s) {
        SongSection section;
        section.label
                = s % 2 ? QStringLiteral("Chorus") : QStringLiteral("Verse %1").arg(s / 2 + 1);
        for (int l = 0; l < 3; ++l)
            section.lines.append(QStringLiteral("Line %1 of section %2 of song %3, sung by all")
                                         .arg(l)
                                         .arg(s)
                                         .arg(i));
        section.notes = QStringLiteral("Band: build from here, keys in at the second line, drums "
                                       "hold back until the last line.");
        entry.arrangement.append(section.id);
        entry.sections.append(section);
    }
    return entry;
}

QList<Cue> makeRunningOrder(int slidesPerCue)
{
    QList<Cue> cues;
    for (int c = 0; c < 60; ++c) {
        Cue cue;
        cue.title = QStringLiteral("Cue %1").arg(c);
        for (int s = 0; s < slidesPerCue; ++s)
            cue.slides.append(Slide::fromLines({QStringLiteral("First line of slide %1").arg(s),
                                                QStringLiteral("Second line of slide %1").arg(s)},
                                               QStringLiteral("Verse 1")));
        cues.append(cue);
    }
    return cues;
}

struct Library
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("qiv.db"));
    BackupPolicy policy{path, 10, 14, 524288000};
    qint64 songBytes = 0;

    Library()
    {
        Store store(path, policy);
        store.open();
        for (int i = 0; i < 5000; ++i) {
            const LibraryEntry song = makeSong(i);
            songBytes += QJsonDocument(libraryEntryToJson(song))
                                 .toJson(QJsonDocument::Compact)
                                 .size();
            store.saveSong(song);
        }
        QList<Theme> themes;
        for (int i = 0; i < 50; ++i) {
            Theme theme;
            theme.name = QStringLiteral("Theme %1").arg(i);
            themes.append(theme);
        }
        store.saveThemes(themes);
        QList<MediaAsset> assets;
        for (int i = 0; i < 2000; ++i) {
            MediaAsset asset;
            asset.name = QStringLiteral("Asset %1").arg(i);
            asset.url = QStringLiteral("/home/media/backgrounds/asset-%1.mp4").arg(i);
            asset.durationSeconds = 30;
            asset.tags = QStringList{QStringLiteral("worship"), QStringLiteral("loop")};
            assets.append(asset);
        }
        store.saveMediaLibrary(assets);
        store.saveRunningOrder(makeRunningOrder(30));
    }
};

Library &library()
{
    static Library lib;
    return lib;
}

void BM_OpenLibrary(benchmark::State &state)
{
    Library &lib = library();
    for (auto _ : state) {
        Store store(lib.path, lib.policy);
        store.open();
        benchmark::DoNotOptimize(store.loadLibraryEntries());
        benchmark::DoNotOptimize(store.loadRunningOrder());
        benchmark::DoNotOptimize(store.loadMediaLibrary());
        benchmark::DoNotOptimize(store.loadServiceTemplates());
        benchmark::DoNotOptimize(store.loadMediaPlaylists());
        benchmark::DoNotOptimize(store.loadThemes());
        benchmark::DoNotOptimize(store.loadActiveThemeId());
    }
    state.counters["fileMB"] = QFileInfo(lib.path).size() / 1e6;
    state.counters["songJsonMB"] = lib.songBytes / 1e6;
}
BENCHMARK(BM_OpenLibrary)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SaveRunningOrder(benchmark::State &state)
{
    Library &lib = library();
    Store store(lib.path, lib.policy);
    store.open();
    QList<Cue> cues = makeRunningOrder(30);
    // One cue's note changes between saves, as in a plan edit; an unchanged order is not
    // written again.
    int edit = 0;
    for (auto _ : state) {
        cues[int(cues.size()) / 2].operatorNote
                = ++edit % 2 ? QStringLiteral("Key change") : QString();
        store.saveRunningOrder(cues);
    }
}
BENCHMARK(BM_SaveRunningOrder)->Unit(benchmark::kMillisecond);

// Saving one edited song of the full library, as the GUI thread pays for it.
void BM_SaveSong(benchmark::State &state)
{
    Library &lib = library();
    Store store(lib.path, lib.policy);
    store.open();
    LibraryEntry song = makeSong(42);
    for (auto _ : state) {
        ++song.rev;
        song.title = QStringLiteral("Song number 42, edit %1").arg(song.rev);
        store.saveSong(song);
    }
}
BENCHMARK(BM_SaveSong)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
