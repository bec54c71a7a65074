// One pass of the import wizard over 2,000 queued song files (ChordPro,
// SongSelect and ProRevozoruv 7, mixed) into a library that already holds
// 2,000 songs, with the running order saved to the library database.
// Goal: under 30 s wall.
//
// A folder of 500 and of 2,000 ChordPro songs as a church moving in has them
// (sections marked or split by blank lines, authors, copyright, CCLI number,
// chords, tab blocks), from adding the folder to the summary, into an empty
// library and into one of 5,000 songs. Goal: under 5 s wall for 500, and the GUI
// thread never stalls over 50 ms ("max_stall_ms": the longest gap between the
// ticks of a 5 ms timer during the pass), whatever the size of the folder; run
// it five times (--benchmark_repetitions=5) and read the worst.
//
// One ChordPro songbook of 20,000 songs ({new_song} between them, about 2.5 MB).
// Goal: under 5 s wall, the longest stall under 100 ms. The 400,000-song size
// (about 50 MB) is reported.
//
// Song files no song is like, one wizard pass each: a ChordPro song of 100,000
// sections (about 2.6 MB), a one-line file of 20 MB, 100,000 paragraphs, 5 MB of
// random bytes (each refused), and a song of 500 sections (the most a song may
// have, imported). Goals: the 100,000 sections under 2 s and the 20 MB line under
// 1 s, the peak memory growth ("peak_growth_x") under 10 times the file.
//
// Going live with a song of 100,000 sections already in the library (as a song
// document or a shared library could bring one): added to the running order and
// put live on its middle slide. Goal: under 2 s, memory growth under 10 times the
// song's text.

#include "engine/revozoruvengine.h"
#include "importers/importwizarddialog.h"
#include "support/eventspin.h"
#include "support/generatedlibrary.h"
#include "support/protowire.h"
#include "support/songfiles.h"
#include "support/temphome.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace qiv;
namespace p7 = qiv::test::protowire::pro7;

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray chordPro(int n)
{
    QByteArray text = "{title: Song " + QByteArray::number(n) + "}\n";
    for (int s = 0; s < 4; ++s) {
        text += "{start_of_verse: Verse " + QByteArray::number(s + 1) + "}\n";
        for (int l = 0; l < 4; ++l)
            text += "[G]Line " + QByteArray::number(l) + " of [D]song " + QByteArray::number(n) + "\n";
        text += "{end_of_verse}\n";
    }
    return text;
}

QByteArray songSelect(int n)
{
    QByteArray text = "Song " + QByteArray::number(n) + "\n\n";
    for (int s = 0; s < 4; ++s) {
        text += "Verse " + QByteArray::number(s + 1) + "\n";
        for (int l = 0; l < 4; ++l)
            text += "Line " + QByteArray::number(l) + " of song " + QByteArray::number(n) + "\n";
        text += "\n";
    }
    return text + "CCLI Song # " + QByteArray::number(1000 + n) + "\nAuthor\n"
                  "© 2020 Example\nCCLI License # 1\n";
}

QByteArray presentation(int n)
{
    QList<QByteArray> cues;
    QList<QByteArray> ids;
    for (int c = 0; c < 16; ++c) {
        ids << p7::uuid(c);
        cues << p7::cue(p7::uuid(c), {QStringLiteral("Line %1 of song %2").arg(c).arg(n)});
    }
    return p7::presentation(QStringLiteral("Song %1").arg(n), {p7::group(QStringLiteral("Verse"), ids)},
                            cues);
}

