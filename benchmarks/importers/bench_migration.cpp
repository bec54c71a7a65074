// ProRevozoruv setups on the engine.
// - A home folder of 2,000 presentations, 100 playlists of 20 items and 500 loose media
//   files into an empty library: goal under 60 s wall.
// - The same folder again into that library (everything found): goal under 20 s.
// - Relinking 500 missing assets against search folders of 20,000 files: goal under 2 s.
// Each also reports the GUI thread's longest stall (lateness of a 1 ms timer).

#include "engine/mediafiles.h"
#include "engine/revozoruvengine.h"
#include "importers/enginemigration.h"
#include "importers/mediarelink.h"
#include "support/prolibrarywire.h"
#include "support/proplaylistwire.h"
#include "support/temphome.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qiv;
namespace lib = qiv::test::prolibrary;
namespace pl = qiv::test::proplaylist;

namespace {

// The longest gap between two ticks of a 1 ms timer while it lives.
class StallMeter
{
public:
    // The timer fires only when the event loop runs, so work that holds the GUI thread makes the
    // next tick late and the gap is recorded. The normal wait of about 1 ms is part of each gap.
    // The last tick is set just before the timer starts, so setting up the meter is not counted.
    StallMeter()
    {
        m_clock.start();
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_worst = std::max(m_worst, now - m_last);
            m_last = now;
        });
        m_last = m_clock.nsecsElapsed();
        m_timer.start();
    }
    // Adds the stretch since the last tick. Without it, 300 ms of work that never returned to the
    // event loop would have no tick to record it and would read as 0.
    double worstMs()
    {
        m_worst = std::max(m_worst, m_clock.nsecsElapsed() - m_last);
        return double(m_worst) / 1e6;
    }

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_worst = 0;
};

void write(const QString &path, const QByteArray &bytes)
{
    lib::writeFile(path, bytes);
}

// The songs, playlists and stills refer to each other by name alone, so the file names written in
// the first loop must match those the playlists build.
void makeHomeFolder(const QString &home)
{
    for (int i = 0; i < 2000; ++i)
        write(home + QStringLiteral("/Libraries/Default/Song %1.pro").arg(i),
              pl::song(QStringLiteral("Song %1").arg(i), QStringLiteral("Line of song %1").arg(i)));
    for (int d = 0; d < 10; ++d) {
        QList<QByteArray> playlists;
        for (int p = 0; p < 10; ++p) {
            QList<QByteArray> items{lib::header(QStringLiteral("Worship"))};
            // Playlist 4 of document 3 starts at (3 * 10 + 4) * 20 = 680 and takes songs 680 to
            // 699. The last one ends at 1999, so each song is in exactly one playlist.
            const int base = (d * 10 + p) * 20;
            for (int k = 0; k < 20; ++k) {
                const QString name = QStringLiteral("Song %1").arg(base + k);
                items.append(lib::presentation(
                        name, lib::fileRef({}, 12, QStringLiteral("Libraries/Default/%1.pro").arg(name))));
            }
            playlists.append(lib::playlist(QStringLiteral("Service %1-%2").arg(d).arg(p), items));
        }
        write(home + QStringLiteral("/Playlists/Services %1").arg(d), lib::document(1, playlists));
    }
    // The index in the bytes gives each still its own content, so no two files are equal.
    for (int i = 0; i < 500; ++i)
        write(home + QStringLiteral("/Media/Stills/still %1.png").arg(i),
              QByteArray("png ") + QByteArray::number(i));
}

// Members are destroyed in reverse order, so the engine goes before the folders that hold its
// database and its source files.
struct Setup
{
    qiv::test::TempHome temp;
    QTemporaryDir source;
    std::unique_ptr<RevozoruvEngine> engine;
};

// Made on first use and then shared, which is how the second import finds the library that the
// first one filled.
Setup &setup()
{
    static Setup s;
    return s;
}

// The folder and the engine are made only when no engine exists yet, before the clock starts. A
// later call in the same process therefore imports the same files into the library as it was left.
void importHome(benchmark::State &state, bool again)
{
    Setup &s = setup();
    if (!s.engine) {
        makeHomeFolder(s.source.path());
        s.engine = std::make_unique<RevozoruvEngine>(s.temp.dataDir() + QStringLiteral("/qiv.db"),
                                                     nullptr);
    }
    for (auto _ : state) {
        StallMeter meter;
        QElapsedTimer wall;
        wall.start();
        bool ok = false;
        const QString text = EngineMigration::importLibrary(s.engine.get(), s.source.path(), &ok);
        state.SetIterationTime(double(wall.nsecsElapsed()) / 1e9);
        // Read before the counters below, so the time they take is not added to the stall.
        state.counters["worst_gui_stall_ms"] = meter.worstMs();
        state.counters["songs"] = double(s.engine->songLibrary().songs().size());
        state.counters["cues"] = double(s.engine->runningOrder().cues().size());
        state.counters["assets"] = double(s.engine->mediaModel().assets().size());
        if (!ok)
            state.SkipWithError(text.toUtf8().constData());
    }
    Q_UNUSED(again);
}

void homeFolderIntoEmptyLibrary(benchmark::State &state)
{
    importHome(state, false);
}
// A second iteration would no longer meet an empty library.
BENCHMARK(homeFolderIntoEmptyLibrary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void homeFolderAgain(benchmark::State &state)
{
    importHome(state, true);
}
// Measures a repeat only when homeFolderIntoEmptyLibrary has run before it in the same process, so
// it must stay registered after it and not be filtered to run alone.
BENCHMARK(homeFolderAgain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void relinkFiveHundred(benchmark::State &state)
{
    qiv::test::TempHome temp;
    QTemporaryDir search;
    for (int d = 0; d < 200; ++d) {
        const QString folder = search.filePath(QStringLiteral("folder %1").arg(d));
        QDir().mkpath(folder);
        for (int f = 0; f < 100; ++f) {
            QFile file(folder + QStringLiteral("/clip %1-%2.mp4").arg(d).arg(f));
            file.open(QIODevice::WriteOnly);
        }
    }
    RevozoruvEngine engine(temp.dataDir() + QStringLiteral("/qiv.db"), nullptr);
    engine.mediaModel().beginBatch();
    for (int i = 0; i < 500; ++i) {
        MediaAsset asset = mediaAssetFromFile(QStringLiteral("/gone/x.mp4"));
        // Asset 450 is "clip 50-2.mp4", which exists once, in folder 50. The 500 names are all
        // different and each has one file to find, while the old folder is not among the search
        // folders, so the file name is what links the two.
        asset.url = QStringLiteral("D:/Show/clip %1-%2.mp4").arg(i % 200).arg(i / 200);
        engine.mediaModel().addRecord(asset);
    }
    engine.mediaModel().endBatch();
    for (auto _ : state) {
        StallMeter meter;
        QElapsedTimer wall;
        wall.start();
        const RelinkResult result = relinkMissingMedia(engine, {search.path()});
        state.SetIterationTime(double(wall.nsecsElapsed()) / 1e9);
        state.counters["worst_gui_stall_ms"] = meter.worstMs();
        state.counters["missing"] = result.missing;
        state.counters["relinked"] = result.relinked;
    }
}
// One pass only, because relinking changes the very assets that a second pass would have to find
// missing.
BENCHMARK(relinkFiveHundred)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Orrelby"));
    app.setApplicationName(QStringLiteral("QIV Vavozarar"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The shared setup is a static and outlives main, so its engine would otherwise be destroyed
    // after the application. When no import ran, the pointer is null and this does nothing.
    setup().engine.reset(); // before the application goes
    return 0;
}
