// One pass of the import wizard over 2,000 queued song files (ChordPro,
// SongSelect and ProRevozoruv 7, mixed) into a library that already holds
// 2,000 songs, with the running order saved to the library database.
// Goal: under 30 s wall.

#include "engine/revozoruvengine.h"
#include "importers/importwizarddialog.h"
#include "support/protowire.h"
#include "support/temphome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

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
        engine->setLibraryBatchOpen(true);
        for (int i = 0; i < 2000; ++i) {
            LibraryEntry song;
            song.title = QStringLiteral("Existing %1").arg(i);
            SongSection section;
            section.label = QStringLiteral("Verse 1");
            section.lines = {QStringLiteral("An existing line %1").arg(i)};
            song.sections = {section};
            engine->addSong(song);
        }
        engine->setLibraryBatchOpen(false);
        ImportWizardDialog dialog(engine.get());
        QPushButton *next = dialog.findChild<QPushButton *>(QStringLiteral("Primary"));
        state.ResumeTiming();

        dialog.addFiles({files.path()});
        next->click(); // preview
        next->click(); // import

        state.PauseTiming();
        state.counters["songs"] = double(engine->songs().size());
        state.counters["cues"] = double(engine->cues().size());
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(wizardPassOverTwoThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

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
