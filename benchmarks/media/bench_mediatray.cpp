// The media tray on a large library.
// - 200 clips (10 s, 1920x1080 H.264 with sound) thumbnailed in a row: total time, and the
//   GUI thread's longest stall meanwhile (lateness of a 1 ms timer). Goal: under 16 ms.
// - refreshGrid over 2,000 assets (1,500 JPEG photos of 3000x2000, 500 videos with
//   thumbnails): warm (after a favourite toggle), goal under 150 ms; the cold run and one
//   slider step are reported.
// - Scrolling the 2,000-item grid at the largest tile size: GUI-thread time per painted
//   frame, goal under 8 ms; updateLiveMarkers over 2,000 items, goal under 10 ms.

#include "engine/mediafiles.h"
#include "engine/revozoruvengine.h"
#include "media/mediatray.h"
#include "media/tilepictures.h"
#include "media/videothumbnailer.h"
#include "support/mediafixtures.h"
#include "support/temphome.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <unistd.h>

using namespace qiv;

namespace {

// Built on the first call and kept until exit, so the benchmarks in this program share one home.
// largeLibrary() calls it before its static engine is constructed; statics are destroyed in
// reverse order, so the engine goes before the home does.
qiv::test::TempHome &home()
{
    static qiv::test::TempHome h;
    return h;
}

// One directory for the whole run, created on first use. Clips, photos and links placed here are
// found again when a benchmark function is entered a second time.
QTemporaryDir &files()
{
    static QTemporaryDir dir;
    return dir;
}

// One file under many names (hard links): distinct paths for the caches, no extra disk.
QStringList linkCopies(const QString &source, const QString &stem, const QString &suffix, int n)
{
    QStringList paths;
    for (int i = 0; i < n; ++i) {
        // With stem "photo", suffix "jpg" and n = 1500 the names run from photo-0.jpg to
        // photo-1499.jpg.
        const QString path = files().filePath(QStringLiteral("%1-%2.%3").arg(stem).arg(i).arg(suffix));
        // link() fails on a name that already exists, so existing paths are skipped. A repeat call
        // with the same arguments returns the same list without linking again.
        if (!QFile::exists(path))
            ::link(QFile::encodeName(source).constData(), QFile::encodeName(path).constData());
        paths << path;
    }
    return paths;
}

// Encodes the clip only while the file is missing; later calls just return its path. The caller
// has to check that the file exists, because a failed encode still yields a path.
QString clip1080()
{
    const QString path = files().filePath(QStringLiteral("clip.mp4"));
    if (!QFile::exists(path))
        qiv::test::media::makeClip(path, 10, QSize(1920, 1080), 30, true);
    return path;
}

// Runs the whole queue on a live event loop and reports two things: the elapsed time until the
// last thumbnail is ready, and how late a 1 ms timer fired on the GUI thread at worst.
void thumbnailTwoHundredClips(benchmark::State &state)
{
    home();
    // The order of the tests matters: clip1080() tries to encode only when the tools are there,
    // and its result is then checked on disk.
    if (!qiv::test::media::available() || !QFile::exists(clip1080())) {
        state.SkipWithError("ffmpeg is not available");
        return;
    }
    const QStringList clips = linkCopies(clip1080(), QStringLiteral("clip"), QStringLiteral("mp4"), 200);
    for (auto _ : state) {
        // A new output directory and a new thumbnailer for each round, so no round finds pictures
        // written by an earlier one.
        QTemporaryDir thumbs;
        VideoThumbnailer thumbnailer;
        int done = 0;
        QObject::connect(&thumbnailer, &VideoThumbnailer::ready, [&] { ++done; });
        qint64 worstStall = 0;
        QElapsedTimer sinceTick;
        QTimer tick;
        tick.setInterval(1);
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            // The gap between two ticks in microseconds, less the 1000 the timer is meant to take.
            // A gap of 17 ms gives 17000 - 1000 = 16000, reported below as 16.0 ms.
            worstStall = std::max(worstStall, sinceTick.nsecsElapsed() / 1000 - 1000);
            sinceTick.restart();
        });
        QElapsedTimer total;
        total.start();
        // Has to start before the first tick, because the tick handler reads it at once and an
        // unstarted QElapsedTimer gives no meaningful time.
        sinceTick.start();
        tick.start();
        // Queueing is part of the measured time. If enqueue() blocks, the first tick comes late
        // and the delay shows up as a stall.
        for (int i = 0; i < clips.size(); ++i)
            thumbnailer.enqueue(QString::number(i), clips[i], thumbs.filePath(QStringLiteral("%1.png").arg(i)));
        // The ready and timeout handlers run inside processEvents(), so this loop is what moves
        // both counts on. The limit of 600000 ms, ten minutes, ends the round if some thumbnails
        // never arrive.
        while (done < clips.size() && total.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(double(total.nsecsElapsed()) / 1e9);
        // A value below 200 means the time limit ended the round and the total is not that of a
        // full queue.
        state.counters["thumbnails"] = done;
        state.counters["worst_gui_stall_ms"] = double(worstStall) / 1000.0;
    }
}
// Manual time makes the benchmark report the value given to SetIterationTime(), and a single
// iteration keeps the 200 clips from being repeated.
BENCHMARK(thumbnailTwoHundredClips)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The engine with 1,500 photos and 500 videos that have thumbnails.
RevozoruvEngine &largeLibrary()
{
    // The home must exist before the static engine on the next line is constructed.
    home();
    static RevozoruvEngine engine;
    static bool filled = false;
    // The library is filled once per process. Later callers get the same engine with whatever
    // earlier benchmarks changed in it, such as the added playlist or a favourite.
    if (filled)
        return engine;
    filled = true;
    QImage photo(3000, 2000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    const QString jpeg = files().filePath(QStringLiteral("photo.jpg"));
    photo.save(jpeg, "JPEG", 85);
    const QString thumb = files().filePath(QStringLiteral("thumb.png"));
    photo.scaledToWidth(640).save(thumb, "PNG");
    const QStringList photos = linkCopies(jpeg, QStringLiteral("photo"), QStringLiteral("jpg"), 1500);
    const QStringList thumbs = linkCopies(thumb, QStringLiteral("thumb"), QStringLiteral("png"), 500);
    // Both loops, 2,000 records in all, sit inside this one batch; it has to be closed by
    // endBatch() before the engine is handed out.
    engine.mediaModel().beginBatch();
    for (const QString &path : photos) {
        MediaAsset asset;
        asset.name = QFileInfo(path).fileName();
        asset.url = path;
        engine.mediaModel().addRecord(asset);
    }
    for (int i = 0; i < 500; ++i) {
        MediaAsset asset;
        asset.name = QStringLiteral("video-%1").arg(i);
        asset.kind = MediaAssetKind::video;
        asset.url = files().filePath(QStringLiteral("video-%1.mp4").arg(i));
        // Creates an empty file, closed again when the temporary QFile goes away. The path of the
        // video therefore exists but holds no video data; only the thumbnail is a real picture.
        QFile(asset.url).open(QIODevice::WriteOnly);
        asset.thumbnailPath = thumbs[i];
        asset.durationSeconds = 95;
        engine.mediaModel().addRecord(asset);
    }
    engine.mediaModel().endBatch();
    return engine;
}

// Photos and videos both in one view: a playlist holding all 2,000.
QString allInOnePlaylist(RevozoruvEngine &engine)
{
    // The playlist is looked up by name first, so benchmarks sharing the engine, and repeated
    // entries into one benchmark, reuse it instead of adding another with the same content.
    for (const MediaPlaylist &node : engine.mediaModel().playlists())
        if (node.name == QLatin1String("Everything"))
            return node.id;
    const QString id = engine.mediaModel().createPlaylist(QStringLiteral("Everything"),
                                                          MediaPlaylistKind::playlist);
    engine.mediaModel().beginBatch();
    for (const MediaAsset &asset : engine.mediaModel().assets())
        engine.mediaModel().addAssetToPlaylist(id, asset.id);
    engine.mediaModel().endBatch();
    return id;
}

// Waits for the picture work first and then runs the events queued for the GUI thread. In the
// other order, results posted during the wait would still be pending on return.
void waitForPictures(MediaTray &tray)
{
    tray.tilePictures()->waitForDone();
    QCoreApplication::processEvents();
}

// Everything ahead of the range loop is set-up with clocks of its own; only refreshGrid() counts
// towards the benchmark's time. The library may enter this function several times to settle the
// iteration count, and each entry builds a new tray.
void refreshGridLarge(benchmark::State &state)
{
    RevozoruvEngine &engine = largeLibrary();
    const QString list = allInOnePlaylist(engine);
    MediaTray tray(&engine);
    tray.resize(1600, 281);
    tray.show();
    QElapsedTimer cold;
    cold.start();
    tray.selectPlaylist(list);
    const double coldMs = double(cold.nsecsElapsed()) / 1e6;
    waitForPictures(tray);
    // The same clock is still running, so this figure includes the cold selection measured above.
    const double picturesMs = double(cold.nsecsElapsed()) / 1e6;
    auto *slider = tray.findChild<QSlider *>(QStringLiteral("MediaThumbSize"));
    QElapsedTimer step;
    step.start();
    // QSlider emits valueChanged only when the value really changes, and directly connected slots
    // finish before setValue() returns, so their work falls inside this step.
    slider->setValue(110);
    const double stepMs = double(step.nsecsElapsed()) / 1e6;
    // Warm: a favourite toggle rebuilds once (its save to the database is the engine's);
    // then the rebuild alone is timed.
    slider->setValue(100);
    engine.mediaModel().setFavorite(engine.mediaModel().assets().first().id, true);
    for (auto _ : state)
        tray.refreshGrid();
    state.counters["cold_ms"] = coldMs;
    state.counters["cold_until_pictures_ms"] = picturesMs;
    state.counters["slider_step_ms"] = stepMs;
    // Shows how many items the timings apply to; the playlist is meant to bring 2,000.
    state.counters["items"] = tray.findChild<QListWidget *>(QStringLiteral("MediaGrid"))->count();
}
BENCHMARK(refreshGridLarge)->Unit(benchmark::kMillisecond);

// Each iteration is one scroll movement and one forced paint. Selecting the list, setting the tile
// size and waiting for the pictures happen before timing starts.
void scrollLargestTiles(benchmark::State &state)
{
    RevozoruvEngine &engine = largeLibrary();
    MediaTray tray(&engine);
    tray.resize(1600, 321);
    tray.show();
    tray.selectPlaylist(allInOnePlaylist(engine));
    tray.findChild<QSlider *>(QStringLiteral("MediaThumbSize"))->setValue(170);
    waitForPictures(tray);
    auto *grid = tray.findChild<QListWidget *>(QStringLiteral("MediaGrid"));
    QScrollBar *bar = grid->verticalScrollBar();
    for (auto _ : state) {
        // Moves three single steps at a time and goes back to the top past the end. With a step of
        // 20 and a maximum of 1000, position 950 gives 1010 and so wraps to 0, which keeps the
        // content moving for any number of iterations.
        const int next = bar->value() + bar->singleStep() * 3;
        bar->setValue(next > bar->maximum() ? 0 : next);
        // repaint() paints before it returns, whereas update() would only schedule the paint and
        // leave its cost outside the iteration.
        grid->viewport()->repaint();
    }
}
BENCHMARK(scrollLargestTiles)->Unit(benchmark::kMillisecond);

// Emits the signal itself instead of calling the tray. Directly connected slots run before the
// emit returns, so the time covers every such listener of liveChanged, not the tray alone.
void updateLiveMarkersLarge(benchmark::State &state)
{
    RevozoruvEngine &engine = largeLibrary();
    MediaTray tray(&engine);
    tray.selectPlaylist(allInOnePlaylist(engine));
    waitForPictures(tray);
    for (auto _ : state)
        Q_EMIT engine.live().liveChanged();
}
BENCHMARK(updateLiveMarkersLarge)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first. It replaces a value set by the caller.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Orrelby"));
    app.setApplicationName(QStringLiteral("QIV Vavozarar"));
    // Initialize() takes the flags it knows out of argv; whatever is left over is reported next
    // and ends the program with code 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