void wizardPassOverTwoThousandFiles(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        qiv::test::TempHome home;
        QTemporaryDir files;
        QStringList paths;
        for (int i = 0; i < 2000; ++i) {
            QString path;
            switch (i % 3) {
            case 0:
                path = files.filePath(QStringLiteral("song%1.cho").arg(i));
                write(path, chordPro(i));
                break;
            case 1:
                path = files.filePath(QStringLiteral("song%1.txt").arg(i));
                write(path, songSelect(i));
                break;
            default:
                path = files.filePath(QStringLiteral("song%1.pro").arg(i));
                write(path, presentation(i));
                break;
            }
            paths << path;
        }
        auto engine = std::make_unique<RevozoruvEngine>(home.dataDir() + QStringLiteral("/qiv.db"),
                                                        nullptr);
        engine->songLibrary().setBatchOpen(true);
        for (int i = 0; i < 2000; ++i) {
            LibraryEntry song;
            song.title = QStringLiteral("Existing %1").arg(i);
            SongSection section;
            section.label = QStringLiteral("Verse 1");
            section.lines = {QStringLiteral("An existing line %1").arg(i)};
            song.sections = {section};
            engine->songLibrary().add(song);
        }
        engine->songLibrary().setBatchOpen(false);
        ImportWizardDialog dialog(engine.get());
        QPushButton *next = dialog.findChild<QPushButton *>(QStringLiteral("Primary"));
        state.ResumeTiming();

        dialog.addFiles({files.path()});
        next->click(); // preview
        next->click(); // import

        state.PauseTiming();
        state.counters["songs"] = double(engine->songLibrary().songs().size());
        state.counters["cues"] = double(engine->runningOrder().cues().size());
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(wizardPassOverTwoThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

// One wizard pass over `path` from adding it to the summary, timed from adding it (the
// timing is resumed here); the longest gap between the ticks of a 5 ms timer meanwhile.
qint64 wizardPassStall(benchmark::State &state, RevozoruvEngine &engine, const QString &path)
{
    ImportWizardDialog dialog(&engine);
    dialog.show();
    QPushButton *next = dialog.findChild<QPushButton *>(QStringLiteral("Primary"));
    test::StallProbe stalls;
    QCoreApplication::processEvents();
    state.ResumeTiming();

    stalls.start();
    dialog.addFiles({path});
    next->click(); // preview
    next->click(); // import
    QCoreApplication::processEvents();
    return stalls.longestMs();
}

void wizardOnAFolderOfChordProSongs(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        qiv::test::TempHome home;
        QTemporaryDir files;
        const QString folder = files.filePath(QStringLiteral("Songs"));
        QDir().mkpath(folder);
        const char *suffixes[] = {"cho", "chordpro", "chopro", "crd"};
        for (int i = 0; i < int(state.range(0)); ++i)
            write(QStringLiteral("%1/Hymn %2.%3")
                          .arg(folder)
                          .arg(i)
                          .arg(QLatin1String(suffixes[i % 4])),
                  test::songfiles::churchChordPro(i));
        const QString database = home.dataDir() + QStringLiteral("/qiv.db");
        if (state.range(1) > 0) {
            std::make_unique<RevozoruvEngine>(database, nullptr).reset(); // makes the database
            qiv::test::storeGeneratedSongs(database, int(state.range(1)));
        }
        auto engine = std::make_unique<RevozoruvEngine>(database, nullptr);
        const qint64 maxStall = wizardPassStall(state, *engine, folder);
        state.PauseTiming();
        state.counters["songs"] = double(engine->songLibrary().songs().size());
        state.counters["max_stall_ms"] = double(maxStall);
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(wizardOnAFolderOfChordProSongs)
        ->Args({500, 0})
        ->Args({2000, 0})
        ->Args({2000, 5000})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);

void wizardOnASongbook(benchmark::State &state)
{
    const int songs = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        qiv::test::TempHome home;
        QTemporaryDir files;
        const QString path = files.filePath(QStringLiteral("Songbook.cho"));
        QByteArray book;
        for (int i = 0; i < songs; ++i)
            book += "{title: Song " + QByteArray::number(i) + "}\n{sov}\nPraise [G]him, all " + QByteArray::number(i)
                    + "\nPraise him [D]again\n{eov}\n{soc}\nHallelujah, amen\n{eoc}\n{new_song}\n";
        write(path, book);
        auto engine = std::make_unique<RevozoruvEngine>(home.dataDir() + QStringLiteral("/qiv.db"),
                                                        nullptr);
        const qint64 maxStall = wizardPassStall(state, *engine, path);
        state.PauseTiming();
        state.counters["songs"] = double(engine->songLibrary().songs().size());
        state.counters["megabytes"] = double(book.size()) / (1 << 20);
        state.counters["max_stall_ms"] = double(maxStall);
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(wizardOnASongbook)->Arg(4000)->Arg(20000)->Arg(400000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Resident memory in kB: now, and the peak since resetPeak.
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

QByteArray hostileSongFile(int which)
{
    QByteArray text;
    switch (which) {
    case 0:
        text = "{title: Endless}\n";
        for (int i = 0; i < 100000; ++i)
            text += "{sov}\nLine " + QByteArray::number(i) + "\n{eov}\n";
        break;
    case 1:
        text = QByteArray("la ").repeated(20 * 1000 * 1000 / 3);
        break;
    case 2:
        for (int i = 0; i < 100000; ++i)
            text += "Line " + QByteArray::number(i) + "\n\n";
        break;
    case 3: {
        text.resize(5 * 1000 * 1000);
        quint32 seed = 1;
        for (char &byte : text) {
            seed = seed * 1103515245u + 12345u;
            byte = char(seed >> 24);
        }
        break;
    }
    default:
        text = "{title: Psalm}\n";
        for (int i = 0; i < 500; ++i)
            text += "{sov}\n[G]Line " + QByteArray::number(i) + " of the [D]psalm\nAnd its second line\n{eov}\n";
        break;
    }
    return text;
}

void wizardOnSongFilesNoSongIsLike(benchmark::State &state)
{
    static const char *const names[] = {"100000 sections", "20 MB line", "100000 paragraphs",
                                        "random bytes", "500 sections"};
    const int which = int(state.range(0));
    state.SetLabel(names[which]);
    for (auto _ : state) {
        state.PauseTiming();
        qiv::test::TempHome home;
        QTemporaryDir files;
        const QString path = files.filePath(QStringLiteral("Song.cho"));
        const QByteArray text = hostileSongFile(which);
        write(path, text);
        auto engine = std::make_unique<RevozoruvEngine>(home.dataDir() + QStringLiteral("/qiv.db"),
                                                        nullptr);
        const qsizetype songsBefore = engine->songLibrary().songs().size();
        QCoreApplication::processEvents();
        resetPeak();
        const qint64 before = statusKb("VmRSS:");
        const qint64 maxStall = wizardPassStall(state, *engine, path);
        state.PauseTiming();
        const qint64 growth = qMax<qint64>(0, statusKb("VmHWM:") - before);
        state.counters["file_mb"] = double(text.size()) / 1e6;
        state.counters["peak_growth_mb"] = double(growth) / 1e3;
        state.counters["peak_growth_x"] = double(growth) * 1e3 / double(text.size());
        state.counters["songs_added"] = double(engine->songLibrary().songs().size() - songsBefore);
        state.counters["max_stall_ms"] = double(maxStall);
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(wizardOnSongFilesNoSongIsLike)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

void goingLiveWithAHundredThousandSections(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        qiv::test::TempHome home;
        auto engine = std::make_unique<RevozoruvEngine>(home.dataDir() + QStringLiteral("/qiv.db"),
                                                        nullptr);
        LibraryEntry song;
        song.title = QStringLiteral("Endless");
        qint64 textBytes = 0;
        for (int i = 0; i < 100000; ++i) {
            SongSection section;
            section.label = QStringLiteral("Verse %1").arg(i + 1);
            section.lines = {QStringLiteral("Line %1 of the song").arg(i), QStringLiteral("And its second")};
            textBytes += section.label.size() + section.lines.join(u' ').size();
            song.sections.append(section);
        }
        QCoreApplication::processEvents();
        resetPeak();
        const qint64 before = statusKb("VmRSS:");
        state.ResumeTiming();

        const QString id = engine->songLibrary().add(std::move(song)).id;
        engine->addSongToPlanAndGoLive(id, 50000);
        benchmark::DoNotOptimize(engine->live().liveSlide());
        QCoreApplication::processEvents();

        state.PauseTiming();
        const qint64 growth = qMax<qint64>(0, statusKb("VmHWM:") - before);
        state.counters["live_slide"] = double(engine->live().slideIndex());
        state.counters["peak_growth_mb"] = double(growth) / 1e3;
        state.counters["peak_growth_x"] = double(growth) * 1e3 / double(textBytes);
        engine.reset();
        state.ResumeTiming();
    }
}
// CPU is the whole process's, pool threads included.
BENCHMARK(goingLiveWithAHundredThousandSections)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->MeasureProcessCPUTime()
        ->UseRealTime();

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
    return 0;
}
