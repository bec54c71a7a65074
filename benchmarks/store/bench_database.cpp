// Opening a full library (5,000 songs, 50 themes, 2,000 media assets, a 60-cue running
// order), with the backup taken at open; saving a 60-cue running order of 30 slides each, and
// saving one song.
//
// BM_LibraryMemory: the library of 5,000 and of 20,000 generated songs of 30 lines read in a
// fresh process each: the resident memory the load adds (load_MB), its peak growth
// (peak_MB) and the bytes each song added from 5,000 to 20,000 keeps resident. Aims: the peak
// growth at 20,000 songs under the text and the parsed songs together, under 5 KB a song.
#include "store/store.h"
#include "store/storehealth.h"

#include "model/cue.h"
#include "model/cuestorejson.h"
#include "model/libraryentry.h"
#include "model/media.h"
#include "model/theme.h"
#include "support/generatedlibrary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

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

long statusKilobytes(const char *field)
{
    long value = 0;
    if (FILE *f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const size_t length = std::strlen(field);
        while (std::fgets(line, sizeof line, f)) {
            if (std::strncmp(line, field, length) == 0)
                value = std::strtol(line + length, nullptr, 10);
        }
        std::fclose(f);
    }
    return value;
}

struct LoadMemory
{
    long addedKb = 0;
    long peakKb = 0;
};

// Reads the library at path in a child process.
LoadMemory loadInChild(const QString &path, const BackupPolicy &policy)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        Store store(path, policy);
        store.open();
        malloc_trim(0); // what the parent freed is not counted against the load
        if (FILE *f = std::fopen("/proc/self/clear_refs", "w")) { // the peak starts here
            std::fputs("5", f);
            std::fclose(f);
        }
        const long before = statusKilobytes("VmRSS:");
        QList<LibraryEntry> songs = store.loadLibraryEntries();
        benchmark::DoNotOptimize(songs);
        LoadMemory memory{statusKilobytes("VmRSS:") - before,
                          statusKilobytes("VmHWM:") - before};
        if (write(fds[1], &memory, sizeof memory) != sizeof memory)
            _exit(1);
        _exit(0);
    }
    close(fds[1]);
    LoadMemory memory;
    if (read(fds[0], &memory, sizeof memory) != sizeof memory)
        memory = {};
    close(fds[0]);
    waitpid(child, nullptr, 0);
    return memory;
}

void BM_LibraryMemory(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small.db"));
    const QString large = dir.filePath(QStringLiteral("large.db"));
    const BackupPolicy smallPolicy{small, 0, 0, 0};
    const BackupPolicy largePolicy{large, 0, 0, 0};
    for (const auto &[path, policy] : {std::pair{small, smallPolicy}, std::pair{large, largePolicy}}) {
        Store store(path, policy);
        store.open();
    }
    qiv::test::storeGeneratedSongs(small, 5000);
    qiv::test::storeGeneratedSongs(large, 20000);
    LoadMemory at5k, at20k;
    for (auto _ : state) {
        at5k = loadInChild(small, smallPolicy);
        at20k = loadInChild(large, largePolicy);
    }
    state.counters["load_MB_5k"] = at5k.addedKb / 1024.0;
    state.counters["load_MB_20k"] = at20k.addedKb / 1024.0;
    state.counters["peak_MB_20k"] = at20k.peakKb / 1024.0;
    state.counters["bytes_per_added_song"] = (at20k.addedKb - at5k.addedKb) * 1024.0 / 15000.0;
}
BENCHMARK(BM_LibraryMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
